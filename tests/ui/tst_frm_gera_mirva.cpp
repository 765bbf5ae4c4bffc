/*
 * Tests the dialog that generates the court's files. The dialog is built over a test database and
 * a TDMArqs that holds the generation order, the output path (`PathTXT`) and the log (`CdsLog`).
 * One shared environment loaded with `kBase` serves most tests. Tests that need extra rows, a
 * dropped table or the slow procedure build their own, which leaves the shared one with `kBase`
 * only. `ordemLenta` swaps in a one-file order whose query runs the busy procedure, so cancelling
 * and closing can be tried while a query is in the database. `sequencia` reads that procedure's
 * start and end marks. `esperarFim` waits for the dialog's `execucao(false)`. Remembered choices
 * go to settings in a temporary folder, and `verificacoesDoConfirmar` reads them back in a second
 * dialog.
 */
#include "ambiente_teste.h"
#include "conjunto_dados.h"
#include "frm_gera_mirva.h"
#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "payroll/folha.h"
#include "quadro_relatorio.h"
#include "rel_previa.h"
#include "relatorio_erros.h"
#include "tdmarqs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Three entities, one of them marked incorporated. `listaDeEntidades` expects only the other two
// in the dialog.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est, pcasp) values ('2017', '0217', 'GO', 'S');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'Prefeitura', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (12345, 'Consórcio', 7, '07');
    insert into tabempresa (empresa, nome, tipo, codaudesp, incorporado) values (3, 'Incorporada', 5, '05', 'S');
)";

// A query that keeps the database busy for as long as it is asked to, as a heavy month does: it
// counts its start and its end in two sequences, which are outside any transaction, so a test sees
// from its own connection that the query is running and whether it ever reached its end.
const char* const kConsultaLenta = R"(
    create sequence espera_inicio;
    create sequence espera_fim;
    set term ^ ;
    create procedure espera_lenta (segundos integer) returns (n integer) as
        declare inicio timestamp;
        declare marca bigint;
    begin
        marca = gen_id(espera_inicio, 1);
        inicio = cast('NOW' as timestamp);
        while (datediff(millisecond from inicio to cast('NOW' as timestamp)) < segundos * 1000) do
            n = 0;
        marca = gen_id(espera_fim, 1);
        n = 1;
        suspend;
    end ^
    set term ; ^
)";

// The payroll run with a generator whose main query is that slow one.
void geradorLento(TDMArqs& a, const ContextoGeracao&)
{
    // The procedure runs for 60 seconds, longer than any 30-second wait below. A test therefore
    // always acts while the query is still running.
    ConjuntoDados cds;
    a.SQL(cds, QStringLiteral("select n from espera_lenta(60)"));
    // Reached only if the query ends. Each row becomes a record "10" carrying `n` and eleven empty
    // fields.
    for (const Linha l : cds)
        a.gravar(u"10", {l["n"], "", "", "", "", "", "", "", "", "", "", ""});
}

QList<ArquivoGeracao> ordemLenta(const QString& tipoArq)
{
    // Every other run type gets an empty order.
    if (tipoArq != u"FOLHA")
        return {};
    // A single file, EFP, laid out by `leiauteEFP` and filled by the slow generator.
    return {ArquivoGeracao{"FOLHA", 1, "EFP", leiauteEFP, geradorLento}};
}

qint64 sequencia(AmbienteTeste& amb, const char* nome)
{
    ConjuntoDados cds;
    // `gen_id` with an increment of 0 reads the current value without moving it. The query runs on
    // the environment's own connection, not on the one the run is using.
    cds.abrir(amb.dm().Conexao,
              QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(QString::fromLatin1(nome)));
    return cds[0][0].inteiro();
}

// The run has stopped: the dialog says so with `execucao(false)`.
bool esperarFim(TFrmGeraMirva& dlg, int limiteMs = 120000)
{
    // A run that has already stopped will not signal again, so waiting would only time out.
    if (!dlg.emExecucao())
        return true;
    QSignalSpy fim(&dlg, &TFrmGeraMirva::execucao);
    // The spy exists before the wait starts. The result is true only if the signal arrives within
    // the limit and the dialog then reports that it is stopped.
    return fim.wait(limiteMs) && !dlg.emExecucao();
}

} // namespace

class TesteFrmGeraMirva : public QObject {
    Q_OBJECT

