/*
 * Tests the monthly bidding exports HBL (credentialing and partners), JGL (judgement), HML
 * (homologation) and PRL (opinions), all for March. One AmbienteTeste is created in initTestCase
 * with the test municipality and bidding base. Before each test, init clears the bidding and
 * bidder rows and reloads the bidders, so each test inserts only its own processes. Local builders
 * compose the expected records field by field, and julgamentos() supplies four processes shared by
 * the JGL and HML tests. Every test compares the whole line list, including the trailer, and most
 * also check the log.
 */
#include "campos_teste.h"
#include "gerador_teste.h"
#include "licitacoes_teste.h"

#include <QDate>
#include <QTest>

namespace {

// Number (as written), issue and validity of one kind of certificate.
QString certificado(const QString& numero, int largura, const char* emissao, const char* validade)
{
    // A certificate's fields are the number at its kind's width, then the issue and validity dates
    // as given, with ddMMyyyy strings in the tests.
    return n(numero, largura) + QLatin1StringView(emissao) + QLatin1StringView(validade);
}
QString semCertificado(int largura)
{
    // An absent certificate of a kind keeps its slot, with an empty number and zero dates.
    return certificado({}, largura, "00000000", "00000000");
}

// Record 10 of HBL. ata and renuncia are the one-character appeal flags checked in recursos. The
// date "20022017" and the zero fields are fixed for every supplier in these tests.
QString hbl10(const QString& documento, const char* nome, const char* fantasia, const char* inest, const char* uf,
              const QString& certificados, const QString& ata, const QString& renuncia, int seq,
              const QString& ch = chave("00"))
{
    return QStringLiteral("10") + ch + documento + s(QString::fromUtf8(nome), 100) +
           s(QString::fromUtf8(fantasia), 500) + s(QStringLiteral("0"), 100) + QStringLiteral("00000000") + n(0, 15) +
           QStringLiteral("00000000") + n(0, 15) + n(QString::fromLatin1(inest), 15) + s(QString::fromLatin1(uf), 2) +
           certificados + QStringLiteral("20022017") + ata + renuncia + ::seq(seq);
}

// Record 11 of HBL: the supplier's CNPJ (empty for a partner written without one), the partner's
// kind and document, the participation, the name and fixed blank padding.
QString hbl11(const QString& cnpj, const QString& socio, const QString& participacao, const char* nome, int seq,
              const QString& ch = chave("00"))
{
    return QStringLiteral("11") + ch + n(cnpj, 14) + socio + participacao + s(QString::fromUtf8(nome), 100) +
           brancos(771) + ::seq(seq);
}

// Record 20 of HBL, one per supplier per credentialed item. It repeats the supplier's certificates
// and carries the lot and item numbers.
QString hbl20(const QString& documento, const char* lote, const char* item, const char* nome, const char* inest,
              const char* uf, const QString& certificados, int seq, const QString& ch = chave("00"))
{
    return QStringLiteral("20") + ch + documento + QStringLiteral("20022017") + n(QString::fromLatin1(lote), 4) +
           n(QString::fromLatin1(item), 4) + s(QString::fromUtf8(nome), 100) + n(QString::fromLatin1(inest), 15) +
           s(QString::fromLatin1(uf), 2) + certificados + brancos(640) + ::seq(seq);
}

// Process 10 judged globally, 11 by lot, 12 per item (a price registration whose lot 5 holds two
// items), 13 without proposals; ALFA and BRUNO bid in each.
QString julgamentos()
{
    // In process 10, ALFA's proposal is the winning one (last argument 1). BRUNO's has a null
    // price and discount, which the files write as zeros.
    QString sql = licitacao(10).com("licitacao", 1).sql() + processo(10).com("discr7", "Menor Preco Global").sql() +
                  itens(10, 1, {{1, "001", nullptr, 2.5, 100, 1}, {2, "002", nullptr, 30, 20, 1}}) +
                  status(10, 1, 1, {}) + proposta(10, 1, 30, 1, 1, 1500, 5, 1) +
                  proposta(10, 1, 31, 1, 1, QVariant(), QVariant(), 0);
    // In process 11, ALFA and BRUNO both bid on lot 1 and ALFA wins. BRUNO alone wins lot 2.
    sql += licitacao(11).com("licitacao", 2).sql() +
           processo(11).com("numero", "046/2017").com("discr7", "Menor Preco Global").sql() +
           itens(11, 1, {{1, "001", "1", 2.5, 100, 1}, {2, "002", "1", 30, 20, 1}, {3, "003", "2", 0.75, 1000, 1}}) +
           lote(11, "1", "PAPELARIA") + lote(11, "2", "CONSTRUÇÃO") + status(11, 1, 1, {}, QStringLiteral("1")) +
           status(11, 1, 2, {}, QStringLiteral("2")) + proposta(11, 1, 30, 1, 1, 800, 2.5, 1) +
           proposta(11, 1, 31, 1, 1, 820, 1, 0) + proposta(11, 1, 31, 2, 1, 300, 0, 1);
    // In process 12, ALFA wins items 1 and 2 of lot 5. BRUNO loses item 1 and wins item 3, which
    // has no lot. Being a price registration, it has no award date in HML.
    sql += licitacao(12).com("licitacao", 3).sql() +
           processo(12).com("numero", "047/2017").com("registropreco", "S").sql() +
           itens(12, 1, {{1, "001", "5", 2.5, 100, 1}, {2, "002", "5", 30, 20, 1}, {3, "003", nullptr, 0.75, 50, 1}}) +
           lote(12, "5", "ESCRITÓRIO") + status(12, 1, 1, 1, QStringLiteral("5")) +
           status(12, 1, 2, 2, QStringLiteral("5")) + status(12, 1, 3, 3) + proposta(12, 1, 30, 1, 100, 2.4, 3, 1) +
           proposta(12, 1, 30, 2, 20, 29, 4, 1) + proposta(12, 1, 31, 1, 100, 2.45, 2, 0) +
           proposta(12, 1, 31, 3, 50, 0.7, QVariant(), 1);
    // Process 13 has no items, proposals or participants. It appears only in JGL's record 30,
    // whose date comes from dtreal.
    sql += licitacao(13).com("licitacao", 4).sql() +
           processo(13).com("numero", "048/2017").com("dtreal", QDate(2017, 3, 11)).sql();
    // Only processes 10 to 12 get ALFA (30) and BRUNO (31) as participants.
    for (int numlic : {10, 11, 12})
        sql += participante(numlic, 1, 30) + participante(numlic, 1, 31);
    return sql;
}

// JGL's record 10 writes the price before the quantity and the unit.
QString jgl10(const QString& ch, const QString& documento, const char* lote, const char* item, const char* descricao,
              const char* preco, const char* quantidade, const char* unidade, int seq)
{
    return QStringLiteral("10") + ch + documento + n(QString::fromLatin1(lote), 4) + n(QString::fromLatin1(item), 4) +
           s(QString::fromUtf8(descricao), 250) + v(QString::fromLatin1(preco)) + v(QString::fromLatin1(quantidade)) +
           QLatin1StringView(unidade) + ::seq(seq);
}

QString hml10(const QString& ch, const QString& documento, const char* lote, const char* item, const char* descricao,
              const char* preco, const char* quantidade, const char* unidade, int seq)
{
    // HML's record 10 holds the same fields as JGL's, but orders them as quantity, unit, then
    // price.
    return QStringLiteral("10") + ch + documento + n(QString::fromLatin1(lote), 4) + n(QString::fromLatin1(item), 4) +
           s(QString::fromUtf8(descricao), 250) + v(QString::fromLatin1(quantidade)) + QLatin1StringView(unidade) +
           v(QString::fromLatin1(preco)) + ::seq(seq);
}

// Record 20 of JGL and HML, the same layout.
QString desconto(const QString& ch, const QString& documento, const char* lote, const char* item,
                 const char* percentual, int seq)
{
    return QStringLiteral("20") + ch + documento + n(QString::fromLatin1(lote), 4) + n(QString::fromLatin1(item), 4) +
           v(QString::fromLatin1(percentual)) + brancos(265) + ::seq(seq);
}

// The opinion code doubles as the day in March, so codigo 3 is dated 03/03/2017 and prl10's first
// argument matches it. The author's CPF appears in the records as 12345678909.
QString parecer(int codigo, int sessao, QVariant tipo, QVariant tipoDocumento)
{
    return LinhaTeste(QStringLiteral("parecerlic"), {{"numlic", 10},
                                                     {"codparecer", codigo},
                                                     {"sessao", sessao},
                                                     {"parecerdt", QDate(2017, 3, codigo)},
                                                     {"parecer", tipo},
                                                     {"parecerrespdoc", QStringLiteral("123.456.789-09")},
                                                     {"parecerresp", QStringLiteral("MARIA DA SILVA")},
                                                     {"parecerresptpdoc", tipoDocumento}})
        .sql();
}

// City hall address as the PRL record expects it: street, district, city, state, postal code,
// phone and e-mail.
const QString kEnderecoPrefeitura = s(QStringLiteral("RUA DO PAÇO, 100"), 50) + s(QStringLiteral("CENTRO"), 20) +
                                    s(QStringLiteral("VALE DO TRELM"), 20) + QStringLiteral("GO") +
                                    QStringLiteral("75800000") + QStringLiteral("6436311000") +
                                    s(QStringLiteral("compras@trelm.go.gov.br"), 80);

// Record 10 of PRL. The tipo passed is the digit that the opinion letter maps to.
QString prl10(int dia, const char* tipo, int seq, const QString& endereco = kEnderecoPrefeitura)
{
    return QStringLiteral("10") + chave("00") + n(dia, 2) + QStringLiteral("032017") + QLatin1StringView(tipo) +
           QStringLiteral("12345678909") + s(QStringLiteral("MARIA DA SILVA"), 100) + endereco + ::seq(seq);
}

ArquivoGerado gerar(AmbienteTeste& amb, const char* codigo)
{
    // Every file here is generated for month "03" of the run.
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QString::fromLatin1(codigo), QStringLiteral("03"), 1);
}

} // namespace

