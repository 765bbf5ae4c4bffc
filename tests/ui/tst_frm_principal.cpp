/*
 * Tests the main module window: its startup through iniciar, its error paths, its exit question,
 * its command buttons and its closing while a generation runs. Each test builds an AmbienteTeste,
 * a data module from criarDM(amb.arquivoIni()) and a TFrmPrincipalMIRVAGO around it.
 * MensagensCapturadas records every message and question, and hands out the scripted answers in
 * respostas in order. initTestCase points QSettings at a temporary directory owned by the test
 * object, so no test reads or writes the user's real settings.
 */
#include "ambiente_teste.h"
#include "consulta_lenta.h"
#include "esquema_modulo.h"
#include "frm_anexos.h"
#include "frm_gera_mirva.h"
#include "frm_principal.h"
#include "funcoes.h"
#include "inicializacao.h"
#include "mensagens_capturadas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class TesteFrmPrincipal : public QObject {
    Q_OBJECT

    static void preencherCliente(AmbienteTeste& amb)
    {
        // Startup reads this row: sucesso checks COD_MUNIC, and the year shown in the status bar
        // comes from mexer.
        amb.sql(
            QStringLiteral("insert into cadcli (mexer, cod_munic, est, pcasp) values ('2017', '0217', 'GO', 'S');"));
    }

    // Lives as long as the test object, so every test of the run shares these settings and they go
    // away with it.
    QTemporaryDir configuracoes;

