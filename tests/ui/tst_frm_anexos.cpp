/*
 * Qt Test cases for the annex window TfrmAnexos and for the signature parameter dialog
 * TFrmParamAssGO, run against a test database seeded from kBase. A single shared AmbienteTeste is
 * built in initTestCase, and tests that drop objects or rewrite paramrelatorio build their own, so
 * the shared data stays as seeded. Previas hooks the report preview through definirPrevia and
 * keeps each model, its PDF path and whether the wait window was visible at that moment.
 * MensagensCapturadas instances collect the messages shown while the click or save runs. The
 * window is driven either through clicar(index) or through real mouse clicks, and the effects are
 * checked in the recorded models, the item check states and the paramrelatorio row.
 */
#include "ambiente_teste.h"
#include "campos_teste.h"
#include "frm_aguarde_vista.h"
#include "frm_anexos.h"
#include "frm_param_ass.h"
#include "mensagens_capturadas.h"
#include "quadro_relatorio.h"
#include "rel_previa.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Three entities whose codes share their first four digits, and a merged one; each with
// collections of its own in March.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est, pcasp) values ('2017', '0217', 'GO', 'S');
    insert into tabempresa (empresa, nome, tipo) values (1, 'Prefeitura', 1);
    insert into tabempresa (empresa, nome, tipo) values (1234, 'Fundo', 5);
    insert into tabempresa (empresa, nome, tipo) values (12345, 'Consórcio', 7);
    insert into tabempresa (empresa, nome, tipo, incorporado) values (3, 'Incorporada', 5, 'S');
    insert into rectab (codre, nomre) values ('1112.02.00.01', 'IPTU - PRINCIPAL');
    insert into rectab (codre, nomre) values ('1113.05.01.01', 'ISSQN - PRINCIPAL');
    insert into recdis (ficha, empresa, extra, codre) values (1, 1, 'N', '1112.02.00.01');
    insert into recdis (ficha, empresa, extra, codre) values (2, 12345, 'N', '1112.02.00.01');
    insert into recdis (ficha, empresa, extra, codre) values (3, 1234, 'N', '1113.05.01.01');
    insert into receit (nlanc, ficha, dtlan, varec) values (1, 1, '2017-03-10', 10.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (2, 2, '2017-03-10', 22.22);
    insert into receit (nlanc, ficha, dtlan, varec) values (3, 3, '2017-03-10', 33.33);
    insert into paramrelatorio (id, assinar577, nome1, cargo1, cpf1, nome2, cargo2, cpf2, nome3, cargo3, cpf13,
                                nome4, cargo4, cpf4)
        values (1, 'S', 'JOAQUIM', 'PREFEITO', '123.456.789-09', 'MARIA', 'SECRETÁRIA', '987.654.321-00',
                'ANTÔNIO', 'CONTADOR', '111.444.777-35', 'LUCIANA', 'CONTROLADORA', '222.555.888-46');
)";

// What the preview was given, and whether the wait window was still on screen then.
struct Previas {
    // One entry per preview call, copied by value from the report frame so it outlives the frame.
    std::vector<ModeloRelatorio> modelos;
    // PDF paths passed with each preview, in the same order as modelos.
    QStringList pdfs;
    // Sticky flag: once any preview call sees the wait window on screen it stays true.
    bool aguardeVisivel = false;

    Previas()
    {
        // The callback captures this, so each test declares Previas before the click and the
        // destructor removes the hook.
        definirPrevia([this](const QuadroRelatorio& r, const QString& pdf) {
            modelos.push_back(r.modelo());
            pdfs << pdf;
            // The OR keeps an earlier true, so one sighting in any call is enough to fail the
            // check.
            aguardeVisivel = aguardeVisivel || aguardeNaTela();
        });
    }
    // An empty callback unhooks the preview, so later previews do not reach a destroyed object.
    ~Previas() { definirPrevia({}); }

