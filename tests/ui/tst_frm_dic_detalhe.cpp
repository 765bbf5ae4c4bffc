/*
 * Exercises the consolidated-debt movement form through its widgets, against a fresh test database
 * for each test. `init` builds an AmbienteTeste and loads two debts and one January movement, and
 * `cleanup` drops it, so no test sees another's writes. Each test builds the form on that database
 * and drives it by clicks, keys and `digitar`. It then checks what the form shows and what
 * `movimentos` reads back from zorgo_dic_detalhe. MensagensCapturadas records the messages the
 * form shows and answers its questions from `respostas`, in order.
 */
#include "campo_valor.h"
#include "frm_dic_detalhe.h"
#include "frm_pesquisa_todos.h"
#include "gerador_teste.h"
#include "janela_teste.h"
#include "mensagens_capturadas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// Two debts of the city hall, the older one amortised in January.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, codaudesp) values (1, 'PREFEITURA MUNICIPAL', '01');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (1, '02', '04', '001', 'OBRAS', '04');
    insert into desfor (codif, nome, codtip, insmf) values (10, 'BANCO DO POVO', '01', '12345678000190');
    insert into zorgo_dic (coddic, descricao, empresa, poder, orgao, unidade, tplancamento, lei, dtlei, codif,
                           vlsaldoant, vlcontrato)
        values (0, 'FINANCIAMENTO', 1, '02', '04', '001', '03', 1187, '2013-08-20', 10, 960000, 1500000);
    insert into zorgo_dic (coddic, descricao, empresa, poder, orgao, unidade, tplancamento, lei, dtlei, codif,
                           vlsaldoant, vlcontrato)
        values (0, 'PARCELAMENTO', 1, '02', '04', '001', '06', 1265, '2015-04-14', 10, 1000, 2000);
    insert into zorgo_dic_detalhe (id, coddic, mesref, tpdetalhe, vlrdetalhe) values (0, 1, '01', '01', 20000);
)";

// One string per grid row, its values joined by '|', so the only row of the base reads
// "1|FINANCIAMENTO|01".
QStringList linhas(const ModeloGrade* m)
{
    QStringList r;
    for (int i = 0; i < m->quantidade(); ++i)
        r << m->linha(i).valores.join(u'|');
    return r;
}

// A combo is chosen by item data, not text, so "03" selects the item whose data is "03". An empty
// value, or one `findData` does not find, gives index -1 and leaves the combo unchosen. Line edits
// get the text as typed, and other widgets are left alone.
void digitar(QWidget* w, const QString& valor)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(valor.isEmpty() ? -1 : c->findData(valor));
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(valor);
}

} // namespace

