/*
 * Exercises the search dialogs for code tables, FUNDEB revenues, a generic SQL query and suppliers
 * by driving them as a user would with clicks, typed keys and double clicks, then reading the grid
 * and the chosen item. Each dialog is tested both when built directly and through its factory
 * function (escolherTipo, escolherReceitaFundeb, pesquisarTodos, pesquisarFornecedor). For factory
 * calls, a Resposta object installs a callback that plays the user's part on the dialog the call
 * opens. Tests that need data fill a fresh BaseTeste database from one of the two insert scripts
 * below.
 */
#include "base_teste.h"
#include "frm_loc_rec_fundeb.h"
#include "frm_pesq_fornecedor.h"
#include "frm_pesq_tipos.h"
#include "frm_pesquisa_todos.h"
#include "grupo_opcoes.h"
#include "pesquisas.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// The texts of a column of the grid, in the order shown.
QStringList coluna(const QTableView* grade, int c)
{
    // Reads the model's rows in their row order with the default display role, so a sorted grid is
    // read as sorted.
    QStringList r;
    for (int i = 0; i < grade->model()->rowCount(); ++i)
        r << grade->model()->index(i, c).data().toString();
    return r;
}

// Types the text key by key, accented letters too.
void digitar(QWidget* w, const QString& texto)
{
    // Each character goes as its own key event with Qt::Key_unknown and the character as text, so
    // letters with no Qt key code, such as "ç" or "Á", still reach the widget.
    for (QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Picks a row the way a user does: a single click first makes the row current, then a double click
// at the same spot on its first cell triggers the choice.
void duploClique(QTableView* grade, int linha)
{
    // Column 0 is used, so the cell clicked is always the row's first one.
    const QModelIndex i = grade->model()->index(linha, 0);
    const QPoint ponto = grade->visualRect(i).center();
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, ponto);
}

// Answers every dialog opened while it lives, in place of the user.
struct Resposta {
    // Installs the answer for as long as this object lives; nested blocks in the tests keep one
    // answer from leaking into the next factory call.
    explicit Resposta(RespostaDialogo r) { definirRespostaDialogo(std::move(r)); }
    // Passing an empty answer on destruction stops later dialogs from being answered.
    ~Resposta() { definirRespostaDialogo({}); }
};

// Revenue codes whose descriptions differ in letter case, accents, a quote and the characters a
// like test would take for wildcards.
const char* const kReceitas = R"(
    insert into rectab (codre, nomre) values ('1', 'Imposto Predial');
    insert into rectab (codre, nomre) values ('2', 'IMPOSTO SOBRE SERVIÇOS');
    insert into rectab (codre, nomre) values ('3', 'Taxa d''água');
    insert into rectab (codre, nomre) values ('4', 'Juros 10%');
    insert into rectab (codre, nomre) values ('5', 'Multa_atraso');
    insert into rectab (codre, nomre) values ('6', 'Ação Social');
    insert into rectab (codre, nomre) values ('7', 'Acao Social');
)";

// Codes 1, 2, 12, 21 and 123 share digits so code wildcards can be told apart; names mix case, a
// quote and accents, and two rows share a city for the sort test.
const char* const kFornecedores = R"(
    insert into desfor (codif, nome, nom_fant, cepci) values (1, 'ABC PAPELARIA LTDA', 'PAPELARIA ABC', 'VALE DO TRELM');
    insert into desfor (codif, nome, nom_fant, cepci) values (2, 'CONSTRUTORA ABC', 'ABC OBRAS', 'GOIÂNIA');
    insert into desfor (codif, nome, nom_fant, cepci) values (12, 'D''ÁVILA SERVIÇOS', 'DAVILA', 'ANÁPOLIS');
    insert into desfor (codif, nome, nom_fant, cepci) values (21, 'Zeta Comércio', 'ZETA', 'VALE DO TRELM');
    insert into desfor (codif, nome, nom_fant, cepci) values (123, 'ÁGUA LIMPA', 'AGUA', 'CATALÃO');
)";

} // namespace

