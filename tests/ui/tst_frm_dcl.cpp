/*
 * Tests the LRF complementary data window TFrmDCL against the zorgo_dcl table. Each test gets a
 * fresh AmbienteTeste loaded with kBase by init and dropped by cleanup, then opens the window over
 * amb->dm(). It drives the buttons, fields and modal searches, and captures every message and
 * question. The tests check the message texts, which widget gets focus, the grid model through
 * linhas, and what was written, read back through complementos. A record must be started with
 * BtnInserir or BtnAlterar before BtnOk has anything to save.
 */
#include "campo_valor.h"
#include "frm_dcl.h"
#include "frm_pesquisa_todos.h"
#include "janela_teste.h"
#include "mensagens_capturadas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// The city hall with two units (and an internal one of poder 99), the finance office's complement
// of March and of January.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome) values (1, 'PREFEITURA MUNICIPAL');
    insert into tabunidade (codlo, poder, orgao, unidade, nome) values (1, '02', '04', '001', 'OBRAS');
    insert into tabunidade (codlo, poder, orgao, unidade, nome) values (2, '02', '05', '001', 'FINANÇAS');
    insert into tabunidade (codlo, poder, orgao, unidade, nome) values (3, '99', '01', '001', 'INTRA');
    insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlconcgarantia, vlrecprivat, vlinccontrib,
                           vlincconcinst, vlinscrpninccontr, vlinscrpnincinst)
        values (1, '02', '05', '001', '03', 1, 2, 3, 4, 5, 6);
    insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlconcgarantia, vlrecprivat, vlinccontrib,
                           vlincconcinst, vlinscrpninccontr, vlinscrpnincinst)
        values (1, '02', '05', '001', '01', 120000, 0, 1850, 0, 0, 0);
)";

// One string per model row, its values joined with '|', in the model's own row order. This lets
// grid contents be compared without display formatting.
QStringList linhas(const ModeloGrade* m)
{
    QStringList r;
    for (int i = 0; i < m->quantidade(); ++i)
        r << m->linha(i).valores.join(u'|');
    return r;
}

// Fills a valid key, empresa 1 and unit 02/<orgao>/001, and selects the month by its item data, a
// code such as "03", not by its displayed text. All six amounts are set to "0", so only what the
// caller changes afterwards can fail.
void preencher(TFrmDCL& j, const QString& orgao, const QString& mes)
{
    j.EdtEmpresa->setText(QStringLiteral("1"));
    j.EdtPoder->setText(QStringLiteral("02"));
    j.EdtOrgao->setText(orgao);
    j.EdtUnidade->setText(QStringLiteral("001"));
    j.ComboMes->setCurrentIndex(j.ComboMes->findData(mes));
    for (CampoValor* v : j.EdtValores)
        v->setText(QStringLiteral("0"));
}

} // namespace