    // Scans top-level widgets for a TfrmAguardeVista; a hidden one does not count.
    static bool aguardeNaTela()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmAguardeVista*>(w) && w->isVisible())
                return true;
        return false;
    }
};

// Returns the combo index whose item data equals the code, or -1 when none matches
// (QComboBox::findData). It relies on the item data being the entity's full code, which listas
// checks.
int indiceDaEntidade(const TfrmAnexos& janela, int codigo)
{
    return janela.comboEntidade->findData(codigo);
}

// The column text is pasted into the SQL, so callers may pass an expression such as a
// concatenation. "(sem linha)" tells a missing row apart from a null or empty value, which both
// come back as an empty string.
QString campo(const QSqlDatabase& db, const QString& coluna)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("select %1 from paramrelatorio where id = 1").arg(coluna));
    return q.next() ? q.value(0).toString() : QStringLiteral("(sem linha)");
}

} // namespace

class TesteFrmAnexos : public QObject {
    Q_OBJECT

    AmbienteTeste* amb = nullptr;
    // Holds the redirected settings files for the whole run.
    QTemporaryDir configuracoes;

private Q_SLOTS:
    void initTestCase()
    {
        // Both formats are redirected for user scope before AmbienteTeste is built, so nothing in
        // the run reads or writes the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuracoes.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuracoes.path());
        amb = new AmbienteTeste;
        // This seed is shared by the test functions that leave the database as it is.
        amb->sql(QString::fromUtf8(kBase));
    }
    void cleanupTestCase() { delete amb; }

    // The lists: the entities not merged, by name, each with its own code; the twelve months; the
    // eleven annexes in their order, none ticked.
    void listas()
    {
        // Expected order is by name: Consórcio, Fundo, Prefeitura. The merged entity 3 is absent.
        // Codes are padded to four digits in the text (1 becomes 0001), while 12345 keeps all five
        // digits.
        TfrmAnexos janela(amb->dm());
        QStringList entidades;
        for (int i = 0; i < janela.comboEntidade->count(); ++i)
            entidades << janela.comboEntidade->itemText(i);
        QCOMPARE(entidades, (QStringList{"12345-CONSÓRCIO", "1234-FUNDO", "0001-PREFEITURA"}));
        // The item data holds the full code 12345, not a four-digit prefix that would also match
        // 1234.
        QCOMPARE(janela.comboEntidade->itemData(0).toInt(), 12345);
        QCOMPARE(janela.ComboMes->count(), 12);
        QCOMPARE(janela.lstRelatorios->headerItem()->text(0), QStringLiteral("DEMONSTRATIVO"));
        QStringList relatorios;
        for (int i = 0; i < janela.lstRelatorios->topLevelItemCount(); ++i) {
            relatorios << janela.lstRelatorios->topLevelItem(i)->text(0);
            // Each of the eleven items starts unchecked.
            QCOMPARE(janela.lstRelatorios->topLevelItem(i)->checkState(0), Qt::Unchecked);
        }
        QCOMPARE(relatorios,
                 (QStringList{"Rendas Locais", "Listagem de Pagamentos", "Despesa a Pagar", "Cronograma Mensal",
                              "Analítico de Pagamento (Pessoal)", "Comparativo Despesa", "Comparativo Receita",
                              "Balancete Financeiro", "Relação de Empenhos", "Relação de Restos a Pagar",
                              "Relação Receita e Despesas Extras"}));
    }

