// Ctrl-C or a termination signal during gerar or numerar: the statement running is interrupted,
// the program says so and ends with 130, and the database and the output folder are as they were.
#include "ambiente_teste.h"
#include "conjunto_dados.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

// A statement that would run for minutes: a selectable procedure counting to a large number.
const char* const kLento = R"(
    set term ^ ;
    create procedure lento returns (x integer) as
    declare i integer = 0;
    begin
      while (i < 500000000) do i = i + 1;
      x = 1;
      suspend;
    end ^
    set term ; ^
)";

const char* const kMunicipio = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp, trava) values (1, 'PREFEITURA', 1, '01', '2017-12-31');
    insert into tabunidade (codlo, nome, codaudesp) values (1, 'GABINETE', '01');
    insert into desdis (ficha, empresa, codlo, extra) values (1, 1, 1, 'N');
)";

// Runs the program until `pronto` shows on its standard output, sends `sinal`, and waits for its end.
struct Interrompido {
    int status = -1;
    QString erro;
    qint64 depoisDoSinal = 0;
};
Interrompido interromper(const QStringList& args, const QString& pronto, int sinal)
{
    QProcess p;
    p.start(QStringLiteral(TRELM_PROGRAMA), args);
    QString saida;
    QElapsedTimer espera;
    espera.start();
    while (!saida.contains(pronto) && espera.elapsed() < 120000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(200);
        saida += QString::fromUtf8(p.readAllStandardOutput());
    }
    // Inside the slow statement now, or about to be.
    QTest::qWait(1500);
    QElapsedTimer relogio;
    relogio.start();
    ::kill(static_cast<pid_t>(p.processId()), sinal);
    Interrompido r;
    if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit)
        r.status = p.exitCode();
    else
        p.kill();
    r.depoisDoSinal = relogio.elapsed();
    r.erro = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

class TesteInterrupcao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The run is stopped in its second file, whose responsible persons take minutes to read: the
    // first file stays complete, the second is not left behind in part.
    void gerar_data()
    {
        QTest::addColumn<int>("sinal");
        QTest::newRow("Ctrl-C") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }
    void gerar()
    {
        QFETCH(int, sinal);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipio));
        amb.sql(QString::fromUtf8(kLento));
        amb.sql(QStringLiteral(R"(
            create table resp_base (codigo integer, empresa integer, tipo_resp varchar(40), cpf varchar(14),
              nome varchar(60), cargo varchar(60), endereco varchar(60), numero varchar(11), bairro varchar(40),
              municipio varchar(40), estado char(2), cep varchar(9), dddfone varchar(3), fone varchar(9),
              email varchar(100), crc varchar(11), uf_crc char(2), oab varchar(8), ufoab char(2), provimento smallint,
              cnpj_empresa_terc varchar(18), razao_empresa_terc varchar(80), escolaridade smallint, data_inicio date,
              data_fim date, resp_emp varchar(1), resp_liq varchar(1), resp_pag varchar(1));
            drop table responsaveis;
            create view responsaveis as select b.* from resp_base b, lento l where l.x = 1;
        )"));
        amb.liberar();
        QTemporaryDir saida;
        const Interrompido r = interromper({QStringLiteral("gerar"), QStringLiteral("--tipo"), QStringLiteral("MENSAL"),
                                            QStringLiteral("--mes"), QStringLiteral("03"), QStringLiteral("--entidade"),
                                            QStringLiteral("1"), QStringLiteral("--saida"), saida.path(),
                                            QStringLiteral("--ini"), amb.arquivoIni()},
                                           QStringLiteral("IDE.TXT"), sinal);
        QCOMPARE(r.status, 130);
        QVERIFY2(r.erro.contains(QStringLiteral("Operação interrompida pelo usuário")), qPrintable(r.erro));
        // Well before the statement could have ended by itself.
        QVERIFY2(r.depoisDoSinal < 20000, qPrintable(QString::number(r.depoisDoSinal)));
        QCOMPARE(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("IDE.TXT")});
    }

    // A desktop logging out sends the main window a termination signal: it closes as "Sair" does,
    // without asking (a question would keep it open until killed).
    void janelaPrincipal()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipio));
        amb.liberar();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), amb.pasta());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TRELM_PROGRAMA), {QStringLiteral("--ini"), amb.arquivoIni()});
        QVERIFY(p.waitForStarted());
        QVERIFY(!p.waitForFinished(3000)); // the window is up
        ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }

    // The numbering of a month is one transaction: interrupted, it leaves every number as it was.
    void numerar()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipio));
        amb.sql(QString::fromUtf8(kLento));
        amb.sql(QStringLiteral(R"(
            insert into condia_tce (id, ug, datae, ie, evento, chave) values (1, 1, '2017-03-10', 1, 'A', '1');
            insert into condia_tce (id, ug, datae, ie, evento, chave) values (2, 1, '2017-03-11', 1, 'A', '2');
            set term ^ ;
            create trigger t_lento for condia_tce before update as
            declare x integer;
            begin
              select x from lento into x;
            end ^
            set term ; ^
        )"));
        amb.liberar();
        const Interrompido r =
            interromper({QStringLiteral("numerar"), QStringLiteral("--mes"), QStringLiteral("03"),
                         QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--ini"), amb.arquivoIni()},
                        QString(), SIGTERM);
        QCOMPARE(r.status, 130);
        QVERIFY2(r.erro.contains(QStringLiteral("Operação interrompida pelo usuário")), qPrintable(r.erro));
        ConjuntoDados c;
        c.abrir(amb.dm().Conexao, QStringLiteral("select count(*) from condia_tce where seq_sagres is not null"));
        QCOMPARE(c[0][0].inteiro(), 0);
    }
};

QTEST_GUILESS_MAIN(TesteInterrupcao)
#include "tst_interrupcao.moc"