class TesteFrmDCL : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteTeste> amb;

    // Dumps the whole table as one string, with fields separated by '|' and rows by ';', ordered
    // by mesref and then orgao. Amounts come back with two decimals, e.g. 120000 as "120000.00".
    QString complementos()
    {
        return valorConfirmado(*amb, QStringLiteral(R"(
            select list(linha, ';') from (select empresa || '|' || poder || '|' || orgao || '|' || unidade || '|' ||
                   mesref || '|' || vlconcgarantia || '|' || vlrecprivat || '|' || vlinccontrib || '|' ||
                   vlincconcinst || '|' || vlinscrpninccontr || '|' || vlinscrpnincinst as linha
              from zorgo_dcl order by mesref, orgao))"));
    }

private Q_SLOTS:
    void init()
    {
        amb = std::make_unique<AmbienteTeste>();
        amb->sql(QString::fromUtf8(kBase));
    }
    void cleanup() { amb.reset(); }

    // The grid is sorted by month, so January's row is first even though kBase inserts it second.
    // Its amounts are loaded into the fields in Brazilian format: 120000 becomes "120.000,00" and
    // 1850 becomes "1.850,00". Editing stays disabled until a record is started.
    void abertura()
    {
        MensagensCapturadas msgs;
        TFrmDCL j(amb->dm());
        QCOMPARE(j.windowTitle(), QStringLiteral("TRELM GO (" TRELM_VERSAO ")"));
        QCOMPARE(j.Titulo->text(), QStringLiteral("   DADOS COMPLEMENTARES LRF"));
        QStringList titulos;
        for (int c = 0; c < j.modelo()->columnCount(); ++c)
            titulos << j.modelo()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(titulos, (QStringList{"Entidade", "Poder", "Orgão", "Unidade", "Mês Referência"}));
        // By month.
        QCOMPARE(linhas(j.modelo()), (QStringList{"1|02|05|001|01", "1|02|05|001|03"}));
        QCOMPARE(j.ComboMes->currentText(), QStringLiteral("01 - JANEIRO"));
        QCOMPARE(j.EdtValores[0]->text(), QStringLiteral("120.000,00"));
        QCOMPARE(j.EdtValores[2]->text(), QStringLiteral("1.850,00"));
        QVERIFY(!j.EdtEmpresa->isEnabled() && !j.BtnOk->isEnabled());
        QVERIFY(msgs.mostradas.isEmpty());
    }

    // Everything missing: the checks in their order, the six amounts by name; each focuses its
    // field.
    void verificacoes()
    {
        MensagensCapturadas msgs;
        TFrmDCL j(amb->dm());
        QVERIFY(mostrarAtiva(j));
        j.BtnInserir->click();
        QCOMPARE(QApplication::focusWidget(), j.EdtEmpresa);
        // Each click fails one check, and the step then supplies what that check needs. Empresa 5
        // doesn't exist. Any part of the unit still empty gives "não informada" with focus on
        // EdtPoder. 99/01/001 exists but is refused, and 02/01/001 doesn't exist. Only 02/04/001,
        // the OBRAS unit, passes.
        QList<std::pair<QLineEdit*, QString>> passos{{j.EdtEmpresa, "5"}, {j.EdtEmpresa, "1"},   {j.EdtPoder, "99"},
                                                     {j.EdtOrgao, "01"},  {j.EdtUnidade, "001"}, {j.EdtPoder, "02"},
                                                     {j.EdtOrgao, "04"}};
        QList<QWidget*> focos;
        for (const auto& [w, valor] : passos) {
            j.BtnOk->click();
            focos << QApplication::focusWidget();
            w->setText(valor);
        }
        // The month is still empty after all seven steps, so this click is the month check. Index
        // 1 then selects month "02", as the saved row shows.
        j.BtnOk->click();
        focos << QApplication::focusWidget();
        j.ComboMes->setCurrentIndex(1);
        // One click per amount, each naming its field and focusing it, in EdtValores order.
        for (CampoValor* v : j.EdtValores) {
            j.BtnOk->click();
            focos << QApplication::focusWidget();
            v->setText(QStringLiteral("0,00"));
        }
        QCOMPARE(msgs.textos(),
                 (QStringList{"Entidade não informada!!!", "Entidade Inválida!!!", "Unidade Executora não informada!!!",
                              "Unidade Executora não informada!!!", "Unidade Executora não informada!!!",
                              "Unidade Executora Inválida!!!", "Unidade Executora Inválida!!!",
                              "Mês de Referencia não informado!!!",
                              "\"Saldo atual das concessões de garantia\" não informado!!!",
                              "\"Receita de Privatização\" não informado!!!",
                              "\"Valor Liquidado de incentivo a Contribuinte\" não informado!!!",
                              "\"Valor Liquidado de Incentivo concedido por Instituição\" não informado!!!",
                              "\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo ao Contribuinte\" não "
                              "informado!!!",
                              "\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo concedido por "
                              "Instituição Financeira\" não informado!!!"}));
        QCOMPARE(focos, (QList<QWidget*>{j.EdtEmpresa, j.EdtEmpresa, j.EdtPoder, j.EdtPoder, j.EdtPoder, j.EdtPoder,
                                         j.EdtPoder, j.ComboMes, j.EdtValores[0], j.EdtValores[1], j.EdtValores[2],
                                         j.EdtValores[3], j.EdtValores[4], j.EdtValores[5]}));
        // No refusal ends the record. It stays in editing mode throughout.
        QVERIFY(j.emEdicao());

        // Amounts of 0 are amounts.
        j.BtnOk->click();
        QCOMPARE(msgs.textos().last(), QStringLiteral("Registro gravado com Sucesso!!!"));
        QVERIFY(!j.emEdicao());
        QCOMPARE(complementos(), QStringLiteral("1|02|05|001|01|120000.00|0.00|1850.00|0.00|0.00|0.00;"
                                                "1|02|04|001|02|0.00|0.00|0.00|0.00|0.00|0.00;"
                                                "1|02|05|001|03|1.00|2.00|3.00|4.00|5.00|6.00"));
        // The list is not read again: the new row is at its end.
        QCOMPARE(linhas(j.modelo()), (QStringList{"1|02|05|001|01", "1|02|05|001|03", "1|02|04|001|02"}));
        QCOMPARE(j.Grade->currentIndex().row(), 2);
    }

    void valorQueNaoEhValor()
    {
        MensagensCapturadas msgs;
        TFrmDCL j(amb->dm());
        j.BtnInserir->click();
        preencher(j, QStringLiteral("04"), QStringLiteral("03"));
        // With a dot in "12.34", the text isn't a valid number in the comma-decimal format, so it
        // is refused and focus goes back to that field. Every other field is already valid.
        j.EdtValores[3]->setText(QStringLiteral("12.34"));
        j.BtnOk->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Número inválido favor redigitá-lo!")});
        QCOMPARE(j.focusWidget(), j.EdtValores[3]);
    }

    // One unit has one row a month: a second is refused by the database's key, told by the
    // translator, and the record stays for correction.
    void segundaLinhaDoMesRecusada()
    {
        MensagensCapturadas msgs;
        TFrmDCL j(amb->dm());
        j.BtnInserir->click();
        // Unit 02/05/001 with month "03" duplicates a row from kBase. The refusal comes from the
        // primary key, and its text starts with the translator's prefix and names PK_ZORGO_DCL.
        preencher(j, QStringLiteral("05"), QStringLiteral("03"));
        j.BtnOk->click();
        QCOMPARE(msgs.mostradas.size(), 1);
        QVERIFY2(msgs.mostradas[0].texto.startsWith(
                     QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...")),
                 qPrintable(msgs.mostradas[0].texto));
        QVERIFY(msgs.mostradas[0].texto.contains(QStringLiteral("PK_ZORGO_DCL")));
        QVERIFY(j.emEdicao());
        QCOMPARE(j.EdtOrgao->text(), QStringLiteral("05"));
        // Corrected, it goes in.
        j.ComboMes->setCurrentIndex(j.ComboMes->findData(QStringLiteral("02")));
        j.BtnOk->click();
        QCOMPARE(msgs.textos().last(), QStringLiteral("Registro gravado com Sucesso!!!"));
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select count(*) from zorgo_dcl")), QStringLiteral("3"));
    }

    // Changing a row's unit and month moves that row; deleting it takes it away.
    void alteracaoEExclusao()
    {
        MensagensCapturadas msgs;
        TFrmDCL j(amb->dm());
        // Row 1 is the March row, because of the month order. Editing it loads its last amount, 6,
        // as "6,00".
        j.Grade->setCurrentIndex(j.modelo()->index(1, 0));
        j.BtnAlterar->click();
        QCOMPARE(j.EdtValores[5]->text(), QStringLiteral("6,00"));
        // Changing orgao from 05 to 04 changes the row's key. The old row is replaced, not copied,
        // and the grid row is updated in place at index 1.
        j.EdtOrgao->setText(QStringLiteral("04"));
        // Thousands dots and a decimal comma are accepted and stored as 4250000.01.
        j.EdtValores[1]->setText(QStringLiteral("4.250.000,01"));
        j.BtnOk->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Registro gravado com Sucesso!!!")});
        QCOMPARE(complementos(), QStringLiteral("1|02|05|001|01|120000.00|0.00|1850.00|0.00|0.00|0.00;"
                                                "1|02|04|001|03|1.00|4250000.01|3.00|4.00|5.00|6.00"));
        QCOMPARE(linhas(j.modelo()), (QStringList{"1|02|05|001|01", "1|02|04|001|03"}));

        // Answers yes to the confirmation question, which is recorded in perguntas.
        msgs.respostas = {true};
        j.BtnExcluir->click();
        QCOMPARE(msgs.perguntas[0].texto, QStringLiteral("Deseja realmente excluir o registro?"));
        QCOMPARE(msgs.textos().last(), QStringLiteral("Registro Excluído com Sucesso!!!"));
        QCOMPARE(complementos(), QStringLiteral("1|02|05|001|01|120000.00|0.00|1850.00|0.00|0.00|0.00"));
        QCOMPARE(linhas(j.modelo()), QStringList{"1|02|05|001|01"});
    }

    void pesquisasEEsc()
    {
        MensagensCapturadas msgs;
        TFrmDCL j(amb->dm());
        QVERIFY(mostrarAtiva(j));
        j.BtnInserir->click();
        QStringList titulos;
        // For every search dialog opened while r lives, this records its title, picks its first
        // row and confirms. A dialog of another type would make the reference dynamic_cast throw.
        RespostaModal r([&](QDialog& d) {
            auto& p = dynamic_cast<TFrmPesquisaTodos&>(d);
            titulos << p.Titulo->text();
            p.Grade->selectRow(0);
            p.BtnOk->click();
        });
        j.BtnPesqEmpresa->click();
        j.BtnPesqUnidade->click();
        QCOMPARE(titulos, (QStringList{"   PESQUISA ENTIDADES ", "   PESQUISA UNIDADE EXECUTORA "}));
        // The first unit listed is 02/05/001, FINANÇAS, not codlo 1. After that pick, focus lands
        // on EdtPoder.
        QCOMPARE((QStringList{j.EdtEmpresa->text(), j.EdtPoder->text(), j.EdtOrgao->text(), j.EdtUnidade->text()}),
                 (QStringList{"1", "02", "05", "001"}));
        QCOMPARE(j.focusWidget(), j.EdtPoder);
        // Esc cancels the record, then closes the window.
        j.EdtPoder->setFocus();
        // The first Esc only cancels the record. The window stays open, the fields keep the picked
        // values, and nothing is written, so the count is still 2.
        QTest::keyClick(j.EdtPoder, Qt::Key_Escape);
        QVERIFY(!j.emEdicao());
        QVERIFY(j.isVisible());
        QCOMPARE(j.EdtOrgao->text(), QStringLiteral("05"));
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select count(*) from zorgo_dcl")), QStringLiteral("2"));
        j.Grade->setFocus();
        // From the grid, with no record open, Esc closes the window. Neither Esc shows a message.
        QTest::keyClick(j.Grade, Qt::Key_Escape);
        QVERIFY(!j.isVisible());
        QVERIFY(msgs.mostradas.isEmpty());
    }
};

QTEST_MAIN(TesteFrmDCL)
#include "tst_frm_dcl.moc"
