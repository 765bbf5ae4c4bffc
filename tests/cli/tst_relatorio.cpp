/*
 * Runs the program's "relatorio" command as a separate process and checks what a user meets: the
 * help text, usage errors ending with status 64, refusals ending with 2 that write no PDF, a PDF
 * written with or without a display, failures ending with 3, and Ctrl-C ending with 130. One
 * AmbienteTeste, filled from kBase and released once in initTestCase, serves most tests through
 * args(). Tests that need a broken or slow database build a second environment and switch to it by
 * replacing the value of --ini, which args() always puts last.
 */
#include "ambiente_teste.h"
#include "anexo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

// Exit code, standard output and standard error of one run.
struct Execucao {
    // Stays -1 unless the program ended normally, so a crash never matches an expected status.
    int status = -1;
    QString saida;
    QString erros;
};

// The program itself, as a user runs it; `semTela` takes away every trace of a display.
Execucao rodar(const QStringList& args, bool semTela = false)
{
    QProcess p;
    if (semTela) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(v));
        p.setProcessEnvironment(env);
    }
    p.start(QStringLiteral(TRELM_PROGRAMA), QStringList{QStringLiteral("relatorio")} + args);
    p.waitForFinished(120000);
    // Both streams are read only after the wait, since the whole output is needed by then.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Entity 1 is ordinary. Entity 3 is of type 5 and marked incorporated, and recusas expects it to
// be refused as if absent. One IPTU revenue of 10.00 in March 2017 gives rendas-locais something
// to print.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo) values (1, 'Prefeitura', 1);
    insert into tabempresa (empresa, nome, tipo, incorporado) values (3, 'Incorporada', 5, 'S');
    insert into rectab (codre, nomre) values ('1112.02.00.01', 'IPTU - PRINCIPAL');
    insert into recdis (ficha, empresa, extra, codre) values (1, 1, 'N', '1112.02.00.01');
    insert into receit (nlanc, ficha, dtlan, varec) values (1, 1, '2017-03-10', 10.00);
)";

} // namespace

class TesteRelatorio : public QObject {
    Q_OBJECT

    AmbienteTeste* amb = nullptr;
    // Every PDF of these tests goes into this one folder, under names that differ by test and row.
    QTemporaryDir saida;

    // The mês is fixed at 03 to match the March revenue in kBase. --ini comes last, so callers can
    // replace it through last().
    QStringList args(const QString& anexo, const QString& entidade, const QString& pdf) const
    {
        return {QStringLiteral("--anexo"),    anexo,
                QStringLiteral("--mes"),      QStringLiteral("03"),
                QStringLiteral("--entidade"), entidade,
                QStringLiteral("--saida"),    pdf,
                QStringLiteral("--ini"),      amb->arquivoIni()};
    }

private Q_SLOTS:
    // A single database serves every test that uses args() unchanged. liberar is called before any
    // run; tst_linha_comando shows that a database still held by the test process is refused.
    void initTestCase()
    {
        amb = new AmbienteTeste;
        amb->sql(QString::fromUtf8(kBase));
        amb->liberar();
    }
    void cleanupTestCase() { delete amb; }

    void ajuda()
    {
        const Execucao e = rodar({QStringLiteral("--help")});
        QCOMPARE(e.status, 0);
        // The help must list each annex both by its command-line name and by its title, and must
        // mention --saida.
        for (const char* texto :
             {"rendas-locais", "Rendas Locais", "receitas-despesas-extras", "Relação Receita e Despesas Extras",
              "balancete-financeiro", "Balancete Financeiro", "--saida"})
            QVERIFY2(e.saida.contains(QString::fromUtf8(texto)), texto);
    }

