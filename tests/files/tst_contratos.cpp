/*
 * Tests the monthly CON file of contracts against one shared database. Each case inserts contract,
 * amendment, publication and works rows through contrato, aditamento and insercao, then generates
 * March 2017 for an entity through gerarCON. It compares the records and the log entries with
 * expected strings built by Con10, chave and the field helpers. initTestCase loads the
 * municipality and the kBase registers once, and init empties the four contract tables before
 * every case. Offsets read out of record 10 (tipo at 77, modalidade at 397, processo at 896)
 * follow the field order that Con10::linha lays out.
 */
#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// The parties, the procurements a contract may come from, and works the contracts name by their
// serial.
const char* const kBase = R"(
    insert into desfor (codif, nome, estrangeiro, codtip, insmf) values (1, 'PAPELARIA', 'N', '01', '12.345.678/0001-95');
    insert into desfor (codif, nome, estrangeiro, estrangeiro_doc, codtip, insmf)
        values (2, 'SOFTWARE ANDINO', 'S', 'AR-30-7123', '01', '99.999.999/0001-99');
    insert into desfor (codif, nome, estrangeiro, codtip, insmf) values (3, 'ARTISTA', 'N', '02', '862.734.910-04');
    insert into cadlic (numlic, licit, artigo_inciso) values (1, 'DISPENSA DE LICITAÇÃO', 'Art. 24, inciso II');
    insert into cadlic (numlic, licit, artigo_inciso) values (2, 'INEXIGIBILIDADE DE LICITAÇÃO', 'Art. 25, inciso I');
    insert into cadlicitacao (nlicitacao, numlic) values (1, 1);
    insert into cadlicitacao (nlicitacao, numlic) values (2, 2);
    insert into cadobra (numero, ano, empresa, codlo, sequencial) values (4, 2016, 1, 2, 104);
    insert into cadobra (numero, ano, empresa, codlo, sequencial) values (5, 2017, 1, 2, 105);
)";

using Colunas = ColunasLinha;

// A complete contract of the city hall starting on 10 March 2017, a pregão with its process.
QString contrato(const char* codigo, const Colunas& outros = {})
{
    // Builds an insert into contratos for a contract of empresa 1, unit 2 and supplier 1, in force
    // from 10 March to 31 December 2017. The tests pass in outros the columns they change, for
    // instance a null QVariant to leave dtpubl empty.
    return insercao(QStringLiteral("contratos"),
                    {
                        {"codigo", QString::fromLatin1(codigo)},
                        {"empresa", 1},
                        {"contratonum", QStringLiteral("12/2017")},
                        {"ano", 2017},
                        {"codloco", 2},
                        {"codif", 1},
                        {"vigeni", QDate(2017, 3, 10)},
                        {"vigenf", QDate(2017, 12, 31)},
                        {"dtpubl", QDate(2017, 3, 12)},
                        {"objeto", QStringLiteral("MATERIAL DE EXPEDIENTE")},
                        {"valcon", 15000.5},
                        {"modali", QStringLiteral("PREGÃO PRESENCIAL")},
                        {"proclic", QStringLiteral("000123/17")},
                        {"nproli", QStringLiteral("45/2017")},
                        {"seqtce", 7},
                        {"assunto", 5},
                        {"tipoco", QStringLiteral("01")},
                    },
                    outros);
}

// Builds an insert for one amendment of the contract with code contrato. By default it is a term
// extension dated 20 March 2017 that ends on 30 June 2018 with value zero, and its justif is the
// text CON writes as the amendment's object.
QString aditamento(int codigo, const char* contrato, const Colunas& outros = {})
{
    return insercao(QStringLiteral("contratosaditamento"),
                    {
                        {"codigo", codigo},
                        {"contrato", QString::fromLatin1(contrato)},
                        {"termo", QStringLiteral("00001/17")},
                        {"dtlan", QDate(2017, 3, 20)},
                        {"dataencerramento", QDate(2018, 6, 30)},
                        {"justif", QStringLiteral("PRORROGAÇÃO DO PRAZO")},
                        {"valor", 0},
                        {"tipohist", QStringLiteral("Prorrogação de Prazo")},
                    },
                    outros);
}

