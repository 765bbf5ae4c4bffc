/*
 * Tests the LOA budget files REC and DSP. Each case builds its own AmbienteTeste, loads kBase and
 * then adds revenue codes, revenue lines, deductions or appropriations as SQL text made by the
 * helpers below. It generates the file with gerarLOA and compares every line with records
 * assembled from the same field helpers. A REC key is the entity's court code, the unit's court
 * code and a nine-character item. Record 10 carries the item's total and each record 11 one
 * source's share, and every file ends with a trailer whose width and Seq are checked. The helpers
 * only build text; nothing reaches the database until amb.sql runs it.
 */
#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// A city hall whose finance unit has a court code and whose transfers unit has none.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA MUNICIPAL', 1, '01');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (5, '02', '05', '001', 'FINANÇAS', '05');
    insert into tabunidade (codlo, poder, orgao, unidade, nome) values (7, '02', '07', '001', 'TRANSFERÊNCIAS');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (3, '02', '03', '001', 'EDUCAÇÃO', '03');
)";

// A revenue line of the city hall and its budget row.
QString receita(int ficha, int codlo, const char* codre, const char* totor, const char* fongrupo, const char* foncodigo)
{
    // Two inserts per call. recdis ties the ficha to entity 1 and to the unit codlo as an ordinary
    // line (extra 'N'), and recorc holds its budgeted amount totor and its source parts. The
    // record 11 source is fongrupo followed by foncodigo, so fongrupo "1" and foncodigo "05" come
    // out as "105"; vingrupo is always "000".
    return insercao(QStringLiteral("recdis"), {{"ficha", ficha},
                                               {"empresa", 1},
                                               {"codlorec", codlo},
                                               {"extra", QStringLiteral("N")},
                                               {"codre", QString::fromLatin1(codre)}}) +
           insercao(QStringLiteral("recorc"), {{"ficha", ficha},
                                               {"codre", QString::fromLatin1(codre)},
                                               {"totor", QString::fromLatin1(totor)},
                                               {"fongrupo", QString::fromLatin1(fongrupo)},
                                               {"foncodigo", QString::fromLatin1(foncodigo)},
                                               {"vingrupo", QStringLiteral("000")}});
}

QString codigo(const char* codre, const char* origem, const QString& nome)
{
    return insercao(
        QStringLiteral("rectab"),
        {{"codre", QString::fromLatin1(codre)}, {"codre_origem", QString::fromLatin1(origem)}, {"nomre", nome}});
}

QString deducao(int id, const char* codTce, int ficha, const char* valor)
{
    // Every deduction is filed under codre 9.1721.01.02 with codre_ref 95.1721.01.02. ficha names
    // the revenue line deducted from, whose origin's name follows "DEDUÇÃO FUNDEB - " in record
    // 10. cod_tce becomes the key's item without its dots: 91721.01.02 gives 917210102. The amount
    // is stored positive and written negative.
    return insercao(QStringLiteral("recorc_deducoes"), {{"id", id},
                                                        {"codre", QStringLiteral("9.1721.01.02")},
                                                        {"codre_ref", QStringLiteral("95.1721.01.02")},
                                                        {"ficha", ficha},
                                                        {"cod_tce", QString::fromLatin1(codTce)},
                                                        {"valor", QString::fromLatin1(valor)}});
}

QString rec10(const QString& chave, const QString& especificacao, const QString& valor, int linha)
{
    // Record 10 of REC is the type, the 13-character key, the specification in 100 characters, the
    // total in 15 and a six-character Seq. That is 2 + 13 + 100 + 15 + 6 = 136, the width
    // trailer(136, ...) expects.
    return QStringLiteral("10") + chave + s(especificacao, 100) + v(valor, 15) + seq(linha);
}

QString rec11(const QString& chave, const QString& fonte, const QString& valor, int linha)
{
    // Record 11 of REC is the type, the key, the source, its value in 15 and 97 blanks before the
    // Seq. That is also 136 characters while the source has three; fonteLonga shows a longer
    // source pushing the line to 137.
    return QStringLiteral("11") + chave + fonte + v(valor, 15) + brancos(97) + seq(linha);
}

