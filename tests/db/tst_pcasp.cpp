/*
 * Checks TPCASP against a test database holding one cadcli row (exercise 2017, state GO, pcasp
 * 'S'), which initTestCase inserts once and every slot shares. Each slot builds a TPCASP from a
 * state, a data-access object and an exercise year, then compares its getters' answers. One slot
 * swaps in a counting access object to see how many getData reads getEstadoUtilizaPcasp causes.
 * Another checks that a year that is not a number makes the constructor throw ErroConversao.
 */
#include "ambiente_teste.h"
#include "pcasp.h"

#include <QTest>

namespace {

// The real reading, counted.
class AcessoContado : public IPCASPDataAccess {
public:
    // Reads still reach the real database through a TPCASPDataVARN over the same TDM; only the
    // calls are tallied on the way.
    explicit AcessoContado(TDM& dm) : m_real(dm) {}
    std::unique_ptr<ConjuntoDados> getData(const QString& sql, const QVariantMap& parametros) override
    {
        // Only getData is counted; getDataVARN passes straight through, so leiturasPcasp measures
        // getData reads alone.
        ++leiturasPcasp;
        return m_real.getData(sql, parametros);
    }
    std::unique_ptr<ConjuntoDados> getDataVARN(const QString& sql) override { return m_real.getDataVARN(sql); }
    // Public so a test can read it before and after a call and compare the two values.
    int leiturasPcasp = 0;

private:
    TPCASPDataVARN m_real;
};

} // namespace

class TestePcasp : public QObject {
    Q_OBJECT

    AmbienteTeste* amb = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // Created once and deleted in cleanupTestCase, so every slot reads the same database and
        // this single cadcli row.
        amb = new AmbienteTeste;
        amb->sql(QStringLiteral("insert into cadcli (mexer, est, pcasp) values ('2017', 'GO', 'S');"));
    }
    void cleanupTestCase() { delete amb; }

    // Each state appears twice: GO expects false for 2017 and true for 2018, TO false for 2018 and
    // true for 2019.
    void novoEmentario_data()
    {
        QTest::addColumn<QString>("uf");
        QTest::addColumn<QString>("exercicio");
        QTest::addColumn<bool>("novo");
        QTest::newRow("GO 2017") << "GO"
                                 << "2017" << false;
        QTest::newRow("GO 2018") << "GO"
                                 << "2018" << true;
        QTest::newRow("TO 2018") << "TO"
                                 << "2018" << false;
        QTest::newRow("TO 2019") << "TO"
                                 << "2019" << true;
    }
    void novoEmentario()
    {
        QFETCH(QString, uf);
        QFETCH(QString, exercicio);
        QFETCH(bool, novo);
        TPCASP p(uf, std::make_shared<TPCASPDataVARN>(amb->dm()), exercicio);
        QCOMPARE(p.getNovoEmentarioReceita(), novo);
    }

    void estadosPadrao()
    {
        // PE before 2014 takes the standard chart whatever the table says, while its revenue and
        // expenditure lists still follow the table ("N": its own).
        TPCASP pe(QStringLiteral("PE"), std::make_shared<TPCASPDataVARN>(amb->dm()), QStringLiteral("2013"));
        QCOMPARE(pe.getPlanoUFPadrao(), QStringLiteral("SP"));
        QVERIFY(pe.getEstadoUtilizaPlanoPadrao());
        QCOMPARE(pe.getReceitaUFPadrao(), QStringLiteral("PE"));
        QCOMPARE(pe.getDespesaUFPadrao(), QStringLiteral("PE"));

        TPCASP rr(QStringLiteral("RR"), std::make_shared<TPCASPDataVARN>(amb->dm()), QStringLiteral("2013"));
        QCOMPARE(rr.getReceitaUFPadrao(), QStringLiteral("SP"));
        QCOMPARE(rr.getDespesaUFPadrao(), QStringLiteral("SP"));

        TPCASP go(QStringLiteral("GO"), std::make_shared<TPCASPDataVARN>(amb->dm()), QStringLiteral("2017"));
        QCOMPARE(go.getPlanoUFPadrao(), QStringLiteral("GO"));
        QVERIFY(!go.getEstadoUtilizaPlanoPadrao());

        TPCASP ba(QStringLiteral("BA"), std::make_shared<TPCASPDataVARN>(amb->dm()), QStringLiteral("2017"));
        QCOMPARE(ba.getPlanoUFPadrao(), QStringLiteral("SP"));
        QCOMPARE(ba.getReceitaUFPadrao(), QStringLiteral("SP"));
    }

    // The count is taken after construction so reads made by the constructor do not matter; two
    // calls costing exactly one extra read show the second answer comes without reading again.
    void utilizaPcaspLidoUmaVez()
    {
        auto acesso = std::make_shared<AcessoContado>(amb->dm());
        TPCASP p(QStringLiteral("GO"), acesso, QStringLiteral("2017"));
        const int depoisDeCriar = acesso->leiturasPcasp;
        QVERIFY(p.getEstadoUtilizaPcasp()); // GO starts in 2015
        QVERIFY(p.getEstadoUtilizaPcasp());
        QCOMPARE(acesso->leiturasPcasp, depoisDeCriar + 1);

        TPCASP antes(QStringLiteral("GO"), std::make_shared<TPCASPDataVARN>(amb->dm()), QStringLiteral("2014"));
        // The same state one year earlier, 2014, must answer false.
        QVERIFY(!antes.getEstadoUtilizaPcasp());
        // PA in 2014 with the client's PCASP on needs no reading.
        auto acessoPa = std::make_shared<AcessoContado>(amb->dm());
        TPCASP pa(QStringLiteral("PA"), acessoPa, QStringLiteral("2014"));
        // If the count is unchanged after the call, the answer was reached without any getData
        // read.
        const int leituras = acessoPa->leiturasPcasp;
        QVERIFY(pa.getEstadoUtilizaPcasp());
        QCOMPARE(acessoPa->leiturasPcasp, leituras);
    }

    void exercicioInvalido()
    {
        // The year "20x7" is rejected while the object is being built, before any getter is
        // called.
        QVERIFY_THROWS_EXCEPTION(
            ErroConversao,
            TPCASP(QStringLiteral("GO"), std::make_shared<TPCASPDataVARN>(amb->dm()), QStringLiteral("20x7")));
    }
};

QTEST_GUILESS_MAIN(TestePcasp)
#include "tst_pcasp.moc"
