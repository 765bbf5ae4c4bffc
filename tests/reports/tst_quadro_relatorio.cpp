/*
 * Checks how QuadroRelatorio lays out a ModeloRelatorio by comparing its text rendering with
 * literal strings. paginas() gives each page as a list of lines, bandas() gives the table bands
 * with no page breaks, and salvarPdf() writes the PDF and returns its page count. The
 * anonymous-namespace helpers build a three-column table, rows with group keys and Decimal
 * amounts, and a model holding a single section. Expected amounts use dots for thousands and a
 * comma for decimals.
 */
#include "quadro_relatorio.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Parses a dot-decimal literal such as "0.10" or "-1" with Decimal::ler and dereferences the
// result without checking it, so only literals that ler accepts may be passed.
Decimal d(const char* texto)
{
    return *Decimal::ler(QString::fromLatin1(texto));
}

// Code, name and amount: the shape of most annexes.
std::vector<ColunaRelatorio> colunas()
{
    // Widths 20, 60 and 20, and only Valor is right aligned; these titles print as "Código | Nome
    // | Valor" in every expected band list.
    return {{QStringLiteral("Código"), 20, Alinhamento::Esquerda, false, false},
            {QStringLiteral("Nome"), 60, Alinhamento::Esquerda, false, true},
            {QStringLiteral("Valor"), 20, Alinhamento::Direita, true, false}};
}

// Cells follow column order: two texts, then a Decimal. grupos holds one key per group level of
// the section.
LinhaRelatorio linha(QStringList grupos, const char* codigo, const char* nome, const char* valor)
{
    LinhaRelatorio l;
    l.grupos = std::move(grupos);
    l.celulas = {QString::fromUtf8(codigo), QString::fromUtf8(nome), d(valor)};
    return l;
}

// Only estado, titulo and one section are set, so there are no header pairs, closing texts or
// signatures, and bandas() starts with the column titles.
ModeloRelatorio modeloComUmaSecao(SecaoRelatorio s)
{
    ModeloRelatorio m;
    m.estado = QStringLiteral("ESTADO DE GOIÁS ");
    m.titulo = QStringLiteral("TESTE");
    m.secoes.push_back(std::move(s));
    return m;
}

} // namespace

// Registers NivelGrupo with Qt's meta-type system so grupos_data can use it as a data column.
Q_DECLARE_METATYPE(NivelGrupo)

