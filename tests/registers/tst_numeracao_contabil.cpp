#include "ambiente_teste.h"
#include "conexao.h"
#include "conjunto_dados.h"
#include "consulta.h"
#include "erros.h"
#include "espera_bloqueio.h"
#include "instalacao.h"
#include "mensagens_capturadas.h"
#include "numeracao_contabil.h"

#include <QProcess>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

namespace {

const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp, trava) values (1, 'PREFEITURA', 1, '01', '2017-12-31');
    insert into tabempresa (empresa, nome, tipo, codaudesp, trava) values (3, 'AUTARQUIA SEM CODIGO', 3, '03', '2017-12-31');
)";

// id -> seq_sagres of the rows, in id order.
QList<int> numeros(AmbienteTeste& amb)
{
    ConjuntoDados cds;
    cds.abrir(amb.dm().Conexao, QStringLiteral("select id, seq_sagres from condia_tce order by id"));
    QList<int> r;
    for (const Linha l : cds)
        r << (l["seq_sagres"].isNull() ? -1 : int(l["seq_sagres"].inteiro()));
    return r;
}

void linha(AmbienteTeste& amb, int id, int ug, const char* data, const char* ie, const char* evento, const char* chave,
           const char* seq = "null")
{
    amb.sql(QStringLiteral("insert into condia_tce (id, ug, datae, ie, evento, chave, seq_sagres) values (%1, %2, "
                           "'%3', %4, %5, %6, %7);")
                .arg(id)
                .arg(ug)
                .arg(QLatin1StringView(data), QLatin1StringView(ie),
                     evento ? QStringLiteral("'%1'").arg(QLatin1StringView(evento)) : QStringLiteral("null"),
                     chave ? QStringLiteral("'%1'").arg(QLatin1StringView(chave)) : QStringLiteral("null"),
                     QLatin1StringView(seq)));
}

} // namespace

