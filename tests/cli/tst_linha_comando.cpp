// The command line as users and scripts meet it: settings that cannot work are named before any
// connection, an entity or exercise that does not exist is refused, a run never claims a success it
// did not have, and no command needs a display.
#include "ambiente_teste.h"
#include "gerador_teste.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes the bytes in place of anything the file held before, so a test can overwrite a settings
// file that its environment already created.
void escrever(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

// Builds a monthly "gerar" command for March. The settings file and the output folder come from
// the caller, and the entity defaults to 1, which is the one the test databases register.
QStringList gerar(const QString& ini, const QString& saida, const QString& entidade = QStringLiteral("1"))
{
    return {QStringLiteral("gerar"),
            QStringLiteral("--tipo"),
            QStringLiteral("MENSAL"),
            QStringLiteral("--mes"),
            QStringLiteral("03"),
            QStringLiteral("--entidade"),
            entidade,
            QStringLiteral("--saida"),
            saida,
            QStringLiteral("--ini"),
            ini};
}

} // namespace

// Every test shares one temporary folder for its settings files and its outputs. Each test that
// needs a database builds its own AmbienteTeste.
class TesteLinhaComando : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;

private Q_SLOTS:
    // Each setting that cannot work is named, with the file's path and the key, before any
    // connection is tried.
    void configuracaoInvalida_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ausente") << QByteArray() << "não foi encontrado";
        QTest::newRow("vazio") << QByteArray("  \n\n") << "está vazio";
        QTest::newRow("sem seção") << QByteArray("[OUTRA]\nANO=2017\n") << "não tem a seção [VARN]";
        QTest::newRow("sem ANO") << QByteArray("[VARN]\nServidor=\n") << "falta a chave ANO da seção [VARN]";
        QTest::newRow("ANO de dois dígitos") << QByteArray("[VARN]\nANO=17\n") << "informa ANO=17 na seção [VARN]";
        QTest::newRow("ANO com letras") << QByteArray("[VARN]\nANO=20x7\n") << "informa ANO=20x7 na seção [VARN]";
    }
    // Each case expects status 3 and a message naming both the settings file's path and the key.
    void configuracaoInvalida()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, mensagem);
        // Each row writes its own file, named after its data tag, so a file from an earlier row
        // never meets a later one.
        const QString ini = pasta.filePath(QStringLiteral("VARN-%1.INI").arg(QTest::currentDataTag()));
        if (!conteudo.isNull())
            escrever(ini, conteudo);
        const ProgramaExecutado r = executarPrograma(gerar(ini, pasta.path()));
        QCOMPARE(r.status, 3);
        QVERIFY2(r.erro.contains(ini), qPrintable(r.erro));
        QVERIFY2(r.erro.contains(mensagem), qPrintable(r.erro));
        // The connection message must be absent; this shows the settings were judged before any
        // attempt to connect.
        QVERIFY(!r.erro.contains(QStringLiteral("Erro ao Conectar")));
    }

    // Blanks around "=" and after a value are the editor's: the settings still work.
    void brancosNaoContam()
    {
        AmbienteTeste amb;
        amb.sql(QStringLiteral("insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');"));
        amb.liberar();
        // Replaces the environment's settings file with one that has blanks around "=" and after
        // each value.
        escrever(amb.arquivoIni(),
                 QStringLiteral("[VARN]\nANO = 2017  \nCaminho_Base_Dados =  %1  \n").arg(amb.pasta()).toUtf8());
        const ProgramaExecutado r = executarPrograma({QStringLiteral("numerar"), QStringLiteral("--mes"),
                                                      QStringLiteral("03"), QStringLiteral("--entidade"),
                                                      QStringLiteral("7"), QStringLiteral("--ini"), amb.arquivoIni()});
        // An unregistered entity gives status 2 and this exact message. Reaching that check proves
        // the padded ANO and path were read correctly and the database was opened.
        QCOMPARE(r.status, 2);
        QCOMPARE(r.erro.trimmed(), QStringLiteral("Entidade 7 não cadastrada"));
    }

    // An entity absent from the database is refused with status 2, which keeps it apart from the
    // settings errors that end with 3.
    void entidadeNaoCadastrada()
    {
        AmbienteTeste amb;
        amb.sql(QStringLiteral("insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');"));
        amb.liberar();
        const ProgramaExecutado r = executarPrograma(gerar(amb.arquivoIni(), pasta.path(), QStringLiteral("99")));
        QCOMPARE(r.status, 2);
        QVERIFY2(r.erro.contains(QStringLiteral("Entidade 99 não cadastrada")), qPrintable(r.erro));
    }

    void exercicioDoCliente_data()
    {
        QTest::addColumn<QString>("mexer");
        QTest::addColumn<QString>("mensagem");
        // The null row inserts into cadcli without the MEXER column, so the column is left null.
        // The other row stores a year of only two digits.
        QTest::newRow("nulo") << QString() << "não informa o exercício (coluna MEXER)";
        QTest::newRow("dois dígitos") << "17"
                                      << "é \"17\", que não é um ano de quatro dígitos";
    }
    void exercicioDoCliente()
    {
        QFETCH(QString, mexer);
        QFETCH(QString, mensagem);
        AmbienteTeste amb;
        amb.sql(
            mexer.isNull()
                ? QStringLiteral("insert into cadcli (cod_munic, est) values ('0217', 'GO');")
                : QStringLiteral("insert into cadcli (mexer, cod_munic, est) values ('%1', '0217', 'GO');").arg(mexer));
        amb.liberar();
        const ProgramaExecutado r = executarPrograma(gerar(amb.arquivoIni(), pasta.path()));
        // An unusable exercise counts as a settings error (status 3), even though it lives in the
        // database and not in the INI file.
        QCOMPARE(r.status, 3);
        QVERIFY2(r.erro.contains(mensagem), qPrintable(r.erro));
    }

    // The embedded engine gives a database to one process at a time: the message says so, in
    // Portuguese, and how several users share it.
    void baseAbertaPorOutroPrograma()
    {
        AmbienteTeste amb;
        // Without liberar, this test's own process still holds the database when the program tries
        // to open it.
        amb.sql(QStringLiteral("insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');"));
        // This test's process keeps it open.
        const ProgramaExecutado r = executarPrograma(gerar(amb.arquivoIni(), pasta.path()));
        QCOMPARE(r.status, 3);
        QVERIFY2(r.erro.contains(QStringLiteral("está aberta por outro programa")), qPrintable(r.erro));
        // The message must also point to a Firebird server as the way for several users to share
        // the database.
        QVERIFY(r.erro.contains(QStringLiteral("servidor Firebird")));
    }

    // No command, wrong ones included, ever needs a display; the main window without one says why.
    void semTela()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removes every variable through which Qt could find a display or be given a platform, so
        // each run below has none.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(v));
        // The misspelled command "gerr", with a dangling "--tipo", must end with status 64 and the
        // usage text.
        ProgramaExecutado r = executarPrograma({QStringLiteral("gerr"), QStringLiteral("--tipo")}, env);
        QCOMPARE(r.status, 64);
        QVERIFY(r.erro.contains(QStringLiteral("uso:")));
        r = executarPrograma({QStringLiteral("--help")}, env);
        QCOMPARE(r.status, 0);
        r = executarPrograma({QStringLiteral("gerar"), QStringLiteral("--help")}, env);
        QCOMPARE(r.status, 0);
        // With no command the program means the main window. The settings path does not exist, yet
        // the expected message is about the missing display.
        r = executarPrograma({QStringLiteral("--ini"), QStringLiteral("/nao/existe.ini")}, env);
        QCOMPARE(r.status, 3);
        QVERIFY2(r.erro.contains(QStringLiteral("precisa de uma tela gráfica")), qPrintable(r.erro));
    }

    // The settings file named here is never written. The repeated option must still be reported
    // with status 64.
    void opcaoRepetida()
    {
        QStringList args = gerar(pasta.filePath(QStringLiteral("VARN.INI")), pasta.path());
        args << QStringLiteral("--mes") << QStringLiteral("04");
        const ProgramaExecutado r = executarPrograma(args);
        QCOMPARE(r.status, 64);
        QVERIFY(r.erro.contains(QStringLiteral("a opção --mes foi informada mais de uma vez")));
    }
};

QTEST_GUILESS_MAIN(TesteLinhaComando)
#include "tst_linha_comando.moc"
