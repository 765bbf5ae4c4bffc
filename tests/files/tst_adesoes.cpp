/*
 * Qt Test suite for the monthly ARP file, which reports price-registration adhesions, built from
 * rows seeded into a test database. Each test seeds rows with the shared helpers and
 * `processoDeAdesao`, runs `gerarARP`, and compares the output lines with lines built by `Arp10`,
 * `arp11`, `arp12`, `arp20` and `trailer`. Some tests also check the log. `initTestCase` creates
 * one `AmbienteTeste` and loads the municipality and bidding base. `init` then clears and reloads
 * the bidding and bidder rows, so tests share the environment but not their rows. Every expected
 * line is fixed-width and ends with its running sequence number.
 */
#include "campos_teste.h"
#include "gerador_teste.h"
#include "licitacoes_teste.h"

#include <QDate>
#include <QTest>

namespace {

// An adhesion of the city hall to the minutes "123" of a state body, opened on 01/02/2017, its
// minutes of 20/01/2017 valid until "31/12/2017", answered for there by MARIA DA SILVA.
LinhaTeste processoDeAdesao(int numlic)
{
    // Adds the adhesion columns on top of the plain `processo` row. `discr10` holds the minutes'
    // validity as free text, which the `validade` test varies.
    return processo(numlic)
        .com("registropreco", "S")
        .com("carona", "S")
        .com("codif_orgao_carona", 20)
        .com("proclic_orgao_carona", "123")
        .com("nome_orgao_carona_rp", "SECRETARIA DE ESTADO DA ADMINISTRAÇÃO")
        .com("dtautoriza_carona_rp", QDate(2017, 1, 20))
        .com("discr10", "31/12/2017");
}

// The adhesion's key: organ, unit, the adhesion's number and the opening date.
QString chaveAdesao(const char* unidade = "00")
{
    // For example, `chaveAdesao("02")` gives "01" + "02" + "0123" + "01022017". The adhesion
    // number "123" is written as the four digits "0123".
    return QStringLiteral("01") + QLatin1StringView(unidade) + QStringLiteral("0123") + QStringLiteral("01022017");
}

// The responsible's fields: an 11-digit document, then name 50, street 50, district 20, city 20,
// state 2, CEP 8, phone 10 and e-mail 80, for 251 characters in all.
const QString kMaria = QStringLiteral("12345678909") + s(QStringLiteral("MARIA DA SILVA"), 50) +
                       s(QStringLiteral("RUA DAS FLORES, 10"), 50) + s(QStringLiteral("CENTRO"), 20) +
                       s(QStringLiteral("VALE DO TRELM"), 20) + QStringLiteral("GO") + QStringLiteral("75800000") +
                       QStringLiteral("6499991234") + s(QStringLiteral("maria@trelm.go.gov.br"), 80);
// Has the same 251-character width as `kMaria`: the numeric document and phone become zeros, and
// every text field, the CEP included, becomes blanks.
const QString kSemResponsavel = n(0, 11) + brancos(50 + 50 + 20 + 20 + 2 + 8) + n(0, 10) + brancos(80);

// The expected record 10 for `licitacao(10)` with `processoDeAdesao(10)`. Tests change only the
// fields their case alters.
struct Arp10 {
    QString chave = chaveAdesao();
    QString modalidade = QStringLiteral("2");
    QString validade = QStringLiteral("31122017");
    QString publicacao = QStringLiteral("03022017");
    QString responsavel = kMaria;
    int seq = 1;