ArquivoGerado gerarLOA(AmbienteTeste& amb, const char* codigo)
{
    // LOA files are generated with no month; the name comes from the code and the exercise,
    // REC17.txt for REC in 2017.
    return gerarArquivo(amb, QStringLiteral("LOA"), QString::fromLatin1(codigo), {}, 1);
}

} // namespace

// Each case builds its own AmbienteTeste and loads kBase itself, so no rows pass from one case to
// the next.
class TesteOrcamentoLOA : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Ordinary revenue by the origin of its codes, with one record per source adding up to it;
    // a deduction under its court item "91..." and a FUNDEB deduction under its court code, with
    // the name of what it deducts from, both negative; a unit without court code written "00".
    void receitas()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(
            codigo("1112.02.00", "1112.02.00", QStringLiteral("IMPOSTO PREDIAL E TERRITORIAL URBANO - IPTU")) +
            codigo("1112.02.00.01", "1112.02.00", QStringLiteral("IPTU - PRINCIPAL")) +
            codigo("1112.02.00.02", "1112.02.00", QStringLiteral("IPTU - MULTAS E JUROS")) +
            codigo("9112.02.00", "9112.02.00", QStringLiteral("DEDUÇÃO DA RECEITA DE IPTU")) +
            codigo("9112.02.00.01", "9112.02.00", QStringLiteral("RESTITUIÇÕES DE IPTU")) +
            codigo("1721.01.02", "1721.01.02", QStringLiteral("COTA-PARTE DO FPM")) +
            codigo("1721.01.02.01", "1721.01.02", QStringLiteral("FPM - COTA MENSAL")) +
            codigo("95.1721.01.02", "95.1721.01.02", QStringLiteral("DEDUÇÃO DO FPM PARA O FUNDEB")) +
            receita(1, 5, "1112.02.00.01", "1000.00", "1", "00") + receita(2, 5, "1112.02.00.02", "250.50", "1", "05") +
            receita(3, 5, "9112.02.00.01", "100.00", "1", "00") + receita(4, 7, "1721.01.02.01", "5000.00", "1", "12") +
            receita(5, 7, "95.1721.01.02", "0", "1", "18") + deducao(1, "91721.01.02", 4, "1000.00"));
        const ArquivoGerado r = gerarLOA(amb, "REC");
        // REC plus the last two digits of cadcli's exercise 2017.
        QCOMPARE(r.nome, QStringLiteral("REC17.txt"));
        // An ordinary item gets a leading 0 before its origin's eight digits, so 1721.01.02 gives
        // 017210102. Deduction items start with 9. Unit 7 writes 00 for its missing court code.
        const QString fpm = QStringLiteral("01") + "00" + "017210102";
        const QString fundeb = QStringLiteral("01") + "00" + "917210102";
        const QString iptu = QStringLiteral("01") + "05" + "011120200";
        const QString restituicao = QStringLiteral("01") + "05" + "911120200";
        QCOMPARE(r.linhas, (QStringList{
                               rec10(fpm, QStringLiteral("COTA-PARTE DO FPM"), "5000,00", 1),
                               rec11(fpm, "112", "5000,00", 2),
                               rec10(fundeb, QStringLiteral("DEDUÇÃO FUNDEB - COTA-PARTE DO FPM"), "-1000,00", 3),
                               rec11(fundeb, "118", "-1000,00", 4),
                               rec10(iptu, QStringLiteral("IMPOSTO PREDIAL E TERRITORIAL URBANO - IPTU"), "1250,50", 5),
                               rec11(iptu, "100", "1000,00", 6),
                               rec11(iptu, "105", "250,50", 7),
                               rec10(restituicao, QStringLiteral("DEDUÇÃO DA RECEITA DE IPTU"), "-100,00", 8),
                               rec11(restituicao, "100", "-100,00", 9),
                               trailer(136, 10),
                           }));
        // Offset 18 is past the type (2), key (13) and source (3). The minus sign leads the
        // 15-character field and the zeros fill in after it.
        QCOMPARE(r.linhas[3].mid(18, 15), QStringLiteral("-00000001000,00"));
        // Unlike fonteLonga, where a record over its width is logged, nothing is logged here.
        QVERIFY(r.log.empty());
    }

    // Keys the court's fields write alike stay apart: origins that share their first ten
    // characters, and two FUNDEB deductions of one court code, each with its own sources.
    void chavesRepetidas()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // The two rendimentos origins differ only past what the nine-character item holds, so both
        // map to 013250100 in unit 05. FPM (ficha 3) and ICMS (ficha 4) each get a deduction under
        // the same court code 91721.01.02.
        amb.sql(codigo("1325.01.00.01", "1325.01.00.01", QStringLiteral("RENDIMENTOS - RECURSOS LIVRES")) +
                codigo("1325.01.00.02", "1325.01.00.02", QStringLiteral("RENDIMENTOS - EDUCAÇÃO")) +
                codigo("1721.01.02", "1721.01.02", QStringLiteral("COTA-PARTE DO FPM")) +
                codigo("1722.01.01", "1722.01.01", QStringLiteral("COTA-PARTE DO ICMS")) +
                codigo("95.1721.01.02", "95.1721.01.02", QStringLiteral("DEDUÇÃO PARA O FUNDEB")) +
                receita(1, 5, "1325.01.00.01", "30.00", "1", "00") +
                receita(2, 5, "1325.01.00.02", "20.00", "1", "01") + receita(3, 5, "1721.01.02", "500.00", "1", "00") +
                receita(4, 5, "1722.01.01", "300.00", "1", "00") + receita(5, 5, "95.1721.01.02", "0", "1", "18") +
                deducao(1, "91721.01.02", 3, "100.00") + deducao(2, "91721.01.02", 4, "60.00"));
        const ArquivoGerado r = gerarLOA(amb, "REC");
        const QString rendimentos = QStringLiteral("01") + "05" + "013250100";
        const QString fundeb = QStringLiteral("01") + "05" + "917210102";
        // The first four lines keep the two origins apart. Each gets its own record 10 with its
        // own name and its own record 11 (sources 100 and 101), in the order of their lines.
        QCOMPARE(r.linhas.mid(0, 4),
                 (QStringList{
                     rec10(rendimentos, QStringLiteral("RENDIMENTOS - RECURSOS LIVRES"), "30,00", 1),
                     rec11(rendimentos, "100", "30,00", 2),
                     rec10(rendimentos, QStringLiteral("RENDIMENTOS - EDUCAÇÃO"), "20,00", 3),
                     rec11(rendimentos, "101", "20,00", 4),
                 }));
        // Seq 5 to 8 hold the FPM and ICMS records. From Seq 9 the two FUNDEB deductions follow
        // separately, each named after the line it deducts from, with -100,00 and -60,00 and
        // source 118.
        QCOMPARE(r.linhas.mid(8),
                 (QStringList{
                     rec10(fundeb, QStringLiteral("DEDUÇÃO FUNDEB - COTA-PARTE DO FPM"), "-100,00", 9),
                     rec11(fundeb, "118", "-100,00", 10),
                     rec10(fundeb, QStringLiteral("DEDUÇÃO FUNDEB - COTA-PARTE DO ICMS"), "-60,00", 11),
                     rec11(fundeb, "118", "-60,00", 12),
                     trailer(136, 13),
                 }));
    }

    // A source code over 99 is written whole: the record comes out longer, which the writer logs,
    // and the file goes on.
    void fonteLonga()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // foncodigo 123 makes the source 1 followed by 123, that is 1123, one character more than
        // the three the record has room for.
        amb.sql(codigo("1112.02.00", "1112.02.00", QStringLiteral("IPTU")) +
                receita(1, 5, "1112.02.00", "10.00", "1", "123"));
        const ArquivoGerado r = gerarLOA(amb, "REC");
        // Record 10, the one record 11 and the trailer: the long source neither drops the line nor
        // stops the file.
        QCOMPARE(r.linhas.size(), 3);
        // Offset 15 is where the source starts, right after the type and the key.
        QCOMPARE(r.linhas[1].mid(15, 4), QStringLiteral("1123"));
        QCOMPARE(r.linhas[1].size(), 137);
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("R.0001")});
        QCOMPARE(r.log[0].linha, 2);
        // The trailer keeps width 136, and its Seq of 3 still counts the long line.
        QCOMPARE(r.linhas[2], trailer(136, 3));
    }

    // An appropriation with two sources; one of an entity and a unit the registers do not know,
    // written with court codes "00".
    void despesas()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // Inserts one appropriation of unit 001. categoria is always 3 and fongrupo always 1, so
        // grupo 1, modalidade 90 and elemento 11 give 319011, and foncodigo 01 gives source 101.
        auto dotacao = [](int ficha, int empresa, const char* poder, const char* orgao, const char* programa,
                          const char* funcao, const char* subfuncao, const char* projativ, int grupo,
                          const char* modalidade, const char* elemento, const char* foncodigo, const char* dotac) {
            return insercao(QStringLiteral("desorc"), {{"ficha", ficha},
                                                       {"empresa", empresa},
                                                       {"poder", QString::fromLatin1(poder)},
                                                       {"orgao", QString::fromLatin1(orgao)},
                                                       {"unidade", QStringLiteral("001")},
                                                       {"programa", QString::fromLatin1(programa)},
                                                       {"funcao", QString::fromLatin1(funcao)},
                                                       {"subfuncao", QString::fromLatin1(subfuncao)},
                                                       {"projativ", QString::fromLatin1(projativ)},
                                                       {"categoria", QStringLiteral("3")},
                                                       {"grupo", grupo},
                                                       {"modalidade", QString::fromLatin1(modalidade)},
                                                       {"elemento", QString::fromLatin1(elemento)},
                                                       {"fongrupo", QStringLiteral("1")},
                                                       {"foncodigo", QString::fromLatin1(foncodigo)},
                                                       {"vingrupo", QStringLiteral("000")},
                                                       {"dotac", QString::fromLatin1(dotac)}});
        };
        // Fichas 1 and 2 share every classification field and differ only in source, so they make
        // one record 10 with two records 11. Ficha 3 is of entity 9 under poder and orgao 09, and
        // kBase has neither.
        amb.sql(dotacao(1, 1, "02", "03", "0003", "12", "361", "2005", 1, "90", "11", "01", "5000.00") +
                dotacao(2, 1, "02", "03", "0003", "12", "361", "2005", 1, "90", "11", "18", "1200.50") +
                dotacao(3, 9, "09", "09", "0009", "04", "122", "2009", 3, "90", "39", "00", "10.00"));
        const ArquivoGerado r = gerarLOA(amb, "DSP");
        QCOMPARE(r.nome, QStringLiteral("DSP17.txt"));
        // A DSP key is the program, the entity's court code, the unit's court code, function,
        // sub-function, project or activity, and the nature 3, grupo, modalidade, elemento: 23
        // characters. EDUCAÇÃO's 03 is reached through poder 02 and orgao 03.
        const QString educacao = QStringLiteral("0003") + "01" + "03" + "12" + "361" + "2005" + "319011";
        // The unknown entity and the unknown unit both write 00.
        const QString desconhecida = QStringLiteral("0009") + "00" + "00" + "04" + "122" + "2009" + "339039";
        // Record 10 carries the total, 5000.00 + 1200.50 = 6200,50, then three blanks. Each record
        // 11 carries a source and its amount. Both make 2 + 23 + 15 + 3 + 6 = 49, the trailer's
        // width.
        QCOMPARE(r.linhas, (QStringList{
                               QStringLiteral("10") + educacao + v("6200,50", 15) + brancos(3) + seq(1),
                               QStringLiteral("11") + educacao + "101" + v("5000,00", 15) + seq(2),
                               QStringLiteral("11") + educacao + "118" + v("1200,50", 15) + seq(3),
                               QStringLiteral("10") + desconhecida + v("10,00", 15) + brancos(3) + seq(4),
                               QStringLiteral("11") + desconhecida + "100" + v("10,00", 15) + seq(5),
                               trailer(49, 6),
                           }));
        QVERIFY(r.log.empty());
    }
};

// Runs the slots with a non-GUI application object.
QTEST_GUILESS_MAIN(TesteOrcamentoLOA)
#include "tst_orcamento_loa.moc"
