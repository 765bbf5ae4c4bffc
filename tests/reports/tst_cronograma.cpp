/*
 * Checks the monthly disbursement schedule: how tpDoPrefixo numbers revenue prefixes, the revenue
 * and expense row lists that tabelasCronograma builds from one fixture, and the report model
 * anexoCronogramaMensal builds from the same March context. Rows are listed as "tp name" and must
 * come in ascending tp, with the fixed headings placed among the codes found in the data. The full
 * model is checked by its title, its section count and a stored band file.
 */
#include "campos_teste.h"
#include "contexto_teste.h"
#include "cronograma_mensal.h"

#include <QTest>

namespace {

// Revenue codes of every placement (current, a restitution "91", a FUNDEB deduction "95" with its
// "917" forecast, a code stored as "9."), a forecast under its line's own code (no code of its own),
// another entity's, a forecast of a code the entity does not use; expense of three groups with their schedule, liquidations and an annulment of one;
// collections and liquidations after March.
const char* const kFixture = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome) values (1, 'PREFEITURA MUNICIPAL');
    insert into tabempresa (empresa, nome) values (2, 'CAMARA MUNICIPAL');
    insert into rectab (codre, nomre) values ('1000.00.00.00', 'RECEITAS CORRENTES');
    insert into rectab (codre, nomre) values ('1100.00.00.00', 'RECEITA TRIBUTÁRIA');
    insert into rectab (codre, nomre) values ('1700.00.00.00', 'TRANSFERÊNCIAS CORRENTES');
    insert into rectab (codre, nomre) values ('9100.00.00.00', 'DEDUÇÕES DA RECEITA CORRENTE');
    insert into rectab (codre, nomre) values ('9500.00.00.00', 'DEDUÇÕES PARA O FUNDEB');
    insert into rectab (codre, nomre) values ('9.00.00.00.00', 'DEDUÇÕES ANTIGAS');
    insert into recdis (ficha, empresa, extra, codre) values (1, 1, 'N', '1112.02.00.01');
    insert into recdis (ficha, empresa, extra, codre) values (2, 1, 'N', '1721.01.02.01');
    insert into recdis (ficha, empresa, extra, codre) values (3, 1, 'N', '9112.02.00.01');
    insert into recdis (ficha, empresa, extra, codre) values (4, 1, 'N', '95.1721.01.02');
    insert into recdis (ficha, empresa, extra, codre) values (5, 1, 'N', '9.1721.01.02');
    insert into recdis (ficha, empresa, extra, codre) values (6, 2, 'N', '1112.02.00.01');
    insert into recdis (ficha, empresa, extra, codre) values (7, 1, 'S', '1112.99.00.01');
    insert into prerec (ficha, codre, pjaneiro, pfevereiro, pmarco, pabril, pmaio, pjunho, pjulho, pagosto,
                        psetembro, poutubro, pnovembro, pdezembro)
        values (1, null, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 101.50);
    insert into prerec (ficha, codre, pjaneiro, pfevereiro, pmarco, pabril, pmaio, pjunho, pjulho, pagosto,
                        psetembro, poutubro, pnovembro, pdezembro)
        values (2, '1721.01.02.01', 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000);
    insert into prerec (ficha, codre, pjaneiro, pfevereiro, pmarco, pabril, pmaio, pjunho, pjulho, pagosto,
                        psetembro, poutubro, pnovembro, pdezembro)
        values (4, '91721.01.02', -200, -200, -200, -200, -200, -200, -200, -200, -200, -200, -200, -200);
    insert into prerec (ficha, codre, pjaneiro, pmarco) values (6, '1112.02.00.01', 5555, 5555);
    insert into prerec (ficha, codre, pjaneiro, pmarco) values (3, '1113.05.01.01', 77, 77);
    insert into receit (nlanc, ficha, dtlan, varec) values (1, 1, '2017-01-10', 90.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (2, 1, '2017-03-10', 110.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (3, 1, '2017-04-10', 999.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (4, 2, '2017-02-10', 950.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (5, 4, '2017-03-10', -190.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (6, 3, '2017-03-11', -5.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (7, 5, '2017-03-12', -1.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (8, 6, '2017-03-12', 4444.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (9, 7, '2017-03-12', 3333.00);
    insert into tabcatec (catec, nome) values ('3.1', 'PESSOAL E ENCARGOS SOCIAIS');
    insert into tabcatec (catec, nome) values ('3.3', 'OUTRAS DESPESAS CORRENTES');
    insert into tabcatec (catec, nome) values ('4.4', 'INVESTIMENTOS');
    insert into desdis (ficha, empresa, extra, categoria, grupo) values (10, 1, 'N', '3', 1);
    insert into desdis (ficha, empresa, extra, categoria, grupo) values (11, 1, 'N', '3', 3);
    insert into desdis (ficha, empresa, extra, categoria, grupo) values (12, 1, 'N', '4', 4);
    insert into desdis (ficha, empresa, extra, categoria, grupo) values (13, 2, 'N', '3', 1);
    insert into crodes (id, empresa, categoria, grupo, vjaneiro, vfevereiro, vmarco, vabril, vmaio, vjunho, vjulho,
                        vagosto, vsetembro, voutubro, vnovembro, vdezembro)
        values (1, 1, '3', 1, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500);
    insert into crodes (id, empresa, categoria, grupo, vjaneiro, vfevereiro, vmarco, vabril, vmaio, vjunho, vjulho,
                        vagosto, vsetembro, voutubro, vnovembro, vdezembro)
        values (2, 1, '3', 3, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300);
    insert into crodes (id, empresa, categoria, grupo, vjaneiro) values (3, 2, '3', 1, 999);
    insert into despes (pkemp, ficha, nempg, datae, vadem) values (100, 10, 1, '2017-01-05', 3000.00);
    insert into despes (pkemp, ficha, nempg, datae, vadem) values (110, 11, 2, '2017-02-05', 600.00);
    insert into despes (pkemp, ficha, nempg, datae, vadem) values (130, 13, 3, '2017-01-05', 600.00);
    insert into dessub (pkemp, numsub, datae, vadem) values (100, 1, '2017-01-20', 480.00);
    insert into dessub (pkemp, numsub, datae, vadem) values (100, 2, '2017-03-20', 510.00);
    insert into dessub (pkemp, numsub, datae, vadem) values (100, 3, '2017-05-20', 999.00);
    insert into dessub (pkemp, numsub, datae, vadem) values (110, 1, '2017-02-20', 250.00);
    insert into dessub (pkemp, numsub, numsuba, datae, vadem) values (110, 2, 1, '2017-02-21', -50.00);
    insert into dessub (pkemp, numsub, datae, vadem) values (130, 1, '2017-03-20', 444.00);
)";

} // namespace

// Each private slot runs as a test, and tp_data feeds the rows that tp reads.
class TesteCronograma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The prefix's digits order the rows.
    void tp_data()
    {
        QTest::addColumn<QString>("prefixo");
        QTest::addColumn<int>("tp");
        QTest::newRow("11") << "11" << 11;
        QTest::newRow("95") << "95" << 95;
        // A prefix stored as "9." yields only its digit, 9, and an empty prefix yields 0.
        QTest::newRow("9.") << "9." << 9;
        QTest::newRow("vazio") << "" << 0;
    }
    void tp()
    {
        QFETCH(QString, prefixo);
        QFETCH(int, tp);
        QCOMPARE(tpDoPrefixo(prefixo), tp);
    }

    // March: the rows in TP order under their headings; realised amounts only up to March
    // (April's collection and May's liquidation exist); the deductions' forecast from their
    // "917" code; the expense realised from the liquidations, net of their annulments.
    void marco()
    {
        AmbienteTeste amb;
        // fromUtf8 is needed because the fixture's accented titles sit in a plain char literal;
        // the script is fixed to 2017.
        amb.sql(QString::fromUtf8(kFixture));
        // One March context feeds both tabelasCronograma and the report, so the row lists and the
        // bands come from the same data.
        const ContextoAnexo c = contextoTeste(amb, 3);
        // Revenue fichas 1 to 5 are entity 1's current, restitution (9112), FUNDEB (95.) and
        // old-style (9.) codes; ficha 6 is entity 2's and ficha 7 is extra-budget. Ficha 1's
        // forecast has a null codre, ficha 3's forecast is under 1113.05.01.01, a code no entity 1
        // line uses, and ficha 4's −200 a month is under 91721.01.02.
        const TabelasCronograma t = tabelasCronograma(c);
        QStringList receitas;
        for (const LinhaCronograma& l : t.receitas)
            receitas << QStringLiteral("%1 %2").arg(l.tp).arg(l.nome);
        // Headings 1, 10, 20 and 90 appear although none of these four names is in rectab. Tp 10
        // reads "RECEITAS CORRENTE" rather than rectab's "RECEITAS CORRENTES", and 20 appears with
        // no capital revenue in the fixture. Tp 9 comes from ficha 5's "9." code and its rectab
        // row 9.00.00.00.00.
        QCOMPARE(receitas,
                 (QStringList{"1 RECEITA ORCAMENTÁRIA", "9 DEDUÇÕES ANTIGAS", "10 RECEITAS CORRENTE",
                              "11 RECEITA TRIBUTÁRIA", "17 TRANSFERÊNCIAS CORRENTES", "20 RECEITAS DE CAPITAL",
                              "90 DEDUÇÕES", "91 DEDUÇÕES DA RECEITA CORRENTE", "95 DEDUÇÕES PARA O FUNDEB"}));
        QStringList despesas;
        // Expense rows take tabcatec's 3.1, 3.3 and 4.4 as tp 31, 33 and 44, under headings 1, 10
        // and 20.
        for (const LinhaCronograma& l : t.despesas)
            despesas << QStringLiteral("%1 %2").arg(l.tp).arg(l.nome);
        QCOMPARE(despesas,
                 (QStringList{"1 DESPESA ORCAMENTÁRIA", "10 DESPESA CORRENTE", "20 DESPESAS DE CAPITAL",
                              "31 PESSOAL E ENCARGOS SOCIAIS", "33 OUTRAS DESPESAS CORRENTES", "44 INVESTIMENTOS"}));

        // Up to March, ficha 10 has 480 + 510 = 990 liquidated (May's 999 is later), and ficha 11
        // has 250 − 50 = 200, where the −50 annuls liquidation 1 through numsuba. Ficha 1
        // collected 90 + 110 = 200, with April's 999 later.
        const ResultadoAnexo r = anexoCronogramaMensal(c);
        QCOMPARE(r.modelo.titulo, QStringLiteral("CRONOGRAMA MENSAL DE DESEMBOLSO "));
        // Three blocks of four months, revenue above expense, each table with its totals.
        QCOMPARE(r.modelo.secoes.size(), size_t(6));
        // The bands must match cronograma-marco.txt exactly; any difference is printed as the
        // failure message.
        const QString dif = diferencaDasBandas(r.modelo, QStringLiteral("cronograma-marco.txt"));
        QVERIFY2(dif.isEmpty(), qPrintable(dif));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is required for the Q_OBJECT class declared in
// this .cpp.
QTEST_MAIN(TesteCronograma)
#include "tst_cronograma.moc"
