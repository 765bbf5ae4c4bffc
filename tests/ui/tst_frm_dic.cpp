/*
 * Qt Test suite that drives the TFrmDIC form through its widgets, keys, mouse clicks and modal
 * dialogs, and checks both what it shows and the rows it leaves in the database. Before each test,
 * init builds a new AmbienteTeste and seeds it with kBase; after each test, cleanup drops it, so
 * every test starts from the same two debts. Each test opens the form on amb->dm() and uses
 * MensagensCapturadas to capture the messages and questions the form raises, supplying answers
 * through its respostas list. Saved results are read back with valorConfirmado, often through
 * linhaDaDivida, which packs a whole row into one string. The helpers in the anonymous namespace
 * read a grid column and the six balance labels, type a complete valid debt, empty or set one
 * field, and pick a row in a choice dialog.
 */
#include "campo_data.h"
#include "campo_valor.h"
#include "consulta.h"
#include "frm_dic.h"
#include "frm_pesq_fornecedor.h"
#include "frm_pesquisa_todos.h"
#include "janela_teste.h"
#include "mensagens_capturadas.h"
#include "modos_janela.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// Two entities, their units (one of them an internal unit of poder 99), two creditors and two
// debts: the first without movements, the second amortised and moved in three months by all four
// kinds.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome) values (1, 'PREFEITURA MUNICIPAL');
    insert into tabempresa (empresa, nome) values (2, 'CAMARA MUNICIPAL');
    insert into tabunidade (codlo, poder, orgao, unidade, nome) values (1, '02', '04', '001', 'OBRAS');
    insert into tabunidade (codlo, poder, orgao, unidade, nome) values (2, '02', '05', '001', 'FINANÇAS');
    insert into tabunidade (codlo, poder, orgao, unidade, nome) values (3, '99', '01', '001', 'INTRA');
    insert into desfor (codif, nome) values (10, 'BANCO DO POVO');
    insert into desfor (codif, nome) values (20, 'RECEITA FEDERAL');
    insert into zorgo_dic (coddic, descricao, empresa, poder, orgao, unidade, tplancamento, lei, dtlei, codif,
                           vlsaldoant, vlcontrato)
        values (0, 'FINANCIAMENTO', 1, '02', '04', '001', '03', 1187, '2013-08-20', 10, 960000, 1500000);
    insert into zorgo_dic (coddic, descricao, empresa, poder, orgao, unidade, tplancamento, lei, dtlei, codif,
                           vlsaldoant, vlcontrato)
        values (0, 'PARCELAMENTO', 1, '02', '05', '001', '06', 1265, '2015-04-14', 20, 315000.10, 420000);
    insert into zorgo_dic_detalhe (id, coddic, mesref, tpdetalhe, vlrdetalhe) values (0, 2, '01', '01', 8750);
    insert into zorgo_dic_detalhe (id, coddic, mesref, tpdetalhe, vlrdetalhe) values (0, 2, '02', '01', 8750.05);
    insert into zorgo_dic_detalhe (id, coddic, mesref, tpdetalhe, vlrdetalhe) values (0, 2, '03', '02', 1000);
    insert into zorgo_dic_detalhe (id, coddic, mesref, tpdetalhe, vlrdetalhe) values (0, 2, '03', '03', 250.50);
    insert into zorgo_dic_detalhe (id, coddic, mesref, tpdetalhe, vlrdetalhe) values (0, 2, '12', '04', 3412.87);
    insert into zorgo_dic_detalhe (id, coddic, mesref, tpdetalhe, vlrdetalhe) values (0, 2, '12', '04', null);
)";

// Collects column c of every grid row as text, top to bottom, so order can be compared in one
// step; with kBase this gives {"2", "1"} for column 0, newest first. A row with fewer values
// yields "" there, because QStringList::value returns a default value when out of range.
QStringList coluna(const ModeloGrade* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->quantidade(); ++i)
        r << m->linha(i).valores.value(c);
    return r;
}

// The six balance labels in screen order: previous balance, the four movement kinds, then the
// current balance. Tests compare them as one list against the formatted amounts.
QStringList painel(const TFrmDIC& j)
{
    return {j.LabSaldoAnt->text(),   j.LabAmortizacao->text(), j.LabCancelamento->text(),
            j.LabEncampacao->text(), j.LabAtualizacao->text(), j.LabSaldoAtual->text()};
}