class TesteFrmDicDetalhe : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteTeste> amb;

    // Every movement row in id order, with fields joined by '|' and rows by ';'. A null type shows
    // as '-' and a null value as 'null'. With no rows, `list` yields null, which comes back as
    // "<null>", as `exclusao` expects.
    QString movimentos()
    {
        return valorConfirmado(*amb, QStringLiteral(R"(
            select list(linha, ';') from (select coddic || '|' || mesref || '|' || coalesce(tpdetalhe, '-') || '|' ||
                   coalesce(vlrdetalhe, 'null') as linha from zorgo_dic_detalhe order by id))"));
    }

private Q_SLOTS:
    void init()
    {
        // A new environment for every test, so inserts and deletes of one test never reach the
        // next.
        amb = std::make_unique<AmbienteTeste>();
        amb->sql(QString::fromUtf8(kBase));
    }
    void cleanup() { amb.reset(); }

    void abertura()
    {
        MensagensCapturadas msgs;
        TFrmDicDetalhe j(amb->dm());
        QCOMPARE(j.Titulo->text(), QStringLiteral("   MOVIMENTO DA DÍVIDA CONSOLIDADA"));
        QStringList titulos;
        for (int c = 0; c < j.modelo()->columnCount(); ++c)
            titulos << j.modelo()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(titulos, (QStringList{"Cód.Divida", "Descrição", "Mês Lançamento"}));
        // Only debt 1 has a movement in the base, so debt 2 is absent from the list.
        QCOMPARE(linhas(j.modelo()), QStringList{"1|FINANCIAMENTO|01"});
        QCOMPARE(j.ComboMes->count(), 12);
        QCOMPARE(j.ComboMes->itemText(2), QStringLiteral("03 - MARÇO"));
        QCOMPARE(j.ComboTipo->itemText(2), QStringLiteral("03 - Encampação"));
        QCOMPARE(j.BtnPesqDivida->toolTip(), QStringLiteral("Consulta tabela de Dívida"));
        // The current movement in the fields.
        QCOMPARE(j.EdtDivida->text(), QStringLiteral("1"));
        QCOMPARE(j.ComboMes->currentText(), QStringLiteral("01 - JANEIRO"));
        QCOMPARE(j.ComboTipo->currentText(), QStringLiteral("01 - Amortização"));
        // The stored 20000 is shown with '.' for thousands and ',' for decimals.
        QCOMPARE(j.EdtValor->text(), QStringLiteral("20.000,00"));
        QVERIFY(!j.EdtDivida->isEnabled());
        QVERIFY(msgs.mostradas.isEmpty());
    }

    // The required fields one after the other, then the debt's existence.
    void verificacoes()
    {
        MensagensCapturadas msgs;
        TFrmDicDetalhe j(amb->dm());
        // The window must be active for `QApplication::focusWidget` to report where the form moved
        // focus.
        QVERIFY(mostrarAtiva(j));
        j.BtnInserir->click();
        QCOMPARE(QApplication::focusWidget(), j.EdtDivida);
        QCOMPARE(j.EdtValor->text(), QStringLiteral("0,00"));
        // Insert fills the value with 0,00, so it is cleared to make the value check fail in its
        // turn.
        j.EdtValor->clear();
        // Each OK press stops at the first failing check, and then this step fills that field. The
        // trace is: no debt, then "9"; no month, then "03"; no type, then "02"; no value, then
        // "1.23", which is rejected as a number; then "0". Zero passes the field checks, so the
        // last press reaches the existence check and debt 9 is refused.
        const QList<std::pair<QWidget*, QString>> passos{
            {j.EdtDivida, "9"}, {j.ComboMes, "03"}, {j.ComboTipo, "02"}, {j.EdtValor, "1.23"}, {j.EdtValor, "0"}};
        QList<QWidget*> focos;
        for (const auto& [w, valor] : passos) {
            j.BtnOk->click();
            focos << QApplication::focusWidget();
            digitar(w, valor);
        }
        j.BtnOk->click();
        focos << QApplication::focusWidget();
        QCOMPARE(msgs.textos(),
                 (QStringList{"Dívida não informada!!!", "Mês não informado!!!", "Tipo de Lançamento não informado!!!",
                              "Valor do Lançamento não informado!!!", "Número inválido favor redigitá-lo!",
                              "Dívida Inválida!!!"}));
        QCOMPARE(focos, (QList<QWidget*>{j.EdtDivida, j.ComboMes, j.ComboTipo, j.EdtValor, j.EdtValor, j.EdtDivida}));
        // A refused save keeps the form in editing and writes nothing.
        QVERIFY(j.emEdicao());
        QCOMPARE(movimentos(), QStringLiteral("1|01|01|20000.00"));
    }

    void dividaInvalidaAoSair()
    {
        MensagensCapturadas msgs;
        TFrmDicDetalhe j(amb->dm());
        QVERIFY(mostrarAtiva(j));
        j.BtnInserir->click();
        j.EdtDivida->setText(QStringLiteral("9"));
        // Return on the debt field checks that the debt exists at once, before the OK button.
        QTest::keyClick(j.EdtDivida, Qt::Key_Return);
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Dívida Inválida!!!")});
        QCOMPARE(QApplication::focusWidget(), j.EdtDivida);
        j.EdtDivida->setText(QStringLiteral("2"));
        QTest::keyClick(j.EdtDivida, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), j.ComboMes);
        // Debt 2 exists, so focus moves on and no second message appears.
        QCOMPARE(msgs.mostradas.size(), 1);
    }

    // Saved with its own columns only, read back in the list with its debt's description; two
    // equal movements are two rows, and changing one leaves the other.
    void movimentoGravado()
    {
        MensagensCapturadas msgs;
        TFrmDicDetalhe j(amb->dm());
        // The same movement is saved twice, to show that duplicates are kept as separate rows.
        for (int i = 0; i < 2; ++i) {
            j.BtnInserir->click();
            j.EdtDivida->setText(QStringLiteral("2"));
            digitar(j.ComboMes, QStringLiteral("12"));
            digitar(j.ComboTipo, QStringLiteral("04"));
            j.EdtValor->setText(QStringLiteral("1.000,10"));
            j.BtnOk->click();
        }
        QCOMPARE(msgs.textos(), (QStringList{"Registro gravado com Sucesso!!!", "Registro gravado com Sucesso!!!"}));
        QCOMPARE(movimentos(), QStringLiteral("1|01|01|20000.00;2|12|04|1000.10;2|12|04|1000.10"));
        QCOMPARE(linhas(j.modelo()), (QStringList{"1|FINANCIAMENTO|01", "2|PARCELAMENTO|12", "2|PARCELAMENTO|12"}));
        // The list shows the movement just saved.
        QCOMPARE(j.Grade->currentIndex().row(), 2);

        // Row 1 is the first of the two equal movements. The edit must reach that row, not the
        // first row with equal values.
        j.Grade->setCurrentIndex(j.modelo()->index(1, 0));
        j.BtnAlterar->click();
        QCOMPARE(j.EdtValor->text(), QStringLiteral("1.000,10"));
        digitar(j.ComboMes, QStringLiteral("11"));
        // A value typed with no thousands separator is accepted and stored as 999999999.99.
        j.EdtValor->setText(QStringLiteral("999999999,99"));
        j.BtnOk->click();
        // Only the selected duplicate changed; the one with the higher id still reads month 12.
        QCOMPARE(movimentos(), QStringLiteral("1|01|01|20000.00;2|11|04|999999999.99;2|12|04|1000.10"));
        QCOMPARE(linhas(j.modelo()), (QStringList{"1|FINANCIAMENTO|01", "2|PARCELAMENTO|11", "2|PARCELAMENTO|12"}));
        QCOMPARE(j.Grade->currentIndex().row(), 1);
        QCOMPARE(j.ComboMes->currentText(), QStringLiteral("11 - NOVEMBRO"));
    }

    // A movement entered here is the one the court's file of its month reports.
    void movimentoNoArquivoDoMes()
    {
        // The first line of the court file for month 03, taken before the new movement exists.
        const QString antes =
            gerarArquivo(*amb, QStringLiteral("MENSAL"), QStringLiteral("DIC"), QStringLiteral("03"), 1)
                .linhas.value(0);
        MensagensCapturadas msgs;
        TFrmDicDetalhe j(amb->dm());
        j.BtnInserir->click();
        j.EdtDivida->setText(QStringLiteral("1"));
        digitar(j.ComboMes, QStringLiteral("03"));
        digitar(j.ComboTipo, QStringLiteral("02"));
        j.EdtValor->setText(QStringLiteral("1.500,25"));
        j.BtnOk->click();
        const QString depois =
            gerarArquivo(*amb, QStringLiteral("MENSAL"), QStringLiteral("DIC"), QStringLiteral("03"), 1)
                .linhas.value(0);
        // The 13 characters at offset 158 hold zero while March has no movement.
        QCOMPARE(antes.mid(158, 13), QStringLiteral("0000000000,00"));
        QString esperado = antes;
        esperado.replace(158, 13, QStringLiteral("0000001500,25"));
        // 938499,75 matches 960000 − 20000 − 1500,25, the debt's earlier balance less the January
        // movement and the one entered here. All other characters of the line stay as they were.
        esperado.replace(197, 13, QStringLiteral("0000938499,75"));
        QCOMPARE(depois, esperado);
    }

    void exclusao()
    {
        MensagensCapturadas msgs;
        TFrmDicDetalhe j(amb->dm());
        // The first deletion question is answered no and the second yes.
        msgs.respostas = {false, true};
        j.BtnExcluir->click();
        QCOMPARE(msgs.perguntas.size(), 1);
        QCOMPARE(msgs.perguntas[0].texto, QStringLiteral("Deseja realmente excluir o registro?"));
        QCOMPARE(msgs.perguntas[0].titulo, QStringLiteral("Atenção"));
        // The refused deletion removes nothing and shows no message.
        QCOMPARE(movimentos(), QStringLiteral("1|01|01|20000.00"));
        QVERIFY(msgs.mostradas.isEmpty());
        j.BtnExcluir->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Registro Excluído com Sucesso!!!")});
        // The table is empty, so `movimentos` gets null from `list`.
        QCOMPARE(movimentos(), QStringLiteral("<null>"));
        QCOMPARE(j.modelo()->quantidade(), 0);
        QCOMPARE(j.EdtDivida->text(), QString());
        j.BtnExcluir->click();
        j.BtnAlterar->click();
        // `mid(1)` skips the success message of the deletion. With no rows left, both buttons only
        // report that there is nothing to act on.
        QCOMPARE(msgs.textos().mid(1),
                 (QStringList{"Não há registros para Excluir!!!", "Não há registros para Alterar!!!"}));
    }

    void pesquisaDaDivida()
    {
        MensagensCapturadas msgs;
        TFrmDicDetalhe j(amb->dm());
        QVERIFY(mostrarAtiva(j));
        j.BtnInserir->click();
        QString titulo;
        QStringList codigos;
        // The handler runs on the next modal dialog. It reads the title and each code in column 0,
        // then picks row 1 and confirms.
        RespostaModal r([&](QDialog& d) {
            auto& p = dynamic_cast<TFrmPesquisaTodos&>(d);
            titulo = p.Titulo->text();
            for (int i = 0; i < p.Grade->model()->rowCount(); ++i)
                codigos << p.Grade->model()->index(i, 0).data().toString();
            p.Grade->selectRow(1);
            p.BtnOk->click();
        });
        j.BtnPesqDivida->click();
        QCOMPARE(titulo, QStringLiteral("   PESQUISA DÍVIDA "));
        // The search lists debt 2 before debt 1, so row 1 is debt 1.
        QCOMPARE(codigos, (QStringList{"2", "1"}));
        QCOMPARE(j.EdtDivida->text(), QStringLiteral("1"));
        QCOMPARE(j.focusWidget(), j.EdtDivida);
        QVERIFY(msgs.mostradas.isEmpty());
    }
};

// `QTEST_MAIN` supplies `main`, and the `.moc` include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TesteFrmDicDetalhe)
#include "tst_frm_dic_detalhe.moc"