    // Without both filters nothing is prepared and nothing is ticked.
    void filtrosObrigatorios_data()
    {
        // Each row leaves out at least one filter. The case with both filters set is covered by
        // the other tests.
        QTest::addColumn<bool>("entidade");
        QTest::addColumn<bool>("mes");
        QTest::newRow("só o mês") << false << true;
        QTest::newRow("só a entidade") << true << false;
        QTest::newRow("nenhum") << false << false;
    }
    void filtrosObrigatorios()
    {
        QFETCH(bool, entidade);
        QFETCH(bool, mes);
        TfrmAnexos janela(amb->dm());
        // Index -1 clears the selection; index 2 selects the third month.
        janela.comboEntidade->setCurrentIndex(entidade ? 0 : -1);
        janela.ComboMes->setCurrentIndex(mes ? 2 : -1);
        MensagensCapturadas msgs;
        Previas previas;
        // Index 0 is "Rendas Locais", the first annex in the list.
        janela.clicar(0);
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Selecione os filtros.")});
        QCOMPARE(msgs.mostradas[0].tipo, TipoMensagem::Informacao);
        // A refused click leaves the item unticked.
        QCOMPARE(janela.lstRelatorios->topLevelItem(0)->checkState(0), Qt::Unchecked);
        QVERIFY(previas.modelos.empty());
    }

    // The entity is the item's own code: 12345 gets its rows, not those of 1234.
    void entidadeDeCincoDigitos()
    {
        TfrmAnexos janela(amb->dm());
        // The window is shown so that visualItemRect has a laid-out geometry for the real mouse
        // click below.
        janela.show();
        janela.comboEntidade->setCurrentIndex(indiceDaEntidade(janela, 12345));
        janela.ComboMes->setCurrentIndex(2);
        MensagensCapturadas msgs;
        Previas previas;
        // A real click on the item's centre exercises the path a user takes, instead of calling
        // clicar directly.
        QTest::mouseClick(janela.lstRelatorios->viewport(), Qt::LeftButton, {},
                          janela.lstRelatorios->visualItemRect(janela.lstRelatorios->topLevelItem(0)).center());
        QVERIFY(msgs.mostradas.isEmpty());
        QCOMPARE(previas.modelos.size(), size_t(1));
        // The wait window was not visible when the preview ran, and it is not left behind
        // afterwards.
        QVERIFY(!previas.aguardeVisivel);
        QVERIFY(!Previas::aguardeNaTela());
        const ModeloRelatorio& m = previas.modelos[0];
        QCOMPARE(m.cabecalho.value(0).second, QStringLiteral("12345-CONSÓRCIO"));
        QCOMPARE(m.cabecalho.value(1).second, QStringLiteral("Março de 2017"));
        // Only ficha 2 belongs to entity 12345, so the single row is 22,22. Entity 1234's 33,33
        // and entity 1's 10,00 stay out, and the total repeats 22,22. The signature band holds the
        // first three signatories only, although a fourth is stored.
        QCOMPARE(QuadroRelatorio(m).bandas(),
                 (QStringList{"Código | ESPECIFICAÇÕES | VALOR", "1112.02.00.01 | IPTU - PRINCIPAL | 22,22",
                              "TOTAL |  | 22,22",
                              "JOAQUIM\nPREFEITO\nCPF: 123.456.789-09 | MARIA\nSECRETÁRIA\nCPF: 987.654.321-00 | "
                              "ANTÔNIO\nCONTADOR\nCPF: 111.444.777-35"}));
        // The file name joins the annex slug, the entity code and the month followed by the year.
        QCOMPARE(previas.pdfs, QStringList{pdfNaPastaDosRelatorios(QStringLiteral("rendas-locais-12345-032017.pdf"))});
        // A successful preview leaves the item ticked.
        QCOMPARE(janela.lstRelatorios->topLevelItem(0)->checkState(0), Qt::Checked);
    }