class TesteNumeracaoContabil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void janeiroComecaEmUmEAgrupa()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        linha(amb, 1, 1, "2017-01-10", "0", "E1", "K1");
        linha(amb, 2, 1, "2017-01-10", "1", "E1", "K1"); // kind 0 reads as 1: the same entry
        linha(amb, 3, 1, "2017-01-10", "2", "E1", "K1"); // another kind, another entry
        linha(amb, 4, 1, "2017-01-05", "1", nullptr, nullptr);
        linha(amb, 5, 1, "2017-01-05", "1", nullptr, nullptr); // both "NC": one entry
        linha(amb, 6, 1, "2017-01-05", "1", "NC", "NC");       // "NC" written out is the same entry
        linha(amb, 7, 1, "2017-02-01", "1", "E9", "K9", "77"); // another month keeps its number
        linha(amb, 8, 1, "2017-01-05", "1", "E0", "K0");
        const NumeracaoContabil n(amb.dm().Conexao);
        QCOMPARE(n.verificar(1, 1), std::nullopt);
        QCOMPARE(n.numerar(1, 1), 4);
        // Ordered by kind, date, event and key: 05/01 E0, 05/01 NC, 10/01 kind 1, 10/01 kind 2.
        QCOMPARE(numeros(amb), (QList<int>{3, 3, 4, 2, 2, 2, 77, 1}));
    }

    void mesSeguinteContinua()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        linha(amb, 1, 1, "2017-02-10", "1", "A", "1", "5");
        linha(amb, 2, 1, "2017-02-11", "1", "A", "2", "9");
        linha(amb, 3, 1, "2017-02-12", "1", "A", "3");
        linha(amb, 4, 1, "2017-03-01", "1", "B", "1");
        linha(amb, 5, 1, "2017-03-02", "1", "B", "2", "1");
        linha(amb, 6, 3, "2017-02-10", "1", "A", "1", "50"); // another entity's numbers do not count
        const NumeracaoContabil n(amb.dm().Conexao);
        n.numerar(1, 3);
        QCOMPARE(numeros(amb).mid(3, 2), (QList<int>{10, 11}));
        // A month whose month before has no numbered rows starts at 1.
        linha(amb, 7, 1, "2017-05-03", "1", "C", "1");
        n.numerar(1, 5);
        QCOMPARE(numeros(amb).value(6), 1);
    }

    // The month is numbered a few days at a time, each stretch one statement: the count comes
    // first, then the entries numbered so far after each stretch, up to all of them; the numbers
    // are those of one ranking of the whole month. A missing kind is a kind of its own, sorted
    // first; a row of another year's March is of the month.
    void numeraPorTrechos()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        linha(amb, 1, 1, "2017-03-31", "2", "B", "1");
        linha(amb, 2, 1, "2017-03-01", "0", "E1", "K1");
        linha(amb, 3, 1, "2017-03-01", "1", "E1", "K1");
        linha(amb, 4, 1, "2017-03-02", "null", "E1", "K1");
        linha(amb, 5, 1, "2017-03-02", "2", "A", "1");
        linha(amb, 6, 1, "2017-03-15", "1", nullptr, "K1");
        linha(amb, 7, 1, "2017-03-15", "1", "E1", "K1");
        linha(amb, 8, 1, "2016-03-20", "1", "Z", "Z");
        linha(amb, 9, 1, "2017-03-01", "1", "A", nullptr);
        linha(amb, 10, 1, "2017-02-28", "1", "A", "1", "30"); // the month before: numbers go on from 30
        linha(amb, 11, 1, "2017-04-01", "1", "A", "1", "8");  // the month after keeps its number
        linha(amb, 12, 3, "2017-03-15", "1", "A", "1");       // another entity's row is not numbered
        linha(amb, 13, 1, "2017-03-31", "2", "B", "1");
        int total = -1;
        QList<int> passos;
        QCOMPARE(NumeracaoContabil(amb.dm().Conexao)
                     .numerar(
                         1, 3, [&](int n) { total = n; }, [&](int n) { passos << n; }),
                 8);
        QCOMPARE(total, 8);
        // Eight entries in six stretches: the missing kind; kind 1 on 20/03/2016, 01/03 and
        // 15/03; kind 2 on 02/03 and 31/03.
        QCOMPARE(passos, (QList<int>{1, 2, 4, 6, 7, 8}));
        QCOMPARE(numeros(amb), (QList<int>{38, 34, 34, 31, 37, 36, 35, 32, 33, 30, 8, -1, 38}));
    }

    // A month of many entries: stretches of several days, and the numbers of one ranking of the
    // month, which the database computes here for comparison.
    void trechosDeVariosDias()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        QString script;
        for (int id = 1; id <= 400; ++id) {
            const int dia = 1 + (id * 7) % 31;
            script += QStringLiteral("insert into condia_tce (id, ug, datae, ie, evento, chave) values "
                                     "(%1, 1, '2017-03-%2', %3, %4, '%5');")
                          .arg(id)
                          .arg(dia, 2, 10, QChar(u'0'))
                          .arg(id % 5 == 0 ? 3 : id % 3)
                          .arg(id % 4 == 0 ? QStringLiteral("null") : QStringLiteral("'E%1'").arg(id % 6))
                          .arg(id % 9);
        }
        amb.sql(script);
        ConjuntoDados ranking;
        ranking.abrir(amb.dm().Conexao, QStringLiteral(R"(
            select c.id, dense_rank() over (order by (case when c.ie = 0 then 1 else c.ie end), c.datae,
                                                     coalesce(c.evento, 'NC'), coalesce(c.chave, 'NC')) as n
              from condia_tce c order by c.id)"));
        QList<int> esperados;
        for (const Linha l : ranking)
            esperados << int(l["n"].inteiro());
        int total = 0;
        QList<int> passos;
        QCOMPARE(NumeracaoContabil(amb.dm().Conexao)
                     .numerar(
                         1, 3, [&](int n) { total = n; }, [&](int n) { passos << n; }),
                 *std::max_element(esperados.cbegin(), esperados.cend()));
        QCOMPARE(numeros(amb), esperados);
        QVERIFY2(passos.size() > 10 && passos.size() < 100, qPrintable(QString::number(passos.size())));
        for (qsizetype i = 1; i < passos.size(); ++i)
            QVERIFY(passos[i] > passos[i - 1]);
        QCOMPARE(passos.last(), total);
    }

    void entidadeSemCodigoTambemEhNumerada()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        linha(amb, 1, 3, "2017-04-10", "1", "A", "1");
        linha(amb, 2, 3, "2017-04-11", "1", "A", "1");
        const NumeracaoContabil n(amb.dm().Conexao);
        QCOMPARE(n.numerar(3, 4), 2);
        QCOMPARE(numeros(amb), (QList<int>{1, 2}));
    }

    void travas_data()
    {
        QTest::addColumn<QString>("trava");
        QTest::addColumn<QString>("travaDiario");
        QTest::addColumn<int>("mes");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("razão não lançado") << "null"
                                           << "null" << 1 << "Diário Razão não lançado para a Entidade";
        QTest::newRow("razão até fevereiro") << "'2017-02-28'"
                                             << "null" << 3 << "Diário Razão não Lançado para o Mês";
        QTest::newRow("razão até março") << "'2017-03-01'"
                                         << "null" << 3 << "";
        QTest::newRow("diário travado em março, fevereiro")
            << "'2017-12-31'"
            << "'2017-03-15'" << 2
            << "Não é possivel acertar a numeração do lançamentos do diario, pois o mesmo esta travado até 15/03/2017";
        QTest::newRow("diário travado em março, março") << "'2017-12-31'"
                                                        << "'2017-03-15'" << 3 << "";
        QTest::newRow("diário travado em março, abril") << "'2017-12-31'"
                                                        << "'2017-03-15'" << 4 << "";
    }
    void travas()
    {
        QFETCH(QString, trava);
        QFETCH(QString, travaDiario);
        QFETCH(int, mes);
        QFETCH(QString, recusa);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(QStringLiteral("update tabempresa set trava = %1, travadiario = %2 where empresa = 1;")
                    .arg(trava, travaDiario));
        QCOMPARE(NumeracaoContabil(amb.dm().Conexao).verificar(1, mes).value_or(QString()), recusa);
    }

    void falhaNoMeioNaoMudaNada()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        for (int i = 1; i <= 5; ++i)
            linha(amb, i, 1, qPrintable(QStringLiteral("2017-06-%1").arg(i, 2, 10, QChar(u'0'))), "1", "A", "1", "40");
        amb.sql(QStringLiteral("create exception e_teste 'falha de teste';"
                               "set term ^ ; create trigger t_falha for condia_tce before update as begin "
                               "if (new.seq_sagres = 3) then exception e_teste; end ^ set term ; ^"));
        const NumeracaoContabil n(amb.dm().Conexao);
        // Each day is a statement of its own: the third fails after two have numbered their day.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, n.numerar(1, 6));
        QCOMPARE(numeros(amb), (QList<int>{40, 40, 40, 40, 40}));
        // An interruption told between two statements stops the numbering there, as the command
        // line's does: the days numbered before it are undone too.
        amb.sql(QStringLiteral("drop trigger t_falha;"));
        QVERIFY_THROWS_EXCEPTION(ErroTrelm, n.numerar(1, 6, {}, [](int feitos) {
            if (feitos == 2)
                throw ErroTrelm(QStringLiteral("interrompida"));
        }));
        QCOMPARE(numeros(amb), (QList<int>{40, 40, 40, 40, 40}));
        QCOMPARE(n.numerar(1, 6), 5);
        QCOMPARE(numeros(amb), (QList<int>{1, 2, 3, 4, 5}));
    }

    // Another user holds a row of the month's last day. The numbering waits for it at most the
    // installation's limit, saying it waits; when it gives up nothing is numbered, not even the
    // days before; when the other user lets go in time the whole month is.
    void esperaOutroUsuario_data()
    {
        QTest::addColumn<int>("segurarMs");
        QTest::addColumn<bool>("numerado");
        QTest::newRow("desiste") << 4500 << false;
        QTest::newRow("liberado a tempo") << 700 << true;
    }
    void esperaOutroUsuario()
    {
        QFETCH(int, segurarMs);
        QFETCH(bool, numerado);
        Instalacao limite;
        limite.esperaBloqueio = 2;
        definirInstalacao(limite);
        std::mutex mutexAvisos;
        QStringList avisos;
        definirAvisoEspera([&](const QString& t) {
            std::lock_guard trava(mutexAvisos);
            avisos << t;
        });
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        for (int i = 1; i <= 5; ++i)
            linha(amb, i, 1, qPrintable(QStringLiteral("2017-06-%1").arg(i, 2, 10, QChar(u'0'))), "1", "A", "1", "40");
        std::promise<void> travou;
        std::thread outro([&amb, &travou, segurarMs] {
            const QString nome = QStringLiteral("outro-usuario");
            {
                QSqlDatabase db = abrirConexaoFirebird(nome, amb.baseSuite(), {});
                db.transaction();
                executar(db, QStringLiteral("update condia_tce set discri = 'outro' where id = 5"));
                travou.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(segurarMs));
                db.rollback();
                db.close();
            }
            QSqlDatabase::removeDatabase(nome);
        });
        travou.get_future().wait();
        const NumeracaoContabil n(amb.dm().Conexao);
        if (numerado) {
            QCOMPARE(n.numerar(1, 6), 5);
            QCOMPARE(numeros(amb), (QList<int>{1, 2, 3, 4, 5}));
        } else {
            QVERIFY_THROWS_EXCEPTION(ErroBloqueio, n.numerar(1, 6));
            QCOMPARE(numeros(amb), (QList<int>{40, 40, 40, 40, 40}));
            std::lock_guard trava(mutexAvisos);
            QCOMPARE(avisos.size(), 1);
            QVERIFY(avisos[0].startsWith(QStringLiteral("Aguardando outro usuário liberar")));
        }
        outro.join();
        definirAvisoEspera({});
        definirInstalacao(Instalacao{});
    }

    void linhaDeComando()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        linha(amb, 1, 1, "2017-03-10", "1", "A", "1");
        amb.sql(QStringLiteral("update tabempresa set travadiario = '2017-04-30' where empresa = 1;"));
        amb.liberar();
        auto rodar = [&](const QStringList& args, QString* err = nullptr, const QString& ini = {}) {
            QProcess p;
            p.start(QStringLiteral(TRELM_PROGRAMA),
                    QStringList{QStringLiteral("numerar")} + args +
                        QStringList{QStringLiteral("--ini"), ini.isEmpty() ? amb.arquivoIni() : ini});
            p.waitForFinished(60000);
            if (err)
                *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitCode();
        };
        QString err;
        QCOMPARE(
            rodar({QStringLiteral("--mes"), QStringLiteral("13"), QStringLiteral("--entidade"), QStringLiteral("1")}),
            64);
        QCOMPARE(
            rodar({QStringLiteral("--mes"), QStringLiteral("03"), QStringLiteral("--entidade"), QStringLiteral("1")},
                  &err),
            2);
        QVERIFY(err.startsWith(QStringLiteral("Não é possivel acertar a numeração do lançamentos do diario")));
        QCOMPARE(
            rodar({QStringLiteral("--mes"), QStringLiteral("04"), QStringLiteral("--entidade"), QStringLiteral("1")}),
            0);
        QCOMPARE(
            rodar({QStringLiteral("--mes"), QStringLiteral("04"), QStringLiteral("--entidade"), QStringLiteral("1")},
                  &err, QStringLiteral("/nao/existe.ini")),
            3);
        QVERIFY(err.startsWith(QStringLiteral("O arquivo de configuração \"/nao/existe.ini\" não foi encontrado.")));
    }
};

QTEST_GUILESS_MAIN(TesteNumeracaoContabil)
#include "tst_numeracao_contabil.moc"
