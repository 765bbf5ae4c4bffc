#include "ambiente_teste.h"
#include "esquema_modulo.h"
#include "frm_anexos.h"
#include "frm_principal.h"
#include "funcoes.h"
#include "inicializacao.h"
#include "mensagens_capturadas.h"

#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QSet>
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
        for (const char* texto : {"Gerar TXT", "Configurações", "Acerto Seq.Contábil", "Complemento LRF", "Anexos",
                                  "Dívida Consolidada", "Sair"}) {
            const QString rotulo = janela.botao(QString::fromUtf8(texto))->text();
            const auto e = rotulo.indexOf(u'&');
            QVERIFY2(e >= 0 && e + 1 < rotulo.size(), texto);
            letras.insert(rotulo[e + 1].toLower());
        }
        QCOMPARE(letras.size(), 7);
        // None taken by the generation dialog's buttons ("&Confirmar", "Cancela&r", "&Imprimir", "Salvar &PDF").
        for (const QChar c : {u'c', u'r', u'i', u'p'})
            QVERIFY(!letras.contains(c));

        janela.botao(QStringLiteral("Gerar TXT"))->click();
        QVERIFY(janela.janelaFilha());
        const QSize minimo = janela.minimumSizeHint();
        QVERIFY2(minimo.width() <= 800 && minimo.height() <= 600,
                 qPrintable(QStringLiteral("%1x%2").arg(minimo.width()).arg(minimo.height())));
        const QSize dialogo = janela.janelaFilha()->widget()->minimumSizeHint();
        QVERIFY2(dialogo.width() <= 1024 && dialogo.height() <= 600,
                 qPrintable(QStringLiteral("%1x%2").arg(dialogo.width()).arg(dialogo.height())));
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