    // A failing annex shows its translated message; the wait window is gone by then and no
    // preview opens.
    void falhaFechaAAguarde()
    {
        // Uses a separate database because this test drops schema objects.
        AmbienteTeste quebrado;
        quebrado.sql(QString::fromUtf8(kBase));
        // With receit gone, the annex query fails, and the expected message names RECEIT.
        quebrado.sql(QStringLiteral("drop procedure receita_nivel; drop table receit;"));
        TfrmAnexos janela(quebrado.dm());
        janela.comboEntidade->setCurrentIndex(indiceDaEntidade(janela, 1));
        janela.ComboMes->setCurrentIndex(2);
        MensagensCapturadas msgs;
        Previas previas;
        // Starts true, so the check below also fails if mostrar was never called.
        bool aguardeNaCaixa = true;
        // The subclass records, at the moment the message is shown, whether the wait window is
        // still on screen.
        struct Espiao : MensagensCapturadas {
            bool* aguarde;
            void mostrar(const Mensagem& m) override
            {
                *aguarde = Previas::aguardeNaTela();
                MensagensCapturadas::mostrar(m);
            }
        } espiao;
        espiao.aguarde = &aguardeNaCaixa;
        janela.clicar(0);
        QCOMPARE(espiao.mostradas.size(), 1);
        QVERIFY(espiao.mostradas[0].texto.contains(QStringLiteral("RECEIT")));
        // The wait window had already closed when the error box appeared.
        QVERIFY(!aguardeNaCaixa);
        QVERIFY(!Previas::aguardeNaTela());
        QVERIFY(previas.modelos.empty());
    }

    // A routine or view of the suite that is not there ends the annex with its translated message,
    // the wait window gone and no preview.
    void rotinaAusente_data()
    {
        QTest::addColumn<QString>("remocao");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("nome");
        // Each row drops one object and clicks the annex that uses it. The list positions are 1
        // Listagem de Pagamentos, 2 Despesa a Pagar, 3 Cronograma Mensal, 6 Comparativo Receita, 7
        // Balancete Financeiro and 9 Relação de Restos a Pagar. Positions 1 and 2 both need
        // VIEWVAPAG, and position 9 needs both procedures.
        QTest::newRow("RECEITA_NIVEL") << "drop procedure receita_nivel;" << 6 << "RECEITA_NIVEL";
        QTest::newRow("VIEWVAPAG") << "drop view viewvapag;" << 1 << "VIEWVAPAG";
        QTest::newRow("VIEWVAPAG a pagar") << "drop view viewvapag;" << 2 << "VIEWVAPAG";
        QTest::newRow("CALCULA_APAGAR") << "drop procedure calcula_apagar;" << 9 << "CALCULA_APAGAR";
        QTest::newRow("CALCULA_SITUACAO_COM_ANULACAO")
            << "drop procedure calcula_situacao_com_anulacao;" << 9 << "CALCULA_SITUACAO_COM_ANULACAO";
        QTest::newRow("CRODES") << "drop table crodes;" << 3 << "CRODES";
        QTest::newRow("CONPLA") << "drop table conpla;" << 7 << "CONPLA";
    }
    void rotinaAusente()
    {
        QFETCH(QString, remocao);
        QFETCH(int, posicao);
        QFETCH(QString, nome);
        AmbienteTeste quebrado;
        quebrado.sql(QString::fromUtf8(kBase));
        quebrado.sql(remocao);
        TfrmAnexos janela(quebrado.dm());
        janela.comboEntidade->setCurrentIndex(indiceDaEntidade(janela, 1));
        janela.ComboMes->setCurrentIndex(2);
        MensagensCapturadas msgs;
        Previas previas;
        janela.clicar(posicao);
        QCOMPARE(msgs.mostradas.size(), 1);
        // The check ignores case, and the message text is printed when the check fails.
        QVERIFY2(msgs.mostradas[0].texto.toUpper().contains(nome), qPrintable(msgs.mostradas[0].texto));
        QVERIFY(!Previas::aguardeNaTela());
        QVERIFY(previas.modelos.empty());
    }

