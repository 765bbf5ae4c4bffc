/*
 * Tests the monthly EMP, ANL and EOC file generation against a fixed register of entities, units,
 * budget lines and creditors. Each case inserts commitments into despes, runs gerarArquivo and
 * compares every fixed-width line and log entry with lines rebuilt in the test. The empenho helper
 * turns a column-to-SQL list into one insert. Emp10, emp11 and trailerEMP rebuild the expected EMP
 * records, and registros10 keeps only the records 10 of a result. initTestCase loads kBase once
 * into the shared AmbienteTeste, and init empties the per-case tables before every case.
 * CodigoFundamentoInciso and TextoFundamentoLegal are also checked directly by data-driven cases.
 */
#include "campos_teste.h"
#include "gerador_teste.h"
#include "licitacao.h"

#include <QTest>

namespace {

// The client record, a city hall with two units and a budget line of services on unit 02, and
// the creditors each test may point at.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA MUNICIPAL', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'CAMARA MUNICIPAL', 2, '02');
    insert into tabunidade (codlo, nome, codaudesp) values (1, 'GABINETE', '01');
    insert into tabunidade (codlo, nome, codaudesp) values (2, 'ADMINISTRAÇÃO', '02');
    insert into tabunidade (codlo, nome, codaudesp) values (3, 'OBRAS', '04');
    insert into tabunidade (codlo, nome, codaudesp) values (6, 'CAMARA', '01');
    insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ, fongrupo, foncodigo)
        values (1, 1, 2, 'N', '0001', '04', '122', '2001', '1', '00');
    insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ, fongrupo, foncodigo)
        values (2, 1, 2, 'S', '0001', '04', '122', '2001', '1', '00');
    insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ, fongrupo, foncodigo)
        values (3, 2, 6, 'N', '0006', '01', '031', '2009', '1', '00');
    insert into desfor (codif, nome, estrangeiro, codtip, insmf) values (1, 'PAPELARIA', 'N', '01', '12.345.678/0001-95');
    insert into desfor (codif, nome, estrangeiro, estrangeiro_doc, codtip, insmf)
        values (2, 'FORNECEDOR ESTRANGEIRO', 'S', 'AR-30-7123', '01', '99.999.999/0001-99');
    insert into desfor (codif, nome, estrangeiro, codtip, insmf) values (3, 'PESSOA FÍSICA', 'N', '02', '862.734.910-04');
    insert into desfor (codif, nome, estrangeiro, codtip, insmf) values (4, 'SEM TIPO', null, '03', '1.2.3');
)";

// Classification of a commitment on ficha 1, made from that line's values in kBase and the
// codaudesp of entity 1 and unit 2: 0001, 01, 02, 04, 122, 2001, 17 characters in all.
// ordemEDetalhes and semUnidadeOuCredor build variants with unit 01 and 00.
const QString kClassificacao = QStringLiteral("0001") + "01" + "02" + "04" + "122" + "2001";
// Creditor block expected for codif 1: the name given width 50, then "2", then the 14 digits of
// its insmf without punctuation. registro10Completo shows the other creditor kinds expecting "3",
// "1" and "0", with their digits zero-filled on the left to 14.
const QString kPapelaria = s(QStringLiteral("PAPELARIA"), 50) + "2" + "12345678000195";
// Responsible block when no register qualifies: eleven zeros where a CPF would go and 50 blanks
// where the name would go. semResponsavelDoMes expects exactly this.
const QString kSemResponsavel = QStringLiteral("00000000000") + brancos(50);

// A commitment of the month with the test's columns over these: the text of each value is SQL.
QString empenho(int pkemp, const QList<std::pair<QString, QString>>& valores = {})
{
    // The defaults give a type OR commitment of 1000 on ficha 1, dated 2017-03-10, to creditor 1,
    // with nempg equal to pkemp. String values carry their own quotes because each text is pasted
    // into the SQL unchanged, and "null" passes a SQL null.
    QList<std::pair<QString, QString>> colunas{{"pkemp", QString::number(pkemp)},
                                               {"ficha", "1"},
                                               {"nempg", QString::number(pkemp)},
                                               {"datae", "'2017-03-10'"},
                                               {"vadem", "1000"},
                                               {"categoria", "'3'"},
                                               {"grupo", "'3'"},
                                               {"modalidade", "'90'"},
                                               {"elemento", "'39'"},
                                               {"desdobro", "'01'"},
                                               {"vingrupo", "'000'"},
                                               {"codif", "1"},
                                               {"tpem", "'OR'"},
                                               {"licit", "'PREGÃO PRESENCIAL'"},
                                               {"produ", "'SERVIÇO'"}};
    // An override replaces the default of the same column in place, so column order stays the
    // same. A column with no default, such as pkempa or codobra, is appended. If the same column
    // is given twice, the later value wins, because it overwrites the earlier one.
    for (const auto& [coluna, valor] : valores) {
        auto it = std::find_if(colunas.begin(), colunas.end(), [&](const auto& c) { return c.first == coluna; });
        if (it != colunas.end())
            it->second = valor;
        else
            colunas.append({coluna, valor});
    }
    // Names and values are split into two lists in the same order, so %1 and %2 line up column for
    // column.
    QStringList nomes, textos;
    for (const auto& [coluna, valor] : colunas) {
        nomes << coluna;
        textos << valor;
    }
    // For example, empenho(5, {{"vadem", "-10"}, {"pkempa", "1"}}) gives the fifteen defaults with
    // vadem set to -10, followed by pkempa 1. Each statement ends in a newline so that several
    // calls can be concatenated into one script.
    return QStringLiteral("insert into despes (%1) values (%2);\n").arg(nomes.join(u','), textos.join(u','));
}

// EMP record 10 of the default commitment; each test changes what it shows.
struct Emp10 {
    // The defaults describe the record 10 that empenho(1) produces with no overrides. elemento
    // 33903901 joins categoria 3, grupo 3, modalidade 90, elemento 39 and desdobro 01;
    // registro10Completo and obras show the same joining for 21, 22 and 51.
    QString classificacao = kClassificacao;
    int nempg = 1;
    QString elemento = QStringLiteral("33903901");
    QString modalidade = QStringLiteral("13");
    QString fundamento = QStringLiteral("00");
    QString texto;
    QString procLicit = QStringLiteral("00000000");
    QString anoProcLicit = QStringLiteral("0000");
    // Twenty zeros when the commitment carries no administrative process. A number is
    // right-justified into this width.
    QString procAdm = QString(20, u'0');
    QString contrato = QStringLiteral("000");
    QString assunto = QStringLiteral("99");
    QString tipoEmpenho = QStringLiteral("01");
    // The commitment date as day, month and year, so 2017-03-10 gives 10032017.
    QString data = QStringLiteral("10032017");
    // Thirteen characters with a comma before two decimals, so 1000 gives 0000001000,00 and
    // 1234567.8 gives 0001234567,80.
    QString valor = QStringLiteral("0000001000,00");
    QString credor = kPapelaria;
    // The product text, written at width 255. It is left blank when produ is null.
    QString produ = QStringLiteral("SERVIÇO");
    QString responsavel = kSemResponsavel;
    // The line's position in the file. A commitment without works writes a record 10 and a record
    // 11, so the k-th one has its record 10 at 2k-1.
    int seq = 1;

    QString linha() const
    {
        // Fields follow each other with no separators. Counting 17 for the classification and 213
        // and 282 for the two slices of texto, procLicit starts at 2+17+8+6+2+2+213+282 = 532, the
        // year at 540 and procAdm at 544, which are the offsets processoLicitatorio reads. nempg
        // starts at 27, where selecao reads it, and the line ends at 979 characters.
        return QStringLiteral("10") + classificacao + elemento + n(nempg, 6) + modalidade + fundamento + s(texto, 213) +
               s(texto, 282) + procLicit + anoProcLicit + procAdm + contrato + assunto + tipoEmpenho + data + valor +
               credor + s(produ, 255) + responsavel + n(seq, 6);
    }
};

