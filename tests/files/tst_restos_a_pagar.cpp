/*
 * Tests the RSP monthly file, which lists commitments carried over from earlier years. Each case
 * fills the shared database through the resto, cancelamento and pagamento helpers, runs gerarRSP
 * and compares the whole records with the expected ones. The expected output has one record 10 per
 * carried-over commitment, then one record 11 per cancellation of the chosen month, then a
 * trailer. Cases must not leave rows behind, because init clears them before the next case runs.
 */
#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// The city hall's carried-over line (ficha 1) and a budget line (2), the council's carried-over
// line (3), and two creditors.
const char* const kBase = R"(
    insert into desdis (ficha, empresa, extra, balco) values (1, 1, 'S', '321110100');
    insert into desdis (ficha, empresa, codlo, extra, balco, programa, funcao, subfuncao, projativ)
        values (2, 1, 2, 'N', '331110100', '0001', '04', '122', '2001');
    insert into desdis (ficha, empresa, extra, balco) values (3, 2, 'S', '321110100');
    insert into desfor (codif, nome, estrangeiro, codtip, insmf) values (1, 'PAPELARIA', 'N', '01', '12.345.678/0001-95');
    insert into desfor (codif, nome, estrangeiro, codtip, insmf) values (2, 'LIMPEZA URBANA', 'N', '01', '45.678.901/0001-28');
)";

// A commitment carried over to the city hall's line.
QString resto(int pkemp, int nempg, const QDate& data, int valor, const QVariant& vaoriginal, const QVariant& codloAnt,
              const char* cfproAnt, const char* catecAnt, const QVariant& codif, int ficha = 1)
{
    // Fills the columns a carried-over commitment needs, including the classification and unit it
    // had in its own year (the *_ant columns). The default ficha 1 is the city hall's extra line
    // 'S'; ficha 2 is a budget line and ficha 3 the council's.
    return insercao(QStringLiteral("despes"), {{"pkemp", pkemp},
                                               {"ficha", ficha},
                                               {"nempg", nempg},
                                               {"datae", data},
                                               {"vadem", valor},
                                               {"vaoriginal", vaoriginal},
                                               {"codlo_ant", codloAnt},
                                               {"cfpro_ant", QString::fromLatin1(cfproAnt)},
                                               {"catec_ant", QString::fromLatin1(catecAnt)},
                                               {"codif", codif},
                                               {"tpem", QStringLiteral("OR")}});
}

// A cancellation of part of a carried-over commitment: a row of negative value pointing at it,
// with neither number nor creditor of its own.
QString cancelamento(int pkemp, int pkempa, const QDate& data, int valor)
{
    // Only pkempa ties the cancellation to its commitment, and the value is stored negated, so
    // callers pass a positive amount.
    return insercao(QStringLiteral("despes"),
                    {{"pkemp", pkemp}, {"pkempa", pkempa}, {"ficha", 1}, {"datae", data}, {"vadem", -valor}});
}

QString pagamento(int id, int pkemp, const QDate& data, int valor)
{
    // The id also serves as the payment order number, and every payment belongs to entity 1.
    return insercao(QStringLiteral("rateio_pagamento"),
                    {{"id", id}, {"ordpg", id}, {"empresa", 1}, {"pkemp", pkemp}, {"dtlan", data}, {"valor", valor}});
}

// Each record has 21 zeros right after the entity code.
const QString kZeros21 = QString(21, u'0');

ArquivoGerado gerarRSP(AmbienteTeste& amb, int entidade = 1, const char* mes = "03")
{
    // File kind MENSAL, code RSP, a two-digit month and the entity; month "03" yields the name
    // RSP0317.txt.
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("RSP"), QString::fromLatin1(mes), entidade);
}

} // namespace

