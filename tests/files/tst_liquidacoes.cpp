/*
 * Checks the monthly LQD file of liquidations and ALQ file of their annulments that gerarArquivo
 * writes from an expense database, comparing whole fixed-width lines, line prefixes and log
 * entries. Helpers in the anonymous namespace build SQL inserts for liquidations, notes and other
 * fiscal documents, and rebuild the expected records from their fields in order. TesteLiquidacoes
 * loads kBase once into a shared AmbienteTeste in initTestCase, and init wipes the rows and undoes
 * the updates of the previous case. Each case then inserts its rows, generates a file and compares
 * it. Two cases build their own environment from kBase instead.
 */
#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// A city hall with a budget line (ficha 1, unit 02), a carried-over line (ficha 2), a creditor,
// and three commitments: 123 of the exercise, 45 carried over from 2016 (its unit of then 01)
// and 7, of personnel, of the exercise.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA MUNICIPAL', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'CAMARA MUNICIPAL', 2, '02');
    insert into tabunidade (codlo, nome, codaudesp) values (1, 'GABINETE', '01');
    insert into tabunidade (codlo, nome, codaudesp) values (2, 'ADMINISTRAÇÃO', '02');
    insert into desdis (ficha, empresa, codlo, extra, balco, programa, funcao, subfuncao, projativ, fongrupo, foncodigo)
        values (1, 1, 2, 'N', '331110100', '0001', '04', '122', '2001', '1', '00');
    insert into desdis (ficha, empresa, codlo, extra, balco) values (2, 1, null, 'S', '321110100');
    insert into desdis (ficha, empresa, codlo, extra, balco, programa, funcao, subfuncao, projativ, fongrupo, foncodigo)
        values (3, 1, 99, 'N', '331110100', '0009', '04', '122', '2009', '1', '00');
    insert into desdis (ficha, empresa, codlo, extra, balco, programa, funcao, subfuncao, projativ, fongrupo, foncodigo)
        values (4, 2, 1, 'N', '331110100', '0006', '01', '031', '2009', '1', '00');
    insert into desfor (codif, nome, estrangeiro, codtip, insmf, inest, inscim, cep, uf)
        values (1, 'PAPELARIA', 'N', '01', '12.345.678/0001-95', '10.123.456-7', '4521', '75800-000', 'GO');
    insert into desfor (codif, nome, estrangeiro, estrangeiro_doc, codtip, insmf, inest, inscim, cep, uf)
        values (2, 'ESTRANGEIRO', 'S', 'AR-30-7123', '01', null, null, '', null, null);
    insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, catec, vingrupo, codif)
        values (1, 1, 123, '2017-03-01', 5000, '3', '3', '90', '39', '01', '3.3.90.39.01', '000', 1);
    insert into despes (pkemp, ficha, nempg, datae, vadem, codlo_ant, cfpro_ant, catec_ant, frg, frc, vingrupo, codif)
        values (2, 2, 45, '2016-05-10', 9000, 1, '04.122.0002.2004', '3.3.90.30.02', '2', '01', '005', 1);
    insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, catec, vingrupo, codif)
        values (3, 1, 7, '2017-03-02', 8000, '3', '1', '90', '11', '01', '3.1.90.11.01', '000', 1);
)";

// Classification of commitment 123 on ficha 1 as traced from kBase: program 0001, entity 1's code
// 01, unit 2's code 02, function 04, subfunction 122, action 2001 and catec 3.3.90.39.01 without
// dots. That is 4+2+2+2+3+4+8 = 25 characters, the width lqd and alq expect for a classification.
const QString kCorrente = QStringLiteral("0001") + "01" + "02" + "04" + "122" + "2001" + "33903901";
// Same budget line as kCorrente, but with commitment 7's personnel catec 3.1.90.11.01.
const QString kPessoal = QStringLiteral("0001") + "01" + "02" + "04" + "122" + "2001" + "31901101";
// Commitment 45 is classified by its fields of then, not by ficha 2: unit 1's code 01, cfpro_ant
// 04.122.0002.2004 split into program 0002, function 04, subfunction 122 and action 2004, and
// catec_ant 3.3.90.30.02.
const QString kRestos = QStringLiteral("0002") + "01" + "01" + "04" + "122" + "2004" + "33903002";
// Fill that sits between the classification and the commitment number in both the LQD and the ALQ
// openings.
const QString kZeros21 = QString(21, u'0');
// Creditor 1 as the expected records hold it: insmf with its dots, slash and dash dropped, then
// the character 2, then inest and inscim as numbers of width 15. credorEstrangeiro expects 3 in
// the place of that 2.
const QString kPapelaria = QStringLiteral("12345678000195") + "2" + n(101234567, 15) + n(4521, 15);
// What record 10 carries when no responsible is found: a blank name of width 50 and eleven zeros
// in the CPF's place. These are the same 61 characters that the responsible fills in
// lqdCorrenteERestos.
const QString kSemResponsavel = brancos(50) + "00000000000";

// A budget line of the exercise that is also a carried-over one (account "3211"), and its
// commitment 88 of 2016 (key 8).
const char* const kLinhaDeDuasEspecies = R"(
    insert into desdis (ficha, empresa, codlo, extra, balco, programa, funcao, subfuncao, projativ, fongrupo, foncodigo)
        values (5, 1, 2, 'N', '321110100', '0001', '04', '122', '2001', '1', '00');
    insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, catec,
                        codlo_ant, cfpro_ant, catec_ant, frg, frc, vingrupo, codif)
        values (8, 5, 88, '2016-05-10', 900, '3', '3', '90', '39', '01', '3.3.90.39.01', 1, '04.122.0002.2004',
                '3.3.90.30.02', '2', '01', '005', 1);
)";

// Builds one dessub insert. A numsuba of 0 leaves the column null and makes a liquidation. Any
// other numsuba makes an annulment of that liquidation number of the same commitment. produ is set
// to 'LIQUIDAÇÃO <numsub>', the text expected in record 10, and a null doc writes SQL null.
QString liquidacao(int pkemp, int numsub, const char* data, const char* valor, const char* doc, int numsuba = 0)
{
    // The two single-argument arg calls fill %1 and then both %2 placeholders. The last,
    // multi-argument call replaces %3 to %6 in one pass, so the text of a date, value or doc is
    // not scanned again for placeholders.
    return QStringLiteral("insert into dessub (pkemp, numsub, numsuba, datae, vadem, produ, doc) "
                          "values (%1, %2, %3, '%4', %5, 'LIQUIDAÇÃO %2', %6);\n")
        .arg(pkemp)
        .arg(numsub)
        .arg(numsuba ? QString::number(numsuba) : QStringLiteral("null"), QLatin1StringView(data),
             QLatin1StringView(valor),
             doc ? QStringLiteral("'%1'").arg(QString::fromUtf8(doc)) : QStringLiteral("null"));
}