// A whole new debt typed into the fields.
void preencher(TFrmDIC& j)
{
    // Every value here passes every check. Entity 2, unit 02/05/001 and creditor 10 all exist in
    // kBase. The law date is typed as ddmmyyyy and saved as 2016-03-09. "1234,5" saves as 1234.50.
    // The contract value is the large amount novaDividaSemTipo expects back to the cent. The kind
    // combo is not touched, so a new debt is saved without a kind.
    j.EdtEmpresa->setText(QStringLiteral("2"));
    j.EdtPoder->setText(QStringLiteral("02"));
    j.EdtOrgao->setText(QStringLiteral("05"));
    j.EdtUnidade->setText(QStringLiteral("001"));
    j.EdtLei->setText(QStringLiteral("1302"));
    j.EdtDataLei->setText(QStringLiteral("09032016"));
    j.EdtCredor->setText(QStringLiteral("10"));
    j.EdtValorContrato->setText(QStringLiteral("9.999.999.999.999,99"));
    j.EdtSaldoAnt->setText(QStringLiteral("1234,5"));
    j.EdtDescricao->setText(QStringLiteral("PRECATÓRIOS D'ÁGUA"));
}

// A combo is always cleared to no selection, whatever valor holds. A line edit is emptied when
// valor is empty and set otherwise. Other widget types, and a null w (qobject_cast of null gives
// null), are left alone.
void digitar(QWidget* w, const QString& valor)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(-1);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        valor.isEmpty() ? e->clear() : e->setText(valor);
}

// The reference dynamic_cast throws std::bad_cast if the dialog is not a DialogoEscolha. Selecting
// the row before clicking Ok makes that row the dialog's answer.
void escolherLinha(QDialog& d, int linha)
{
    auto& dlg = dynamic_cast<DialogoEscolha&>(d);
    dlg.Grade->selectRow(linha);
    dlg.BtnOk->click();
}

} // namespace

// Test functions run one by one against a freshly seeded amb. The form is a local in each test, so
// it is gone before cleanup resets the environment.
class TesteFrmDIC : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteTeste> amb;

    // Joins every saved column with '|' so one comparison checks the whole row. A missing kind
    // reads as '-' through coalesce. Under standard SQL, any other null column would make the
    // whole string null.
    QString linhaDaDivida(int coddic)
    {
        return valorConfirmado(*amb, QStringLiteral(R"(
            select coddic || '|' || descricao || '|' || empresa || '|' || poder || '|' || orgao || '|' || unidade ||
                   '|' || coalesce(tplancamento, '-') || '|' || lei || '|' || dtlei || '|' || codif || '|' ||
                   vlcontrato || '|' || vlsaldoant
              from zorgo_dic where coddic = %1)")
                                         .arg(coddic));
    }

