/*
 * Tests the writing of the monthly works file (COB) and the file of commitments bound to works or
 * contracts (EOC) for March 2017. One AmbienteTeste is built once with the test municipality and
 * kBase, and init clears the works, inspectors and commitments before each case. The helpers obra,
 * fiscal and empenho turn a row of default columns, overlaid by the case's own, into insert
 * statements. gerar then produces the file for an entity. The cases compare its lines, rebuilt
 * through Cob10 or chaveEOC, and its log entries.
 */
#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// The municipality of the tests, a budget line of works of the city hall (unit 02) and one of the
// council, a creditor, and the inspectors the works may name.
const char* const kBase = R"(
    insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ, fongrupo, foncodigo)
        values (1, 1, 2, 'N', '0004', '15', '451', '1002', '1', '00');
    insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ, fongrupo, foncodigo)
        values (2, 2, 1, 'N', '0006', '01', '031', '2009', '1', '00');
    insert into desfor (codif, nome, estrangeiro, codtip, insmf) values (1, 'CONSTRUTORA', 'N', '01', '23.456.789/0001-06');
    insert into cadfiscal (codigo, nome, cpf) values (1, 'FISCAL SEM FIM', '111.444.777-35');
    insert into cadfiscal (codigo, nome, cpf) values (2, 'FISCAL ATÉ O DIA 15', '529.982.247-25');
    insert into cadfiscal (codigo, nome, cpf) values (3, 'MARIA FISCAL', '153.509.460-56');
    insert into cadfiscal (codigo, nome, cpf) values (4, 'FISCAL SEGUINTE', '098.765.432-98');
    insert into cadfiscal (codigo, nome, cpf) values (5, null, '862.734.910-04');
    insert into cadfiscal (codigo, nome, cpf) values (6, 'FISCAL SEM CPF', '  ');
)";

using Colunas = ColunasLinha;

// A complete works of the city hall registered on 10 March 2017, with the test's columns over
// these.
QString obra(int numero, const Colunas& outros = {})
{
    // With empresa 1 and codlo 2 the works belongs to the city hall's unit 02, which is why Cob10
    // defaults to órgão "01" and unit "02"; a codlo with no unit, or none, gives "00" in cobDoMes.
    return insercao(QStringLiteral("cadobra"),
                    {
                        {"numero", numero},
                        {"ano", 2017},
                        {"empresa", 1},
                        {"codlo", 2},
                        {"data", QDate(2017, 3, 10)},
                        {"descricao", QStringLiteral("PAVIMENTAÇÃO DA RUA 7")},
                        {"lat_inicial", QStringLiteral("-16.6799")},
                        {"long_inicial", QStringLiteral("-49.2550")},
                        {"unidade", QStringLiteral("01 - M2")},
                        {"quant", 350},
                        {"localizacao", QStringLiteral("RUA 7, DO Nº 1 AO 300")},
                        {"bairro", QStringLiteral("SETOR CENTRAL")},
                    },
                    outros);
}

// A null dtfim is passed as such; in cobDoMes an inspector with no end date is not picked, and
// works 7 gets inspector 3, whose assignment ends on 31 March.
QString fiscal(int numobra, int numfiscal, const QVariant& dtfim)
{
    return insercao(QStringLiteral("cadobrafiscal"),
                    {{"numobra", numobra}, {"numfiscal", numfiscal}, {"dtfim", dtfim}});
}

// COB's record of the default works as each test changes it.
struct Cob10 {
    // The defaults mirror obra's: latitude "-16.6799" becomes "00166799" by its digits, quant 350
    // becomes "00350", and unit "01 - M2" becomes "01".
    QString orgao = QStringLiteral("01");
    QString unidade = QStringLiteral("02");
    int numero = 1;
    int ano = 2017;
    QString descricao = QStringLiteral("PAVIMENTAÇÃO DA RUA 7");
    QString latitude = QStringLiteral("00166799");
    QString longitude = QStringLiteral("00492550");
    QString medida = QStringLiteral("01");
    QString quant = QStringLiteral("00350");
    QString localizacao = QStringLiteral("RUA 7, DO Nº 1 AO 300");
    QString bairro = QStringLiteral("SETOR CENTRAL");
    // Left empty, with the CPF as zeros, the record stands for a works that has no valid
    // inspector.
    QString nomeFiscal;
    QString cpfFiscal = QStringLiteral("00000000000");
    int sequencia = 1;