// Inserts a note on liquidation numsub of commitment pkemp. bruto and valor go in unquoted, so
// 500.5 lands as a number, and a null bruto makes the column null. data is always quoted, so a
// note without dtlan needs its own insert, as documentosDeCadaLiquidacao writes.
QString nota(int codigo, int pkemp, int numsub, const char* tipo, const char* numero, const char* serie,
             const char* data, const char* bruto, const char* valor, const char* chave = nullptr)
{
    // Quotes a UTF-8 text or gives SQL null. The null cases test how the writer fills a missing
    // type, series or key.
    const auto texto = [](const char* v) {
        return v ? QStringLiteral("'%1'").arg(QString::fromUtf8(v)) : QStringLiteral("null");
    };
    // The multi-argument call takes its values in column order, not in parameter order. So chave,
    // the last parameter, fills %8 before bruto fills %9.
    return QStringLiteral(
               "insert into nota (codigo, pkemp, numsub, tipo_pb, nota, serie, dtlan, nfe_chave_acesso, vlr_bruto, "
               "valor) values (%1, %2, %3, %4, %5, %6, '%7', %8, %9, %10);\n")
        .arg(codigo)
        .arg(pkemp)
        .arg(numsub)
        .arg(texto(tipo), texto(numero), texto(serie), QLatin1StringView(data), texto(chave),
             bruto ? QString::fromLatin1(bruto) : QStringLiteral("null"), QString::fromLatin1(valor));
}

// Inserts a dessub_docfiscal row, a document other than a note. The writer maps its tipodoc text
// to the court's type (see tiposDeDocumento). The expected records show only the digits of numdoc,
// with R-88 becoming 0000000088.
QString documento(int codigo, int pkemp, int numsub, const char* tipo, const char* numero, const char* serie,
                  const char* data, const char* valor)
{
    // Same quoting rule as in nota. A null serie is expected to come out as series A, as in
    // anulacoes.
    const auto texto = [](const char* v) {
        return v ? QStringLiteral("'%1'").arg(QString::fromUtf8(v)) : QStringLiteral("null");
    };
    // Keys are filled one by one and %4 to %8 in one pass. valordoc is written raw, so an
    // annulment's document keeps its negative value in the row.
    return QStringLiteral(
               "insert into dessub_docfiscal (codigo, pkemp, numsub, tipodoc, numdoc, serie, datadoc, valordoc) "
               "values (%1, %2, %3, %4, %5, %6, '%7', %8);\n")
        .arg(codigo)
        .arg(pkemp)
        .arg(numsub)
        .arg(texto(tipo), texto(numero), texto(serie), QLatin1StringView(data), QString::fromLatin1(valor));
}

// LQD: what opens every record of a liquidation.
QString lqd(const char* tipo, const QString& classificacao, int nempg, const char* dtEmpenho, int numsub,
            const char* dtLiquidacao)
{
    // Widths passed: 2 + 25 + 21 + 6 + 8 + 6 + 8 = 76, so a record's own fields start at index 76,
    // where tiposDeDocumento and credorEstrangeiro cut. An empty dtLiquidacao builds the
    // 68-character opening that lqdCorrenteERestos compares.
    return QString::fromLatin1(tipo) + classificacao + kZeros21 + n(nempg, 6) + QLatin1StringView(dtEmpenho) +
           n(numsub, 6) + QLatin1StringView(dtLiquidacao);
}

// The fields of an LQD record 12 after the liquidation's: the document and its creditor.
QString documentoLQD(const char* tipo, const QString& numero, const char* serie, const char* data, const QString& chave,
                     const char* total, const char* valor,
                     const QString& credor = kPapelaria + "75800000" + "GO" + s(QStringLiteral("PAPELARIA"), 50))
{
    // Fields follow in order: type 2, number already 10 wide, series at width 8 (SERIE-LONGA is
    // expected as SERIE-LO), date 8, key 44, total 13, value 13, then the creditor and 72 zeros.
    // The default creditor is creditor 1 with CEP 75800000 and UF GO.
    return QString::fromLatin1(tipo) + numero + s(QString::fromUtf8(serie), 8) + QLatin1StringView(data) + chave +
           QLatin1StringView(total) + QLatin1StringView(valor) + credor + QString(72, u'0');
}

// Key field of a document without an NF-e key, as wide as the 44-digit key of note 2 in
// lqdCorrenteERestos.
const QString kSemChave = QString(44, u'0');

// ALQ: what opens every record of an annulment.
QString alq(const char* tipo, const QString& classificacao, int nempg, const char* dtEmpenho, int numsuba,
            const char* dtLiquidacao, int numsub, const char* dtAnulacao)
{
    // Like lqd, but the annulled liquidation's number and date come before the annulment's own: 76
    // + 6 + 8 = 90 characters. An empty tipo builds the opening that records 10 and 11 share, as
    // linhaDeDuasEspecies uses it.
    return QString::fromLatin1(tipo) + classificacao + kZeros21 + n(nempg, 6) + QLatin1StringView(dtEmpenho) +
           n(numsuba, 6) + QLatin1StringView(dtLiquidacao) + n(numsub, 6) + QLatin1StringView(dtAnulacao);
}

// Tail of an annulment's document record: there is no key and no total, only the annulled value,
// then the creditor.
QString documentoALQ(const char* tipo, const QString& numero, const char* serie, const char* data, const char* valor)
{
    // The creditor is fixed to PAPELARIA, so the ALQ cases use commitments whose codif is 1.
    return QString::fromLatin1(tipo) + numero + s(QString::fromUtf8(serie), 8) + QLatin1StringView(data) +
           QLatin1StringView(valor) + kPapelaria + "75800000" + "GO" + s(QStringLiteral("PAPELARIA"), 50);
}

// Generates a MENSAL file with the given code for entity 1, March by default. soDaEntidade calls
// gerarArquivo itself to get entity 2.
ArquivoGerado gerar(AmbienteTeste& amb, const char* codigo, const char* mes = "03")
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QString::fromLatin1(codigo), QString::fromLatin1(mes), 1);
}

// Cuts each line to tamanho characters, so a case can check which records exist and in what order
// without spelling out their tails. A length of 54 covers type, classification, zeros and
// commitment number (2+25+21+6), and 68 adds the commitment date and the liquidation number.
QStringList comecos(const ArquivoGerado& r, int tamanho)
{
    QStringList l;
    for (const QString& linha : r.linhas)
        l << linha.left(tamanho);
    return l;
}

} // namespace