class TestePesquisas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a list key and the codes and descriptions its grid must show, in that order;
    // "99" and the empty key stand for lists with no entries.
    void listasDeTipos_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QStringList>("codigos");
        QTest::addColumn<QStringList>("descricoes");
        QTest::newRow("01") << "01" << QStringList{"01"} << QStringList{"Depósitos e Consignações"};
        QTest::newRow("03") << "03" << QStringList{"02", "03", "05"}
                            << QStringList{"Débitos de Tesouraria", "Ativo Realizável", "Diversos"};
        QTest::newRow("02") << "02" << QStringList{"001", "002", "003", "004"}
                            << QStringList{"INSS", "RPPS", "IRRF", "ISSQN"};
        QTest::newRow("04") << "04"
                            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}
                            << QStringList{"PODER EXECUTIVO",
                                           "PODER LEGISLATIVO",
                                           "FUNDEF/FUNDEB",
                                           "ADM. DIRETA - FUNDO ESPECIAL",
                                           "ADM. INDIRETA - AUTARQUIA",
                                           "ADM. INDIRETA - FUNDAÇÃO",
                                           "EMPRESA PÚBLICA",
                                           "SOCIEDADE DE ECONOMIA MISTA",
                                           "RPPS (REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL)",
                                           "FMS - FUNDO MUNICIPAL DE SAÚDE",
                                           "FMAS - FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL",
                                           "FMCA - FUNDO MUNICIPAL DA CRIANÇA E ADOLESCENTE",
                                           "FMH - FUNDO MUNICIPAL DE HABITAÇÃO",
                                           "FME - FUNDO MUNICIPAL DE EDUCAÇÃO"};
        QTest::newRow("99") << "99" << QStringList{} << QStringList{};
        QTest::newRow("vazia") << "" << QStringList{} << QStringList{};
    }
    // Setting tipo before show() matters: the grid is compared right after showing, so the list
    // must be loaded from the key set at that point.
    void listasDeTipos()
    {
        QFETCH(QString, lista);
        QFETCH(QStringList, codigos);
        QFETCH(QStringList, descricoes);
        TFrmPesqTipos dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Pesquisa Tipos"));
        QCOMPARE(dlg.Titulo->text(), QStringLiteral("  Tipos"));
        dlg.tipo = lista;
        dlg.show();
        QCOMPARE(coluna(dlg.Grade, 0), codigos);
        QCOMPARE(coluna(dlg.Grade, 1), descricoes);
        // The last code is the one chosen by a double click.
        if (!codigos.isEmpty()) {
            // For list "02" this double clicks row 3 and expects code "004" with "ISSQN".
            duploClique(dlg.Grade, int(codigos.size()) - 1);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(dlg.escolhido()->codigo, codigos.last());
            QCOMPARE(dlg.escolhido()->descr, descricoes.last());
        } else {
            // With an empty grid nothing can be chosen, so escolhido() must give no item.
            QVERIFY(!dlg.escolhido());
        }
    }

    // Covers the three outcomes of the factory: OK on a selected row, Cancel, and OK on an empty
    // list.
    void tipoPelaFabrica()
    {
        {
            Resposta r([](QDialog& d) {
                auto& dlg = dynamic_cast<TFrmPesqTipos&>(d);
                QCOMPARE(dlg.tipo, QStringLiteral("02"));
                // Row 2 of list "02" is the third entry, so the expected code is "003".
                dlg.Grade->selectRow(2);
                dlg.BtnOk->click();
            });
            const auto item = escolherTipo(QStringLiteral("02"));
            QVERIFY(item);
            QCOMPARE(item->codigo, QStringLiteral("003"));
        }
        {
            Resposta r([](QDialog& d) { dynamic_cast<TFrmPesqTipos&>(d).BtnCancel->click(); });
            QVERIFY(!escolherTipo(QStringLiteral("04")));
        }
        {
            // Confirming a list with nothing in it chooses nothing.
            Resposta r([](QDialog& d) { dynamic_cast<TFrmPesqTipos&>(d).BtnOk->click(); });
            QVERIFY(!escolherTipo(QStringLiteral("99")));
        }
    }

    // The grid lists seven revenue codes in ascending order; the two ".00" codes checked below
    // must not be among them.
    void receitasFundeb()
    {
        TFrmLocRecFundeb dlg;
        QCOMPARE(dlg.Titulo->text(), QStringLiteral("   RECEITAS FUNDEB ZOR/GO"));
        QCOMPARE(coluna(dlg.Grade, 0), (QStringList{"91721.01.02", "91721.01.05", "91721.36.00", "91722.01.01",
                                                    "91722.01.02", "91722.01.04", "91724.01.00"}));
        QVERIFY(!coluna(dlg.Grade, 0).contains(QStringLiteral("91721.01.00")));
        QVERIFY(!coluna(dlg.Grade, 0).contains(QStringLiteral("91722.01.00")));

        // Row 3 of the grid is "91722.01.01", the code expected in escolhida below.
        Resposta r([](QDialog& d) { duploClique(dynamic_cast<TFrmLocRecFundeb&>(d).Grade, 3); });
        const auto escolhida = escolherReceitaFundeb();
        QVERIFY(escolhida);
        QCOMPARE(escolhida->CODRE, QStringLiteral("91722.01.01"));
        QCOMPARE(escolhida->NOMRE, QStringLiteral("Dedução de Receita para a Formação do FUNDEB - ICMS"));

        // This answer is installed after r while r still lives, and the test expects it to be the
        // one used: Escape must cancel even with row 1 selected.
        Resposta cancela([](QDialog& d) {
            dynamic_cast<TFrmLocRecFundeb&>(d).Grade->selectRow(1);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QVERIFY(!escolherReceitaFundeb());
    }

    // The expected codes show how the filter matches: case and accents are compared as typed
    // ("IMPOSTO" finds only 2, "Ação" only 6), "%" and "_" are literal characters, text may match
    // anywhere in the description, and blank or empty text keeps all seven rows.
    void pesquisaGenerica_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("minúsculas") << "Imposto" << QStringList{"1"};
        QTest::newRow("maiúsculas") << "IMPOSTO" << QStringList{"2"};
        QTest::newRow("acento não dobrado") << "Ação" << QStringList{"6"};
        QTest::newRow("sem acento") << "Acao" << QStringList{"7"};
        QTest::newRow("aspas") << "d'água" << QStringList{"3"};
        QTest::newRow("por cento é um caractere") << "%" << QStringList{"4"};
        QTest::newRow("sublinhado é um caractere") << "_" << QStringList{"5"};
        QTest::newRow("no meio") << "Social" << QStringList{"6", "7"};
        QTest::newRow("nenhuma") << "xyz" << QStringList{};
        QTest::newRow("em branco") << "   " << QStringList{"1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("vazio") << "" << QStringList{"1", "2", "3", "4", "5", "6", "7"};
    }
    void pesquisaGenerica()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, codigos);
        BaseTeste base;
        // The insert script is UTF-8, so it is decoded as such to keep the accented descriptions
        // intact.
        base.sql(QString::fromUtf8(kReceitas));
        TFrmPesquisaTodos dlg;
        dlg.setTitulo(QStringLiteral("   PESQUISA RECEITAS"));
        // The "?" is bound to "0"; no code is "0", so every row passes the where clause and only
        // the typed text filters.
        dlg.abrir(base.db(),
                  QStringLiteral("select codre as \"Código\", nomre as \"Descrição\" from rectab "
                                 "where codre <> ? order by codre"),
                  {QStringLiteral("0")});
        QCOMPARE(dlg.Titulo->text(), QStringLiteral("   PESQUISA RECEITAS"));
        // The grid headers come from the column aliases of the query, and the same aliases key the
        // chosen record below.
        QCOMPARE(dlg.Grade->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
        dlg.show();
        // Keyboard focus checks need the dialog to be the active window, so the test waits until
        // it is.
        QApplication::setActiveWindow(&dlg);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.EdtDescricao->setFocus();
        digitar(dlg.EdtDescricao, texto);
        QTest::keyClick(dlg.EdtDescricao, Qt::Key_Return);
        QCOMPARE(coluna(dlg.Grade, 0), codigos);
        // Enter goes on to the grid only when there is a row to pick there.
        QCOMPARE(QApplication::focusWidget(),
                 codigos.isEmpty() ? static_cast<QWidget*>(dlg.EdtDescricao) : static_cast<QWidget*>(dlg.Grade));
        if (codigos.isEmpty())
            return;
        // Enter on the grid accepts the current row, which is the first one after a search.
        QTest::keyClick(dlg.Grade, Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.escolhida()->value(QStringLiteral("Código")).toString(), codigos.first());
    }

    // The factory opens the dialog without a custom title, so the default "   PESQUISA" is
    // expected.
    void pesquisaGenericaPeloBotao()
    {
        BaseTeste base;
        base.sql(QString::fromUtf8(kReceitas));
        Resposta r([](QDialog& d) {
            auto& dlg = dynamic_cast<TFrmPesquisaTodos&>(d);
            QCOMPARE(dlg.Titulo->text(), QStringLiteral("   PESQUISA"));
            dlg.EdtDescricao->setText(QStringLiteral("Juros"));
            // The button runs the search like Enter would; "Juros" keeps only row 4, which is then
            // double clicked.
            dlg.BtnPesquisa->click();
            QCOMPARE(dlg.linhasVisiveis(), 1);
            duploClique(dlg.Grade, 0);
        });
        const auto linha = pesquisarTodos(
            base.db(), QStringLiteral("select codre as \"Código\", nomre as \"Descrição\" from rectab order by codre"),
            {});
        QVERIFY(linha);
        QCOMPARE(linha->value(QStringLiteral("Código")).toString(), QStringLiteral("4"));
        QCOMPARE(linha->value(QStringLiteral("Descrição")).toString(), QStringLiteral("Juros 10%"));
    }

    // opcao selects what is searched (0 code, 1 corporate name, 2 trade name) and filtro how a
    // name matches (0 starts with, 1 contains). Code search takes like wildcards: "1%" gives 1, 12
    // and 123, "_2" gives only 12, and "2" alone only 2, not 12 or 21.
    void fornecedores_data()
    {
        QTest::addColumn<int>("opcao");
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QList<int>>("codigos");
        QTest::newRow("código com curinga") << 0 << 0 << "1%" << QList<int>{1, 12, 123};
        QTest::newRow("código com um caractere livre") << 0 << 0 << "_2" << QList<int>{12};
        QTest::newRow("código exato") << 0 << 0 << "2" << QList<int>{2};
        QTest::newRow("razão começa com") << 1 << 0 << "ABC" << QList<int>{1};
        QTest::newRow("razão contém") << 1 << 1 << "ABC" << QList<int>{1, 2};
        QTest::newRow("fantasia começa com") << 2 << 0 << "ABC" << QList<int>{2};
        QTest::newRow("fantasia contém") << 2 << 1 << "ABC" << QList<int>{1, 2};
        QTest::newRow("aspas") << 1 << 0 << "D'" << QList<int>{12};
        QTest::newRow("minúsculas digitadas") << 1 << 0 << "zeta" << QList<int>{21};
        QTest::newRow("acento") << 1 << 0 << "água" << QList<int>{123};
        QTest::newRow("sem texto") << 1 << 1 << "" << QList<int>{1, 2, 12, 21, 123};
    }
    void fornecedores()
    {
        QFETCH(int, opcao);
        QFETCH(int, filtro);
        QFETCH(QString, digitado);
        QFETCH(QList<int>, codigos);
        BaseTeste base;
        base.sql(QString::fromUtf8(kFornecedores));
        TFrmPesqFornecedor dlg(base.db());
        // TRELM_VERSAO is a string literal macro joined to the title at compile time.
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Contas (" TRELM_VERSAO ")"));
        QCOMPARE(dlg.Titulo->text(), QStringLiteral("   PESQUISA FORNECEDOR"));
        QCOMPARE(dlg.OpcoesPesquisa->itemIndex(), 0);
        QCOMPARE(dlg.Filtro->itemIndex(), 0);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // The filter only applies to names.
        QVERIFY(!dlg.Filtro->isEnabled());
        // Choosing a name option enables the filter group; with code search it stays disabled.
        dlg.OpcoesPesquisa->opcao(opcao)->click();
        QCOMPARE(dlg.Filtro->isEnabled(), opcao != 0);
        if (opcao != 0) {
            dlg.Filtro->opcao(filtro)->click();
            // Clicking a filter option hands the focus back to the search field, ready for typing.
            QCOMPARE(QApplication::focusWidget(), dlg.EdtPesquisa);
        }
        dlg.EdtPesquisa->setFocus();
        digitar(dlg.EdtPesquisa, digitado);
        // The field upper-cases what is typed, so "zeta" arrives as "ZETA" and still finds "Zeta
        // Comércio" (code 21).
        QCOMPARE(dlg.EdtPesquisa->text(), digitado.toUpper());
        QTest::keyClick(dlg.EdtPesquisa, Qt::Key_Return);
        QList<int> obtidos;
        // The grid holds codes as text; converting them to int lets the list be compared with the
        // expected codes.
        for (const QString& c : coluna(dlg.Grade, 0))
            obtidos << c.toInt();
        QCOMPARE(obtidos, codigos);
        // After a search that found rows, Enter moves the focus to the grid, where a second Enter
        // accepts the first row.
        QCOMPARE(QApplication::focusWidget(), dlg.Grade);
        QTest::keyClick(dlg.Grade, Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.escolhido()->codigo, codigos.first());
    }

    // Clicking the city column's header sorts by city and makes the first row current, dropping
    // the earlier selection of row 3; ordenarPor(0) then sorts by code as numbers.
    void fornecedoresReordenadosPeloTitulo()
    {
        BaseTeste base;
        base.sql(QString::fromUtf8(kFornecedores));
        TFrmPesqFornecedor dlg(base.db());
        dlg.show();
        QCOMPARE(coluna(dlg.Grade, 1), (QStringList{"ABC PAPELARIA LTDA", "CONSTRUTORA ABC", "D'ÁVILA SERVIÇOS",
                                                    "Zeta Comércio", "ÁGUA LIMPA"}));
        dlg.Grade->selectRow(3);
        QHeaderView* titulos = dlg.Grade->horizontalHeader();
        // The click lands in the middle of section 3, a few pixels from the header's top, so it
        // hits that column's title.
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(3) + titulos->sectionSize(3) / 2, 5));
        QCOMPARE(coluna(dlg.Grade, 3),
                 (QStringList{"ANÁPOLIS", "CATALÃO", "GOIÂNIA", "VALE DO TRELM", "VALE DO TRELM"}));
        // The first row is the current one after a sort.
        QCOMPARE(dlg.escolhido()->codigo, 12);
        dlg.ordenarPor(0);
        // Numeric order: as text the codes would sort "1", "12", "123", "2", "21".
        QCOMPARE(coluna(dlg.Grade, 0), (QStringList{"1", "2", "12", "21", "123"}));
        // Row 4 of the code order is supplier 123, whose trade name and city are checked next.
        duploClique(dlg.Grade, 4);
        QCOMPARE(dlg.escolhido()->codigo, 123);
        QCOMPARE(dlg.escolhido()->nomeFantasia, QStringLiteral("AGUA"));
        QCOMPARE(dlg.escolhido()->cidade, QStringLiteral("CATALÃO"));
    }

    void fornecedorPelaFabrica()
    {
        BaseTeste base;
        base.sql(QString::fromUtf8(kFornecedores));
        // Cancel makes the factory return no supplier.
        Resposta r([](QDialog& d) { dynamic_cast<TFrmPesqFornecedor&>(d).BtnCancel->click(); });
        QVERIFY(!pesquisarFornecedor(base.db()));
        // Installed after r, this answer double clicks row 1, which in the opening order is
        // supplier 2.
        Resposta escolhe([](QDialog& d) { duploClique(dynamic_cast<TFrmPesqFornecedor&>(d).Grade, 1); });
        QCOMPARE(pesquisarFornecedor(base.db())->codigo, 2);
    }
};

QTEST_MAIN(TestePesquisas)
#include "tst_pesquisas.moc"