// Expected record 11: the record 10's classification, element and number, then the six-character
// source and the value, with blanks up to the 979 characters of every EMP line. The classification
// here is always kClassificacao, so ordemEDetalhes writes its unit-01 record 11 by hand.
QString emp11(int nempg, const QString& fonte, const QString& valor, int seq,
              const QString& elemento = QStringLiteral("33903901"))
{
    // Worked length: 2+17+8+6+6+13+921+6 = 979.
    return QStringLiteral("11") + kClassificacao + elemento + n(nempg, 6) + fonte + valor + brancos(921) + n(seq, 6);
}

// Closing record 99, whose only data is its sequence number. modalidades ends with trailerEMP(31)
// after 15 commitments of two records each.
QString trailerEMP(int seq)
{
    return QStringLiteral("99") + brancos(971) + n(seq, 6);
}

// Legal-basis text for a code, read from TDMArqs::Retorna_fundamento_legal, so expected lines
// follow that table instead of copying its wording.
QString texto(const char* codigo)
{
    return TDMArqs::Retorna_fundamento_legal(QString::fromLatin1(codigo));
}

// Generates the EMP file for month "03" of the MENSAL run for the given entity. selecao passes 2
// to get the second entity's file.
ArquivoGerado gerarEMP(AmbienteTeste& amb, int entidade = 1)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("EMP"), QStringLiteral("03"), entidade);
}

// Generates the ANL file the same way, always for entity 1. anulacoes checks that its name comes
// out as ANL0317.txt.
ArquivoGerado gerarANL(AmbienteTeste& amb)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("ANL"), QStringLiteral("03"), 1);
}

// Only the records 10 of an EMP file.
QStringList registros10(const ArquivoGerado& r)
{
    QStringList l;
    // Records 11, 12 and 99 are dropped, so cases that only check commitment lines need not
    // rebuild sources, works or the trailer.
    for (const QString& linha : r.linhas)
        if (linha.startsWith(u"10"))
            l << linha;
    return l;
}

} // namespace