    AmbienteTeste* amb = nullptr;
    // Lives as long as the test object, so settings written in one test are still there for the
    // next.
    QTemporaryDir configuracoes;

private Q_SLOTS:
    void initTestCase()
    {
        // The remembered folder lives in this run's own settings, not in the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuracoes.path());
        // Both formats are redirected, whichever one the dialog's settings use.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuracoes.path());
        // Shared by every test of this class and deleted in `cleanupTestCase`.
        amb = new AmbienteTeste;
        amb->sql(QString::fromUtf8(kBase));
    }
    void cleanupTestCase() { delete amb; }

    void listaDeEntidades()
    {
        TDMArqs arqs(amb->dm().Conexao, ordemGeracao);
        TFrmGeraMirva dlg(amb->dm(), arqs);
        // Entity 3, marked incorporated, is left out of the list.
        QCOMPARE(dlg.comboEntidade->count(), 2);
        QCOMPARE(dlg.comboEntidade->itemText(0), QStringLiteral("12345-CONSÓRCIO"));
        QCOMPARE(dlg.comboEntidade->itemText(1), QStringLiteral("0001-PREFEITURA"));
        // The code is the item's own, not read back from its text.
        QCOMPARE(dlg.comboEntidade->itemData(0).toInt(), 12345);
        // QtTest runs slots in declaration order, so this runs before any choice has been
        // remembered.
        QCOMPARE(dlg.comboEntidade->currentIndex(), -1);
    }

    void verificacoesDoConfirmar()
    {
        TDMArqs arqs(amb->dm().Conexao, ordemGeracao);
        // `setDM` is given only where a run is started; this dialog generates files.
        arqs.setDM(&amb->dm());
        TFrmGeraMirva dlg(amb->dm(), arqs);
        dlg.show();
        MensagensCapturadas msgs;
        // Messages are cleared before each press, so each check sees only that press's message.
        auto confirmar = [&] {
            msgs.mostradas.clear();
            dlg.BtnOk->click();
            return msgs.textos();
        };
        QCOMPARE(confirmar(), QStringList{QStringLiteral("Informe o \"Tipo de Geração\"!!!")});
        QCOMPARE(dlg.focusWidget(), dlg.ComboTipo);
        // With no run type chosen, the month stays disabled and is not yet asked for.
        QVERIFY(!dlg.ComboMes->isEnabled());
        dlg.ComboTipo->setCurrentIndex(1);
        QVERIFY(dlg.ComboMes->isEnabled());
        QCOMPARE(confirmar(), QStringList{QStringLiteral("Informe o \"Mês de Referência\"!!!")});
        QCOMPARE(dlg.focusWidget(), dlg.ComboMes);
        dlg.ComboMes->setCurrentIndex(2);
        QCOMPARE(confirmar(), QStringList{QStringLiteral("Informe a Entidade!!!")});
        QCOMPARE(dlg.focusWidget(), dlg.comboEntidade);
        dlg.comboEntidade->setCurrentIndex(1);
        // A path of blanks counts as no path.
        dlg.EdCaminho->setText(QStringLiteral("   "));
        QCOMPARE(confirmar(), QStringList{QStringLiteral("Informe o caminho de Geração dos Arquivos!!!")});
        QCOMPARE(dlg.focusWidget(), dlg.EdCaminho);
        dlg.EdCaminho->setText(QStringLiteral("/nao/existe"));
        QCOMPARE(confirmar(), QStringList{QStringLiteral("Caminho selecionado não é válido!!!")});
        QVERIFY(msgs.mostradas.value(0).simples);

        // A folder typed without its final separator gets one.
        QTemporaryDir saida;
        dlg.EdCaminho->setText(saida.path());
        msgs.mostradas.clear();
        dlg.BtnOk->click();
        // With every field valid the run starts, and the test waits for it to stop.
        QVERIFY(esperarFim(dlg));
        const QStringList fim = msgs.textos();
        // The path is stored with a '/' appended, while the field keeps what was typed.
        QCOMPARE(arqs.PathTXT, saida.path() + u'/');
        QVERIFY(QFile::exists(saida.filePath(QStringLiteral("IDE.TXT"))));
        QVERIFY(QFile::exists(saida.filePath(QStringLiteral("UOC0317.txt"))));
        // No manager and no transparency link for this entity: the run ends with errors.
        QCOMPARE(fim.size(), 1);
        QVERIFY(fim[0].startsWith(QStringLiteral("Arquivos gerados com Erro!!!")));
        QCOMPARE(dlg.Abas->currentIndex(), 1);
        QVERIFY(dlg.BtnOk->isEnabled());
        QVERIFY(!dlg.BtnCancel->isEnabled());
        // All 40 files of run type 1 are listed, and the total bar ends at 40.
        QCOMPARE(dlg.lstArqs->topLevelItemCount(), 40);
        QCOMPARE(dlg.ProgTotal->value(), 40);

        QCOMPARE(dlg.LabArqATU->text(), QStringLiteral("Arquivo Atual"));
        QCOMPARE(dlg.LabRegAtu->text(), QStringLiteral("Registro Atual"));
        // When the run is over, the labels return to their resting texts and the partial bar is
        // full.
        QCOMPARE(dlg.ProgParcial->value(), dlg.ProgParcial->maximum());
        // The grid names the kind of each entry.
        QCOMPARE(dlg.GridLog->model()->index(0, 4).data().toString(), QStringLiteral("Erro"));
        // scripts/capturas keeps the README's pictures from here.
        if (qEnvironmentVariableIsSet("TRELM_CAPTURAS")) {
            dlg.resize(1024, 640);
            dlg.Abas->setCurrentIndex(0);
            dlg.grab().save(qEnvironmentVariable("TRELM_CAPTURAS") + QStringLiteral("/geracao.png"));
            dlg.Abas->setCurrentIndex(1);
            dlg.grab().save(qEnvironmentVariable("TRELM_CAPTURAS") + QStringLiteral("/log-de-erros.png"));
        }

        // The choices and the folder are remembered for the next time.
        TFrmGeraMirva outro(amb->dm(), arqs);
        QCOMPARE(outro.EdCaminho->text(), saida.path());
        QCOMPARE(outro.ComboTipo->currentIndex(), 1);
        QCOMPARE(outro.ComboMes->currentIndex(), 2);
        QVERIFY(outro.ComboMes->isEnabled());
        QCOMPARE(outro.comboEntidade->currentData().toInt(), 1);
        // Choosing another run type puts the labels and bars back at rest.
        dlg.ComboTipo->setCurrentIndex(2);
        QCOMPARE(dlg.ProgTotal->value(), 0);
        QCOMPARE(dlg.ProgParcial->value(), 0);
    }