    // Offsets follow from the widths: "10" 2, key 16, name 100, year 4, number 12, modality 1 and
    // a 10-digit field put the authorization date at 145 and the validity at 153. The `validade`
    // test reads the validity there. The 251-character responsible and the 6-digit sequence end
    // the line at 678.
    QString linha() const
    {
        return QStringLiteral("10") + chave + s(QStringLiteral("SECRETARIA DE ESTADO DA ADMINISTRAÇÃO"), 100) +
               QStringLiteral("2017") + n(QStringLiteral("452017"), 12) + modalidade + n(7, 10) +
               QStringLiteral("20012017") + validade + u'1' + publicacao +
               s(QStringLiteral("AQUISIÇÃO DE MATERIAL DE EXPEDIENTE"), 250) + responsavel + u'1' + ::seq(seq);
    }
};

// Record 11 of an item: key, lot and item padded to four digits, date, a 250-character
// description, price, quantity, unit, 360 blanks and the sequence.
QString arp11(const QString& ch, const char* lote, const char* item, const char* data, const char* descricao,
              const char* preco, const char* quantidade, const char* unidade, int seq)
{
    return QStringLiteral("11") + ch + n(QString::fromLatin1(lote), 4) + n(QString::fromLatin1(item), 4) +
           QLatin1StringView(data) + s(QString::fromUtf8(descricao), 250) + v(QString::fromLatin1(preco)) +
           v(QString::fromLatin1(quantidade)) + QLatin1StringView(unidade) + brancos(360) + ::seq(seq);
}

// `quantidade` fills two consecutive amount fields, so both always carry the same value.
// `documento` is the winner's preformatted identification, such as `kAlfa`.
QString arp12(const QString& ch, const char* lote, const char* item, const char* descricao, const char* preco,
              const char* quantidade, const char* unidade, const char* vencedor, const QString& documento, int seq)
{
    return QStringLiteral("12") + ch + n(QString::fromLatin1(lote), 4) + n(QString::fromLatin1(item), 4) +
           s(QString::fromUtf8(descricao), 250) + v(QString::fromLatin1(preco)) + v(QString::fromLatin1(quantidade)) +
           v(QString::fromLatin1(quantidade)) + QLatin1StringView(unidade) + s(QString::fromUtf8(vencedor), 100) +
           documento + brancos(240) + ::seq(seq);
}

// Record 20, with the winning discount, laid out like record 12 but with one amount and 268
// trailing blanks.
QString arp20(const QString& ch, const char* lote, const char* item, const char* descricao, const char* desconto,
              const char* vencedor, const QString& documento, int seq)
{
    return QStringLiteral("20") + ch + n(QString::fromLatin1(lote), 4) + n(QString::fromLatin1(item), 4) +
           s(QString::fromUtf8(descricao), 250) + v(QString::fromLatin1(desconto)) +
           s(QString::fromUtf8(vencedor), 100) + documento + brancos(268) + ::seq(seq);
}

// Generates the monthly ARP file for month "03" of the given entity. The tests expect it to be
// named "ARP0317.txt".
ArquivoGerado gerarARP(AmbienteTeste& amb, int entidade = 1)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("ARP"), QStringLiteral("03"), entidade);
}

} // namespace

