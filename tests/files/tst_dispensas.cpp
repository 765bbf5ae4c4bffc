/*
 * Tests the monthly DSI file for exemption-type processes. Each test loads processes into a shared
 * test environment as SQL from the fixture helpers, generates the March file of entity 1, and
 * compares its lines and log with lines rebuilt field by field by the local record builders.
 * initTestCase loads the municipality and base data once. init runs before every test and clears
 * processes and bidders, then reloads the bidders, so data inserted by one test never reaches the
 * next.
 */
#include "campos_teste.h"
#include "gerador_teste.h"
#include "licitacoes_teste.h"

#include <QDate>
#include <QTest>

namespace {

// The key of the records: organ, unit, process number, year and process type.
QString chaveDSI(const char* tipo, const char* unidade = "00", const char* numero = "452017")
{
    // Positions 0–1 are the organ, 2–3 the unit, 4–15 the number and 16–19 the year, which
    // verificacoes relies on when it overwrites the year. The default number 452017 is the
    // expected form of process number 045/2017.
    return QStringLiteral("01") + QLatin1StringView(unidade) + n(QString::fromLatin1(numero), 12) +
           QStringLiteral("2017") + QLatin1StringView(tipo);
}

QString dsi10(const QString& ch, const char* natureza, const char* fundamento, const char* publicacao,
              const char* veiculo, int seq)
{
    // The legal basis fills two 250-wide fields in a row: the log texts in verificacoes show that
    // both Justificativa and Razão come from the same Artigo/Inciso field.
    return QStringLiteral("10") + ch + QStringLiteral("20022017") + QLatin1StringView(natureza) +
           s(QStringLiteral("AQUISIÇÃO DE MATERIAL DE EXPEDIENTE"), 250) + s(QString::fromUtf8(fundamento), 250) +
           s(QString::fromUtf8(fundamento), 250) + QLatin1StringView(publicacao) + s(QString::fromUtf8(veiculo), 250) +
           ::seq(seq);
}

QString dsi12(const QString& ch, const char* lote, const char* item, const char* descricao, const char* valor, int seq)
{
    // The description and value are those of one item; lot and item are numeric fields four wide.
    return QStringLiteral("12") + ch + n(QString::fromLatin1(lote), 4) + n(QString::fromLatin1(item), 4) +
           s(QString::fromUtf8(descricao), 250) + v(QString::fromLatin1(valor)) + brancos(746) + ::seq(seq);
}

// Number (a text field), issue and validity of one kind of certificate.
QString certificado(const char* numero, int largura, const char* emissao = "00000000",
                    const char* validade = "00000000")
{
    // Each certificate is its number in a blank-padded text field of the given width, then issue
    // and validity as DDMMYYYY, zero-filled when absent.
    return s(QString::fromUtf8(numero), largura) + QLatin1StringView(emissao) + QLatin1StringView(validade);
}
// The widths 20, 30 and 15 follow the INSS, FGTS and labour certificates, in that order, as
// kCertidoesAlfa pairs them with the certidao rows in processos.
const QString kSemCertidoes = certificado("", 20) + certificado("", 30) + certificado("", 15);
const QString kCertidoesAlfa = certificado("123", 20, "05012017", "05072017") +
                               certificado("CRF-2017/0001", 30, "01022017", "02032017") +
                               certificado("CNDT 1234/2017", 15, "10022017", "09082017");

QString dsi14(const QString& ch, const QString& documento, const char* lote, const char* item, const char* nome,
              const char* inest, const QString& certidoes, const char* quantidade, const char* valor, int seq)
{
    // State GO is fixed. The certificate block comes between the bidder's registration and the
    // quantity and unit value of the winning proposal.
    return QStringLiteral("14") + ch + documento + n(QString::fromLatin1(lote), 4) + n(QString::fromLatin1(item), 4) +
           s(QString::fromUtf8(nome), 100) + n(QString::fromLatin1(inest), 15) + QStringLiteral("GO") + certidoes +
           v(QString::fromLatin1(quantidade)) + v(QString::fromLatin1(valor)) + brancos(738) + ::seq(seq);
}

QString dsi15(const QString& ch, const QString& documento, const char* lote, const char* item, const char* nome,
              const char* inest, const QString& certidoes, int seq)
{
    // Unlike record 14, record 15 carries a date and no quantity or value, and its blank tail is
    // 756 wide instead of 738.
    return QStringLiteral("15") + ch + documento + QStringLiteral("20022017") + n(QString::fromLatin1(lote), 4) +
           n(QString::fromLatin1(item), 4) + s(QString::fromUtf8(nome), 100) + n(QString::fromLatin1(inest), 15) +
           QStringLiteral("GO") + certidoes + brancos(756) + ::seq(seq);
}

const char* const kFundamento = "Art. 24, inciso II da Lei 8.666/93";
const char* const kDiario = "DIÁRIO OFICIAL DO MUNICÍPIO";

// veiculo is a QVariant so a test can pass a blank vehicle as well as a name.
QString publicacaoEm(int numlic, int codpubl, const QDate& data, QVariant veiculo)
{
    return LinhaTeste(
               QStringLiteral("publiclic"),
               {{"numlic", numlic}, {"codpubl", codpubl}, {"dtpub", data}, {"edital", "N"}, {"tipopubl", veiculo}})
        .sql();
}

// An exemption (or, by `modalidade`, a non-requirement) of the default process's dates, with its
// legal basis and ratification published on 16/03/2017.
QString dispensa(int numlic, const char* modalidade, const char* chamada, const char* numero)
{
    // The three SQL pieces are concatenated in order: the process row, its number and basis, then
    // its publication.
    return licitacao(numlic).com("modlic", modalidade).com("chamadapub", chamada).sql() +
           processo(numlic).com("numero", numero).com("artigo_inciso", kFundamento).sql() +
           publicacaoEm(numlic, 1, QDate(2017, 3, 16), QString::fromUtf8(kDiario));
}

ArquivoGerado gerarDSI(AmbienteTeste& amb)
{
    // Month 03 of entity 1 gives the file name DSI0317.txt that verificacoes checks in the log.
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("DSI"), QStringLiteral("03"), 1);
}

} // namespace