    void usoErrado_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        const QString pdf = QStringLiteral("x.pdf");
        // Every row here, from no arguments at all to an unknown option such as --formato, must
        // end with 64 and the "relatorio" usage line.
        QTest::newRow("nada") << QStringList{};
        QTest::newRow("anexo desconhecido")
            << QStringList{"--anexo", "nenhum", "--mes", "03", "--entidade", "1", "--saida", pdf};
        QTest::newRow("mês 13") << QStringList{"--anexo", "rendas-locais", "--mes", "13", "--entidade",
                                               "1",       "--saida",       pdf};
        QTest::newRow("entidade não numérica")
            << QStringList{"--anexo", "rendas-locais", "--mes", "03", "--entidade", "um", "--saida", pdf};
        QTest::newRow("sem saída") << QStringList{"--anexo", "rendas-locais", "--mes", "03", "--entidade", "1"};
        QTest::newRow("argumento estranho") << QStringList{"--anexo", "rendas-locais", "--formato", "A3"};
    }
    void usoErrado()
    {
        QFETCH(QStringList, argumentos);
        const Execucao e = rodar(argumentos);
        QCOMPARE(e.status, 64);
        QVERIFY(e.erros.contains(QStringLiteral("uso: trelm-go relatorio")));
    }

    // Refusals before anything is written: an entity that does not exist or is merged, an annex
    // not in this version.
    void recusas_data()
    {
        QTest::addColumn<QString>("anexo");
        QTest::addColumn<QString>("entidade");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("entidade desconhecida") << "rendas-locais"
                                               << "99"
                                               << "A entidade 99 não existe";
        QTest::newRow("entidade incorporada") << "rendas-locais"
                                              << "3"
                                              << "A entidade 3 não existe";
        // Takes the first annex that has no montar and stops there. If every annex has one, that
        // row is not added.
        for (const Anexo& a : anexos())
            if (!a.montar) {
                // The annex is given by nomeTexto(), which is the form the command line takes.
                QTest::newRow("anexo indisponível") << a.nomeTexto() << "1"
                                                    << "Relatório não disponível nesta versão.";
                break;
            }
    }
    void recusas()
    {
        QFETCH(QString, anexo);
        QFETCH(QString, entidade);
        QFETCH(QString, mensagem);
        // Each row writes to the same name, and the last check of recusas shows that a refusal
        // never creates it.
        const QString pdf = saida.filePath(QStringLiteral("recusa.pdf"));
        const Execucao e = rodar(args(anexo, entidade, pdf));
        QCOMPARE(e.status, 2);
        QVERIFY2(e.erros.contains(mensagem), qPrintable(e.erros));
        QVERIFY(!QFile::exists(pdf));
    }

    // Written, also where there is no display at all.
    void gravado_data()
    {
        QTest::addColumn<bool>("semTela");
        QTest::newRow("offscreen") << false;
        QTest::newRow("sem tela") << true;
    }
    void gravado()
    {
        QFETCH(bool, semTela);
        // Each row gets its own file name, so the run without a display cannot find a PDF that the
        // offscreen run left behind.
        const QString pdf = saida.filePath(QStringLiteral("rendas-%1.pdf").arg(semTela));
        const Execucao e = rodar(args(QStringLiteral("rendas-locais"), QStringLiteral("1"), pdf), semTela);
        QCOMPARE(e.status, 0);
        // On success the program prints the path of the PDF it wrote on standard output.
        QVERIFY2(e.saida.contains(pdf), qPrintable(e.saida));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Only the header is checked, not the content.
        QVERIFY(f.readAll().startsWith("%PDF"));
    }

    // Failures: no database where VARN.INI points, a table the annex reads gone, a PDF that
    // cannot be written.
    void falhas()
    {
        const QString pdf = saida.filePath(QStringLiteral("falha.pdf"));
        QStringList semBase = args(QStringLiteral("rendas-locais"), QStringLiteral("1"), pdf);
        // Keeps all the other arguments but points --ini at a new file whose database folder
        // "nada" does not exist.
        semBase.last() = saida.filePath(QStringLiteral("sem-base.ini"));
        QFile ini(semBase.last());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[VARN]\nANO=2017\nCaminho_Base_Dados=%1/\n")
                      .arg(saida.filePath(QStringLiteral("nada")))
                      .toUtf8());
        ini.close();
        Execucao e = rodar(semBase);
        // A connection that cannot be made ends with 3 and the program's own connection message.
        QCOMPARE(e.status, 3);
        QVERIFY2(e.erros.contains(QStringLiteral("Erro ao Conectar!!!")), qPrintable(e.erros));

        // A PDF path inside a folder that does not exist must be named in the error.
        e = rodar(args(QStringLiteral("rendas-locais"), QStringLiteral("1"), QStringLiteral("/nao/existe/x.pdf")));
        QCOMPARE(e.status, 3);
        QVERIFY2(e.erros.contains(QStringLiteral("/nao/existe/x.pdf")), qPrintable(e.erros));

        AmbienteTeste quebrado;
        quebrado.sql(QString::fromUtf8(kBase));
        // A database with the revenue table receit gone, together with the receita_nivel
        // procedure. The error must name RECEIT, and the PDF must not be created.
        quebrado.sql(QStringLiteral("drop procedure receita_nivel; drop table receit;"));
        quebrado.liberar();
        QStringList a = args(QStringLiteral("rendas-locais"), QStringLiteral("1"), pdf);
        a.last() = quebrado.arquivoIni();
        e = rodar(a);
        QCOMPARE(e.status, 3);
        QVERIFY2(e.erros.contains(QStringLiteral("RECEIT")), qPrintable(e.erros));
        QVERIFY(!QFile::exists(pdf));
    }

    // Ctrl-C while the rows are read stops the statement: the program says so, ends with 130, and
    // the PDF of an earlier run under that name is left as it was.
    void interrompido()
    {
        AmbienteTeste lento;
        lento.sql(QString::fromUtf8(kBase));
        // Turns receit into a view joined with a procedure that counts to 500 million, so reading
        // the annex's rows stalls long enough to be interrupted.
        lento.sql(QStringLiteral(R"(
            set term ^ ;
            create procedure lento returns (x integer) as
            declare i integer = 0;
            begin
              while (i < 500000000) do i = i + 1;
              x = 1;
              suspend;
            end ^
            set term ; ^
            drop procedure receita_nivel;
            drop table receit;
            create table receit_base (nlanc integer, ficha integer, dtlan date, varec numeric(15, 2));
            create view receit as select b.* from receit_base b, lento l where l.x = 1;
        )"));
        lento.liberar();
        const QString pdf = saida.filePath(QStringLiteral("anterior.pdf"));
        QFile anterior(pdf);
        QVERIFY(anterior.open(QIODevice::WriteOnly));
        // A file with the same name from an earlier run, holding known bytes, so the test can see
        // that it is neither replaced nor cut short.
        anterior.write("%PDF anterior");
        anterior.close();
        QStringList a = args(QStringLiteral("rendas-locais"), QStringLiteral("1"), pdf);
        a.last() = lento.arquivoIni();

        QProcess p;
        p.start(QStringLiteral(TRELM_PROGRAMA), QStringList{QStringLiteral("relatorio")} + a);
        QVERIFY(p.waitForStarted());
        // Connected and inside the slow statement by then.
        QVERIFY(!p.waitForFinished(4000));
        ::kill(static_cast<pid_t>(p.processId()), SIGINT);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 130);
        const QString erros = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(erros.contains(QStringLiteral("Operação interrompida pelo usuário")), qPrintable(erros));
        QVERIFY(anterior.open(QIODevice::ReadOnly));
        QCOMPARE(anterior.readAll(), QByteArray("%PDF anterior"));
        // Exactly one hidden or visible file may start with "anterior.pdf", so a partial copy
        // beside it under a longer name fails the test.
        QCOMPARE(QDir(saida.path()).entryList({QStringLiteral("anterior.pdf*")}, QDir::Files | QDir::Hidden).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TesteRelatorio)
#include "tst_relatorio.moc"
