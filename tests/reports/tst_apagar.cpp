/*
 * Checks the annexes of expenses payable and of carried-over commitments, and how a carried-over
 * commitment's payments are split. Each report test loads kBase plus one scenario into a fresh
 * AmbienteTeste and builds the annex for March of entity 1 through contextoTeste. It then compares
 * the title and the bands with a committed expected file, and a non-empty difference becomes the
 * failure message. The split is tested directly on redistribuirPagamentos, with rows of four
 * decimals. The last test replaces two stored procedures, so the amounts shown come only from the
 * annex's own arithmetic.
 */
#include "apagar.h"
#include "campos_teste.h"
#include "contexto_teste.h"

#include <QTest>

namespace {

// Dereferences what Decimal::ler returns without a check, so every literal given here must be one
// it parses; the tests pass plain whole numbers such as "120".
Decimal d(const char* texto)
{
    return *Decimal::ler(QString::fromLatin1(texto));
}

const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome) values (1, 'PREFEITURA MUNICIPAL');
    insert into tabempresa (empresa, nome) values (2, 'CAMARA MUNICIPAL');
    insert into desfor (codif, nome) values (1, 'ZULU COMÉRCIO LTDA');
    insert into desfor (codif, nome) values (2, 'ALFA SERVIÇOS LTDA');
    insert into desfor (codif, nome) values (3, 'MEIO DE CAMPO ME');
    insert into desdis (ficha, empresa, extra, balco, cfpro, fongrupo, foncodigo)
        values (10, 1, 'N', '331110100', '04.122.0002.2004', '1', '00');
    insert into desdis (ficha, empresa, extra, balco, cfpro, fongrupo, foncodigo)
        values (11, 2, 'N', '331110100', '01.031.0006.2009', '1', '00');
    insert into desdis (ficha, empresa, extra, balco, rproc) values (90, 1, 'S', '321110100', 'S');
    insert into desdis (ficha, empresa, extra, balco, rproc) values (91, 1, 'S', '218810101', 'S');
    insert into desdis (ficha, empresa, extra, balco, rproc) values (92, 2, 'S', '321110100', 'S');
)";

// The expenses payable: one fully liquidated and paid before March, two payments of March, a
// payment and an annulment of March, a commitment and its reinforcement of March (and one of
// April), another entity's and a later one; creditors out of alphabetical order.
const char* const kDespesaAPagar = R"(
    insert into despes (pkemp, ficha, nempg, datae, vadem, catec, vingrupo, codif)
        values (100, 10, 1, '2017-01-10', 1000.00, '3.3.90.39.01', '000', 1);
    insert into dessub (pkemp, numsub, datae, vadem) values (100, 1, '2017-01-15', 1000.00);
    insert into rateio_pagamento (id, ordpg, pkemp, numsub, dtlan, valor) values (1, 1, 100, 1, '2017-02-01', 1000.00);
    insert into despes (pkemp, ficha, nempg, datae, vadem, catec, vingrupo, codif)
        values (200, 10, 2, '2017-03-02', 500.00, '3.3.90.39.01', '000', 2);
    insert into dessub (pkemp, numsub, datae, vadem) values (200, 1, '2017-03-03', 500.00);
    insert into rateio_pagamento (id, ordpg, pkemp, numsub, dtlan, valor) values (2, 2, 200, 1, '2017-03-10', 100.00);
    insert into rateio_pagamento (id, ordpg, pkemp, numsub, dtlan, valor) values (3, 3, 200, 1, '2017-03-20', 150.00);
    insert into despes (pkemp, ficha, nempg, datae, vadem, catec, vingrupo, codif)
        values (300, 10, 3, '2017-02-05', 800.00, '3.3.90.30.01', '000', 3);
    insert into dessub (pkemp, numsub, datae, vadem) values (300, 1, '2017-02-10', 300.00);
    insert into rateio_pagamento (id, ordpg, pkemp, numsub, dtlan, valor) values (4, 4, 300, 1, '2017-03-05', 200.00);
    insert into despes (pkemp, pkempa, ficha, nempg, datae, vadem, catec, vingrupo, codif)
        values (301, 300, 10, 3, '2017-03-15', -100.00, '3.3.90.30.01', '000', 3);
    insert into despes (pkemp, ficha, nempg, datae, vadem, catec, vingrupo, codif)
        values (400, 10, 4, '2017-03-01', 600.00, '3.3.90.39.01', '000', 2);
    insert into despes (pkemp, pkempa, reforco, ficha, nempg, datae, vadem, catec, vingrupo, codif)
        values (401, 400, 'S', 10, 4, '2017-03-12', 150.00, '3.3.90.39.01', '000', 2);
    insert into despes (pkemp, pkempa, reforco, ficha, nempg, datae, vadem, catec, vingrupo, codif)
        values (402, 400, 'S', 10, 4, '2017-04-05', 99.00, '3.3.90.39.01', '000', 2);
    insert into despes (pkemp, ficha, nempg, datae, vadem, catec, vingrupo, codif)
        values (500, 11, 1, '2017-03-02', 700.00, '3.3.90.39.01', '000', 1);
    insert into despes (pkemp, ficha, nempg, datae, vadem, catec, vingrupo, codif)
        values (600, 10, 6, '2017-04-02', 900.00, '3.3.90.39.01', '000', 1);
)";

