/*
 * Tests the monthly payment files OPS and their annulments AOP. kBase's registers are loaded once
 * in initTestCase, and init deletes what each case adds before it runs. Each case writes orders,
 * links, payment lines and withholdings with the SQL helpers, generates with gerar, and compares
 * the output with lines built from the ops and aop keys and the field helpers. numerosGravados
 * reads back the annulment numbers that AOP stores on subord. The last cases drive TDMArqs
 * directly, showing that the stored numbers and the output file land together or not at all.
 */
#include "campos_teste.h"
#include "erros.h"
#include "gerador_teste.h"
#include "ordem_geracao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A city hall with a budget line (ficha 1, unit 02), a carried-over line (ficha 2) and an
// extra-budget line of the INSS withheld (ficha 3); the withholdings' revenue lines (10, 11); the
// INSS item also numbered 1 in the council, under another unit; commitment 123 of the exercise,
// 45 carried over from 2016 and 9, extra-budget, each with a liquidation; two bank accounts, one
// without unit; the kinds of financial document; and the responsible for commitments.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA MUNICIPAL', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'CAMARA MUNICIPAL', 2, '02');
    insert into tabunidade (codlo, nome, codaudesp) values (1, 'GABINETE', '01');
    insert into tabunidade (codlo, nome, codaudesp) values (2, 'ADMINISTRAÇÃO', '02');
    insert into tabunidade (codlo, nome, codaudesp) values (5, 'FINANÇAS', '05');
    insert into desdis (ficha, empresa, codlo, extra, balco, programa, funcao, subfuncao, projativ, fongrupo, foncodigo)
        values (1, 1, 2, 'N', '331110100', '0001', '04', '122', '2001', '1', '00');
    insert into desdis (ficha, empresa, extra, balco) values (2, 1, 'S', '321110100');
    insert into desdis (ficha, empresa, extra, balco, ficha_extra) values (3, 1, 'S', '218810101', 1);
    insert into extra (extra, empresa, codlo_ex, balco, descricao, subtipo_tce)
        values (1, 1, 5, '218810101', 'INSS RETIDO DE TERCEIROS', '1');
    insert into extra (extra, empresa, codlo_ex, balco, descricao, subtipo_tce)
        values (2, 1, 5, '218810102', 'IRRF RETIDO NA FONTE', '3');
    insert into extra (extra, empresa, codlo_ex, balco, descricao, subtipo_tce)
        values (1, 2, 1, '218810101', 'INSS DA CÂMARA', '2');
    insert into recdis (ficha, empresa, extra, balco, ficha_extra) values (10, 1, 'S', '218810101', 1);
    insert into recdis (ficha, empresa, extra, balco, ficha_extra) values (11, 1, 'S', '218810102', 2);
    insert into desfor (codif, nome, estrangeiro, codtip, insmf) values (1, 'PAPELARIA', 'N', '01', '12.345.678/0001-95');
    insert into desfor (codif, nome, estrangeiro, estrangeiro_doc, codtip) values (2, 'ESTRANGEIRO', 'S', 'AR-30-7123', '01');
    insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, codif, tpem)
        values (1, 1, 123, '2017-03-01', 5000, '3', '3', '90', '39', '01', 1, 'OR');
    insert into despes (pkemp, ficha, nempg, datae, vadem, codlo_ant, cfpro_ant, catec_ant, codif, tpem)
        values (2, 2, 45, '2016-05-10', 9000, 1, '04.122.0002.2004', '3.3.90.30.02', 1, 'OR');
    insert into despes (pkemp, ficha, nempg, datae, vadem, codif, tpem) values (3, 3, 9, '2017-03-02', 700, 2, 'OR');
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc) values (1, '001', '0123', '45678', 'X', 5);
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (1, 1, '111110201', '1', '00', '000');
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml) values (2, '104', '0456', '10020', '3');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (2, 1, '111110201', '2', '01', '005');
    insert into tipo_doc_financeiro (codigo, descr) values (1, 'CHEQUE');
    insert into tipo_doc_financeiro (codigo, descr) values (2, 'Transferência');
    insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_emp)
        values (1, 1, '111.444.777-35', 'ORDENADOR', '2017-01-01', '2020-12-31', 'S');
)";

// The liquidations of the three commitments.
const char* const kLiquidacoes = R"(
    insert into dessub (pkemp, numsub, numliq, datae, vadem, produ) values (1, 1, 1, '2017-03-05', 3000, 'LIQUIDAÇÃO 1');
    insert into dessub (pkemp, numsub, numliq, datae, vadem, produ) values (2, 1, 1, '2016-06-01', 9000, 'RESTOS');
    insert into dessub (pkemp, numsub, numliq, datae, vadem, produ) values (3, 1, 1, '2017-03-02', 700, 'INSS');
)";

// The 21 zeros between the classification and the commitment number in every OPS and AOP key.
const QString kZeros21 = QString(21, u'0');
// Classification of ficha 1 and commitment 123: program 0001, entity 01, unit 02 (ADMINISTRAÇÃO),
// function 04, sub-function 122, project 2001, and the nature 3.3.90.39.01 taken from the
// commitment.
const QString kOrcamentaria = QStringLiteral("0001") + "01" + "02" + "04" + "122" + "2001" + "33903901";
// Carried-over commitment 45 is classified as it was in 2016. The unit 01 comes from codlo_ant 1.
// Function, sub-function, program and project come from cfpro_ant 04.122.0002.2004, and the nature
// from catec_ant 3.3.90.30.02.
const QString kRestos = QStringLiteral("0002") + "01" + "01" + "04" + "122" + "2004" + "33903002";
// An extra-budget payment carries only entity 01 and the unit 05 of its item (codlo_ex 5); every
// other field is zeros.
const QString kExtra = QStringLiteral("0000") + "01" + "05" + "00" + "000" + "0000" + "00000000";
// Account 1 is its unit's court code 05 (codlocc 5), the bank, the agency, the account number
// padded to 12 and its check digit, then 01.
const QString kConta1 = QStringLiteral("05") + "001" + "0123" + "000000045678" + "X" + "01";
// Account 2 has no codlocc, so its unit is written 00.
const QString kConta2 = QStringLiteral("00") + "104" + "0456" + "000000010020" + "3" + "01";
// A registered creditor is its name in 50 characters, then 2 and the CNPJ's 14 digits without
// punctuation. The foreign creditor is written 3 with its document's digits 307123 padded with
// zeros to 14.
const QString kPapelaria = s(QStringLiteral("PAPELARIA"), 50) + "2" + "12345678000195";
// The responsible is the CPF's digits and the name: the 61 characters opsResponsavelDoMes cuts out
// of each record 10.
const QString kOrdenador = QStringLiteral("11144477735") + s(QStringLiteral("ORDENADOR"), 50);

QString ordem(int ordpg, int ordpgseq, const char* dtpag, int codif, const char* produ, const char* bordero = "N")
{
    // Values land in the SQL text as given: dtpag, bordero and produ inside quotes, the numbers
    // bare. The last two-argument arg fills %5 and %6.
    return QStringLiteral("insert into ordpag (ordpg, empresa, ordpgseq, dtpag, codif, bordero, produ) "
                          "values (%1, 1, %2, '%3', %4, '%5', '%6');\n")
        .arg(ordpg)
        .arg(ordpgseq)
        .arg(QLatin1StringView(dtpag))
        .arg(codif)
        .arg(QLatin1StringView(bordero), QString::fromUtf8(produ));
}

QString vinculo(int ordpg, int pkemp, int numsub)
{
    // The subord row ties an order to a commitment's liquidation. Its ordpgtce column is where AOP
    // stores an annulment's number, and numerosGravados reads it back.
    return QStringLiteral("insert into subord (ordpg, pkemp, numsub) values (%1, %2, %3);\n")
        .arg(ordpg)
        .arg(pkemp)
        .arg(numsub);
}

// A payment line; `cheqn` is SQL text (a quoted literal or null).
QString linha(int id, int ordpg, int ordpgseq, int pkemp, int numsub, const char* dtlan, const char* valor,
              const char* conta, const char* cheqn, const char* tipodoc)
{
    // contad is 1 for any account, and null along with the account when conta is "null", as on the
    // withheld DESCON lines. cheqn and tipodoc go in unquoted, so the caller writes the literal or
    // null. The document number written is the digits of cheqn: 'CH 000123' gives 123 and 'TED 77'
    // gives 77.
    return QStringLiteral("insert into rateio_pagamento (id, ordpg, empresa, pkemp, ordpgseq, numsub, dtlan, valor, "
                          "conta, contad, cheqn, tipodocfinan) values (%1, %2, 1, %3, %4, %5, '%6', %7, %8, %9, %10, "
                          "%11);\n")
        .arg(id)
        .arg(ordpg)
        .arg(pkemp)
        .arg(ordpgseq)
        .arg(numsub)
        .arg(QLatin1StringView(dtlan), QLatin1StringView(valor), QLatin1StringView(conta),
             QLatin1StringView(conta[0] == 'n' ? "null" : "1"), QString::fromUtf8(cheqn), QLatin1StringView(tipodoc));
}