private Q_SLOTS:
    void initTestCase()
    {
        // The window's geometry and the dialog's remembered choices go to this run's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuracoes.path());
        // Both formats are redirected, so settings stay here whichever format the window or the
        // dialog uses.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuracoes.path());
    }

    void sucesso()
    {
        AmbienteTeste amb;
        preencherCliente(amb);
        MensagensCapturadas msgs;
        auto dm = criarDM(amb.arquivoIni());
        TFrmPrincipalMIRVAGO janela(*dm);
        QVERIFY(janela.iniciar());
        QVERIFY(msgs.mostradas.isEmpty());
        // TRELM_VERSAO is a string macro joined to the literals at compile time.
        QCOMPARE(janela.windowTitle(), QStringLiteral("TRELM GO (" TRELM_VERSAO ")"));
        // Status panel 3 shows the year from cadcli.mexer, and panel 5 the version.
        QCOMPARE(janela.textoStatus(3), QStringLiteral("2017"));
        QCOMPARE(janela.textoStatus(5), QStringLiteral(TRELM_VERSAO));
        QCOMPARE(dm->cliente().COD_MUNIC, QStringLiteral("0217"));
        QVERIFY(dm->PCASP_OBJ);
        QVERIFY(janela.botao(QStringLiteral("Sair"))->isEnabled());
        // These commands become enabled only after a successful startup;
        // comandosSemJanelaDesabilitados checks the opposite.
        for (const char* texto :
             {"Gerar TXT", "Configurações", "Acerto Seq.Contábil", "Complemento LRF", "Dívida Consolidada"})
            QVERIFY2(janela.botao(QString::fromUtf8(texto))->isEnabled(), texto);
        // scripts/capturas keeps the README's pictures from here.
        if (qEnvironmentVariableIsSet("TRELM_CAPTURAS"))
            janela.grab().save(qEnvironmentVariable("TRELM_CAPTURAS") + QStringLiteral("/principal.png"));
    }

    // "Anexos" opens the annex window as the maximised child, in place of the one open before.
    void anexos()
    {
        AmbienteTeste amb;
        preencherCliente(amb);
        MensagensCapturadas msgs;
        auto dm = criarDM(amb.arquivoIni());
        TFrmPrincipalMIRVAGO janela(*dm);
        QVERIFY(janela.iniciar());
        janela.show();
        QToolButton* anexos = janela.botao(QStringLiteral("Anexos"));
        QVERIFY(anexos->isEnabled());
        // Opening "Gerar TXT" first means "Anexos" must replace an existing child, not just open
        // into an empty area.
        janela.botao(QStringLiteral("Gerar TXT"))->click();
        anexos->click();
        QVERIFY(janela.janelaFilha());
        QVERIFY(qobject_cast<TfrmAnexos*>(janela.janelaFilha()->widget()));
        QVERIFY(janela.janelaFilha()->isMaximized());
        QVERIFY(msgs.mostradas.isEmpty());
    }

    void baseAusente()
    {
        AmbienteTeste amb;
        // Without the suite's base file the connection fails, and the single simple message names
        // VARN2017.FDB.
        QFile::remove(amb.baseSuite());
        MensagensCapturadas msgs;
        auto dm = criarDM(amb.arquivoIni());
        TFrmPrincipalMIRVAGO janela(*dm);
        QVERIFY(!janela.iniciar());
        QCOMPARE(msgs.mostradas.size(), 1);
        QVERIFY(msgs.mostradas[0].texto.startsWith(QStringLiteral("Erro ao Conectar!!!\rErro: ")));
        QVERIFY(msgs.mostradas[0].texto.contains(QStringLiteral("VARN2017.FDB")));
        QVERIFY(msgs.mostradas[0].simples);
    }

    // A database that a newer program has already changed is not opened: the structure message,
    // and the program ends.
    void baseMaisNova()
    {
        AmbienteTeste amb;
        preencherCliente(amb);
        // A schema version one above versaoEsquemaModulo() is what makes iniciar refuse the base.
        amb.sql(QStringLiteral("insert into zorgo_esquema (versao) values (%1);").arg(versaoEsquemaModulo() + 1));
        amb.liberar();
        MensagensCapturadas msgs;
        auto dm = criarDM(amb.arquivoIni());
        TFrmPrincipalMIRVAGO janela(*dm);
        QVERIFY(!janela.iniciar());
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].titulo, QStringLiteral("ERRO DE ESTRUTURA"));
        QCOMPARE(msgs.mostradas[0].tipo, TipoMensagem::Erro);
        QVERIFY(msgs.mostradas[0].texto.startsWith(
            QStringLiteral("Esta base de dados já foi atualizada por uma versão mais nova do TRELM GO")));
        // After the structure error the commands stay disabled.
        QVERIFY(!janela.botao(QStringLiteral("Gerar TXT"))->isEnabled());
    }

    void pcaspAusente()
    {
        // With the second argument false, startup reports TCE_PCASP.FDB missing and stops.
        AmbienteTeste amb(2017, false);
        preencherCliente(amb);
        MensagensCapturadas msgs;
        auto dm = criarDM(amb.arquivoIni());
        TFrmPrincipalMIRVAGO janela(*dm);
        QVERIFY(!janela.iniciar());
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].titulo, QStringLiteral("Erro na Base de Dados"));
        QCOMPARE(msgs.mostradas[0].tipo, TipoMensagem::Erro);
        QCOMPARE(msgs.mostradas[0].texto,
                 QStringLiteral("Base de Dados do PCASP (TCE_PCASP.FDB) não encontrada na pasta "
                                "TABDEF!!! O Sistema será finalizado."));
    }

    void perguntaDeSaida()
    {
        AmbienteTeste amb;
        preencherCliente(amb);
        MensagensCapturadas msgs;
        auto dm = criarDM(amb.arquivoIni());
        TFrmPrincipalMIRVAGO janela(*dm);
        janela.show();
        // The first Sair gets No and the window stays open; the second gets Yes and the window
        // hides. iniciar is not needed for this.
        msgs.respostas = {false, true};
        janela.botao(QStringLiteral("Sair"))->click();
        QCOMPARE(msgs.perguntas.size(), 1);
        QCOMPARE(msgs.perguntas[0].texto, QStringLiteral("Deseja realmente finalizar o Módulo ZOR-GO?"));
        QCOMPARE(msgs.perguntas[0].titulo, QStringLiteral("Atenção"));
        QVERIFY(janela.isVisible());
        janela.botao(QStringLiteral("Sair"))->click();
        QVERIFY(!janela.isVisible());
    }

    // Every command has a letter of its own for Alt; the window and the generation dialog fit a
    // small screen.
    void teclasETelaPequena()
    {
        AmbienteTeste amb;
        preencherCliente(amb);
        MensagensCapturadas msgs;
        auto dm = criarDM(amb.arquivoIni());
        TFrmPrincipalMIRVAGO janela(*dm);
        QVERIFY(janela.iniciar());
        QSet<QChar> letras;
        // The letter after each label's '&' is collected in lower case. A set of 7 for 7 labels
        // proves no two commands share a letter.
        for (const char* texto : {"Gerar TXT", "Configurações", "Acerto Seq.Contábil", "Complemento LRF", "Anexos",
                                  "Dívida Consolidada", "Sair"}) {
            const QString rotulo = janela.botao(QString::fromUtf8(texto))->text();
            const auto e = rotulo.indexOf(u'&');
            // The '&' must exist and must not be the last character, or there is no letter to
            // read.
            QVERIFY2(e >= 0 && e + 1 < rotulo.size(), texto);
            letras.insert(rotulo[e + 1].toLower());
        }
        QCOMPARE(letras.size(), 7);
        // None taken by the generation dialog's buttons ("&Confirmar", "Cancela&r", "&Imprimir", "Salvar &PDF").
        for (const QChar c : {u'c', u'r', u'i', u'p'})
            QVERIFY(!letras.contains(c));

        janela.botao(QStringLiteral("Gerar TXT"))->click();
        QVERIFY(janela.janelaFilha());
        // The main window must fit 800x600, and the generation dialog 1024x600.
        const QSize minimo = janela.minimumSizeHint();
        QVERIFY2(minimo.width() <= 800 && minimo.height() <= 600,
                 qPrintable(QStringLiteral("%1x%2").arg(minimo.width()).arg(minimo.height())));
        const QSize dialogo = janela.janelaFilha()->widget()->minimumSizeHint();
        QVERIFY2(dialogo.width() <= 1024 && dialogo.height() <= 600,
                 qPrintable(QStringLiteral("%1x%2").arg(dialogo.width()).arg(dialogo.height())));
    }

    // Closing the window while a run goes asks whether to cancel the run and end the module: on No
    // the run goes on; on Yes its query is interrupted and the window closes once the run has
    // stopped, without asking the ordinary exit question again.
    void fecharDuranteAExecucao()
    {
        AmbienteTeste amb;
        preencherCliente(amb);
        amb.sql(QStringLiteral(
            "insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'Prefeitura', 1, '01');"));
        // kConsultaLenta and ordemLenta give the run a query that takes time. The test waits until
        // the sequence espera_inicio reads 1, so the close happens while that query runs.
        // espera_fim still at 0 afterwards shows the query never reached its end.
        amb.sql(QString::fromUtf8(kConsultaLenta));
        MensagensCapturadas msgs;
        auto dm = criarDM(amb.arquivoIni());
        TFrmPrincipalMIRVAGO janela(*dm, ordemLenta);
        janela.show();
        QVERIFY(janela.iniciar());
        janela.botao(QStringLiteral("Gerar TXT"))->click();
        auto* dlg = qobject_cast<TFrmGeraMirva*>(janela.janelaFilha()->widget());
        QVERIFY(dlg);
        QTemporaryDir saida;
        // Type index 2, March, entity 1 (the row inserted above) and an empty temporary output
        // folder. Any file left in it afterwards would fail the last check.
        dlg->ComboTipo->setCurrentIndex(2);
        dlg->ComboMes->setCurrentIndex(2);
        dlg->comboEntidade->setCurrentIndex(dlg->comboEntidade->findData(1));
        dlg->EdCaminho->setText(saida.path());
        dlg->BtnOk->click();
        QVERIFY(dlg->emExecucao());
        // While running, "Configurações" is disabled.
        QVERIFY(!janela.botao(QStringLiteral("Configurações"))->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(sequencia(amb, "espera_inicio"), qint64(1), 30000);

        const QString pergunta =
            QStringLiteral("A geração dos arquivos está em andamento. Deseja cancelá-la e finalizar o Módulo ZOR-GO?");
        // The first close question gets No, the second Yes.
        msgs.respostas = {false, true};
        // close() returns false both times. On No the run goes on; on Yes the window waits for the
        // run to stop before hiding.
        QVERIFY(!janela.close());
        QCOMPARE(msgs.perguntas.size(), 1);
        QCOMPARE(msgs.perguntas[0].texto, pergunta);
        QCOMPARE(msgs.perguntas[0].titulo, QStringLiteral("Atenção"));
        QVERIFY(janela.isVisible());
        QVERIFY(dlg->emExecucao());

        // The spy is made before the second close so the run's single execucao emission is caught.
        QSignalSpy fim(dlg, &TFrmGeraMirva::execucao);
        QVERIFY(!janela.close());
        QCOMPARE(msgs.perguntas.size(), 2);
        QCOMPARE(msgs.perguntas[1].texto, pergunta);
        // The window stays until the run has stopped, and only then closes.
        QVERIFY(janela.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!janela.isVisible(), 30000);
        QCOMPARE(fim.size(), 1);
        // The run reports false, not a finished generation.
        QCOMPARE(fim[0][0].toBool(), false);
        QCOMPARE(sequencia(amb, "espera_fim"), qint64(0));
        // Still two questions: the ordinary exit question is not asked on top of the cancel
        // question. There are no other messages and no output files.
        QCOMPARE(msgs.perguntas.size(), 2);
        QCOMPARE(msgs.textos(), QStringList{});
        QCOMPARE(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    void comandosSemJanelaDesabilitados()
    {
        AmbienteTeste amb;
        // No cliente row and no iniciar: these commands stay disabled.
        auto dm = criarDM(amb.arquivoIni());
        TFrmPrincipalMIRVAGO janela(*dm);
        for (const char* texto : {"Configurações", "Complemento LRF", "Dívida Consolidada"})
            QVERIFY2(!janela.botao(QString::fromUtf8(texto))->isEnabled(), texto);
    }
};

QTEST_MAIN(TesteFrmPrincipal)
#include "tst_frm_principal.moc"
