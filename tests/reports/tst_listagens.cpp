/*
 * Checks the listing reports: the classification string from dotacaoOrcamentaria, and the
 * payments, personnel, commitments and extra-budget listings, each built from kBase plus
 * case-specific rows for March 2017. The despes helper writes one commitment as an insercao
 * statement followed by one update per extra column. dia builds dates in 2017 unless told
 * otherwise. Each report test composes its whole script as text before a single amb.sql call.
 * Reports are checked against stored band files, except the extra-budget one, whose bands are
 * listed inline.
 */
#include "campos_teste.h"
#include "contexto_teste.h"
#include "dotacao_orcamentaria.h"
#include "listagens.h"

#include <QTest>

namespace {

// Fichas 10 and 20 are entity 1 budget lines. Ficha 11 is extra-budget on 321110100 and ficha 12
// on 218810101, the accounts the extras case names RESTOS A PAGAR and INSS RETIDO. Ficha 13
// belongs to entity 2, and supplier 3 is named FOLHA DE PAGAMENTO.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome) values (1, 'PREFEITURA MUNICIPAL');
    insert into tabempresa (empresa, nome) values (2, 'CAMARA MUNICIPAL');
    insert into desfor (codif, nome) values (1, 'PAPELARIA TRELM LTDA');
    insert into desfor (codif, nome) values (2, 'CONSTRUTORA VALE VERDE LTDA');
    insert into desfor (codif, nome) values (3, 'FOLHA DE PAGAMENTO');
    insert into desdis (ficha, empresa, extra, balco, cfpro, fongrupo, foncodigo)
        values (10, 1, 'N', '331110100', '04.122.0002.2004', '1', '00');
    insert into desdis (ficha, empresa, extra, balco) values (11, 1, 'S', '321110100');
    insert into desdis (ficha, empresa, extra, balco) values (12, 1, 'S', '218810101');
    insert into desdis (ficha, empresa, extra, balco, cfpro) values (13, 2, 'N', '331110100', '01.031.0006.2009');
    insert into desdis (ficha, empresa, extra, balco, cfpro, grupo)
        values (20, 1, 'N', '331110100', '04.122.0001.2001', 1);
)";

QString despes(int pkemp, int ficha, int nempg, const QDate& data, const char* valor, const char* catec, int codif = 1,
               std::initializer_list<std::pair<const char*, QVariant>> outros = {})
{
    QString s = insercao(QStringLiteral("despes"), {{"pkemp", pkemp},
                                                    {"ficha", ficha},
                                                    {"nempg", nempg},
                                                    {"datae", data},
                                                    {"vadem", QString::fromLatin1(valor).toDouble()},
                                                    {"catec", catec ? QVariant(catec) : QVariant()},
                                                    {"codif", codif}});
    // Each extra column is set by its own update keyed on pkemp. String values are wrapped in
    // single quotes and other types are written bare, so {"pkempa", 300} on commitment 301 gives
    // "update despes set pkempa = 300 where pkemp = 301;".
    for (const auto& [coluna, valorColuna] : outros)
        s += QStringLiteral("update despes set %1 = %2 where pkemp = %3;\n")
                 .arg(QString::fromLatin1(coluna), valorColuna.typeId() == QMetaType::QString
                                                       ? u'\'' + valorColuna.toString() + u'\''
                                                       : valorColuna.toString())
                 .arg(pkemp);
    return s;
}

// The default year 2017 matches the exercise kBase writes into cadcli.
QDate dia(int mes, int d, int ano = 2017)
{
    return QDate(ano, mes, d);
}

} // namespace