// Carried-over commitments: one of 2016 paid beyond its processed part in 2017 and cancelled in
// part, one of 2016 paid beyond all it owed, one of the exercise on the carried-over line, and
// commitments of other lines and entities.
const char* const kRestos = R"(
    insert into despes (pkemp, ficha, nempg, datae, vadem, codif, cfpro_ant, catec_ant, frg, frc, vingrupo, subem)
        values (900, 90, 7, '2016-05-10', 1000.00, 2, '15.452.0004.2007.99', '3.3.90.39.05.99', '2', '00', '000', 1);
    insert into dessub (pkemp, numsub, numliq, datae, vadem) values (900, 1, 1, '2016-06-01', 600.00);
    insert into rateio_pagamento (id, ordpg, pkemp, numsub, dtlan, valor) values (1, 1, 900, 1, '2017-03-10', 700.00);
    insert into despes (pkemp, pkempa, ficha, nempg, datae, vadem, codif)
        values (901, 900, 90, 7, '2017-03-20', -100.00, 2);
    insert into despes (pkemp, ficha, nempg, datae, vadem, codif, cfpro_ant, catec_ant, vingrupo, subem)
        values (920, 90, 9, '2016-11-10', 100.00, 3, '04.122.0002.2004', '3.3.90.30.01', '000', 0);
    insert into dessub (pkemp, numsub, numliq, datae, vadem) values (920, 1, 1, '2016-11-20', 100.00);
    insert into rateio_pagamento (id, ordpg, pkemp, dtlan, valor) values (2, 2, 920, '2017-02-10', 150.00);
    insert into despes (pkemp, ficha, nempg, datae, vadem, codif, catec, vingrupo, subem)
        values (910, 90, 8, '2017-02-01', 200.00, 1, '3.3.90.39.01', '000', 1);
    insert into dessub (pkemp, numsub, numliq, datae, vadem) values (910, 1, 1, '2017-03-20', 80.00);
    insert into despes (pkemp, ficha, nempg, datae, vadem, codif) values (930, 91, 10, '2016-05-10', 55.00, 1);
    insert into despes (pkemp, ficha, nempg, datae, vadem, codif) values (940, 92, 11, '2016-05-10', 66.00, 1);
)";

} // namespace