// Each private slot is a Qt Test case run in declaration order, with init called before each one.
// A data-driven case takes its rows from the slot of the same name ending in _data.
class TesteEmpenhos : public QObject {
    Q_OBJECT
    // One database for every case: the registers of kBase stay, the rows a case adds go.
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    // Creates the environment once and loads kBase, which every later case counts on. The desdis
    // rows that ordemEDetalhes and semUnidadeOuCredor add with update or insert are not removed by
    // init, so they stay for the cases after them.
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kBase));
    }
    // Empties every table the cases write to, so each case starts from kBase alone. This keeps
    // sequence numbers, log counts and the chosen responsible independent of which case ran
    // before.
    void init()
    {
        m_amb->sql(
            QStringLiteral("delete from despes; delete from cadlic; delete from cadlicitacao; delete from contratos;"
                           "delete from cadobra; delete from responsaveis;"));
    }

    // Each row gives a modality text, an article text and the code CodigoFundamentoInciso should
    // return. An empty expected code means no code is found.
    void tabelaDeIncisos_data()
    {
        QTest::addColumn<QString>("licit");
        QTest::addColumn<QString>("artigo");
        QTest::addColumn<QString>("codigo");
        // Roman numeral of each inciso of art. 24 with its expected code. Most map to their own
        // number and XVI maps to 15; the numerals paired with "" expect no code.
        const char* const dispensa[][2] = {
            {"I", "1"},      {"II", "2"},     {"III", "3"},   {"IV", "4"},     {"V", "5"},     {"VII", "7"},
            {"VIII", "8"},   {"X", "10"},     {"XI", "11"},   {"XIV", "14"},   {"XVI", "15"},  {"XVII", "17"},
            {"XVIII", "18"}, {"XXI", "21"},   {"XXII", "22"}, {"XXIII", "23"}, {"XXIV", "24"}, {"XXV", "25"},
            {"XXVI", "26"},  {"XXVII", "27"}, {"XXX", "30"},  {"XXXI", "31"},  {"VI", ""},     {"IX", ""},
            {"XII", ""},     {"XV", ""},      {"XX", ""},     {"XXVIII", ""},
        };
        // addRow puts the numeral into the row name through %s, so a failing inciso is reported by
        // name.
        for (const auto& [numeral, codigo] : dispensa)
            QTest::addRow("dispensa, inciso %s", numeral)
                << "DISPENSA DE LICITAÇÃO"
                << QStringLiteral("Art. 24, inciso %1 da Lei 8.666/93").arg(QLatin1StringView(numeral))
                << QString::fromLatin1(codigo);
        // The inciso may end the text, with no comma after the article.
        QTest::newRow("inciso ao fim do texto") << "DISPENSA"
                                                << "art. 24 inciso II"
                                                << "2";
        // Only the lower-case word is expected to match, so "Inciso" gives no code.
        QTest::newRow("Inciso com maiúscula") << "DISPENSA"
                                              << "Art. 24, Inciso II"
                                              << "";
        // A plural citation gives no code either.
        QTest::newRow("incisos no plural") << "DISPENSA"
                                           << "Art. 24, incisos II e IV"
                                           << "";
        // XL has no code in the table, so the IV that follows decides the result: 4.
        QTest::newRow("segunda citação") << "DISPENSA"
                                         << "inciso XL, inciso IV"
                                         << "4";
        QTest::newRow("inexigibilidade, termina em inciso I") << "INEXIGIBILIDADE"
                                                              << "Art. 25, inciso I"
                                                              << "71";
        QTest::newRow("inexigibilidade, termina em inciso II") << "INEXIGIBILIDADE"
                                                               << "Art. 25, inciso II"
                                                               << "72";
        // Followed by more text, "inciso I" gives nothing, while inciso III in the middle of the
        // text gives 73 in the next row.
        QTest::newRow("inexigibilidade, inciso I no meio") << "INEXIGIBILIDADE"
                                                           << "Art. 25, inciso I da lei"
                                                           << "";
        QTest::newRow("inexigibilidade, contém inciso III") << "INEXIGIBILIDADE"
                                                            << "Art. 25, inciso III da lei"
                                                            << "73";
        // A caput citation gives 79.
        QTest::newRow("inexigibilidade, caput") << "INEXIGIBILIDADE"
                                                << "Art. 25, caput"
                                                << "79";
        // Any other modality gives no code, even with a valid article.
        QTest::newRow("outra modalidade") << "PREGÃO"
                                          << "Art. 24, inciso II"
                                          << "";
    }
    // The comparison is exact, so an empty expected code needs an empty result, not "0".
    void tabelaDeIncisos()
    {
        QFETCH(QString, licit);
        QFETCH(QString, artigo);
        QFETCH(QString, codigo);
        QCOMPARE(CodigoFundamentoInciso(licit, artigo), codigo);
    }

    // TextoFundamentoLegal is compared with the table lookup. One text is also checked by its
    // opening words, so a table that changed under both calls would still be caught.
    void textoDoFundamento()
    {
        // One-digit inciso codes find the text of their two-digit form; other codes as they are.
        QCOMPARE(TextoFundamentoLegal(QStringLiteral("3")), texto("03"));
        QVERIFY(TextoFundamentoLegal(QStringLiteral("3")).startsWith(u"III - nos casos de guerra"));
        QCOMPARE(TextoFundamentoLegal(QStringLiteral("15")), texto("15"));
        QCOMPARE(TextoFundamentoLegal(QStringLiteral("79")), texto("79"));
        // Code 0 and an empty code have no text, so an empty string is expected.
        QCOMPARE(TextoFundamentoLegal(QStringLiteral("0")), QString());
        QCOMPARE(TextoFundamentoLegal(QString()), QString());
    }

    // Every modality, the first pattern the text contains winning. Commitments with an exemption
    // or inexigibility carry their own legal basis and process, so nothing is logged.
    void modalidades()
    {
        // Each case gives the commitment's licit, its own tipo_fundmt or null, the expected
        // modality code, the expected legal basis, and whether the basis text should appear.
        const struct {
            const char* licit;
            const char* tipoFundamento;
            const char* modalidade;
            const char* fundamento;
            bool comTexto;
        } casos[] = {
            {"OUTRO - DISPENSA", "02", "00", "02", false},
            {"MAT / SERV - CONVITE", nullptr, "03", "00", false},
            {"OBRA CONVITE", nullptr, "04", "00", false},
            {"MAT / SERV - TOMADA DE PREÇOS", nullptr, "05", "00", false},
            {"OBRA TOMADA DE PREÇOS", nullptr, "06", "00", false},
            {"MAT / SERV - CONCORRENCIA", nullptr, "07", "00", false},
            {"OBRA CONCORRENCIA", nullptr, "08", "00", false},
            {"LEILÃO", nullptr, "09", "00", false},
            {"DISPENSA DE LICITAÇÃO", "24", "10", "24", true},
            {"INEXIGIBILIDADE", "72", "11", "72", true},
            {"CONCURSO", nullptr, "12", "00", false},
            {"PREGÃO ELETRÔNICO", nullptr, "13", "00", false},
            {"PREGÃO PARA LEILÃO", nullptr, "09", "00", false},
            {"CONCURSO EM PREGÃO", nullptr, "12", "00", false},
            {"CONVITE", nullptr, "", "00", false}, // no pattern: "MAT / SERV - CONVITE" is not contained
        };
        AmbienteTeste& amb = *m_amb;
        QString script;
        int pkemp = 0;
        // All fifteen cases go into one script as pkemp 1 to 15, each with proc '77'. The file
        // lists them in that order, so the last case, CONVITE, is commitment 15.
        for (const auto& c : casos) {
            ++pkemp;
            script +=
                empenho(pkemp, {{"licit", u'\'' + QString::fromUtf8(c.licit) + u'\''},
                                {"tipo_fundmt", c.tipoFundamento
                                                    ? QStringLiteral("'%1'").arg(QLatin1StringView(c.tipoFundamento))
                                                    : QStringLiteral("null")},
                                {"proc", "'77'"}});
        }
        // A single sql call inserts the whole script.
        amb.sql(script);
        const ArquivoGerado r = gerarEMP(amb);
        QStringList esperados;
        pkemp = 0;
        for (const auto& c : casos) {
            ++pkemp;
            // Expected record 10 of the k-th case. With two records per commitment, it sits at
            // 2k-1 and its record 11 at 2k.
            Emp10 e;
            e.nempg = pkemp;
            e.seq = 2 * pkemp - 1;
            // rightJustified fills an empty expected modality with zeros to "00", which is what
            // CONVITE expects.
            e.modalidade = QString::fromLatin1(c.modalidade).rightJustified(2, u'0');
            e.fundamento = QString::fromLatin1(c.fundamento);
            // Only DISPENSA DE LICITAÇÃO and INEXIGIBILIDADE expect the text. OUTRO - DISPENSA
            // keeps basis 02 but no text.
            e.texto = c.comTexto ? texto(c.fundamento) : QString();
            // An exemption or inexigibility without a procurement process reports the
            // administrative one, in the year of the commitment.
            const QString licit = QString::fromUtf8(c.licit);
            if (licit.contains(u"DISPENSA") || licit.contains(u"INEXIG")) {
                e.procLicit = QStringLiteral("00000077");
                e.anoProcLicit = QStringLiteral("2017");
            }
            // proc '77' fills the administrative field of every case, zero-filled to 20.
            e.procAdm = QStringLiteral("77").rightJustified(20, u'0');
            esperados << e.linha()
                      << emp11(pkemp, QStringLiteral("100000"), QStringLiteral("0000001000,00"), 2 * pkemp);
        }
        // Fifteen commitments end at sequence 30, so the trailer is 31.
        esperados << trailerEMP(2 * pkemp + 1);
        QCOMPARE(r.linhas, esperados);
        // Only CONVITE, which has no modality, is logged.
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("M.EMP.0001")});
        const EntradaLog& e = r.log[0];
        QCOMPARE(e.descricao, QStringLiteral("Modalidade de Licitação Inválida"));
        QCOMPARE(e.problema, QStringLiteral("Campo \"Modalidade de Licitação\" não pode ser vazio"));
        QCOMPARE(
            e.solucao,
            QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe a Modalidade para o Empenho 15"));
        QCOMPARE(e.tipo, QStringLiteral("E"));
        QCOMPARE(e.arquivo, QStringLiteral("EMP0317.txt"));
        QCOMPARE(e.linha, 29);
    }

    // Where the legal basis comes from: the commitment's own code for an exemption or an
    // inexigibility, else the linked procurement's article by the inciso table, else 0.
    void fundamentoLegal_data()
    {
        // The columns are: the commitment's licit and tipo_fundmt as SQL, the linked process's
        // licit and artigo_inciso (empty when there is no process), the expected basis code and
        // text, and the expected log codes.
        QTest::addColumn<QString>("licit");
        QTest::addColumn<QString>("tipoFundamento");
        QTest::addColumn<QString>("licitProcesso");
        QTest::addColumn<QString>("artigo");
        QTest::addColumn<QString>("fundamento");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("log");
        const QStringList nada;
        // Expected whenever an exemption or inexigibility ends up with basis 00.
        const QStringList semFundamento{QStringLiteral("M.EMP.0003")};
        QTest::newRow("dispensa, inciso III do processo") << "DISPENSA"
                                                          << "null"
                                                          << "DISPENSA"
                                                          << "Art. 24, inciso III"
                                                          << "03" << texto("03") << nada;
        QTest::newRow("dispensa, inciso II do processo, não o I") << "DISPENSA"
                                                                  << "null"
                                                                  << "DISPENSA"
                                                                  << "Art. 24, inciso II"
                                                                  << "02" << texto("02") << nada;
        QTest::newRow("dispensa, inciso XVI dá 15") << "DISPENSA"
                                                    << "null"
                                                    << "DISPENSA"
                                                    << "Art. 24, inciso XVI"
                                                    << "15" << texto("15") << nada;
        // A code made of blanks counts as none, so the process's inciso IV decides.
        QTest::newRow("dispensa, código vazio vai ao processo") << "DISPENSA"
                                                                << "'  '"
                                                                << "DISPENSA"
                                                                << "Art. 24, inciso IV"
                                                                << "04" << texto("04") << nada;
        // An exemption's own code wins over the process.
        QTest::newRow("dispensa, código próprio antes do processo") << "DISPENSA"
                                                                    << "'05'"
                                                                    << "DISPENSA"
                                                                    << "Art. 24, inciso III"
                                                                    << "05" << texto("05") << nada;
        QTest::newRow("inexigibilidade pelo caput") << "INEXIGIBILIDADE"
                                                    << "null"
                                                    << "INEXIGIBILIDADE"
                                                    << "Art. 25, caput"
                                                    << "79" << texto("79") << nada;
        QTest::newRow("inexigibilidade, inciso I") << "INEXIGIBILIDADE"
                                                   << "null"
                                                   << "INEXIGIBILIDADE"
                                                   << "Art. 25, inciso I"
                                                   << "71" << texto("71") << nada;
        // For a convite, the commitment's own code is ignored and the process's DISPENSA article
        // gives 04. The basis text still stays empty, and nothing is logged.
        QTest::newRow("convite: código próprio não vale, o do processo sim, sem texto") << "MAT / SERV - CONVITE"
                                                                                        << "'05'"
                                                                                        << "DISPENSA"
                                                                                        << "Art. 24, inciso IV"
                                                                                        << "04"
                                                                                        << "" << nada;
        // With no process and no code, the basis is 00 and the log entry is expected.
        QTest::newRow("dispensa sem processo nem código") << "DISPENSA"
                                                          << "null"
                                                          << ""
                                                          << ""
                                                          << "00"
                                                          << "" << semFundamento;
        // VI has no code in the inciso table, so the result is the same as if no code were given.
        QTest::newRow("dispensa, inciso sem código") << "DISPENSA"
                                                     << "null"
                                                     << "DISPENSA"
                                                     << "Art. 24, inciso VI"
                                                     << "00"
                                                     << "" << semFundamento;
        QTest::newRow("dispensa, Inciso com maiúscula") << "DISPENSA"
                                                        << "null"
                                                        << "DISPENSA"
                                                        << "Art. 24, Inciso II"
                                                        << "00"
                                                        << "" << semFundamento;
        // A stored "0" counts as no code.
        QTest::newRow("dispensa, código 0") << "DISPENSA"
                                            << "'0'"
                                            << ""
                                            << ""
                                            << "00"
                                            << "" << semFundamento;
    }
    void fundamentoLegal()
    {
        QFETCH(QString, licit);
        QFETCH(QString, tipoFundamento);
        QFETCH(QString, licitProcesso);
        QFETCH(QString, artigo);
        QFETCH(QString, fundamento);
        QFETCH(QString, texto);
        QFETCH(QStringList, log);
        AmbienteTeste& amb = *m_amb;
        // A process is created only when the row names one. cadlic 40 carries the article,
        // cadlicitacao 7 points to it, and the commitment's numlic 7 links to cadlicitacao 7.
        if (!licitProcesso.isEmpty())
            amb.sql(QStringLiteral("insert into cadlic (numlic, licit, artigo_inciso) values (40, '%1', '%2');"
                                   "insert into cadlicitacao (nlicitacao, numlic) values (7, 40);")
                        .arg(licitProcesso, artigo));
        // proclic 000123/16 fixes the process number and year expected below. tipo_fundmt is
        // passed as raw SQL, so both "null" and quoted codes work.
        amb.sql(empenho(1, {{"licit", u'\'' + licit + u'\''},
                            {"tipo_fundmt", tipoFundamento},
                            {"numlic", "7"},
                            {"proclic", "'000123/16'"}}));
        const ArquivoGerado r = gerarEMP(amb);
        Emp10 e;
        // The modality follows the same text tests: 10 for DISPENSA, 11 for INEXIG, otherwise the
        // convite's 03.
        e.modalidade = licit.contains(u"DISPENSA") ? QStringLiteral("10")
                       : licit.contains(u"INEXIG") ? QStringLiteral("11")
                                                   : QStringLiteral("03");
        e.fundamento = fundamento;
        e.texto = texto;
        e.procLicit = QStringLiteral("00000123");
        e.anoProcLicit = QStringLiteral("2016");
        // proc is left unset, so the expected administrative field is 12316: the digits of proclic
        // 000123/16 read as a number and right-justified to 20.
        e.procAdm = QStringLiteral("12316").rightJustified(20, u'0');
        // value(0) gives an empty string when no line was written, so a missing commitment fails
        // the comparison instead of crashing.
        QCOMPARE(r.linhas.value(0), e.linha());
        QCOMPARE(r.codigosLog(), log);
        if (!log.isEmpty()) {
            QCOMPARE(r.log[0].descricao, QStringLiteral("Fundamento Legal Inválido"));
            QCOMPARE(r.log[0].problema, QStringLiteral("O Fundamento Legal deve ser informado quando a "
                                                       "modalidade for Dispensa/Inexigibilidade"));
            QCOMPARE(r.log[0].solucao, QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e "
                                                      "informe o Fundamento Legal para o Empenho 1"));
            QCOMPARE(r.log[0].linha, 1);
        }
    }

    // Process number and year: from `proclic` when it is set, else the administrative process in
    // the commitment's year for an exemption or inexigibility, else zeros. An inexigibility
    // whose number comes out zero or missing is logged.
    void processoLicitatorio_data()
    {
        // The columns are: licit, proclic and proc as raw SQL, the expected process number (8
        // characters) and year (4), the administrative number before padding, and whether
        // M.EMP.0002 is expected.
        QTest::addColumn<QString>("licit");
        QTest::addColumn<QString>("proclic");
        QTest::addColumn<QString>("proc");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("procAdm");
        QTest::addColumn<bool>("semNumero");
        QTest::newRow("do proclic") << "PREGÃO"
                                    << "'004567/16'"
                                    << "'PA-88'"
                                    << "00004567"
                                    << "2016"
                                    << "88" << false;
        // A proclic that starts with a blank does not give a process number, so the number and
        // year stay zero. Its digits 456716 still fill the administrative field.
        QTest::newRow("proclic começado por branco") << "PREGÃO"
                                                     << "' 4567/16'"
                                                     << "null"
                                                     << "00000000"
                                                     << "0000"
                                                     << "456716" << false;
        // With no proclic, an inexigibility takes the digits of proc, 88, as its process number,
        // in the commitment's year 2017.
        QTest::newRow("inexigibilidade, do processo administrativo") << "INEXIGIBILIDADE"
                                                                     << "null"
                                                                     << "'PA-88'"
                                                                     << "00000088"
                                                                     << "2017"
                                                                     << "88" << false;
        // With neither field set, the number stays zero and the case is logged.
        QTest::newRow("inexigibilidade sem número") << "INEXIGIBILIDADE"
                                                    << "null"
                                                    << "null"
                                                    << "00000000"
                                                    << "2017"
                                                    << "" << true;
        // A zero number is logged just like a missing one.
        QTest::newRow("inexigibilidade com número 0") << "INEXIGIBILIDADE"
                                                      << "null"
                                                      << "'0'"
                                                      << "00000000"
                                                      << "2017"
                                                      << "0" << true;
        // proclic 000000/17 gives a zero number, which is logged. The expected year is 2017, and
        // the administrative field takes 00000017.
        QTest::newRow("inexigibilidade com proclic zerado") << "INEXIGIBILIDADE"
                                                            << "'000000/17'"
                                                            << "null"
                                                            << "00000000"
                                                            << "2017"
                                                            << "00000017" << true;
        // An exemption without a number gets the commitment's year but no log entry; only
        // inexigibility is checked for a number.
        QTest::newRow("dispensa sem número não é registrada") << "DISPENSA"
                                                              << "null"
                                                              << "null"
                                                              << "00000000"
                                                              << "2017"
                                                              << "" << false;
    }
    void processoLicitatorio()
    {
        QFETCH(QString, licit);
        QFETCH(QString, proclic);
        QFETCH(QString, proc);
        QFETCH(QString, numero);
        QFETCH(QString, ano);
        QFETCH(QString, procAdm);
        QFETCH(bool, semNumero);
        AmbienteTeste& amb = *m_amb;
        // tipo_fundmt 79 is set on every row so that a missing legal basis never adds its own log
        // entry.
        amb.sql(empenho(
            1, {{"licit", u'\'' + licit + u'\''}, {"proclic", proclic}, {"proc", proc}, {"tipo_fundmt", "'79'"}}));
        const ArquivoGerado r = gerarEMP(amb);
        const QString linha = r.linhas.value(0);
        // Offsets 532, 540 and 544 are where procLicit, anoProcLicit and procAdm sit in
        // Emp10::linha.
        QCOMPARE(linha.mid(532, 8), numero);
        QCOMPARE(linha.mid(540, 4), ano);
        QCOMPARE(linha.mid(544, 20), procAdm.rightJustified(20, u'0'));
        // The length check catches a field of the wrong width that the three slices alone would
        // not show.
        QCOMPARE(linha.size(), 979);
        // When expected, M.EMP.0002 must be the only log entry; otherwise there must be no entry
        // at all.
        QCOMPARE(r.codigosLog(), semNumero ? QStringList{QStringLiteral("M.EMP.0002")} : QStringList{});
        if (semNumero) {
            QCOMPARE(r.log[0].descricao, QStringLiteral("Número do Processo Licitatóro Inválido"));
            QCOMPARE(r.log[0].problema, QStringLiteral("O número do Processo Licitatório deve ser informado "
                                                       "quando a modalidade for inexigibilidade"));
            QCOMPARE(r.log[0].solucao,
                     QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe o Processo "
                                    "Licitatório para o Empenho 1"));
        }
    }

    // Contract, subject, commitment type, creditor kinds and the responsible for commitments.
    void registro10Completo()
    {
        AmbienteTeste& amb = *m_amb;
        // Two contracts: one with a court sequence and subject, one without. Four responsibles of
        // entity 1: code 1 is not flagged for commitments and code 4's term ended in 2016, which
        // leaves codes 2 and 3. Code 2 is expected even though it is inserted after 3.
        amb.sql(QStringLiteral(R"(
            insert into contratos (codigo, contratonum, ano, codloco, seqtce, assunto) values ('C1', '12/2017', 2017, 2, 7, 5);
            insert into contratos (codigo, contratonum, ano, codloco, seqtce, assunto) values ('C2', null, 2016, 2, 8, null);
            insert into responsaveis (codigo, empresa, tipo_resp, cpf, nome, data_inicio, data_fim, resp_emp)
                values (1, 1, '1 - GESTOR', '111.444.777-35', 'PREFEITO', '2017-01-01', '2020-12-31', 'N');
            insert into responsaveis (codigo, empresa, tipo_resp, cpf, nome, data_inicio, data_fim, resp_emp)
                values (3, 1, '2 - ORDENADOR', '153.509.460-56', 'SEGUNDO ORDENADOR', '2017-01-01', '2020-12-31', 'S');
            insert into responsaveis (codigo, empresa, tipo_resp, cpf, nome, data_inicio, data_fim, resp_emp)
                values (2, 1, '2 - ORDENADOR', '529.982.247-25', 'ORDENADORA', '2017-01-01', '2020-12-31', 'S');
            insert into responsaveis (codigo, empresa, tipo_resp, cpf, nome, data_inicio, data_fim, resp_emp)
                values (4, 1, '2 - ORDENADOR', '098.765.432-98', 'ANTERIOR', '2013-01-01', '2016-12-31', 'S');
        )"));
        // Commitment 1 has contract C1, element 21, the last day of March and a value with one
        // decimal. Commitment 2 has the foreign creditor and licit OUTROS. Commitment 3 has
        // contract C2, the natural-person creditor and proc 'PA 5'. Commitment 4 has creditor 4
        // and no produ.
        amb.sql(
            empenho(1,
                    {{"contrato", "'C1'"}, {"elemento", "'21'"}, {"datae", "'2017-03-31'"}, {"vadem", "1234567.8"}}) +
            empenho(2, {{"contrato", "'C1'"}, {"licit", "'OUTROS'"}, {"elemento", "'22'"}, {"codif", "2"}}) +
            empenho(3, {{"contrato", "'C2'"}, {"elemento", "'71'"}, {"codif", "3"}, {"proc", "'PA 5'"}}) +
            empenho(4, {{"elemento", "'30'"}, {"codif", "4"}, {"produ", "null"}}));
        const ArquivoGerado r = gerarEMP(amb);
        // The chosen responsible: CPF 529.982.247-25 without punctuation, followed by the name at
        // width 50.
        const QString responsavel = QStringLiteral("52998224725") + s(QStringLiteral("ORDENADORA"), 50);
        Emp10 e1;
        e1.elemento = QStringLiteral("33902101");
        // C1's seqtce 7 is expected as 007 and its assunto 5 as 05.
        e1.contrato = QStringLiteral("007");
        e1.assunto = QStringLiteral("05");
        // Commitments with a contract expect type 02; commitment 4, which has none, keeps the
        // default 01.
        e1.tipoEmpenho = QStringLiteral("02");
        e1.data = QStringLiteral("31032017");
        // 1234567.8 is written with two decimals after a comma and zero-filled to 13.
        e1.valor = QStringLiteral("0001234567,80");
        e1.responsavel = responsavel;
        Emp10 e2;
        e2.nempg = 2;
        e2.seq = 3;
        e2.elemento = QStringLiteral("33902201");
        // licit OUTROS expects modality 00.
        e2.modalidade = QStringLiteral("00");
        e2.contrato = QStringLiteral("007");
        e2.tipoEmpenho = QStringLiteral("02");
        // Foreign creditor: kind 3, with the digits of estrangeiro_doc AR-30-7123 (307123)
        // zero-filled to 14 in place of its insmf.
        e2.credor = s(QStringLiteral("FORNECEDOR ESTRANGEIRO"), 50) + "3" + "00000000307123";
        e2.responsavel = responsavel;
        Emp10 e3;
        e3.nempg = 3;
        e3.seq = 5;
        e3.elemento = QStringLiteral("33907101");
        // C2 has no assunto, so e3 keeps 99; its seqtce 8 gives 008.
        e3.contrato = QStringLiteral("008");
        e3.tipoEmpenho = QStringLiteral("02");
        // proc 'PA 5' keeps only its digit, 5.
        e3.procAdm = QStringLiteral("5").rightJustified(20, u'0');
        // codtip 02 expects kind 1, with the CPF digits zero-filled to 14.
        e3.credor = s(QStringLiteral("PESSOA FÍSICA"), 50) + "1" + "00086273491004";
        e3.responsavel = responsavel;
        Emp10 e4;
        e4.nempg = 4;
        e4.seq = 7;
        e4.elemento = QStringLiteral("33903001");
        // codtip 03 with estrangeiro null expects kind 0, with insmf '1.2.3' read as 123 and
        // zero-filled.
        e4.credor = s(QStringLiteral("SEM TIPO"), 50) + "0" + "00000000000123";
        e4.produ.clear();
        e4.responsavel = responsavel;
        // The parentheses keep the braced list as a single macro argument.
        QCOMPARE(registros10(r), (QStringList{e1.linha(), e2.linha(), e3.linha(), e4.linha()}));
        QVERIFY(r.log.empty());
    }

    // A responsible flagged only for liquidations, or one belonging to entity 2, must not appear
    // on entity 1's commitments.
    void semResponsavelDoMes()
    {
        AmbienteTeste& amb = *m_amb;
        // Flagged for liquidations only, or for commitments of another entity.
        amb.sql(QStringLiteral(R"(
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_emp, resp_liq)
                values (1, 1, '111.444.777-35', 'LIQUIDANTE', '2017-01-01', '2020-12-31', null, 'S');
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_emp, resp_liq)
                values (2, 2, '529.982.247-25', 'DA CAMARA', '2017-01-01', '2020-12-31', 'S', 'S');
        )"));
        amb.sql(empenho(1));
        // Emp10() is the whole default record, so the responsible block is the only field this
        // case tests.
        QCOMPARE(gerarEMP(amb).linhas.value(0), Emp10().linha());
    }

    // The responsible is the month's, whatever day a commitment was made on: the one of lowest code
    // of those whose term reaches into the month, though it ended early in the month.
    void responsavelTrocadoNoMes()
    {
        AmbienteTeste& amb = *m_amb;
        // Code 1's term ends on 5 March and code 2's starts on the 6th. Both reach into March, so
        // code 1, the lower one, is expected on both commitments.
        amb.sql(QStringLiteral(R"(
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_emp)
                values (1, 1, '529.982.247-25', 'ORDENADORA', '2017-01-01', '2017-03-05', 'S');
            insert into responsaveis (codigo, empresa, cpf, nome, data_inicio, data_fim, resp_emp)
                values (2, 1, '153.509.460-56', 'SUCESSOR', '2017-03-06', '2020-12-31', 'S');
        )"));
        // Commitment 1 is dated before the change and commitment 2 after it.
        amb.sql(empenho(1, {{"datae", "'2017-03-01'"}}) + empenho(2, {{"datae", "'2017-03-20'"}}));
        Emp10 e1;
        e1.data = QStringLiteral("01032017");
        e1.responsavel = QStringLiteral("52998224725") + s(QStringLiteral("ORDENADORA"), 50);
        // e2 copies e1, including ORDENADORA, and changes only the number, date and sequence.
        Emp10 e2 = e1;
        e2.nempg = 2;
        e2.data = QStringLiteral("20032017");
        e2.seq = 3;
        QCOMPARE(registros10(gerarEMP(amb)), (QStringList{e1.linha(), e2.linha()}));
    }

    // Only positive commitments of the month, of the types OR, GL, ES and AD, on budget lines of
    // the run's entities, with a creditor.
    void selecao()
    {
        AmbienteTeste& amb = *m_amb;
        // Commitments 1 to 3 use accepted types. Each of the rest breaks one rule: type EX, a
        // negative annulment, value 0, an April date, extra ficha 2, entity 2's ficha 3, no
        // creditor, and a creditor not in desfor.
        amb.sql(empenho(1, {{"tpem", "'GL'"}}) + empenho(2, {{"tpem", "'ES'"}}) + empenho(3, {{"tpem", "'AD'"}}) +
                empenho(4, {{"tpem", "'EX'"}}) + empenho(5, {{"vadem", "-10"}, {"pkempa", "1"}}) +
                empenho(6, {{"vadem", "0"}}) + empenho(7, {{"datae", "'2017-04-01'"}}) + empenho(8, {{"ficha", "2"}}) +
                empenho(9, {{"ficha", "3"}}) + empenho(10, {{"codif", "null"}}) + empenho(11, {{"codif", "99"}}));
        QStringList numeros;
        for (const QString& l : registros10(gerarEMP(amb)))
            numeros << l.mid(27, 6);
        QCOMPARE(numeros, (QStringList{"000001", "000002", "000003"}));
        QStringList daCamara;
        // The same rows are generated again for entity 2, whose file picks up only commitment 9,
        // on its ficha 3.
        for (const QString& l : registros10(gerarEMP(amb, 2)))
            daCamara << l.mid(27, 6);
        QCOMPARE(daCamara, QStringList{"000009"});
    }

    // Each resource group is checked; the record 11 is written whatever the group.
    void grupoDaFonte()
    {
        AmbienteTeste& amb = *m_amb;
        // The groups tested are 061 and 018, an empty string, a non-numeric group, and null.
        amb.sql(empenho(1, {{"vingrupo", "'061'"}}) + empenho(2, {{"vingrupo", "'018'"}}) +
                empenho(3, {{"vingrupo", "''"}}) + empenho(4, {{"vingrupo", "'A01'"}}) +
                empenho(5, {{"vingrupo", "null"}}));
        const ArquivoGerado r = gerarEMP(amb);
        QStringList fontes;
        for (const QString& l : r.linhas)
            if (l.startsWith(u"11"))
                fontes << l;
        // Every commitment still gets a record 11. 061 and 018 appear after 100, while '' and null
        // both give 000100 and A01 gives 010001.
        QCOMPARE(fontes, (QStringList{emp11(1, "100061", "0000001000,00", 2), emp11(2, "100018", "0000001000,00", 4),
                                      emp11(3, "000100", "0000001000,00", 6), emp11(4, "010001", "0000001000,00", 8),
                                      emp11(5, "000100", "0000001000,00", 10)}));
        // Only 061 passes; the other four are each logged once.
        QCOMPARE(r.codigosLog(), QStringList(4, QStringLiteral("M.EMP.0004")));
        QStringList linhas, solucoes;
        for (const EntradaLog& e : r.log) {
            linhas << QString::number(e.linha);
            solucoes << e.solucao.right(1);
        }
        // Logged before the record 11 it concerns.
        QCOMPARE(linhas, (QStringList{"4", "6", "8", "10"}));
        // The solution text ends with the commitment number, 2 to 5.
        QCOMPARE(solucoes, (QStringList{"2", "3", "4", "5"}));
        QCOMPARE(r.log[0].descricao,
                 QStringLiteral("Destinação da Fonte de Recurso (Grupo Código de Aplicação) Inválido"));
        QCOMPARE(r.log[0].problema,
                 QStringLiteral("O Código da Destinação da Fonte de Recurso (Vingrupo) não existe na tabela do ZOR"));
        QCOMPARE(r.log[0].solucao,
                 QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe um Grupo do Código "
                                "de Aplicação válido  para o Empenho 2"));
    }

    // Element 51 needs its works; any commitment with works gets its record 12.
    void obras()
    {
        AmbienteTeste& amb = *m_amb;
        // Works 15 is on unit 3 (codaudesp 04); works 16 is on unit 99, which kBase does not have.
        amb.sql(QStringLiteral(R"(
            insert into cadobra (numero, ano, codlo) values (15, 2016, 3);
            insert into cadobra (numero, ano, codlo) values (16, 2017, 99);
        )"));
        // Commitment 1 has element 51 with works; 2 has element 51 without works; 3 has works on
        // the default element with value 50.5; 4 has element 51 with works 16.
        amb.sql(empenho(1, {{"categoria", "'4'"}, {"grupo", "'4'"}, {"elemento", "'51'"}, {"codobra", "15"}}) +
                empenho(2, {{"categoria", "'4'"}, {"grupo", "'4'"}, {"elemento", "'51'"}}) +
                empenho(3, {{"codobra", "15"}, {"vadem", "50.5"}}) +
                empenho(4, {{"categoria", "'4'"}, {"grupo", "'4'"}, {"elemento", "'51'"}, {"codobra", "16"}}));
        const ArquivoGerado r = gerarEMP(amb);
        QStringList tipos;
        for (const QString& l : r.linhas)
            tipos << l.left(2);
        // Commitments 1 and 3 get a record 12. Commitments 2 and 4, whose works are missing or
        // count as none, get only records 10 and 11.
        QCOMPARE(tipos, (QStringList{"10", "11", "12", "10", "11", "10", "11", "12", "10", "11", "99"}));
        // Record 12 holds the unit codaudesp 04, works number 15 in four digits, year 2016 and the
        // commitment's value, then blanks to 979 and sequence 3.
        QCOMPARE(r.linhas[2], QStringLiteral("12") + kClassificacao + "44905101" + "000001" + "04" + "0015" + "2016" +
                                  "0000001000,00" + brancos(917) + "000003");
        QCOMPARE(r.linhas[7], QStringLiteral("12") + kClassificacao + "33903901" + "000003" + "04" + "0015" + "2016" +
                                  "0000000050,50" + brancos(917) + "000008");
        // The works of a unit that does not exist counts as none.
        QCOMPARE(r.codigosLog(), (QStringList{"M.EMP.0005", "M.EMP.0005"}));
        QCOMPARE(r.log[0].linha, 6);
        QCOMPARE(r.log[0].descricao, QStringLiteral("Obra Inválida"));
        QCOMPARE(r.log[0].problema,
                 QStringLiteral("Não foi informado o código da Obra quando o Elemento de despesa é igual a 51"));
        QCOMPARE(
            r.log[0].solucao,
            QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe o n.º da Obra para o Empenho 2"));
        QCOMPARE(r.log[1].linha, 11);
        // Every record type, the trailer included, is 979 characters long.
        for (const QString& l : r.linhas)
            QCOMPARE(l.size(), 979);
    }

    // The commitments come in the order of their court codes and number, the key settling two of
    // the same number, whatever order they were posted in; each brings its source, works and
    // contract under it, in EMP and in EOC.
    void ordemEDetalhes()
    {
        AmbienteTeste& amb = *m_amb;
        // Ficha 5 puts a commitment on unit 1 (codaudesp 01). update or insert matching ficha
        // updates an existing row, so running the case again does not fail on the ficha left in
        // desdis, which init does not clear.
        amb.sql(QStringLiteral(R"(
            update or insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ,
                                          fongrupo, foncodigo)
                values (5, 1, 1, 'N', '0001', '04', '122', '2001', '1', '00') matching (ficha);
            insert into cadobra (numero, ano, codlo) values (15, 2016, 3);
            insert into contratos (codigo, contratonum, ano, codloco) values ('C1', '12/2017', 2017, 2);
        )"));
        // Rows are posted in the order 30, 22, 25, 21, 24. Two commitments share nempg 7, with
        // different values and contract C1; 25 is on ficha 5 and 21 has works 15.
        amb.sql(empenho(30, {{"nempg", "7"}, {"vadem", "300"}, {"contrato", "'C1'"}}) +
                empenho(22, {{"nempg", "7"}, {"vadem", "100"}, {"contrato", "'C1'"}}) +
                empenho(25, {{"nempg", "3"}, {"ficha", "5"}}) + empenho(21, {{"nempg", "9"}, {"codobra", "15"}}) +
                empenho(24, {{"nempg", "2"}}));
        // Ficha 5's classification, with unit codaudesp 01 where kClassificacao has 02.
        const QString gabinete = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";
        // Builds a default record 10 with only the fields this case varies.
        const auto emp10 = [](const QString& classificacao, int nempg, const char* valor, int seq) {
            Emp10 e;
            e.classificacao = classificacao;
            e.nempg = nempg;
            e.valor = QString::fromLatin1(valor);
            e.seq = seq;
            return e.linha();
        };
        const QString mil = QStringLiteral("0000001000,00");
        // Expected order: ficha 5's classification first, since its unit code is lower, then nempg
        // 2, then the two 7s by pkemp (22 with 100 before 30 with 300), then 9 with its record 12.
        // The trailer is 12.
        QCOMPARE(gerarEMP(amb).linhas,
                 (QStringList{
                     emp10(gabinete, 3, "0000001000,00", 1),
                     QStringLiteral("11") + gabinete + "33903901" + "000003" + "100000" + mil + brancos(921) + "000002",
                     emp10(kClassificacao, 2, "0000001000,00", 3),
                     emp11(2, "100000", mil, 4),
                     emp10(kClassificacao, 7, "0000000100,00", 5),
                     emp11(7, "100000", "0000000100,00", 6),
                     emp10(kClassificacao, 7, "0000000300,00", 7),
                     emp11(7, "100000", "0000000300,00", 8),
                     emp10(kClassificacao, 9, "0000001000,00", 9),
                     emp11(9, "100000", mil, 10),
                     QStringLiteral("12") + kClassificacao + "33903901" + "000009" + "04" + "0015" + "2016" + mil +
                         brancos(917) + "000011",
                     trailerEMP(12),
                 }));

        // Contract block: codaudesp 02 of codloco 2, the digits of 12/2017 as a number in 20
        // characters, its year, and a final 1.
        const QString contrato = QStringLiteral("02") + n(122017, 20) + "2017" + "1";
        // EOC lists only commitments with a contract or works, in the same order as EMP. Each
        // nempg 7 gets a record 12 with the contract and an 11-character value, and nempg 9 gets a
        // record 11 with its works. Every line is 77 characters.
        QCOMPARE(
            gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("EOC"), QStringLiteral("03"), 1).linhas,
            (QStringList{
                QStringLiteral("10") + kClassificacao + "33903901" + "000007" + brancos(38) + "000001",
                QStringLiteral("12") + kClassificacao + "33903901" + "000007" + contrato + "00000100,00" + "000002",
                QStringLiteral("10") + kClassificacao + "33903901" + "000007" + brancos(38) + "000003",
                QStringLiteral("12") + kClassificacao + "33903901" + "000007" + contrato + "00000300,00" + "000004",
                QStringLiteral("10") + kClassificacao + "33903901" + "000009" + brancos(38) + "000005",
                QStringLiteral("11") + kClassificacao + "33903901" + "000009" + "04" + "0015" + "2016" + mil +
                    brancos(15) + "000006",
                QStringLiteral("99") + brancos(69) + "000007",
            }));
    }

    // Annulments: classification of the annulment row, its number by day, the annulled
    // commitment's date and value, then sources, works and contracts.
    void anulacoes()
    {
        AmbienteTeste& amb = *m_amb;
        // Works 16 and contract 0042-X have no unit, and ANL writes that as 00.
        amb.sql(QStringLiteral(R"(
            insert into cadobra (numero, ano, codlo) values (15, 2016, 3);
            insert into cadobra (numero, ano, codlo) values (16, 2017, null);
            insert into contratos (codigo, contratonum, ano, codloco) values ('C1', '12/2017', 2017, 2);
            insert into contratos (codigo, contratonum, ano, codloco) values ('0042-X', null, 2016, null);
        )"));
        // Builds an annulment row: pkempa and nempg name the annulled commitment, the value is
        // negative and produ is ANULAÇÃO. Any extra columns come after these.
        const auto anulacao = [](int pkemp, int pkempa, const char* data, const char* valor,
                                 const QList<std::pair<QString, QString>>& outros = {}) -> QString {
            QList<std::pair<QString, QString>> v{{"pkempa", QString::number(pkempa)},
                                                 {"nempg", QString::number(pkempa)},
                                                 {"datae", QStringLiteral("'%1'").arg(QLatin1StringView(data))},
                                                 {"vadem", QString::fromLatin1(valor)},
                                                 {"produ", "'ANULAÇÃO'"}};
            return empenho(pkemp, v + outros);
        };
        // Annulments 11, 12 and 13 fall on the 15th and annulment 10 on the 20th. Annulment 14
        // cancels an EX commitment and 15 falls in April; neither is expected in the file.
        amb.sql(
            empenho(1, {{"datae", "'2017-02-10'"}, {"vadem", "5000"}, {"codobra", "15"}, {"contrato", "'C1'"}}) +
            empenho(2, {{"datae", "'2017-03-02'"}, {"vadem", "800"}}) +
            empenho(3, {{"tpem", "'EX'"}, {"datae", "'2017-01-05'"}}) +
            anulacao(10, 1, "2017-03-20", "-100", {{"codobra", "15"}, {"contrato", "'C1'"}, {"vingrupo", "'012'"}}) +
            anulacao(11, 1, "2017-03-15", "-200.5") + anulacao(12, 2, "2017-03-15", "-300") +
            anulacao(13, 1, "2017-03-15", "-50", {{"codobra", "16"}, {"contrato", "'0042-X'"}}) +
            anulacao(14, 3, "2017-03-15", "-10") + anulacao(15, 1, "2017-04-02", "-10"));
        const ArquivoGerado r = gerarANL(amb);
        // Key at the start of every ANL line: record type, classification, element, annulled
        // commitment number, annulment date, and a three-digit count of that commitment's
        // annulments on that day.
        const auto chave = [](const char* tipo, int nempg, const char* data, int numero) -> QString {
            return QString::fromLatin1(tipo) + kClassificacao + "33903901" + n(nempg, 6) + QLatin1StringView(data) +
                   n(numero, 3);
        };
        const QString credor = kPapelaria;
        QCOMPARE(r.nome, QStringLiteral("ANL0317.txt"));
        // Lines are ordered by date, then commitment, then number: the 15th for commitment 1 (#1
        // for 200.5, #2 for 50), the 15th for commitment 2, then the 20th for commitment 1. Record
        // 10 carries the annulled commitment's date and value and the annulled amount as a
        // positive number. Record 11 takes the annulment row's vingrupo (012 gives 100012).
        // Records 12 and 13 come from the annulment's own codobra and contrato.
        QCOMPARE(
            r.linhas,
            (QStringList{
                chave("10", 1, "15032017", 1) + "10022017" + "0000005000,00" + "0000000200,50" + credor +
                    s(QStringLiteral("ANULAÇÃO"), 200) + "000001",
                chave("11", 1, "15032017", 1) + "100000" + "0000005000,00" + "0000000200,50" + brancos(267) + "000002",
                chave("10", 1, "15032017", 2) + "10022017" + "0000005000,00" + "0000000050,00" + credor +
                    s(QStringLiteral("ANULAÇÃO"), 200) + "000003",
                chave("11", 1, "15032017", 2) + "100000" + "0000005000,00" + "0000000050,00" + brancos(267) + "000004",
                chave("12", 1, "15032017", 2) + "00" + "0016" + "2017" + "0000000050,00" + brancos(276) + "000005",
                chave("13", 1, "15032017", 2) + "00" + n(42, 20) + "2016" + "1" + "0000000050,00" + brancos(259) +
                    "000006",
                chave("10", 2, "15032017", 1) + "02032017" + "0000000800,00" + "0000000300,00" + credor +
                    s(QStringLiteral("ANULAÇÃO"), 200) + "000007",
                chave("11", 2, "15032017", 1) + "100000" + "0000000800,00" + "0000000300,00" + brancos(267) + "000008",
                chave("10", 1, "20032017", 1) + "10022017" + "0000005000,00" + "0000000100,00" + credor +
                    s(QStringLiteral("ANULAÇÃO"), 200) + "000009",
                chave("11", 1, "20032017", 1) + "100012" + "0000005000,00" + "0000000100,00" + brancos(267) + "000010",
                chave("12", 1, "20032017", 1) + "04" + "0015" + "2016" + "0000000100,00" + brancos(276) + "000011",
                chave("13", 1, "20032017", 1) + "02" + n(122017, 20) + "2017" + "1" + "0000000100,00" + brancos(259) +
                    "000012",
                QStringLiteral("99") + brancos(341) + "000013",
            }));
        // Nothing is logged for the unitless works and contract, nor for the excluded annulments.
        QVERIFY(r.log.empty());
    }
    // A commitment whose budget line names a unit that does not exist is written under unit "00"
    // and logged, and so is its annulment; an annulment without its creditor is written with a
    // blank one and logged. None of them may be missing from the files the court crosses.
    void semUnidadeOuCredor()
    {
        AmbienteTeste& amb = *m_amb;
        // Ficha 4 names unit 99, which is absent from tabunidade.
        amb.sql(QStringLiteral(R"(
            update or insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ,
                                          fongrupo, foncodigo)
                values (4, 1, 99, 'N', '0001', '04', '122', '2001', '1', '00') matching (ficha);
        )"));
        // Commitment 1 is on ficha 4. Commitment 2 is dated in February, so only its annulment 11,
        // which has no creditor, falls in March. Annulment 10 cancels 50 of commitment 1.
        amb.sql(empenho(1, {{"ficha", "4"}}) + empenho(2, {{"datae", "'2017-02-10'"}, {"vadem", "800"}}) +
                empenho(10, {{"ficha", "4"},
                             {"pkempa", "1"},
                             {"nempg", "1"},
                             {"datae", "'2017-03-15'"},
                             {"vadem", "-50"},
                             {"produ", "'ANULAÇÃO'"}}) +
                empenho(11, {{"pkempa", "2"},
                             {"nempg", "2"},
                             {"datae", "'2017-03-16'"},
                             {"vadem", "-100"},
                             {"codif", "null"},
                             {"produ", "'ANULAÇÃO'"}}));
        // Classification with 00 in place of the missing unit's code.
        const QString semUnidade = QStringLiteral("0001") + "01" + "00" + "04" + "122" + "2001";

        const ArquivoGerado emp = gerarEMP(amb);
        Emp10 e;
        e.classificacao = semUnidade;
        // Commitment 2 falls outside March, so EMP holds commitment 1 alone, under unit 00.
        QCOMPARE(emp.linhas, (QStringList{e.linha(),
                                          QStringLiteral("11") + semUnidade + "33903901" + "000001" + "100000" +
                                              "0000001000,00" + brancos(921) + "000002",
                                          trailerEMP(3)}));
        QCOMPARE(emp.codigosLog(), QStringList{QStringLiteral("M.EMP.0006")});
        QCOMPARE(emp.log[0].linha, 1);
        QCOMPARE(emp.log[0].tipo, QStringLiteral("E"));
        QCOMPARE(emp.log[0].descricao, QStringLiteral("Unidade Orçamentária Inválida"));
        QCOMPARE(emp.log[0].problema,
                 QStringLiteral("Unidade Orçamentária da Ficha da Despesa 4 não cadastrada para o Empenho 1"));
        QCOMPARE(emp.log[0].solucao, QStringLiteral("Entre no Módulo Contas > Menu Despesa > 5 - Fichas da Despesa e "
                                                    "informe a Unidade Orçamentária da Ficha 4"));

        const ArquivoGerado anl = gerarANL(amb);
        const auto chave = [](const char* tipo, const QString& classificacao, int nempg, const char* data) -> QString {
            return QString::fromLatin1(tipo) + classificacao + "33903901" + n(nempg, 6) + QLatin1StringView(data) +
                   "001";
        };
        // The annulment of commitment 1 keeps unit 00. The creditorless annulment of commitment 2
        // is written with 50 blanks, kind 0 and fourteen zeros, even though selecao shows a
        // commitment with no creditor being left out of EMP.
        QCOMPARE(anl.linhas,
                 (QStringList{
                     chave("10", semUnidade, 1, "15032017") + "10032017" + "0000001000,00" + "0000000050,00" +
                         kPapelaria + s(QStringLiteral("ANULAÇÃO"), 200) + "000001",
                     chave("11", semUnidade, 1, "15032017") + "100000" + "0000001000,00" + "0000000050,00" +
                         brancos(267) + "000002",
                     chave("10", kClassificacao, 2, "16032017") + "10022017" + "0000000800,00" + "0000000100,00" +
                         brancos(50) + "0" + n(0, 14) + s(QStringLiteral("ANULAÇÃO"), 200) + "000003",
                     chave("11", kClassificacao, 2, "16032017") + "100000" + "0000000800,00" + "0000000100,00" +
                         brancos(267) + "000004",
                     QStringLiteral("99") + brancos(341) + "000005",
                 }));
        QCOMPARE(anl.codigosLog(), (QStringList{"M.ANL.0001", "M.ANL.0002"}));
        QCOMPARE(anl.log[0].linha, 1);
        QCOMPARE(anl.log[0].problema, QStringLiteral("Unidade Orçamentária da Ficha da Despesa 4 não cadastrada para "
                                                     "a Anulação do Empenho 1"));
        QCOMPARE(anl.log[1].linha, 3);
        QCOMPARE(anl.log[1].descricao, QStringLiteral("Credor Inválido"));
        QCOMPARE(anl.log[1].problema, QStringLiteral("Credor não informado para a Anulação do Empenho 2"));
        QCOMPARE(anl.log[1].solucao,
                 QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe o Credor da Anulação do "
                                "Empenho 2"));
    }
};

// Runs the cases with a QCoreApplication and no GUI. The moc include supplies the Q_OBJECT code
// for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TesteEmpenhos)
#include "tst_empenhos.moc"
