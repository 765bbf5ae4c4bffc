/*
 * Tests the monthly REC revenue file and ARE revenue-reversal file against a seeded database. Each
 * test loads kBase, then adds budget lines, forecast changes and postings built by the
 * anonymous-namespace helpers. It then generates a file through gerarArquivo and compares the
 * written fixed-width lines, the log entries and the progress state. In REC, record 10 carries an
 * item with its forecast, month collection and collection since January. Record 11 carries each
 * bank account under that item, record 12 each source under an account, and 99 closes the file.
 * Every line ends in a six-digit sequence number.
 */
#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// The city hall (organ 01) and a merged institute that carries the same court organ code, the
// council (organ 02), their units, the revenue codes and one bank account of the finance unit
// with two sub-accounts of different sources.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (5, 'INSTITUTO INCORPORADO', 5, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'CAMARA', 2, '02');
    insert into tabunidade (codlo, nome, codaudesp) values (1, 'FINANÇAS', '05');
    insert into tabunidade (codlo, nome, codaudesp) values (2, 'EDUCAÇÃO', '03');
    insert into tabunidade (codlo, nome, codaudesp) values (3, 'CÂMARA', '05');
    insert into rectab (codre, codre_origem, nomre) values ('1112.02.00', '1112.02.00', 'IMPOSTO PREDIAL E TERRITORIAL URBANO');
    insert into rectab (codre, codre_origem, nomre) values ('1112.02.00.01', '1112.02.00', 'IPTU PRINCIPAL');
    insert into rectab (codre, codre_origem, nomre) values ('1112.02.00.02', '1112.02.00', 'IPTU MULTAS');
    insert into rectab (codre, codre_origem, nomre) values ('9112.02.00', '9112.02.00', 'DEDUÇÃO DO IPTU');
    insert into rectab (codre, codre_origem, nomre) values ('9112.02.00.01', '9112.02.00', 'RESTITUIÇÃO DO IPTU');
    insert into rectab (codre, codre_origem, nomre) values ('1721.01.02', '1721.01.02', 'COTA-PARTE DO FPM');
    insert into rectab (codre, codre_origem, nomre) values ('95.1721.01.02', '95.1721.01.02', 'DEDUÇÕES DO FPM');
    insert into rectab (codre, codre_origem, nomre)
        values ('9.1721.01.02', '9.1721.01.02', 'DEDUÇÃO DE RECEITA PARA FORMAÇÃO DO FUNDEB - FPM');
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc) values (1, '001', '1234', '56789', 'X', 1);
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (1, 1, '111110201', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (1, 2, '111110201', '1', '01', '000');
)";

// A budget revenue line.
QString linha(int ficha, int empresa, int unidade, const char* codre, const char* totor, const char* extra = "N")
{
    // Each chained arg call fills the lowest-numbered placeholder still left, and the three-view
    // call fills %4, %5 and %6 at once. totor goes in unquoted, so callers pass numeric text such
    // as "1000".
    return QStringLiteral("insert into recdis (ficha, empresa, codlorec, extra, codre, totor) values (%1, "
                          "%2, %3, '%4', '%5', %6);")
        .arg(ficha)
        .arg(empresa)
        .arg(unidade)
        .arg(QLatin1StringView(extra), QLatin1StringView(codre), QLatin1StringView(totor));
}

// A revenue posting into sub-account `contad` of account `conta`.
QString lancamento(int nlanc, int ficha, const char* data, const char* valor, int conta = 1, int contad = 1,
                   int fichadeduz = 0)
{
    // A zero fichadeduz becomes SQL null, which means the posting deducts from no other line. The
    // value is written unquoted, so "-30" or "20.5" reach the column as numbers. Without extra
    // arguments the posting lands in sub-account 1 of account 1 from kBase.
    return QStringLiteral("insert into receit (nlanc, ficha, dtlan, varec, conta, contad, fichadeduz) "
                          "values (%1, %2, '%3', %4, %5, %6, %7);")
        .arg(nlanc)
        .arg(ficha)
        .arg(QLatin1StringView(data), QLatin1StringView(valor))
        .arg(conta)
        .arg(contad)
        .arg(fichadeduz ? QString::number(fichadeduz) : QStringLiteral("null"));
}

