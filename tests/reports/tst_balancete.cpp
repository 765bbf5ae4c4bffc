/*
 * Checks the financial trial balance annex, built from one fixture for entity 1 of 2017. marco
 * compares the warning about missing revenue titles, and the whole report, with
 * balancete-marco.txt. The other tests call colunasBalancete directly and read its two columns of
 * LinhaBalancete rows, receipts and expenditures, rendering each row with texto. The balance tests
 * check the opening and next-month rows for January and March and the titles without balance.
 * alinhamento checks alinharColunas on bare vectors, and the last test shows that the entity's
 * text changes the padding.
 */
#include "balancete_financeiro.h"
#include "campos_teste.h"
#include "contexto_teste.h"

#include <QTest>

namespace {

// Budget revenue of every kind and a code without title, commitments of three functions, an
// extra-budget account that moved, one that never did, a transfer received, a carried-over
// commitment paid, and cash, bank and investment titles with their sub-accounts (one of another
// entity).
const char* const kFixture = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome) values (1, 'PREFEITURA MUNICIPAL');
    insert into tabempresa (empresa, nome) values (2, 'CAMARA MUNICIPAL');
    insert into rectab (codre, nomre) values ('1000.00.00.00', 'RECEITAS CORRENTES');
    insert into rectab (codre, nomre) values ('1100.00.00.00', 'Receita Tributária');
    insert into rectab (codre, nomre) values ('1700.00.00.00', 'TRANSFERÊNCIAS CORRENTES');
    insert into rectab (codre, nomre) values ('2000.00.00.00', 'RECEITAS DE CAPITAL');
    insert into rectab (codre, nomre) values ('2400.00.00.00', 'TRANSFERÊNCIAS DE CAPITAL');
    insert into rectab (codre, nomre) values ('9000.00.00.00', 'DEDUÇÕES DA RECEITA');
    insert into recdis (ficha, empresa, extra, codre) values (1, 1, 'N', '1112.02.00.01');
    insert into recdis (ficha, empresa, extra, codre) values (2, 1, 'N', '1721.01.02.01');
    insert into recdis (ficha, empresa, extra, codre) values (3, 1, 'N', '2421.01.00.01');
    insert into recdis (ficha, empresa, extra, codre) values (4, 1, 'N', '9112.02.00.01');
    insert into recdis (ficha, empresa, extra, codre) values (5, 1, 'N', '1600.01.00.01');
    insert into recdis (ficha, empresa, extra, codre) values (6, 2, 'N', '3300.01.00.01');
    insert into receit (nlanc, ficha, dtlan, varec) values (1, 1, '2017-02-10', 100.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (2, 1, '2017-03-10', 50.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (3, 2, '2017-01-10', 1000.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (4, 3, '2017-03-10', 300.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (5, 4, '2017-03-11', -20.00);
    insert into tabfuncao (funcao, nome) values ('04', 'Administração');
    insert into tabfuncao (funcao, nome) values ('12', 'EDUCAÇÃO');
    insert into desdis (ficha, empresa, extra, funcao) values (10, 1, 'N', '04');
    insert into desdis (ficha, empresa, extra, funcao) values (11, 1, 'N', '12');
    insert into desdis (ficha, empresa, extra, funcao) values (12, 1, 'N', '15');
    insert into despes (pkemp, ficha, nempg, datae, vadem) values (100, 10, 1, '2017-02-01', 200.00);
    insert into despes (pkemp, ficha, nempg, datae, vadem) values (101, 10, 2, '2017-03-01', 100.00);
    insert into despes (pkemp, ficha, nempg, datae, vadem) values (110, 11, 3, '2017-03-01', 50.00);
    insert into despes (pkemp, ficha, nempg, datae, vadem) values (120, 12, 4, '2017-04-01', 70.00);
    insert into rateio_pagamento (id, ordpg, pkemp, dtlan, valor) values (1, 1, 100, '2017-02-15', 150.00);
    insert into rateio_pagamento (id, ordpg, pkemp, dtlan, valor) values (2, 2, 101, '2017-03-15', 50.00);
    insert into extra (extra, empresa, balco, descricao) values (1, 1, '218810101', 'INSS retido');
    insert into extra (extra, empresa, balco, descricao) values (2, 1, '218810103', 'ALUGUÉIS');
    insert into extra (extra, empresa, balco, descricao) values (3, 1, '323710100', 'TRANSFERÊNCIA RECEBIDA');
    insert into recdis (ficha, empresa, extra, balco, ficha_extra) values (20, 1, 'S', '218810101', 1);
    insert into recdis (ficha, empresa, extra, balco, ficha_extra) values (21, 1, 'S', '218810103', 2);
    insert into recdis (ficha, empresa, extra, balco, ficha_extra) values (22, 1, 'S', '323710100', 3);
    insert into receit (nlanc, ficha, dtlan, varec) values (10, 20, '2017-03-05', 30.00);
    insert into receit (nlanc, ficha, dtlan, varec) values (11, 22, '2017-03-20', 1000.00);
    insert into desdis (ficha, empresa, extra, balco, ficha_extra) values (30, 1, 'S', '218810101', 1);
    insert into desdis (ficha, empresa, extra, balco, ficha_extra) values (31, 1, 'S', '218810103', 2);
    insert into desdis (ficha, empresa, extra, balco) values (40, 1, 'S', '321110100');
    insert into despes (pkemp, ficha, nempg, datae, vadem) values (300, 30, 5, '2017-03-01', 30.00);
    insert into despes (pkemp, ficha, nempg, datae, vadem) values (400, 40, 6, '2016-05-01', 90.00);
    insert into rateio_pagamento (id, ordpg, pkemp, dtlan, valor) values (3, 3, 300, '2017-03-25', 25.00);
    insert into rateio_pagamento (id, ordpg, pkemp, dtlan, valor) values (4, 4, 400, '2017-03-26', 70.00);
    insert into conpla (balco, titco) values ('31100000', 'DISPONÍVEL');
    insert into conpla (balco, titco) values ('31110100', 'Caixa');
    insert into conpla (balco, titco) values ('31110199', 'CAIXA ANALÍTICA');
    insert into conpla (balco, titco) values ('31120100', 'BANCOS');
    insert into conpla (balco, titco) values ('31130100', 'VALORES EM TRÂNSITO');
    insert into conpla (balco, titco) values ('31140100', 'APLICAÇÕES FINANCEIRAS');
    insert into descon (conta, empresa) values (1, 1);
    insert into descon (conta, empresa) values (2, 1);
    insert into descon (conta, empresa) values (3, 2);
    insert into descon_detalhe (conta, contad, balco_varn, saldoinicial) values (1, 1, '3111010001', 500.00);
    insert into descon_detalhe (conta, contad, balco_varn, saldoinicial) values (2, 1, '3112010001', 1000.00);
    insert into descon_detalhe (conta, contad, balco_varn, saldoinicial) values (3, 1, '3112010002', 9999.00);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (1, 1, 1, '2017-01-01', 500.00, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (2, 1, 1, '2017-02-10', 0, 100.00);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (3, 1, 1, '2017-03-05', 40.00, null);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (4, 2, 1, '2017-01-01', 1000.00, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (5, 2, 1, '2017-03-20', 0, 300.00);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (6, 3, 1, '2017-01-01', 9999.00, 0);
)";

// Renders a row as its three groups, code, name and three amounts, joined by " | ". An absent
// amount prints "-" and a present one two fixed decimals with a point. The tests turn every "." of
// the whole string into ",", which works only because no group, code or name in these rows holds a
// point.
QString texto(const LinhaBalancete& l)
{
    auto v = [](const std::optional<Decimal>& d) { return d ? d->textoFixo(2) : QStringLiteral("-"); };
    return QStringList{l.grupo, l.grupo2, l.grupo3, l.codigo, l.nome, v(l.anterior), v(l.mes), v(l.total)}.join(
        QStringLiteral(" | "));
}

} // namespace

class TesteBalancete : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // March of the city hall: the message of the two missing titles, and the statement all the
    // same.
    void marco()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kFixture));
        const ResultadoAnexo r = anexoBalanceteFinanceiro(contextoTeste(amb, 3));
        QCOMPARE(r.aviso, QStringLiteral("Foram encontradas receitas que o título não foi encontrado na tabela da "
                                         "receita! Isso poderá causar problemas no relatório!SOLUÇÃO: Entre nos "
                                         "cadastros auxíliares - tabela da receita e cadastre os seguintes Títulos de "
                                         "receita: \r1600.00.00.00\r9100.00.00.00"));
        QCOMPARE(r.modelo.titulo, QStringLiteral("BALANCETE FINANCEIRO"));
        const QString dif = diferencaDasBandas(r.modelo, QStringLiteral("balancete-marco.txt"));
        QVERIFY2(dif.isEmpty(), qPrintable(dif));
    }

    // The balances that open January take the movements of 1 January; those of March stop before
    // its first day. A title without balance is left out unless it is a bank's or an
    // investment's.
    void saldos_data()
    {
        // Each row gives the month, then the expected balance rows of the receipts column (the
        // opening ones) and of the expenditures column (those for the next month), already
        // rendered with commas.
        QTest::addColumn<int>("mes");
        QTest::addColumn<QStringList>("anterior");
        QTest::addColumn<QStringList>("seguinte");
        // January: caixa opens with the 500 credited on 1 January. Titles 31110199 and 31130100
        // have no sub-account and are left out, and so is the 9999 bank sub-account of entity 2,
        // while APLICAÇÕES FINANCEIRAS shows zeros. Names print in capitals, so Caixa becomes
        // CAIXA.
        QTest::newRow("janeiro")
            << 1
            << QStringList{"SALDO DO EXERCÍCIO ANTERIOR |  |  | 31110100 | CAIXA | 500,00 | 500,00 | 500,00",
                           "SALDO DO EXERCÍCIO ANTERIOR |  |  | 31120100 | BANCOS | 1000,00 | 1000,00 | 1000,00",
                           "SALDO DO EXERCÍCIO ANTERIOR |  |  | 31140100 | APLICAÇÕES FINANCEIRAS | 0,00 | 0,00 | 0,00"}
            << QStringList{"SALDOS PARA O MÊS SEGUINTE |  |  | 31110100 | CAIXA | - | 500,00 | 500,00",
                           "SALDOS PARA O MÊS SEGUINTE |  |  | 31120100 | BANCOS | - | 1000,00 | 1000,00",
                           "SALDOS PARA O MÊS SEGUINTE |  |  | 31140100 | APLICAÇÕES FINANCEIRAS | - | 0,00 | 0,00"};
        // March: caixa opens at 500 - 100 = 400 from the movements before 1 March, then takes the
        // 40 credited on 5 March to close at 440, the null debit counting as nothing. The bank
        // opens at 1000 and closes at 1000 - 300 = 700.
        QTest::newRow("março")
            << 3
            << QStringList{"SALDO DO EXERCÍCIO ANTERIOR |  |  | 31110100 | CAIXA | 500,00 | 400,00 | 500,00",
                           "SALDO DO EXERCÍCIO ANTERIOR |  |  | 31120100 | BANCOS | 1000,00 | 1000,00 | 1000,00",
                           "SALDO DO EXERCÍCIO ANTERIOR |  |  | 31140100 | APLICAÇÕES FINANCEIRAS | 0,00 | 0,00 | 0,00"}
            << QStringList{"SALDOS PARA O MÊS SEGUINTE |  |  | 31110100 | CAIXA | 400,00 | 440,00 | 440,00",
                           "SALDOS PARA O MÊS SEGUINTE |  |  | 31120100 | BANCOS | 1000,00 | 700,00 | 700,00",
                           "SALDOS PARA O MÊS SEGUINTE |  |  | 31140100 | APLICAÇÕES FINANCEIRAS | - | 0,00 | 0,00"};
    }
    void saldos()
    {
        QFETCH(int, mes);
        QFETCH(QStringList, anterior);
        QFETCH(QStringList, seguinte);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kFixture));
        const ColunasBalancete b = colunasBalancete(contextoTeste(amb, mes));
        // Keeps only rows whose grupo is not "->". The expected lists show this leaves just the
        // balance rows, so every other row of these columns carries "->" in grupo.
        auto saldos = [](const std::vector<LinhaBalancete>& linhas) {
            QStringList s;
            for (const LinhaBalancete& l : linhas)
                if (l.grupo != u"->")
                    s << texto(l).replace(u'.', u',');
            return s;
        };
        QCOMPARE(saldos(b.receitas), anterior);
        QCOMPARE(saldos(b.despesas), seguinte);
        // The receipts print three subsection headers more than the expenditures.
        QCOMPARE(b.receitas.size() + 3, b.despesas.size());
    }

    // Titles without any balance: a bank's is printed with its zeros, any other is left out.
    void tituloSemSaldo()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kFixture));
        // Drops the bank's sub-account and its movements, and adds a title with no sub-account.
        // The bank title stays with zeros, while CRÉDITOS A RECEBER gets no row.
        amb.sql(QStringLiteral(R"(
            delete from ordcai where conta = 2;
            delete from descon_detalhe where conta = 2;
            insert into conpla (balco, titco) values ('31210100', 'CRÉDITOS A RECEBER');
        )"));
        const ColunasBalancete b = colunasBalancete(contextoTeste(amb, 3));
        auto codigos = [](const std::vector<LinhaBalancete>& linhas) {
            QStringList s;
            for (const LinhaBalancete& l : linhas)
                if (l.grupo != u"->")
                    s << texto(l).replace(u'.', u',').section(QStringLiteral(" | "), 3);
            return s;
        };
        QCOMPARE(codigos(b.receitas),
                 (QStringList{"31110100 | CAIXA | 500,00 | 400,00 | 500,00", "31120100 | BANCOS | 0,00 | 0,00 | 0,00",
                              "31140100 | APLICAÇÕES FINANCEIRAS | 0,00 | 0,00 | 0,00"}));
        // For a bank with no balance, the expenditures side prints "-" as the first amount where
        // the receipts side prints 0,00.
        QCOMPARE(codigos(b.despesas),
                 (QStringList{"31110100 | CAIXA | 400,00 | 440,00 | 440,00", "31120100 | BANCOS | - | 0,00 | 0,00",
                              "31140100 | APLICAÇÕES FINANCEIRAS | - | 0,00 | 0,00"}));
    }

    // The shorter column gets the empty rows: the receipts count three more (four for the FUNDEB
    // fund's).
    void alinhamento_data()
    {
        // Row counts before and after padding. folga is how many more rows the expenditures column
        // must have than the receipts, and rows are added to whichever side falls short of
        // receipts + folga = expenditures.
        QTest::addColumn<int>("receitas");
        QTest::addColumn<int>("despesas");
        QTest::addColumn<int>("folga");
        QTest::addColumn<int>("receitasDepois");
        QTest::addColumn<int>("despesasDepois");
        // 2 + 3 = 5 falls short of 8, so the receipts grow to 8 - 3 = 5.
        QTest::newRow("menos receitas") << 2 << 8 << 3 << 5 << 8;
        // 6 + 3 = 9 exceeds 2, so the expenditures grow to 9.
        QTest::newRow("menos despesas") << 6 << 2 << 3 << 6 << 9;
        // With a slack of 4, the expenditures grow to 6 + 4 = 10.
        QTest::newRow("FUNDEB") << 6 << 2 << 4 << 6 << 10;
        // 4 + 3 = 7 already balances, so nothing is added.
        QTest::newRow("iguais") << 4 << 7 << 3 << 4 << 7;
    }
    void alinhamento()
    {
        QFETCH(int, receitas);
        QFETCH(int, despesas);
        QFETCH(int, folga);
        QFETCH(int, receitasDepois);
        QFETCH(int, despesasDepois);
        std::vector<LinhaBalancete> r(static_cast<size_t>(receitas));
        std::vector<LinhaBalancete> d(static_cast<size_t>(despesas));
        alinharColunas(r, d, folga, QStringLiteral("ORÇAMENTÁRIA"));
        QCOMPARE(int(r.size()), receitasDepois);
        QCOMPARE(int(d.size()), despesasDepois);
        // Every row past a side's original count must be filler: grupo "->", grupo2 the label
        // passed to alinharColunas, and no total. Only those indexes are checked, so the filler is
        // expected at the end of each vector.
        for (const auto* lado : {&r, &d})
            for (size_t i = 0; i < lado->size(); ++i)
                if (int(i) >= (lado == &r ? receitas : despesas)) {
                    QCOMPARE((*lado)[i].grupo, QStringLiteral("->"));
                    QCOMPARE((*lado)[i].grupo2, QStringLiteral("ORÇAMENTÁRIA"));
                    QVERIFY(!(*lado)[i].total);
                }
    }

    // The entity's text decides the FUNDEB fund's extra row.
    void alinhamentoDoFundeb()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kFixture));
        ContextoAnexo c = contextoTeste(amb, 3);
        const ColunasBalancete comum = colunasBalancete(c);
        // Only the entity's text changes. The expenditures then count one more ORÇAMENTÁRIA row (8
        // instead of 7) while the receipts keep 4, matching the slack of 4 instead of 3 in
        // alinhamento_data: 4 + 3 = 7 and 4 + 4 = 8.
        c.textoEntidade = QStringLiteral("0001-FUNDO MUNICIPAL DO FUNDEB");
        const ColunasBalancete fundeb = colunasBalancete(c);
        auto orcamentarias = [](const std::vector<LinhaBalancete>& l) {
            return std::count_if(l.begin(), l.end(),
                                 [](const LinhaBalancete& x) { return x.grupo2 == u"ORÇAMENTÁRIA"; });
        };
        QCOMPARE(orcamentarias(comum.receitas), 4);
        QCOMPARE(orcamentarias(comum.despesas), 7);
        QCOMPARE(orcamentarias(fundeb.receitas), 4);
        QCOMPARE(orcamentarias(fundeb.despesas), 8);
    }
};

QTEST_MAIN(TesteBalancete)
#include "tst_balancete.moc"