// CON's record 10 of the default contract, as each test changes it.
struct Con10 {
    // Each default is what the row from contrato turns into, so a case copies the struct and
    // changes only the fields its own data moves.
    QString orgao = QStringLiteral("01");
    QString unidade = QStringLiteral("02");
    // Contract number 12/2017 without its slash, handed to n for the 20-character field.
    QString numero = n(QStringLiteral("122017"), 20);
    QString ano = QStringLiteral("2017");
    // The digits of supplier 1's insmf 12.345.678/0001-95. Supplier 3's shorter number is expected
    // zero-filled to 14, as c3 shows.
    QString documento = QStringLiteral("12345678000195");
    // firmatura and inicio both come from vigeni, publicacao from dtpubl and fim from vigenf, all
    // written as ddMMyyyy.
    QString firmatura = QStringLiteral("10032017");
    QString publicacao = QStringLiteral("12032017");
    QString inicio = QStringLiteral("10032017");
    QString fim = QStringLiteral("31122017");
    // 1 marks a contract and 2 an amendment; detalhes reads this digit at offset 77.
    QString tipo = QStringLiteral("1");
    QString objeto = QStringLiteral("MATERIAL DE EXPEDIENTE");
    QString valor = v(QStringLiteral("15000,50"));
    // Supplier name in 50 characters plus a type digit: supplier 1 (codtip 01) gives 2, supplier 3
    // (codtip 02) gives 1, and the foreign supplier 2 gives 3.
    QString credor = s(QStringLiteral("PAPELARIA"), 50) + "2";
    // 13 is what modali PREGÃO PRESENCIAL maps to; fundamento stays 00 when there is neither
    // inciso nor numlic.
    QString modalidade = QStringLiteral("13");
    QString fundamento = QStringLiteral("00");
    // Legal basis text, empty by default. linha writes it twice, padded to 250 and to 245, the two
    // widths modalidadeFundamentoEProcesso checks.
    QString texto;
    // proclic 000123/17 becomes the number zero-filled to eight digits, then the year 17 written
    // as 2017.
    QString processo = QStringLiteral("00000123") + "2017";
    QString procAdm = n(QStringLiteral("452017"), 20);
    // instrumento is seqtce 7 in three digits, and assunto is column assunto 5 in two.
    QString instrumento = QStringLiteral("007");
    QString assunto = QStringLiteral("05");
    // Line number in the file, written by seq at the end of the record.
    int sequencia = 1;

    // Lays the fields out in file order. Summing the widths, tipo falls at offset 77
    // (2+2+2+20+4+1+14+8+8+8+8), modalidade at 397, the two text halves at 401 and 651, and
    // processo at 896. The whole record is 939 characters when processo has its usual 12.
    QString linha() const
    {
        return QStringLiteral("10") + orgao + unidade + numero + ano + "1" + documento + firmatura + publicacao +
               inicio + fim + tipo + s(objeto, 255) + valor + credor + modalidade + fundamento + s(texto, 250) +
               s(texto, 245) + processo + procAdm + instrumento + assunto + seq(sequencia);
    }
};

// What the records 11, 21 and 23 of the default contract open with.
QString chave(const char* tipo, const QString& unidade = QStringLiteral("02"),
              const QString& numero = n(QStringLiteral("122017"), 20))
{
    // Record type, orgão 01, unit, number, year 2017 and the 1 that follows the year in record 10.
    // The year is fixed, so the key only fits contracts of 2017.
    return QString::fromLatin1(tipo) + "01" + unidade + numero + "2017" + "1";
}

ArquivoGerado gerarCON(AmbienteTeste& amb, int entidade = 1)
{
    // Always the monthly CON of March, named CON0317.txt; the rows from contrato belong to entity
    // 1 unless a case changes empresa.
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("CON"), QStringLiteral("03"), entidade);
}