QString retencao(int nlanc, int ficha, const char* dtlan, const char* varec, int pkemp, int numsub)
{
    // A withholding entry. ficha is the revenue line (10 for INSS, 11 for IRRF), pkemp and numsub
    // the liquidation paid, and nlanc the number record 14 writes: 7001 becomes 007001.
    return QStringLiteral(
               "insert into receit (nlanc, ficha, dtlan, varec, pkemp, numsub) values (%1, %2, '%3', %4, %5, %6);\n")
        .arg(nlanc)
        .arg(ficha)
        .arg(QLatin1StringView(dtlan), QLatin1StringView(varec))
        .arg(pkemp)
        .arg(numsub);
}

// Order 501 pays 3000 of commitment 123 on 10/03: 2700 by cheque, 300 withheld for the INSS;
// order 502 pays the carried-over 45 by transfer on 12/03; order 503 pays over the INSS to a
// foreign creditor by cheque on 15/03. A line of order 501 in April stays out of March.
QString pagamentos()
{
    // Order 501's cheque line of 2700 and its withheld line of 300 make the 3000 it reports.
    // Withholding 7001 is booked on the payment's own day, 10/03.
    return QString::fromUtf8(kLiquidacoes) + ordem(100, 501, "2017-03-10", 1, "PAGAMENTO DE MATERIAL") +
           ordem(200, 502, "2017-03-12", 1, "PAGAMENTO DE RESTOS") +
           ordem(300, 503, "2017-03-15", 2, "RECOLHIMENTO DO INSS") + vinculo(100, 1, 1) + vinculo(200, 2, 1) +
           vinculo(300, 3, 1) + linha(1, 100, 501, 1, 1, "2017-03-10", "2700", "1", "'CH 000123'", "1") +
           linha(2, 100, 501, 1, 1, "2017-03-10", "300", "null", "'DESCON'", "null") +
           linha(3, 200, 502, 2, 1, "2017-03-12", "9000", "2", "'TED 77'", "2") +
           linha(4, 300, 503, 3, 1, "2017-03-15", "700", "1", "'555'", "1") +
           linha(5, 100, 501, 1, 1, "2017-04-01", "10", "1", "'CH 000999'", "1") +
           retencao(7001, 10, "2017-03-10", "300", 1, 1);
}

// Commitment 77, carried over from 2016 (unit 01 then) on a budget line of the exercise (ficha 4,
// unit 02) whose account is a carried-over one, and its liquidation of 03/03.
const char* const kDuasEspecies = R"(
    insert into desdis (ficha, empresa, codlo, extra, balco, programa, funcao, subfuncao, projativ, fongrupo, foncodigo)
        values (4, 1, 2, 'N', '321110100', '0001', '04', '122', '2001', '1', '00');
    insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, codlo_ant,
                        cfpro_ant, catec_ant, codif, tpem)
        values (7, 4, 77, '2016-05-10', 4000, '3', '3', '90', '39', '01', 1, '04.122.0002.2004', '3.3.90.30.02', 1, 'OR');
    insert into dessub (pkemp, numsub, numliq, datae, vadem, produ) values (7, 1, 1, '2017-03-03', 4000, 'LIQUIDAÇÃO DE 77');
)";

// The lines of a file without their Seq: the order and content of the records alone.
QStringList semSeq(const QStringList& linhas)
{
    // Every line ends in a six-character Seq, so chopping six keeps only the record. This lets the
    // cases compare blocks that repeat in different positions.
    QStringList l;
    for (const QString& linha : linhas)
        l << linha.chopped(6);
    return l;
}

QString ops(const char* tipo, const QString& classificacao, int nempg, int nroop)
{
    // The OPS key: record type, classification, 21 zeros, then the commitment number and the order
    // number in six digits each. Extra-budget payments use commitment 0 with their own order
    // number.
    return QString::fromLatin1(tipo) + classificacao + kZeros21 + n(nempg, 6) + n(nroop, 6);
}

QString aop(const char* tipo, const QString& classificacao, int nempg, int nroop, const char* data, int nran)
{
    // The AOP key is the OPS key of the annulled payment, then the annulment's date as ddMMyyyy
    // and its three-digit number within that order and day.
    return ops(tipo, classificacao, nempg, nroop) + QLatin1StringView(data) + n(nran, 3);
}

ArquivoGerado gerar(AmbienteTeste& amb, const char* codigo, const char* mes = "03")
{
    // Monthly generation for March unless mes says otherwise. The name carries code, month and
    // year, as in OPS0317.txt.
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QString::fromLatin1(codigo), QString::fromLatin1(mes), 1);
}

// subord's annulment numbers, "ordpg/pkemp/numsub=ordpgtce" in key order ("-" for none).
QStringList numerosGravados(AmbienteTeste& amb)
{
    ConjuntoDados c;
    c.abrir(amb.dm().Conexao,
            QStringLiteral("select ordpg, pkemp, numsub, ordpgtce from subord order by ordpg, pkemp, numsub"));
    QStringList r;
    for (const Linha l : c)
        r << QStringLiteral("%1/%2/%3=%4")
                 .arg(l["ordpg"].texto(), l["pkemp"].texto(), l["numsub"].texto(),
                      l["ordpgtce"].isNull() ? QStringLiteral("-") : l["ordpgtce"].texto());
    return r;
}

} // namespace