    void mesDesabilitadoParaOrcamento()
    {
        TDMArqs arqs(amb->dm().Conexao, ordemGeracao);
        TFrmGeraMirva dlg(amb->dm(), arqs);
        // Type 2 asks for a month and type 0 does not.
        dlg.ComboTipo->setCurrentIndex(2);
        QVERIFY(dlg.ComboMes->isEnabled());
        dlg.ComboTipo->setCurrentIndex(0);
        QVERIFY(!dlg.ComboMes->isEnabled());
    }

    void escFechaODialogoParado()
    {
        TDMArqs arqs(amb->dm().Conexao, ordemGeracao);
        TFrmGeraMirva dlg(amb->dm(), arqs);
        dlg.show();
        // The window must be exposed and active before keys reach it. `QTRY_COMPARE` polls until
        // focus arrives on the first field.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), dlg.ComboTipo);
        // With no run going, Esc hides the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
    }

    // The dialog while its query runs: the event loop keeps turning, the window repaints, and a
    // cancel (Esc, or the button) interrupts the query, which never reaches its end; the dialog is
    // back at rest, with no file of the run in the folder.
    void consultaLentaNaoCongelaECancela_data()
    {
        // The same test runs twice: once cancelling with the button and once with Esc.
        QTest::addColumn<bool>("pelaTecla");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("Esc") << true;
    }
    void consultaLentaNaoCongelaECancela()
    {
        QFETCH(bool, pelaTecla);
        // Its own environment, so the slow procedure never exists in the shared one.
        AmbienteTeste lento;
        lento.sql(QString::fromUtf8(kBase));
        lento.sql(QString::fromUtf8(kConsultaLenta));
        TDMArqs arqs(lento.dm().Conexao, ordemLenta);
        arqs.setDM(&lento.dm());
        TFrmGeraMirva dlg(lento.dm(), arqs);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.activateWindow();
        QTemporaryDir saida;
        dlg.ComboTipo->setCurrentIndex(2);
        dlg.ComboMes->setCurrentIndex(2);
        // The entity is picked by its code, not by its position in the list.
        dlg.comboEntidade->setCurrentIndex(dlg.comboEntidade->findData(1));
        dlg.EdCaminho->setText(saida.path());
        MensagensCapturadas msgs;
        QList<bool> estados;
        // Records every start and stop the dialog announces, to check that each happens once.
        connect(&dlg, &TFrmGeraMirva::execucao, this, [&](bool b) { estados << b; });

        dlg.BtnOk->click();
        // The click has already returned while the run is still going, so the run does not hold
        // the click's caller.
        QVERIFY(dlg.emExecucao());
        QVERIFY(!dlg.BtnOk->isEnabled());
        QVERIFY(dlg.BtnCancel->isEnabled());
        // The start sequence reaches 1 once the procedure is running in the database.
        QTRY_COMPARE_WITH_TIMEOUT(sequencia(lento, "espera_inicio"), qint64(1), 30000);

        // While the query runs: timers fire and the window paints.
        int batidas = 0;
        // A 10 ms timer must fire ten times while the query runs, which shows the event loop is
        // turning.
        QTimer relogio;
        connect(&relogio, &QTimer::timeout, this, [&] { ++batidas; });
        relogio.start(10);
        int pinturas = 0;
        // Counts paint events on the total bar. Returning false lets each paint go through.
        struct ContaPinturas : QObject {
            int& n;
            explicit ContaPinturas(int& c) : n(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    ++n;
                return false;
            }
        } contador(pinturas);
        dlg.ProgTotal->installEventFilter(&contador);
        QTRY_VERIFY_WITH_TIMEOUT(batidas >= 10, 30000);
        // Asks for a repaint; its arrival shows that painting still happens during the query.
        dlg.ProgTotal->update();
        QTRY_VERIFY_WITH_TIMEOUT(pinturas > 0, 30000);
        // The end mark is still 0, so the query is still running when the cancel is sent.
        QCOMPARE(sequencia(lento, "espera_fim"), qint64(0));
        QVERIFY(dlg.emExecucao());
        QCOMPARE(dlg.lstArqs->topLevelItemCount(), 1);
        QCOMPARE(dlg.LabArqATU->text(), QStringLiteral("Gerando o Arquivo \"EFP0317.txt\" "));

        if (pelaTecla) {
            // Esc goes to whichever widget of the dialog has focus, as a user's key would.
            QWidget* foco = QApplication::focusWidget();
            QVERIFY(foco && dlg.isAncestorOf(foco));
            QTest::keyClick(foco, Qt::Key_Escape);
        } else {
            dlg.BtnCancel->click();
        }
        QVERIFY(esperarFim(dlg, 30000));
        // The end mark is still 0 after the stop, so the query was interrupted, not waited out.
        QCOMPARE(sequencia(lento, "espera_fim"), qint64(0));
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Operação Cancelada pelo Usuário!!!")});
        // Exactly one start and one stop were announced.
        QCOMPARE(estados, (QList<bool>{true, false}));
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.BtnOk->isEnabled());
        QVERIFY(!dlg.BtnCancel->isEnabled());
        QCOMPARE(dlg.LabSituacao->text(), QStringLiteral("Geração cancelada"));
        QCOMPARE(dlg.LabArqATU->text(), QStringLiteral("Arquivo Atual"));
        QCOMPARE(dlg.LabRegAtu->text(), QStringLiteral("Registro Atual"));
        QCOMPARE(dlg.ProgTotal->value(), 0);
        QCOMPARE(dlg.ProgParcial->value(), 0);
        QCOMPARE(QApplication::focusWidget(), dlg.BtnOk);
        // Hidden files are listed too, so no partial file can go unseen.
        QCOMPARE(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});

        // The connection the run used is back with the window.
        QCOMPARE(arqs.conexao().connectionName(), lento.dm().Conexao.connectionName());
    }

    // Closing the dialog during a run asks whether to cancel it; on Yes it closes once the run has
    // stopped.
    void fecharDuranteAExecucaoPergunta()
    {
        AmbienteTeste lento;
        lento.sql(QString::fromUtf8(kBase));
        lento.sql(QString::fromUtf8(kConsultaLenta));
        TDMArqs arqs(lento.dm().Conexao, ordemLenta);
        arqs.setDM(&lento.dm());
        TFrmGeraMirva dlg(lento.dm(), arqs);
        dlg.show();
        QTemporaryDir saida;
        dlg.ComboTipo->setCurrentIndex(2);
        dlg.ComboMes->setCurrentIndex(2);
        dlg.comboEntidade->setCurrentIndex(dlg.comboEntidade->findData(1));
        dlg.EdCaminho->setText(saida.path());
        MensagensCapturadas msgs;
        // The first close is answered no, and the second yes.
        msgs.respostas = {false, true};
        dlg.BtnOk->click();
        QTRY_COMPARE_WITH_TIMEOUT(sequencia(lento, "espera_inicio"), qint64(1), 30000);
        // After a no, the close is refused and the run carries on.
        QVERIFY(!dlg.close());
        QCOMPARE(msgs.perguntas.size(), 1);
        QCOMPARE(msgs.perguntas[0].texto,
                 QStringLiteral("A geração dos arquivos está em andamento. Deseja cancelá-la?"));
        QVERIFY(dlg.emExecucao());
        QVERIFY(dlg.isVisible());
        // After a yes, `close` still returns false: the dialog stays open until the run has
        // stopped.
        QVERIFY(!dlg.close());
        QCOMPARE(msgs.perguntas.size(), 2);
        QVERIFY(esperarFim(dlg, 30000));
        // The dialog hides after the stop signal, so the test polls for it.
        QTRY_VERIFY(!dlg.isVisible());
        QCOMPARE(sequencia(lento, "espera_fim"), qint64(0));
    }

    // Esc on an open drop-down list closes the list alone; the dialog and its choices stay.
    void escNaListaAbertaFechaSoALista()
    {
        TDMArqs arqs(amb->dm().Conexao, ordemGeracao);
        TFrmGeraMirva dlg(amb->dm(), arqs);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.activateWindow();
        // Type 1 enables the month combo so its list can be opened.
        dlg.ComboTipo->setCurrentIndex(1);
        dlg.ComboMes->setFocus();
        dlg.ComboMes->showPopup();
        QTRY_VERIFY(dlg.ComboMes->view()->isVisible());
        // The key goes to the widget holding focus, which is the open list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!dlg.ComboMes->view()->isVisible());
        QVERIFY(dlg.isVisible());
        // The type chosen before stays chosen.
        QCOMPARE(dlg.ComboTipo->currentIndex(), 1);
    }

    // Enter in a field goes on to the next control, and on a focused button presses it.
    void enterAvancaEPressiona()
    {
        TDMArqs arqs(amb->dm().Conexao, ordemGeracao);
        TFrmGeraMirva dlg(amb->dm(), arqs);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), dlg.ComboTipo);
        // Choosing a type enables the month, which puts it in the Return chain.
        dlg.ComboTipo->setCurrentIndex(1);
        const QList<QWidget*> ordem{dlg.ComboMes, dlg.comboEntidade, dlg.EdCaminho, dlg.BtnCaminho};
        for (QWidget* proximo : ordem) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), proximo);
        }
        MensagensCapturadas msgs;
        // The month is cleared so the OK check fails, and its message shows that Return on the
        // focused button pressed it.
        dlg.ComboMes->setCurrentIndex(-1);
        dlg.BtnOk->setFocus();
        QTest::keyClick(dlg.BtnOk, Qt::Key_Return);
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Informe o \"Mês de Referência\"!!!")});
    }

    // "Salvar PDF" writes the error report where the user says, proposing the output folder and a
    // name of the run; the PDF carries the report's title and one row per log entry.
    void salvarPdfDoLog()
    {
        AmbienteTeste outro;
        outro.sql(QString::fromUtf8(kBase));
        // Entity 9 has no court code and entity 8 no type, and each has an expense row. The run
        // logs two entries, the first of kind "Informação".
        outro.sql(QStringLiteral("insert into tabempresa (empresa, nome, tipo) values (9, 'SEM CODIGO', 4);"
                                 "insert into tabempresa (empresa, nome, codaudesp) values (8, 'SEM TIPO', '08');"
                                 "insert into desdis (ficha, empresa, extra) values (1, 9, 'N');"
                                 "insert into desdis (ficha, empresa, extra) values (2, 8, 'N');"));
        TDMArqs arqs(outro.dm().Conexao, ordemGeracao);
        arqs.setDM(&outro.dm());
        TFrmGeraMirva dlg(outro.dm(), arqs);
        QTemporaryDir saida;
        dlg.ComboTipo->setCurrentIndex(1);
        dlg.ComboMes->setCurrentIndex(2);
        dlg.comboEntidade->setCurrentIndex(dlg.comboEntidade->findData(1));
        dlg.EdCaminho->setText(saida.path() + u'/');
        MensagensCapturadas msgs;
        dlg.BtnOk->click();
        QVERIFY(esperarFim(dlg));
        QCOMPARE(dlg.GridLog->model()->rowCount(), 2);
        QCOMPARE(dlg.GridLog->model()->index(0, 4).data().toString(), QStringLiteral("Informação"));

        QString proposto;
        const QString arquivo = saida.filePath(QStringLiteral("escolhido.pdf"));
        // Replaces the file dialog: it records the suggested path and answers with a chosen file.
        definirEscolhaArquivoPdf([&](const QString& sugerido) {
            proposto = sugerido;
            return arquivo;
        });
        dlg.BtnPdf->click();
        // The default chooser is put back so no later test gets this answer.
        definirEscolhaArquivoPdf({});
        // The suggestion is in the output folder, named after the run's month and entity.
        QCOMPARE(proposto, saida.filePath(QStringLiteral("ERROS-0317-0001.pdf")));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // The title in the document's information, as PDF writes a text: UTF-16, high byte first.
        const QString titulo = tituloRelatorioErros().trimmed();
        // Each character is written as two bytes, high byte first, matching how the title is
        // stored in the PDF.
        QByteArray utf16;
        for (QChar c : titulo)
            utf16 += QByteArray(1, char(c.unicode() >> 8)) + QByteArray(1, char(c.unicode() & 0xFF));
        const qsizetype info = pdf.indexOf("/Title");
        QVERIFY(info >= 0);
        const qsizetype noTitulo = pdf.indexOf(utf16, info);
        // The title must start within 16 bytes after the /Title key.
        QVERIFY(noTitulo > info && noTitulo < info + 16);

        // The same report, as laid out: one band per entry, in the log's order.
        const QuadroRelatorio rel(modeloRelatorioErros(arqs.CdsLog, QString(), QString(), QString()));
        QStringList bandas;
        for (const QStringList& pagina : rel.paginas())
            bandas += pagina.mid(4);
        QCOMPARE(bandas.size(), 2);
        QVERIFY(bandas[0].startsWith(QStringLiteral("I.0001 | ")));
        QVERIFY(bandas[1].startsWith(QStringLiteral("I.0002 | ")));
    }

    void falhaRestauraOsControles()
    {
        AmbienteTeste quebrado;
        quebrado.sql(QString::fromUtf8(kBase));
        // With this table gone, the run fails partway and its error names the table.
        quebrado.sql(QStringLiteral("drop table recorc_deducoes;"));
        TDMArqs arqs(quebrado.dm().Conexao, ordemGeracao);
        arqs.setDM(&quebrado.dm());
        TFrmGeraMirva dlg(quebrado.dm(), arqs);
        QTemporaryDir saida;
        dlg.ComboTipo->setCurrentIndex(1);
        // Month index 0 with type 1, a run that needs the dropped table.
        dlg.ComboMes->setCurrentIndex(0);
        dlg.comboEntidade->setCurrentIndex(1);
        dlg.EdCaminho->setText(saida.path());
        MensagensCapturadas msgs;
        QList<bool> estados;
        connect(&dlg, &TFrmGeraMirva::execucao, this, [&](bool b) { estados << b; });
        dlg.BtnOk->click();
        QVERIFY(esperarFim(dlg));
        // The failure is shown as a single message.
        QCOMPARE(msgs.mostradas.size(), 1);
        QVERIFY(msgs.mostradas[0].texto.contains(QStringLiteral("RECORC_DEDUCOES")));
        QCOMPARE(estados, (QList<bool>{true, false}));
        QVERIFY(dlg.BtnOk->isEnabled());
        QVERIFY(dlg.BtnSair->isEnabled());
        // All controls are back as before the run, and the month stays enabled for type 1.
        QVERIFY(dlg.ComboMes->isEnabled());
        QVERIFY(!dlg.BtnCancel->isEnabled());
        QVERIFY(!dlg.emExecucao());
    }

    void preVerificacaoMostraOLog()
    {
        AmbienteTeste outro;
        outro.sql(QString::fromUtf8(kBase));
        outro.sql(QStringLiteral("insert into tabempresa (empresa, nome, tipo) values (9, 'SEM CODIGO', 4);"
                                 "insert into desdis (ficha, empresa, extra) values (1, 9, 'N');"));
        TDMArqs arqs(outro.dm().Conexao, ordemGeracao);
        arqs.setDM(&outro.dm());
        TFrmGeraMirva dlg(outro.dm(), arqs);
        QTemporaryDir saida;
        // Type 0 needs no month.
        dlg.ComboTipo->setCurrentIndex(0);
        // Entity 9 has no court code and an expense row, so the check before generating finds one
        // error and stops.
        dlg.comboEntidade->setCurrentIndex(1);
        dlg.EdCaminho->setText(saida.path());
        MensagensCapturadas msgs;
        dlg.BtnOk->click();
        QVERIFY(esperarFim(dlg));
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Existem inconsistências a serem corrigidas!!!")});
        // The dialog switches to the log tab and selects the first entry, which fills the problem
        // and solution boxes.
        QCOMPARE(dlg.Abas->currentIndex(), 1);
        QCOMPARE(dlg.LabContaErros->text(), QStringLiteral("1 Erro Encontrado."));
        QCOMPARE(dlg.GridLog->model()->rowCount(), 1);
        QCOMPARE(dlg.GridLog->currentIndex().row(), 0);
        QVERIFY(dlg.MemoProblema->toPlainText().contains(QStringLiteral("9-SEM CODIGO")));
        QCOMPARE(dlg.MemoSolucao->toPlainText(), QStringLiteral("Clique no botão Configurações e informe"));
    }

    // The error report on the report frame: one row per entry, in order, over several pages, each
    // with its header; the PDF has as many pages as the layout.
    void relatorioDeErros()
    {
        std::vector<EntradaLog> log;
        for (int i = 0; i < 120; ++i)
            log.push_back({QStringLiteral("M.EMP.%1").arg(i, 4, 10, QChar(u'0')),
                           QStringLiteral("Descrição %1 ").arg(i).repeated(i % 7 + 1), QStringLiteral("E"),
                           QStringLiteral("EMP0317.txt"), i + 1, QStringLiteral("Problema %1").arg(i),
                           QStringLiteral("Solução número %1 ").arg(i).repeated(i % 5 + 1)});
        const QuadroRelatorio rel(modeloRelatorioErros(log, QStringLiteral("0001-PREFEITURA"),
                                                       QStringLiteral("03 - MARÇO"), QStringLiteral("FORNECEDOR")));
        const std::vector<QStringList> paginas = rel.paginas();
        // 120 entries of these sizes need at least three pages.
        QVERIFY(paginas.size() >= 3);
        int proxima = 0;
        for (size_t p = 0; p < paginas.size(); ++p) {
            const QStringList& pg = paginas[p];
            // Each page's first line ends with its number and the total, for example "Página: 1 de
            // 3".
            QVERIFY(pg[0].endsWith(QStringLiteral("Página: %1 de %2").arg(p + 1).arg(paginas.size())));
            QCOMPARE(pg[1], QStringLiteral("Entidade: 0001-PREFEITURA"));
            QVERIFY(pg[3].startsWith(QStringLiteral("Código | Arquivo | Linha")));
            // `proxima` carries across pages, so an entry lost or repeated at a page break fails
            // the next check.
            for (const QString& banda : pg.mid(4)) {
                QVERIFY2(banda.startsWith(QStringLiteral("M.EMP.%1 | EMP0317.txt | %2 | ")
                                              .arg(proxima, 4, 10, QChar(u'0'))
                                              .arg(proxima + 1)),
                         qPrintable(banda));
                QVERIFY(banda.contains(QStringLiteral("Problema %1").arg(proxima)));
                ++proxima;
            }
        }
        // All 120 entries appear exactly once, in order.
        QCOMPARE(proxima, 120);

        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("erros.pdf"));
        // `salvarPdf` returns the number of pages written, which must match the layout.
        QCOMPARE(rel.salvarPdf(arquivo), int(paginas.size()));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Requiring a line end right after "/Type /Page" counts page objects and not the "/Pages"
        // tree. Both line endings are counted.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), qsizetype(paginas.size()));
    }
};

// `QTEST_MAIN` supplies `main`, and the `.moc` include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TesteFrmGeraMirva)
#include "tst_frm_gera_mirva.moc"