class TesteDispensas : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        // The environment lives for the whole test case; only the procurement tables are reset
        // between tests.
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kBaseLicitacoes));
    }
    void init()
    {
        m_amb->sql(QString::fromUtf8(kLimpaLicitacoes) + QString::fromUtf8(kLimpaLicitantes) +
                   QString::fromUtf8(kLicitantes));
    }

    // An exemption of works: its header, the individuals responsible (a company is not reported),
    // each item, the budget lines, and the winners with their certificates; no public call, no
    // records 15. Its items' cost centre has no court unit: the key says "00" and the details stay.
    // A non-requirement by public call credentials every bidder, its winner too.
    void processos()
    {
        AmbienteTeste& amb = *m_amb;
        // Process 10 is flagged as works with obra = 'S', which makes its header's nature 1.
        // Process 11 keeps nature 2.
        amb.sql(
            dispensa(10, "DI01", "N", "045/2017") + QStringLiteral("update cadlic set obra = 'S' where numlic = 10;") +
            itens(10, 1, {{1, "001", nullptr, 2.5, 100, 3}, {2, "002", "5", 30, 20, 3}}) + lote(10, "5", "ESCRITÓRIO") +
            status(10, 1, 1, 1) + status(10, 1, 2, 2, QStringLiteral("5")) +
            pedido(100, QDate(2017, 1, 10), {{1, nullptr, 250, 10, 1}, {2, nullptr, 600, 10, 2}}) +
            responsavel(10, 20, "2 - Adjudicação") + responsavel(10, 21, "1 - Abertura") +
            responsavel(10, 22, "3 - Homologação") + participante(10, 1, 30) + participante(10, 1, 31) +
            certidao(1, 30, "INSS", "123", QDate(2017, 1, 5), QDate(2017, 7, 5), 10, 1) +
            certidao(2, 30, "FGTS", "CRF-2017/0001", QDate(2017, 2, 1), QDate(2017, 3, 2), 10, 1) +
            certidao(3, 30, "NEGATIVA TRABALHISTA", "CNDT 1234/2017", QDate(2017, 2, 10), QDate(2017, 8, 9), 10, 1) +
            proposta(10, 1, 30, 1, 100, 2.4, 3, 1) + proposta(10, 1, 31, 2, 20, 29, 4, 1) +
            proposta(10, 1, 30, 2, 20, 29.5, 1, 0) +
            // Process 11: a non-requirement by public call.
            dispensa(11, "IN01", "S", "046/2017") + itens(11, 1, {{1, "003", nullptr, 0.75, 50, 1}}) +
            status(11, 1, 1, 1) + participante(11, 1, 30) + participante(11, 1, 31) +
            certidao(4, 30, "INSS", "123", QDate(2017, 1, 5), QDate(2017, 7, 5), 11, 1) +
            proposta(11, 1, 30, 1, 50, 0.7, 0, 1) + proposta(11, 1, 31, 1, 50, 0.72, 0, 0));
        const ArquivoGerado r = gerarDSI(amb);
        const QString p10 = chaveDSI("1");
        const QString p11 = chaveDSI("3", "02", "462017");
        // Records 11 come out by the digit of the responsibility, 1 before 2, though the
        // responsibility 2 row is inserted first. José has no address, so the address fields are
        // blank and his phone is a zero-filled number.
        const QString jose = QStringLiteral("11") + p10 + u'1' + QStringLiteral("98765432100") +
                             s(QStringLiteral("JOSE PEREIRA"), 100) + brancos(50 + 20 + 20 + 2 + 8) + n(0, 10) +
                             brancos(80) + brancos(715) + seq(2);
        const QString maria = QStringLiteral("11") + p10 + u'2' + QStringLiteral("12345678909") +
                              s(QStringLiteral("MARIA DA SILVA"), 100) + s(QStringLiteral("RUA DAS FLORES, 10"), 50) +
                              s(QStringLiteral("CENTRO"), 20) + s(QStringLiteral("VALE DO TRELM"), 20) +
                              QStringLiteral("GO") + QStringLiteral("75800000") + QStringLiteral("6499991234") +
                              s(QStringLiteral("maria@trelm.go.gov.br"), 80) + brancos(715) + seq(3);
        // The budget value 850,00 is the sum of the two order lines, 250 + 600.
        const QString dsi13 = QStringLiteral("13") + p10 + QStringLiteral("04") + QStringLiteral("122") +
                              QStringLiteral("0001") + QStringLiteral("2") + QStringLiteral("001") +
                              QStringLiteral("339030") + QStringLiteral("01") + QStringLiteral("100100") +
                              v(QStringLiteral("850,00")) + brancos(977) + seq(6);
        // In process 11 the Alfa bidder has only the INSS certificate (certidao 4), so the FGTS
        // and labour parts are blank with zero dates.
        const QString certidaoProcesso11 =
            certificado("123", 20, "05012017", "05072017") + certificado("", 30) + certificado("", 15);
        // Sequence numbers run on across both processes: all of process 10's records, then process
        // 11's, then the trailer at 14. Only proposals whose last argument is 1 yield records 14,
        // so the losing 29.5 bid on item 2 is absent. In process 11 Bruno appears only in a record
        // 15.
        const QStringList esperadas{
            dsi10(p10, "1", kFundamento, "16032017", kDiario, 1),
            jose,
            maria,
            dsi12(p10, "1", "1", "CANETA AZUL UN", "2,50", 4),
            dsi12(p10, "5", "2", "ESCRITÓRIO", "30,00", 5),
            dsi13,
            dsi14(p10, kAlfa, "1", "1", "ALFA COMERCIO LTDA", "101112223", kCertidoesAlfa, "100,00", "2,40", 7),
            dsi14(p10, kBruno, "5", "2", "BRUNO DA SILVA", "", kSemCertidoes, "20,00", "29,00", 8),
            dsi10(p11, "2", kFundamento, "16032017", kDiario, 9),
            dsi12(p11, "1", "1", "CIMENTO KG", "0,75", 10),
            dsi14(p11, kAlfa, "1", "1", "ALFA COMERCIO LTDA", "101112223", certidaoProcesso11, "50,00", "0,70", 11),
            dsi15(p11, kAlfa, "1", "1", "ALFA COMERCIO LTDA", "101112223", certidaoProcesso11, 12),
            dsi15(p11, kBruno, "1", "1", "BRUNO DA SILVA", "", kSemCertidoes, 13),
            trailer(1046, 14),
        };
        QCOMPARE(r.linhas, esperadas);
        // A well-formed run must log nothing.
        QVERIFY(r.log.empty());
    }

    // The process type by modality and public call; other modalities are not reported here.
    void tipoProcesso_data()
    {
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QVariant>("chamada");
        QTest::addColumn<QString>("tipo"); // empty: not reported
        // DI and IN modalities give type 1 and 2 without a public call. With call S they give 4
        // and 3. A null call counts as no call.
        QTest::newRow("DI01") << "DI01" << QVariant(QStringLiteral("N")) << "1";
        QTest::newRow("DI02 sem chamada informada") << "DI02" << QVariant() << "1";
        QTest::newRow("IN01") << "IN01" << QVariant(QStringLiteral("N")) << "2";
        QTest::newRow("IN01 por chamada pública") << "IN01" << QVariant(QStringLiteral("S")) << "3";
        QTest::newRow("DI01 por chamada pública") << "DI01" << QVariant(QStringLiteral("S")) << "4";
        // A call mark other than S or N still reports the process, with type 0.
        QTest::newRow("DI01 com outra marca") << "DI01" << QVariant(QStringLiteral("X")) << "0";
        // An empty type means the process is left out and the file holds only the trailer.
        QTest::newRow("PE01") << "PE01" << QVariant(QStringLiteral("N")) << "";
    }
    void tipoProcesso()
    {
        QFETCH(QString, modalidade);
        QFETCH(QVariant, chamada);
        QFETCH(QString, tipo);
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).com("modlic", modalidade).com("chamadapub", chamada) +
                processo(10).com("artigo_inciso", kFundamento) +
                publicacaoEm(10, 1, QDate(2017, 3, 16), QString::fromUtf8(kDiario)));
        // With no works flag the nature is 2. When the process is reported, the trailer is the
        // second line.
        const QStringList esperadas =
            tipo.isEmpty()
                ? QStringList{trailer(1046, 1)}
                : QStringList{dsi10(chaveDSI(tipo.toLatin1().constData()), "2", kFundamento, "16032017", kDiario, 1),
                              trailer(1046, 2)};
        QCOMPARE(gerarDSI(amb).linhas, esperadas);
    }

    // Each header is checked before it is written: a legal basis empty or of blanks only, no
    // publication, a publication without its vehicle; each failing check logged at the header's
    // line, in order, and the header written as the data give it.
    void verificacoes()
    {
        AmbienteTeste& amb = *m_amb;
        // Process 10 has no basis and no publication. Process 11 has a basis of blanks. Process 12
        // is of 2016 and has a first publication whose vehicle is a blank, then a complete one.
        amb.sql(licitacao(10).com("modlic", "DI02") + processo(10) + licitacao(11).com("modlic", "DI01") +
                processo(11).com("numero", "046/2017").com("artigo_inciso", "   ") +
                publicacaoEm(11, 1, QDate(2017, 3, 16), QString::fromUtf8(kDiario)) +
                licitacao(12).com("modlic", "IN01") +
                processo(12).com("numero", "047/2016").com("ano", 2016).com("artigo_inciso", kFundamento) +
                publicacaoEm(12, 1, QDate(2017, 3, 16), QStringLiteral(" ")) +
                publicacaoEm(12, 2, QDate(2017, 3, 17), QString::fromUtf8(kDiario)));
        const ArquivoGerado r = gerarDSI(amb);
        QString p12 = chaveDSI("2", "00", "472016");
        // Offset 16, width 4, is the year in the key, so the 2016 process keeps its own year
        // there.
        p12.replace(16, 4, QStringLiteral("2016"));
        // Process 12's header takes publication 1 with its blank vehicle, not the later complete
        // publication 2.
        QCOMPARE(r.linhas, (QStringList{dsi10(chaveDSI("1"), "2", "", "00000000", "", 1),
                                        dsi10(chaveDSI("1", "00", "462017"), "2", "   ", "16032017", kDiario, 2),
                                        dsi10(p12, "2", kFundamento, "16032017", " ", 3), trailer(1046, 4)}));
        // Process 10 fails all four checks, process 11 fails the two basis checks, and process 12
        // fails only the vehicle check.
        QCOMPARE(r.codigosLog(), (QStringList{"L.DSI.0010", "L.DSI.0011", "L.DSI.0012", "L.DSI.0013", "L.DSI.0010",
                                              "L.DSI.0011", "L.DSI.0013"}));
        // Every entry is an error of the DSI file, and its line is the header's sequence number.
        QList<int> linhas;
        for (const EntradaLog& e : r.log) {
            linhas << e.linha;
            QCOMPARE(e.tipo, QStringLiteral("E"));
            QCOMPARE(e.arquivo, QStringLiteral("DSI0317.txt"));
        }
        QCOMPARE(linhas, (QList<int>{1, 1, 1, 1, 2, 2, 3}));
        // The texts of the first four entries, all about process 10, named as
        // number/year/two-digit year.
        const struct {
            const char* descricao;
            const char* problema;
            const char* solucao;
        } textos[] = {
            {"Campo Justificativa Inválido", "Campo \"Justificativa\" não pode ser vazio",
             "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > 04.04.01.CADASTRO DE LICITAÇÃO "
             "> Na aba ENQUADRAMENTO insira um valor no campo \"Artigo/Inciso\" na a Licitação \"045/2017/17\"."},
            {"Campo Razão Inválido", "Campo \"Razão\" não pode ser vazio",
             "Entre no Módulo COMPRAS > Menu 04.04.LICITAÇÃO > 04.FASES DA LICITAÇÃO > 04.04.01.CADASTRO DE LICITAÇÃO "
             "> Na aba ENQUADRAMENTO insira um valor no campo \"Artigo/Inciso\" na a Licitação \"045/2017/17\"."},
            {"Campo dtPublicacaoTermoRatificacao Inválido", "Campo \"dtPublicacaoTermoRatificacao\" não pode ser vazio",
             "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > 04.04.10.PUBLICAÇÕES > Insira a "
             "\"Data da Publicação\" para a Licitação \"045/2017/17\"."},
            {"Campo veiculoPublicacao Inválido", "Campo \"veiculoPublicacao\" não pode ser vazio",
             "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > 04.04.10.PUBLICAÇÕES > Insira o "
             "\"Tipo da Publicação\" para a Licitação \"045/2017/17\"."},
        };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(r.log[i].descricao, QString::fromUtf8(textos[i].descricao));
            QCOMPARE(r.log[i].problema, QString::fromUtf8(textos[i].problema));
            QCOMPARE(r.log[i].solucao, QString::fromUtf8(textos[i].solucao));
        }
        // The process's own year, not the exercise's.
        QVERIFY(r.log[6].solucao.endsWith(u"a Licitação \"047/2016/16\"."));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TesteDispensas)
#include "tst_dispensas.moc"