// Every case expects the rows of kMunicipioTeste and kBase to be present from the first case to
// the last.
class TesteRestosAPagar : public QObject {
    Q_OBJECT
    // One database for every case: the registers of kBase stay, the rows a case adds go.
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kBase));
    }
    // Runs before every case, so each case sees only its own commitments, cancellations and
    // payments.
    void init() { m_amb->sql(QStringLiteral("delete from despes; delete from rateio_pagamento;")); }

    // Every carried-over commitment, by classification of then and number, with its value when
    // made, its balance net of every annulment and its payments of March 2017; then the
    // cancellations of March 2017, numbered within their day.
    void restosDoMes()
    {
        AmbienteTeste& amb = *m_amb;
        // Commitments 4 (ficha 2, not carried over), 5 (ficha 3, the council's) and 6 (no
        // creditor) must not appear in the city hall's file. Payments 3, 4 and 5 and cancellations
        // 23 and 24 fall outside March.
        amb.sql(resto(1, 45, QDate(2016, 5, 10), 9000, 12000, 2, "04.122.0002.2004", "3.3.90.30.02", 1) +
                resto(2, 12, QDate(2016, 11, 30), 3000, 3000, QVariant(), "15.452.0004.2007", "3.3.90.39.05", 2) +
                // A short and malformed classification, a unit the court does not know, no value
                // when made.
                resto(3, 7, QDate(2015, 12, 1), 500, QVariant(), 99, "04.1X2", "3.3", 1) +
                // Not carried over; the council's; without creditor.
                resto(4, 8, QDate(2017, 3, 1), 100, 100, 2, "04.122.0002.2004", "3.3.90.30.02", 1, 2) +
                resto(5, 9, QDate(2016, 3, 1), 100, 100, 2, "04.122.0002.2004", "3.3.90.30.02", 1, 3) +
                resto(6, 10, QDate(2016, 3, 1), 100, 100, 2, "04.122.0002.2004", "3.3.90.30.02", QVariant()) +
                cancelamento(19, 1, QDate(2017, 3, 22), 300) + cancelamento(20, 2, QDate(2017, 3, 20), 100) +
                cancelamento(21, 2, QDate(2017, 3, 20), 200) + cancelamento(22, 2, QDate(2017, 3, 25), 50) +
                cancelamento(23, 2, QDate(2017, 2, 10), 25) + cancelamento(24, 2, QDate(2016, 3, 20), 10) +
                pagamento(1, 1, QDate(2017, 3, 5), 1500) + pagamento(2, 1, QDate(2017, 3, 20), 500) +
                pagamento(3, 1, QDate(2016, 3, 10), 700) + pagamento(4, 1, QDate(2017, 4, 2), 100) +
                pagamento(5, 1, QDate(2017, 2, 28), 100) + pagamento(6, 3, QDate(2017, 2, 28), 100));
        // Generates the March file for entity 1.
        const ArquivoGerado r = gerarRSP(amb);
        QCOMPARE(r.nome, QStringLiteral("RSP0317.txt"));

        // The malformed classification of commitment 3 comes out as this zero-padded 23-character
        // field. It sorts before frota and limpeza, so its record is first.
        const QString curto = n(QStringLiteral("00041233"), 23);
        // Built from codlo_ant 2 and cfpro_ant "04.122.0002.2004": program 0002, unit 02, function
        // 04, subfunction 122, action 2004, then catec without dots.
        const QString frota = QStringLiteral("0002") + "02" + "04" + "122" + "2004" + "33903002";
        // The null codlo_ant of commitment 2 shows up as unit "00".
        const QString limpeza = QStringLiteral("0004") + "00" + "15" + "452" + "2007" + "33903905";
        const QString papelaria = s(QStringLiteral("PAPELARIA"), 50);
        const QString urbana = s(QStringLiteral("LIMPEZA URBANA"), 50);
        // Commitment 1 has a balance of 9000 − 300 = 8700, and its March payments are 1500 + 500 =
        // 2000. Commitment 2 has 3000 − (100+200+50+25+10) = 2615, counting cancellations of any
        // date. The records 11 are sorted by date, and the two on 20/03 are numbered 001 and 002.
        QCOMPARE(r.linhas, (QStringList{
                               QStringLiteral("10") + "01" + kZeros21 + curto + "000007" + "01122015" + papelaria +
                                   v("0,00") + v("500,00") + v("0,00") + seq(1),
                               QStringLiteral("10") + "01" + kZeros21 + frota + "000045" + "10052016" + papelaria +
                                   v("12000,00") + v("8700,00") + v("2000,00") + seq(2),
                               QStringLiteral("10") + "01" + kZeros21 + limpeza + "000012" + "30112016" + urbana +
                                   v("3000,00") + v("2615,00") + v("0,00") + seq(3),
                               QStringLiteral("11") + "01" + kZeros21 + limpeza + "000012" + "30112016" + urbana +
                                   "20032017" + "001" + v("100,00") + brancos(15) + seq(4),
                               QStringLiteral("11") + "01" + kZeros21 + limpeza + "000012" + "30112016" + urbana +
                                   "20032017" + "002" + v("200,00") + brancos(15) + seq(5),
                               QStringLiteral("11") + "01" + kZeros21 + frota + "000045" + "10052016" + papelaria +
                                   "22032017" + "001" + v("300,00") + brancos(15) + seq(6),
                               QStringLiteral("11") + "01" + kZeros21 + limpeza + "000012" + "30112016" + urbana +
                                   "25032017" + "001" + v("50,00") + brancos(15) + seq(7),
                               trailer(157, 8),
                           }));

        // Only the missing vaoriginal of commitment 3 is logged. Its record is still written, with
        // 0,00.
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("M.RSP.0001")});
        const EntradaLog& e = r.log[0];
        QCOMPARE(e.descricao, QStringLiteral("Campo \"Valor Original\" Inválido"));
        QCOMPARE(e.problema, QStringLiteral("Valor Original do Empenho de Resto 7 de 01/12/2015 não informado"));
        QCOMPARE(e.solucao,
                 QStringLiteral("Entre no Módulo Gerador > Botão Configurações > Aba Restos à Pagar e informe"));
        QCOMPARE(e.tipo, QStringLiteral("E"));
        QCOMPARE(e.arquivo, QStringLiteral("RSP0317.txt"));
        QCOMPARE(e.linha, 1);

        // Another month: the same commitments with that month's payments and cancellations.
        const ArquivoGerado fevereiro = gerarRSP(amb, 1, "02");
        // Three records 10, February's single cancellation (25 on 10/02) and the trailer.
        QCOMPARE(fevereiro.linhas.size(), 5);
        // Offset 112 follows the creditor name (48 + 6 + 8 + 50) and holds the cancellation date,
        // its day number and its value.
        QCOMPARE(fevereiro.linhas[3].mid(112, 24), QStringLiteral("10022017") + "001" + v("25,00"));
        // Offset 138 is the payments field: 112 + 13 + 13. In February commitment 3 was paid 100
        // (payment 6) and commitment 1 was paid 100 (payment 5).
        QCOMPARE(fevereiro.linhas[0].mid(138, 13), v("100,00"));
        QCOMPARE(fevereiro.linhas[1].mid(138, 13), v("100,00"));
        // The balance at offset 125 is the same in every month, because it subtracts every
        // cancellation.
        QCOMPARE(fevereiro.linhas[2].mid(125, 13), v("2615,00"));

        // The council's own.
        const ArquivoGerado camara = gerarRSP(amb, 2);
        // Only commitment 5 (ficha 3) belongs to entity 2, so the file has its record 10 and the
        // trailer.
        QCOMPARE(camara.linhas.size(), 2);
        QCOMPARE(camara.linhas[0].left(4), QStringLiteral("1002"));
        // Offset 48 holds the six-digit commitment number; here it is nempg 9.
        QCOMPARE(camara.linhas[0].mid(48, 6), QStringLiteral("000009"));
    }

    // A commitment number wider than its field makes the record too long, which the writer logs.
    void numeroLongoDemais()
    {
        AmbienteTeste& amb = *m_amb;
        // 1234567 has seven digits, while the number field has six.
        amb.sql(resto(1, 45, QDate(2016, 5, 10), 9000, 12000, 2, "04.122.0002.2004", "3.3.90.30.02", 1) +
                resto(2, 1234567, QDate(2016, 5, 10), 9000, 12000, 2, "04.122.0002.2004", "3.3.90.30.02", 1));
        const ArquivoGerado r = gerarRSP(amb);
        QCOMPARE(r.linhas[0].size(), 157);
        // The number is written in full instead of being cut, so this record is one character
        // longer and the fields after it shift right.
        QCOMPARE(r.linhas[1].size(), 158);
        QCOMPARE(r.linhas[1].mid(48, 7), QStringLiteral("1234567"));
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("R.0001")});
    }
};

QTEST_GUILESS_MAIN(TesteRestosAPagar)
#include "tst_restos_a_pagar.moc"
