/*
 * Checks the budget comparison reports against a seeded database: the receita_nivel SQL function
 * row by row, the revenue and expense comparison models against stored band files, and the rule
 * that picks the column for a line's increases. Each test builds an AmbienteTeste and runs a
 * fixture script through sql(). It then reads either a ConjuntoDados opened on a query or a
 * ResultadoAnexo that an anexo function builds from a March context. The revenue fixture is shared
 * by two tests and takes the exercise year, so its dates land in the year under test.
 */
#include "campos_teste.h"
#include "comparativos.h"
#include "conjunto_dados.h"
#include "contexto_teste.h"

#include <QTest>

namespace {

// Revenue lines of two entities, titles of some of their levels, collections and forecast
// changes before, in and after March.
QString fixtureReceita(int ano)
{
    // The year is written into cadcli's mexer column, and the rest of the script is appended
    // separately so that its own "%1" placeholders take the same year.
    QString s = QStringLiteral("insert into cadcli (mexer, cod_munic, est) values ('%1', '0217', 'GO');\n").arg(ano);
    // QString::arg replaces every "%1" in the raw script, so each collection and forecast change
    // is dated in year ano. Ficha 3 uses code 1113.05.01.01, which has no rectab title. Ficha 5
    // belongs to entity 2, and ficha 6 is extra-budget ('S').
    s += QStringLiteral(R"(
        insert into tabempresa (empresa, nome) values (1, 'PREFEITURA MUNICIPAL');
        insert into tabempresa (empresa, nome) values (2, 'CAMARA MUNICIPAL');
        insert into rectab (codre, nomre) values ('1000.00.00.00', 'RECEITAS CORRENTES');
        insert into rectab (codre, nomre) values ('1100.00.00.00', 'RECEITA TRIBUTÁRIA');
        insert into rectab (codre, nomre) values ('1110.00.00.00', 'IMPOSTOS');
        insert into rectab (codre, nomre) values ('1112.00.00.00', 'IMPOSTOS SOBRE O PATRIMÔNIO');
        insert into rectab (codre, nomre) values ('1112.02.00.00', 'IPTU');
        insert into rectab (codre, nomre) values ('1112.02.00.01', 'IPTU - PRINCIPAL');
        insert into rectab (codre, nomre) values ('1112.02.00.02', 'IPTU - MULTAS E JUROS');
        insert into rectab (codre, nomre) values ('1700.00.00.00', 'TRANSFERÊNCIAS CORRENTES');
        insert into rectab (codre, nomre) values ('1721.01.02.01', 'FPM - COTA MENSAL');
        insert into recdis (ficha, empresa, extra, codre, totor, fongrupo, foncodigo, vincodigo)
            values (1, 1, 'N', '1112.02.00.01', 1000.00, '1', '00', '000');
        insert into recdis (ficha, empresa, extra, codre, totor, fongrupo, foncodigo, vincodigo)
            values (2, 1, 'N', '1112.02.00.02', 500.00, '1', '00', '000');
        insert into recdis (ficha, empresa, extra, codre, totor, fongrupo, foncodigo, vincodigo)
            values (3, 1, 'N', '1113.05.01.01', 300.00, '1', '00', '000');
        insert into recdis (ficha, empresa, extra, codre, totor, fongrupo, foncodigo, vincodigo)
            values (4, 1, 'N', '1721.01.02.01', 2000.00, '1', '01', '000');
        insert into recdis (ficha, empresa, extra, codre, totor) values (5, 2, 'N', '1112.02.00.01', 9999.00);
        insert into recdis (ficha, empresa, extra, codre, totor) values (6, 1, 'S', '218810101', 0);
        insert into receit (nlanc, ficha, dtlan, varec) values (1, 1, '%1-02-10', 100.00);
        insert into receit (nlanc, ficha, dtlan, varec) values (2, 1, '%1-03-10', 250.50);
        insert into receit (nlanc, ficha, dtlan, varec) values (3, 1, '%1-03-11', -0.50);
        insert into receit (nlanc, ficha, dtlan, varec) values (4, 1, '%1-04-01', 777.00);
        insert into receit (nlanc, ficha, dtlan, varec) values (5, 2, '%1-03-15', 600.00);
        insert into receit (nlanc, ficha, dtlan, varec) values (6, 4, '%1-01-31', 1500.00);
        insert into receit (nlanc, ficha, dtlan, varec) values (7, 5, '%1-03-10', 50.00);
        insert into recalp (id, ficha, dtlan, valor) values (1, 1, '%1-03-01', 100.00);
        insert into recalp (id, ficha, dtlan, valor) values (2, 1, '%1-04-01', 50.00);
    )")
             .arg(ano);
    return s;
}

} // namespace