    // The signature block follows the switch: only "S" prints it.
    void blocoDeAssinaturas_data()
    {
        QTest::addColumn<QString>("assinar");
        QTest::addColumn<int>("assinaturas");
        // Only the exact value "S" yields the three signatures. "N", an empty string and SQL null
        // all yield none.
        QTest::newRow("S") << "S" << 3;
        QTest::newRow("N") << "N" << 0;
        QTest::newRow("vazio") << "" << 0;
        QTest::newRow("nulo") << QString() << 0;
    }
    void blocoDeAssinaturas()
    {
        QFETCH(QString, assinar);
        QFETCH(int, assinaturas);
        AmbienteTeste outro;
        outro.sql(QString::fromUtf8(kBase));
        // A null needs a literal null in the SQL, because arg() would write ''.
        outro.sql(assinar.isNull() ? QStringLiteral("update paramrelatorio set assinar577 = null;")
                                   : QStringLiteral("update paramrelatorio set assinar577 = '%1';").arg(assinar));
        TfrmAnexos janela(outro.dm());
        janela.comboEntidade->setCurrentIndex(indiceDaEntidade(janela, 1));
        janela.ComboMes->setCurrentIndex(2);
        Previas previas;
        janela.clicar(0);
        QCOMPARE(previas.modelos.size(), size_t(1));
        QCOMPARE(int(previas.modelos[0].assinaturas.size()), assinaturas);
        if (assinaturas > 0)
            QCOMPARE(previas.modelos[0].assinaturas[2].cpf, QStringLiteral("111.444.777-35"));
    }

