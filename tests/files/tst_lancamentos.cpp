#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// The city hall (court entity type 01, organ 01), an entity of a kind without court code, the
// council that receives the city hall's transfers, units, and the court's chart for the accounts
// the tests move: balance-sheet accounts with and without an indicator, and a budget account.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'CAMARA', 2, '02');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (3, 'AUTARQUIA', 3, '03');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (7, 'CONSORCIO', 7, '07');
    insert into tabunidade (codlo, nome, codaudesp) values (1, 'FINANÇAS', '05');
    insert into tabunidade (codlo, nome, codaudesp) values (2, 'EDUCAÇÃO', '03');
    insert into conpla_tce (balco, identificador_sup_finan) values ('111110201', 'F');
    insert into conpla_tce (balco, identificador_sup_finan) values ('123110101', 'P');
    insert into conpla_tce (balco, identificador_sup_finan) values ('211110101', 'F');
    insert into conpla_tce (balco, identificador_sup_finan) values ('218810101', 'X');
    insert into conpla_tce (balco, identificador_sup_finan) values ('227110000', null);
    insert into conpla_tce (balco, identificador_sup_finan) values ('621200000', 'F');
)";

// A movement of the journal: entity 1, kind 1 and group 1 unless `colunas` says otherwise; the
// history names the control number.
QString mov(int id, int seq, const char* data, const char* balco, const char* debito, const char* credito,
            const QString& colunas = {}, const QString& valores = {})
{
    QString c = QStringLiteral("id, seq_sagres, datae, balco, debit, credi");
    QString v = QStringLiteral("%1, %2, '%3', '%4', %5, %6")
                    .arg(id)
                    .arg(seq)
                    .arg(QLatin1StringView(data), QLatin1StringView(balco), QLatin1StringView(debito),
                         QLatin1StringView(credito));
    const QStringList dadas = colunas.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (const auto& [coluna, valor] :
         {std::pair{"ug", "1"}, std::pair{"ie", "1"}, std::pair{"grupo", "1"}, std::pair{"discri", "'LANÇAMENTO %1'"}})
        if (!dadas.contains(QLatin1StringView(coluna))) {
            c += QStringLiteral(", ") + QLatin1StringView(coluna);
            v += QStringLiteral(", ") + QString::fromUtf8(valor).replace(QStringLiteral("%1"), QString::number(seq));
        }
    if (!dadas.isEmpty()) {
        c += QStringLiteral(", ") + colunas;
        v += QStringLiteral(", ") + valores;
    }
    return QStringLiteral("insert into condia_tce (%1) values (%2);").arg(c, v);
}

QString r10(const char* tipoUnidade, int seq, const char* data, const char* tipoLancamento, const QString& historico,
            int linha)
{
    const QString d = QString::fromLatin1(data);
    return QStringLiteral("10") + tipoUnidade + QString::number(seq).rightJustified(13, u'0') + d.mid(2, 2) + d +
           tipoLancamento + d + s(historico, 1000) + QString::number(linha).rightJustified(6, u'0');
}

// `chave` is the key's digits, as the record keeps them.
QString r11(const char* tipoUnidade, int seq, const char* balco, const char* isf, const char* natureza,
            const char* valor, const char* tipo, const QString& chave, int linha)
{
    return QStringLiteral("11") + tipoUnidade + QString::number(seq).rightJustified(13, u'0') +
           QString::fromLatin1(balco).leftJustified(30, u'0') + isf + natureza +
           QString::fromLatin1(valor).rightJustified(13, u'0') + tipo + chave.rightJustified(150, u'0') + brancos(822) +
           QString::number(linha).rightJustified(6, u'0');
}

QString trailer(int linha)
{
    return QStringLiteral("99") + brancos(1034) + QString::number(linha).rightJustified(6, u'0');
}

ArquivoGerado lnc(AmbienteTeste& amb, const char* mes = "03", int entidade = 1)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("LNC"), QLatin1StringView(mes), entidade);
}

// What the key tests move: the extra-budget items and lines, a commitment paying a transfer to the
// council and another to an entity of a kind without sub-type, the bank accounts of a transfer.
const char* const kDocumentos = R"(
    insert into extra (extra, empresa, balco, tipo_tce, subtipo_tce, seq_tce) values (1, 1, '218810101', '01', '002', '001');
    insert into extra (extra, empresa, balco, tipo_tce, subtipo_tce, seq_tce) values (2, 1, '218810102', '01', '001', '001');
    insert into extra (extra, empresa, balco) values (3, 1, '323710100');
    insert into recdis (ficha, empresa, codlorec, extra, ficha_extra) values (50, 1, 1, 'S', 1);
    insert into desdis (ficha, empresa, codlo, extra, ficha_extra) values (60, 1, 1, 'S', 2);
    insert into desdis (ficha, empresa, codlo, extra, ficha_extra) values (61, 1, 1, 'S', 3);
    insert into transfentidade (transfentidade, entidadeorigem, entidadedestino) values (1, 1, 2);
    insert into transfentidade (transfentidade, entidadeorigem, entidadedestino) values (2, 1, 7);
    insert into despes (pkemp, ficha, transfentidade) values (9, 61, 1);
    insert into despes (pkemp, ficha, transfentidade) values (10, 61, 2);
    insert into receit (nlanc, ficha, transfentidade) values (78, 50, 1);
    insert into desfor (codif, nome) values (4, 'CONSTRUTORA VALE VERDE LTDA');
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc) values (1, '001', '1234', '56789', 'X', 1);
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc) values (2, '104', '0456', '10020', '3', 2);
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (1, 1, '111110201', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (2, 1, '114110901', '1', '01', '000');
    insert into transferencia (ntransf, dtlan, valor, contaorigem, contadorigem, contadestino, contaddestino)
        values (40, '2017-03-15', 100, 1, 1, 2, 1);
)";

