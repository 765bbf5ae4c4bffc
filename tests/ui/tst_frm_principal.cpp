#include "ambiente_teste.h"
#include "esquema_modulo.h"
#include "frm_anexos.h"
#include "frm_principal.h"
#include "funcoes.h"
#include "inicializacao.h"
#include "mensagens_capturadas.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QToolButton>

class TesteFrmPrincipal : public QObject {
    Q_OBJECT

    static void preencherCliente(AmbienteTeste& amb)
    {
        amb.sql(
            QStringLiteral("insert into cadcli (mexer, cod_munic, est, pcasp) values ('2017', '0217', 'GO', 'S');"));
    }

private Q_SLOTS:
    void sucesso()
    {
        AmbienteTeste amb;
        preencherCliente(amb);
        MensagensCapturadas msgs;
        auto dm = criarDM(amb.arquivoIni());
        TFrmPrincipalMIRVAGO janela(*dm);
        QVERIFY(janela.iniciar());
        QVERIFY(msgs.mostradas.isEmpty());
        QCOMPARE(janela.windowTitle(), QStringLiteral("TRELM GO (" TRELM_VERSAO ")"));
        QCOMPARE(janela.textoStatus(3), QStringLiteral("2017"));
        QCOMPARE(janela.textoStatus(5), QStringLiteral(TRELM_VERSAO));
        QCOMPARE(dm->cliente().COD_MUNIC, QStringLiteral("0217"));
        QVERIFY(dm->PCASP_OBJ);
        QVERIFY(janela.botao(QStringLiteral("Sair"))->isEnabled());
        for (const char* texto : {"Gerar TXT", "Configurações", "Acerto Seq.Contábil"})
            QVERIFY2(janela.botao(QString::fromUtf8(texto))->isEnabled(), texto);
        if (qEnvironmentVariableIsSet("TRELM_CAPTURA"))
            janela.grab().save(qEnvironmentVariable("TRELM_CAPTURA"));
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
        QVERIFY(!janela.botao(QStringLiteral("Gerar TXT"))->isEnabled());
    }

    void pcaspAusente()
    {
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
        msgs.respostas = {false, true};
        janela.botao(QStringLiteral("Sair"))->click();
        QCOMPARE(msgs.perguntas.size(), 1);
        QCOMPARE(msgs.perguntas[0].texto, QStringLiteral("Deseja realmente finalizar o Módulo ZOR-GO?"));
        QCOMPARE(msgs.perguntas[0].titulo, QStringLiteral("Atenção"));
        QVERIFY(janela.isVisible());
        janela.botao(QStringLiteral("Sair"))->click();
        QVERIFY(!janela.isVisible());
    }

    void comandosSemJanelaDesabilitados()
    {
        AmbienteTeste amb;
        auto dm = criarDM(amb.arquivoIni());
        TFrmPrincipalMIRVAGO janela(*dm);
        for (const char* texto : {"Configurações", "Complemento LRF", "Dívida Consolidada"})
            QVERIFY2(!janela.botao(QString::fromUtf8(texto))->isEnabled(), texto);
    }
};

QTEST_MAIN(TesteFrmPrincipal)
#include "tst_frm_principal.moc"