    // The logo of the client record heads the pages; one that is no image prints no logo.
    void logo()
    {
        AmbienteTeste outro;
        outro.sql(QString::fromUtf8(kBase));
        // An 8x4 image encoded as PNG in memory, so its size can be compared after loading.
        QImage img(8, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        TfrmAnexos janela(outro.dm());
        janela.comboEntidade->setCurrentIndex(indiceDaEntidade(janela, 1));
        janela.ComboMes->setCurrentIndex(2);
        // The same window is reused for both passes, so the logo is read again from cadcli on each
        // click. The first pass uses a real PNG; the second uses bytes that are not an image.
        for (const QByteArray& dados : {png, QByteArray("nada disso é imagem")}) {
            QSqlQuery q(outro.dm().Conexao);
            q.prepare(QStringLiteral("update cadcli set logo = ?"));
            q.addBindValue(dados);
            QVERIFY(q.exec());
            Previas previas;
            janela.clicar(0);
            QCOMPARE(previas.modelos.size(), size_t(1));
            const QImage logo = previas.modelos[0].logo;
            // The logo is null exactly when the stored bytes are not the PNG.
            QCOMPARE(logo.isNull(), dados != png);
            if (!logo.isNull())
                QCOMPARE(logo.size(), QSize(8, 4));
            QTemporaryDir dir;
            // salvarPdf returns 1 in both passes, so a missing logo does not stop the PDF.
            QCOMPARE(QuadroRelatorio(previas.modelos[0]).salvarPdf(dir.filePath(QStringLiteral("x.pdf"))), 1);
        }
    }

    // "Ok" saves the switch and the three signatories and closes; the fourth is never written.
    void dialogoGrava()
    {
        AmbienteTeste outro;
        outro.sql(QString::fromUtf8(kBase));
        // The dialog loads row id 1 when it is constructed.
        TFrmParamAssGO dlg(outro.dm().Conexao);
        QVERIFY(dlg.ChkAssinar->isChecked());
        // The edit arrays are indexed from 0, so [2] is the third signatory.
        QCOMPARE(dlg.EdtNome[2]->text(), QStringLiteral("ANTÔNIO"));
        QCOMPARE(dlg.EdtCpf[0]->text(), QStringLiteral("123.456.789-09"));
        dlg.ChkAssinar->setChecked(false);
        dlg.EdtNome[1]->setText(QStringLiteral("MARIA DAS DORES"));
        dlg.EdtCpf[1]->clear();
        // The bare digits are typed key by key, and the stored value comes back with dots and
        // dash.
        QTest::keyClicks(dlg.EdtCpf[1], QStringLiteral("52998224725"));
        // The cleared third CPF reads back empty; the comparison cannot tell null from empty.
        dlg.EdtCpf[2]->clear();
        dlg.show();
        MensagensCapturadas msgs;
        dlg.BtnOk->click();
        QVERIFY(msgs.mostradas.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
        // After a save the cancel button reads "Fechar".
        QCOMPARE(dlg.BtnCancela->text(), QStringLiteral("Fechar"));
        const QSqlDatabase db = outro.dm().Conexao;
        QCOMPARE(campo(db, QStringLiteral("assinar577")), QStringLiteral("N"));
        QCOMPARE(campo(db, QStringLiteral("nome2")), QStringLiteral("MARIA DAS DORES"));
        QCOMPARE(campo(db, QStringLiteral("cpf2")), QStringLiteral("529.982.247-25"));
        QCOMPARE(campo(db, QStringLiteral("cpf13")), QString());
        // The fourth signatory's columns keep their seeded values after the save.
        for (const auto& [coluna, valor] :
             {std::pair{"nome4", "LUCIANA"}, {"cargo4", "CONTROLADORA"}, {"cpf4", "222.555.888-46"}})
            QCOMPARE(campo(db, QLatin1StringView(coluna)), QString::fromUtf8(valor));
    }

    // Without the row the dialog creates it, switch off, and "Ok" saves under its key.
    void dialogoSemLinha()
    {
        AmbienteTeste outro;
        outro.sql(QString::fromUtf8(kBase));
        // Leaves paramrelatorio with no rows.
        outro.sql(QStringLiteral("delete from paramrelatorio;"));
        TFrmParamAssGO dlg(outro.dm().Conexao);
        // The row already exists with the switch at "N" right after the constructor, before any
        // Ok.
        QCOMPARE(campo(outro.dm().Conexao, QStringLiteral("assinar577")), QStringLiteral("N"));
        QVERIFY(!dlg.ChkAssinar->isChecked());
        dlg.ChkAssinar->setChecked(true);
        dlg.EdtNome[0]->setText(QStringLiteral("NOVO"));
        dlg.ok();
        // The concatenation "1SNOVO" is id 1, switch S and name NOVO in one value.
        QCOMPARE(campo(outro.dm().Conexao, QStringLiteral("id || assinar577 || nome1")), QStringLiteral("1SNOVO"));
    }

    // A save the database refuses shows its box, changes nothing, and the dialog closes all the
    // same; "Cancela" closes without saving.
    void dialogoRecusadoECancelado()
    {
        AmbienteTeste outro;
        outro.sql(QString::fromUtf8(kBase));
        // The trigger raises e_recusa before every update of paramrelatorio, so any save fails.
        outro.sql(QStringLiteral("create exception e_recusa 'Gravação recusada';\n"
                                 "set term ^ ;\n"
                                 "create trigger paramrelatorio_recusa for paramrelatorio before update as\n"
                                 "begin exception e_recusa; end^\n"
                                 "set term ; ^\n"));
        TFrmParamAssGO dlg(outro.dm().Conexao);
        dlg.show();
        dlg.EdtNome[0]->setText(QStringLiteral("OUTRO"));
        MensagensCapturadas msgs;
        dlg.BtnOk->click();
        QVERIFY(!msgs.mostradas.isEmpty());
        // The shown text carries the exception's name.
        QVERIFY(msgs.textos().join(u'\n').contains(QStringLiteral("E_RECUSA")));
        QVERIFY(!dlg.isVisible());
        // The dialog closes as Rejected even though the save failed, and nome1 keeps its seeded
        // value.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(campo(outro.dm().Conexao, QStringLiteral("nome1")), QStringLiteral("JOAQUIM"));

        TFrmParamAssGO outroDlg(outro.dm().Conexao);
        outroDlg.show();
        outroDlg.EdtNome[0]->setText(QStringLiteral("DESCARTADO"));
        // Cancela closes the dialog without writing the edited name.
        outroDlg.BtnCancela->click();
        QVERIFY(!outroDlg.isVisible());
        QCOMPARE(campo(outro.dm().Conexao, QStringLiteral("nome1")), QStringLiteral("JOAQUIM"));
    }
};

QTEST_MAIN(TesteFrmAnexos)
#include "tst_frm_anexos.moc"
