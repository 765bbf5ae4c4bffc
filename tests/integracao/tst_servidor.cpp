// The program through a real Firebird server: the one scripts/test starts for the run
// (scripts/servidor-firebird), with a data folder of its own and a user of the run. Without that
// server the test reports itself as not run, unless scripts/test meant to start one and could not:
// then it fails with the reason.

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {

struct Servidor {
    QString endereco; // "localhost/PORTA", as VARN.INI's Servidor key takes it
    QString dados;    // the folder the server opens databases in
    QString usuario;
    QString senha;
    QString falha; // why scripts/test could not start it

    static Servidor doAmbiente()
    {
        return {qEnvironmentVariable("TRELM_TESTE_SERVIDOR"), qEnvironmentVariable("TRELM_TESTE_SERVIDOR_DADOS"),
                qEnvironmentVariable("TRELM_TESTE_SERVIDOR_USUARIO"),
                qEnvironmentVariable("TRELM_TESTE_SERVIDOR_SENHA"), qEnvironmentVariable("TRELM_TESTE_SERVIDOR_FALHA")};
    }
};

struct Credencial {
    QString usuario;
    QString senha;
};

struct Execucao {
    int status = -1;
    QString saida;
    QString erros;
};

QString programa()
{
    return QStringLiteral(TRELM_PROGRAMA);
}

// Only what a run passes chooses the credentials: nothing of the environment the tests run in.
Execucao rodar(const QStringList& args, const Credencial& c, const QString& pastaConfiguracao)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& v :
         {QStringLiteral("TRELM_DB_USER"), QStringLiteral("TRELM_DB_PASSWORD"), QStringLiteral("TRELM_DB_CREDENCIAIS"),
          QStringLiteral("ISC_USER"), QStringLiteral("ISC_PASSWORD"), QStringLiteral("TRELM_TESTE_SERVIDOR_USUARIO"),
          QStringLiteral("TRELM_TESTE_SERVIDOR_SENHA")})
        env.remove(v);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), pastaConfiguracao);
    if (!c.usuario.isEmpty())
        env.insert(QStringLiteral("TRELM_DB_USER"), c.usuario);
    if (!c.senha.isEmpty())
        env.insert(QStringLiteral("TRELM_DB_PASSWORD"), c.senha);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programa(), args);
    Execucao e;
    // Making the demo on a busy machine takes minutes; the test's own limit stays under ctest's.
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    e.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.saida = QString::fromLocal8Bit(p.readAllStandardOutput());
    e.erros = QString::fromLocal8Bit(p.readAllStandardError());
    return e;
}

QStringList gerarMensal(const QString& ini, const QString& saida)
{
    return {QStringLiteral("gerar"),
            QStringLiteral("--tipo"),
            QStringLiteral("MENSAL"),
            QStringLiteral("--mes"),
            QStringLiteral("03"),
            QStringLiteral("--entidade"),
            QStringLiteral("1"),
            QStringLiteral("--saida"),
            saida,
            QStringLiteral("--ini"),
            ini};
}

// VARN.INI of a workstation whose databases live on a Linux server; `base` is the suite's base
// folder as the server sees it, ending with "/".
bool escreverIniServidor(const QString& arquivo, const QString& servidor, const QString& base)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString texto = QStringLiteral("[VARN]\r\nANO=2017\r\nServidor=%1\r\nSO_Servidor=LINUX\r\n"
                                         "Caminho_Base_Dados=%2\r\nDiretorio_Servidor=%2\r\n")
                              .arg(servidor, base);
    return f.write(texto.toUtf8()) > 0;
}

// Every file of a folder, by name.
QMap<QString, QByteArray> arquivos(const QString& pasta)
{
    QMap<QString, QByteArray> m;
    for (const QString& nome : QDir(pasta).entryList(QDir::Files)) {
        QFile f(QDir(pasta).filePath(nome));
        if (f.open(QIODevice::ReadOnly))
            m.insert(nome, f.readAll());
    }
    return m;
}

bool copiar(const QString& de, const QString& para)
{
    return QDir().mkpath(QFileInfo(para).path()) && QFile::copy(de, para);
}

// A local port nothing listens on: taken from the system, then let go.
quint16 portaFechada()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 porta = s.serverPort();
    s.close();
    return porta;
}

} // namespace

class TesteServidor : public QObject {
    Q_OBJECT

    Servidor m_srv = Servidor::doAmbiente();
    QTemporaryDir m_local;                   // the workstation: demo, settings, output folders
    std::unique_ptr<QTemporaryDir> m_remoto; // the suite's base folder on the server
    QString m_baseRemota;