private Q_SLOTS:
    // QtTest calls this before every test function, so changes made by one test, such as deletions
    // or the added check constraint, never reach the next.
    void init()
    {
        amb = std::make_unique<AmbienteTeste>();
        amb->sql(QString::fromUtf8(kBase));
    }
    void cleanup() { amb.reset(); }

    // The opening state, before any click.
    void abertura()
    {
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        // TRELM_VERSAO is a string literal macro joined at compile time into the expected title.
        QCOMPARE(j.windowTitle(), QStringLiteral("TRELM GO (" TRELM_VERSAO ")"));
        QCOMPARE(j.Titulo->text(), QStringLiteral("   CADASTRO DÍVIDA CONSOLIDADA"));
        QStringList titulos;
        for (int c = 0; c < j.modelo()->columnCount(); ++c)
            titulos << j.modelo()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(titulos, (QStringList{"Código", "Descrição", "Entidade", "Saldo Exerc. Anterior", "Saldo Inicial"}));
        // Newest first, amounts as the screens show them.
        QCOMPARE(j.modelo()->linha(0).valores, (QStringList{"2", "PARCELAMENTO", "1", "315.000,10", "420.000,00"}));
        QCOMPARE(coluna(j.modelo(), 0), (QStringList{"2", "1"}));
        // Eleven kinds. Index 4 is kind 05, since the items start at 01 in index 0.
        QCOMPARE(j.ComboTipo->count(), 11);
        QCOMPARE(j.ComboTipo->itemText(4),
                 QStringLiteral("05 - Precatórios Posteriores a 05/05/2000 - Inclusive vencidos e não pagos"));
        QCOMPARE(j.PainelSaldos->title(), QStringLiteral("Saldos"));
        QCOMPARE(j.BtnPesqEmpresa->toolTip(), QStringLiteral("Consulta tabela de Entidades"));
        QCOMPARE(j.BtnPesqUnidade->toolTip(), QStringLiteral("Consulta tabela de Unidade Executora"));
        QCOMPARE(j.BtnPesqCredor->toolTip(), QStringLiteral("Consulta tabela de Credores"));

        // Browse mode: the current row in the fields, which cannot be typed into.
        QCOMPARE(j.EdtCodigo->text(), QStringLiteral("2"));
        QCOMPARE(j.EdtDescricao->text(), QStringLiteral("PARCELAMENTO"));
        // The stored kind '06' is shown as its full combo text, and the stored date 2015-04-14 as
        // dd/mm/yyyy on the next line.
        QCOMPARE(j.ComboTipo->currentText(), QStringLiteral("06 - Parcelamento de Dívidas de Tributos"));
        QCOMPARE(j.EdtDataLei->text(), QStringLiteral("14/04/2015"));
        QCOMPARE(j.EdtSaldoAnt->text(), QStringLiteral("315.000,10"));
        // The failure text names the widget by object name and class, so a failing loop shows
        // which field was left enabled.
        for (QWidget* w : std::initializer_list<QWidget*>{j.EdtEmpresa, j.EdtDescricao, j.ComboTipo, j.EdtDataLei,
                                                          j.EdtValorContrato, j.BtnPesqEmpresa, j.BtnOk, j.BtnCancel})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName() + w->metaObject()->className()));
        for (QWidget* w : std::initializer_list<QWidget*>{j.Grade, j.BtnInserir, j.BtnAlterar, j.BtnExcluir, j.BtnSair})
            QVERIFY(w->isEnabled());
        QVERIFY(msgs.mostradas.isEmpty());
    }

    // The balance over every month: amortisations and cancellations reduce it, take-overs and
    // updates increase it, a movement without amount moves nothing; a debt without movements
    // stays at the previous exercise's balance. The panel follows the current row.
    void saldosDoPainel()
    {
        TFrmDIC j(amb->dm());
        // The key and mouse clicks below go to on-screen widgets; the test stops here if the form
        // cannot be shown active.
        QVERIFY(mostrarAtiva(j));
        // Worked from kBase for debt 2: 315,000.10 − (8,750 + 8,750.05) − 1,000 + 250.50 +
        // 3,412.87 = 300,163.42. The null-amount row in month 12 adds nothing.
        QCOMPARE(painel(j), (QStringList{"315.000,10", "17.500,05", "1.000,00", "250,50", "3.412,87", "300.163,42"}));
        j.Grade->setFocus();
        // Down moves the grid to debt 1, which has no movements, so its current balance equals its
        // previous one.
        QTest::keyClick(j.Grade, Qt::Key_Down);
        QCOMPARE(j.EdtCodigo->text(), QStringLiteral("1"));
        QCOMPARE(painel(j), (QStringList{"960.000,00", "0,00", "0,00", "0,00", "0,00", "960.000,00"}));
        const QPoint ponto = j.Grade->visualRect(j.modelo()->index(0, 1)).center();
        QTest::mouseClick(j.Grade->viewport(), Qt::LeftButton, {}, ponto);
        QCOMPARE(painel(j).last(), QStringLiteral("300.163,42"));

        // Changed elsewhere: "Cancela&r" reads it again.
        j.BtnAlterar->click();
        amb->sql(QStringLiteral("insert into zorgo_dic_detalhe (id, coddic, mesref, tpdetalhe, vlrdetalhe) "
                                "values (0, 2, '05', '01', 0.42);"));
        j.BtnCancel->click();
        QCOMPARE(painel(j).last(), QStringLiteral("300.163,00"));
    }

    void registroVazio()
    {
        // Movements are deleted before debts because of the foreign key from the detail table, the
        // one exclusaoRecusada trips.
        amb->sql(QStringLiteral("delete from zorgo_dic_detalhe; delete from zorgo_dic;"));
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        QCOMPARE(j.modelo()->quantidade(), 0);
        QCOMPARE(painel(j), (QStringList{"", "", "", "", "", ""}));
        j.BtnAlterar->click();
        j.BtnExcluir->click();
        // With no rows, each button only warns with a plain message. No confirmation is asked, and
        // the form does not enter edit mode.
        QCOMPARE(msgs.textos(), (QStringList{"Não há registros para Alterar!!!", "Não há registros para Excluir!!!"}));
        QVERIFY(msgs.mostradas[0].simples);
        QVERIFY(msgs.perguntas.isEmpty());
        QVERIFY(!j.emEdicao());
    }

    // Each check, alone: its message, the field it focuses, nothing saved, still in edit mode.
    void verificacoes_data()
    {
        // Each field is found by the database column it is bound to, through campoVinculado, not
        // by its widget name.
        QTest::addColumn<QString>("campo"); // the field's object, by its column
        QTest::addColumn<QString>("valor"); // "" empties it
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        auto linha = [](const char* nome, const char* campo, const char* valor, const char* mensagem,
                        const char* foco) {
            QTest::newRow(nome) << QString::fromLatin1(campo) << QString::fromUtf8(valor) << QString::fromUtf8(mensagem)
                                << QString::fromLatin1(foco);
        };
        linha("entidade", "EMPRESA", "", "Entidade não informada!!!", "EMPRESA");
        linha("entidade inexistente", "EMPRESA", "7", "Entidade Inválida!!!", "EMPRESA");
        linha("poder", "PODER", "", "Unidade Executora não informada!!!", "PODER");
        linha("órgão", "ORGAO", "", "Unidade Executora não informada!!!", "PODER");
        // Two spaces count as empty. All three unit parts report the same message and send focus
        // to the poder field.
        linha("unidade", "UNIDADE", "  ", "Unidade Executora não informada!!!", "PODER");
        linha("unidade inexistente", "UNIDADE", "002", "Unidade Executora Inválida!!!", "PODER");
        linha("unidade de poder 99", "PODER", "99", "Unidade Executora Inválida!!!", "PODER");
        linha("lei", "LEI", "", "Lei não informado!!!", "LEI");
        linha("data da lei", "DTLEI", "", "Data da Lei não informado!!!", "DTLEI");
        // February 31 is rejected as a date, not as a missing value.
        linha("data da lei inválida", "DTLEI", "31022016", "Data inválida, favor redigitá-la.", "DTLEI");
        linha("credor", "CODIF", "", "Código do Credor não informado!!!", "CODIF");
        linha("credor inexistente", "CODIF", "99", "Credor Inválido!!!", "CODIF");
        linha("valor inicial", "VLCONTRATO", "", "Valor Inicial da Divida não informado!!!", "VLCONTRATO");
        // "1.23" is rejected, while preencher's "9.999.999.999.999,99", with dots every three
        // digits, is accepted.
        linha("valor inicial que não é valor", "VLCONTRATO", "1.23", "Número inválido favor redigitá-lo!",
              "VLCONTRATO");
        linha("saldo anterior", "VLSALDOANT", "", "Saldo da Dívida no Exercício Anterior não informado!!!",
              "VLSALDOANT");
        linha("descrição", "DESCRICAO", "", "Descrição da Dívida não informado!!!", "DESCRICAO");
        linha("descrição em branco", "DESCRICAO", "   ", "Descrição da Dívida não informado!!!", "DESCRICAO");
    }
    // Each row starts from a fully valid new debt and breaks just one field, so only that check
    // can fire.
    void verificacoes()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        TFrmDIC j(amb->dm());
        QVERIFY(mostrarAtiva(j));
        j.BtnInserir->click();
        preencher(j);
        // Returns the first child whose bound column matches, in findChildren order, or null when
        // none does.
        auto porColuna = [&](const QString& c) {
            for (QWidget* w : j.findChildren<QWidget*>())
                if (campoVinculado(w) == c)
                    return w;
            return static_cast<QWidget*>(nullptr);
        };
        digitar(porColuna(campo), valor);
        MensagensCapturadas msgs;
        j.BtnOk->click();
        QCOMPARE(msgs.textos(), QStringList{mensagem});
        QVERIFY(msgs.mostradas[0].simples);
        QCOMPARE(QApplication::focusWidget(), porColuna(foco));
        QVERIFY(j.emEdicao());
        // Still the two debts from kBase, so a failed check saves nothing.
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select count(*) from zorgo_dic")), QStringLiteral("2"));
    }

    // Everything missing: the checks come one after the other in their order.
    void ordemDasVerificacoes()
    {
        // Every field is left empty, including the two amounts that Inserir fills with "0,00".
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        j.BtnInserir->click();
        j.EdtValorContrato->clear();
        j.EdtSaldoAnt->clear();
        // Each pair fixes, or sets wrongly on purpose, only the field the previous click
        // complained about. Entity 7, unit "9" and creditor 99 give the "Inválid" messages before
        // the right values.
        const QList<std::pair<QWidget*, QString>> passos{
            {j.EdtEmpresa, "7"},  {j.EdtEmpresa, "1"},   {j.EdtPoder, "02"},        {j.EdtOrgao, "04"},
            {j.EdtUnidade, "9"},  {j.EdtUnidade, "001"}, {j.EdtLei, "12"},          {j.EdtDataLei, "01022017"},
            {j.EdtCredor, "99"},  {j.EdtCredor, "20"},   {j.EdtValorContrato, "0"}, {j.EdtSaldoAnt, "0"},
            {j.EdtDescricao, "X"}};
        // Thirteen clicks with thirteen failures, then the final click saves: fourteen messages in
        // all. The three "não informada" unit messages come from poder, then órgão, then unidade
        // being empty in turn.
        for (const auto& [w, valor] : passos) {
            j.BtnOk->click();
            digitar(w, valor);
        }
        j.BtnOk->click();
        QCOMPARE(msgs.textos(),
                 (QStringList{"Entidade não informada!!!", "Entidade Inválida!!!", "Unidade Executora não informada!!!",
                              "Unidade Executora não informada!!!", "Unidade Executora não informada!!!",
                              "Unidade Executora Inválida!!!", "Lei não informado!!!", "Data da Lei não informado!!!",
                              "Código do Credor não informado!!!", "Credor Inválido!!!",
                              "Valor Inicial da Divida não informado!!!",
                              "Saldo da Dívida no Exercício Anterior não informado!!!",
                              "Descrição da Dívida não informado!!!", "Registro gravado com Sucesso!!!"}));
    }

    // A new debt without kind: numbered by the database, first in the reopened list, its amounts
    // exact to the cent.
    void novaDividaSemTipo()
    {
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        QVERIFY(mostrarAtiva(j));
        j.BtnInserir->click();
        QVERIFY(j.emEdicao());
        // Inserir puts focus on the entity field and shows code 0 in a field that cannot be
        // edited; the real code comes from the save.
        QCOMPARE(QApplication::focusWidget(), j.EdtEmpresa);
        QCOMPARE(j.EdtCodigo->text(), QStringLiteral("0"));
        QVERIFY(!j.EdtCodigo->isEnabled());
        QCOMPARE(j.EdtValorContrato->text(), QStringLiteral("0,00"));
        QCOMPARE(j.EdtSaldoAnt->text(), QStringLiteral("0,00"));
        QCOMPARE(painel(j), (QStringList{"", "", "", "", "", ""}));
        QCOMPARE(j.ComboTipo->currentIndex(), -1);
        for (QWidget* w : std::initializer_list<QWidget*>{j.Grade, j.BtnInserir, j.BtnAlterar, j.BtnExcluir, j.BtnSair})
            QVERIFY(!w->isEnabled());
        QVERIFY(j.BtnOk->isEnabled() && j.BtnCancel->isEnabled() && j.BtnPesqCredor->isEnabled());
        preencher(j);
        j.BtnOk->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Registro gravado com Sucesso!!!")});
        QVERIFY(!j.emEdicao());
        // The saved row gets code 3, after the two in kBase. The unchosen kind shows '-', the date
        // and both amounts come back exact, and "1234,5" becomes 1234.50.
        QCOMPARE(linhaDaDivida(3),
                 QStringLiteral("3|PRECATÓRIOS D'ÁGUA|2|02|05|001|-|1302|2016-03-09|10|9999999999999.99|1234.50"));
        // The list is reopened with the new debt on top and made current, so the fields and panel
        // show it. With no movements, current = previous = 1,234.50.
        QCOMPARE(coluna(j.modelo(), 0), (QStringList{"3", "2", "1"}));
        QCOMPARE(j.Grade->currentIndex().row(), 0);
        QCOMPARE(j.EdtCodigo->text(), QStringLiteral("3"));
        QCOMPARE(j.EdtValorContrato->text(), QStringLiteral("9.999.999.999.999,99"));
        QCOMPARE(painel(j), (QStringList{"1.234,50", "0,00", "0,00", "0,00", "0,00", "1.234,50"}));
    }

    // Changed: the same code, every column written, the list stays on the row.
    void alteracao()
    {
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        // Row 1 is debt 1, because the list is newest first.
        j.Grade->setCurrentIndex(j.modelo()->index(1, 0));
        j.BtnAlterar->click();
        QCOMPARE(j.EdtCodigo->text(), QStringLiteral("1"));
        QVERIFY(!j.EdtCodigo->isEnabled());
        // Clearing the kind writes null over debt 1's '03'. The negative "-0,5" is accepted and
        // saved as -0.50.
        j.ComboTipo->setCurrentIndex(-1);
        j.EdtLei->setText(QStringLiteral("77"));
        j.EdtSaldoAnt->setText(QStringLiteral("-0,5"));
        j.BtnOk->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Registro gravado com Sucesso!!!")});
        QCOMPARE(linhaDaDivida(1), QStringLiteral("1|FINANCIAMENTO|1|02|04|001|-|77|2013-08-20|10|1500000.00|-0.50"));
        QCOMPARE(j.EdtCodigo->text(), QStringLiteral("1"));
        // After saving, the grid stays on row 1 instead of jumping to the top.
        QCOMPARE(j.Grade->currentIndex().row(), 1);
        QCOMPARE(painel(j).first(), QStringLiteral("-0,50"));
    }

    // A law of five digits, written before the field took four at most, is kept whole when the
    // debt is changed; typed, four digits are the most.
    void leiLongaPreservada()
    {
        // Five digits, one more than the field accepts when typed.
        amb->sql(QStringLiteral("update zorgo_dic set lei = 10457 where coddic = 2;"));
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        QVERIFY(mostrarAtiva(j));
        j.BtnAlterar->click();
        // The stored value is shown whole in edit mode and written back unchanged when another
        // field is edited.
        QCOMPARE(j.EdtLei->text(), QStringLiteral("10457"));
        j.EdtDescricao->setText(QStringLiteral("PARCELAMENTO DO INSS"));
        j.BtnOk->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Registro gravado com Sucesso!!!")});
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select lei || descricao from zorgo_dic where coddic = 2")),
                 QStringLiteral("10457PARCELAMENTO DO INSS"));
        j.BtnAlterar->click();
        j.EdtLei->clear();
        j.EdtLei->setFocus();
        // The letter is dropped and typing stops at four digits, giving "1234".
        QTest::keyClicks(j.EdtLei, QStringLiteral("12a3456"));
        QCOMPARE(j.EdtLei->text(), QStringLiteral("1234"));
    }

    // Leaving a field with a key of nothing: the message, and the focus stays. Not when the user
    // cancels or confirms (which runs the same checks).
    void testesAoSair()
    {
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        QVERIFY(mostrarAtiva(j));
        j.BtnInserir->click();
        j.EdtEmpresa->setText(QStringLiteral("7"));
        // Return leaves the field and runs its check. Entity 7 does not exist, so the message is
        // shown and focus stays.
        QTest::keyClick(j.EdtEmpresa, Qt::Key_Return);
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Entidade Inválida!!!")});
        QCOMPARE(QApplication::focusWidget(), j.EdtEmpresa);
        j.EdtEmpresa->setText(QStringLiteral("2"));
        QTest::keyClick(j.EdtEmpresa, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), j.EdtPoder);

        // The unit is tested once all three parts are there, from any of them; poder 99 never.
        j.EdtPoder->setText(QStringLiteral("99"));
        QTest::keyClick(j.EdtPoder, Qt::Key_Return);
        j.EdtOrgao->setText(QStringLiteral("01"));
        QTest::keyClick(j.EdtOrgao, Qt::Key_Return);
        QCOMPARE(msgs.mostradas.size(), 1);
        j.EdtUnidade->setText(QStringLiteral("001"));
        // 99/01/001 matches kBase's unit 3, yet it is refused because its poder is 99. Focus stays
        // on the unit field.
        QTest::keyClick(j.EdtUnidade, Qt::Key_Up);
        QCOMPARE(msgs.textos().last(), QStringLiteral("Unidade Executora Inválida!!!"));
        QCOMPARE(QApplication::focusWidget(), j.EdtUnidade);
        // Moving focus from the still-invalid unit runs the check again. That is the third
        // message, and focus is sent back.
        j.EdtPoder->setFocus();
        QCOMPARE(msgs.mostradas.size(), 3);
        QCOMPARE(QApplication::focusWidget(), j.EdtUnidade);
        // With 02/04/001, which exists, leaving the unit adds no message.
        j.EdtPoder->setText(QStringLiteral("02"));
        j.EdtOrgao->setText(QStringLiteral("04"));
        QTest::keyClick(j.EdtUnidade, Qt::Key_Return);
        QCOMPARE(msgs.mostradas.size(), 3);

        // Creditor 30 does not exist. Leaving the field for the description raises the fourth
        // message and returns focus.
        j.EdtCredor->setFocus();
        j.EdtCredor->setText(QStringLiteral("30"));
        j.EdtDescricao->setFocus();
        QCOMPARE(msgs.textos().last(), QStringLiteral("Credor Inválido!!!"));
        QCOMPARE(QApplication::focusWidget(), j.EdtCredor);
        // "&Confirmar" tells it once, by its own checks.
        QTest::mouseClick(j.BtnOk, Qt::LeftButton);
        // Only one more message, from Ok's own checks. Law comes before creditor in their order,
        // so it reports the empty law, not creditor 30.
        QCOMPARE(msgs.mostradas.size(), 5);
        QCOMPARE(msgs.textos().last(), QStringLiteral("Lei não informado!!!"));
        j.EdtCredor->setFocus();
        // Cancelling from the invalid creditor field shows nothing and leaves edit mode.
        QTest::mouseClick(j.BtnCancel, Qt::LeftButton);
        QCOMPARE(msgs.mostradas.size(), 5);
        QVERIFY(!j.emEdicao());
    }

    // The search buttons fill the keys from their dialogs and go back to the group's first field.
    void pesquisas()
    {
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        QVERIFY(mostrarAtiva(j));
        j.BtnInserir->click();
        QStringList titulos;
        QList<QStringList> linhas;
        // Captured by reference in the handler below, so setting it before each click picks a
        // different row in the next dialog.
        int escolha = 0;
        // Answers each modal dialog the form opens: it records the dialog's title and, for
        // TFrmPesquisaTodos, the first and last column of every row, then chooses row escolha.
        RespostaModal r([&](QDialog& d) {
            if (auto* p = qobject_cast<TFrmPesquisaTodos*>(&d)) {
                titulos << p->Titulo->text();
                QStringList l;
                for (int i = 0; i < p->Grade->model()->rowCount(); ++i)
                    l << p->Grade->model()->index(i, 0).data().toString() + u'/' +
                             p->Grade->model()->index(i, p->Grade->model()->columnCount() - 1).data().toString();
                linhas << l;
            } else {
                titulos << dynamic_cast<TFrmPesqFornecedor&>(d).Titulo->text();
            }
            escolherLinha(d, escolha);
        });
        // Focus starts outside the groups, so the return of focus to each group's first field can
        // be seen.
        j.EdtDescricao->setFocus();
        // Row 0 of the entities sorted by name is CAMARA MUNICIPAL, code 2.
        j.BtnPesqEmpresa->click();
        QCOMPARE(j.EdtEmpresa->text(), QStringLiteral("2"));
        QCOMPARE(j.focusWidget(), j.EdtEmpresa);
        escolha = 1;
        // Row 1 of the units sorted by name is OBRAS, which fills all three parts: 02/04/001.
        j.BtnPesqUnidade->click();
        QCOMPARE((QStringList{j.EdtPoder->text(), j.EdtOrgao->text(), j.EdtUnidade->text()}),
                 (QStringList{"02", "04", "001"}));
        QCOMPARE(j.focusWidget(), j.EdtPoder);
        // Row 1 of the creditor dialog gives code 20.
        j.BtnPesqCredor->click();
        QCOMPARE(j.EdtCredor->text(), QStringLiteral("20"));
        QCOMPARE(j.focusWidget(), j.EdtCredor);
        QCOMPARE(titulos,
                 (QStringList{"   PESQUISA ENTIDADES ", "   PESQUISA UNIDADE EXECUTORA ", "   PESQUISA FORNECEDOR"}));
        // By name; never a unit of poder 99.
        QCOMPARE(linhas[0], (QStringList{"2/CAMARA MUNICIPAL", "1/PREFEITURA MUNICIPAL"}));
        QCOMPARE(linhas[1], (QStringList{"02/FINANÇAS", "02/OBRAS"}));
        QVERIFY(msgs.mostradas.isEmpty());
    }

    void exclusao()
    {
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        j.Grade->setCurrentIndex(j.modelo()->index(1, 0));
        // Answers in order: no to the first confirmation, yes to the second.
        msgs.respostas = {false, true};
        j.BtnExcluir->click();
        QCOMPARE(msgs.perguntas.size(), 1);
        QCOMPARE(msgs.perguntas[0].texto, QStringLiteral("Deseja realmente excluir o registro?"));
        QCOMPARE(msgs.perguntas[0].titulo, QStringLiteral("Atenção"));
        // Answering no deletes nothing.
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select count(*) from zorgo_dic")), QStringLiteral("2"));
        j.BtnExcluir->click();
        // Debt 1 has no movements, so it can be deleted. The list then holds only debt 2, which
        // becomes current.
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Registro Excluído com Sucesso!!!")});
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select list(coddic) from zorgo_dic")), QStringLiteral("2"));
        QCOMPARE(coluna(j.modelo(), 0), QStringList{"2"});
        QCOMPARE(j.EdtCodigo->text(), QStringLiteral("2"));
    }

    // A debt with movements cannot go: the database's refusal is told, the row is back in the
    // list, and nothing of the deletion is left to fail the next save.
    void exclusaoRecusada()
    {
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        // The current row is debt 2, which has movements, so the database refuses the deletion
        // after the confirmation.
        msgs.respostas = {true};
        j.BtnExcluir->click();
        QCOMPARE(msgs.mostradas.size(), 1);
        QVERIFY2(msgs.mostradas[0].texto.startsWith(
                     QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando "
                                    "alterar ou excluir...")),
                 qPrintable(msgs.mostradas[0].texto));
        QVERIFY(msgs.mostradas[0].texto.contains(QStringLiteral("FK_ZORGO_DIC_DETALHE_DIC")));
        // Both rows are still listed, with debt 2 current and its panel unchanged.
        QCOMPARE(coluna(j.modelo(), 0), (QStringList{"2", "1"}));
        QCOMPARE(j.Grade->currentIndex().row(), 0);
        QCOMPARE(painel(j).last(), QStringLiteral("300.163,42"));
        QVERIFY(!j.emEdicao());

        // A normal insert right after the refusal succeeds, and the codes then read 1, 2 and 3.
        j.BtnInserir->click();
        preencher(j);
        j.BtnOk->click();
        QCOMPARE(msgs.textos().last(), QStringLiteral("Registro gravado com Sucesso!!!"));
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select list(coddic) from (select coddic from zorgo_dic "
                                                      "order by coddic)")),
                 QStringLiteral("1,2,3"));
    }

    // A save the database refuses: told by the translator, rolled back, the record kept for
    // correction; nothing is left open on the shared connection.
    void gravacaoRecusada()
    {
        // The check constraint refuses law 1302, which is exactly what preencher types.
        amb->sql(QStringLiteral("alter table zorgo_dic add constraint ck_lei check (lei <> 1302);"));
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        j.BtnInserir->click();
        preencher(j);
        j.BtnOk->click();
        QCOMPARE(msgs.mostradas.size(), 1);
        QVERIFY2(msgs.mostradas[0].texto.contains(QStringLiteral("CK_LEI")), qPrintable(msgs.textos()[0]));
        // The form stays in edit mode with the typed values kept, and no row is added.
        QVERIFY(j.emEdicao());
        QCOMPARE(j.EdtDescricao->text(), QStringLiteral("PRECATÓRIOS D'ÁGUA"));
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select count(*) from zorgo_dic")), QStringLiteral("2"));
        // A write through the form's own connection right after the refusal must go through and be
        // visible to valorConfirmado.
        executar(amb->dm().Conexao, QStringLiteral("update zorgo_dic set lei = 5 where coddic = 1"));
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select lei from zorgo_dic where coddic = 1")),
                 QStringLiteral("5"));

        // Changing only the law to one the constraint accepts lets the same record save, making
        // three rows.
        j.EdtLei->setText(QStringLiteral("1303"));
        j.BtnOk->click();
        QCOMPARE(msgs.textos().last(), QStringLiteral("Registro gravado com Sucesso!!!"));
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select count(*) from zorgo_dic")), QStringLiteral("3"));
    }

    // Another workstation deleted the debt meanwhile: no success is told for a row that is not
    // there.
    void alteracaoDeDividaExcluida()
    {
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        j.Grade->setCurrentIndex(j.modelo()->index(1, 0));
        j.BtnAlterar->click();
        // Deleted from outside while the form is editing it.
        amb->sql(QStringLiteral("delete from zorgo_dic where coddic = 1;"));
        j.BtnOk->click();
        QCOMPARE(msgs.mostradas.size(), 1);
        QVERIFY2(msgs.mostradas[0].texto.startsWith(QStringLiteral("Ocorreram Problemas...\rO registro não foi "
                                                                   "encontrado")),
                 qPrintable(msgs.mostradas[0].texto));
        // The missing row is reported instead of a success. The form stays in edit mode, and no
        // row is inserted in its place: the count is 1, not 2.
        QVERIFY(j.emEdicao());
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select count(*) from zorgo_dic")), QStringLiteral("1"));
    }

    void teclasEDuploClique()
    {
        MensagensCapturadas msgs;
        TFrmDIC j(amb->dm());
        QVERIFY(mostrarAtiva(j));
        const QPoint ponto = j.Grade->visualRect(j.modelo()->index(1, 1)).center();
        QTest::mouseClick(j.Grade->viewport(), Qt::LeftButton, {}, ponto);
        // A double click on a grid row enters edit mode for that row, as Alterar does, with focus
        // on the entity field.
        QTest::mouseDClick(j.Grade->viewport(), Qt::LeftButton, {}, ponto);
        QVERIFY(j.emEdicao());
        QCOMPARE(j.EdtCodigo->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), j.EdtEmpresa);
        // Enter and the arrows move along the fields.
        QTest::keyClick(j.EdtEmpresa, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), j.EdtPoder);
        QTest::keyClick(j.EdtPoder, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), j.EdtOrgao);
        QTest::keyClick(j.EdtOrgao, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), j.EdtPoder);
        j.EdtDescricao->setFocus();
        j.EdtDescricao->setText(QStringLiteral("OUTRA"));
        // Escape in edit mode cancels. The typed description is dropped, and the form stays open.
        QTest::keyClick(j.EdtDescricao, Qt::Key_Escape);
        QVERIFY(!j.emEdicao());
        QVERIFY(j.isVisible());
        QCOMPARE(j.EdtDescricao->text(), QStringLiteral("FINANCIAMENTO"));
        j.Grade->setFocus();
        // Escape in the grid, outside edit mode, closes the form.
        QTest::keyClick(j.Grade, Qt::Key_Escape);
        QVERIFY(!j.isVisible());
        QVERIFY(msgs.mostradas.isEmpty());
        // Nothing from the cancelled edit reached the database.
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select descricao from zorgo_dic where coddic = 1")),
                 QStringLiteral("FINANCIAMENTO"));
    }
};

// QTEST_MAIN supplies main, creating the application object and running every private slot. The
// class is declared in this .cpp file, so its moc output is included at the end.
QTEST_MAIN(TesteFrmDIC)
#include "tst_frm_dic.moc"