class TesteListagens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The classification printed for a commitment: the earlier one first, each part on its own,
    // the commitment listing's cuts.
    void dotacao_data()
    {
        // partes are, in order, the earlier functional, the current functional, the earlier nature
        // and the current nature. corte1 and corte2 are the lengths the functional and the nature
        // are cut to, with 0 meaning no cut.
        QTest::addColumn<QStringList>("partes");
        QTest::addColumn<int>("corte1");
        QTest::addColumn<int>("corte2");
        QTest::addColumn<QString>("dotacao");
        QTest::newRow("atual") << QStringList{"", "04.122.0002.2004", "", "3.3.90.39.01"} << 0 << 0
                               << "04.122.0002.2004.3.3.90.39.01";
        // When both earlier parts are present they win over the current ones.
        QTest::newRow("anterior") << QStringList{"15.452.0004.2007", "04.122.0002.2004", "3.3.90.39.05", "3.3.90.30.01"}
                                  << 0 << 0 << "15.452.0004.2007.3.3.90.39.05";
        // An earlier nature of only spaces counts as absent, so the earlier functional pairs with
        // the current nature.
        QTest::newRow("só a funcional anterior")
            << QStringList{"15.452.0004.2007", "", "  ", "3.3.90.30.01"} << 0 << 0 << "15.452.0004.2007.3.3.90.30.01";
        QTest::newRow("cortes") << QStringList{"12.361.0003.2005.99", "", "", "3.3.90.30.01.99"} << 16 << 9
                                << "12.361.0003.2005.3.3.90.30";
        // With every part empty, only the joining dot remains.
        QTest::newRow("nada") << QStringList{"", "", "", ""} << 16 << 9 << ".";
    }
    void dotacao()
    {
        QFETCH(QStringList, partes);
        QFETCH(int, corte1);
        QFETCH(int, corte2);
        QFETCH(QString, dotacao);
        QCOMPARE(dotacaoOrcamentaria(partes[0], partes[1], partes[2], partes[3], corte1, corte2), dotacao);
    }

    // Payments of the month on budget and carried-over lines: two of one commitment on one day
    // make one row, another day another; an annulled payment counts negative; the carried-over
    // commitment shows the classification it had then; withholding lines, other entities and
    // other months stay out.
    void pagamentos()
    {
        AmbienteTeste amb;
        QString s = QString::fromUtf8(kBase);
        // Commitment 100 gets two payments on March 10, 100.00 + 50.25 = 150.25, in one row, and
        // 10.00 on March 20 in another. 101, on ficha 11 from 2016, keeps its earlier
        // classification in cfpro_ant and catec_ant. 102's −30.00 of March 25 is the annulled
        // payment, and its 99.00 falls in April. 103 is on ficha 12 and 104 on entity 2's ficha
        // 13.
        s += despes(100, 10, 5, dia(3, 2), "500", "3.3.90.39.01");
        s += despes(101, 11, 7, dia(11, 10, 2016), "900", nullptr, 2,
                    {{"cfpro_ant", "15.452.0004.2007"}, {"catec_ant", "3.3.90.39.05"}});
        s += despes(102, 10, 6, dia(2, 10), "300", "3.3.90.30.01");
        s += despes(103, 12, 8, dia(3, 1), "77", nullptr);
        s += despes(104, 13, 9, dia(3, 1), "88", "3.3.90.39.01");
        const struct {
            int pkemp;
            QDate data;
            const char* valor;
        } pagos[] = {{100, dia(3, 10), "100.00"}, {100, dia(3, 10), "50.25"}, {100, dia(3, 20), "10.00"},
                     {101, dia(3, 15), "400.00"}, {102, dia(4, 1), "99.00"},  {103, dia(3, 5), "77.00"},
                     {104, dia(3, 5), "88.00"},   {102, dia(3, 25), "-30.00"}};
        // id and ordpg both take the incremented counter, 1 to 8, because a braced list evaluates
        // its elements left to right.
        int id = 0;
        for (const auto& p : pagos)
            s += insercao(QStringLiteral("rateio_pagamento"), {{"id", ++id},
                                                               {"ordpg", id},
                                                               {"pkemp", p.pkemp},
                                                               {"dtlan", p.data},
                                                               {"valor", QString::fromLatin1(p.valor).toDouble()}});
        amb.sql(s);
        const ResultadoAnexo r = anexoListagemPagamentos(contextoTeste(amb, 3));
        QCOMPARE(r.modelo.titulo, QStringLiteral("LISTAGEM ANALÍTICA DE PAGAMENTOS"));
        const QString d = diferencaDasBandas(r.modelo, QStringLiteral("pagamentos.txt"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // Personnel commitments of the month: "3.1" (now or as carried over) or tied to a payroll;
    // the payroll's reference, else the commitment's month; annulments and other months out.
    void pessoal()
    {
        AmbienteTeste amb;
        QString s = QString::fromUtf8(kBase);
        // 200 carries payroll reference 02/2017, while 201 has none, so its own month applies. 202
        // is on nature 3.3 but tied to payroll 8, and 203 is 3.3 with no payroll. 204 has no catec
        // but a 3.1 in catec_ant. 205 is the negative annulment, 206 falls in April, and 207 sits
        // on entity 2's ficha 13.
        s += despes(200, 20, 10, dia(3, 5), "1000", "3.1.90.11.01", 3, {{"reffolha", "02/2017"}, {"folha_ctrl_id", 7}});
        s += despes(201, 20, 11, dia(3, 6), "500", "3.1.90.11.01", 3);
        s += despes(202, 10, 12, dia(3, 7), "250", "3.3.90.39.01", 1, {{"folha_ctrl_id", 8}});
        s += despes(203, 10, 13, dia(3, 7), "260", "3.3.90.39.01", 1);
        s += despes(204, 11, 14, dia(3, 8), "40", nullptr, 3, {{"catec_ant", "3.1.90.11.01"}});
        s += despes(205, 20, 15, dia(3, 9), "-100", "3.1.90.11.01", 3);
        s += despes(206, 20, 16, dia(4, 5), "700", "3.1.90.11.01", 3);
        s += despes(207, 13, 17, dia(3, 5), "800", "3.1.90.11.01", 3);
        amb.sql(s);
        const ResultadoAnexo r = anexoPagamentoPessoal(contextoTeste(amb, 3));
        // The closing declaration is the only final text, trailing space included.
        QCOMPARE(r.modelo.textosFinais,
                 QStringList{QStringLiteral("DECLARAMOS PARA OS DEVIDOS FINS QUE AS FOLHAS DE PAGAMENTO SUPRA "
                                            "RELACIONADAS FORAM EMPENHADAS NESTE MÊS. ")});
        const QString d = diferencaDasBandas(r.modelo, QStringLiteral("pessoal.txt"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // The month's commitments: a reinforcement of the month adds to the not processed part and is
    // no row of its own (one of another month does not count); the liquidations of the month,
    // the commitment's own and those on its "DA" annulments, are the processed part; padding of
    // the line and the number, never cutting them.
    void empenhos()
    {
        AmbienteTeste amb;
        QString s = QString::fromUtf8(kBase);
        // Ficha 9 holds the AD commitment's current functional. Ficha 12345, with commitment
        // number 12345678, checks that wide values are padded rather than cut.
        s += QStringLiteral("insert into desdis (ficha, empresa, extra, cfpro, fongrupo, foncodigo) "
                            "values (9, 1, 'N', '12.361.0003.2005', '1', '01');\n"
                            "insert into desdis (ficha, empresa, extra, cfpro, fongrupo, foncodigo) "
                            "values (12345, 1, 'N', '04.122.0002.2004', '1', '00');\n");
        s += despes(300, 10, 21, dia(3, 3), "1000", "3.3.90.39.01");
        // 301 reinforces 300 in March through pkempa and reforco 'S'; 302 does the same in April
        // and must not count.
        s += despes(301, 10, 21, dia(3, 10), "200", "3.3.90.39.01", 1, {{"pkempa", 300}, {"reforco", "S"}});
        s += despes(302, 10, 21, dia(4, 10), "999", "3.3.90.39.01", 1, {{"pkempa", 300}, {"reforco", "S"}});
        // 310's catec 3.3.90.30.01.99 and cfpro_ant 12.361.0003.2005.99 are the same strings the
        // dotacao "cortes" row cuts with 16 and 9.
        s += despes(310, 9, 3, dia(3, 4), "500", "3.3.90.30.01.99", 2,
                    {{"tpem", "AD"}, {"cfpro_ant", "12.361.0003.2005.99"}});
        // 311 annuls 310 with tpem "DA", and 312 with "AD". By the case's rule, 310's processed
        // part draws on its own 300 of March 5 and on 311's 150 of March 21.
        s += despes(311, 9, 3, dia(3, 20), "-150", "3.3.90.30.01", 2, {{"pkempa", 310}, {"tpem", "DA"}});
        s += despes(312, 9, 3, dia(3, 21), "-50", "3.3.90.30.01", 2, {{"pkempa", 310}, {"tpem", "AD"}});
        // 330 is entity 2's, 340 sits on ficha 12, and 350 is a February commitment with a March
        // liquidation of 60.
        s += despes(330, 13, 4, dia(3, 4), "700", "3.3.90.39.01");
        s += despes(340, 12, 5, dia(3, 4), "800", nullptr);
        s += despes(350, 10, 6, dia(2, 4), "900", "3.3.90.39.01");
        s += despes(360, 12345, 12345678, dia(3, 31), "1.5", "3.3.90.39.01");
        // Commitment 300's April liquidation of 100 lies outside the month, leaving its 400 of
        // March 12.
        const struct {
            int pkemp;
            int numsub;
            QDate data;
            const char* valor;
        } liquidacoes[] = {{300, 1, dia(3, 12), "400"}, {300, 2, dia(4, 2), "100"},  {301, 1, dia(3, 12), "33"},
                           {310, 1, dia(3, 5), "300"},  {311, 1, dia(3, 21), "150"}, {312, 1, dia(3, 22), "20"},
                           {350, 1, dia(3, 1), "60"}};
        for (const auto& l : liquidacoes)
            s += insercao(QStringLiteral("dessub"), {{"pkemp", l.pkemp},
                                                     {"numsub", l.numsub},
                                                     {"datae", l.data},
                                                     {"vadem", QString::fromLatin1(l.valor).toDouble()}});
        amb.sql(s);
        const ResultadoAnexo r = anexoRelacaoEmpenhos(contextoTeste(amb, 3));
        QCOMPARE(r.modelo.titulo, QStringLiteral("RELAÇÃO ANALÍTICA DE EMPENHOS "));
        QCOMPARE(r.modelo.textosFinais.size(), 2);
        const QString d = diferencaDasBandas(r.modelo, QStringLiteral("empenhos.txt"));
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // What each extra-budget account received and paid in the month, by description: accounts
    // that moved only in another month, or whose month sums to zero, and carried-over accounts
    // are left out; no signature block nor logo whatever the switch says.
    void extras()
    {
        AmbienteTeste amb;
        QString s = QString::fromUtf8(kBase);
        // Account 1 receives 100 in March and pays 40. Account 2 receives 300 − 50 = 250 and pays
        // nothing. Account 5's only receipt is in April. Account 4 pays 25 and −25, which sum to
        // 0. Account 3 is on 321110100, and ficha 53 and the second account 1 belong to entity 2.
        s += QStringLiteral(R"(
            insert into extra (extra, empresa, balco, descricao) values (1, 1, '218810101', 'INSS RETIDO');
            insert into extra (extra, empresa, balco, descricao) values (2, 1, '218840101', 'CAUÇÕES');
            insert into extra (extra, empresa, balco, descricao) values (3, 1, '321110100', 'RESTOS A PAGAR');
            insert into extra (extra, empresa, balco, descricao) values (4, 1, '218810102', 'IRRF RETIDO');
            insert into extra (extra, empresa, balco, descricao) values (5, 1, '218810103', 'ALUGUÉIS');
            insert into extra (extra, empresa, balco, descricao) values (1, 2, '218810101', 'OUTRA ENTIDADE');
            insert into recdis (ficha, empresa, extra, ficha_extra) values (50, 1, 'S', 1);
            insert into recdis (ficha, empresa, extra, ficha_extra) values (51, 1, 'S', 2);
            insert into recdis (ficha, empresa, extra, ficha_extra) values (52, 1, 'S', 5);
            insert into recdis (ficha, empresa, extra, ficha_extra) values (53, 2, 'S', 1);
            insert into recdis (ficha, empresa, extra, ficha_extra) values (54, 1, 'S', 3);
            insert into receit (nlanc, ficha, dtlan, varec) values (1, 50, '2017-03-02', 100.00);
            insert into receit (nlanc, ficha, dtlan, varec) values (2, 51, '2017-03-03', 300.00);
            insert into receit (nlanc, ficha, dtlan, varec) values (3, 51, '2017-03-04', -50.00);
            insert into receit (nlanc, ficha, dtlan, varec) values (4, 52, '2017-04-01', 70.00);
            insert into receit (nlanc, ficha, dtlan, varec) values (5, 53, '2017-03-02', 999.00);
            insert into receit (nlanc, ficha, dtlan, varec) values (6, 54, '2017-03-02', 12.00);
            insert into desdis (ficha, empresa, extra, ficha_extra) values (60, 1, 'S', 1);
            insert into desdis (ficha, empresa, extra, ficha_extra) values (61, 1, 'S', 4);
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (600, 60, 1, '2017-03-01', 40);
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (610, 61, 2, '2017-03-01', 25);
            insert into rateio_pagamento (id, ordpg, pkemp, dtlan, valor) values (1, 1, 600, '2017-03-10', 40.00);
            insert into rateio_pagamento (id, ordpg, pkemp, dtlan, valor) values (2, 2, 610, '2017-03-10', 25.00);
            insert into rateio_pagamento (id, ordpg, pkemp, dtlan, valor) values (3, 3, 610, '2017-03-11', -25.00);
        )");
        amb.sql(s);
        ContextoAnexo c = contextoTeste(amb, 3);
        // Setting a signature and a 4×4 logo lets the next two checks show that the report omits
        // both.
        c.assinaturas = {{QStringLiteral("JOAQUIM"), QStringLiteral("PREFEITO"), QStringLiteral("123.456.789-09")}};
        c.logo = QImage(4, 4, QImage::Format_RGB32);
        const ResultadoAnexo r = anexoReceitasDespesasExtras(c);
        QVERIFY(r.modelo.assinaturas.empty());
        QVERIFY(r.modelo.logo.isNull());
        // Rows follow the description order, CAUÇÕES before INSS RETIDO, with comma decimals. The
        // total is 250 + 100 = 350 received against 40 paid.
        QCOMPARE(QuadroRelatorio(r.modelo).bandas(),
                 (QStringList{"Ficha Extra | Descrição | Receita | Despesa", "2 | CAUÇÕES | 250,00 | 0,00",
                              "1 | INSS RETIDO | 100,00 | 40,00", "Total Geral: |  | 350,00 | 40,00"}));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TesteListagens)
#include "tst_listagens.moc"
