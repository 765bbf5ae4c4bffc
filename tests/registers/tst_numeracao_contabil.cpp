#include "ambiente_teste.h"
#include "conjunto_dados.h"
#include "erros.h"
#include "mensagens_capturadas.h"
#include "numeracao_contabil.h"

#include <QProcess>
#include <QTest>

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
        QVERIFY_THROWS_EXCEPTION(ErroBanco, n.numerar(1, 6));
        QCOMPARE(numeros(amb), (QList<int>{40, 40, 40, 40, 40}));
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