    // Laid out this way, latitude begins at offset 114 and the unit of measure at offset 130, the
    // offsets the cases read with mid.
    QString linha() const
    {
        return QStringLiteral("10") + orgao + unidade + n(numero, 4) + n(ano, 4) + s(descricao, 100) + latitude +
               longitude + medida + quant + s(localizacao, 100) + s(bairro, 20) + s(nomeFiscal, 50) + cpfFiscal +
               seq(sequencia);
    }
};

ArquivoGerado gerar(AmbienteTeste& amb, const char* codigo, int entidade = 1)
{
    // The file name follows the month and year: code "COB" for month "03" gives "COB0317.txt".
    // Entity 1 is the city hall and 2 the council, as in kBase.
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QString::fromLatin1(codigo), QStringLiteral("03"), entidade);
}

// A commitment of March 2017 on the works line, with the test's columns over these.
QString empenho(int pkemp, const Colunas& outros = {})
{
    // pkemp is also used as nempg, so the number written in the records equals the key. The
    // default element 4, 4, 90, 51, 01 is the "44905101" of chaveEOC.
    return insercao(QStringLiteral("despes"),
                    {
                        {"pkemp", pkemp},
                        {"ficha", 1},
                        {"nempg", pkemp},
                        {"datae", QDate(2017, 3, 10)},
                        {"vadem", 1000},
                        {"categoria", QStringLiteral("4")},
                        {"grupo", QStringLiteral("4")},
                        {"modalidade", QStringLiteral("90")},
                        {"elemento", QStringLiteral("51")},
                        {"desdobro", QStringLiteral("01")},
                        {"vingrupo", QStringLiteral("000")},
                        {"codif", 1},
                        {"tpem", QStringLiteral("OR")},
                        {"licit", QStringLiteral("OBRA CONVITE")},
                    },
                    outros);
}

// The classification and number every EOC record of a commitment on the works line opens with.
QString chaveEOC(const char* tipo, int nempg)
{
    // The parts are the classification of desdis ficha 1 (programa 0004, órgão 01, unit 02, função
    // 15, subfunção 451, projeto/atividade 1002) and empenho's default element, so the prefix only
    // holds for commitments left on ficha 1 and that element.
    return QString::fromLatin1(tipo) + "0004" + "01" + "02" + "15" + "451" + "1002" + "44905101" + n(nempg, 6);
}

} // namespace