// The document columns of a budget execution movement, and their key parts.
const char* const kColunasDotacao = "uo, cdprograma, cdfuncao, cdsubfuncao, cdprojativ";
const char* const kValoresDotacao = "'02', '0001', '04', '122', '2001'";
const QString kChaveDotacao = QStringLiteral("0001") + "01" + "02" + "04" + "122" + "2001";

} // namespace

class TesteLancamentos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each entry: its header with the history of its first row, then one detail per account and
    // side with the sum of the group's movements; a side whose sum is zero is not written. The
    // entry's file types come in the order of its groups, then the next entry.
    void debitoECredito()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(
            mov(1, 8, "2017-03-10", "111110201", "60", "0", "discri", "'RECEBIMENTO DO IPTU'") +
            mov(2, 8, "2017-03-10", "111110201", "40.5", "0", "discri", "'OUTRO TEXTO'") +
            mov(3, 8, "2017-03-10", "211110101", "0", "100.5") +
            mov(4, 8, "2017-03-10", "211110101", "20", "0", "ie", "0") +
            mov(5, 8, "2017-03-10", "111110201", "0", "20") +
            mov(6, 8, "2017-03-10", "621200000", "7", "0", "grupo, evtce, uo, codre", "0, '01', '05', '1112.02.00'") +
            mov(7, 7, "2017-03-02", "123110101", "5", "0", "ie", "2") +
            mov(8, 7, "2017-03-02", "211110101", "0", "5", "ie", "2"));
        const ArquivoGerado r = lnc(amb);
        QCOMPARE(r.nome, QStringLiteral("LNC0317.txt"));
        QCOMPARE(r.linhas, (QStringList{
                               r10("01", 7, "02032017", "2", QStringLiteral("LANÇAMENTO 7"), 1),
                               r11("01", 7, "123110101", "2", "D", "5,00", "00", {}, 2),
                               r11("01", 7, "211110101", "1", "C", "5,00", "00", {}, 3),
                               r10("01", 8, "10032017", "1", QStringLiteral("RECEBIMENTO DO IPTU"), 4),
                               // group 0 comes first, with its revenue key
                               r11("01", 8, "621200000", "0", "D", "7,00", "01", QStringLiteral("0105011120200"), 5),
                               r11("01", 8, "111110201", "1", "D", "100,50", "00", {}, 6),
                               r11("01", 8, "211110101", "1", "D", "20,00", "00", {}, 7),
                               r11("01", 8, "111110201", "1", "C", "20,00", "00", {}, 8),
                               r11("01", 8, "211110101", "1", "C", "100,50", "00", {}, 9),
                               trailer(10),
                           }));
        QVERIFY(r.log.empty());
        for (const QString& l : r.linhas)
            QCOMPARE(l.size(), 1042);
    }

    // Balance-sheet accounts (first digit 1 or 2) are financial (1) or permanent (2) by the
    // movement's own indicator, else by the court's chart; any other value is 0, and so are the
    // other accounts whatever they say. Movements of one account with different indicators are
    // different details; an account is the chart's whatever blanks end it.
    void indicadorFinanceiro()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(mov(1, 1, "2017-03-01", "111110201", "1", "0") +               // F from the chart
                mov(2, 1, "2017-03-01", "111110201", "2", "0", "isf", "'P'") + // the movement's own
                mov(3, 1, "2017-03-01", "123110101", "3", "0") +               // P from the chart
                mov(4, 1, "2017-03-01", "123110101", "4", "0", "isf", "'F'") +
                mov(5, 1, "2017-03-01", "218810101", "5", "0") +               // X: neither
                mov(6, 1, "2017-03-01", "227110000", "6", "0") +               // nothing in the chart
                mov(7, 1, "2017-03-01", "621200000", "7", "0", "isf", "'P'") + // not a balance-sheet account
                mov(8, 1, "2017-03-01", "621200000", "0", "28") +
                mov(9, 1, "2017-03-01", "111110201 ", "9", "0")); // the chart's account, blank aside
        const ArquivoGerado r = lnc(amb);
        QCOMPARE(r.linhas, (QStringList{
                               r10("01", 1, "01032017", "1", QStringLiteral("LANÇAMENTO 1"), 1),
                               r11("01", 1, "111110201", "1", "D", "10,00", "00", {}, 2),
                               r11("01", 1, "111110201", "2", "D", "2,00", "00", {}, 3),
                               r11("01", 1, "123110101", "1", "D", "4,00", "00", {}, 4),
                               r11("01", 1, "123110101", "2", "D", "3,00", "00", {}, 5),
                               r11("01", 1, "218810101", "0", "D", "5,00", "00", {}, 6),
                               r11("01", 1, "227110000", "0", "D", "6,00", "00", {}, 7),
                               r11("01", 1, "621200000", "0", "D", "7,00", "00", {}, 8),
                               r11("01", 1, "621200000", "0", "C", "28,00", "00", {}, 9),
                               trailer(10),
                           }));
    }

    // The key of each court file type: its parts formatted one by one, then only their digits,
    // right-aligned in 150. Blank blocks, letters and names add nothing; zero blocks stay. Each
    // case is an entry of its own, numbered in the order of the cases.
    void chaveMirva()
    {
        const QString dot = QString::fromLatin1(kColunasDotacao);
        const QString vdot = QString::fromLatin1(kValoresDotacao);
        const QString empenho = dot + ", cdcatec, ndoc";
        const QString vempenho = vdot + ", '33903000', 12";
        const QString chaveEmpenho = kChaveDotacao + "33903000" + "000012";
        const QString liquidacao = empenho + ", dtref, numliq, data_xml";
        const QString vliquidacao = vempenho + ", '2017-03-10', 7, '2017-03-12'";
        const QString chaveLiquidacao = kChaveDotacao + "33903000" + "000012" + "10032017" + "000007" + "12032017";
        const QString pagamento = empenho + ", ordpgseq";
        const QString vpagamento = vempenho + ", 15";
        const QString chavePagamento = kChaveDotacao + "33903000" + QString(21, u'0') + "000012" + "000015";
        const QString conta = QStringLiteral("uo, banco, agencia, conta_xml, dvconta_xml, conta_tipo");
        const struct {
            const char* caso;
            QString tipo;
            QString colunas;
            QString valores;
            QString chave;
        } casos[] = {
            {"01 receita", "01", "uo, codre", "'05', '1112.02.00'",
             "01"
             "05"
             "011120200"},
            {"02 dedução", "02", "uo, codre", "'05', '9112.02.00'",
             "01"
             "05"
             "091120200"},
            {"03 dotação", "03", dot, vdot, kChaveDotacao},
            {"04 empenho", "04", empenho, vempenho, chaveEmpenho},
            {"05 com data", "05", empenho, vempenho, chaveEmpenho + "15032017" + "001"},
            // the 21 blanks between the element and the commitment vanish
            {"06 liquidação", "06", liquidacao, vliquidacao, chaveLiquidacao},
            {"07 anulação da liquidação", "07", liquidacao + ", numliqa", vliquidacao + ", 3",
             chaveLiquidacao + "000003" + "15032017"},
            {"08 extra pela receita", "08", "uo, ndoc_tipo, receit, ficha_rec", "'05', 2, 77, 50",
             "01"
             "05"
             "2"
             "01"
             "002"
             "001"
             "000077"},
            // the expense line's item wins over the revenue line's; the payment order numbers it
            {"08 extra pela despesa", "08", "uo, ndoc_tipo, ordpgseq, ficha_des, ficha_rec", "'05', 1, 15, 60, 50",
             "01"
             "05"
             "1"
             "01"
             "001"
             "001"
             "000015"},
            {"09 transferência à câmara", "09", "uo, ndoc_tipo, ordpgseq, ficha_des, pkemp", "'05', 1, 15, 61, 9",
             "01"
             "05"
             "1"
             "04"
             "001"
             "001"
             "000015"
             "15032017"},
            {"09 transferência recebida pela receita", "09", "uo, ndoc_tipo, receit, ficha_des", "'05', 2, 78, 61",
             "01"
             "05"
             "2"
             "04"
             "001"
             "001"
             "000078"
             "15032017"},
            {"09 transferência sem subtipo", "09", "uo, ndoc_tipo, ordpgseq, ficha_des, pkemp", "'05', 1, 16, 61, 10",
             "01"
             "05"
             "1"
             "04"
             "907"
             "000"
             "000016"
             "15032017"},
            // the 21 zeros between the element and the commitment stay
            {"10 pagamento", "10", pagamento, vpagamento, chavePagamento},
            {"11 anulação do pagamento", "11", pagamento, vpagamento, chavePagamento + "15032017" + "001"},
            // the creditor's name adds nothing
            {"12 restos a pagar", "12", empenho + ", data_xml, codif", vempenho + ", '2017-03-12', 4",
             QStringLiteral("01") + QString(21, u'0') + "0001" + "02" + "04" + "122" + "2001" + "33903000" + "000012" +
                 "12032017"},
            {"13 contrato", "13", "uo, contrato, ano_contrato", "'02', '0012/2017', 2017",
             "01"
             "02"
             "00000000000000000012"
             "2017"
             "1"},
            // a letter check digit adds nothing, a digit stays
            {"14 conta com dígito letra", "14", conta, "'05', '001', '1234', '56789', 'X', '01'",
             "01"
             "05"
             "001"
             "1234"
             "000000056789"
             "01"},
            {"14 conta com dígito número", "14", conta, "'05', '001', '1234', '56789', '7', '01'",
             "01"
             "05"
             "001"
             "1234"
             "000000056789"
             "7"
             "01"},
            // the organ is the movement's unit; the source is the destination's
            {"15 transferência bancária", "15", "uo, chave", "'05', '40'",
             "05"
             "05"
             "001"
             "1234"
             "000000056789"
             "01"
             "101000"
             "03"
             "104"
             "0456"
             "000000010020"
             "3"
             "04"},
            {"15 chave que não é número", "15", "uo, chave", "'05', 'T40'",
             "05"
             "00"
             "000"
             "0000"
             "000000000000"
             "01"
             "000000"
             "00"
             "000"
             "0000"
             "000000000000"
             "01"},
            {"00 sem tipo", "00", "uo, codre", "'05', '1112.02.00'", ""},
            {"16 fora da tabela", "16", "uo, codre", "'05', '1112.02.00'", ""},
        };
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase) + QString::fromUtf8(kDocumentos));
        QString sql;
        int seq = 0;
        for (const auto& c : casos) {
            ++seq;
            const QString evtce = c.tipo == u"00" ? QStringLiteral("null") : u'\'' + c.tipo + u'\'';
            sql += mov(seq, seq, "2017-03-15", "111110201", "10", "0", c.colunas + ", evtce", c.valores + ", " + evtce);
        }
        amb.sql(sql);
        const ArquivoGerado r = lnc(amb);
        QCOMPARE(r.linhas.size(), 2 * seq + 1);
        seq = 0;
        for (const auto& c : casos) {
            ++seq;
            QCOMPARE(r.linhas[2 * seq - 2],
                     r10("01", seq, "15032017", "1", QStringLiteral("LANÇAMENTO %1").arg(seq), 2 * seq - 1));
            const QString esperada =
                r11("01", seq, "111110201", "1", "D", "10,00", qPrintable(c.tipo), c.chave, 2 * seq);
            QVERIFY2(r.linhas[2 * seq - 1] == esperada,
                     qPrintable(QString::fromUtf8(c.caso) + u'\n' + r.linhas[2 * seq - 1].mid(64, 150) + u'\n' +
                                esperada.mid(64, 150)));
        }
        // the key that names no transfer lacks its parts
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("M.LNC.0015")});
    }

    // A detail that lacks a part of its document is logged once, at the line of its record, and
    // written all the same. Types without key are never checked. Each type is an entry of its own.
    void detalheIncompleto()
    {
        QStringList tipos;
        for (int t = 1; t <= 15; ++t)
            tipos << QStringLiteral("%1").arg(t, 2, 10, QChar(u'0'));
        tipos << QStringLiteral("00") << QStringLiteral("99");
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // everything a type could want, but no unit
        QString sql;
        for (int i = 0; i < tipos.size(); ++i)
            sql +=
                mov(i + 1, i + 1, "2017-03-15", "111110201", "10", "0",
                    QStringLiteral("evtce, codre, cdprograma, cdfuncao, cdsubfuncao, cdprojativ, cdcatec, ndoc, dtref, "
                                   "numliq, numliqa, data_xml, ndoc_tipo, ordpgseq, contrato, ano_contrato, banco, "
                                   "agencia, conta_xml, conta_tipo"),
                    u'\'' + tipos[i] +
                        QStringLiteral("', '1112.02.00', '0001', '04', '122', '2001', '33903000', 12, '2017-03-10', "
                                       "7, 3, '2017-03-12', 1, 15, '0012', 2017, '001', '1234', '56789', '01'"));
        amb.sql(sql);
        const ArquivoGerado r = lnc(amb);
        QCOMPARE(r.linhas.size(), 2 * tipos.size() + 1);
        QStringList codigos;
        for (int i = 0; i < 15; ++i) {
            const QString numero = QString::number(i + 1).rightJustified(13, u'0');
            QCOMPARE(r.linhas[2 * i + 1].left(62),
                     QStringLiteral("1101") + numero + "111110201" + QString(21, u'0') + "1D" + "0000000010,00");
            codigos << QStringLiteral("M.LNC.00") + tipos[i];
        }
        QCOMPARE(r.codigosLog(), codigos);
        for (int i = 0; i < 15; ++i) {
            const EntradaLog& e = r.log[i];
            QCOMPARE(e.descricao, QStringLiteral("Detalhamento Contábil"));
            QCOMPARE(e.tipo, QStringLiteral("E"));
            QCOMPARE(e.arquivo, QStringLiteral("LNC0317.txt"));
            QCOMPARE(e.problema, QStringLiteral("Detalhamento Contábil (%1) Incompleto").arg(tipos[i]));
            QCOMPARE(e.solucao, QStringLiteral("Verifique os eventos contábeis para o lançamento %1").arg(i + 1));
            QCOMPARE(e.linha, 2 * i + 2);
        }
    }

    // Rows of one entry that carry two history codes still make one set of details.
    void duasHistoriasUmaVez()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(mov(1, 2, "2017-03-20", "111110201", "30", "0", "histo, evtce, uo, codre",
                    "'001', '01', '05', '1112.02.00'") +
                mov(2, 2, "2017-03-20", "621200000", "0", "30", "histo, evtce, uo, codre",
                    "'002', '01', '05', '1112.02.00'") +
                mov(3, 2, "2017-03-20", "211110101", "5", "0", "histo", "'001'") +
                mov(4, 2, "2017-03-20", "211110101", "0", "5", "histo", "'003'"));
        const ArquivoGerado r = lnc(amb);
        const QString receita = QStringLiteral("0105011120200");
        QCOMPARE(r.linhas, (QStringList{
                               r10("01", 2, "20032017", "1", QStringLiteral("LANÇAMENTO 2"), 1),
                               r11("01", 2, "211110101", "1", "D", "5,00", "00", {}, 2),
                               r11("01", 2, "211110101", "1", "C", "5,00", "00", {}, 3),
                               r11("01", 2, "111110201", "1", "D", "30,00", "01", receita, 4),
                               r11("01", 2, "621200000", "0", "C", "30,00", "01", receita, 5),
                               trailer(6),
                           }));
    }

    // A number found on two dates writes a header for each date, and each header carries all of
    // the number's details, in the same order.
    void umNumeroEmDuasDatas()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(mov(1, 4, "2017-03-20", "211110101", "5", "0") + mov(2, 4, "2017-03-21", "211110101", "0", "5") +
                mov(3, 4, "2017-03-21", "111110201", "7", "0"));
        const ArquivoGerado r = lnc(amb);
        const QString historico = QStringLiteral("LANÇAMENTO 4");
        QCOMPARE(r.linhas, (QStringList{
                               r10("01", 4, "20032017", "1", historico, 1),
                               r11("01", 4, "111110201", "1", "D", "7,00", "00", {}, 2),
                               r11("01", 4, "211110101", "1", "D", "5,00", "00", {}, 3),
                               r11("01", 4, "211110101", "1", "C", "5,00", "00", {}, 4),
                               r10("01", 4, "21032017", "1", historico, 5),
                               r11("01", 4, "111110201", "1", "D", "7,00", "00", {}, 6),
                               r11("01", 4, "211110101", "1", "D", "5,00", "00", {}, 7),
                               r11("01", 4, "211110101", "1", "C", "5,00", "00", {}, 8),
                               trailer(9),
                           }));
    }

    // Entries of kind 30 and above, and those of no or a negative kind, wait for December, which
    // writes them all; kind 30 and above is class 3, no class is 0.
    void dezembro()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        for (const int mes : {3, 12}) {
            // the row's number is also its control number; the day follows it
            auto linha = [&](int n, const char* ie) {
                const int id = mes * 10 + n;
                const QByteArray data =
                    QStringLiteral("2017-%1-%2").arg(mes, 2, 10, QChar(u'0')).arg(4 + n, 2, 10, QChar(u'0')).toLatin1();
                return mov(id, id, data.constData(), "111110201", QByteArray::number(n).constData(), "0",
                           QStringLiteral("ie"), QString::fromLatin1(ie));
            };
            amb.sql(linha(1, "1") + linha(2, "30") + linha(3, "-1") + linha(4, "null") + linha(5, "29"));
        }
        QCOMPARE(lnc(amb, "03").linhas, (QStringList{
                                            r10("01", 31, "05032017", "1", QStringLiteral("LANÇAMENTO 31"), 1),
                                            r11("01", 31, "111110201", "1", "D", "1,00", "00", {}, 2),
                                            r10("01", 35, "09032017", "2", QStringLiteral("LANÇAMENTO 35"), 3),
                                            r11("01", 35, "111110201", "1", "D", "5,00", "00", {}, 4),
                                            trailer(5),
                                        }));
        QCOMPARE(lnc(amb, "12").linhas, (QStringList{
                                            r10("01", 121, "05122017", "1", QStringLiteral("LANÇAMENTO 121"), 1),
                                            r11("01", 121, "111110201", "1", "D", "1,00", "00", {}, 2),
                                            r10("01", 122, "06122017", "3", QStringLiteral("LANÇAMENTO 122"), 3),
                                            r11("01", 122, "111110201", "1", "D", "2,00", "00", {}, 4),
                                            r10("01", 123, "07122017", "0", QStringLiteral("LANÇAMENTO 123"), 5),
                                            r11("01", 123, "111110201", "1", "D", "3,00", "00", {}, 6),
                                            r10("01", 124, "08122017", "0", QStringLiteral("LANÇAMENTO 124"), 7),
                                            r11("01", 124, "111110201", "1", "D", "4,00", "00", {}, 8),
                                            r10("01", 125, "09122017", "2", QStringLiteral("LANÇAMENTO 125"), 9),
                                            r11("01", 125, "111110201", "1", "D", "5,00", "00", {}, 10),
                                            trailer(11),
                                        }));
    }

    // A movement of an account the court's chart lacks has no detail; its entry keeps its header.
    // An entity of a kind without court code reports under "00".
    void contaForaDoPlano()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(mov(1, 1, "2017-03-03", "999999999", "9", "0", "ug", "3") +
                mov(2, 2, "2017-03-04", "999999999", "0", "8", "ug", "3") +
                mov(3, 2, "2017-03-04", "111110201", "8", "0", "ug", "3"));
        QCOMPARE(lnc(amb, "03", 3).linhas, (QStringList{
                                               r10("00", 1, "03032017", "1", QStringLiteral("LANÇAMENTO 1"), 1),
                                               r10("00", 2, "04032017", "1", QStringLiteral("LANÇAMENTO 2"), 2),
                                               r11("00", 2, "111110201", "1", "D", "8,00", "00", {}, 3),
                                               trailer(4),
                                           }));
    }

    // The history is the text of the entry's first row wherever it falls; other entities' rows and
    // other months' entries are not reported.
    void historicoEOutrasEntidades()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(mov(1, 6, "2017-02-27", "111110201", "1", "0", "discri", "'ABERTO EM FEVEREIRO'") +
                mov(2, 6, "2017-03-01", "111110201", "2", "0") +
                mov(3, 6, "2017-03-01", "111110201", "4", "0", "ug", "2") +
                mov(4, 9, "2017-04-01", "111110201", "8", "0"));
        QCOMPARE(lnc(amb).linhas, (QStringList{
                                      r10("01", 6, "01032017", "1", QStringLiteral("ABERTO EM FEVEREIRO"), 1),
                                      r11("01", 6, "111110201", "1", "D", "2,00", "00", {}, 2),
                                      trailer(3),
                                  }));
    }

    // The entry's file types come in the order of their least event (none first), then of their
    // least group, then of the type; within a type, by group, the debits then the credits, each
    // side by the type's document columns as their values order (numbers as numbers), then the
    // account, the indicator and the history code. Entries come by control number.
    void ordemDosTiposEDosDetalhes()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        const QString dot = QString::fromLatin1(kColunasDotacao);
        const QString vdot = QString::fromLatin1(kValoresDotacao);
        auto empenho = [&](int id, const char* balco, const char* d, const char* c, int grupo, int ndoc,
                           const char* evento, const char* histotce) {
            return mov(id, 10, "2017-03-05", balco, d, c, dot + ", cdcatec, ndoc, evtce, evento, grupo, histotce",
                       vdot + QStringLiteral(", '33903000', %1, '04', %2, %3, %4")
                                  .arg(ndoc)
                                  .arg(QLatin1StringView(evento))
                                  .arg(grupo)
                                  .arg(QLatin1StringView(histotce)));
        };
        amb.sql(empenho(1, "111110201", "10", "0", 1, 12, "'B EMPENHO'", "null") +
                empenho(2, "211110101", "0", "10", 1, 12, "'B EMPENHO'", "null") +
                empenho(3, "111110201", "4", "0", 2, 10, "'B EMPENHO'", "null") +
                empenho(4, "111110201", "3", "0", 2, 9, "'C OUTRO'", "null") +
                empenho(5, "211110101", "0", "7", 2, 9, "'B EMPENHO'", "'002'") +
                empenho(6, "211110101", "0", "2", 2, 9, "'B EMPENHO'", "'001'") +
                mov(7, 10, "2017-03-05", "111110201", "1", "0", "evtce, evento, grupo, uo, codre",
                    "'01', 'A RECEITA', 5, '05', '1112.02.00'") +
                mov(8, 10, "2017-03-05", "111110201", "2", "0", dot + ", evtce, grupo", vdot + ", '03', 9") +
                mov(9, 10, "2017-03-05", "111110201", "3", "0", "evtce, evento, grupo, uo, contrato, ano_contrato",
                    "'13', 'B EMPENHO', 0, '02', '0012/2017', 2017") +
                mov(11, 9, "2017-03-06", "111110201", "1", "0"));
        const QString empenho12 = kChaveDotacao + "33903000" + "000012";
        const QString empenho10 = kChaveDotacao + "33903000" + "000010";
        const QString empenho9 = kChaveDotacao + "33903000" + "000009";
        QCOMPARE(lnc(amb).linhas,
                 (QStringList{
                     r10("01", 9, "06032017", "1", QStringLiteral("LANÇAMENTO 9"), 1),
                     r11("01", 9, "111110201", "1", "D", "1,00", "00", {}, 2),
                     r10("01", 10, "05032017", "1", QStringLiteral("LANÇAMENTO 10"), 3),
                     r11("01", 10, "111110201", "1", "D", "2,00", "03", kChaveDotacao, 4),
                     r11("01", 10, "111110201", "1", "D", "1,00", "01", QStringLiteral("0105011120200"), 5),
                     r11("01", 10, "111110201", "1", "D", "3,00", "13",
                         QStringLiteral("0102") + "00000000000000000012" + "2017" + "1", 6),
                     r11("01", 10, "111110201", "1", "D", "10,00", "04", empenho12, 7),
                     r11("01", 10, "211110101", "1", "C", "10,00", "04", empenho12, 8),
                     r11("01", 10, "111110201", "1", "D", "3,00", "04", empenho9, 9),
                     r11("01", 10, "111110201", "1", "D", "4,00", "04", empenho10, 10),
                     r11("01", 10, "211110101", "1", "C", "2,00", "04", empenho9, 11),
                     r11("01", 10, "211110101", "1", "C", "7,00", "04", empenho9, 12),
                     trailer(13),
                 }));
    }

    // Each side of a detail is the exact sum of its rows and is written only when above zero;
    // a side whose rows have no value is not written. Each case is an entry of its own.
    void somaDeCadaLado()
    {
        const struct {
            const char* caso;
            QStringList debitos, creditos;
            const char* debito; // the "D" record's value; none when null
            const char* credito;
        } casos[] = {
            {"centavos sem arredondamento", {"0.10", "0.20"}, {}, "0,30", nullptr},
            {"débitos que se anulam", {"10", "-10"}, {"5"}, nullptr, "5,00"},
            {"negativo e zero", {"-3"}, {"0"}, nullptr, nullptr},
            {"valor grande", {"123456789.99", "0.01"}, {"0.07", "0.01"}, "123456790,00", "0,08"},
            {"sem valor", {"null"}, {"null"}, nullptr, nullptr},
        };
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        QString sql;
        int id = 0, seq = 0;
        for (const auto& c : casos) {
            ++seq;
            for (const QString& d : c.debitos)
                sql += mov(++id, seq, "2017-03-15", "111110201", qPrintable(d), "null");
            for (const QString& v : c.creditos)
                sql += mov(++id, seq, "2017-03-15", "111110201", "null", qPrintable(v));
        }
        amb.sql(sql);
        QStringList esperadas;
        seq = 0;
        for (const auto& c : casos) {
            ++seq;
            esperadas << r10("01", seq, "15032017", "1", QStringLiteral("LANÇAMENTO %1").arg(seq),
                             esperadas.size() + 1);
            if (c.debito)
                esperadas << r11("01", seq, "111110201", "1", "D", c.debito, "00", {}, esperadas.size() + 1);
            if (c.credito)
                esperadas << r11("01", seq, "111110201", "1", "C", c.credito, "00", {}, esperadas.size() + 1);
        }
        esperadas << trailer(esperadas.size() + 1);
        QCOMPARE(lnc(amb).linhas, esperadas);
    }

    // The history is the text of the entry's row of the least id, whatever its month, its kind or
    // its date, among the rows of the run's entity. Each case is an entry of its own; their
    // control numbers are not consecutive.
    void historicoDaPrimeiraLinha()
    {
        const struct {
            int seq;
            QString linhas; // the entry's rows
            const char* historico;
        } casos[] = {
            {3,
             mov(10, 3, "2017-02-27", "111110201", "0", "0", "discri", "'DE FEVEREIRO'") +
                 mov(11, 3, "2017-03-01", "111110201", "1", "0", "discri", "'DE MARÇO'"),
             "DE FEVEREIRO"},
            {5,
             mov(12, 5, "2017-04-02", "111110201", "0", "0", "discri", "'DE ABRIL'") +
                 mov(13, 5, "2017-03-02", "111110201", "1", "0", "discri", "'DE MARÇO'"),
             "DE ABRIL"},
            {6,
             mov(15, 6, "2017-03-03", "111110201", "1", "0", "discri", "'DE MARÇO'") +
                 mov(20, 6, "2017-02-03", "111110201", "0", "0", "discri", "'DEPOIS, EM FEVEREIRO'"),
             "DE MARÇO"},
            {9,
             mov(14, 9, "2017-03-04", "111110201", "5", "0", "discri, ie", "'DE ENCERRAMENTO', 30") +
                 mov(16, 9, "2017-03-04", "111110201", "1", "0", "discri", "'DE MARÇO'"),
             "DE ENCERRAMENTO"},
            {11,
             mov(17, 11, "2017-03-05", "111110201", "0", "0", "discri, ug", "'DE OUTRA ENTIDADE', 2") +
                 mov(18, 11, "2017-03-05", "111110201", "1", "0", "discri", "'DE MARÇO'"),
             "DE MARÇO"},
            {12,
             QStringLiteral("insert into condia_tce (id, ug, seq_sagres, ie, discri, balco, debit, credi) "
                            "values (19, 1, 12, 1, 'SEM DATA', '111110201', 0, 0);") +
                 mov(21, 12, "2017-03-06", "111110201", "1", "0", "discri", "'DE MARÇO'"),
             "SEM DATA"},
        };
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        QString sql;
        for (const auto& c : casos)
            sql += c.linhas;
        amb.sql(sql);
        QStringList esperadas;
        int dia = 0;
        for (const auto& c : casos) {
            const QByteArray data = (QStringLiteral("%1").arg(++dia, 2, 10, QChar(u'0')) + "032017").toLatin1();
            const int linha = static_cast<int>(esperadas.size()) + 1;
            esperadas << r10("01", c.seq, data.constData(), "1", QString::fromUtf8(c.historico), linha)
                      << r11("01", c.seq, "111110201", "1", "D", "1,00", "00", {}, linha + 1);
        }
        esperadas << trailer(esperadas.size() + 1);
        QCOMPARE(lnc(amb).linhas, esperadas);
    }

    // Types whose documents come through joins order their details by the joined values: the
    // extra-budget items by their number, the creditors by name in the order of the journal's
    // character set (where "€" comes before "É"). Texts that differ only by trailing blanks make
    // one detail.
    void ordemDosValoresDasJuncoes()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase) + QString::fromUtf8(kDocumentos) +
                QStringLiteral("insert into desfor (codif, nome) values (5, 'ÉDEN LTDA');"
                               "insert into desfor (codif, nome) values (6, '€URO CÂMBIO LTDA');"));
        const QString dot = QString::fromLatin1(kColunasDotacao);
        const QString vdot = QString::fromLatin1(kValoresDotacao);
        amb.sql(mov(1, 1, "2017-03-15", "111110201", "1", "0", "uo, ndoc_tipo, receit, ficha_rec, evtce",
                    "'05', 2, 78, 50, '08'") +
                mov(2, 1, "2017-03-15", "111110201", "2", "0", "uo, ndoc_tipo, ordpgseq, ficha_des, evtce",
                    "'05', 2, 15, 60, '08'") +
                mov(3, 2, "2017-03-15", "111110201", "1", "0", dot + ", cdcatec, ndoc, data_xml, codif, evtce",
                    vdot + ", '33903000', 12, '2017-03-12', 5, '12'") +
                mov(4, 2, "2017-03-15", "111110201", "2", "0", dot + ", cdcatec, ndoc, data_xml, codif, evtce",
                    vdot + ", '33903000', 12, '2017-03-12', 6, '12'") +
                mov(5, 3, "2017-03-15", "111110201", "1", "0", dot + ", evtce", vdot + ", '03'") +
                mov(6, 3, "2017-03-15", "111110201", "2", "0", dot + ", evtce",
                    QString(vdot).replace(QStringLiteral("'02'"), QStringLiteral("'02 '")) + ", '03'"));
        const QString restos = QStringLiteral("01") + QString(21, u'0') + "0001" + "02" + "04" + "122" + "2001" +
                               "33903000" + "000012" + "12032017";
        QCOMPARE(lnc(amb).linhas, (QStringList{
                                      r10("01", 1, "15032017", "1", QStringLiteral("LANÇAMENTO 1"), 1),
                                      r11("01", 1, "111110201", "1", "D", "2,00", "08",
                                          QStringLiteral("0105") + "2" + "01" + "001" + "001" + "000015", 2),
                                      r11("01", 1, "111110201", "1", "D", "1,00", "08",
                                          QStringLiteral("0105") + "2" + "01" + "002" + "001" + "000078", 3),
                                      r10("01", 2, "15032017", "1", QStringLiteral("LANÇAMENTO 2"), 4),
                                      r11("01", 2, "111110201", "1", "D", "2,00", "12", restos, 5),
                                      r11("01", 2, "111110201", "1", "D", "1,00", "12", restos, 6),
                                      r10("01", 3, "15032017", "1", QStringLiteral("LANÇAMENTO 3"), 7),
                                      r11("01", 3, "111110201", "1", "D", "3,00", "03", kChaveDotacao, 8),
                                      trailer(9),
                                  }));
    }

    void mesSemLancamentos()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(mov(1, 1, "2017-02-01", "111110201", "1", "0"));
        const ArquivoGerado r = lnc(amb);
        QCOMPARE(r.linhas, QStringList{trailer(1)});
        QCOMPARE(r.bytes, (QStringLiteral("99") + brancos(1034) + "000001\r\n").toLatin1());
        QVERIFY(r.log.empty());
    }
};

QTEST_GUILESS_MAIN(TesteLancamentos)
#include "tst_lancamentos.moc"