class TesteAPagar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void despesaAPagar()
    {
        AmbienteTeste amb;
        // kBase comes first because the scenario's rows point at its lines and creditors.
        amb.sql(QString::fromUtf8(kBase) + QString::fromUtf8(kDespesaAPagar));
        const ResultadoAnexo r = anexoDespesaAPagar(contextoTeste(amb, 3));
        QCOMPARE(r.modelo.titulo, QStringLiteral("RELAÇÃO DE DESPESAS A PAGAR - PAGAMENTOS E CONTRAPARTIDA"));
        const QString dif = diferencaDasBandas(r.modelo, QStringLiteral("despesa-a-pagar.txt"));
        QVERIFY2(dif.isEmpty(), qPrintable(dif));
    }

    // Paid of a carried-over commitment, split by what each inscribed part allows.
    void redistribuicao_data()
    {
        // Four values per row, in the order processado, nprocessado, pagop, pagonp: the inscribed
        // processed and not processed parts, then what was paid on each side. The first two come
        // out unchanged in every row.
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QStringList>("depois");
        // 120 paid as processed against 100 inscribed: the 20 over moves to the not processed
        // side, which has room for 50, giving 100 and 20.
        QTest::newRow("processado excedido")
            << QStringList{"100", "50", "120", "0"} << QStringList{"100", "50", "100", "20"};
        // The mirror case: 120 paid against 100 not processed inscribed sends 20 to the processed
        // side.
        QTest::newRow("não processado excedido")
            << QStringList{"50", "100", "0", "120"} << QStringList{"50", "100", "20", "100"};
        // With nothing inscribed on either side, the payments stay where they are.
        QTest::newRow("nada inscrito") << QStringList{"0", "0", "30", "40"} << QStringList{"0", "0", "30", "40"};
        // Each payment fits its own part, so nothing moves.
        QTest::newRow("dentro do inscrito")
            << QStringList{"100", "50", "70", "20"} << QStringList{"100", "50", "70", "20"};
        // The processed excess moves first, then what the not processed part cannot hold comes back.
        QTest::newRow("os dois excedidos")
            << QStringList{"100", "50", "120", "40"} << QStringList{"100", "50", "110", "50"};
        // Unlike the row with nothing inscribed, the processed side has zero room while the other
        // has 50, so all 30 paid as processed moves across.
        QTest::newRow("só não processado inscrito")
            << QStringList{"0", "50", "30", "0"} << QStringList{"0", "50", "0", "30"};
    }
    void redistribuicao()
    {
        QFETCH(QStringList, antes);
        QFETCH(QStringList, depois);
        // Builds the input from the row's four strings in column order. For the two-excess row,
        // the 120 first yields 20 over, giving 100 and 60; then the 10 above the not processed 50
        // returns, ending at 110 and 50.
        const PagamentosDoResto r = redistribuirPagamentos(
            {d(qPrintable(antes[0])), d(qPrintable(antes[1])), d(qPrintable(antes[2])), d(qPrintable(antes[3]))});
        // Compared as text, so the expected strings must be written as Decimal::texto renders
        // these whole values.
        QCOMPARE((QStringList{r.processado.texto(), r.nprocessado.texto(), r.pagop.texto(), r.pagonp.texto()}), depois);
    }

    // The carried-over commitments on our routines: the 2016 ones as the exercise began, the
    // exercise's at the month's end; cancellations; the balance without sign.
    void restosAPagar()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase) + QString::fromUtf8(kRestos));
        // Same month and entity as despesaAPagar; here the database's own procedures give the
        // amounts, and restos-a-pagar.txt holds the expected bands.
        const ResultadoAnexo r = anexoRestosAPagar(contextoTeste(amb, 3));
        QCOMPARE(r.modelo.titulo, QStringLiteral("RELAÇÃO DE RESTOS A PAGAR"));
        const QString dif = diferencaDasBandas(r.modelo, QStringLiteral("restos-a-pagar.txt"));
        QVERIFY2(dif.isEmpty(), qPrintable(dif));
    }

    // The annex's own rules, apart from our routines: each commitment comes from the call of its
    // own date (1 January for those of earlier years, the month's end for the exercise's), with
    // the amounts the routine gives.
    void restosComRotinasFixas()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase) + QString::fromUtf8(kRestos));
        // Both procedures answer only for the dates listed. calcula_apagar returns 900 and 910 at
        // each date, with 999 or 888 on the date that must not be used for that commitment: 900,
        // of 2016, must come from 1 January and 910, of 2017, from 31 March. The situation
        // procedure returns two rows for 900, summing to 7 paid and -1 cancelled, so the rows of
        // one commitment must be added.
        amb.sql(QStringLiteral(R"(
            set term ^ ;
            alter procedure calcula_apagar (data date)
            returns (ficha integer, pkemp integer, nempg integer, processado numeric(15,2), nprocessado numeric(15,2))
            as begin
                ficha = 90;
                if (data = '2017-01-01') then begin
                    pkemp = 900; nempg = 7; processado = 10; nprocessado = 20; suspend;
                    pkemp = 910; nempg = 8; processado = 999; nprocessado = 999; suspend;
                end
                if (data = '2017-03-31') then begin
                    pkemp = 900; nempg = 7; processado = 888; nprocessado = 888; suspend;
                    pkemp = 910; nempg = 8; processado = 30; nprocessado = 40; suspend;
                end
            end^
            alter procedure calcula_situacao_com_anulacao (data date)
            returns (pkemp integer, vapag numeric(15,2), vademanula numeric(15,2))
            as begin
                if (data = '2017-03-31') then begin
                    pkemp = 900; vapag = 5; vademanula = -1; suspend;
                    pkemp = 900; vapag = 2; vademanula = 0; suspend;
                end
            end^
            set term ; ^
        )"));
        const ResultadoAnexo r = anexoRestosAPagar(contextoTeste(amb, 3));
        QStringList bandas = QuadroRelatorio(r.modelo).bandas();
        // The last three bands are 900, 910 and the total, so the commitments the replaced
        // calcula_apagar never returns (920, 930, 940) get none of them. For 900, the 700 paid as
        // processed against 10 inscribed sends 690 across. The not processed side keeps 20 and
        // returns 670, giving 680 and 20. The balance 22 is the 30 inscribed less the routine's 7
        // paid and 1 cancelled.
        QCOMPARE(bandas.size(), 4);
        // 900: inscribed 10 + 20, paid processed 700 beyond both parts: 10 and 20 paid, the rest
        // back on the processed side; 7 paid and 1 cancelled by the routine.
        QCOMPARE(bandas[1], QStringLiteral("0900 | 10/05/2016 | 7 | 2 - ALFA SERVIÇOS LTDA | "
                                           "15.452.0004.2007.3.3.90.39.05 / 200.000 | 10,00 | 20,00 | 30,00 | "
                                           "680,00 | 20,00 | -1,00 | 22,00"));
        // 910 carries no cfpro_ant, frg or frc, so its classification starts with "." and the text
        // after the slash is only ".000"; the replace turns the string into that form. With no
        // payment and no situation row, its balance is its inscribed 70.
        QCOMPARE(bandas[2], QStringLiteral("0910 | 01/02/2017 | 8 | 1 - ZULU COMÉRCIO LTDA | .3.3.90.39.01 / 100.000 "
                                           "| 30,00 | 40,00 | 70,00 | 0,00 | 0,00 | 0,00 | 70,00")
                                .replace(QStringLiteral("/ 100.000"), QStringLiteral("/ .000")));
        // Each total adds the rows: 10+30, 20+40, 30+70, 680, 20, -1 and 22+70.
        QCOMPARE(bandas[3],
                 QStringLiteral("TOTAL |  |  |  |  | 40,00 | 60,00 | 100,00 | 680,00 | 20,00 | -1,00 | 92,00"));
    }
};

QTEST_MAIN(TesteAPagar)
#include "tst_apagar.moc"