class TesteObras : public QObject {
    Q_OBJECT
    // One database for every case: the registers of kBase stay, the rows a case adds go.
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        // The base registers are inserted only here, so a case may read them but must not delete
        // them.
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kBase));
    }
    // The contracts are not cleared here, so each EOC case deletes and fills them itself.
    void init() { m_amb->sql(QStringLiteral("delete from cadobra; delete from cadobrafiscal; delete from despes;")); }

    // The works registered in March 2017, by year and number, each with the first inspector whose
    // assignment lasts to the month's end; the works' court codes are joined loosely.
    void cobDoMes()
    {
        AmbienteTeste& amb = *m_amb;
        // Left out of the city hall's March file: 8 (28 February), 9 (1 April), 10 (March 2016),
        // 11 (the council's) and 12 (no date). Works 3 of 2016, registered on 31 March, is kept,
        // as is works 5 of 1 March.
        amb.sql(
            obra(7) + fiscal(7, 1, QVariant()) + fiscal(7, 2, QDate(2017, 3, 15)) + fiscal(7, 3, QDate(2017, 3, 31)) +
            fiscal(7, 4, QDate(2018, 12, 31)) + fiscal(7, 0, QDate(2018, 12, 31)) + // no inspector of that number
            obra(3, {{"ano", 2016}, {"codlo", 99}, {"data", QDate(2017, 3, 31)}}) +
            obra(5, {{"codlo", QVariant()}, {"data", QDate(2017, 3, 1)}}) + fiscal(5, 4, QDate(2017, 4, 1)) +
            obra(8, {{"data", QDate(2017, 2, 28)}}) + obra(9, {{"data", QDate(2017, 4, 1)}}) +
            obra(10, {{"data", QDate(2016, 3, 10)}}) + obra(11, {{"empresa", 2}}) + obra(12, {{"data", QVariant()}}));
        const ArquivoGerado r = gerar(amb, "COB");
        QCOMPARE(r.nome, QStringLiteral("COB0317.txt"));
        Cob10 antiga;
        antiga.numero = 3;
        antiga.ano = 2016;
        antiga.unidade = QStringLiteral("00");
        Cob10 semUnidade;
        semUnidade.numero = 5;
        semUnidade.unidade = QStringLiteral("00");
        // Works 5's only inspector ends on 1 April, after the month's end, so he is the one
        // written.
        semUnidade.nomeFiscal = QStringLiteral("FISCAL SEGUINTE");
        semUnidade.cpfFiscal = QStringLiteral("09876543298");
        semUnidade.sequencia = 2;
        Cob10 completa;
        completa.numero = 7;
        completa.nomeFiscal = QStringLiteral("MARIA FISCAL");
        completa.cpfFiscal = QStringLiteral("15350946056");
        completa.sequencia = 3;
        // Works 3 lacks its inspector.
        QCOMPARE(r.linhas, (QStringList{antiga.linha(), semUnidade.linha(), completa.linha(), trailer(324, 4)}));
        QCOMPARE(r.codigosLog(), (QStringList{"M.COB.0009", "M.COB.0010"}));
        QCOMPARE(r.log[0].linha, 1);

        // The council's own works.
        const ArquivoGerado camara = gerar(amb, "COB", 2);
        // Works 11 and the trailer; the council's órgão "02" and the works' unit "02" lead the
        // record.
        QCOMPARE(camara.linhas.size(), 2);
        QCOMPARE(camara.linhas[0].mid(2, 12), QStringLiteral("0202") + "0011" + "2017");
    }

    // Each check of the register, one works per code, in the order of the codes: every entry
    // with its texts, at the line the works' record takes; the record is written all the same.
    // A works with nothing at all gets every entry but the unknown unit's; a unit "02" passes.
    void verificacoesCOB()
    {
        AmbienteTeste& amb = *m_amb;
        // Each case pairs a log code with its texts and the single column of a works that breaks
        // it; for "fiscal" the value is the inspector's number.
        const struct {
            const char* codigo;
            const char* descricao;
            const char* problema;
            const char* coluna;
            QVariant valor;
        } casos[] = {
            {"M.COB.0001", "Campo Descrição da Obra Inválido", "Campo \"Descrição da Obra\" não pode ser vazio",
             "descricao", QStringLiteral("   ")},
            {"M.COB.0002", "Campo Latitude da Obra Inválido", "Campo \"Latitude da Obra\" não pode ser vazio",
             "lat_inicial", QVariant()},
            {"M.COB.0003", "Campo Longitude da Obra Inválido", "", "long_inicial", QStringLiteral("")},
            {"M.COB.0004", "Campo Unidade de Medida da Obra Inválido",
             "Campo \"Unidade de Medida da Obra\" não pode ser vazio", "unidade", QStringLiteral("  ")},
            {"M.COB.0005", "Campo Unidade de Medida da Obra Inválido",
             "Campo \"Unidade de Medida da Obra\" com informação inválida (Valores Aceitos: "
             "01,11,12,21,22,23,31,32,41,42,51,52,53,54)",
             "unidade", QStringLiteral("03 - M3")},
            {"M.COB.0006", "Campo Quantidade da Unidade de Medida da Obra Inválido",
             "Campo \"Quantidade da Unidade de Medida da Obra\" não pode ser vazio", "quant", QVariant()},
            {"M.COB.0007", "Campo Localização da Obra Inválido", "Campo \"Localização da Obra\" não pode ser vazio",
             "localizacao", QVariant()},
            {"M.COB.0008", "Campo Bairro da Obra Inválido", "Campo \"Bairro da Obra\" não pode ser vazio", "bairro",
             QStringLiteral(" ")},
            {"M.COB.0009", "Nome do Fiscal Obra Inválido", "Campo \"Nome do Fiscal da Obra\" não pode ser vazio",
             "fiscal", 5},
            {"M.COB.0010", "CPF do Fiscal Obra Inválido", "Campo \"CPF do Fiscal da Obra\" não pode ser vazio",
             "fiscal", 6},
        };
        QString script;
        int numero = 0;
        for (const auto& c : casos) {
            ++numero;
            // Inspector 5 has a null name and inspector 6 a blank CPF, so each case raises only
            // the one entry.
            if (qstrcmp(c.coluna, "fiscal") == 0) {
                script += obra(numero) + fiscal(numero, c.valor.toInt(), QDate(2017, 12, 31));
                continue;
            }
            script += obra(numero, {{c.coluna, c.valor}});
            // Every other works has its inspector.
            script += fiscal(numero, 3, QDate(2017, 12, 31));
        }
        script += obra(20, {{"descricao", QVariant()},
                            {"lat_inicial", QVariant()},
                            {"long_inicial", QVariant()},
                            {"unidade", QVariant()},
                            {"quant", QVariant()},
                            {"localizacao", QVariant()},
                            {"bairro", QVariant()}});
        script += obra(21, {{"unidade", QStringLiteral("02 - M")}}) + fiscal(21, 3, QDate(2017, 12, 31));
        amb.sql(script);
        const ArquivoGerado r = gerar(amb, "COB");

        struct Entrada {
            QString codigo, descricao, problema, solucao, tipo, arquivo;
            int linha;
            // The defaulted equality lets QCOMPARE report the whole list at once.
            bool operator==(const Entrada&) const = default;
        };
        const auto solucao = [](int obra) {
            return QStringLiteral("Entre no Módulo Contas > Menu Cadastros Auxiliares > 15 - Cadastro de Obras e "
                                  "informe (CodObra: %1/2017)")
                .arg(obra);
        };
        QList<Entrada> esperadas;
        numero = 0;
        for (const auto& c : casos) {
            ++numero;
            // Works n is written as line n, so its entries point at line n.
            esperadas.append({QString::fromLatin1(c.codigo), QString::fromUtf8(c.descricao),
                              QString::fromUtf8(c.problema), solucao(numero), "E", "COB0317.txt", numero});
        }
        for (const auto& c : casos)
            if (qstrcmp(c.codigo, "M.COB.0005") != 0)
                esperadas.append({QString::fromLatin1(c.codigo), QString::fromUtf8(c.descricao),
                                  QString::fromUtf8(c.problema), solucao(20), "E", "COB0317.txt", 11});
        QList<Entrada> obtidas;
        // The expected M.COB.0003 entry carries an empty problem text, and the comparison holds it
        // to that.
        for (const EntradaLog& e : r.log)
            obtidas.append({e.erro, e.descricao, e.problema, e.solucao, e.tipo, e.arquivo, e.linha});
        QCOMPARE(obtidas, esperadas);

        // Every works is written; the empty one as blanks and zeros, unit "03" as its code.
        QCOMPARE(r.linhas.size(), 13);
        QCOMPARE(r.linhas[4].mid(130, 2), QStringLiteral("03"));
        Cob10 vazia;
        vazia.numero = 20;
        vazia.descricao.clear();
        vazia.latitude = vazia.longitude = QStringLiteral("00000000");
        vazia.medida = QStringLiteral("00");
        vazia.quant = QStringLiteral("00000");
        vazia.localizacao.clear();
        vazia.bairro.clear();
        // Ten works come before it, so its sequence is 11.
        vazia.sequencia = 11;
        QCOMPARE(r.linhas[10], vazia.linha());
        Cob10 metro;
        metro.numero = 21;
        metro.medida = QStringLiteral("02");
        metro.nomeFiscal = QStringLiteral("MARIA FISCAL");
        metro.cpfFiscal = QStringLiteral("15350946056");
        metro.sequencia = 12;
        QCOMPARE(r.linhas[11], metro.linha());
    }

    // Coordinates are written by their digits alone, sign and point dropped, right-aligned.
    void coordenadasSoDigitos()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(obra(1, {{"lat_inicial", QStringLiteral("-16.68")}, {"long_inicial", QStringLiteral("-49.2")}}) +
                fiscal(1, 3, QDate(2017, 12, 31)));
        const ArquivoGerado r = gerar(amb, "COB");
        Cob10 esperada;
        // "-16.68" keeps the digits "1668" and is padded to eight as "00001668"; "-49.2" gives
        // "492" and "00000492".
        esperada.latitude = QStringLiteral("00001668");
        esperada.longitude = QStringLiteral("00000492");
        esperada.nomeFiscal = QStringLiteral("MARIA FISCAL");
        esperada.cpfFiscal = QStringLiteral("15350946056");
        QCOMPARE(r.linhas, (QStringList{esperada.linha(), trailer(324, 2)}));
        // Short coordinates are not an error, so nothing is logged.
        QVERIFY(r.log.empty());
    }

    // Values wider than their fields make the record longer than the file's, which the writer
    // logs; the run goes on.
    void cobLongoDemais()
    {
        AmbienteTeste& amb = *m_amb;
        // Works 2 and 3 carry nine coordinate digits and works 4 a six-digit quantity, each one
        // character over its field.
        amb.sql(obra(1) + fiscal(1, 3, QDate(2017, 12, 31)) +
                obra(2, {{"lat_inicial", QStringLiteral("-16.1234567")}}) + fiscal(2, 3, QDate(2017, 12, 31)) +
                obra(3, {{"long_inicial", QStringLiteral("-49.1234567")}}) + fiscal(3, 3, QDate(2017, 12, 31)) +
                obra(4, {{"quant", 123456}}) + fiscal(4, 3, QDate(2017, 12, 31)));
        const ArquivoGerado r = gerar(amb, "COB");
        // One R.0001 entry for each of the three records that overflow; works 1 is written at its
        // normal size.
        QCOMPARE(r.codigosLog(), (QStringList{"R.0001", "R.0001", "R.0001"}));
        QStringList tamanhos;
        for (const QString& l : r.linhas)
            tamanhos << QString::number(l.size());
        // The extra character is kept, not cut, so each long record is 325 characters; the trailer
        // stays 324.
        QCOMPARE(tamanhos, (QStringList{"324", "325", "325", "325", "324"}));
        // All nine latitude digits of works 2 begin at offset 114.
        QCOMPARE(r.linhas[1].mid(114, 9), QStringLiteral("161234567"));
    }

    // The month's commitments of EMP bound to a registered works or contract, in EMP's order:
    // each with its works (when the works' unit exists) and its contracts.
    void eocDoMes()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(QStringLiteral(R"(
            delete from contratos;
            insert into contratos (codigo, empresa, contratonum, ano, codloco) values ('C1', 1, '12/2017', 2017, 2);
            insert into contratos (codigo, empresa, contratonum, ano, codloco) values ('0045ABC', 1, null, 2016, null);
            insert into contratos (codigo, empresa, contratonum, ano, codloco) values ('C3', 1, '  ', 2017, 99);
        )"));
        // Left out of the city hall's file: 5 (neither works nor contract), 6 (works 99 and
        // contract "NÃO HÁ" not registered), 7 (April), 8 (pkempa set and a negative value), 9
        // (tpem "EX") and 10 (ficha 2, the council's). The rest are written by number: 1, 2, 3, 4.
        amb.sql(obra(15, {{"ano", 2016}, {"codlo", 1}}) + obra(16, {{"codlo", 99}}) +
                empenho(4, {{"codobra", 15}, {"contrato", QStringLiteral("C1")}, {"vadem", 1234.5}}) +
                empenho(2, {{"contrato", QStringLiteral("0045ABC")},
                            {"elemento", QStringLiteral("39")},
                            {"categoria", QStringLiteral("3")},
                            {"grupo", QStringLiteral("3")}}) +
                empenho(3, {{"codobra", 16}}) + empenho(1, {{"codobra", 15}}) + empenho(5) +
                empenho(6, {{"codobra", 99}, {"contrato", QStringLiteral("NÃO HÁ")}}) +
                empenho(7, {{"codobra", 15}, {"datae", QDate(2017, 4, 1)}}) +
                empenho(8, {{"codobra", 15}, {"pkempa", 1}, {"vadem", -100}}) +
                empenho(9, {{"codobra", 15}, {"tpem", QStringLiteral("EX")}}) +
                empenho(10, {{"contrato", QStringLiteral("C3")}, {"ficha", 2}}));
        const ArquivoGerado r = gerar(amb, "EOC");
        QCOMPARE(r.nome, QStringLiteral("EOC0317.txt"));
        // Commitment 2 is on element 3, 3, 90, 39, 01, so its key cannot come from chaveEOC.
        const QString servicos = QStringLiteral("10") + "0004" + "01" + "02" + "15" + "451" + "1002" + "33903901";
        // Record 10 opens each commitment, record 11 follows for its works and record 12 for its
        // contract. Contract C1's number "12/2017" becomes 122017, and 0045ABC, with no number,
        // becomes 45.
        QCOMPARE(r.linhas, (QStringList{
                               chaveEOC("10", 1) + brancos(38) + seq(1),
                               chaveEOC("11", 1) + "01" + "0015" + "2016" + v("1000,00") + brancos(15) + seq(2),
                               servicos + n(2, 6) + brancos(38) + seq(3),
                               QStringLiteral("12") + servicos.mid(2) + n(2, 6) + "00" + n(45, 20) + "2016" + "1" +
                                   v("1000,00", 11) + seq(4),
                               // The works of a unit that does not exist gives no record 11.
                               chaveEOC("10", 3) + brancos(38) + seq(5),
                               chaveEOC("10", 4) + brancos(38) + seq(6),
                               chaveEOC("11", 4) + "01" + "0015" + "2016" + v("1234,50") + brancos(15) + seq(7),
                               chaveEOC("12", 4) + "02" + n(122017, 20) + "2017" + "1" + v("1234,50", 11) + seq(8),
                               trailer(77, 9),
                           }));
        // No field overflows in this month's records, so nothing is logged.
        QVERIFY(r.log.empty());

        // The council's commitment of a contract without number is known by its key's first four.
        const ArquivoGerado camara = gerar(amb, "EOC", 2);
        // value(1) is the second line, record 12 of commitment 10 of ficha 2. Contract C3's blank
        // number gives 3, and its codloco 99 is written as "00". value keeps a short file from
        // indexing past the end.
        QCOMPARE(camara.linhas.value(1), QStringLiteral("12") + "0006" + "02" + "01" + "01" + "031" + "2009" +
                                             "44905101" + n(10, 6) + "00" + n(3, 20) + "2017" + "1" + v("1000,00", 11) +
                                             seq(2));
    }

    // A commitment of 100 million or more does not fit the contract record's 11 characters.
    void eocValorLongoDemais()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(QStringLiteral(R"(
            delete from contratos;
            insert into contratos (codigo, empresa, contratonum, ano, codloco) values ('C1', 1, '12/2017', 2017, 2);
        )"));
        // 99999999.99 gives "99999999,99", exactly 11 characters; 100000000 gives "100000000,00",
        // one more.
        amb.sql(empenho(1, {{"contrato", QStringLiteral("C1")}, {"vadem", 99999999.99}}) +
                empenho(2, {{"contrato", QStringLiteral("C1")}, {"vadem", 100000000}}));
        const ArquivoGerado r = gerar(amb, "EOC");
        QCOMPARE(r.linhas.value(1).size(), 77);
        QCOMPARE(r.linhas.value(1).mid(60, 11), QStringLiteral("99999999,99"));
        QCOMPARE(r.linhas.value(3).size(), 78);
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("R.0001")});
        QCOMPARE(r.log[0].linha, 4);
    }
};

// QTEST_GUILESS_MAIN runs the cases under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TesteObras)
#include "tst_obras.moc"