// QTest runs each private slot as a case: initTestCase once, and then init before every other
// slot.
class TesteLiquidacoes : public QObject {
    Q_OBJECT
    // One database for every case: the registers of kBase stay, the rows a case adds go.
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        // kBase is loaded only here, so a case that changes its rows must be undone by init.
        m_amb->sql(QString::fromUtf8(kBase));
    }
    void init()
    {
        // Removes all that cases insert, including ficha 5 and commitment 8 of
        // kLinhaDeDuasEspecies. It undoes the updates of credorEstrangeiro and
        // documentosDeCadaLiquidacao (codif of commitments 1 and 3) and of
        // anulacaoDeRestosDePessoal (catec_ant of 45).
        m_amb->sql(QStringLiteral(
            "delete from dessub; delete from nota; delete from dessub_docfiscal; delete from responsaveis;"
            "delete from despes where pkemp > 3; delete from desdis where ficha > 4;"
            "update despes set codif = 1 where pkemp in (1, 3);"
            "update despes set catec_ant = '3.3.90.30.02' where pkemp = 2;"));
    }

    // A liquidation of a commitment of the exercise and one of a carried-over commitment, with
    // their documents; liquidations of March of the year before stay out, on the carried-over
    // line as on the budget line: the month is the exercise's.
    void lqdCorrenteERestos()
    {
        AmbienteTeste& amb = *m_amb;
        // ORDENADOR has resp_emp but a null resp_liq, so LIQUIDANTE, code 2, is expected in record
        // 10 even though code 1 is lower.
        amb.sql(QStringLiteral(R"(
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_emp, resp_liq)
                values (1, 1, '111.444.777-35', 'ORDENADOR', '2017-01-01', '2020-12-31', 'S', null);
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_emp, resp_liq)
                values (2, 1, '153.509.460-56', 'LIQUIDANTE', '2017-01-01', '2020-12-31', null, 'S');
        )"));
        // Insertion order is not file order: liquidation 1/2 goes in first, but 1/1 of 05/03 leads
        // the file. 1/4 and 2/1 of March 2016 and 1/3 of April are left out. Note 2, dated March
        // 2016, still follows its liquidation, and its bruto 12 becomes the total.
        amb.sql(liquidacao(1, 2, "2017-03-15", "500.5", "NOTA FISCAL") +
                nota(1, 1, 2, "1 - NOTA FISCAL", "NF0000004567", nullptr, "2017-03-14", nullptr, "500.5") +
                liquidacao(1, 1, "2017-03-05", "10", "NOTA FISCAL") +
                nota(2, 1, 1, "3 - NF-E", "NF0000000009", "1", "2016-03-05", "12", "10",
                     "52170312345678000195550010000000091000000090") +
                liquidacao(2, 3, "2017-03-20", "300", "RECIBO") +
                documento(1, 2, 3, "5 - RECIBO", "R-88", "SERIE-LONGA", "2017-03-19", "300") +
                liquidacao(2, 1, "2016-03-10", "200", "RECIBO") +
                documento(2, 2, 1, "5 - RECIBO", "R-10", nullptr, "2016-03-10", "200") +
                liquidacao(1, 3, "2017-04-01", "50", "NOTA FISCAL") +
                liquidacao(1, 4, "2016-03-07", "20", "NOTA FISCAL"));
        const ArquivoGerado r = gerar(amb, "LQD");
        // Name at width 50, then the CPF of code 2 with its dots and dash removed.
        const QString responsavel = s(QStringLiteral("LIQUIDANTE"), 50) + "15350946056";
        // Code, month 03 and 17 for the 2017 exercise of cadcli.
        QCOMPARE(r.nome, QStringLiteral("LQD0317.txt"));
        // Record 10 holds kind 1 for the exercise or 2 for carried over, the value (500.5 as
        // 0000000500,50), the responsible and the text. Record 11 holds the source: 100000 from
        // ficha 1's fongrupo, foncodigo and vingrupo, and 201005 from 45's frg, frc and vingrupo.
        // A note without bruto totals zero. The receipt's series is cut to SERIE-LO, and trailer
        // 99 takes the next sequence.
        QCOMPARE(r.linhas, (QStringList{
                               lqd("10", kCorrente, 123, "01032017", 1, "05032017") + "1" + "0000000010,00" +
                                   responsavel + s(QStringLiteral("LIQUIDAÇÃO 1"), 200) + "000001",
                               lqd("11", kCorrente, 123, "01032017", 1, "05032017") + "100000" + "0000000010,00" +
                                   brancos(256) + "000002",
                               lqd("12", kCorrente, 123, "01032017", 1, "05032017") +
                                   documentoLQD("03", "0000000009", "1", "05032016",
                                                QStringLiteral("52170312345678000195550010000000091000000090"),
                                                "0000000012,00", "0000000010,00") +
                                   "000003",
                               lqd("10", kCorrente, 123, "01032017", 2, "15032017") + "1" + "0000000500,50" +
                                   responsavel + s(QStringLiteral("LIQUIDAÇÃO 2"), 200) + "000004",
                               lqd("11", kCorrente, 123, "01032017", 2, "15032017") + "100000" + "0000000500,50" +
                                   brancos(256) + "000005",
                               lqd("12", kCorrente, 123, "01032017", 2, "15032017") +
                                   documentoLQD("01", "0000004567", "A", "14032017", kSemChave, "0000000000,00",
                                                "0000000500,50") +
                                   "000006",
                               lqd("10", kRestos, 45, "10052016", 3, "20032017") + "2" + "0000000300,00" + responsavel +
                                   s(QStringLiteral("LIQUIDAÇÃO 3"), 200) + "000007",
                               lqd("11", kRestos, 45, "10052016", 3, "20032017") + "201005" + "0000000300,00" +
                                   brancos(256) + "000008",
                               lqd("12", kRestos, 45, "10052016", 3, "20032017") +
                                   documentoLQD("02", "0000000088", "SERIE-LO", "19032017", kSemChave, "0000000300,00",
                                                "0000000300,00") +
                                   "000009",
                               QStringLiteral("99") + brancos(349) + "000010",
                           }));
        // Neither the cut series nor the note dated in 2016 writes to the log.
        QVERIFY(r.log.empty());
        // In April only liquidation 1/3 remains. It has no document, so no record 12 is expected,
        // and only the openings up to the liquidation number are compared.
        QCOMPARE(comecos(gerar(amb, "LQD", "04"), 68),
                 (QStringList{lqd("10", kCorrente, 123, "01032017", 3, "").left(68),
                              lqd("11", kCorrente, 123, "01032017", 3, "").left(68), "99" + brancos(66)}));
    }

    // The responsible is the month's, whatever day a liquidation was made on: of those whose term
    // reaches into the month, the one of lowest code, on every liquidation; nobody when no term
    // reaches the month.
    void lqdResponsavelDoMes_data()
    {
        // Each row holds the SQL of two responsibles and the 61 characters that all three records
        // 10 must carry.
        QTest::addColumn<QString>("responsaveis");
        QTest::addColumn<QString>("esperado");
        // Code 1's term ends on the 10th, yet it stays for the liquidations of the 20th and 28th:
        // the responsible is the month's, not the day's.
        QTest::newRow("troca no meio do mês") << R"(
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_liq)
                values (1, 1, '153.509.460-56', 'LIQUIDANTE', '2017-01-01', '2017-03-10', 'S');
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_liq)
                values (2, 1, '529.982.247-25', 'SUCESSORA', '2017-03-11', '2020-12-31', 'S');
        )" << s(QStringLiteral("LIQUIDANTE"), 50) + "15350946056";
        // Code 1 takes office on the 25th and still signs the liquidation of the 5th, since its
        // term reaches into March and its code is the lowest.
        QTest::newRow("o de menor código assume no fim do mês") << R"(
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_liq)
                values (1, 1, '153.509.460-56', 'LIQUIDANTE', '2017-03-25', '2020-12-31', 'S');
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_liq)
                values (2, 1, '529.982.247-25', 'ANTECESSORA', '2016-01-01', '2017-03-24', 'S');
        )" << s(QStringLiteral("LIQUIDANTE"), 50) + "15350946056";
        // One term ends in February and the other starts in April, so March has no responsible.
        QTest::newRow("nenhum mandato no mês") << R"(
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_liq)
                values (1, 1, '153.509.460-56', 'LIQUIDANTE', '2016-01-01', '2017-02-28', 'S');
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_liq)
                values (2, 1, '529.982.247-25', 'SUCESSORA', '2017-04-01', '2020-12-31', 'S');
        )" << kSemResponsavel;
    }
    void lqdResponsavelDoMes()
    {
        QFETCH(QString, responsaveis);
        QFETCH(QString, esperado);
        AmbienteTeste& amb = *m_amb;
        // Two liquidations of commitment 123 and one of 45, on different days, so the same
        // responsible must show on both exercise and carried-over records.
        amb.sql(responsaveis + liquidacao(1, 1, "2017-03-05", "10", "FOLHA") +
                liquidacao(1, 2, "2017-03-20", "20", "FOLHA") + liquidacao(2, 3, "2017-03-28", "30", "FOLHA"));
        // Record 10 ends with the responsible (61), the text (200) and the sequence (6). Counting
        // back from the end reads the responsible without depending on the opening's width.
        QStringList registros10;
        for (const QString& l : gerar(amb, "LQD").linhas)
            if (l.startsWith(u"10"))
                registros10 << l.mid(l.size() - 6 - 200 - 61, 61); // before the text and Seq
        // All three records 10 must carry the same responsible.
        QCOMPARE(registros10, QStringList(3, esperado));
    }

    // Runs on its own environment built from kBase, with commitments 46 to 48 whose units the
    // court lacks.
    void unidadeOpcionalSoNosRestos()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // Carried over from units the court does not know (none, or one without a row), and a
        // liquidation of the exercise on a budget line of such a unit.
        amb.sql(QStringLiteral(R"(
            insert into despes (pkemp, ficha, nempg, datae, vadem, codlo_ant, cfpro_ant, catec_ant, frg, frc, vingrupo, codif)
                values (4, 2, 46, '2016-05-10', 9000, null, '04.122.0002.2004', '3.3.90.30.02', '2', '01', '005', 1);
            insert into despes (pkemp, ficha, nempg, datae, vadem, codlo_ant, cfpro_ant, catec_ant, frg, frc, vingrupo, codif)
                values (5, 2, 47, '2016-05-10', 9000, 99, '04.122.0002.2004', '3.3.90.30.02', '2', '01', '005', 1);
            insert into despes (pkemp, ficha, nempg, datae, vadem, catec, vingrupo, codif)
                values (6, 3, 48, '2017-03-01', 100, '3.3.90.39.01', '000', 1);
        )"));
        // Liquidations on 46, 47 and 48, and annulments of the first liquidation of 46 and of 48.
        amb.sql(liquidacao(4, 1, "2017-03-10", "1", "FOLHA") + liquidacao(5, 1, "2017-03-10", "1", "FOLHA") +
                liquidacao(6, 1, "2017-03-10", "1", "FOLHA") + liquidacao(4, 2, "2017-03-11", "-1", "FOLHA", 1) +
                liquidacao(6, 2, "2017-03-11", "-1", "FOLHA", 1));
        // The carried-over unit comes out as 00 both when codlo_ant is null (46) and when unit 99
        // has no tabunidade row (47).
        const QString semUnidade = QStringLiteral("0002") + "01" + "00" + "04" + "122" + "2004" + "33903002";
        // Commitment 48, of the exercise on ficha 3 with unit 99, gives no record. 46 and 47 give
        // their three each.
        QCOMPARE(comecos(gerar(amb, "LQD"), 54),
                 (QStringList{"10" + semUnidade + kZeros21 + "000046", "11" + semUnidade + kZeros21 + "000046",
                              "12" + semUnidade + kZeros21 + "000046", "10" + semUnidade + kZeros21 + "000047",
                              "11" + semUnidade + kZeros21 + "000047", "12" + semUnidade + kZeros21 + "000047",
                              "99" + brancos(52)}));
        // Only 46's annulment appears; 48's is dropped like its liquidation.
        QCOMPARE(comecos(gerar(amb, "ALQ"), 54),
                 (QStringList{"10" + semUnidade + kZeros21 + "000046", "11" + semUnidade + kZeros21 + "000046",
                              "12" + semUnidade + kZeros21 + "000046", "99" + brancos(52)}));
    }

    // Each entity's files hold only the liquidations and annulments of its own budget lines.
    void soDaEntidade()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // Commitment 50 on ficha 4, which belongs to entity 2.
        amb.sql(QStringLiteral(R"(
            insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, catec, vingrupo, codif)
                values (7, 4, 50, '2017-03-01', 100, '3', '3', '90', '39', '01', '3.3.90.39.01', '00', 1);
        )"));
        amb.sql(liquidacao(7, 1, "2017-03-10", "100", "FOLHA") + liquidacao(7, 2, "2017-03-11", "-10", "FOLHA", 1));
        // Entity 2's classification: program 0006, entity code 02, unit 1's code 01, function 01,
        // subfunction 031, action 2009 and catec 33903901.
        const QString daCamara = QStringLiteral("0006") + "02" + "01" + "01" + "031" + "2009" + "33903901";
        for (const char* codigo : {"LQD", "ALQ"}) {
            // Entity 1's files hold only the trailer.
            QCOMPARE(comecos(gerar(amb, codigo), 2), QStringList{"99"});
            // The last argument, 2, asks for entity 2.
            const ArquivoGerado camara =
                gerarArquivo(amb, QStringLiteral("MENSAL"), QString::fromLatin1(codigo), QStringLiteral("03"), 2);
            QCOMPARE(comecos(camara, 54),
                     (QStringList{"10" + daCamara + kZeros21 + "000050", "11" + daCamara + kZeros21 + "000050",
                                  "12" + daCamara + kZeros21 + "000050", "99" + brancos(52)}));
        }
    }

    // The court's document type: a note's own first character; the other documents' by a map.
    void tiposDeDocumento()
    {
        AmbienteTeste& amb = *m_amb;
        // With doc NOTA FISCAL and notes present, no document is generated, so the records 12 are
        // exactly the 4 notes and the 11 documents.
        QString script = liquidacao(1, 1, "2017-03-15", "100", "NOTA FISCAL");
        const char* const tiposNota[] = {"1 - NOTA FISCAL", "2 - NOTA DE SERVIÇO", "3 - NF-E", "4 - CUPOM"};
        int codigo = 0;
        for (const char* tipo : tiposNota) {
            ++codigo;
            // Note dates rise with codigo from 03-01, and document dates from 03-11, with the null
            // type on 03-31, so sorting by date keeps insertion order.
            script += nota(codigo, 1, 1, tipo, qPrintable(QStringLiteral("NF%1").arg(codigo)), "1",
                           qPrintable(QStringLiteral("2017-03-0%1").arg(codigo)), "1", "1");
        }
        const char* const tiposDocumento[] = {"1 - NOTA AVULSA", "2 - CUPOM", "3 - CONTA", "4 - FATURA",   "5 - RECIBO",
                                              "6 - BILHETE",     "7 - OUTRO", "9",         "X - QUALQUER", ""};
        codigo = 0;
        for (const char* tipo : tiposDocumento) {
            ++codigo;
            script += documento(codigo, 1, 1, tipo, qPrintable(QString::number(codigo)), "1",
                                qPrintable(QStringLiteral("2017-03-%1").arg(10 + codigo)), "1");
        }
        // A document whose tipodoc is null, dated last.
        script += documento(99, 1, 1, nullptr, "99", "1", "2017-03-31", "1");
        amb.sql(script);
        QStringList tipos;
        for (const QString& l : gerar(amb, "LQD").linhas)
            if (l.startsWith(u"12"))
                tipos << l.mid(76, 2);
        // Notes give their own first digit: 01 to 04. Of the documents, RECIBO gives 02 and
        // BILHETE 06. NOTA AVULSA, CUPOM, CONTA, FATURA, OUTRO, a bare 9, X - QUALQUER, an empty
        // type and a null type all give 04.
        QCOMPARE(tipos, (QStringList{"01", "02", "03", "04", "04", "04", "04", "04", "02", "06", "04", "04", "04", "04",
                                     "04"}));
    }

    // The note's number is its characters 3 to 14; one of more than ten digits does not fit its
    // field, and the writer says so.
    void numeroDaNota()
    {
        AmbienteTeste& amb = *m_amb;
        // From the third character on, NF0000012345 keeps 0000012345 and AB1234 keeps 1234, padded
        // to 10. NF1234567890123456 gives 123456789012, twelve characters.
        amb.sql(liquidacao(1, 1, "2017-03-15", "100", "NOTA FISCAL") +
                nota(1, 1, 1, "1 - NF", "NF0000012345", "1", "2017-03-01", "1", "1") +
                nota(2, 1, 1, "1 - NF", "AB1234", "1", "2017-03-02", "1", "1") +
                nota(3, 1, 1, "1 - NF", "NF1234567890123456", "1", "2017-03-03", "1", "1"));
        const ArquivoGerado r = gerar(amb, "LQD");
        // Read length is size - 357 + 10: that is 10 on a normal 357-character line and 12 on the
        // line stretched by the long number.
        QStringList numeros;
        for (const QString& l : r.linhas)
            if (l.startsWith(u"12"))
                numeros << l.mid(78, l.size() - 357 + 10);
        QCOMPARE(numeros, (QStringList{"0000012345", "0000001234", "123456789012"}));
        QCOMPARE(r.linhas[4].size(), 359);
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("R.0001")});
        // The log points at the file line of the stretched record.
        QCOMPARE(r.log[0].linha, 5);
    }

    // A document made from the liquidation itself: for personnel, for payroll documents, and,
    // besides its notes, for "other" documents; a liquidation with nothing is logged.
    void documentoGerado()
    {
        AmbienteTeste& amb = *m_amb;
        // Liquidation 7/1234 of personnel has a note with NOTA FISCAL, but only a generated
        // document is expected, numbered 0000007234. FOLHA DE PAGAMENTO on 123/2 likewise drops
        // its note. OUTROS DOCUMENTOS on 123/3 keeps its note and adds one. NOTA FISCAL on 123/4
        // has nothing.
        amb.sql(liquidacao(3, 1234, "2017-03-05", "800", "NOTA FISCAL") +
                nota(1, 3, 1234, "1 - NF", "NF0000000001", "1", "2017-03-05", "800", "800") +
                liquidacao(1, 2, "2017-03-10", "70", "FOLHA DE PAGAMENTO") +
                nota(2, 1, 2, "1 - NF", "NF0000000002", "1", "2017-03-10", "70", "70") +
                liquidacao(1, 3, "2017-03-11", "60", "OUTROS DOCUMENTOS") +
                nota(3, 1, 3, "1 - NF", "NF0000000003", "1", "2017-03-11", "60", "60") +
                liquidacao(1, 4, "2017-03-12", "50", "NOTA FISCAL"));
        const ArquivoGerado r = gerar(amb, "LQD");
        // Generated document: type 05, commitment 123 then liquidation 002 as its number, series
        // A, the liquidation's date, no key, and the liquidation's value as both total and value.
        const QString gerado =
            documentoLQD("05", "0000123002", "A", "10032017", kSemChave, "0000000070,00", "0000000070,00");
        QCOMPARE(
            r.linhas,
            (QStringList{
                lqd("10", kPessoal, 7, "02032017", 1234, "05032017") + "1" + "0000000800,00" + kSemResponsavel +
                    s(QStringLiteral("LIQUIDAÇÃO 1234"), 200) + "000001",
                lqd("11", kPessoal, 7, "02032017", 1234, "05032017") + "100000" + "0000000800,00" + brancos(256) +
                    "000002",
                lqd("12", kPessoal, 7, "02032017", 1234, "05032017") +
                    documentoLQD("05", "0000007234", "A", "05032017", kSemChave, "0000000800,00", "0000000800,00") +
                    "000003",
                lqd("10", kCorrente, 123, "01032017", 2, "10032017") + "1" + "0000000070,00" + kSemResponsavel +
                    s(QStringLiteral("LIQUIDAÇÃO 2"), 200) + "000004",
                lqd("11", kCorrente, 123, "01032017", 2, "10032017") + "100000" + "0000000070,00" + brancos(256) +
                    "000005",
                lqd("12", kCorrente, 123, "01032017", 2, "10032017") + gerado + "000006",
                lqd("10", kCorrente, 123, "01032017", 3, "11032017") + "1" + "0000000060,00" + kSemResponsavel +
                    s(QStringLiteral("LIQUIDAÇÃO 3"), 200) + "000007",
                lqd("11", kCorrente, 123, "01032017", 3, "11032017") + "100000" + "0000000060,00" + brancos(256) +
                    "000008",
                lqd("12", kCorrente, 123, "01032017", 3, "11032017") +
                    documentoLQD("01", "0000000003", "1", "11032017", kSemChave, "0000000060,00", "0000000060,00") +
                    "000009",
                lqd("12", kCorrente, 123, "01032017", 3, "11032017") +
                    documentoLQD("05", "0000123003", "A", "11032017", kSemChave, "0000000060,00", "0000000060,00") +
                    "000010",
                lqd("10", kCorrente, 123, "01032017", 4, "12032017") + "1" + "0000000050,00" + kSemResponsavel +
                    s(QStringLiteral("LIQUIDAÇÃO 4"), 200) + "000011",
                lqd("11", kCorrente, 123, "01032017", 4, "12032017") + "100000" + "0000000050,00" + brancos(256) +
                    "000012",
                QStringLiteral("99") + brancos(349) + "000013",
            }));
        // Only liquidation 123/4 lacks a document, so one entry is logged.
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("M.LQD.0001")});
        const EntradaLog& e = r.log[0];
        QCOMPARE(e.descricao, QStringLiteral("Documento Fiscal Inválido"));
        QCOMPARE(e.problema, QStringLiteral("Documento Fiscal não Informado"));
        // The solution names the commitment and the liquidation: 123/4.
        QCOMPARE(e.solucao, QStringLiteral("Altere a Liquidação 123/4 e informe o documento fiscal"));
        QCOMPARE(e.tipo, QStringLiteral("E"));
        QCOMPARE(e.arquivo, QStringLiteral("LQD0317.txt"));
        QCOMPARE(e.linha, 13);
    }

    // The creditor of a document: a foreign one by its own document, registrations absent.
    void credorEstrangeiro()
    {
        AmbienteTeste& amb = *m_amb;
        // Commitment 123 takes the foreign creditor; init sets codif back to 1.
        amb.sql(QStringLiteral("update despes set codif = 2 where pkemp = 1;"));
        amb.sql(liquidacao(1, 1, "2017-03-15", "100", "RECIBO") +
                documento(1, 1, 1, "5 - RECIBO", "7", "U", "2017-03-15", "100"));
        const ArquivoGerado r = gerar(amb, "LQD");
        // From index 76: the foreign document AR-30-7123 is kept as its digits 307123 in a 14-wide
        // field, with 3 where PAPELARIA has 2. Registrations are zero, and CEP and UF are blank,
        // since insmf, inest, cep and uf are null and inscim is empty.
        QCOMPARE(r.linhas.value(2).mid(76),
                 documentoLQD("02", "0000000007", "U", "15032017", kSemChave, "0000000100,00", "0000000100,00",
                              QStringLiteral("00000000307123") + "3" + n(0, 15) + n(0, 15) + brancos(8) + brancos(2) +
                                  s(QStringLiteral("ESTRANGEIRO"), 50)) +
                     "000003");
    }

    // Annulments: of a liquidation of the exercise (documents in record 12) and of one of the
    // year before (record 13), positive values, the annulled liquidation's number and date; an
    // annulment whose liquidation is not found has no documents. A carried-over annulment carries
    // the source its commitment kept (2.01.005), as LQD wrote it for the liquidation it annuls.
    void anulacoes()
    {
        AmbienteTeste& amb = *m_amb;
        // Rows with numsuba are annulments. 1/3 and 1/4 annul February's 1/1, and 1/5 names a
        // liquidation 9 that does not exist. 2/2 annuls 45's liquidation of 2016, 2/3 of March
        // 2016 falls out, and 3/2 annuls payroll 3/1. 1/6 is a liquidation, so ALQ leaves it out.
        amb.sql(liquidacao(1, 1, "2017-02-10", "1000", "NOTA FISCAL") +
                liquidacao(1, 3, "2017-03-25", "-100", "NOTA FISCAL", 1) +
                nota(1, 1, 3, "1 - NF", "NF0000000031", "2", "2017-03-25", "-150", "-100") +
                liquidacao(1, 4, "2017-03-26", "-5", "OUTROS", 1) +
                nota(2, 1, 4, "1 - NF", "NF0000000041", "2", "2017-03-26", "-5", "-5") +
                liquidacao(1, 5, "2017-03-27", "-1", "NOTA FISCAL", 9) +
                nota(3, 1, 5, "1 - NF", "NF0000000051", "2", "2017-03-27", "-1", "-1") +
                liquidacao(2, 1, "2016-06-10", "700", "RECIBO") + liquidacao(2, 2, "2017-03-05", "-70", "RECIBO", 1) +
                documento(1, 2, 2, "5 - RECIBO", "R-1", nullptr, "2017-03-05", "-70") +
                liquidacao(2, 3, "2016-03-05", "-1", "RECIBO", 1) + liquidacao(3, 1, "2017-03-03", "800", "FOLHA") +
                liquidacao(3, 2, "2017-03-28", "-800", "FOLHA", 1) +
                liquidacao(1, 6, "2017-03-29", "20", "NOTA FISCAL"));
        const ArquivoGerado r = gerar(amb, "ALQ");
        QCOMPARE(r.nome, QStringLiteral("ALQ0317.txt"));
        // Record 10 carries 1 even for commitment 45, then the liquidation's and the annulment's
        // values, both positive. Lines are 90+1+13+13+119+6 = 242, like the trailer. The payroll's
        // generated document keeps liquidation 1's number and date (0000007001, 03/03). 1/4 with
        // doc OUTROS gets only its note. 1/5 gets a zero date and value and no record 12. 45's
        // receipt goes in record 13.
        QCOMPARE(r.linhas, (QStringList{
                               alq("10", kPessoal, 7, "02032017", 1, "03032017", 2, "28032017") + "1" +
                                   "0000000800,00" + "0000000800,00" + brancos(119) + "000001",
                               alq("11", kPessoal, 7, "02032017", 1, "03032017", 2, "28032017") + "100000" +
                                   "0000000800,00" + "0000000800,00" + brancos(114) + "000002",
                               alq("12", kPessoal, 7, "02032017", 1, "03032017", 2, "28032017") +
                                   documentoALQ("05", "0000007001", "A", "03032017", "0000000800,00") + "000003",
                               alq("10", kCorrente, 123, "01032017", 1, "10022017", 3, "25032017") + "1" +
                                   "0000001000,00" + "0000000100,00" + brancos(119) + "000004",
                               alq("11", kCorrente, 123, "01032017", 1, "10022017", 3, "25032017") + "100000" +
                                   "0000001000,00" + "0000000100,00" + brancos(114) + "000005",
                               alq("12", kCorrente, 123, "01032017", 1, "10022017", 3, "25032017") +
                                   documentoALQ("01", "0000000031", "2", "25032017", "0000000100,00") + "000006",
                               alq("10", kCorrente, 123, "01032017", 1, "10022017", 4, "26032017") + "1" +
                                   "0000001000,00" + "0000000005,00" + brancos(119) + "000007",
                               alq("11", kCorrente, 123, "01032017", 1, "10022017", 4, "26032017") + "100000" +
                                   "0000001000,00" + "0000000005,00" + brancos(114) + "000008",
                               alq("12", kCorrente, 123, "01032017", 1, "10022017", 4, "26032017") +
                                   documentoALQ("01", "0000000041", "2", "26032017", "0000000005,00") + "000009",
                               alq("10", kCorrente, 123, "01032017", 9, "00000000", 5, "27032017") + "1" +
                                   "0000000000,00" + "0000000001,00" + brancos(119) + "000010",
                               alq("11", kCorrente, 123, "01032017", 9, "00000000", 5, "27032017") + "100000" +
                                   "0000000000,00" + "0000000001,00" + brancos(114) + "000011",
                               alq("10", kRestos, 45, "10052016", 1, "10062016", 2, "05032017") + "1" +
                                   "0000000700,00" + "0000000070,00" + brancos(119) + "000012",
                               alq("11", kRestos, 45, "10052016", 1, "10062016", 2, "05032017") + "201005" +
                                   "0000000700,00" + "0000000070,00" + brancos(114) + "000013",
                               alq("13", kRestos, 45, "10052016", 1, "10062016", 2, "05032017") +
                                   documentoALQ("02", "0000000001", "A", "05032017", "0000000070,00") + "000014",
                               QStringLiteral("99") + brancos(234) + "000015",
                           }));
        // An annulment whose liquidation is not found is not logged.
        QVERIFY(r.log.empty());
    }

    // A budget line of the exercise that is also a carried-over one (account "3211") makes its
    // liquidations and annulments of both kinds: each is reported once classified by the line
    // and once as it was then, and each of its documents, of either kind, under both.
    void linhaDeDuasEspecies()
    {
        AmbienteTeste& amb = *m_amb;
        // Liquidation 8/1 with a note and a receipt, and annulment 8/2 with a note of -100.
        amb.sql(QString::fromUtf8(kLinhaDeDuasEspecies) + liquidacao(8, 1, "2017-03-12", "600", "NOTA FISCAL") +
                nota(9, 8, 1, "1 - NOTA FISCAL", "NF0000000321", nullptr, "2017-03-11", nullptr, "600") +
                documento(5, 8, 1, "5 - RECIBO", "R-7", nullptr, "2017-03-11", "600") +
                liquidacao(8, 2, "2017-03-20", "-100", "NOTA FISCAL", 1) +
                nota(10, 8, 2, "1 - NOTA FISCAL", "NF0000000322", nullptr, "2017-03-20", nullptr, "-100"));
        // kCorrente and kRestos fit commitment 8 because ficha 5 and 8's fields of then repeat
        // those of ficha 1 and commitment 45. The exercise source 100005 takes 8's vingrupo 005.
        const QList<std::pair<QString, QString>> especies{{kCorrente, QStringLiteral("100005")},
                                                          {kRestos, QStringLiteral("201005")}};
        // Under each kind, every document is expected first under the carried-over classification,
        // then under the exercise's.
        const QStringList documentosDe{kRestos, kCorrente};

        QStringList lqdEsperado;
        for (const auto& [classificacao, fonte] : especies) {
            lqdEsperado << lqd("10", classificacao, 88, "10052016", 1, "12032017") +
                               (classificacao == kCorrente ? "1" : "2") + "0000000600,00" + kSemResponsavel +
                               s(QStringLiteral("LIQUIDAÇÃO 1"), 200)
                        << lqd("11", classificacao, 88, "10052016", 1, "12032017") + fonte + "0000000600,00" +
                               brancos(256);
            for (const QString& documentoDe : documentosDe)
                lqdEsperado << lqd("12", documentoDe, 88, "10052016", 1, "12032017") +
                                   documentoLQD("01", QStringLiteral("0000000321"), "A", "11032017", kSemChave,
                                                "0000000000,00", "0000000600,00");
            for (const QString& documentoDe : documentosDe)
                lqdEsperado << lqd("12", documentoDe, 88, "10052016", 1, "12032017") +
                                   documentoLQD("02", QStringLiteral("0000000007"), "A", "11032017", kSemChave,
                                                "0000000600,00", "0000000600,00");
        }
        QStringList lqdLinhas = gerar(amb, "LQD").linhas;
        // Sequences are chopped so the expected lines can be listed without numbering them.
        for (QString& l : lqdLinhas)
            l.chop(6);
        QCOMPARE(lqdLinhas, lqdEsperado + QStringList{QStringLiteral("99") + brancos(349)});

        QStringList alqEsperado;
        for (const auto& [classificacao, fonte] : especies) {
            // An empty type builds the opening shared by records 10 and 11.
            const QString abertura = alq("", classificacao, 88, "10052016", 1, "12032017", 2, "20032017");
            alqEsperado << QStringLiteral("10") + abertura + "1" + "0000000600,00" + "0000000100,00" + brancos(119)
                        << QStringLiteral("11") + abertura + fonte + "0000000600,00" + "0000000100,00" + brancos(114);
            // Both copies of the annulment's note are record 12, not 13, since liquidation 8/1 is
            // of 2017.
            for (const QString& documentoDe : documentosDe)
                alqEsperado << alq("12", documentoDe, 88, "10052016", 1, "12032017", 2, "20032017") +
                                   documentoALQ("01", QStringLiteral("0000000322"), "A", "20032017", "0000000100,00");
        }
        QStringList alqLinhas = gerar(amb, "ALQ").linhas;
        for (QString& l : alqLinhas)
            l.chop(6);
        QCOMPARE(alqLinhas, alqEsperado + QStringList{QStringLiteral("99") + brancos(234)});
    }

    // Each liquidation gets its own documents and only those: notes first, then the other
    // documents, each by date (a document without a date first) and number, a document registered
    // twice twice, then the generated one; liquidations on the month's first and last days are
    // the month's, those of the days around it are not, nor are their documents, whatever their
    // own dates. A commitment without a creditor has no documents at all.
    void documentosDeCadaLiquidacao()
    {
        AmbienteTeste& amb = *m_amb;
        // Commitment 7 loses its creditor, so its note 19 is dropped and its liquidation is
        // logged.
        amb.sql(QStringLiteral("update despes set codif = null where pkemp = 3;"));
        amb.sql(
            liquidacao(1, 1, "2017-03-01", "100", "OUTROS DOCUMENTOS") +
            nota(11, 1, 1, "1 - NF", "NF0000000020", "1", "2017-03-05", "100", "20") +
            nota(12, 1, 1, "1 - NF", "NF0000000030", "1", "2017-03-02", "100", "30") +
            QStringLiteral("insert into nota (codigo, pkemp, numsub, tipo_pb, nota, serie, dtlan, vlr_bruto, valor) "
                           "values (13, 1, 1, '1 - NF', 'NF0000000040', '1', null, 100, 40);\n") +
            nota(14, 1, 1, "1 - NF", "NF0000000010", "1", "2017-03-05", "100", "10") +
            nota(15, 1, 1, "1 - NF", "NF0000000010", "1", "2017-03-05", "100", "10") +
            documento(21, 1, 1, "4 - FATURA", "9", "F", "2017-03-01", "5") +
            QStringLiteral("insert into dessub_docfiscal (codigo, pkemp, numsub, tipodoc, numdoc, serie, datadoc, "
                           "valordoc) values (22, 1, 1, '5 - RECIBO', '5', null, null, 6);\n") +
            liquidacao(1, 2, "2017-03-31", "200", "NOTA FISCAL") +
            nota(16, 1, 2, "1 - NF", "NF0000000050", nullptr, "2017-03-31", nullptr, "200") +
            liquidacao(1, 3, "2017-04-01", "300", "NOTA FISCAL") +
            nota(17, 1, 3, "1 - NF", "NF0000000060", "1", "2017-03-10", "300", "300") +
            liquidacao(1, 4, "2017-02-28", "400", "NOTA FISCAL") +
            nota(18, 1, 4, "1 - NF", "NF0000000070", "1", "2017-03-10", "400", "400") +
            liquidacao(3, 1, "2017-03-15", "80", "FOLHA") +
            nota(19, 3, 1, "1 - NF", "NF0000000080", "1", "2017-03-15", "80", "80"));
        const ArquivoGerado r = gerar(amb, "LQD");
        // Opening shared by each record 12 of liquidation 1/1.
        const QString a = lqd("12", kCorrente, 123, "01032017", 1, "01032017");
        // Each note of 1/1 has bruto 100, which becomes its total.
        const auto daNota = [](const char* numero, const char* data, const char* valor) {
            return documentoLQD("01", QString::fromLatin1(numero), "1", data, kSemChave, "0000000100,00", valor);
        };
        // First the notes by date: the undated 40, then 30 of 02/03, then those of 05/03 by
        // number, with 10 twice (rows 14 and 15) before 20. Then the documents: undated receipt 5
        // before invoice 9 of 01/03. Last, the generated 0000123001 for OUTROS DOCUMENTOS. 1/2 on
        // the 31st counts; 1/3 and 1/4 drop out with their March notes.
        QStringList esperado{
            lqd("10", kPessoal, 7, "02032017", 1, "15032017") + "1" + "0000000080,00" + kSemResponsavel +
                s(QStringLiteral("LIQUIDAÇÃO 1"), 200),
            lqd("11", kPessoal, 7, "02032017", 1, "15032017") + "100000" + "0000000080,00" + brancos(256),
            lqd("10", kCorrente, 123, "01032017", 1, "01032017") + "1" + "0000000100,00" + kSemResponsavel +
                s(QStringLiteral("LIQUIDAÇÃO 1"), 200),
            lqd("11", kCorrente, 123, "01032017", 1, "01032017") + "100000" + "0000000100,00" + brancos(256),
            a + daNota("0000000040", "00000000", "0000000040,00"),
            a + daNota("0000000030", "02032017", "0000000030,00"),
            a + daNota("0000000010", "05032017", "0000000010,00"),
            a + daNota("0000000010", "05032017", "0000000010,00"),
            a + daNota("0000000020", "05032017", "0000000020,00"),
            a + documentoLQD("02", "0000000005", "A", "00000000", kSemChave, "0000000006,00", "0000000006,00"),
            a + documentoLQD("04", "0000000009", "F", "01032017", kSemChave, "0000000005,00", "0000000005,00"),
            a + documentoLQD("05", "0000123001", "A", "01032017", kSemChave, "0000000100,00", "0000000100,00"),
            lqd("10", kCorrente, 123, "01032017", 2, "31032017") + "1" + "0000000200,00" + kSemResponsavel +
                s(QStringLiteral("LIQUIDAÇÃO 2"), 200),
            lqd("11", kCorrente, 123, "01032017", 2, "31032017") + "100000" + "0000000200,00" + brancos(256),
            lqd("12", kCorrente, 123, "01032017", 2, "31032017") +
                documentoLQD("01", "0000000050", "A", "31032017", kSemChave, "0000000000,00", "0000000200,00"),
            QStringLiteral("99") + brancos(349),
        };
        // Each expected line gets its sequence suffix from its 1-based position.
        for (int i = 0; i < esperado.size(); ++i)
            esperado[i] += n(i + 1, 6);
        QCOMPARE(r.linhas, esperado);
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("M.LQD.0001")});
        QCOMPARE(r.log[0].solucao, QStringLiteral("Altere a Liquidação 7/1 e informe o documento fiscal"));
        QCOMPARE(r.log[0].linha, 3);
    }

    // A liquidation of both kinds generates its document under both: in LQD of the same date, the
    // carried-over kind first as its other documents; in ALQ the one of the exercise dated by the
    // liquidation, the carried-over one by the annulment, in the order of their dates.
    void documentoGeradoDeDuasEspecies()
    {
        AmbienteTeste& amb = *m_amb;
        // The liquidation is in January, so LQD is generated for month 01; the annulment is in
        // March.
        amb.sql(QString::fromUtf8(kLinhaDeDuasEspecies) + liquidacao(8, 1, "2017-01-10", "600", "FOLHA") +
                liquidacao(8, 2, "2017-03-20", "-100", "FOLHA", 1));

        QStringList lqdEsperado, alqEsperado;
        for (const QString& classificacao : {kCorrente, kRestos}) {
            const QString fonte = classificacao == kCorrente ? QStringLiteral("100005") : QStringLiteral("201005");
            lqdEsperado << lqd("10", classificacao, 88, "10052016", 1, "10012017") +
                               (classificacao == kCorrente ? "1" : "2") + "0000000600,00" + kSemResponsavel +
                               s(QStringLiteral("LIQUIDAÇÃO 1"), 200)
                        << lqd("11", classificacao, 88, "10052016", 1, "10012017") + fonte + "0000000600,00" +
                               brancos(256);
            // In LQD the generated document has the liquidation's date under both kinds, the
            // carried-over one first.
            for (const QString& documentoDe : {kRestos, kCorrente})
                lqdEsperado << lqd("12", documentoDe, 88, "10052016", 1, "10012017") +
                                   documentoLQD("05", QStringLiteral("0000088001"), "A", "10012017", kSemChave,
                                                "0000000600,00", "0000000600,00");
            const QString abertura = alq("", classificacao, 88, "10052016", 1, "10012017", 2, "20032017");
            // In ALQ the exercise's copy, dated 10/01, comes before the carried-over copy dated
            // 20/03, both valued at the annulled 100.
            alqEsperado << QStringLiteral("10") + abertura + "1" + "0000000600,00" + "0000000100,00" + brancos(119)
                        << QStringLiteral("11") + abertura + fonte + "0000000600,00" + "0000000100,00" + brancos(114)
                        << alq("12", kCorrente, 88, "10052016", 1, "10012017", 2, "20032017") +
                               documentoALQ("05", QStringLiteral("0000088001"), "A", "10012017", "0000000100,00")
                        << alq("12", kRestos, 88, "10052016", 1, "10012017", 2, "20032017") +
                               documentoALQ("05", QStringLiteral("0000088001"), "A", "20032017", "0000000100,00");
        }
        lqdEsperado << QStringLiteral("99") + brancos(349);
        alqEsperado << QStringLiteral("99") + brancos(234);
        for (int i = 0; i < lqdEsperado.size(); ++i)
            lqdEsperado[i] += n(i + 1, 6);
        for (int i = 0; i < alqEsperado.size(); ++i)
            alqEsperado[i] += n(i + 1, 6);
        QCOMPARE(gerar(amb, "LQD", "01").linhas, lqdEsperado);
        QCOMPARE(gerar(amb, "ALQ").linhas, alqEsperado);
    }

    // A carried-over payroll annulment dates its generated document by the annulment.
    void anulacaoDeRestosDePessoal()
    {
        AmbienteTeste& amb = *m_amb;
        // Commitment 45 becomes carried-over personnel; init restores 3.3.90.30.02.
        amb.sql(QStringLiteral("update despes set catec_ant = '3.1.90.11.01' where pkemp = 2;"));
        amb.sql(liquidacao(2, 1, "2017-01-10", "700", "FOLHA") + liquidacao(2, 2, "2017-03-05", "-70", "FOLHA", 1));
        const ArquivoGerado r = gerar(amb, "ALQ");
        const QString restos = QStringLiteral("0002") + "01" + "01" + "04" + "122" + "2004" + "31901101";
        // Third ALQ line: the generated 0000045001 is dated by the annulment, 05/03, and valued at
        // 70. It is record 12, not 13, because the liquidation is of 2017.
        QCOMPARE(r.linhas.value(2), alq("12", restos, 45, "10052016", 1, "10012017", 2, "05032017") +
                                        documentoALQ("05", "0000045001", "A", "05032017", "0000000070,00") + "000003");
        const ArquivoGerado l = gerar(amb, "LQD", "01");
        // In January's LQD the same document is dated by the liquidation, 10/01, and valued at
        // 700.
        QCOMPARE(l.linhas.value(2),
                 lqd("12", restos, 45, "10052016", 1, "10012017") +
                     documentoLQD("05", "0000045001", "A", "10012017", kSemChave, "0000000700,00", "0000000700,00") +
                     "000003");
    }
};

// Expands to a main that builds a QCoreApplication and runs every slot. The moc include supplies
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TesteLiquidacoes)
#include "tst_liquidacoes.moc"