// Cases share one database. init clears it before each case, not after, so a case sees kBase's
// registers plus only its own rows.
class TestePagamentos : public QObject {
    Q_OBJECT
    // One database for every case: the registers of kBase stay, the rows a case adds go.
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        // Built once; this is the only place kBase's registers are inserted.
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kBase));
    }
    void init()
    {
        // Deletes every row a case adds: orders, links, payment lines, withholdings, liquidations,
        // credit orders, and register rows numbered above kBase's own. It also restores
        // responsible 1's term, which opsResponsavelDoMes changes. Liquidations go too, so each
        // case loads kLiquidacoes or pagamentos() again. The extra item's subtype and
        // aopGravacaoRecusada's trigger are not touched here, so those cases undo their changes
        // themselves.
        m_amb->sql(QStringLiteral("delete from rateio_pagamento; delete from ordpag; delete from subord; "
                                  "delete from receit; delete from dessub; delete from ordcre; "
                                  "delete from despes where pkemp > 3; delete from desdis where ficha > 3;"
                                  "delete from tipo_doc_financeiro where codigo > 2;"
                                  "delete from descon_detalhe where conta > 2; delete from descon where conta > 2;"
                                  "delete from responsaveis where codigo > 1; update responsaveis "
                                  "set data_inicio = '2017-01-01', data_fim = '2020-12-31' where codigo = 1;"));
    }

    // The three kinds of payment: a commitment's by cheque with the INSS withheld, a carried-over
    // one's by transfer, and an extra-budget one, which reports no liquidation and no withholding
    // and is known by its own number. The council's INSS item of the same number is not another
    // unit of the city hall's.
    void opsTresEspecies()
    {
        AmbienteTeste& amb = *m_amb;
        // pagamentos() reloads the liquidations that init deleted. Only the cheque's 2700 of order
        // 501 has a bank document; the withheld 300 appears in record 14 alone, and the April line
        // adds nothing to March.
        amb.sql(pagamentos());
        // Under each record 10 comes record 11: liquidation number, date, liquidated and paid
        // amounts. Then, per bank document, record 12 (account, number, kind, the document's
        // total, date and the part) and record 13 (account, number, the account detail's fongrupo,
        // foncodigo and vingrupo, and the part). Record 14 lists each withholding. The
        // extra-budget payment has no record 11 or 14.
        const ArquivoGerado r = gerar(amb, "OPS");
        // Named by code, month 03 and year 17.
        QCOMPARE(r.nome, QStringLiteral("OPS0317.txt"));
        // Payments come ordered by commitment number: 0 (extra-budget order 503), then 45, then
        // 123. Record 10 starts with the kind (9 extra-budget, 3 carried-over, 2 budget), then the
        // commitment's date (zeros for extra-budget), the payment date and the amount. Its last
        // field before Seq is 000503 for the extra-budget order and 999999 for the others. Order
        // 503 shows unit 05, from the city hall's item 1, not the council's unit 01.
        QCOMPARE(
            r.linhas,
            (QStringList{
                ops("10", kExtra, 0, 503) + "9" + "00000000" + "15032017" + v("700,00") +
                    s(QStringLiteral("ESTRANGEIRO"), 50) + "3" + "00000000307123" +
                    s(QStringLiteral("RECOLHIMENTO DO INSS"), 200) + kOrdenador + "000503" + "000001",
                ops("12", kExtra, 0, 503) + kConta1 + n(555, 15) + "01" + v("700,00") + "15032017" + v("700,00") +
                    brancos(287) + "000002",
                ops("13", kExtra, 0, 503) + kConta1 + n(555, 15) + "100000" + v("700,00") + brancos(304) + "000003",
                ops("10", kRestos, 45, 502) + "3" + "10052016" + "12032017" + v("9000,00") + kPapelaria +
                    s(QStringLiteral("PAGAMENTO DE RESTOS"), 200) + kOrdenador + "999999" + "000004",
                ops("11", kRestos, 45, 502) + "000001" + "01062016" + v("9000,00") + v("9000,00") + brancos(322) +
                    "000005",
                ops("12", kRestos, 45, 502) + kConta2 + n(77, 15) + "03" + v("9000,00") + "12032017" + v("9000,00") +
                    brancos(287) + "000006",
                ops("13", kRestos, 45, 502) + kConta2 + n(77, 15) + "201005" + v("9000,00") + brancos(304) + "000007",
                ops("10", kOrcamentaria, 123, 501) + "2" + "01032017" + "10032017" + v("3000,00") + kPapelaria +
                    s(QStringLiteral("PAGAMENTO DE MATERIAL"), 200) + kOrdenador + "999999" + "000008",
                ops("11", kOrcamentaria, 123, 501) + "000001" + "05032017" + v("3000,00") + v("3000,00") +
                    brancos(322) + "000009",
                ops("12", kOrcamentaria, 123, 501) + kConta1 + n(123, 15) + "01" + v("2700,00") + "10032017" +
                    v("2700,00") + brancos(287) + "000010",
                ops("13", kOrcamentaria, 123, 501) + kConta1 + n(123, 15) + "100000" + v("2700,00") + brancos(304) +
                    "000011",
                ops("14", kOrcamentaria, 123, 501) + "01" + "007001" +
                    s(QStringLiteral("INSS RETIDO DE TERCEIROS"), 50) + v("300,00") + brancos(291) + "000012",
                QStringLiteral("99") + brancos(420) + "000013",
            }));
        QVERIFY(r.log.empty());
    }

    // An order paid on two dates is reported once per date, each with its own liquidation share
    // and documents; what was withheld goes under the first only.
    void opsPagoEmDuasDatas()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(pagamentos() + linha(6, 100, 501, 1, 1, "2017-03-20", "1000", "1", "'CH 000124'", "1"));
        QStringList linhas = gerar(amb, "OPS").linhas;
        linhas = linhas.mid(7); // the extra-budget and carried-over orders, as above
        // The 10/03 block keeps its 3000 and its record 14. In the 20/03 block, record 10 shows
        // 1000, record 11 repeats the liquidation's 3000 with a 1000 share, and the documents
        // carry number 124. Seq runs on across both blocks, from 8 to 16, with the trailer at 17.
        QCOMPARE(linhas,
                 (QStringList{
                     ops("10", kOrcamentaria, 123, 501) + "2" + "01032017" + "10032017" + v("3000,00") + kPapelaria +
                         s(QStringLiteral("PAGAMENTO DE MATERIAL"), 200) + kOrdenador + "999999" + "000008",
                     ops("11", kOrcamentaria, 123, 501) + "000001" + "05032017" + v("3000,00") + v("3000,00") +
                         brancos(322) + "000009",
                     ops("12", kOrcamentaria, 123, 501) + kConta1 + n(123, 15) + "01" + v("2700,00") + "10032017" +
                         v("2700,00") + brancos(287) + "000010",
                     ops("13", kOrcamentaria, 123, 501) + kConta1 + n(123, 15) + "100000" + v("2700,00") +
                         brancos(304) + "000011",
                     ops("14", kOrcamentaria, 123, 501) + "01" + "007001" +
                         s(QStringLiteral("INSS RETIDO DE TERCEIROS"), 50) + v("300,00") + brancos(291) + "000012",
                     ops("10", kOrcamentaria, 123, 501) + "2" + "01032017" + "20032017" + v("1000,00") + kPapelaria +
                         s(QStringLiteral("PAGAMENTO DE MATERIAL"), 200) + kOrdenador + "999999" + "000013",
                     ops("11", kOrcamentaria, 123, 501) + "000001" + "05032017" + v("3000,00") + v("1000,00") +
                         brancos(322) + "000014",
                     ops("12", kOrcamentaria, 123, 501) + kConta1 + n(124, 15) + "01" + v("1000,00") + "20032017" +
                         v("1000,00") + brancos(287) + "000015",
                     ops("13", kOrcamentaria, 123, 501) + kConta1 + n(124, 15) + "100000" + v("1000,00") +
                         brancos(304) + "000016",
                     QStringLiteral("99") + brancos(420) + "000017",
                 }));
    }

    // An amount withheld goes under the record 10 of the date it was withheld on; one withheld on a
    // day the order paid nothing of the commitment, under the order's first date.
    void opsRetencaoNaDataDoPagamento_data()
    {
        // data is the withholding's new dtlan, tipos the record types from the eighth line on, and
        // posicao the Seq that record 14 must have.
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("tipos");
        QTest::addColumn<int>("posicao");
        // Withheld on 10/03, record 14 closes the first block at Seq 12.
        QTest::newRow("primeira data") << "2017-03-10"
                                       << "10 11 12 13 14 10 11 12 13 99" << 12;
        // Withheld on 20/03, record 14 moves to the second block, after its record 13, at Seq 16.
        QTest::newRow("segunda data") << "2017-03-20"
                                      << "10 11 12 13 10 11 12 13 14 99" << 16;
        // On 15/03 order 501 paid nothing, so record 14 falls back to 10/03, the order's first
        // date.
        QTest::newRow("dia sem pagamento") << "2017-03-15"
                                           << "10 11 12 13 14 10 11 12 13 99" << 12;
    }
    void opsRetencaoNaDataDoPagamento()
    {
        QFETCH(QString, data);
        QFETCH(QString, tipos);
        QFETCH(int, posicao);
        AmbienteTeste& amb = *m_amb;
        amb.sql(pagamentos() + linha(6, 100, 501, 1, 1, "2017-03-20", "1000", "1", "'CH 000124'", "1") +
                QStringLiteral("update receit set dtlan = '%1' where nlanc = 7001;").arg(data));
        const QStringList linhas = gerar(amb, "OPS").linhas.mid(7); // after the other two orders
        QStringList obtidos;
        for (const QString& l : linhas)
            obtidos << l.left(2);
        // Comparing only the two-character types pins down which block record 14 lands in.
        QCOMPARE(obtidos.join(u' '), tipos);
        // linhas starts at Seq 8, so Seq posicao sits at index posicao - 8. The Seq in the
        // expected record checks the position as well.
        QCOMPARE(linhas.value(posicao - 8), ops("14", kOrcamentaria, 123, 501) + "01" + "007001" +
                                                s(QStringLiteral("INSS RETIDO DE TERCEIROS"), 50) + v("300,00") +
                                                brancos(291) + n(posicao, 6));
    }

    // A document that pays two orders carries its whole month's total in both, each with its own
    // part; a quote in its number is only text.
    void opsDocumentoDeDuasOrdens()
    {
        AmbienteTeste& amb = *m_amb;
        // Both orders pay liquidation 1 of commitment 123 with one document. The doubled quote in
        // 'BORDERÔ''7' is SQL escaping, so the stored text is BORDERÔ'7, written as 7. Order 504
        // has a 500 line and a -20 line.
        amb.sql(QString::fromUtf8(kLiquidacoes) + ordem(100, 501, "2017-03-10", 1, "PRIMEIRA") +
                ordem(400, 504, "2017-03-10", 1, "SEGUNDA") + vinculo(100, 1, 1) + vinculo(400, 1, 1) +
                linha(1, 100, 501, 1, 1, "2017-03-10", "2700", "1", "'BORDERÔ''7'", "1") +
                linha(2, 400, 504, 1, 1, "2017-03-10", "500", "1", "'BORDERÔ''7'", "1") +
                linha(3, 400, 504, 1, 1, "2017-03-10", "-20", "1", "'BORDERÔ''7'", "1"));
        QStringList documentos;
        // Offset 84 is past the 60-character key and the 24-character account. The 51 characters
        // hold the document number, kind, total, date and the order's part.
        for (const QString& l : gerar(amb, "OPS").linhas)
            if (l.startsWith(u"12"))
                documentos << l.mid(84, 51);
        // Both records 12 show the total 3200,00, which is 2700 + 500. Order 501's part is 2700,
        // and order 504 nets its two lines, 500 - 20 = 480.
        QCOMPARE(documentos, (QStringList{n(7, 15) + "01" + v("3200,00") + "10032017" + v("2700,00"),
                                          n(7, 15) + "01" + v("3200,00") + "10032017" + v("480,00")}));
    }

    // Each order keeps its own description and creditor, though two orders pay one commitment on
    // one day; an order whose creditor is not registered is left out with its details, and one
    // with no description writes blanks.
    void opsDescricaoECredorDaOrdem()
    {
        AmbienteTeste& amb = *m_amb;
        // All four orders pay liquidation 1 of commitment 123 on 10/03: 501 to creditor 1; 504 to
        // creditor 2 with two cheques; 505 to creditor 99, whom desfor lacks; and 506 to creditor
        // 1 with produ set to null.
        amb.sql(QString::fromUtf8(kLiquidacoes) + ordem(100, 501, "2017-03-10", 1, "PRIMEIRA") +
                ordem(400, 504, "2017-03-10", 2, "SEGUNDA") + ordem(500, 505, "2017-03-10", 99, "SEM CREDOR") +
                ordem(600, 506, "2017-03-10", 1, "X") +
                QStringLiteral("update ordpag set produ = null where ordpg = 600;") + vinculo(100, 1, 1) +
                vinculo(400, 1, 1) + vinculo(500, 1, 1) + vinculo(600, 1, 1) +
                linha(1, 100, 501, 1, 1, "2017-03-10", "2700", "1", "'CH 1'", "1") +
                linha(2, 400, 504, 1, 1, "2017-03-10", "200", "1", "'CH 2'", "1") +
                linha(3, 400, 504, 1, 1, "2017-03-10", "300", "1", "'CH 3'", "1") +
                linha(4, 500, 505, 1, 1, "2017-03-10", "50", "1", "'CH 4'", "1") +
                linha(5, 600, 506, 1, 1, "2017-03-10", "40", "1", "'CH 5'", "1"));
        QStringList registros10;
        QStringList tipos;
        for (const QString& l : gerar(amb, "OPS").linhas) {
            tipos << l.left(2);
            if (l.startsWith(u"10"))
                registros10 << l.chopped(6);
        }
        // Creditor 2 as record 10 writes it: the name, then 3 and the foreign document's digits
        // padded to 14.
        const QString estrangeiro = s(QStringLiteral("ESTRANGEIRO"), 50) + "3" + "00000000307123";
        // Each record 10 carries its own order number, amount, creditor and description. Order 504
        // reports 200 + 300 = 500 to the foreign creditor, although commitment 123 belongs to
        // creditor 1. Order 506 writes 200 blanks for its null description.
        QCOMPARE(registros10,
                 (QStringList{ops("10", kOrcamentaria, 123, 501) + "2" + "01032017" + "10032017" + v("2700,00") +
                                  kPapelaria + s(QStringLiteral("PRIMEIRA"), 200) + kOrdenador + "999999",
                              ops("10", kOrcamentaria, 123, 504) + "2" + "01032017" + "10032017" + v("500,00") +
                                  estrangeiro + s(QStringLiteral("SEGUNDA"), 200) + kOrdenador + "999999",
                              ops("10", kOrcamentaria, 123, 506) + "2" + "01032017" + "10032017" + v("40,00") +
                                  kPapelaria + brancos(200) + kOrdenador + "999999"}));
        // Order 505 and its 50 leave no record at all. Order 504's two cheques give the repeated
        // 12 13 pair.
        QCOMPARE(tipos.join(u' '), QStringLiteral("10 11 12 13 10 11 12 13 12 13 10 11 12 13 99"));
    }

    // The court's document type: a bank list first, then the kind of document by its name.
    void tipoDeDocumento_data()
    {
        QTest::addColumn<QString>("bordero");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("tipo");
        // A bank list (bordero S) gives 04 even when the kind's name is CHEQUE.
        QTest::newRow("borderô") << "S"
                                 << "CHEQUE"
                                 << "04";
        // Names match whatever their case and whatever follows them: Cheque nominal gives 01, and
        // the lower-case transferência bancária gives 03, the same as TED.
        QTest::newRow("cheque") << "N"
                                << "Cheque nominal"
                                << "01";
        QTest::newRow("doc") << "N"
                             << "DOC"
                             << "02";
        QTest::newRow("ted") << "N"
                             << "TED"
                             << "03";
        QTest::newRow("dinheiro") << "N"
                                  << "DINHEIRO"
                                  << "05";
        QTest::newRow("transferência") << "N"
                                       << "transferência bancária"
                                       << "03";
        // A name that matches none of them gives 99.
        QTest::newRow("outro") << "N"
                               << "BOLETO"
                               << "99";
        // A null descricao means no kind row is inserted and the line's tipodocfinan is null.
        QTest::newRow("sem tipo") << "N" << QString() << "99";
    }
    void tipoDeDocumento()
    {
        QFETCH(QString, bordero);
        QFETCH(QString, descricao);
        QFETCH(QString, tipo);
        AmbienteTeste& amb = *m_amb;
        // Kind 3 belongs to this row alone; init deletes codes above 2, so each row inserts its
        // own.
        if (!descricao.isNull())
            amb.sql(QStringLiteral("insert into tipo_doc_financeiro (codigo, descr) values (3, '%1');").arg(descricao));
        amb.sql(QString::fromUtf8(kLiquidacoes) + ordem(100, 501, "2017-03-10", 1, "X", qPrintable(bordero)) +
                vinculo(100, 1, 1) +
                linha(1, 100, 501, 1, 1, "2017-03-10", "10", "1", "'1'", descricao.isNull() ? "null" : "3"));
        const QStringList linhas = gerar(amb, "OPS").linhas;
        // With only one budget order, the third line is its record 12.
        QCOMPARE(linhas.value(2).left(2), QStringLiteral("12"));
        // Offset 99 is past the key (60), the account (24) and the document number (15).
        QCOMPARE(linhas.value(2).mid(99, 2), tipo);
    }

    // The court's entry type of a withholding, by its item's sub-type, written or not with its
    // leading zeros.
    void tipoDeLancamento_data()
    {
        QTest::addColumn<QString>("subtipo");
        QTest::addColumn<QString>("tipo");
        // Subtypes map 1 to 01, 2 to 04, 3 to 02 and 4 to 03.
        QTest::newRow("1") << "1"
                           << "01";
        // Leading zeros do not matter: 002 is read as 2.
        QTest::newRow("002") << "002"
                             << "04";
        QTest::newRow("3") << "3"
                           << "02";
        QTest::newRow("04") << "04"
                            << "03";
        // Any other number, a letter or null gives 99.
        QTest::newRow("5") << "5"
                           << "99";
        QTest::newRow("letra") << "A"
                               << "99";
        QTest::newRow("vazio") << QString() << "99";
    }
    void tipoDeLancamento()
    {
        QFETCH(QString, subtipo);
        QFETCH(QString, tipo);
        AmbienteTeste& amb = *m_amb;
        amb.sql(pagamentos() + QStringLiteral("update extra set subtipo_tce = %1 where extra = 1 and empresa = 1;")
                                   .arg(subtipo.isNull() ? QStringLiteral("null") : u'\'' + subtipo + u'\''));
        const QStringList linhas = gerar(amb, "OPS").linhas;
        // The subtype is put back before the checks. A failing QCOMPARE returns from the slot, and
        // init does not reset the extra table, so later cases would otherwise see the changed
        // value.
        amb.sql(QStringLiteral("update extra set subtipo_tce = '1' where extra = 1 and empresa = 1;"));
        // Index 11 (Seq 12) is order 501's record 14, as in opsTresEspecies.
        QCOMPARE(linhas.value(11).left(2), QStringLiteral("14"));
        // The entry type comes right after the 60-character key.
        QCOMPARE(linhas.value(11).mid(60, 2), tipo);
    }

    // The responsible is the month's, whatever day an order was paid on: of those whose term
    // reaches into the month, the one of lowest code, on orders paid before their term began or
    // after it ended as well; nobody when no term reaches the month.
    void opsResponsavelDoMes_data()
    {
        QTest::addColumn<QString>("responsaveis");
        QTest::addColumn<QString>("esperado");
        // Responsible 1 serves until 11/03 and 2 from 12/03. The payments of 12/03 and 15/03 still
        // get code 1.
        QTest::newRow("troca no meio do mês") << R"(
            update responsaveis set data_fim = '2017-03-11' where codigo = 1;
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_emp)
                values (2, 1, '529.982.247-25', 'SUCESSORA', '2017-03-12', '2020-12-31', 'S');
        )" << kOrdenador;
        // Code 2's term covers every payment day, 10 to 15/03. Code 1, starting 20/03, still wins
        // as the lower code whose term reaches March.
        QTest::newRow("o de menor código assume no fim do mês") << R"(
            update responsaveis set data_inicio = '2017-03-20' where codigo = 1;
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_emp)
                values (2, 1, '529.982.247-25', 'ANTECESSORA', '2016-01-01', '2017-03-19', 'S');
        )" << kOrdenador;
        // Neither term touches March, so the record holds 11 zeros for the CPF and blanks for the
        // name.
        QTest::newRow("nenhum mandato no mês") << R"(
            update responsaveis set data_fim = '2017-02-28' where codigo = 1;
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_emp)
                values (2, 1, '529.982.247-25', 'SUCESSORA', '2017-04-01', '2020-12-31', 'S');
        )" << QString(11, u'0') + brancos(50);
    }
    void opsResponsavelDoMes()
    {
        QFETCH(QString, responsaveis);
        QFETCH(QString, esperado);
        AmbienteTeste& amb = *m_amb;
        // The row's SQL runs after pagamentos(), on responsible 1 as init reset it.
        amb.sql(pagamentos() + responsaveis);
        QStringList registros10;
        for (const QString& l : gerar(amb, "OPS").linhas)
            if (l.startsWith(u"10"))
                registros10 << l.mid(l.size() - 12 - 61, 61); // before the extra-budget number and Seq
        // All three records 10, the extra-budget one included, carry the same responsible.
        QCOMPARE(registros10, QStringList(3, esperado));
    }

    // A month without payments, or whose payments come to nothing, writes only the trailer.
    void opsSemPagamentos()
    {
        AmbienteTeste& amb = *m_amb;
        // A 100 line and a -100 line on one order and date net to zero.
        amb.sql(QString::fromUtf8(kLiquidacoes) + ordem(100, 501, "2017-03-10", 1, "X") + vinculo(100, 1, 1) +
                linha(1, 100, 501, 1, 1, "2017-03-10", "100", "1", "'1'", "1") +
                linha(2, 100, 501, 1, 1, "2017-03-10", "-100", "1", "'1'", "1"));
        // The OPS trailer is 2 + 420 + 6 = 428 characters, with Seq 1.
        QCOMPARE(gerar(amb, "OPS").linhas, QStringList{QStringLiteral("99") + brancos(420) + "000001"});
        // AOP's trailer is 391 wide; with no annulments it stands alone too.
        QCOMPARE(gerar(amb, "AOP").linhas, QStringList{QStringLiteral("99") + brancos(383) + "000001"});
        // May has no lines at all.
        QCOMPARE(gerar(amb, "OPS", "05").linhas, QStringList{QStringLiteral("99") + brancos(420) + "000001"});
    }

    // Order 501's payment annulled three times: twice on 15/03 (orders 611 and 612, the second
    // also giving back part of the INSS withheld) and once on 20/03 (order 605, by transfer to the
    // other account). Annulments of one order on one day are numbered in turn, and the numbers
    // are stored on the annulments' links.
    void aopNumeracao()
    {
        AmbienteTeste& amb = *m_amb;
        // Liquidations 2 to 4 annul liquidation 1 (numsuba 1) by 500, 200 and 100. Order 612 also
        // returns 50 of the INSS through withholding 7002 of 15/03.
        amb.sql(pagamentos() + QStringLiteral(R"(
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (1, 2, 1, 2, '2017-03-15', -500, 'A');
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (1, 3, 1, 3, '2017-03-15', -200, 'B');
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (1, 4, 1, 4, '2017-03-20', -100, 'C');
        )") + ordem(610, 611, "2017-03-15", 1, "ANULAÇÃO A") +
                ordem(620, 612, "2017-03-15", 1, "ANULAÇÃO B") + ordem(630, 605, "2017-03-20", 1, "ANULAÇÃO C") +
                vinculo(610, 1, 2) + vinculo(620, 1, 3) + vinculo(630, 1, 4) +
                linha(11, 610, 611, 1, 2, "2017-03-15", "-500", "1", "'CH 000123'", "1") +
                linha(12, 620, 612, 1, 3, "2017-03-15", "-150", "1", "'CH 000123'", "1") +
                linha(13, 620, 612, 1, 3, "2017-03-15", "-50", "null", "'DESCON'", "null") +
                linha(14, 630, 605, 1, 4, "2017-03-20", "-100", "2", "'TED 9'", "2") +
                retencao(7002, 10, "2017-03-15", "-50", 1, 3));
        const ArquivoGerado r = gerar(amb, "AOP");
        QCOMPARE(r.nome, QStringLiteral("AOP0317.txt"));
        // Every record 10 names order 501 in its key. It carries the commitment date 01/03, the
        // payment date 10/03 and the 3010,00 paid (2700 + 300 + April's 10). Then come the amount
        // annulled, the creditor, the annulling order's description and 999999. AOP's record 10
        // has no responsible.
        auto registro10 = [&](const char* data, int nran, const char* valor, const char* produ,
                              const char* seq) -> QString {
            // What the annulled order paid for the commitment, in whatever month.
            return aop("10", kOrcamentaria, 123, 501, data, nran) + "2" + "01032017" + "10032017" + v("3010,00") +
                   v(valor) + kPapelaria + s(QString::fromUtf8(produ), 200) + "999999" + seq;
        };
        // Order 611 takes number 1 and order 612 takes 2, both of 15/03. Order 605 is numbered
        // lower but falls on 20/03, so it takes 1 again. Record 11 names liquidation 1 of 05/03.
        // Records 12 and 13 show the document's account and number with the payment date 10/03;
        // order 605's use account 2, TED 9, kind 03. Order 612's record 12 holds only its 150; its
        // 50 goes to record 14 with entry 007001.
        QCOMPARE(r.linhas, (QStringList{
                               registro10("15032017", 1, "500,00", "ANULAÇÃO A", "000001"),
                               aop("11", kOrcamentaria, 123, 501, "15032017", 1) + "000001" + "05032017" + v("500,00") +
                                   brancos(287) + "000002",
                               aop("12", kOrcamentaria, 123, 501, "15032017", 1) + kConta1 + n(123, 15) + "01" +
                                   v("500,00") + "10032017" + v("500,00") + brancos(239) + "000003",
                               aop("13", kOrcamentaria, 123, 501, "15032017", 1) + kConta1 + n(123, 15) + "100000" +
                                   v("500,00") + brancos(256) + "000004",
                               registro10("15032017", 2, "200,00", "ANULAÇÃO B", "000005"),
                               aop("11", kOrcamentaria, 123, 501, "15032017", 2) + "000001" + "05032017" + v("200,00") +
                                   brancos(287) + "000006",
                               aop("12", kOrcamentaria, 123, 501, "15032017", 2) + kConta1 + n(123, 15) + "01" +
                                   v("150,00") + "10032017" + v("150,00") + brancos(239) + "000007",
                               aop("13", kOrcamentaria, 123, 501, "15032017", 2) + kConta1 + n(123, 15) + "100000" +
                                   v("150,00") + brancos(256) + "000008",
                               aop("14", kOrcamentaria, 123, 501, "15032017", 2) + "01" + v("50,00") + "007001" +
                                   brancos(293) + "000009",
                               registro10("20032017", 1, "100,00", "ANULAÇÃO C", "000010"),
                               aop("11", kOrcamentaria, 123, 501, "20032017", 1) + "000001" + "05032017" + v("100,00") +
                                   brancos(287) + "000011",
                               aop("12", kOrcamentaria, 123, 501, "20032017", 1) + kConta2 + n(9, 15) + "03" +
                                   v("100,00") + "10032017" + v("100,00") + brancos(239) + "000012",
                               aop("13", kOrcamentaria, 123, 501, "20032017", 1) + kConta2 + n(9, 15) + "201005" +
                                   v("100,00") + brancos(256) + "000013",
                               QStringLiteral("99") + brancos(383) + "000014",
                           }));
        QVERIFY(r.log.empty());
        // The numbers land on the annulments' subord rows; the payments' own links keep none.
        QCOMPARE(numerosGravados(amb),
                 (QStringList{"100/1/1=-", "200/2/1=-", "300/3/1=-", "610/1/2=1", "620/1/3=2", "630/1/4=1"}));
    }

    // The annulment of an extra-budget payment (known by its annulment order's number, without
    // inscription date) and of a carried-over one (classified as it was then).
    void aopRestosEExtra()
    {
        AmbienteTeste& amb = *m_amb;
        // Liquidation 2 of commitment 45 annuls 900, and liquidation 2 of the extra-budget
        // commitment 9 annuls 70.
        amb.sql(pagamentos() + QStringLiteral(R"(
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (2, 2, 1, 2, '2017-03-22', -900, 'A');
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (3, 2, 1, 2, '2017-03-23', -70, 'B');
        )") + ordem(700, 701, "2017-03-22", 1, "DEVOLUÇÃO DE RESTOS") +
                ordem(710, 711, "2017-03-23", 2, "DEVOLUÇÃO DO INSS") + vinculo(700, 2, 2) + vinculo(710, 3, 2) +
                linha(21, 700, 701, 2, 2, "2017-03-22", "-900", "2", "'TED 78'", "2") +
                linha(22, 710, 711, 3, 2, "2017-03-23", "-70", "1", "'556'", "1"));
        const ArquivoGerado r = gerar(amb, "AOP");
        // The carried-over annulment keeps kRestos, kind 3, its 2016 dates and the 9000 paid, and
        // its record 11 is on the 01/06/2016 liquidation. The extra-budget one has no record 11
        // and writes zeros for the commitment's date. Its number field carries 000711, the
        // annulling order, where OPS wrote 000503.
        QCOMPARE(r.linhas,
                 (QStringList{
                     aop("10", kRestos, 45, 502, "22032017", 1) + "3" + "10052016" + "12032017" + v("9000,00") +
                         v("900,00") + kPapelaria + s(QStringLiteral("DEVOLUÇÃO DE RESTOS"), 200) + "999999" + "000001",
                     aop("11", kRestos, 45, 502, "22032017", 1) + "000001" + "01062016" + v("900,00") + brancos(287) +
                         "000002",
                     aop("12", kRestos, 45, 502, "22032017", 1) + kConta2 + n(78, 15) + "03" + v("900,00") +
                         "12032017" + v("900,00") + brancos(239) + "000003",
                     aop("13", kRestos, 45, 502, "22032017", 1) + kConta2 + n(78, 15) + "201005" + v("900,00") +
                         brancos(256) + "000004",
                     aop("10", kExtra, 0, 503, "23032017", 1) + "9" + "00000000" + "15032017" + v("700,00") +
                         v("70,00") + s(QStringLiteral("ESTRANGEIRO"), 50) + "3" + "00000000307123" +
                         s(QStringLiteral("DEVOLUÇÃO DO INSS"), 200) + "000711" + "000005",
                     aop("12", kExtra, 0, 503, "23032017", 1) + kConta1 + n(556, 15) + "01" + v("70,00") + "15032017" +
                         v("70,00") + brancos(239) + "000006",
                     aop("13", kExtra, 0, 503, "23032017", 1) + kConta1 + n(556, 15) + "100000" + v("70,00") +
                         brancos(256) + "000007",
                     QStringLiteral("99") + brancos(383) + "000008",
                 }));
        // Each annulment is the only one of its order and day, so each is numbered 1.
        QCOMPARE(numerosGravados(amb).filter(QStringLiteral("=1")), (QStringList{"700/2/2=1", "710/3/2=1"}));
    }

    // A commitment of type 'DA' that refers to an advance ('AD') annuls the order that paid the
    // advance's first liquidation: the annulment is reported on the advance's commitment, with that
    // liquidation's text and the 'DA' commitment's creditor, and no number is stored for it. Its
    // liquidation share and its bank document follow as for any annulment: the document through the
    // account of the commitment's credit order, or of the line when there is none; without a bank
    // document (an amount withheld), the liquidation share alone.
    void aopDevolucaoDeAdiantamento_data()
    {
        // ordcre is SQL text for commitment 6's credit order, and cheqn is the refund line's
        // document. documento holds the expected records 12 and 13, empty when there is no bank
        // document.
        QTest::addColumn<QString>("ordcre");
        QTest::addColumn<QString>("cheqn");
        QTest::addColumn<QStringList>("documento");
        // The key carries commitment 131, the 'DA' one, and order 801, which paid the advance. The
        // annulment is number 1 of 18/03.
        const QString chave12 = aop("12", kOrcamentaria, 131, 801, "18032017", 1);
        const QString chave13 = aop("13", kOrcamentaria, 131, 801, "18032017", 1);
        // Credit order 1 points at account 1, so the documents show kConta1 and its detail 100000,
        // although the line itself is on account 2. The date 05032017 is the advance's payment.
        QTest::newRow("conta da ordem de crédito")
            << "1"
            << "'DEV 1'"
            << QStringList{chave12 + kConta1 + n(1, 15) + "01" + v("300,00") + "05032017" + v("300,00") + brancos(239) +
                               "000003",
                           chave13 + kConta1 + n(1, 15) + "100000" + v("300,00") + brancos(256) + "000004"};
        // With no credit order, the line's own account 2 is used, with its detail 201005.
        QTest::newRow("conta da linha") << "null"
                                        << "'DEV 1'"
                                        << QStringList{chave12 + kConta2 + n(1, 15) + "01" + v("300,00") + "05032017" +
                                                           v("300,00") + brancos(239) + "000003",
                                                       chave13 + kConta2 + n(1, 15) + "201005" + v("300,00") +
                                                           brancos(256) + "000004"};
        // DESCON has no document, so no records 12 or 13 are written.
        QTest::newRow("sem documento") << "1"
                                       << "'DESCON'" << QStringList{};
    }
    void aopDevolucaoDeAdiantamento()
    {
        QFETCH(QString, ordcre);
        QFETCH(QString, cheqn);
        QFETCH(QStringList, documento);
        AmbienteTeste& amb = *m_amb;
        // Commitment 5 is the advance (130), with its liquidation of 02/03. Commitment 6 (131)
        // points at it through pkempa and belongs to creditor 2. Order 811's line is on commitment
        // 6 and has no subord link.
        amb.sql(QStringLiteral(R"(
            insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, codif, tpem)
                values (5, 1, 130, '2017-03-01', 1000, '3', '3', '90', '39', '01', 1, 'AD');
            insert into despes (pkemp, pkempa, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro,
                                codif, tpem, ordcre)
                values (6, 5, 1, 131, '2017-03-18', 300, '3', '3', '90', '39', '01', 2, 'DA', %1);
            insert into ordcre (ordcre, conta, contad) values (1, 1, 1);
            insert into dessub (pkemp, numsub, numliq, datae, vadem, produ) values (5, 1, 1, '2017-03-02', 1000, 'ADIANTAMENTO DE VIAGEM');
        )")
                    .arg(ordcre) +
                ordem(800, 801, "2017-03-05", 1, "ADIANTAMENTO") + vinculo(800, 5, 1) +
                linha(31, 800, 801, 5, 1, "2017-03-05", "1000", "1", "'CH 1'", "1") +
                ordem(810, 811, "2017-03-18", 1, "DEVOLUÇÃO") +
                linha(32, 810, 811, 6, 1, "2017-03-18", "-300", "2", qPrintable(cheqn), "1"));
        const ArquivoGerado r = gerar(amb, "AOP");
        // Record 10 carries kind 2, commitment 6's date 18/03, the advance's payment date 05/03
        // and its 1000, the 300 refunded, and creditor 2. Record 11 is liquidation 1 of 02/03. The
        // trailer's Seq is 3 plus the documents written.
        QCOMPARE(r.linhas, QStringList{aop("10", kOrcamentaria, 131, 801, "18032017", 1) + "2" + "18032017" +
                                       "05032017" + v("1000,00") + v("300,00") + s(QStringLiteral("ESTRANGEIRO"), 50) +
                                       "3" + "00000000307123" + s(QStringLiteral("ADIANTAMENTO DE VIAGEM"), 200) +
                                       "999999" + "000001"} +
                               QStringList{aop("11", kOrcamentaria, 131, 801, "18032017", 1) + "000001" + "02032017" +
                                           v("300,00") + brancos(287) + "000002"} +
                               documento +
                               QStringList{QStringLiteral("99") + brancos(383) + n(3 + documento.size(), 6)});
        QVERIFY(r.log.empty());
        // Only the advance's payment link exists, and it gets no number.
        QCOMPARE(numerosGravados(amb), QStringList{QStringLiteral("800/5/1=-")});
    }

    // An advance that refers to no other commitment is annulled as any commitment is: through its
    // own liquidation's annulment, with its number stored.
    void aopAdiantamentoSemReferencia()
    {
        AmbienteTeste& amb = *m_amb;
        // Liquidation 2 of the advance annuls 300 of liquidation 1, and order 811 is linked to it.
        amb.sql(QStringLiteral(R"(
            insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, codif, tpem)
                values (5, 1, 130, '2017-03-01', 1000, '3', '3', '90', '39', '01', 1, 'AD');
            insert into dessub (pkemp, numsub, numliq, datae, vadem, produ) values (5, 1, 1, '2017-03-02', 1000, 'ADIANTAMENTO');
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (5, 2, 1, 2, '2017-03-18', -300, 'DEVOLUÇÃO');
        )") + ordem(800, 801, "2017-03-05", 1, "ADIANTAMENTO") +
                vinculo(800, 5, 1) + linha(31, 800, 801, 5, 1, "2017-03-05", "1000", "1", "'CH 1'", "1") +
                ordem(810, 811, "2017-03-18", 1, "DEVOLUÇÃO DO ADIANTAMENTO") + vinculo(810, 5, 2) +
                linha(32, 810, 811, 5, 2, "2017-03-18", "-300", "1", "'DEV 1'", "1"));
        const ArquivoGerado r = gerar(amb, "AOP");
        // The annulment is reported on commitment 130 with the annulling order's description and
        // creditor 1. trailer(391, 5) means four records and the trailer.
        QCOMPARE(r.linhas, (QStringList{
                               aop("10", kOrcamentaria, 130, 801, "18032017", 1) + "2" + "01032017" + "05032017" +
                                   v("1000,00") + v("300,00") + kPapelaria +
                                   s(QStringLiteral("DEVOLUÇÃO DO ADIANTAMENTO"), 200) + "999999" + "000001",
                               aop("11", kOrcamentaria, 130, 801, "18032017", 1) + "000001" + "02032017" + v("300,00") +
                                   brancos(287) + "000002",
                               aop("12", kOrcamentaria, 130, 801, "18032017", 1) + kConta1 + n(1, 15) + "01" +
                                   v("300,00") + "05032017" + v("300,00") + brancos(239) + "000003",
                               aop("13", kOrcamentaria, 130, 801, "18032017", 1) + kConta1 + n(1, 15) + "100000" +
                                   v("300,00") + brancos(256) + "000004",
                               trailer(391, 5),
                           }));
        // The annulment's own link gets number 1.
        QCOMPARE(numerosGravados(amb), (QStringList{"800/5/1=-", "810/5/2=1"}));
    }

    // A budget line of the exercise that is also a carried-over one (account "3211") makes its
    // payments of both kinds: each is reported twice, once classified by the line and once as it
    // was then, and so are its details, as every reading of the file takes the line for both.
    // Both reports are alike in every column they are ordered by, the commitment's first.
    void opsLinhaDeDuasEspecies()
    {
        AmbienteTeste& amb = *m_amb;
        // Ficha 4 is ordinary (extra 'N') but its account is 321110100, so commitment 77 is both a
        // budget payment of the exercise and a carried-over one.
        amb.sql(QString::fromUtf8(kDuasEspecies) + ordem(900, 901, "2017-03-11", 1, "PAGAMENTO DE 77") +
                vinculo(900, 7, 1) + linha(41, 900, 901, 7, 1, "2017-03-11", "4000", "1", "'CH 9'", "1"));
        // Records 12 and 13 of CH 9 on account 1, for one classification.
        const auto detalhes = [](const QString& classificacao) {
            return QStringList{ops("12", classificacao, 77, 901) + kConta1 + n(9, 15) + "01" + v("4000,00") +
                                   "11032017" + v("4000,00") + brancos(287),
                               ops("13", classificacao, 77, 901) + kConta1 + n(9, 15) + "100000" + v("4000,00") +
                                   brancos(304)};
        };
        // The block that follows each record 10: both records 11 first, then the documents under
        // kOrcamentaria, then under kRestos.
        QStringList pagamento;
        for (const QString& classificacao : {kOrcamentaria, kRestos})
            pagamento << ops("11", classificacao, 77, 901) + "000001" + "03032017" + v("4000,00") + v("4000,00") +
                             brancos(322);
        pagamento << detalhes(kOrcamentaria) << detalhes(kRestos);
        // Both records 10 carry the commitment's date 10/05/2016. They differ only in the kind (2
        // or 3) and the classification.
        const QString orcamentaria = ops("10", kOrcamentaria, 77, 901) + "2" + "10052016" + "11032017" + v("4000,00") +
                                     kPapelaria + s(QStringLiteral("PAGAMENTO DE 77"), 200) + kOrdenador + "999999";
        const QString restos = ops("10", kRestos, 77, 901) + "3" + "10052016" + "11032017" + v("4000,00") + kPapelaria +
                               s(QStringLiteral("PAGAMENTO DE 77"), 200) + kOrdenador + "999999";
        // Compared without Seq, the whole block appears under each record 10.
        QCOMPARE(semSeq(gerar(amb, "OPS").linhas), QStringList{orcamentaria} + pagamento + QStringList{restos} +
                                                       pagamento + QStringList{QStringLiteral("99") + brancos(420)});
    }

    // The annulment of such a payment is reported twice, numbered in turn as annulments of one
    // order on one day are, and the number stored is the last one.
    void aopLinhaDeDuasEspecies()
    {
        AmbienteTeste& amb = *m_amb;
        // Liquidation 2 of commitment 77 annuls 400 through order 911 on 21/03, by cheque CH 10.
        amb.sql(QString::fromUtf8(kDuasEspecies) + QStringLiteral(R"(
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (7, 2, 1, 2, '2017-03-21', -400, 'A');
        )") + ordem(900, 901, "2017-03-11", 1, "PAGAMENTO DE 77") +
                vinculo(900, 7, 1) + linha(41, 900, 901, 7, 1, "2017-03-11", "4000", "1", "'CH 9'", "1") +
                ordem(910, 911, "2017-03-21", 1, "ANULAÇÃO DE 77") + vinculo(910, 7, 2) +
                linha(42, 910, 911, 7, 2, "2017-03-21", "-400", "1", "'CH 10'", "1"));
        // Every annulment record keys on order 901, the one annulled, and on the date 21/03.
        const auto anulacao = [](const char* tipo, const QString& classificacao, int nran) {
            return aop(tipo, classificacao, 77, 901, "21032017", nran);
        };
        // Under each annulment, its liquidation share and documents of either kind.
        const auto detalhes = [&](int nran) {
            QStringList l;
            // For each liquidation classification comes its record 11, then the documents of both
            // classifications. OPS instead lists both records 11 first.
            for (const QString& liquidacao : {kOrcamentaria, kRestos}) {
                l << anulacao("11", liquidacao, nran) + "000001" + "03032017" + v("400,00") + brancos(287);
                for (const QString& documento : {kOrcamentaria, kRestos})
                    l << anulacao("12", documento, nran) + kConta1 + n(10, 15) + "01" + v("400,00") + "11032017" +
                             v("400,00") + brancos(239)
                      << anulacao("13", documento, nran) + kConta1 + n(10, 15) + "100000" + v("400,00") + brancos(256);
            }
            return l;
        };
        // tipoop is the kind: 2 for the budget report and 3 for the carried-over one.
        const auto registro10 = [&](const QString& classificacao, const char* tipoop, int nran) -> QString {
            return anulacao("10", classificacao, nran) + tipoop + "10052016" + "11032017" + v("4000,00") + v("400,00") +
                   kPapelaria + s(QStringLiteral("ANULAÇÃO DE 77"), 200) + "999999";
        };
        // The budget report takes number 1 and the carried-over one 2, as two annulments of one
        // order on one day would.
        QCOMPARE(semSeq(gerar(amb, "AOP").linhas), QStringList{registro10(kOrcamentaria, "2", 1)} + detalhes(1) +
                                                       QStringList{registro10(kRestos, "3", 2)} + detalhes(2) +
                                                       QStringList{QStringLiteral("99") + brancos(383)});
        // Order 910 has a single subord row, and it holds the last number given, 2.
        QCOMPARE(numerosGravados(amb).filter(QStringLiteral("910/")), QStringList{QStringLiteral("910/7/2=2")});
    }

    // The payments are sums of the month's lines per order, commitment and date: an order whose
    // lines cancel out reports nothing, nor one whose creditor is missing, though its liquidation
    // and documents are there; a document on an account without bank comes before the one on an
    // account with a bank, as the blank comes first in the order.
    void opsSomasDasLinhas()
    {
        AmbienteTeste& amb = *m_amb;
        // Account 3 has neither a bank nor a unit.
        amb.sql(QString::fromUtf8(kLiquidacoes) + QStringLiteral(R"(
            insert into descon (conta, agencia_xml, conta_xml, dv_conta_xml) values (3, '0999', '777', '1');
            insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (3, 1, '111110201', '1', '00', '000');
        )") + ordem(100, 501, "2017-03-10", 1, "PAGAMENTO DE MATERIAL") +
                ordem(700, 701, "2017-03-18", 1, "PAGAMENTO ESTORNADO") +
                ordem(800, 801, "2017-03-19", 99, "SEM CREDOR") + vinculo(100, 1, 1) + vinculo(700, 1, 1) +
                vinculo(800, 1, 1) + linha(1, 100, 501, 1, 1, "2017-03-10", "2700", "1", "'CH 000123'", "1") +
                linha(2, 100, 501, 1, 1, "2017-03-10", "100", "3", "'CH 000123'", "1") +
                linha(3, 700, 701, 1, 1, "2017-03-18", "2700", "1", "'CH 5'", "1") +
                linha(4, 700, 701, 1, 1, "2017-03-18", "-2700", "1", "'CH 5'", "1") +
                linha(5, 800, 801, 1, 1, "2017-03-19", "500", "1", "'CH 6'", "1"));
        // The missing unit writes 00 and the missing bank 000.
        const QString semBanco = QStringLiteral("00") + "000" + "0999" + "000000000777" + "1" + "01";
        // Order 501 pays 2700 on account 1 and 100 on account 3 under the one document CH 000123,
        // 2800 in all. Record 10, record 11's share and both records 12's total show 2800. Order
        // 701's 2700 and -2700 leave nothing, and order 801's creditor 99 is missing, so neither
        // appears.
        QCOMPARE(
            semSeq(gerar(amb, "OPS").linhas),
            (QStringList{
                ops("10", kOrcamentaria, 123, 501) + "2" + "01032017" + "10032017" + v("2800,00") + kPapelaria +
                    s(QStringLiteral("PAGAMENTO DE MATERIAL"), 200) + kOrdenador + "999999",
                ops("11", kOrcamentaria, 123, 501) + "000001" + "05032017" + v("3000,00") + v("2800,00") + brancos(322),
                ops("12", kOrcamentaria, 123, 501) + semBanco + n(123, 15) + "01" + v("2800,00") + "10032017" +
                    v("100,00") + brancos(287),
                ops("13", kOrcamentaria, 123, 501) + semBanco + n(123, 15) + "100000" + v("100,00") + brancos(304),
                ops("12", kOrcamentaria, 123, 501) + kConta1 + n(123, 15) + "01" + v("2800,00") + "10032017" +
                    v("2700,00") + brancos(287),
                ops("13", kOrcamentaria, 123, 501) + kConta1 + n(123, 15) + "100000" + v("2700,00") + brancos(304),
                QStringLiteral("99") + brancos(420),
            }));
    }

    // The annulments are sums of the month's lines too: one whose lines cancel out reports nothing
    // and takes no number, nor one whose creditor is missing; the money given back to an account
    // without bank comes first.
    void aopSomasDasLinhas()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(QString::fromUtf8(kLiquidacoes) + QStringLiteral(R"(
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (1, 2, 1, 2, '2017-03-15', -550, 'A');
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (1, 3, 1, 3, '2017-03-15', -200, 'B');
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (1, 4, 1, 4, '2017-03-16', -100, 'C');
            insert into descon (conta, agencia_xml, conta_xml, dv_conta_xml) values (3, '0999', '777', '1');
            insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (3, 1, '111110201', '1', '00', '000');
        )") + ordem(100, 501, "2017-03-10", 1, "PAGAMENTO DE MATERIAL") +
                ordem(610, 611, "2017-03-15", 1, "ANULAÇÃO A") + ordem(620, 612, "2017-03-15", 1, "ANULAÇÃO B") +
                ordem(630, 613, "2017-03-16", 99, "ANULAÇÃO C") + vinculo(100, 1, 1) + vinculo(610, 1, 2) +
                vinculo(620, 1, 3) + vinculo(630, 1, 4) +
                linha(1, 100, 501, 1, 1, "2017-03-10", "3000", "1", "'CH 1'", "1") +
                linha(11, 610, 611, 1, 2, "2017-03-15", "-500", "1", "'CH 1'", "1") +
                linha(12, 610, 611, 1, 2, "2017-03-15", "-50", "3", "'CH 1'", "1") +
                linha(13, 620, 612, 1, 3, "2017-03-15", "-200", "1", "'CH 2'", "1") +
                linha(14, 620, 612, 1, 3, "2017-03-15", "200", "1", "'CH 2'", "1") +
                linha(15, 630, 613, 1, 4, "2017-03-16", "-100", "1", "'CH 3'", "1"));
        const QString semBanco = QStringLiteral("00") + "000" + "0999" + "000000000777" + "1" + "01";
        // Only order 611's annulment of 15/03 is reported, so it is number 1.
        const auto anulacao = [](const char* tipo) { return aop(tipo, kOrcamentaria, 123, 501, "15032017", 1); };
        // Order 611's -500 on account 1 and -50 on account 3 make 550, while record 10 still
        // carries the 3000 order 501 paid. Order 612's -200 and 200 cancel out, and order 613's
        // creditor 99 is missing.
        QCOMPARE(semSeq(gerar(amb, "AOP").linhas),
                 (QStringList{
                     anulacao("10") + "2" + "01032017" + "10032017" + v("3000,00") + v("550,00") + kPapelaria +
                         s(QStringLiteral("ANULAÇÃO A"), 200) + "999999",
                     anulacao("11") + "000001" + "05032017" + v("550,00") + brancos(287),
                     anulacao("12") + semBanco + n(1, 15) + "01" + v("50,00") + "10032017" + v("50,00") + brancos(239),
                     anulacao("13") + semBanco + n(1, 15) + "100000" + v("50,00") + brancos(256),
                     anulacao("12") + kConta1 + n(1, 15) + "01" + v("500,00") + "10032017" + v("500,00") + brancos(239),
                     anulacao("13") + kConta1 + n(1, 15) + "100000" + v("500,00") + brancos(256),
                     QStringLiteral("99") + brancos(383),
                 }));
        // The annulment that cancels out and the one without a creditor store no number.
        QCOMPARE(numerosGravados(amb), (QStringList{"100/1/1=-", "610/1/2=1", "620/1/3=-", "630/1/4=-"}));
    }

    // The numbers land with the file, all of them or none: one refused fails the file, which never
    // takes the court's name (an earlier file keeps it), and the numbers stored before it go too.
    void aopGravacaoRecusada()
    {
        AmbienteTeste& amb = *m_amb;
        // The trigger raises its exception when subord's row for ordpg 620 is updated, which is
        // when the second annulment's number is stored. SET TERM changes the statement terminator
        // so the trigger body can hold its own semicolon.
        amb.sql(QString::fromUtf8(kLiquidacoes) + QStringLiteral(R"(
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (1, 2, 1, 2, '2017-03-15', -500, 'A');
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (1, 3, 1, 3, '2017-03-16', -200, 'B');
        )") + ordem(100, 501, "2017-03-10", 1, "X") +
                ordem(610, 611, "2017-03-15", 1, "A") + ordem(620, 612, "2017-03-16", 1, "B") + vinculo(100, 1, 1) +
                vinculo(610, 1, 2) + vinculo(620, 1, 3) +
                linha(1, 100, 501, 1, 1, "2017-03-10", "3000", "1", "'1'", "1") +
                linha(11, 610, 611, 1, 2, "2017-03-15", "-500", "1", "'1'", "1") +
                linha(12, 620, 612, 1, 3, "2017-03-16", "-200", "1", "'1'", "1") + QStringLiteral(R"(
            CREATE EXCEPTION e_subord_travada 'subord travada';
            SET TERM ^ ;
            CREATE TRIGGER t_subord_travada FOR subord BEFORE UPDATE AS
            BEGIN
                IF (new.ordpg = 620) THEN EXCEPTION e_subord_travada;
            END^
            SET TERM ; ^
        )"));
        // saida already holds an AOP0317.txt, which the failed run must leave untouched.
        QTemporaryDir saida;
        const QString anterior = saida.filePath(QStringLiteral("AOP0317.txt"));
        {
            QFile f(anterior);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ARQUIVO ANTERIOR\r\n");
        }
        // The refusal comes out of gerarArquivo as ErroBanco.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("AOP"),
                                                         QStringLiteral("03"), 1, saida.path()));
        // init drops neither the trigger nor the exception, so the case drops them here, before
        // the second run.
        amb.sql(QStringLiteral("DROP TRIGGER t_subord_travada; DROP EXCEPTION e_subord_travada;"));
        // The number of order 610, stored before the refusal, is gone as well.
        QCOMPARE(numerosGravados(amb), (QStringList{"100/1/1=-", "610/1/2=-", "620/1/3=-"}));
        // Hidden files are listed too, so no temporary file may remain beside the old one.
        QCOMPARE(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("AOP0317.txt")});
        QFile f(anterior);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The old file is byte for byte as before.
        QCOMPARE(f.readAll(), QByteArray("ARQUIVO ANTERIOR\r\n"));

        // Once nothing refuses them, the file and every number land together.
        const ArquivoGerado r =
            gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("AOP"), QStringLiteral("03"), 1, saida.path());
        // Two annulments on different days, four records each, plus the trailer.
        QCOMPARE(r.linhas.size(), 9);
        // Each is the first of its order and day, so both get 1.
        QCOMPARE(numerosGravados(amb), (QStringList{"100/1/1=-", "610/1/2=1", "620/1/3=1"}));
    }

    // A run cancelled while AOP is being written leaves no file and no number stored, though the
    // numbers of the annulments already written had been sent to the database.
    void aopCancelada()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(QString::fromUtf8(kLiquidacoes) + QStringLiteral(R"(
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (1, 2, 1, 2, '2017-03-15', -500, 'A');
            insert into dessub (pkemp, numsub, numsuba, numliq, datae, vadem, produ) values (1, 3, 1, 3, '2017-03-16', -200, 'B');
        )") + ordem(100, 501, "2017-03-10", 1, "X") +
                ordem(610, 611, "2017-03-15", 1, "A") + ordem(620, 612, "2017-03-16", 1, "B") + vinculo(100, 1, 1) +
                vinculo(610, 1, 2) + vinculo(620, 1, 3) +
                linha(1, 100, 501, 1, 1, "2017-03-10", "3000", "1", "'1'", "1") +
                linha(11, 610, 611, 1, 2, "2017-03-15", "-500", "1", "'1'", "1") +
                linha(12, 620, 612, 1, 3, "2017-03-16", "-200", "1", "'1'", "1"));
        // TDMArqs is driven by hand here so that an observer can call Cancelar while lines are
        // written.
        TDM& dm = amb.dm();
        TDMArqs arqs(dm.Conexao, ordemGeracao);
        // The user cancels as the second annulment's record 10 is written, its number already sent.
        struct Cancelador : ObservadorGeracao {
            TDMArqs* arqs = nullptr;
            void linhaGravada(int linhas) override
            {
                if (linhas == 5)
                    arqs->Cancelar();
            }
        } cancelador;
        // The observer needs the generator it cancels, so the pointer is set before setObservador
        // hands it over.
        cancelador.arqs = &arqs;
        arqs.setObservador(&cancelador);
        arqs.iniciarExecucao();
        QTemporaryDir saida;
        arqs.PathTXT = saida.path() + u'/';
        // MENSAL for entity 1 with court code 01, municipality 0217 as in cadcli, and period
        // 03/2017.
        arqs.setContexto(ContextoGeracao{QStringLiteral("MENSAL"), 1, QStringLiteral("01"), QStringLiteral("0217"),
                                         PeriodoMes{QStringLiteral("03"), QStringLiteral("2017")}});
        // Runs only the AOP entry of the MENSAL order, naming its output AOP0317.txt. The
        // cancellation comes out as CancelamentoSilencioso.
        for (const ArquivoGeracao& a : ordemGeracao(QStringLiteral("MENSAL")))
            if (QByteArrayView(a.codigo) == "AOP")
                QVERIFY_THROWS_EXCEPTION(CancelamentoSilencioso,
                                         arqs.executarArquivo(a, QStringLiteral("AOP0317.txt")));
        // Nothing is left in the folder, hidden files included.
        QCOMPARE(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
        // Neither annulment keeps its number, including the first one already sent.
        QCOMPARE(numerosGravados(amb), (QStringList{"100/1/1=-", "610/1/2=-", "620/1/3=-"}));
    }
};

QTEST_GUILESS_MAIN(TestePagamentos)
#include "tst_pagamentos.moc"
