/*
 * Checks how VARN.INI settings are read and how the database paths are built from them. Also
 * checks the per-user copy of the INI kept under APPDATA, or XDG_CONFIG_HOME when APPDATA is
 * unset. Most cases build the configuration from inline INI text through cfg. The copy tests write
 * real files in temporary folders and set environment variables, unsetting them before they end.
 */
#include "arquivo_ini.h"
#include "configuracao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

ConfiguracaoVARN cfg(const QString& texto)
{
    return ConfiguracaoVARN::de(ArquivoIni::deTexto(texto));
}

void escrever(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class TesteConfiguracao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void leituraDoIni()
    {
        // Four rules meet here. Only the VARN section counts, and section and key names match in
        // any case. The first ANO wins over the later 2018. CRLF line ends read like LF.
        const ConfiguracaoVARN c = cfg(QStringLiteral("[Outra]\nANO=1999\n[varn]\r\nano=2017xx\r\nSERVIDOR=srv01\r\n"
                                                      "caminho_base_dados= C:\\VARN_8\\Bases\\\r\nANO=2018\r\n"));
        QCOMPARE(c.ano, QStringLiteral("2017xx")); // the first occurrence, of section VARN only
        // exercicio() gives "2017" from the raw "2017xx".
        QCOMPARE(c.exercicio(), QStringLiteral("2017"));
        QCOMPARE(c.servidor, QStringLiteral("srv01"));
        QCOMPARE(c.servidorTabdef, QStringLiteral("srv01"));                  // defaults to Servidor
        QCOMPARE(c.caminhoBaseDados, QStringLiteral("C:\\VARN_8\\Bases\\")); // blanks around go
        QCOMPARE(c.caminhoBaseDadosTabdef, QStringLiteral("C:\\VARN_8"));    // cut after VARN_8
        // SO_Servidor, DLL and TERMINAL_SERVICES are absent here, so these are their defaults.
        QCOMPARE(c.soServidor, QStringLiteral("WINDOWS"));
        QCOMPARE(c.dll, QStringLiteral("fbclient.dll"));
        QCOMPARE(c.terminalServices, QStringLiteral("N"));
    }

    void arquivoAusenteDaOsPadroes()
    {
        // A missing file raises no error: values come out empty or at their defaults. With no ANO
        // and no base folder, the exercise base path is just the relative "ARQ\VARN.FDB".
        const ConfiguracaoVARN c = ConfiguracaoVARN::ler(QStringLiteral("/nao/existe/VARN.INI"));
        QVERIFY(c.ano.isEmpty());
        QVERIFY(c.servidor.isEmpty());
        QCOMPARE(c.soServidor, QStringLiteral("WINDOWS"));
        QCOMPARE(caminhoBaseExercicio(c, SistemaLocal::Windows), QStringLiteral("ARQ\\VARN.FDB"));
    }

    void caminhos_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("local");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("esperado");
        // The local system goes through the data table as an int and is cast back to SistemaLocal
        // in caminhos.
        const int win = int(SistemaLocal::Windows), nix = int(SistemaLocal::Unix);
        const QString srvWin = QStringLiteral("[VARN]\nANO=2017\nServidor=srv\nCaminho_Base_Dados=D:\\Dados\\VARN_8\\\n"
                                              "Diretorio_Servidor=\\\\srv\\dados\\varn_8\\Bases\\\n");
        // With a server, B is the server, a colon, the base folder cut after VARN_8, then ARQ and
        // the year: "srv" + ":" + "D:\Dados\VARN_8\" + "ARQ2017\". TB puts TABDEF in place of
        // ARQ2017. TD instead starts from Diretorio_Servidor with no server prefix, cut after
        // varn_8 and written VARN_8.
        QTest::newRow("servidor Windows B") << srvWin << win << "B"
                                            << "srv:D:\\Dados\\VARN_8\\ARQ2017\\";
        QTest::newRow("servidor Windows TB") << srvWin << win << "TB"
                                             << "srv:D:\\Dados\\VARN_8\\TABDEF\\";
        QTest::newRow("servidor Windows TD") << srvWin << win << "TD"
                                             << "\\\\srv\\dados\\VARN_8\\TABDEF\\";
        const QString srvLinux = QStringLiteral("[VARN]\nANO=2017\nServidor=localhost/3051\nSO_Servidor=LINUX\n"
                                                "Caminho_Base_Dados=/srv/varn_8/\n");
        // SO_Servidor=LINUX makes the separators forward slashes, whatever the local system.
        QTest::newRow("servidor LINUX B") << srvLinux << nix << "B"
                                          << "localhost/3051:/srv/varn_8/ARQ2017/";
        QTest::newRow("servidor LINUX TB") << srvLinux << nix << "TB"
                                           << "localhost/3051:/srv/varn_8/TABDEF/";
        QString srvMinusculo = srvLinux;
        srvMinusculo.replace(QStringLiteral("LINUX"), QStringLiteral("linux"));
        // Only the upper-case LINUX is recognised. With "linux" the server counts as Windows, so
        // the path ends in a backslash after ARQ2017.
        QTest::newRow("linux minúsculo é Windows") << srvMinusculo << nix << "B"
                                                   << "localhost/3051:/srv/varn_8/ARQ2017\\";
        // A TABDEF folder that already ends in a backslash gets no second one: "E:\Tab\" +
        // "TABDEF\".
        QTest::newRow("TB já termina com barra invertida")
            << QStringLiteral("[VARN]\nANO=2017\nServidor=srv\nCaminho_Base_Dados_TABDEF=E:\\Tab\\\n") << win << "TB"
            << "srv:E:\\Tab\\TABDEF\\";
        // When ServidorTABDEF is given, TB uses it in place of Servidor.
        QTest::newRow("servidor TABDEF próprio")
            << QStringLiteral("[VARN]\nANO=2017\nServidor=srv\nServidorTABDEF=tab\nCaminho_Base_Dados_TABDEF=E:\\Tab\n")
            << win << "TB"
            << "tab:E:\\Tab\\TABDEF\\";
        const QString localWin = QStringLiteral("[VARN]\nANO=2017\nCaminho_Base_Dados=D:\\Dados\\varn_8\\Bases\\\n");
        // Without a server, B keeps the configured folder as written and adds ARQ2017. TB and TD
        // cut after varn_8 and upper-case it to VARN_8 on Windows. On Linux the case is kept.
        QTest::newRow("local Windows B") << localWin << win << "B"
                                         << "D:\\Dados\\varn_8\\Bases\\ARQ2017\\";
        QTest::newRow("local Windows TB") << localWin << win << "TB"
                                          << "D:\\Dados\\VARN_8\\TABDEF\\";
        QTest::newRow("local Windows TD") << localWin << win << "TD"
                                          << "D:\\Dados\\VARN_8\\TABDEF\\";
        const QString localNix = QStringLiteral("[VARN]\nANO=2017\nCaminho_Base_Dados=/dados/varn_8/Bases/\n");
        QTest::newRow("local Linux B") << localNix << nix << "B"
                                       << "/dados/varn_8/Bases/ARQ2017/";
        QTest::newRow("local Linux mantém a caixa") << localNix << nix << "TB"
                                                    << "/dados/varn_8/TABDEF/";
        // With no VARN_8 in the path, the whole configured folder is the base for TABDEF.
        QTest::newRow("local sem VARN_8")
            << QStringLiteral("[VARN]\nANO=2017\nCaminho_Base_Dados=/demo/\n") << nix << "TD"
            << "/demo/TABDEF/";
        // A missing final slash is added before TABDEF.
        QTest::newRow("local sem barra final")
            << QStringLiteral("[VARN]\nANO=2017\nCaminho_Base_Dados=/demo\n") << nix << "TB"
            << "/demo/TABDEF/";
    }
    void caminhos()
    {
        QFETCH(QString, ini);
        QFETCH(int, local);
        QFETCH(QString, tipo);
        QFETCH(QString, esperado);
        QCOMPARE(CaminhoDB(cfg(ini), tipo, SistemaLocal(local)), esperado);
    }

    void arquivosDasBases()
    {
        const ConfiguracaoVARN c = cfg(QStringLiteral("[VARN]\nANO=2017\nCaminho_Base_Dados=C:\\VARN_8\\\n"));
        // The exercise base is VARN plus the year inside the year's ARQ folder, and the PCASP base
        // is TCE_PCASP.FDB inside TABDEF.
        QCOMPARE(caminhoBaseExercicio(c, SistemaLocal::Windows), QStringLiteral("C:\\VARN_8\\ARQ2017\\VARN2017.FDB"));
        QCOMPARE(caminhoBasePcasp(c, SistemaLocal::Windows), QStringLiteral("C:\\VARN_8\\TABDEF\\TCE_PCASP.FDB"));
    }

    void copiaPorUsuario()
    {
        QTemporaryDir exe, usuario;
        const QString pastaExe = exe.path() + u'/';
        // The blanks around " S " do not stop it counting as terminal services, so a per-user copy
        // is expected.
        escrever(pastaExe + QStringLiteral("VARN.INI"), "[VARN]\nTERMINAL_SERVICES= S \nANO=2017\n");
        // APPDATA is pointed at a temporary folder, so the copy lands there and not in the real
        // profile.
        qputenv("APPDATA", usuario.path().toUtf8());
        const QString pastaUsr = usuario.path() + QStringLiteral("/Valmorra/VARN_8/");
        QCOMPARE(pastaUsuario(), pastaUsr);

        // The first call copies the INI byte for byte from beside the executable into the user
        // folder and returns that folder.
        QCOMPARE(camIniUsuario(QStringLiteral("VARN.INI"), false, pastaExe), pastaUsr);
        QCOMPARE(ler(pastaUsr + QStringLiteral("VARN.INI")), QByteArray("[VARN]\nTERMINAL_SERVICES= S \nANO=2017\n"));

        // The user's copy is theirs from now on: a new file beside the executable does not replace it.
        escrever(pastaUsr + QStringLiteral("VARN.INI"), "[VARN]\nANO=2019\n");
        escrever(pastaExe + QStringLiteral("VARN.INI"), "[VARN]\nTERMINAL_SERVICES=S\nANO=2018\n");
        QCOMPARE(camIniUsuario(QStringLiteral("VARN.INI"), false, pastaExe), pastaUsr);
        QCOMPARE(ler(pastaUsr + QStringLiteral("VARN.INI")), QByteArray("[VARN]\nANO=2019\n"));

        // Once the executable's INI says TERMINAL_SERVICES=N, the executable's folder is returned
        // even though a user copy exists.
        escrever(pastaExe + QStringLiteral("VARN.INI"), "[VARN]\nTERMINAL_SERVICES=N\n");
        QCOMPARE(camIniUsuario(QStringLiteral("VARN.INI"), false, pastaExe), pastaExe);
        qunsetenv("APPDATA");
    }

    void copiaImpossivelFicaNoExecutavel()
    {
        QTemporaryDir exe;
        const QString pastaExe = exe.path() + u'/';
        escrever(pastaExe + QStringLiteral("VARN.INI"), "[VARN]\nTERMINAL_SERVICES=S\n");
        // A plain file takes the place of the APPDATA folder, so the user folder cannot be created
        // and the executable's folder is returned instead.
        escrever(exe.path() + QStringLiteral("/arquivo"), "x"); // a file where the folder would go
        qputenv("APPDATA", (exe.path() + QStringLiteral("/arquivo")).toUtf8());
        QCOMPARE(camIniUsuario(QStringLiteral("VARN.INI"), false, pastaExe), pastaExe);
        qunsetenv("APPDATA");
    }

    void pastaXdgSemAppdata()
    {
        // APPDATA is unset first, so XDG_CONFIG_HOME is the base the user folder is built on.
        qunsetenv("APPDATA");
        qputenv("XDG_CONFIG_HOME", "/tmp/xdg");
        QCOMPARE(pastaUsuario(), QStringLiteral("/tmp/xdg/Valmorra/VARN_8/"));
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(TesteConfiguracao)
#include "tst_configuracao.moc"