class TesteAdesoes : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        // Created once for the whole run; every test reaches it through `m_amb`.
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kBaseLicitacoes));
    }
    void init()
    {
        // Runs before each test, so no test sees another's biddings or proposals.
        m_amb->sql(QString::fromUtf8(kLimpaLicitacoes) + QString::fromUtf8(kLimpaLicitantes) +
                   QString::fromUtf8(kLicitantes));
    }

    // The adhesion, then each item with its winning proposal, then the winners' discounts; the
    // notice of intention is the first publication of any kind; the CEP is written as digits.
    void adesao()
    {
        AmbienteTeste& amb = *m_amb;
        // Item 1 has no lot and item 2 is in lot "5", whose description "ESCRITÓRIO" replaces the
        // item's in record 11. Of the two publications, the earlier one (03/02, flagged "N")
        // becomes the publication date, ahead of 05/02 flagged "S". Bidder 30's proposal for item
        // 2, whose last argument is 0, appears in no expected line.
        amb.sql(licitacao(10) + processoDeAdesao(10) +
                itens(10, 1, {{1, "001", nullptr, 2.5, 100, 1}, {2, "002", "5", 30, 20, 1}}) +
                lote(10, "5", "ESCRITÓRIO") + status(10, 1, 1, 1) + status(10, 1, 2, 2, QStringLiteral("5")) +
                pedido(100, QDate(2017, 1, 10), {{1, nullptr, 250, 10, 1}, {2, nullptr, 600, 10, 2}}) +
                publicacao(10, 2, QDate(2017, 2, 5), "S") + publicacao(10, 1, QDate(2017, 2, 3), "N") +
                participante(10, 1, 30) + participante(10, 1, 31) + proposta(10, 1, 30, 1, 100, 2.4, 3, 1) +
                proposta(10, 1, 31, 2, 20, 29, 4, 1) + proposta(10, 1, 30, 2, 20, 29.5, 1, 0));
        const ArquivoGerado r = gerarARP(amb);
        Arp10 e;
        // This case expects unit "02" in the key, unlike the default "00" of the other tests.
        e.chave = chaveAdesao("02");
        const QString ch = e.chave;
        // For each item, a record 11 and its record 12 come first, then every record 20. The
        // sequence runs from 1 to 7, and the trailer takes 8.
        const QStringList esperadas{
            e.linha(),
            arp11(ch, "1", "1", "10012017", "CANETA AZUL UN", "2,50", "100,00", "01", 2),
            arp12(ch, "1", "1", "CANETA AZUL", "2,40", "100,00", "01", "ALFA COMERCIO LTDA", kAlfa, 3),
            arp11(ch, "5", "2", "10012017", "ESCRITÓRIO", "30,00", "20,00", "05", 4),
            arp12(ch, "5", "2", "PAPEL A4", "29,00", "20,00", "05", "BRUNO DA SILVA", kBruno, 5),
            arp20(ch, "1", "1", "CANETA AZUL", "3,00", "ALFA COMERCIO LTDA", kAlfa, 6),
            arp20(ch, "5", "2", "PAPEL A4", "4,00", "BRUNO DA SILVA", kBruno, 7),
            trailer(678, 8),
        };
        // Prices come out with a comma, as 2,40 from 2.4, and with two decimals.
        QCOMPARE(r.linhas, esperadas);
        QVERIFY(r.log.empty());
        QCOMPARE(r.nome, QStringLiteral("ARP0317.txt"));
    }

    // Only price registrations flagged as adhesions, of competitions and auctions, concluded and
    // homologated in the month.
    void selecao_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QVariant>("valor");
        // The expected modality digit: PE and PP give "2", CON gives "1".
        QTest::addColumn<QString>("modalidade"); // empty: not reported
        QTest::newRow("PE01") << "modlic" << QVariant(QStringLiteral("PE01")) << "2";
        QTest::newRow("PP01") << "modlic" << QVariant(QStringLiteral("PP01")) << "2";
        QTest::newRow("CON4") << "modlic" << QVariant(QStringLiteral("CON4")) << "1";
        QTest::newRow("CON7") << "modlic" << QVariant(QStringLiteral("CON7")) << "1";
        QTest::newRow("TOM3") << "modlic" << QVariant(QStringLiteral("TOM3")) << "";
        QTest::newRow("DI01") << "modlic" << QVariant(QStringLiteral("DI01")) << "";
        QTest::newRow("sem carona") << "carona" << QVariant() << "";
        QTest::newRow("carona N") << "carona" << QVariant(QStringLiteral("N")) << "";
        QTest::newRow("sem registro de preços") << "registropreco" << QVariant() << "";
        QTest::newRow("registro de preços N") << "registropreco" << QVariant(QStringLiteral("N")) << "";
        QTest::newRow("COMP 2") << "comp" << QVariant(QStringLiteral("2")) << "";
        // A homologation in February falls outside the March run.
        QTest::newRow("fevereiro") << "dthom" << QVariant(QDate(2017, 2, 28)) << "";
    }
    void selecao()
    {
        QFETCH(QString, coluna);
        QFETCH(QVariant, valor);
        QFETCH(QString, modalidade);
        AmbienteTeste& amb = *m_amb;
        const QByteArray c = coluna.toLatin1();
        LinhaTeste li = licitacao(10);
        LinhaTeste cl = processoDeAdesao(10);
        (coluna == u"modlic" ? li : cl).com(c.constData(), valor);
        amb.sql(li + cl + publicacao(10, 1, QDate(2017, 2, 3), "N"));
        Arp10 e;
        e.modalidade = modalidade;
        // An excluded adhesion leaves only the trailer, which then has sequence 1.
        const QStringList esperadas =
            modalidade.isEmpty() ? QStringList{trailer(678, 1)} : QStringList{e.linha(), trailer(678, 2)};
        QCOMPARE(gerarARP(amb).linhas, esperadas);
    }

    // The managing body's responsible is written only when an individual; a company, or none,
    // leaves the fields as zeros and blanks.
    void responsavel_data()
    {
        QTest::addColumn<QVariant>("codif");
        QTest::addColumn<bool>("pessoa");
        QTest::newRow("pessoa física") << QVariant(20) << true;
        // Only code 20 counts as an individual: code 22 and a missing code both produce
        // `kSemResponsavel`.
        QTest::newRow("empresa") << QVariant(22) << false;
        QTest::newRow("nenhum") << QVariant() << false;
    }
    void responsavel()
    {
        QFETCH(QVariant, codif);
        QFETCH(bool, pessoa);
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10) + processoDeAdesao(10).com("codif_orgao_carona", codif));
        Arp10 e;
        // No publication row is seeded here, so the publication date is zeros.
        e.publicacao = QStringLiteral("00000000");
        e.responsavel = pessoa ? kMaria : kSemResponsavel;
        QCOMPARE(gerarARP(amb).linhas, (QStringList{e.linha(), trailer(678, 2)}));
    }

    // The validity of the minutes is a free text: a date is written, nothing stays "00000000", and
    // any other text is written as "00000000" and reported at the adhesion's line, the run going on.
    void validade_data()
    {
        QTest::addColumn<QVariant>("texto");
        QTest::addColumn<QString>("escrita");
        QTest::addColumn<bool>("registrada");
        QTest::newRow("vazia") << QVariant(QStringLiteral("")) << "00000000" << false;
        QTest::newRow("nula") << QVariant() << "00000000" << false;
        QTest::newRow("brancos") << QVariant(QStringLiteral("   ")) << "00000000" << false;
        QTest::newRow("data") << QVariant(QStringLiteral("31/12/2017")) << "31122017" << false;
        // Short day, month and year parts are widened: "1/6/18" becomes 01/06/2018.
        QTest::newRow("data curta") << QVariant(QStringLiteral("1/6/18")) << "01062018" << false;
        QTest::newRow("INDETERMINADO") << QVariant(QStringLiteral("INDETERMINADO")) << "00000000" << true;
        QTest::newRow("data ISO") << QVariant(QStringLiteral("2017-12-31")) << "00000000" << true;
        // A well-formed but nonexistent day is treated like any text that is not a date.
        QTest::newRow("dia inexistente") << QVariant(QStringLiteral("31/02/2017")) << "00000000" << true;
    }
    void validade()
    {
        QFETCH(QVariant, texto);
        QFETCH(QString, escrita);
        QFETCH(bool, registrada);
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10) + processoDeAdesao(10).com("discr10", texto) + licitacao(11).com("licitacao", 8) +
                processoDeAdesao(11).com("numero", "046/2017"));
        const ArquivoGerado r = gerarARP(amb);
        // Two adhesion lines plus the trailer.
        QCOMPARE(r.linhas.size(), 3);
        QCOMPARE(r.linhas[0].mid(153, 8), escrita);
        QCOMPARE(r.linhas[1].mid(153, 8), QStringLiteral("31122017"));
        if (!registrada) {
            QVERIFY(r.log.empty());
            return;
        }
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("M.ARP.0001")});
        const EntradaLog& l = r.log[0];
        QCOMPARE(l.tipo, QStringLiteral("E"));
        QCOMPARE(l.linha, 1);
        QCOMPARE(l.arquivo, QStringLiteral("ARP0317.txt"));
        QCOMPARE(l.descricao, QStringLiteral("Data de Validade da Ata de Registro de Preços inválida"));
        // The bidding is identified as "045/2017/17", which combines the bidding's own number with
        // a two-digit year.
        QCOMPARE(l.problema, QStringLiteral("O texto \"%1\" informado como validade da ata da Licitação "
                                            "\"045/2017/17\" não é uma data")
                                 .arg(texto.toString()));
        QCOMPARE(l.solucao, QStringLiteral("Entre no Módulo Compras, no menu clique em Licitação > Fase da Licitação > "
                                           "Cadastro da Licitação e Localize a licitação de nº 045/2017/17, depois de "
                                           "localizada, informe a validade da ata de registro de preços como uma data "
                                           "(dd/mm/aaaa)."));
    }

    // An adhesion judged globally adheres to one proposal: quantity 1, unit "01".
    void adesaoGlobal()
    {
        AmbienteTeste& amb = *m_amb;
        // A single proposal of quantity 1 at 800 covers both items, and no request or discount is
        // seeded.
        amb.sql(licitacao(10) + processoDeAdesao(10).com("discr7", "Menor Preco Global") +
                itens(10, 1, {{1, "001", nullptr, 2.5, 100, 3}, {2, "002", nullptr, 30, 20, 3}}) +
                status(10, 1, 1, {}) + participante(10, 1, 31) + proposta(10, 1, 31, 1, 1, 800, QVariant(), 1));
        const ArquivoGerado r = gerarARP(amb);
        Arp10 e;
        e.publicacao = QStringLiteral("00000000");
        const QString ch = e.chave;
        // The record 11 price 32,50 is the sum of the unit prices 2,50 + 30,00. The date is zeros
        // because no request exists, and the discount is "0,00".
        QCOMPARE(r.linhas,
                 (QStringList{e.linha(),
                              arp11(ch, "1", "1", "00000000", "Proposta para todos os itens", "32,50", "1,00", "01", 2),
                              arp12(ch, "1", "1", "Proposta para todos os itens", "800,00", "1,00", "01",
                                    "BRUNO DA SILVA", kBruno, 3),
                              arp20(ch, "1", "1", "Proposta para todos os itens", "0,00", "BRUNO DA SILVA", kBruno, 4),
                              trailer(678, 5)}));
    }

    // An adhesion number typed with its year does not fit the court's four digits: every record
    // of the adhesion is written whole and reported.
    void numeroDaAdesaoLongo()
    {
        AmbienteTeste& amb = *m_amb;
        // "045/2017" keeps only its digits, "0452017", which is seven characters for a four-digit
        // field.
        amb.sql(licitacao(10) + processoDeAdesao(10).com("proclic_orgao_carona", "045/2017"));
        const ArquivoGerado r = gerarARP(amb);
        QCOMPARE(r.linhas.size(), 2);
        // The number starts at offset 6, after "10", the organ "01" and the unit "00".
        QCOMPARE(r.linhas[0].mid(6, 7), QStringLiteral("0452017"));
        // The line is 678 characters plus the 3 extra digits, not truncated.
        QCOMPARE(r.linhas[0].size(), 681);
        // "R.0001" is the only log code, raised for the over-wide record.
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("R.0001")});
    }
};

// Runs the suite without creating a GUI application.
QTEST_GUILESS_MAIN(TesteAdesoes)
#include "tst_adesoes.moc"