QString texto(const char* codigo)
{
    // The expected legal texts are taken from TDMArqs::Retorna_fundamento_legal itself, so the
    // cases check where and when a text is written rather than spelling out its wording.
    return TDMArqs::Retorna_fundamento_legal(QString::fromLatin1(codigo));
}

} // namespace

// Qt Test runs initTestCase once and init before each private slot, and feeds the rows of a slot
// ending in _data to the slot of the same name.
class TesteContratos : public QObject {
    Q_OBJECT
    // One database for every case: the registers of kBase stay, the rows a case adds go.
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        // kMunicipioTeste goes first, then the parties, procurements and works that kBase adds.
        m_amb->sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kBase));
    }
    void init()
    {
        // Without this, the contracts of one case would appear in the next case's file and shift
        // its sequence numbers and log lines.
        m_amb->sql(QStringLiteral("delete from contratos; delete from contratosaditamento; "
                                  "delete from contratos_publicacoes; delete from contratos_obra;"));
    }

    // The contracts starting in March 2017 and the amendments of March 2017, by unit, number, year
    // and kind: an amendment takes its object from its justification, else from its contract; a
    // contract without publication date, its earliest publication.
    void contratosEAditamentos()
    {
        AmbienteTeste& amb = *m_amb;
        // C2 began in 2016, so it reaches the file only through its March amendments 1 and 2;
        // amendment 3 is dated April and stays out.
        amb.sql(contrato("C1") +
                contrato("C2", {{"contratonum", QStringLiteral("7/2016")},
                                {"ano", 2016},
                                {"vigeni", QDate(2016, 5, 2)},
                                {"vigenf", QDate(2017, 4, 30)},
                                {"codif", 2}}) +
                aditamento(1, "C2", {{"valor", 2500}, {"tipohist", QStringLiteral("ACRÉSCIMO")}}) +
                aditamento(2, "C2", {{"justif", QStringLiteral("  ")}, {"dtlan", QDate(2017, 3, 5)}}) +
                aditamento(3, "C2", {{"dtlan", QDate(2017, 4, 1)}}) +
                contrato("C3", {{"contratonum", QStringLiteral("15/2017")}, {"dtpubl", QVariant()}, {"codif", 3}}) +
                insercao(QStringLiteral("contratos_publicacoes"),
                         {{"codigo", 1}, {"contrato", QStringLiteral("C3")}, {"dtpub", QDate(2017, 3, 20)}}) +
                insercao(QStringLiteral("contratos_publicacoes"),
                         {{"codigo", 2}, {"contrato", QStringLiteral("C3")}, {"dtpub", QDate(2017, 3, 15)}}) +
                insercao(QStringLiteral("contratos_publicacoes"),
                         {{"codigo", 3}, {"contrato", QStringLiteral("C1")}, {"dtpub", QDate(2017, 3, 11)}}) +
                // Starting in April, in March of last year, or the council's.
                contrato("C4", {{"vigeni", QDate(2017, 4, 1)}}) + contrato("C5", {{"vigeni", QDate(2016, 3, 10)}}) +
                contrato("C6", {{"empresa", 2}}));
        // The name carries the month 03 and the year 17 of the generation.
        const ArquivoGerado r = gerarCON(amb);
        QCOMPARE(r.nome, QStringLiteral("CON0317.txt"));

        // C1 keeps its own dtpubl of 12 March even though it also has an earlier publication of 11
        // March.
        const Con10 c1;
        Con10 c3;
        c3.numero = n(QStringLiteral("152017"), 20);
        // C3 has no dtpubl, so the earlier of its two publications is used: 15 March rather than
        // 20 March.
        c3.publicacao = QStringLiteral("15032017");
        c3.credor = s(QStringLiteral("ARTISTA"), 50) + "1";
        c3.documento = QStringLiteral("00086273491004");
        c3.sequencia = 2;
        Con10 acrescimo;
        acrescimo.numero = n(QStringLiteral("72016"), 20);
        acrescimo.ano = QStringLiteral("2016");
        // Foreign supplier 2 is known by the digits of its estrangeiro_doc AR-30-7123, zero-filled
        // to 14.
        acrescimo.documento = QStringLiteral("00000000307123");
        acrescimo.credor = s(QStringLiteral("SOFTWARE ANDINO"), 50) + "3";
        acrescimo.tipo = QStringLiteral("2");
        // An amendment's firmatura and inicio are its dtlan, its fim is its dataencerramento, its
        // objeto its justification and its valor its own value.
        acrescimo.firmatura = acrescimo.inicio = QStringLiteral("20032017");
        acrescimo.fim = QStringLiteral("30062018");
        acrescimo.objeto = QStringLiteral("PRORROGAÇÃO DO PRAZO");
        acrescimo.valor = v(QStringLiteral("2500,00"));
        acrescimo.sequencia = 3;
        Con10 semJustificativa = acrescimo;
        semJustificativa.firmatura = semJustificativa.inicio = QStringLiteral("05032017");
        // Amendment 2's justification is blank, so the contract's object is written instead, and
        // its value is the default zero.
        semJustificativa.objeto = QStringLiteral("MATERIAL DE EXPEDIENTE");
        semJustificativa.valor = v(QStringLiteral("0,00"));
        semJustificativa.sequencia = 5;
        // Each amendment of the month is followed by the extensions of its contract.
        const QString prorrogacao = QStringLiteral("21") + "01" + "02" + n(QStringLiteral("72016"), 20) + "2016" + "1" +
                                    "0001" + "05032017" + "0426" + brancos(886);
        // The extension written is amendment 2, the March Prorrogação de Prazo: term 0001, dated 5
        // March, with 426 days from C2's end on 30 April 2017 to the new end on 30 June 2018. The
        // ACRÉSCIMO adds no record 21, and the same line follows both amendments, each time with
        // its own sequence number.
        QCOMPARE(r.linhas, (QStringList{c1.linha(), c3.linha(), acrescimo.linha(), prorrogacao + seq(4),
                                        semJustificativa.linha(), prorrogacao + seq(6), trailer(939, 7)}));
        QVERIFY(r.log.empty());
    }

    // The modality by the contracts' own table, the legal basis and the process number and year,
    // and what is logged of them.
    void modalidadeFundamentoEProcesso_data()
    {
        // The first five columns are the contract's inputs; the rest are the expected modalidade,
        // fundamento, text, processo field and log codes.
        QTest::addColumn<QString>("modali");
        QTest::addColumn<QVariant>("inciso");
        QTest::addColumn<QVariant>("numlic");
        QTest::addColumn<QVariant>("proclic");
        QTest::addColumn<QVariant>("nproli");
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("fundamento");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("processo");
        QTest::addColumn<QStringList>("log");

        const QVariant nulo;
        // The default proclic 000123/17 gives number 00000123 and year 2017.
        const QString pregao = QStringLiteral("00000123") + "2017";
        QTest::newRow("OUTRO NÃO APLICÁVEL")
            << "OUTRO NÃO APLICÁVEL" << nulo << nulo << QVariant("000123/17") << QVariant("45/2017") << "00"
            << "00" << QString() << pregao << QStringList();
        QTest::newRow("OUTRO - DISPENSA")
            << "OUTRO - DISPENSA" << QVariant("04") << nulo << QVariant("000123/17") << QVariant("45/2017") << "10"
            << "04" << texto("04") << pregao << QStringList();
        QTest::newRow("modalidade desconhecida")
            << "CONVITE" << nulo << nulo << QVariant("000123/17") << QVariant("45/2017") << "00"
            << "00" << QString() << pregao << QStringList();
        QTest::newRow("INCISO 02") << "DISPENSA DE LICITAÇÃO" << QVariant("02") << QVariant(1) << QVariant("000123/17")
                                   << QVariant("45/2017") << "10"
                                   << "02" << texto("02") << pregao << QStringList();
        // An empty inciso gives 00 and logs M.CON.0004, even though numlic 1 would give 02 through
        // its article when inciso is null.
        QTest::newRow("INCISO vazio") << "DISPENSA DE LICITAÇÃO" << QVariant("") << QVariant(1) << QVariant("000123/17")
                                      << QVariant("45/2017") << "10"
                                      << "00" << QString() << pregao << QStringList{"M.CON.0004"};
        QTest::newRow("licitação, inciso II")
            << "DISPENSA DE LICITAÇÃO" << nulo << QVariant(1) << QVariant("000123/17") << QVariant("45/2017") << "10"
            << "02" << texto("02") << pregao << QStringList();
        QTest::newRow("inexigibilidade, termina em inciso I") << "INEXIGIBILIDADE DE LICITAÇÃO" << nulo << QVariant(2)
                                                              << QVariant("000123/17") << QVariant("45/2017") << "11"
                                                              << "71" << texto("71") << pregao << QStringList();
        QTest::newRow("sem fundamento") << "DISPENSA DE LICITAÇÃO" << nulo << nulo << QVariant("000123/17")
                                        << QVariant("45/2017") << "10"
                                        << "00" << QString() << pregao << QStringList{"M.CON.0004"};
        // With proclic null, the process comes from nproli 122018 and is expected as number 12
        // with year 2017.
        QTest::newRow("NPROLI 122018") << "DISPENSA DE LICITAÇÃO" << QVariant("02") << nulo << nulo
                                       << QVariant("122018") << "10"
                                       << "02" << texto("02") << QStringLiteral("00000012") + "2017" << QStringList();
        QTest::newRow("ano só ao fim") << "PREGÃO" << nulo << nulo << QVariant("120171/17") << QVariant("45/2017")
                                       << "13"
                                       << "00" << QString() << QStringLiteral("00120171") + "2017" << QStringList();
        // A zeroed proclic falls back to nproli, and 0000452017 gives number 00000045 with year
        // 2017.
        QTest::newRow("processo zerado, processo administrativo sem zeros à esquerda")
            << "DISPENSA DE LICITAÇÃO" << QVariant("02") << nulo << QVariant("000000/17") << QVariant("0000452017")
            << "10"
            << "02" << texto("02") << QStringLiteral("00000045") + "2017" << QStringList();
        // Twelve digits fill the whole number part with 2017 after them, so processo takes 16
        // characters and R.0001 is logged.
        QTest::newRow("processo zerado, processo administrativo de 12 dígitos")
            << "DISPENSA DE LICITAÇÃO" << QVariant("02") << nulo << QVariant("000000/17") << QVariant("123456789012")
            << "10"
            << "02" << texto("02") << QStringLiteral("123456789012") + "2017" << QStringList{"R.0001"};
        // With both process columns null, number and year are written as zeros, and nothing is
        // logged for PREGÃO.
        QTest::newRow("outra modalidade sem processo")
            << "PREGÃO" << nulo << nulo << nulo << QVariant("45/2017") << "13"
            << "00" << QString() << QStringLiteral("00000000") + "0000" << QStringList();
    }
    void modalidadeFundamentoEProcesso()
    {
        QFETCH(QString, modali);
        QFETCH(QVariant, inciso);
        QFETCH(QVariant, numlic);
        QFETCH(QVariant, proclic);
        QFETCH(QVariant, nproli);
        QFETCH(QString, modalidade);
        QFETCH(QString, fundamento);
        QFETCH(QString, texto);
        QFETCH(QString, processo);
        QFETCH(QStringList, log);
        AmbienteTeste& amb = *m_amb;
        // Columns are stored as text: a non-null value becomes its string, and a null stays null
        // so the column is left empty.
        const auto textoOuNulo = [](const QVariant& v) { return v.isNull() ? v : QVariant(v.toString()); };
        amb.sql(contrato("C1", {{"modali", modali},
                                {"inciso", textoOuNulo(inciso)},
                                {"numlic", numlic},
                                {"proclic", textoOuNulo(proclic)},
                                {"nproli", textoOuNulo(nproli)}}));
        const ArquivoGerado r = gerarCON(amb);
        const QString linha = r.linhas.value(0);
        // Offsets follow Con10::linha: modalidade at 397, fundamento at 399, the text halves at
        // 401 and 651, and processo at 896.
        QCOMPARE(linha.mid(397, 2), modalidade);
        QCOMPARE(linha.mid(399, 2), fundamento);
        QCOMPARE(linha.mid(401, 250), s(texto, 250));
        QCOMPARE(linha.mid(651, 245), s(texto, 245));
        QCOMPARE(linha.mid(896, processo.size()), processo);
        // The record length moves with the processo width: 939 for the usual 12 characters, 943
        // for the 16 of the twelve-digit row.
        QCOMPARE(linha.size(), 939 + processo.size() - 12);
        QCOMPARE(r.codigosLog(), log);
    }

    // A works contract's works (sub-subject 99 with its detail), its extensions (term, date and
    // days added) and its cancellations (no date, zero, the value), below its record 10 and below
    // the record 10 of each of its amendments of the month. A contract without unit keeps its
    // details; another contract written alike takes none of them.
    void detalhes()
    {
        AmbienteTeste& amb = *m_amb;
        // C1 has no unit, so its keys carry unit 00. It is a works contract (tipoco 03) with
        // sub-subject 99, works 4, and cancellation number 3 on 28 March.
        amb.sql(contrato("C1", {{"codloco", QVariant()},
                                {"tipoco", QStringLiteral("03")},
                                {"tipocoobra", QStringLiteral("99")},
                                {"objeti", QStringLiteral("DRENAGEM PLUVIAL")},
                                {"numobra", 4},
                                {"numanu", QStringLiteral("3")},
                                {"dtanula", QDate(2017, 3, 28)}}) +
                insercao(QStringLiteral("contratos_obra"), {{"contrato", QStringLiteral("C1")}, {"codobra", 105}}) +
                insercao(QStringLiteral("contratos_obra"), {{"contrato", QStringLiteral("C1")}, {"codobra", 104}}) +
                aditamento(1, "C1") +
                aditamento(2, "C1",
                           {{"termo", QStringLiteral("00000/00")},
                            {"valor", -300},
                            {"tipohist", QStringLiteral("CANCELAMENTO")},
                            {"dtlan", QDate(2017, 3, 28)},
                            {"justif", QStringLiteral("CANCELAMENTO PARCIAL")}}) +
                // Written alike: no number of its own, its key's first four the same.
                contrato("0045A", {{"contratonum", QVariant()}, {"vigeni", QDate(2017, 2, 1)}}) +
                aditamento(3, "0045A",
                           {{"termo", QStringLiteral("00002/17")},
                            {"dataencerramento", QDate(2017, 12, 1)},
                            {"dtlan", QDate(2017, 3, 2)}}) +
                aditamento(4, "0045A", {{"termo", QStringLiteral("00003/17")}, {"dataencerramento", QVariant()}}) +
                contrato("0045B", {{"contratonum", QVariant()}}));
        const ArquivoGerado r = gerarCON(amb);
        QStringList tipos;
        // Each record's type, and for a record 10 also the contract-or-amendment digit at offset
        // 77.
        for (const QString& l : r.linhas)
            tipos << l.left(2) + (l.startsWith(u"10") ? u'/' + l.mid(77, 1) : QString());
        // C1 gives three blocks (itself and amendments 1 and 2), each repeating its works,
        // extension and cancellation. Then comes 0045B alone, followed by amendments 3 and 4 of
        // 0045A, each with both of 0045A's extensions.
        QCOMPARE(tipos, (QStringList{"10/1", "11", "11", "21",   "23",   "10/2", "11", "11",   "21", "23", "10/2", "11",
                                     "11",   "21", "23", "10/1", "10/2", "21",   "21", "10/2", "21", "21", "99"}));

        const QString semUnidade = QStringLiteral("00");
        // Both works records carry 0004, the contract's numobra, while the years are those of
        // works 104 (2016) and 105 (2017). Works 104 comes first although it was inserted second.
        QCOMPARE(r.linhas[1], chave("11", semUnidade) + "99" + "0004" + "2016" +
                                  s(QStringLiteral("DRENAGEM PLUVIAL"), 200) + brancos(692) + seq(2));
        QCOMPARE(r.linhas[2], chave("11", semUnidade) + "99" + "0004" + "2017" +
                                  s(QStringLiteral("DRENAGEM PLUVIAL"), 200) + brancos(692) + seq(3));
        // Extension from amendment 1: term 0001, dated 20 March, with 181 days from C1's end on 31
        // December 2017 to 30 June 2018.
        QCOMPARE(r.linhas[3], chave("21", semUnidade) + "0001" + "20032017" + "0181" + brancos(886) + seq(4));
        // Cancellation: number 3 and date 28 March from the contract's numanu and dtanula, no new
        // end, a zero, then 300, which is amendment 2's -300 without its sign.
        QCOMPARE(r.linhas[4], chave("23", semUnidade) + "0003" + "28032017" + "00000000" + v(QStringLiteral("0,00")) +
                                  v(QStringLiteral("300,00")) + brancos(856) + seq(5));
        // A negative term loses its sign; no new end, no days.
        const QString alike = n(45, 20);
        // Amendment 3 ends on 1 December, 30 days before 0045A's end on 31 December, and is
        // written as 0030.
        QCOMPARE(r.linhas[17],
                 chave("21", QStringLiteral("02"), alike) + "0002" + "02032017" + "0030" + brancos(886) + seq(18));
        // Amendment 4 has no dataencerramento, so its days are 0000.
        QCOMPARE(r.linhas[18],
                 chave("21", QStringLiteral("02"), alike) + "0003" + "20032017" + "0000" + brancos(886) + seq(19));
        // 0045B has no contratonum, so its number is 45, taken from the first four characters of
        // its code. 0045A's extensions do not appear in 0045B's block.
        QCOMPARE(r.linhas[15].mid(6, 20), alike);

        // The contract without unit and its two amendments.
        QCOMPARE(r.codigosLog(), (QStringList{"M.CON.0001", "M.CON.0001", "M.CON.0001"}));
    }

    // Each check with the data that makes it fail, in the order they run: every entry with its
    // texts, at the line the record takes. Contracts that lack everything log every check that
    // applies to them, in that order.
    void verificacoes()
    {
        AmbienteTeste& amb = *m_amb;
        // Each case gives the contract number N/2017, the columns that make it fail, the codes
        // expected in check order, and the file line its entries carry.
        const struct {
            int numero;
            Colunas colunas;
            QStringList codigos;
            int linha; // the contracts without unit come first
        } casos[] = {
            {1, {{"codloco", 99}}, {"M.CON.0001"}, 1},
            {2, {{"objeto", QStringLiteral("  ")}}, {"M.CON.0002", "M.CON.0003"}, 4},
            {3,
             {{"modali", QStringLiteral("OUTRO NÃO APLICÁVEL - DISPENSA")},
              {"proclic", QVariant()},
              {"nproli", QVariant()}},
             {"M.CON.0005", "M.CON.0006"},
             5},
            {4, {{"modali", QStringLiteral("INEXIGIBILIDADE")}, {"inciso", QStringLiteral(" ")}}, {"M.CON.0004"}, 6},
            {5, {{"proclic", QVariant()}, {"nproli", QVariant()}}, {"M.CON.0006"}, 7},
            {6, {{"assunto", QVariant()}}, {"M.CON.0007"}, 8},
            {7, {{"tipoco", QStringLiteral("03")}, {"numobra", 5}}, {"M.CON.0008"}, 10},
            {9,
             {{"codloco", QVariant()},
              {"objeto", QVariant()},
              {"modali", QStringLiteral("OUTRO NÃO APLICÁVEL - DISPENSA")},
              {"proclic", QVariant()},
              {"nproli", QVariant()},
              {"assunto", QVariant()}},
             {"M.CON.0001", "M.CON.0002", "M.CON.0003", "M.CON.0005", "M.CON.0006", "M.CON.0007"},
             3},
            {10,
             {{"codloco", QVariant()},
              {"objeto", QVariant()},
              {"modali", QStringLiteral("INEXIGIBILIDADE")},
              {"proclic", QVariant()},
              {"nproli", QVariant()},
              {"assunto", QVariant()}},
             {"M.CON.0001", "M.CON.0002", "M.CON.0003", "M.CON.0004", "M.CON.0006", "M.CON.0007"},
             2},
        };
        // Description and problem text for each code. The problem ends with the contract's number
        // and year, which are appended when the expected entries are built.
        const QHash<QString, std::pair<QString, QString>> textos{
            {"M.CON.0001", {"Campo \"Unidade\" Inválido", "Unidade Orçamentária não informada para o Contrato "}},
            {"M.CON.0002", {"Campo \"objeto\" Inválido", "Campo Objeto não informado para o Contrato "}},
            {"M.CON.0003", {"Campo \"Objeto\" Inválido", "Campo Objeto não informado para o Contrato "}},
            {"M.CON.0004", {"Campo \"Inciso\" Inválido", "Campo Inciso não informado para o Contrato "}},
            {"M.CON.0005",
             {"Campo \"N.Processo Licitatório\" Inválido",
              "Campo \"N.Processo Licitatório não informado para o Contrato "}},
            {"M.CON.0006",
             {"Campo \"Processo Administrativo\" Inválido",
              "Campo Processo Administrativo não informado para o Contrato "}},
            {"M.CON.0007", {"Campo \"Assunto\" Inválido", "Campo Assunto não informado para o Contrato "}},
            {"M.CON.0008", {"Campo \"SubAssunto\" Inválido", "Campo SubAssunto não informado para o Contrato "}},
        };
        QString script;
        for (const auto& c : casos) {
            Colunas colunas = c.colunas;
            // Distinct numbers keep each case's record and log entries apart, and each problem
            // text ends in N/2017/2017.
            colunas.append({"contratonum", QStringLiteral("%1/2017").arg(c.numero)});
            script += contrato(qPrintable(QStringLiteral("C%1").arg(c.numero)), colunas);
        }
        script += insercao(QStringLiteral("contratos_obra"), {{"contrato", QStringLiteral("C7")}, {"codobra", 105}});
        amb.sql(script);
        const ArquivoGerado r = gerarCON(amb);

        struct Entrada {
            QString codigo, descricao, problema, solucao, tipo, arquivo;
            int linha;
            bool operator==(const Entrada&) const = default;
        };
        // QMap iterates by ascending line, so the expected list comes out in file order, with each
        // line's codes in check order.
        QMap<int, QList<Entrada>> porLinha;
        for (const auto& c : casos)
            for (const QString& codigo : c.codigos)
                porLinha[c.linha].append(
                    {codigo, textos[codigo].first, textos[codigo].second + QStringLiteral("%1/2017/2017").arg(c.numero),
                     QStringLiteral("Entre no Módulo Contas > Menu Cadastros Auxiliares > 11 - Contratos e informe"),
                     "E", "CON0317.txt", c.linha});
        QList<Entrada> esperadas;
        for (const QList<Entrada>& entradas : porLinha)
            esperadas += entradas;
        QList<Entrada> obtidas;
        for (const EntradaLog& e : r.log)
            obtidas.append({e.erro, e.descricao, e.problema, e.solucao, e.tipo, e.arquivo, e.linha});
        QCOMPARE(obtidas, esperadas);
        // Nine records 10, C7's works record and the trailer; the works record at index 9 holds
        // the 1 that closes its key, then 00 for the missing sub-subject, works 0005 and 2017.
        QCOMPARE(r.linhas.size(), 11);
        // The works record without sub-subject is written all the same.
        QCOMPARE(r.linhas[9].mid(30, 11), QStringLiteral("1") + "00" + "0005" + "2017");
    }
};

// Builds main without a GUI event loop; the .moc include below supplies the Q_OBJECT code for this
// file's class.
QTEST_GUILESS_MAIN(TesteContratos)
#include "tst_contratos.moc"