// A forecast change (recalp) of line `ficha` on date `data`. The tests show that changes dated up
// to the run's month add to record 10's forecast, and later ones do not.
QString alteracao(int id, int ficha, const char* data, const char* valor)
{
    return QStringLiteral("insert into recalp (id, ficha, dtlan, valor) values (%1, %2, '%3', %4);")
        .arg(id)
        .arg(ficha)
        .arg(QLatin1StringView(data), QLatin1StringView(valor));
}

// The account of kBase as records 11 and 12 write it.
const QString kConta1 = QStringLiteral("001") + "1234" + "000000056789" + "X" + "01";

// Generates the monthly REC file for month `mes` of entity `entidade`, which defaults to March for
// the city hall (entity 1).
ArquivoGerado rec(AmbienteTeste& amb, const char* mes = "03", int entidade = 1)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("REC"), QLatin1StringView(mes), entidade);
}

// Same as rec, but generates the ARE file, which carries the reverse movements of the month.
ArquivoGerado are(AmbienteTeste& amb, const char* mes = "03", int entidade = 1)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("ARE"), QLatin1StringView(mes), entidade);
}

} // namespace

// Each slot builds its own AmbienteTeste, so the slots share no database rows. QTest runs the
// slots in declaration order.
class TesteReceitas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Record 10 sums every line of the item, of every entity with the court organ code and
    // whatever its extra flag; records 11 and 12 count only the run's entity's budget revenue.
    // The month counts collections only, the accumulated amount every sign.
    void itemDeTodasAsEntidadesDoOrgao()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(linha(1, 1, 1, "1112.02.00.01", "1000") + linha(2, 1, 1, "1112.02.00.02", "200") +
                linha(3, 5, 1, "1112.02.00.01", "300") + linha(4, 1, 1, "1112.02.00.01", "50", "S") +
                linha(8, 2, 3, "1112.02.00.01", "7000"));
        // Changes 1 and 2 (100 and 10) fall before the end of March. Change 3 is in April, and
        // change 4 belongs to the council's line, so neither counts.
        amb.sql(alteracao(1, 1, "2017-02-10", "100") + alteracao(2, 3, "2017-03-05", "10") +
                alteracao(3, 1, "2017-04-01", "999") + alteracao(4, 8, "2017-01-10", "5"));
        // Posting 3 goes into sub-account 2, whose source differs. Posting 4 is February's and
        // posting 7 April's. Posting 8 belongs to the council's line.
        amb.sql(lancamento(1, 1, "2017-03-10", "100") + lancamento(2, 1, "2017-03-12", "-30") +
                lancamento(3, 2, "2017-03-15", "20.5", 1, 2) + lancamento(4, 1, "2017-02-10", "50") +
                lancamento(5, 3, "2017-03-20", "7") + lancamento(6, 4, "2017-03-21", "3") +
                lancamento(7, 1, "2017-04-01", "1000") + lancamento(8, 8, "2017-03-01", "11"));

        // The 1660 forecast is 1550 in lines plus 110 in changes. The month's 130,50 leaves out
        // the -30, which is not a collection. The 150,50 since January adds the -30 and February's
        // 50.
        const ArquivoGerado r = rec(amb);
        // The name joins the file kind, month 03 and "17".
        QCOMPARE(r.nome, QStringLiteral("REC0317.txt"));
        QCOMPARE(
            r.linhas,
            (QStringList{
                // forecast 1000 + 200 + 300 + 50 and changes 100 + 10; collected 100 + 20,50 + 7 + 3
                // in March; since January also the -30 and February's 50
                QStringLiteral("10") + "01" + "05" + "011120200" + s("IMPOSTO PREDIAL E TERRITORIAL URBANO", 100) +
                    "0000001660,00" + "0000000130,50" + "0000000150,50" + "000001",
                QStringLiteral("11") + "01" + "05" + "011120200" + kConta1 + "0000000120,50" + brancos(104) + "000002",
                QStringLiteral("12") + "01" + "05" + "011120200" + kConta1 + "100000" + "0000000100,00" + brancos(98) +
                    "000003",
                QStringLiteral("12") + "01" + "05" + "011120200" + kConta1 + "101000" + "0000000020,50" + brancos(98) +
                    "000004",
                QStringLiteral("99") + brancos(152) + "000005",
            }));
        // No log entries are expected, since every posting's account is of its line's unit.
        QVERIFY(r.log.empty());

        // The institute's run sees the same item with the same sums, and only its own postings
        // below it.
        const ArquivoGerado instituto = rec(amb, "03", 5);
        // value() returns an empty string for a missing line, so a short file fails the comparison
        // instead of reading out of range.
        QCOMPARE(instituto.linhas.value(0), r.linhas[0]);
        QCOMPARE(instituto.linhas.value(1), QStringLiteral("11") + "01" + "05" + "011120200" + kConta1 +
                                                "0000000007,00" + brancos(104) + "000002");
        // Four lines: record 10, one record 11, one record 12 (source 100000, holding the 7) and
        // the trailer.
        QCOMPARE(instituto.linhas.size(), 4);
    }

    // Deductions reduce the revenue: their forecast and collections change sign, and what they
    // collect are their negative postings. A deduction with court code is reported under that
    // code and takes its forecast from the deduction. ARE reports the reverse movements.
    void deducoesTrocamOSinal()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(linha(5, 1, 1, "9112.02.00.01", "40") + linha(6, 1, 1, "1721.01.02", "5000") +
                linha(7, 1, 1, "95.1721.01.02", "0"));
        // A second deduction of the same court code refers to the same line, which still counts
        // once; a third refers to a code no line has, so its forecast counts nowhere.
        amb.sql(QStringLiteral(R"(
            insert into recorc_deducoes (id, codre, codre_ref, ficha, cod_tce, valor)
                values (1, '9.1721.01.02', '95.1721.01.02', 6, '91721.01.02', 1000);
            insert into recorc_deducoes (id, codre, codre_ref, ficha, cod_tce, valor)
                values (2, '9.1721.01.02', '95.1721.01.02', 5, '91721.01.02', 0);
            insert into recorc_deducoes (id, codre, codre_ref, ficha, cod_tce, valor)
                values (3, '9.1721.01.02', '95.9999.99.99', 6, '91721.01.02', 500);
        )"));
        // April's change and postings come after the month.
        amb.sql(alteracao(1, 5, "2017-01-05", "4") + alteracao(2, 7, "2017-03-01", "20") +
                alteracao(3, 7, "2017-04-01", "33"));
        amb.sql(lancamento(1, 5, "2017-03-02", "-10") + lancamento(2, 5, "2017-03-03", "3") +
                lancamento(3, 5, "2017-02-03", "-2") + lancamento(4, 6, "2017-03-10", "500") +
                lancamento(5, 6, "2017-03-11", "-25") + lancamento(6, 7, "2017-03-10", "-100", 1, 1, 6) +
                lancamento(7, 7, "2017-03-12", "15", 1, 1, 6) + lancamento(8, 7, "2017-02-10", "-80", 1, 1, 6) +
                lancamento(9, 7, "2017-04-02", "-70", 1, 1, 6) + lancamento(10, 5, "2017-04-03", "-9"));

        // Records come in item-code order: FPM 017210102, then IPTU deduction 091120200, then the
        // FUNDEB deduction under its court code 917210102. The FPM month collection is 500 with
        // the -25 left out, and 500 - 25 = 475 since January.
        const ArquivoGerado r = rec(amb);
        // The source of sub-account 1 in kBase is fongrupo "1", foncodigo "00" and vingrupo "000"
        // written together.
        const QString fonte = QStringLiteral("100000");
        QCOMPARE(r.linhas,
                 (QStringList{
                     QStringLiteral("10") + "0105" + "017210102" + s("COTA-PARTE DO FPM", 100) + "0000005000,00" +
                         "0000000500,00" + "0000000475,00" + "000001",
                     QStringLiteral("11") + "0105" + "017210102" + kConta1 + "0000000500,00" + brancos(104) + "000002",
                     QStringLiteral("12") + "0105" + "017210102" + kConta1 + fonte + "0000000500,00" + brancos(98) +
                         "000003",
                     // -(40 + 4); collected -(-10); since January -(-10 + 3 - 2)
                     QStringLiteral("10") + "0105" + "091120200" + s("DEDUÇÃO DO IPTU", 100) + "-000000044,00" +
                         "0000000010,00" + "0000000009,00" + "000004",
                     QStringLiteral("11") + "0105" + "091120200" + kConta1 + "0000000010,00" + brancos(104) + "000005",
                     QStringLiteral("12") + "0105" + "091120200" + kConta1 + fonte + "0000000010,00" + brancos(98) +
                         "000006",
                     // -(1000 + 20); collected -(-100); since January -(-100 + 15 - 80)
                     QStringLiteral("10") + "0105" + "917210102" +
                         s("DEDUÇÃO DE RECEITA PARA FORMAÇÃO DO FUNDEB - FPM", 100) + "-000001020,00" +
                         "0000000100,00" + "0000000165,00" + "000007",
                     QStringLiteral("11") + "0105" + "917210102" + kConta1 + "0000000100,00" + brancos(104) + "000008",
                     QStringLiteral("12") + "0105" + "917210102" + kConta1 + fonte + "0000000100,00" + brancos(98) +
                         "000009",
                     QStringLiteral("99") + brancos(152) + "000010",
                 }));
        QVERIFY(r.log.empty());

        // The letter check digit stays a letter, except in ARE record 12, a numeric field.
        const QString conta12 = QStringLiteral("001") + "1234" + "000000056789" + "0" + "01";
        // Every ARE record 10 carries this fixed description in place of the item name.
        const QString anulacao = s(QStringLiteral("ANULAÇÃO DE RECEITA"), 255);
        // Here the reverse movements are the positive ones. FPM's -25 is written as 25. The
        // deductions' +3 and +15 are written as 3 and 15.
        const ArquivoGerado a = are(amb);
        QCOMPARE(a.nome, QStringLiteral("ARE0317.txt"));
        QCOMPARE(a.linhas,
                 (QStringList{
                     QStringLiteral("10") + "0105" + "017210102" + "0000000025,00" + anulacao + "000001",
                     QStringLiteral("11") + "0105" + "017210102" + kConta1 + "0000000025,00" + brancos(233) + "000002",
                     QStringLiteral("12") + "0105" + "017210102" + conta12 + fonte + "0000000025,00" + brancos(227) +
                         "000003",
                     QStringLiteral("10") + "0105" + "091120200" + "0000000003,00" + anulacao + "000004",
                     QStringLiteral("11") + "0105" + "091120200" + kConta1 + "0000000003,00" + brancos(233) + "000005",
                     QStringLiteral("12") + "0105" + "091120200" + conta12 + fonte + "0000000003,00" + brancos(227) +
                         "000006",
                     QStringLiteral("10") + "0105" + "917210102" + "0000000015,00" + anulacao + "000007",
                     QStringLiteral("11") + "0105" + "917210102" + kConta1 + "0000000015,00" + brancos(233) + "000008",
                     QStringLiteral("12") + "0105" + "917210102" + conta12 + fonte + "0000000015,00" + brancos(227) +
                         "000009",
                     QStringLiteral("99") + brancos(281) + "000010",
                 }));
        // As in REC, nothing is logged.
        QVERIFY(a.log.empty());
    }

    // Records 11 and 12 are found by the values the queries returned: two units whose court codes
    // "03" and "3" write alike keep their own accounts, and an item code with dots finds its
    // accounts though the record writes its digits only.
    void detalhesPelosValoresDaConsulta()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(QStringLiteral(R"(
            insert into tabunidade (codlo, nome, codaudesp) values (4, 'UNIDADE TRÊS', '3');
            insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc) values (2, '104', '0001', '1234', '5', 2);
            insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc) values (3, '237', '0002', '4321', '6', 4);
            insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (2, 1, '111110201', '1', '01', '000');
            insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (3, 1, '111110201', '1', '18', '000');
        )"));
        amb.sql(linha(1, 1, 2, "1112.02.00.01", "100") + linha(2, 1, 4, "1112.02.00.01", "200"));
        // Each posting goes into the account of its own line's unit: account 2 for unit 2 and
        // account 3 for unit 4.
        amb.sql(lancamento(1, 1, "2017-03-10", "10", 2, 1) + lancamento(2, 2, "2017-03-11", "20", 3, 1));

        const ArquivoGerado r = rec(amb);
        // Both groups write this same item key. The accounts are told apart only because they are
        // looked up by the query's raw unit and dotted item code.
        const QString item = QStringLiteral("01") + "03" + "011120200";
        QCOMPARE(r.linhas, (QStringList{
                               QStringLiteral("10") + item + s("IMPOSTO PREDIAL E TERRITORIAL URBANO", 100) +
                                   "0000000100,00" + "0000000010,00" + "0000000010,00" + "000001",
                               QStringLiteral("11") + item + "104" + "0001" + "000000001234" + "5" + "01" +
                                   "0000000010,00" + brancos(104) + "000002",
                               QStringLiteral("12") + item + "104" + "0001" + "000000001234" + "5" + "01" + "101000" +
                                   "0000000010,00" + brancos(98) + "000003",
                               QStringLiteral("10") + item + s("IMPOSTO PREDIAL E TERRITORIAL URBANO", 100) +
                                   "0000000200,00" + "0000000020,00" + "0000000020,00" + "000004",
                               QStringLiteral("11") + item + "237" + "0002" + "000000004321" + "6" + "01" +
                                   "0000000020,00" + brancos(104) + "000005",
                               QStringLiteral("12") + item + "237" + "0002" + "000000004321" + "6" + "01" + "118000" +
                                   "0000000020,00" + brancos(98) + "000006",
                               QStringLiteral("99") + brancos(152) + "000007",
                           }));
        // No unit mismatch is logged, since each account's codlocc matches its line's unit.
        QVERIFY(r.log.empty());
    }

    // One posting into a sub-account of each kind the court's account key tells apart.
    void chaveDaContaPorTipoDeConta()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(QStringLiteral(R"(
            insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc) values (3, '237', '0456', '7788', '1', 1);
            insert into descon_detalhe (conta, contad, balco_tce) values (3, 1, '111110101');
            insert into descon_detalhe (conta, contad, balco_tce) values (3, 2, '114110901');
            insert into descon_detalhe (conta, contad, balco_tce) values (3, 3, '1141109010');
            insert into descon_detalhe (conta, contad, balco_tce) values (3, 4, '114110904');
            insert into descon_detalhe (conta, contad, balco_tce) values (3, 5, '111115003');
            insert into descon_detalhe (conta, contad, balco_tce) values (3, 6, '111115011');
        )"));
        // A zero forecast is enough: the item still gets records because it collects in March.
        amb.sql(linha(1, 1, 1, "1721.01.02", "0"));
        // Posting n goes into sub-account n with value n. Each record 11 amount therefore tells
        // which sub-account wrote that account key.
        amb.sql(lancamento(1, 1, "2017-03-01", "1", 3, 1) + lancamento(2, 1, "2017-03-01", "2", 3, 2) +
                lancamento(3, 1, "2017-03-01", "3", 3, 3) + lancamento(4, 1, "2017-03-01", "4", 3, 4) +
                lancamento(5, 1, "2017-03-01", "5", 3, 5) + lancamento(6, 1, "2017-03-01", "6", 3, 6));

        const ArquivoGerado r = rec(amb);
        QStringList contas;
        // Record 11 begins with 15 characters (record 2, organ 2, unit 2, item 9). These are
        // followed by the 22-character account key (bank 3, agency 4, account 12, check digit 1,
        // type 2) and then the 13-character amount.
        for (const QString& l : r.linhas)
            if (l.startsWith(QStringLiteral("11")))
                contas << l.mid(15, 22) + u' ' + l.mid(37, 13);
        // The expected list follows the order the file writes. Sub-accounts 3, 4 and 5 all map to
        // 777 but keep their balco_tce, padded to 12 digits, as the account number.
        QCOMPARE(contas, (QStringList{
                             // the account's own bank details; "1111150" is an investment
                             QStringLiteral("237") + "0456" + "000000007788" + "1" + "02" + " 0000000006,00",
                             // "114" or "111115003", not on the court's list: 777
                             QStringLiteral("777") + "7777" + "000111115003" + "7" + "05" + " 0000000005,00",
                             QStringLiteral("777") + "7777" + "001141109010" + "7" + "04" + " 0000000003,00",
                             QStringLiteral("777") + "7777" + "000114110904" + "7" + "05" + " 0000000004,00",
                             // on the court's list of linked deposits: 888
                             QStringLiteral("888") + "8888" + "000114110901" + "8" + "04" + " 0000000002,00",
                             // cash: 999
                             QStringLiteral("999") + "9999" + "999999999999" + "9" + "03" + " 0000000001,00",
                         }));
        // Sub-accounts without a source write zeros.
        QCOMPARE(r.linhas.value(2).mid(37, 6), QStringLiteral("000000"));
        // Sub-accounts of account 3 have no fongrupo, foncodigo or vingrupo, yet the run logs
        // nothing.
        QVERIFY(r.log.empty());
    }

    // A posting whose bank account belongs to another unit than its revenue line is logged before
    // the first line, and still counted.
    void unidadeDaContaDiferente()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(QStringLiteral("insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc) "
                               "values (2, '104', '0001', '1234', '5', 2);"
                               "insert into descon_detalhe (conta, contad, balco_tce) values (2, 1, '111110201');"));
        amb.sql(linha(1, 1, 1, "1721.01.02", "0") + linha(2, 2, 3, "1721.01.02", "0"));
        amb.sql(lancamento(17, 1, "2017-03-01", "10", 2, 1) + lancamento(12, 1, "2017-03-02", "-4", 2, 1) +
                lancamento(13, 1, "2017-03-03", "0", 2, 1) + lancamento(14, 1, "2017-02-03", "9", 2, 1) +
                lancamento(15, 1, "2017-03-03", "8", 1, 1) + lancamento(16, 2, "2017-03-03", "6", 2, 1));

        const ArquivoGerado r = rec(amb);
        QCOMPARE(r.codigosLog(), (QStringList{QStringLiteral("M.REC.0001"), QStringLiteral("M.REC.0001")}));
        for (const EntradaLog& e : r.log) {
            QCOMPARE(e.descricao, QStringLiteral("Unidade Orçamentária da Receita Inválida"));
            QCOMPARE(e.solucao,
                     QStringLiteral("Entre no Módulo Contas > Menu Receita > 1 - Lancamento e efetue o acerto"));
            QCOMPARE(e.tipo, QStringLiteral("E"));
            QCOMPARE(e.arquivo, QStringLiteral("REC0317.txt"));
            QCOMPARE(e.linha, 1);
        }
        // Posting 12 is logged before posting 17, though 17 was inserted first.
        QCOMPARE(r.log[0].problema,
                 QStringLiteral(
                     "Unidade da Receita diferente da Unidade da Conta Bancária para o lançamento de Receita 12"));
        QCOMPARE(r.log[1].problema,
                 QStringLiteral(
                     "Unidade da Receita diferente da Unidade da Conta Bancária para o lançamento de Receita 17"));
        // Offset 128 is past the 15-character key, the 100-character name and the 13-character
        // forecast, which lands on the month's collection. That is 10 + 0 + 8 = 18: the -4 is not
        // a collection, and February's 9 and the council's 6 are left out.
        QCOMPARE(r.linhas.value(0).mid(128, 13), QStringLiteral("0000000018,00"));
        // Line index 3 is account 2's record 11 with 10, counted despite the logged mismatch. The
        // -4 does not reduce it.
        QCOMPARE(r.linhas.value(3), QStringLiteral("11") + "0105" + "017210102" + "104" + "0001" + "000000001234" +
                                        "5" + "01" + "0000000010,00" + brancos(104) + "000004");
        // Any logged error sets the file's state to ComErros, though its lines are still written.
        QCOMPARE(r.linhaProgresso.estado, EstadoArquivo::ComErros);

        // ARE checks nothing.
        QVERIFY(are(amb).log.empty());
    }

    // A revenue line without unit is reported under unit "00" in both files, and each of its
    // postings of the month logged; a posting into an account without unit is logged as one
    // whose account is of another unit.
    void semUnidade()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(QStringLiteral(
            "insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml) values (2, '104', '0001', '1234', "
            "'5');"
            "insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) "
            "values (2, 1, '111110201', '1', '00', '000');"
            "insert into recdis (ficha, empresa, extra, codre, totor) values (1, 1, 'N', '1721.01.02', 100);"));
        amb.sql(linha(2, 1, 1, "1112.02.00.01", "50"));
        amb.sql(lancamento(1, 1, "2017-03-01", "10") + lancamento(2, 2, "2017-03-02", "20", 2, 1) +
                lancamento(3, 1, "2017-03-03", "-4"));
        // Account 2 is written with its own bank details and type "01".
        const QString conta2 = QStringLiteral("104") + "0001" + "000000001234" + "5" + "01";

        const ArquivoGerado r = rec(amb);
        QCOMPARE(r.linhas,
                 (QStringList{
                     QStringLiteral("10") + "0100" + "017210102" + s("COTA-PARTE DO FPM", 100) + "0000000100,00" +
                         "0000000010,00" + "0000000006,00" + "000001",
                     QStringLiteral("11") + "0100" + "017210102" + kConta1 + "0000000010,00" + brancos(104) + "000002",
                     QStringLiteral("12") + "0100" + "017210102" + kConta1 + "100000" + "0000000010,00" + brancos(98) +
                         "000003",
                     QStringLiteral("10") + "0105" + "011120200" + s("IMPOSTO PREDIAL E TERRITORIAL URBANO", 100) +
                         "0000000050,00" + "0000000020,00" + "0000000020,00" + "000004",
                     QStringLiteral("11") + "0105" + "011120200" + conta2 + "0000000020,00" + brancos(104) + "000005",
                     QStringLiteral("12") + "0105" + "011120200" + conta2 + "100000" + "0000000020,00" + brancos(98) +
                         "000006",
                     QStringLiteral("99") + brancos(152) + "000007",
                 }));
        // Entries follow posting order: posting 1 gives M.REC.0002, posting 2 gives M.REC.0001
        // (account without unit), and posting 3 gives M.REC.0002.
        QCOMPARE(r.codigosLog(), (QStringList{"M.REC.0002", "M.REC.0001", "M.REC.0002"}));
        // The missing-unit entry names both the line (ficha 1) and the posting, and its solution
        // points to the line's form.
        const EntradaLog& semUnidade = r.log[0];
        QCOMPARE(semUnidade.tipo, QStringLiteral("E"));
        QCOMPARE(semUnidade.linha, 1);
        QCOMPARE(semUnidade.descricao, QStringLiteral("Unidade Orçamentária da Receita Inválida"));
        QCOMPARE(
            semUnidade.problema,
            QStringLiteral("Unidade Orçamentária da Ficha da Receita 1 não cadastrada para o lançamento de Receita 1"));
        QCOMPARE(semUnidade.solucao, QStringLiteral("Entre no Módulo Contas > Menu Receita > Fichas da Receita e "
                                                    "informe a Unidade Orçamentária da Ficha 1"));
        QCOMPARE(
            r.log[1].problema,
            QStringLiteral("Unidade da Receita diferente da Unidade da Conta Bancária para o lançamento de Receita 2"));

        const ArquivoGerado anulacoes = are(amb);
        QCOMPARE(anulacoes.linhas,
                 (QStringList{
                     QStringLiteral("10") + "0100" + "017210102" + "0000000004,00" + s("ANULAÇÃO DE RECEITA", 255) +
                         "000001",
                     QStringLiteral("11") + "0100" + "017210102" + kConta1 + "0000000004,00" + brancos(233) + "000002",
                     QStringLiteral("12") + "0100" + "017210102" + "001" + "1234" + "000000056789" + "0" + "01" +
                         "100000" + "0000000004,00" + brancos(227) + "000003",
                     QStringLiteral("99") + brancos(281) + "000004",
                 }));
    }

    // Items with a forecast and no collection in the month are left out; collections through
    // postings without a bank sub-account still make the item's record 10, with no account below.
    void mesSemArrecadacao()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(linha(1, 1, 1, "1721.01.02", "5000") + linha(2, 1, 1, "1112.02.00.01", "100"));
        // Posting 2 names account 9, sub-account 9, which kBase does not have. Its 12 still counts
        // in record 10, but no record 11 or 12 follows.
        amb.sql(lancamento(1, 1, "2017-02-01", "100") + lancamento(2, 2, "2017-03-05", "12", 9, 9) +
                lancamento(3, 1, "2017-03-06", "-5"));

        const ArquivoGerado r = rec(amb);
        // Collected in March and since January are both 12. The ficha-1 postings belong to the
        // omitted FPM item and do not add here.
        QCOMPARE(r.linhas, (QStringList{QStringLiteral("10") + "0105" + "011120200" +
                                            s("IMPOSTO PREDIAL E TERRITORIAL URBANO", 100) + "0000000100,00" +
                                            "0000000012,00" + "0000000012,00" + "000001",
                                        QStringLiteral("99") + brancos(152) + "000002"}));

        // Nothing is collected in April, so only the trailer is written, numbered 000001.
        const ArquivoGerado abril = rec(amb, "04");
        QCOMPARE(abril.linhas, QStringList{QStringLiteral("99") + brancos(152) + "000001"});
        // A file holding only the trailer is marked SemInformacao rather than empty of lines.
        QCOMPARE(abril.linhaProgresso.estado, EstadoArquivo::SemInformacao);
        const ArquivoGerado semAnulacao = are(amb, "04");
        // March's -5 does not reappear in April's reversals, so ARE also holds only its trailer.
        QCOMPARE(semAnulacao.linhas, QStringList{QStringLiteral("99") + brancos(281) + "000001"});
    }
};

// Generates a main that runs the slots without a GUI application. The moc include is needed
// because TesteReceitas declares Q_OBJECT inside this .cpp file.
QTEST_GUILESS_MAIN(TesteReceitas)
#include "tst_receitas.moc"