// Qt Test runs every private slot as a test, and each *_data slot supplies the rows that the slot
// of the same name reads with QFETCH.
class TesteComparativos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // RECEITA_NIVEL: the levels of each code in the exercise's classification, their titles
    // (empty where the table lacks one) and the amounts before, in and up to the period.
    void receitaNivel_data()
    {
        // The columns are the exercise year, the ficha to query, the eleven "code|title" level
        // strings and the seven amounts, in the order the test reads them.
        QTest::addColumn<int>("ano");
        QTest::addColumn<int>("ficha");
        QTest::addColumn<QStringList>("niveis");
        QTest::addColumn<QStringList>("valores");
        // Ficha 1 in March: initial 1000; current 1000 + the 100 change of March 1 = 1100 (April's
        // 50 is later); before March 100; in March 250.50 − 0.50 = 250; up to March 100 + 250 =
        // 350, with April's 777 excluded; shortfall 1100 − 350 = 750. Levels five and six repeat
        // 1112.02.00.00 because the sixth level's digits are 00, and levels eight to eleven are
        // empty in 2017.
        QTest::newRow("2017, IPTU") << 2017 << 1
                                    << QStringList{"1000.00.00.00|RECEITAS CORRENTES",
                                                   "1100.00.00.00|RECEITA TRIBUTÁRIA",
                                                   "1110.00.00.00|IMPOSTOS",
                                                   "1112.00.00.00|IMPOSTOS SOBRE O PATRIMÔNIO",
                                                   "1112.02.00.00|IPTU",
                                                   "1112.02.00.00|IPTU",
                                                   "1112.02.00.01|IPTU - PRINCIPAL",
                                                   "|",
                                                   "|",
                                                   "|",
                                                   "|"}
                                    << QStringList{"1000", "1100", "100", "250", "350", "0", "750"};
        // Ficha 3 has no collections or changes, so initial and current are both 300 and the whole
        // 300 is shortfall. Codes 1113.* have no rectab row, so those titles are empty, while the
        // shared upper levels keep theirs.
        QTest::newRow("2017, título ausente") << 2017 << 3
                                              << QStringList{"1000.00.00.00|RECEITAS CORRENTES",
                                                             "1100.00.00.00|RECEITA TRIBUTÁRIA",
                                                             "1110.00.00.00|IMPOSTOS",
                                                             "1113.00.00.00|",
                                                             "1113.05.00.00|",
                                                             "1113.05.01.00|",
                                                             "1113.05.01.01|",
                                                             "|",
                                                             "|",
                                                             "|",
                                                             "|"}
                                              << QStringList{"300", "300", "0", "0", "0", "0", "300"};
        // In 2018 the sixth and seventh levels are one digit each.
        QTest::newRow("2018, FPM") << 2018 << 4
                                   << QStringList{"1000.00.00.00|RECEITAS CORRENTES",
                                                  "1700.00.00.00|TRANSFERÊNCIAS CORRENTES",
                                                  "1720.00.00.00|",
                                                  "1721.00.00.00|",
                                                  "1721.01.00.00|",
                                                  "1721.01.00.00|",
                                                  "1721.01.02.00|",
                                                  "1721.01.02.01|FPM - COTA MENSAL",
                                                  "|",
                                                  "|",
                                                  "|"}
                                   << QStringList{"2000", "2000", "1500", "0", "1500", "0", "500"};
    }
    // In the 2018 row, ficha 4's only collection (1500 on January 31) falls before March, so
    // anterior and atual are 1500 and the shortfall is 2000 − 1500 = 500. Its one-digit sixth and
    // seventh levels give 1721.01.00.00 and 1721.01.02.00, which pushes the full code to level
    // eight.
    void receitaNivel()
    {
        QFETCH(int, ano);
        QFETCH(int, ficha);
        QFETCH(QStringList, niveis);
        QFETCH(QStringList, valores);
        // The environment is built for the row's year, the same year the fixture writes into every
        // date.
        AmbienteTeste amb(ano);
        amb.sql(fixtureReceita(ano));
        ConjuntoDados cds;
        // The two dates bound March of that year, and the where clause keeps only the ficha under
        // test, which must yield exactly one row.
        cds.abrir(amb.dm().Conexao, QStringLiteral("select * from receita_nivel(?, ?) where ficha = ?"),
                  {QDate(ano, 3, 1), QDate(ano, 3, 31), ficha});
        QCOMPARE(cds.quantidade(), 1);
        QStringList obtidos;
        // Each of the eleven levels becomes "code|title"; an unused level has both parts empty and
        // reads "|".
        for (int n = 1; n <= 11; ++n)
            obtidos << cds[0][QStringLiteral("n%1").arg(n)].texto() + u'|' +
                           cds[0][QStringLiteral("nome%1").arg(n)].texto();
        QCOMPARE(obtidos, niveis);
        QStringList montantes;
        for (const char* c : {"orcada_inicial", "orcada_atual", "anterior", "mes", "atual", "dif_mais", "dif_menos"})
            montantes << cds[0][c].decimal().normalizado().texto();
        QCOMPARE(montantes, valores);
        // Extra-budget lines are no revenue of the budget.
        cds.abrir(amb.dm().Conexao, QStringLiteral("select count(*) from receita_nivel(?, ?) where ficha = 6"),
                  {QDate(ano, 3, 1), QDate(ano, 3, 31)});
        // Ficha 6 is extra-budget, so receita_nivel must return no row for it in either year.
        QCOMPARE(cds[0][0].inteiro(), 0);
    }

    // The revenue comparison of the city hall: groups N1 to N5 and N7, the first three closing
    // with their totals, N7 opening with its own; the other entity's line never counts.
    void comparativoReceita()
    {
        AmbienteTeste amb;
        amb.sql(fixtureReceita(2017));
        // contextoTeste(amb, 3) asks for March, and the expected bands are read from
        // comparativo-receita.txt.
        const ResultadoAnexo r = anexoComparativoReceita(contextoTeste(amb, 3));
        QCOMPARE(r.modelo.titulo, QStringLiteral("COMPARATIVO DA RECEITA PREVISTA COM A REALIZADA"));
        const QString d = diferencaDasBandas(r.modelo, QStringLiteral("comparativo-receita.txt"));
        // An empty difference means every band matched the stored text; otherwise the returned
        // text becomes the failure message.
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // Where a line's increases go, each in one column.
    void colunaDoAcrescimo_data()
    {
        QTest::addColumn<QString>("dotacao");
        QTest::addColumn<QString>("credito");
        QTest::addColumn<int>("coluna");
        // The enum values are cast to int so that the data table can hold them in an int column.
        const int supl = int(ColunaAcrescimo::Suplementacao);
        const int esp = int(ColunaAcrescimo::CreditoEspecial);
        const int nenhuma = int(ColunaAcrescimo::Nenhuma);
        // In each row with a nonzero allocation the result is Suplementacao, whether the credit is
        // OR, ES or empty.
        QTest::newRow("dotação, OR") << "1000"
                                     << "OR" << supl;
        QTest::newRow("dotação, ES") << "1000"
                                     << "ES" << supl;
        QTest::newRow("dotação, sem crédito") << "1000"
                                              << "" << supl;
        // With zero allocation the credit kind decides: OR stays a supplementation, ES and EX
        // become special credit, and no credit gives Nenhuma.
        QTest::newRow("sem dotação, OR") << "0"
                                         << "OR" << supl;
        QTest::newRow("sem dotação, ES") << "0"
                                         << "ES" << esp;
        // The lower-case, space-padded "ex " expects the credit kind to be matched regardless of
        // case and trailing blanks.
        QTest::newRow("sem dotação, EX") << "0"
                                         << "ex " << esp;
        QTest::newRow("sem dotação, sem crédito") << "0"
                                                  << "" << nenhuma;
    }
    void colunaDoAcrescimo()
    {
        QFETCH(QString, dotacao);
        QFETCH(QString, credito);
        QFETCH(int, coluna);
        // The leading :: calls the free function rather than this slot of the same name.
        // Decimal::ler's result is dereferenced without a check, so each dotacao string must
        // parse.
        QCOMPARE(int(::colunaDoAcrescimo(*Decimal::ler(dotacao), credito)), coluna);
    }

    // The expense comparison: an ordinary line, a special credit with and without allocation, an
    // extraordinary one, a reduction; changes and commitments of the months up to March against
    // those of March alone; the unit's "TOTAL -" and the action's "SOMA -".
    void comparativoDespesa()
    {
        AmbienteTeste amb;
        // Fichas 1 to 4 are entity 1's cases: 1 is ordinary (OR, 1000), 2 is a special credit with
        // no allocation, 3 is a special credit with 400, and 4 is extraordinary (EX, 0). Ficha 5
        // is entity 2's and ficha 6 is extra-budget. For ficha 1 the changes up to March are 200 +
        // 100 − 50 = 250, 50 of them in March, and the commitments are 50 + 100 − 10 = 140, 90 of
        // them in March. April's 70 and 999 lie after March.
        amb.sql(QStringLiteral(R"(
            insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
            insert into tabempresa (empresa, nome) values (1, 'PREFEITURA MUNICIPAL');
            insert into tabempresa (empresa, nome) values (2, 'CAMARA MUNICIPAL');
            insert into tabunidade (codlo, poder, orgao, unidade, nome) values (1, '02', '01', '001', 'GABINETE');
            insert into tabunidade (codlo, poder, orgao, unidade, nome) values (2, '02', '02', '001', 'ADMINISTRAÇÃO');
            insert into tabpoder (poder, nome) values ('02', 'PODER EXECUTIVO');
            insert into taborgao (poder, orgao, nome) values ('02', '01', 'GABINETE DO PREFEITO');
            insert into taborgao (poder, orgao, nome) values ('02', '02', 'SECRETARIA DE ADMINISTRAÇÃO');
            insert into tabfuncao (funcao, nome) values ('04', 'ADMINISTRAÇÃO');
            insert into tabsubfuncao (subfuncao, nome) values ('122', 'ADMINISTRAÇÃO GERAL');
            insert into tabprograma (programa, nome) values ('0001', 'GESTÃO');
            insert into tabprojativ (projativ, nome) values ('2001', 'MANUTENÇÃO DO GABINETE');
            insert into tabprojativ (projativ, nome) values ('2002', 'MANUTENÇÃO DA ADMINISTRAÇÃO');
            insert into tabcatec (catec, nome) values ('3.3.90.39', 'OUTROS SERVIÇOS DE TERCEIROS');
            insert into tabcatec (catec, nome) values ('3.3.90.30', 'MATERIAL DE CONSUMO');
            insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ, categoria, grupo,
                                modalidade, elemento, vingrupo, dotac, credito)
                values (1, 1, 1, 'N', '0001', '04', '122', '2001', '3', 3, '90', '39', '000', 1000.00, 'OR');
            insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ, categoria, grupo,
                                modalidade, elemento, vingrupo, dotac, credito)
                values (2, 1, 1, 'N', '0001', '04', '122', '2001', '3', 3, '90', '39', '999', 0, 'ES');
            insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ, categoria, grupo,
                                modalidade, elemento, vingrupo, dotac, credito)
                values (3, 1, 1, 'N', '0001', '04', '122', '2001', '3', 3, '90', '30', '000', 400.00, 'ES');
            insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ, categoria, grupo,
                                modalidade, elemento, vingrupo, dotac, credito)
                values (4, 1, 2, 'N', '0001', '04', '122', '2002', '3', 3, '90', '30', '000', 0, 'EX');
            insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ, categoria, grupo,
                                modalidade, elemento, vingrupo, dotac, credito)
                values (5, 2, 2, 'N', '0001', '04', '122', '2002', '3', 3, '90', '30', '000', 777.00, 'OR');
            insert into desdis (ficha, empresa, codlo, extra, dotac) values (6, 1, 1, 'S', 0);
            insert into desald (nlanc, ficha, dtlan, valor) values (1, 1, '2017-02-10', 200.00);
            insert into desald (nlanc, ficha, dtlan, valor) values (2, 1, '2017-03-10', 100.00);
            insert into desald (nlanc, ficha, dtlan, valor) values (3, 1, '2017-03-11', -50.00);
            insert into desald (nlanc, ficha, dtlan, valor) values (4, 1, '2017-04-01', 70.00);
            insert into desald (nlanc, ficha, dtlan, valor) values (5, 2, '2017-03-20', 300.00);
            insert into desald (nlanc, ficha, dtlan, valor) values (6, 3, '2017-01-20', 30.00);
            insert into desald (nlanc, ficha, dtlan, valor) values (7, 4, '2017-03-21', 40.00);
            insert into desald (nlanc, ficha, dtlan, valor) values (8, 5, '2017-03-21', 1.00);
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (1, 1, 1, '2017-03-05', 100.00);
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (2, 1, 2, '2017-02-05', 50.00);
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (3, 1, 3, '2017-04-05', 999.00);
            insert into despes (pkemp, pkempa, ficha, nempg, datae, vadem) values (4, 1, 1, 1, '2017-03-25', -10.00);
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (5, 2, 4, '2017-03-22', 120.00);
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (6, 4, 5, '2017-01-22', 15.00);
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (7, 5, 6, '2017-03-22', 5.00);
        )"));
        const ResultadoAnexo r = anexoComparativoDespesa(contextoTeste(amb, 3));
        QCOMPARE(r.modelo.titulo, QStringLiteral("COMPARATIVO DA DESPESA ORÇADA COM REALIZADA"));
        const QString d = diferencaDasBandas(r.modelo, QStringLiteral("comparativo-despesa.txt"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TesteComparativos)
#include "tst_comparativos.moc"