// All tests share m_amb. Rows that init does not clear, such as tabempresa, must be put back by
// the test that changes them.
class TesteJulgamentoLicitacoes : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        // Created once for the whole case; the base rows are loaded a single time.
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kBaseLicitacoes));
    }
    void init()
    {
        // Runs before every test. It removes earlier processes and bidders and reinserts the
        // bidders, which keeps the sequence numbers and logs independent of test order.
        m_amb->sql(QString::fromUtf8(kLimpaLicitacoes) + QString::fromUtf8(kLimpaLicitantes) +
                   QString::fromUtf8(kLicitantes));
    }

    // The suppliers of the last meeting with a certificate on file, each kind the first linked of
    // lowest code (a description holding "INSS" and "NEGATIVA" serves both); every partner of
    // every supplier once, after the first of them; each supplier's credentialing per item.
    void habilitacao()
    {
        // Process 10 has two meetings and only meeting 2, the last, counts. ALFA (30) is in both,
        // BRUNO (31) and supplier 32 only in meeting 2. The final two arguments of certidao tie a
        // certificate to process 10 and a meeting.
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).sql() + processo(10) + itens(10, 1, {}) +
                itens(10, 2, {{1, "001", nullptr, 2.5, 100, 3}, {2, "002", nullptr, 30, 20, 3}}) + status(10, 2, 1, 1) +
                status(10, 2, 2, 2) + participante(10, 1, 30) + participante(10, 2, 30) + participante(10, 2, 31) +
                participante(10, 2, 32) +
                certidao(1, 30, "CERTIDÃO INSS", "999", QDate(2016, 1, 1), QDate(2016, 6, 30), 10, 1) +
                certidao(5, 30, "CND INSS", "77777", QDate(2017, 1, 2), QDate(2017, 7, 2), 10, 2) +
                certidao(3, 30, "CND INSS - PREVIDENCIÁRIA", "12.345-6", QDate(2017, 1, 5), QDate(2017, 7, 5), 10, 2) +
                certidao(4, 30, "Certificado de Regularidade do FGTS - CRF", "2017010203040506", QDate(2017, 2, 1),
                         QDate(2017, 3, 2), 10, 2) +
                certidao(6, 30, "Certidão Negativa de Débitos Trabalhistas", "CNDT 1234/2017", QDate(2017, 2, 10),
                         QDate(2017, 8, 9), 10, 2) +
                certidao(7, 31, "CERTIDÃO NEGATIVA INSS", "A-55", QDate(2017, 2, 15), QDate(2017, 8, 14), 10, 2) +
                certidao(8, 32, "ALVARÁ DE FUNCIONAMENTO", "1", QDate(2017, 1, 1), QDate(2017, 12, 31), 10, 2));
        // Supplier 32 holds only a permit, none of the three kinds, so it gets no record 10 or 20.
        // Its partner JUAN PEREZ is still listed.
        const ArquivoGerado r = gerar(amb, "HBL");
        // ALFA's certificate 1 belongs to meeting 1 and is ignored. Of codes 5 and 3, the lower
        // code 3 is taken, so "12.345-6" is written as 123456. "CNDT 1234/2017" is written as
        // 12342017, and the FGTS number is kept whole.
        const QString certidoesAlfa = certificado(QStringLiteral("123456"), 20, "05012017", "05072017") +
                                      certificado(QStringLiteral("2017010203040506"), 30, "01022017", "02032017") +
                                      certificado(QStringLiteral("12342017"), 15, "10022017", "09082017");
        // BRUNO's single certificate, "A-55", fills both the width-20 and the width-15 kinds with
        // 55 because its description holds INSS and NEGATIVA. The FGTS slot stays empty.
        const QString certidoesBruno = certificado(QStringLiteral("55"), 20, "15022017", "14082017") +
                                       semCertificado(30) +
                                       certificado(QStringLiteral("55"), 15, "15022017", "14082017");
        // All partners are listed once, right after the first supplier's record 10, including
        // supplier 32's partner. ALFA's records 20 then follow, numbered 5 and 6, before BRUNO's.
        const QStringList esperadas{
            hbl10(kAlfa, "ALFA COMERCIO LTDA", "ALFA PAPELARIA", "101112223", "GO", certidoesAlfa, "2", "2", 1),
            hbl11(QStringLiteral("11111111000111"), QStringLiteral("1") + n(QStringLiteral("22233344405"), 14),
                  QStringLiteral("1"), "CARLOS ALFA", 2),
            hbl11(QStringLiteral("11111111000111"), QStringLiteral("2") + QStringLiteral("33444555000166"),
                  QStringLiteral("2"), "ALFA HOLDING LTDA", 3),
            hbl11({}, QStringLiteral("3") + n(QStringLiteral("12345678"), 14), QStringLiteral("1"), "JUAN PEREZ", 4),
            hbl20(kAlfa, "1", "1", "ALFA COMERCIO LTDA", "101112223", "GO", certidoesAlfa, 5),
            hbl20(kAlfa, "2", "2", "ALFA COMERCIO LTDA", "101112223", "GO", certidoesAlfa, 6),
            hbl10(kBruno, "BRUNO DA SILVA", "", "", "GO", certidoesBruno, "2", "2", 7),
            hbl20(kBruno, "1", "1", "BRUNO DA SILVA", "", "GO", certidoesBruno, 8),
            hbl20(kBruno, "2", "2", "BRUNO DA SILVA", "", "GO", certidoesBruno, 9),
            trailer(929, 10),
        };
        QCOMPARE(r.linhas, esperadas);
        QVERIFY(r.log.empty());
    }

    // Whether the supplier appealed in the meeting and whether its first appeal was out of time.
    void recursos_data()
    {
        // ata is "1" when the supplier appealed in the last meeting. renuncia is "1" when the
        // appeal of lowest code was marked out of time.
        QTest::addColumn<QString>("recursos");
        QTest::addColumn<QString>("ata");
        QTest::addColumn<QString>("renuncia");
        auto recurso = [](int sessao, int codigo, const char* prazo) {
            return LinhaTeste(QStringLiteral("recurso_interposicao_lic"),
                              {{"numlic", 10},
                               {"sessao", sessao},
                               {"codif", 30},
                               {"cod_recurso", codigo},
                               {"prazo_respeitado", prazo ? QVariant(QString::fromLatin1(prazo)) : QVariant()}})
                .sql();
        };
        // With no appeal, both flags are "2".
        QTest::newRow("nenhum") << QString() << "2"
                                << "2";
        QTest::newRow("no prazo") << recurso(1, 1, "S") << "1"
                                  << "2";
        QTest::newRow("fora do prazo") << recurso(1, 1, "N") << "1"
                                       << "1";
        // Only the lowest code is read: code 1 is on time, so code 2 being late does not matter.
        QTest::newRow("o primeiro no prazo") << recurso(1, 1, "S") + recurso(1, 2, "N") << "1"
                                             << "2";
        // Rows are inserted in reverse, so the order of insertion does not matter and code 1,
        // which is late, decides.
        QTest::newRow("o primeiro fora do prazo") << recurso(1, 2, "S") + recurso(1, 1, "N") << "1"
                                                  << "1";
        // Code zero is not counted as an appeal for ata, yet its "N" still sets renuncia.
        QTest::newRow("código zero") << recurso(1, 0, "N") << "2"
                                     << "1";
        // A null prazo_respeitado is taken as on time.
        QTest::newRow("prazo não informado") << recurso(1, 3, nullptr) << "1"
                                             << "2";
        // An appeal in meeting 2 is ignored, because the process has only meeting 1.
        QTest::newRow("em outra sessão") << recurso(2, 1, "N") << "2"
                                         << "2";
    }
    void recursos()
    {
        QFETCH(QString, recursos);
        QFETCH(QString, ata);
        QFETCH(QString, renuncia);
        AmbienteTeste& amb = *m_amb;
        // A single FGTS certificate qualifies ALFA. The parameter adds the appeal rows of the
        // current data row.
        amb.sql(licitacao(10).sql() + processo(10) + itens(10, 1, {}) + participante(10, 1, 30) +
                certidao(1, 30, "CRF FGTS", "1", QDate(2017, 1, 1), QDate(2017, 2, 1), 10, 1) + recursos);
        const ArquivoGerado r = gerar(amb, "HBL");
        // Only the FGTS slot, of width 30, is filled; the other two are empty.
        const QString certidoes =
            semCertificado(20) + certificado(QStringLiteral("1"), 30, "01012017", "01022017") + semCertificado(15);
        QCOMPARE(
            r.linhas,
            (QStringList{
                hbl10(kAlfa, "ALFA COMERCIO LTDA", "ALFA PAPELARIA", "101112223", "GO", certidoes, ata, renuncia, 1),
                hbl11(QStringLiteral("11111111000111"), QStringLiteral("1") + n(QStringLiteral("22233344405"), 14),
                      QStringLiteral("1"), "CARLOS ALFA", 2),
                hbl11(QStringLiteral("11111111000111"), QStringLiteral("2") + QStringLiteral("33444555000166"),
                      QStringLiteral("2"), "ALFA HOLDING LTDA", 3),
                trailer(929, 4)}));
    }

    // A month whose suppliers presented no certificate still reports their partners, before the
    // trailer; a certificate number wider than its field is written whole and reported.
    void sociosSemHabilitados()
    {
        // Supplier 32 has no certificate at first, so its partner's record 11 is the only record.
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).sql() + processo(10) + itens(10, 1, {}) + participante(10, 1, 32));
        QCOMPARE(gerar(amb, "HBL").linhas,
                 (QStringList{hbl11({}, QStringLiteral("3") + n(QStringLiteral("12345678"), 14), QStringLiteral("1"),
                                    "JUAN PEREZ", 1),
                              trailer(929, 2)}));

        // A 21-digit number for the width-20 kind is written in full. The record grows to 930
        // characters and R.0001 is logged.
        amb.sql(certidao(1, 32, "INSS", "123456789012345678901", QDate(2017, 1, 1), QDate(2017, 2, 1), 10, 1));
        const ArquivoGerado r = gerar(amb, "HBL");
        QCOMPARE(r.linhas.size(), 3);
        QCOMPARE(r.linhas[0].size(), 930);
        // Offset 800 is where the first certificate number starts in record 10 for this supplier.
        QCOMPARE(r.linhas[0].mid(800, 21), QStringLiteral("123456789012345678901"));
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("R.0001")});
    }

    // Every final proposal, winning or not, per whole, lot or item, its discount right after it,
    // and the judgement of every process of the month at the end.
    void julgamento()
    {
        // Every final proposal is listed, winners and losers, each followed by its record 20
        // discount. After them comes one record 30 per process of the month, process 13 included.
        AmbienteTeste& amb = *m_amb;
        amb.sql(julgamentos());
        const ArquivoGerado r = gerar(amb, "JGL");
        // The keys carry the process numbers: "046/2017" is passed as "462017", and so on. Process
        // 13 takes "00" where the others take "02".
        const QString p10 = chave("02", "452017");
        const QString p11 = chave("02", "462017");
        const QString p12 = chave("02", "472017");
        const QString p13 = chave("00", "482017");
        const QStringList esperadas{
            jgl10(p10, kAlfa, "1", "1", "Proposta para todos os itens", "1500,00", "1,00", "01", 1),
            desconto(p10, kAlfa, "1", "1", "5,00", 2),
            jgl10(p10, kBruno, "1", "1", "Proposta para todos os itens", "0,00", "1,00", "01", 3),
            desconto(p10, kBruno, "1", "1", "0,00", 4),
            jgl10(p11, kAlfa, "1", "1", "PAPELARIA", "800,00", "1,00", "01", 5),
            desconto(p11, kAlfa, "1", "1", "2,50", 6),
            jgl10(p11, kBruno, "1", "1", "PAPELARIA", "820,00", "1,00", "01", 7),
            desconto(p11, kBruno, "1", "1", "1,00", 8),
            jgl10(p11, kBruno, "2", "2", "CONSTRUÇÃO", "300,00", "1,00", "01", 9),
            desconto(p11, kBruno, "2", "2", "0,00", 10),
            jgl10(p12, kAlfa, "5", "1", "CANETA AZUL", "2,40", "100,00", "01", 11),
            desconto(p12, kAlfa, "5", "1", "3,00", 12),
            jgl10(p12, kAlfa, "5", "2", "PAPEL A4", "29,00", "20,00", "05", 13),
            desconto(p12, kAlfa, "5", "2", "4,00", 14),
            // Item 3 has no lot: it is numbered by its status row, "3" before lot "5".
            jgl10(p12, kBruno, "3", "3", "CIMENTO", "0,70", "50,00", "01", 15),
            desconto(p12, kBruno, "3", "3", "0,00", 16),
            jgl10(p12, kBruno, "5", "1", "CANETA AZUL", "2,45", "100,00", "01", 17),
            desconto(p12, kBruno, "5", "1", "2,00", 18),
            QStringLiteral("30") + p10 + QStringLiteral("10032017") + QStringLiteral("00") + brancos(291) + seq(19),
            QStringLiteral("30") + p11 + QStringLiteral("10032017") + QStringLiteral("00") + brancos(291) + seq(20),
            QStringLiteral("30") + p12 + QStringLiteral("10032017") + QStringLiteral("00") + brancos(291) + seq(21),
            QStringLiteral("30") + p13 + QStringLiteral("11032017") + QStringLiteral("00") + brancos(291) + seq(22),
            trailer(329, 23),
        };
        // Record 30 carries dtreal, 10032017 by default and 11032017 for process 13, then fixed
        // blanks.
        QCOMPARE(r.linhas, esperadas);
        QVERIFY(r.log.empty());
    }

    // The winning proposals only, each item of a lot won by one supplier with its own discount,
    // and the homologation of each winner, a price registration without award date.
    void homologacao()
    {
        // Uses the same data as julgamento, but HML keeps only the winning proposals, and process
        // 13 is absent.
        AmbienteTeste& amb = *m_amb;
        amb.sql(julgamentos());
        const ArquivoGerado r = gerar(amb, "HML");
        const QString p10 = chave("02", "452017");
        const QString p11 = chave("02", "462017");
        const QString p12 = chave("02", "472017");
        // Record 30 of HML: the homologation date 15032017, then the award date, which is zero for
        // the price registration of process 12.
        auto hml30 = [](const QString& ch, const QString& documento, const char* adjudicacao, int seq) -> QString {
            return QStringLiteral("30") + ch + documento + QStringLiteral("15032017") + QLatin1StringView(adjudicacao) +
                   brancos(270) + ::seq(seq);
        };
        // Each winner of each process gets its own record 30, so process 11 and process 12 have
        // one each for ALFA and BRUNO.
        const QStringList esperadas{
            hml10(p10, kAlfa, "1", "1", "Proposta para todos os itens", "1500,00", "1,00", "01", 1),
            desconto(p10, kAlfa, "1", "1", "5,00", 2),
            hml10(p11, kAlfa, "1", "1", "PAPELARIA", "800,00", "1,00", "01", 3),
            desconto(p11, kAlfa, "1", "1", "2,50", 4),
            hml10(p11, kBruno, "2", "2", "CONSTRUÇÃO", "300,00", "1,00", "01", 5),
            desconto(p11, kBruno, "2", "2", "0,00", 6),
            hml10(p12, kAlfa, "5", "1", "CANETA AZUL", "2,40", "100,00", "01", 7),
            desconto(p12, kAlfa, "5", "1", "3,00", 8),
            hml10(p12, kAlfa, "5", "2", "PAPEL A4", "29,00", "20,00", "05", 9),
            desconto(p12, kAlfa, "5", "2", "4,00", 10),
            hml10(p12, kBruno, "3", "3", "CIMENTO", "0,70", "50,00", "01", 11),
            desconto(p12, kBruno, "3", "3", "0,00", 12),
            hml30(p10, kAlfa, "12032017", 13),
            hml30(p11, kAlfa, "12032017", 14),
            hml30(p11, kBruno, "12032017", 15),
            hml30(p12, kAlfa, "00000000", 16),
            hml30(p12, kBruno, "00000000", 17),
            trailer(329, 18),
        };
        QCOMPARE(r.linhas, esperadas);
        QVERIFY(r.log.empty());
    }

    // A foreign supplier is told by its registration kind alone.
    void documentoDoFornecedor()
    {
        // Suppliers 32 (kAndes) and 33 (kDelta) are registered abroad. Their JGL document is
        // written as kAndes and kDelta, picked by registration kind, and only the first four lines
        // are compared.
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).sql() + processo(10).com("discr7", "Menor Preco Global") + itens(10, 1, {}) +
                status(10, 1, 1, {}) + participante(10, 1, 32) + participante(10, 1, 33) +
                proposta(10, 1, 32, 1, 1, 10, 0, 1) + proposta(10, 1, 33, 1, 1, 11, 0, 0));
        const ArquivoGerado r = gerar(amb, "JGL");
        const QString ch = chave("00");
        QCOMPARE(r.linhas.mid(0, 4),
                 (QStringList{jgl10(ch, kAndes, "1", "1", "Proposta para todos os itens", "10,00", "1,00", "01", 1),
                              desconto(ch, kAndes, "1", "1", "0,00", 2),
                              jgl10(ch, kDelta, "1", "1", "Proposta para todos os itens", "11,00", "1,00", "01", 3),
                              desconto(ch, kDelta, "1", "1", "0,00", 4)}));
    }

    // The opinions of the last meeting whose author is identified by CPF, typed by the table.
    void pareceres()
    {
        // The letters map to types: T becomes 1, E 2, "J " 3 (the trailing space is ignored), O 4,
        // and null or unknown letters 1. Opinion 7 (document type O), opinion 8 (meeting 1) and
        // opinion 9 (no document type) are left out.
        AmbienteTeste& amb = *m_amb;
        amb.sql(
            licitacao(10).sql() + processo(10) + itens(10, 1, {}) + itens(10, 2, {}) +
            parecer(1, 2, QStringLiteral("T"), QStringLiteral("C")) +
            parecer(2, 2, QStringLiteral("E"), QStringLiteral("C")) +
            parecer(3, 2, QStringLiteral("J "), QStringLiteral("C")) +
            parecer(4, 2, QStringLiteral("O"), QStringLiteral("C")) + parecer(5, 2, QVariant(), QStringLiteral("C")) +
            parecer(6, 2, QStringLiteral("X"), QStringLiteral("C")) +
            parecer(7, 2, QStringLiteral("J"), QStringLiteral("O")) +
            parecer(8, 1, QStringLiteral("J"), QStringLiteral("C")) + parecer(9, 2, QStringLiteral("J"), QVariant()));
        const ArquivoGerado r = gerar(amb, "PRL");
        QCOMPARE(r.linhas, (QStringList{prl10(1, "1", 1), prl10(2, "2", 2), prl10(3, "3", 3), prl10(4, "4", 4),
                                        prl10(5, "1", 5), prl10(6, "1", 6), trailer(338, 7)}));

        // Without its own person row, the entity's city, state and e-mail are blank.
        amb.sql(QStringLiteral("update tabempresa set codif = null where empresa = 1;"));
        const ArquivoGerado semPessoa = gerar(amb, "PRL");
        // tabempresa is not cleared by init, so codif is set back to 90 before later tests run.
        amb.sql(QStringLiteral("update tabempresa set codif = 90 where empresa = 1;"));
        // brancos(22) covers the 20-character city and the 2-character state; the 80 blanks
        // replace the e-mail.
        const QString endereco = s(QStringLiteral("RUA DO PAÇO, 100"), 50) + s(QStringLiteral("CENTRO"), 20) +
                                 brancos(22) + QStringLiteral("75800000") + QStringLiteral("6436311000") + brancos(80);
        QCOMPARE(semPessoa.linhas.first(), prl10(1, "1", 1, endereco));
    }

    // Two individuals registered without a tax number write the same document: each keeps its
    // own credentialing and discounts, found by the process and the supplier.
    void licitantesSemDocumento()
    {
        // CLARA (34) and DAVI (35) are individuals (codtip '02') with no tax number. Both write
        // the same empty document, so their records must still be told apart by process and
        // supplier.
        AmbienteTeste& amb = *m_amb;
        amb.sql(QStringLiteral(
                    "insert into desfor (codif, nome, nomefor, codtip) values (34, 'CLARA', 'CLARA SOUZA', '02');\n"
                    "insert into desfor (codif, nome, nomefor, codtip) values (35, 'DAVI', 'DAVI LIMA', '02');\n") +
                licitacao(10).sql() + processo(10) + itens(10, 1, {{1, "001", nullptr, 2.5, 100, 3}}) +
                status(10, 1, 1, 1) + participante(10, 1, 34) + participante(10, 1, 35) +
                certidao(1, 34, "INSS", "11", QDate(2017, 1, 5), QDate(2017, 7, 5), 10, 1) +
                certidao(2, 35, "INSS", "22", QDate(2017, 1, 6), QDate(2017, 7, 6), 10, 1) +
                proposta(10, 1, 34, 1, 100, 2.5, 1, 1) + proposta(10, 1, 35, 1, 100, 2.6, 2, 0));
        // The document of a supplier without a tax number is kind "1" followed by zeros.
        const QString semDocumento = QStringLiteral("1") + n(0, 14);
        const QString clara =
            certificado(QStringLiteral("11"), 20, "05012017", "05072017") + semCertificado(30) + semCertificado(15);
        const QString davi =
            certificado(QStringLiteral("22"), 20, "06012017", "06072017") + semCertificado(30) + semCertificado(15);
        QCOMPARE(gerar(amb, "HBL").linhas,
                 (QStringList{hbl10(semDocumento, "CLARA SOUZA", "", "", "", clara, "2", "2", 1),
                              hbl20(semDocumento, "1", "1", "CLARA SOUZA", "", "", clara, 2),
                              hbl10(semDocumento, "DAVI LIMA", "", "", "", davi, "2", "2", 3),
                              hbl20(semDocumento, "1", "1", "DAVI LIMA", "", "", davi, 4), trailer(929, 5)}));
        const QString ch = chave("00");
        // Each keeps its own price and discount: CLARA 2,50 with 1,00, DAVI 2,60 with 2,00.
        // Neither takes the other's values, even though their documents are the same.
        QCOMPARE(gerar(amb, "JGL").linhas,
                 (QStringList{jgl10(ch, semDocumento, "1", "1", "CANETA AZUL", "2,50", "100,00", "01", 1),
                              desconto(ch, semDocumento, "1", "1", "1,00", 2),
                              jgl10(ch, semDocumento, "1", "1", "CANETA AZUL", "2,60", "100,00", "01", 3),
                              desconto(ch, semDocumento, "1", "1", "2,00", 4),
                              QStringLiteral("30") + ch + QStringLiteral("10032017") + QStringLiteral("00") +
                                  brancos(291) + seq(5),
                              trailer(329, 6)}));
    }

    void mesSemProcessos()
    {
        AmbienteTeste& amb = *m_amb;
        // After init no process exists, so each file holds only its trailer at sequence 1, at its
        // own width.
        for (const auto& [arquivo, largura] : {std::pair{"HBL", 929}, {"JGL", 329}, {"HML", 329}, {"PRL", 338}})
            QCOMPARE(gerar(amb, arquivo).linhas, QStringList{trailer(largura, 1)});
    }
};

QTEST_GUILESS_MAIN(TesteJulgamentoLicitacoes)
#include "tst_julgamento_licitacoes.moc"