class TesteQuadroRelatorio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A report long enough for three pages: each page has the header and the column titles, the
    // group footers and the summary carry exact totals, and the closing text and the signature
    // block come after the last row; the PDF has as many pages as the layout.
    void tresPaginas()
    {
        ModeloRelatorio m;
        m.estado = QStringLiteral("ESTADO DE GOIÁS ");
        m.titulo = QStringLiteral("QUADRO DE TESTE ");
        m.cabecalho = {{QStringLiteral("Entidade:"), QStringLiteral("0001-PREFEITURA")},
                       {QStringLiteral("Mês:"), QStringLiteral("Março de 2017")}};
        SecaoRelatorio s;
        s.colunas = colunas();
        // A single group level, so rows are grouped by their first key.
        s.grupos = {{QString(), true, QStringLiteral("TOTAL "), true}};
        s.rotuloResumo = QStringLiteral("TOTAL GERAL");
        // Amounts that binary floating point cannot add up exactly.
        for (int i = 0; i < 150; ++i)
            s.linhas.push_back(linha({i < 100 ? QStringLiteral("A") : QStringLiteral("B")},
                                     qPrintable(QString::number(i)), "LINHA", "0.10"));
        // Worked totals: A holds rows 0 to 99, so 100 × 0.10 = 10,00. B holds 50 × 0.10 = 5,00
        // plus 1234567890123.45, giving 1.234.567.890.128,45. The grand total adds A's 10,00 to
        // reach ...138,45.
        s.linhas.push_back(linha({QStringLiteral("B")}, "X", "GRANDE", "1234567890123.45"));
        m.secoes.push_back(s);
        m.textosFinais = {QStringLiteral("CERTIFICAMOS QUE ESTE É UM TESTE.")};
        m.assinaturas = {{QStringLiteral("JOAQUIM"), QStringLiteral("PREFEITO"), QStringLiteral("123.456.789-09")},
                         {QStringLiteral("MARIA"), QStringLiteral("CONTADORA"), QStringLiteral("987.654.321-00")}};
        const QuadroRelatorio q(m);
        const std::vector<QStringList> paginas = q.paginas();
        QVERIFY(paginas.size() >= 3);
        QStringList todas;
        for (size_t p = 0; p < paginas.size(); ++p) {
            const QStringList& pg = paginas[p];
            // The page line joins estado, titulo and "Página: p de n" with " | ". The trailing
            // spaces in estado and titulo produce the doubled spaces.
            QCOMPARE(pg[0], QStringLiteral("ESTADO DE GOIÁS  | QUADRO DE TESTE  | Página: %1 de %2")
                                .arg(p + 1)
                                .arg(paginas.size()));
            QCOMPARE(pg[1], QStringLiteral("Entidade: 0001-PREFEITURA"));
            QCOMPARE(pg[2], QStringLiteral("Mês: Março de 2017"));
            // The table's column titles open every page it runs over.
            QCOMPARE(pg[3], QStringLiteral("Código | Nome | Valor"));
            // On the first page the column titles belong to the table and are kept. Later pages
            // skip their repeated titles, so todas holds each band once.
            todas << pg.mid(p == 0 ? 3 : 4);
        }
        QCOMPARE(todas.filter(QStringLiteral(" | LINHA | 0,10")).size(), 150);
        QVERIFY(todas.contains(QStringLiteral("TOTAL A |  | 10,00")));
        QVERIFY(todas.contains(QStringLiteral("TOTAL B |  | 1.234.567.890.128,45")));
        QCOMPARE(todas.mid(todas.size() - 3),
                 (QStringList{QStringLiteral("TOTAL GERAL |  | 1.234.567.890.138,45"),
                              QStringLiteral("CERTIFICAMOS QUE ESTE É UM TESTE."),
                              QStringLiteral("JOAQUIM\nPREFEITO\nCPF: 123.456.789-09 | MARIA\nCONTADORA\nCPF: "
                                             "987.654.321-00")}));
        // The footer of A closes A before B's first row.
        QCOMPARE(todas.indexOf(QStringLiteral("TOTAL A |  | 10,00")),
                 todas.indexOf(QStringLiteral("100 | LINHA | 0,10")) - 2);

        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("teste.pdf"));
        // The PDF must have exactly as many pages as paginas() lays out.
        QCOMPARE(q.salvarPdf(arquivo), int(paginas.size()));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Matching "/Type /Page" followed by a line end counts page objects but not the "/Type
        // /Pages" tree node.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), qsizetype(paginas.size()));
    }

    // A table without rows still prints its titles and its zero totals, on one page.
    void semLinhas()
    {
        SecaoRelatorio s;
        s.colunas = colunas();
        s.rotuloResumo = QStringLiteral("TOTAL");
        const QuadroRelatorio q(modeloComUmaSecao(s));
        QCOMPARE(q.paginas().size(), size_t(1));
        // Without groups or rows, only the titles and the summary with 0,00 remain.
        QCOMPARE(q.bandas(), (QStringList{QStringLiteral("Código | Nome | Valor"), QStringLiteral("TOTAL |  | 0,00")}));
    }

    // What the groups print, case by case, as the bands of the report.
    void grupos_data()
    {
        QTest::addColumn<NivelGrupo>("nivel");
        QTest::addColumn<bool>("detalheOculto");
        QTest::addColumn<QStringList>("bandas");
        NivelGrupo simples{QStringLiteral("GRUPO "), true, QStringLiteral("TOTAL "), true};
        // Rows keyed "->", "X", "X" and empty. Each key gets a "GRUPO " header and a "TOTAL "
        // footer with its sum, so X gives 2 + 3 = 5,00, and the empty key still gets both.
        QTest::newRow("cabeçalho e rodapé")
            << simples << false << QStringList{"Código | Nome | Valor", "GRUPO ->",          "1 | UM | 1,00",
                                               "TOTAL -> |  | 1,00",    "GRUPO X",           "2 | DOIS | 2,00",
                                               "3 | TRÊS | 3,00",       "TOTAL X |  | 5,00", "GRUPO ",
                                               "4 | QUATRO | 4,00",     "TOTAL  |  | 4,00"};
        NivelGrupo oculto = simples;
        oculto.textosOcultos = {QStringLiteral("->")};
        oculto.rodapeSemTexto = false;
        // Here "->" is hidden: its header disappears and its footer keeps only "TOTAL ". With
        // rodapeSemTexto false, the empty-key group keeps its header but prints no footer.
        QTest::newRow("texto oculto, rodapé sem texto")
            << oculto << false
            << QStringList{"Código | Nome | Valor", "1 | UM | 1,00",   "TOTAL  |  | 1,00",  "GRUPO X",
                           "2 | DOIS | 2,00",       "3 | TRÊS | 3,00", "TOTAL X |  | 5,00", "GRUPO ",
                           "4 | QUATRO | 4,00"};
        NivelGrupo comTotais{{}, true, {}, false};
        comTotais.totaisNoCabecalho = true;
        // With the detail hidden and totals in the header, each group collapses into one band of
        // key and sum.
        QTest::newRow("linhas que são seus grupos")
            << comTotais << true << QStringList{"Código | Nome | Valor", "-> |  | 1,00", "X |  | 5,00", " |  | 4,00"};
    }
    void grupos()
    {
        QFETCH(NivelGrupo, nivel);
        QFETCH(bool, detalheOculto);
        QFETCH(QStringList, bandas);
        SecaoRelatorio s;
        s.colunas = colunas();
        s.grupos = {nivel};
        s.detalheOculto = detalheOculto;
        s.linhas = {linha({QStringLiteral("->")}, "1", "UM", "1"), linha({QStringLiteral("X")}, "2", "DOIS", "2"),
                    linha({QStringLiteral("X")}, "3", "TRÊS", "3"), linha({QString()}, "4", "QUATRO", "4")};
        // All three cases share these four rows; only the level and detalheOculto change.
        QCOMPARE(QuadroRelatorio(modeloComUmaSecao(s)).bandas(), bandas);
    }

    // A group's header can fill the columns (a tab moves on to the next one) and carry its
    // totals; the footer takes the header's last part, the name.
    void cabecalhoEmColunas()
    {
        SecaoRelatorio s;
        s.colunas = colunas();
        s.grupos = {{QString(), true, QStringLiteral("TOTAL - "), true}, {QString(), true, QString(), false}};
        s.grupos[1].totaisNoCabecalho = true;
        s.detalheOculto = true;
        auto l = [](const char* g1, const char* r1, const char* g2, const char* r2, const char* v) {
            LinhaRelatorio x = linha({QString::fromUtf8(g1), QString::fromUtf8(g2)}, "", "", v);
            x.rotulosGrupos = {QString::fromUtf8(r1), QString::fromUtf8(r2)};
            return x;
        };
        // The tab in each label splits it between Código and Nome. Level-2 headers sum their rows,
        // so 1.50 + 2.25 = 3,75. The level-1 footer uses the part after the tab: 3,75 + 10 =
        // 13,75. The last row has empty level-2 key and label, so it prints " |  | -1,00". The
        // grand total is 13,75 - 1 = 12,75.
        s.linhas = {l("1", "1000\tRECEITAS CORRENTES", "11", "1100\tTRIBUTÁRIA", "1.50"),
                    l("1", "1000\tRECEITAS CORRENTES", "11", "1100\tTRIBUTÁRIA", "2.25"),
                    l("1", "1000\tRECEITAS CORRENTES", "17", "1700\tTRANSFERÊNCIAS", "10"),
                    l("2", "2000\tRECEITAS DE CAPITAL", "", "", "-1")};
        s.rotuloResumo = QStringLiteral("TOTAL GERAL");
        QCOMPARE(QuadroRelatorio(modeloComUmaSecao(s)).bandas(),
                 (QStringList{"Código | Nome | Valor", "1000 | RECEITAS CORRENTES | ", "1100 | TRIBUTÁRIA | 3,75",
                              "1700 | TRANSFERÊNCIAS | 10,00", "TOTAL - RECEITAS CORRENTES |  | 13,75",
                              "2000 | RECEITAS DE CAPITAL | ", " |  | -1,00", "TOTAL - RECEITAS DE CAPITAL |  | -1,00",
                              "TOTAL GERAL |  | 12,75"}));
    }

    // Two tables side by side, band against band: the shorter goes on with empty rows, and over
    // several pages both column titles repeat.
    void ladoALado()
    {
        SecaoRelatorio receitas;
        receitas.titulo = QStringLiteral("RECEITAS");
        receitas.colunas = colunas();
        receitas.rotuloResumo = QStringLiteral("TOTAL GERAL");
        SecaoRelatorio despesas = receitas;
        despesas.titulo = QStringLiteral("DESPESAS");
        // aoLado places this section beside the previous one, and their bands are joined by " ||
        // ". Receitas has two rows and despesas one, so the right side of the second band is
        // empty.
        despesas.aoLado = true;
        receitas.linhas = {linha({}, "11", "CORRENTES", "10"), linha({}, "12", "CAPITAL", "5")};
        despesas.linhas = {linha({}, "04", "ADMINISTRAÇÃO", "7")};
        ModeloRelatorio m = modeloComUmaSecao(receitas);
        m.secoes.push_back(despesas);
        QCOMPARE(QuadroRelatorio(m).bandas(),
                 (QStringList{"RECEITAS || DESPESAS", "Código | Nome | Valor || Código | Nome | Valor",
                              "11 | CORRENTES | 10,00 || 04 | ADMINISTRAÇÃO | 7,00", "12 | CAPITAL | 5,00 || ",
                              "TOTAL GERAL |  | 15,00 || TOTAL GERAL |  | 7,00"}));

        // 200 more rows on each side force several pages; the totals become 15 + 200 = 215 and 7 +
        // 200 = 207.
        for (int i = 0; i < 200; ++i) {
            m.secoes[0].linhas.push_back(linha({}, "R", "RECEITA", "1"));
            m.secoes[1].linhas.push_back(linha({}, "D", "DESPESA", "1"));
        }
        const std::vector<QStringList> paginas = QuadroRelatorio(m).paginas();
        QVERIFY(paginas.size() >= 2);
        for (size_t p = 1; p < paginas.size(); ++p)
            QCOMPARE(paginas[p][1], QStringLiteral("Código | Nome | Valor || Código | Nome | Valor"));
        QCOMPARE(paginas.back().last(), QStringLiteral("TOTAL GERAL |  | 215,00 || TOTAL GERAL |  | 207,00"));
    }
};

QTEST_MAIN(TesteQuadroRelatorio)
#include "tst_quadro_relatorio.moc"