    QString local(const QString& nome) const { return m_local.filePath(nome); }
    Credencial credencialCerta() const { return {m_srv.usuario, m_srv.senha}; }

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_srv.falha.isEmpty())
            QFAIL(qPrintable(QStringLiteral("o servidor Firebird de teste não iniciou: ") + m_srv.falha));
        QVERIFY2(!m_srv.dados.isEmpty() && !m_srv.usuario.isEmpty() && !m_srv.senha.isEmpty(),
                 "faltam TRELM_TESTE_SERVIDOR_DADOS, _USUARIO ou _SENHA");
        QVERIFY(m_local.isValid());

        // The demo, made by the embedded engine on this machine, and a copy of its databases where
        // the server keeps the suite's: a base folder ending in VARN_8, as installations have it.
        const Execucao demo = rodar({QStringLiteral("demo"), QStringLiteral("--pasta"), local(QStringLiteral("demo"))},
                                    {}, local(QStringLiteral("config")));
        QVERIFY2(demo.status == 0, qPrintable(demo.erros));
        m_remoto = std::make_unique<QTemporaryDir>(m_srv.dados + QStringLiteral("/base-XXXXXX"));
        QVERIFY(m_remoto->isValid());
        m_baseRemota = m_remoto->path() + QStringLiteral("/VARN_8/");
        for (const QString& base : {QStringLiteral("ARQ2017/VARN2017.FDB"), QStringLiteral("TABDEF/TCE_PCASP.FDB")})
            QVERIFY(copiar(local(QStringLiteral("demo/")) + base, m_baseRemota + base));
        QVERIFY(escreverIniServidor(local(QStringLiteral("servidor.ini")), m_srv.endereco, m_baseRemota));
    }

    // The same database gives the same files, byte for byte, through the server as through the
    // embedded engine. Each run works on its own copy: the two engines never share a file.
    void mesmosArquivosQueEmbarcado()
    {
        Execucao embarcado, servidor;
        QString saidaEmbarcado, saidaServidor;
        // The identification file carries the day's date: both runs must fall on the same day.
        for (int tentativa = 0; tentativa < 2; ++tentativa) {
            const QDate dia = QDate::currentDate();
            saidaEmbarcado = local(QStringLiteral("embarcado-%1").arg(tentativa));
            saidaServidor = local(QStringLiteral("servidor-%1").arg(tentativa));
            QVERIFY(QDir().mkpath(saidaEmbarcado) && QDir().mkpath(saidaServidor));
            embarcado = rodar(gerarMensal(local(QStringLiteral("demo/VARN.INI")), saidaEmbarcado), {},
                              local(QStringLiteral("config")));
            servidor = rodar(gerarMensal(local(QStringLiteral("servidor.ini")), saidaServidor), credencialCerta(),
                             local(QStringLiteral("config")));
            if (QDate::currentDate() == dia)
                break;
        }
        // 1 is a run that ends with warnings (a file left out of the order, a logged
        // problem); both engines must end the same way.
        QVERIFY2(embarcado.status == 0 || embarcado.status == 1, qPrintable(embarcado.saida + embarcado.erros));
        QCOMPARE(servidor.status, embarcado.status);
        QCOMPARE(servidor.saida, embarcado.saida);
        QCOMPARE(servidor.erros, embarcado.erros);

        const QMap<QString, QByteArray> esperados = arquivos(saidaEmbarcado);
        const QMap<QString, QByteArray> obtidos = arquivos(saidaServidor);
        QVERIFY(esperados.contains(QStringLiteral("IDE.TXT")));
        QCOMPARE(obtidos.keys(), esperados.keys());
        for (auto i = esperados.cbegin(); i != esperados.cend(); ++i) {
            QVERIFY2(!i.value().isEmpty(), qPrintable(i.key()));
            QVERIFY2(obtidos.value(i.key()) == i.value(), qPrintable(i.key() + QStringLiteral(" difere")));
        }
    }

    // What users meet when the server cannot be used: the message of the failed connection with
    // Firebird's reason, a failure status, no file, and never the credentials.
    void falhasDeConexao_data()
    {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("motivo");

        const QString senhaErrada = m_srv.senha + QStringLiteral("x9");
        const QString naoDefinido =
            QStringLiteral("Your user name and password are not defined. Ask your database administrator to set "
                           "up a Firebird login.");
        QTest::newRow("servidor fora do ar")
            << QStringLiteral("localhost/%1").arg(portaFechada()) << m_baseRemota << m_srv.usuario << m_srv.senha
            << QStringLiteral("Unable to complete network request to host \"localhost\". - Failed to "
                              "establish a connection.");
        QTest::newRow("senha errada") << m_srv.endereco << m_baseRemota << m_srv.usuario << senhaErrada << naoDefinido;
        QTest::newRow("sem credenciais") << m_srv.endereco << m_baseRemota << QString() << QString() << naoDefinido;
        const QString ausente = m_remoto->path() + QStringLiteral("/outra/VARN_8/");
        QTest::newRow("base ausente no servidor")
            << m_srv.endereco << ausente << m_srv.usuario << m_srv.senha
            << QStringLiteral("I/O error during \"open\" operation for file \"%1ARQ2017/VARN2017.FDB\" - "
                              "Error while trying to open file - No such file or directory")
                   .arg(ausente);
    }

    void falhasDeConexao()
    {
        QFETCH(QString, servidor);
        QFETCH(QString, base);
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(QString, motivo);
        QVERIFY(!servidor.endsWith(QStringLiteral("/0")));

        const QString ini = local(QStringLiteral("falha.ini"));
        QVERIFY(escreverIniServidor(ini, servidor, base));
        QTemporaryDir saida;
        const Execucao e = rodar(gerarMensal(ini, saida.path()), {usuario, senha}, local(QStringLiteral("config")));

        QCOMPARE(e.status, 3);
        QCOMPARE(e.saida, QString());
        QCOMPARE(e.erros, QStringLiteral("Erro ao Conectar!!!\nErro: ") + motivo + u'\n');
        QCOMPARE(QDir(saida.path()).entryList(QDir::Files), QStringList());
        for (const QString& segredo : {m_srv.usuario, m_srv.senha, senha})
            if (!segredo.isEmpty())
                QVERIFY2(!QString(e.saida + e.erros).contains(segredo, Qt::CaseInsensitive), "credencial à mostra");
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Servidor s = Servidor::doAmbiente();
    if (s.endereco.isEmpty() && s.falha.isEmpty()) {
        std::fprintf(stderr, "Sem servidor Firebird de teste (TRELM_TESTE_SERVIDOR): scripts/test inicia um.\n");
        return 77;
    }
    TesteServidor t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_servidor.moc"
