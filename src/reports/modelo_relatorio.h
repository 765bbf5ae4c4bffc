#pragma once

#include "decimal.h"

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A printed report as data: what its pages say, not where. The frame (QuadroRelatorio) lays it
// out on A4 pages the same way for the preview, the printer and the PDF, so a report is built
// once, tested as data and drawn by one piece of code.

enum class Alinhamento { Esquerda, Centro, Direita };

struct ColunaRelatorio {
    QString titulo;
    // Share of the page width, against the other columns' shares.
    double largura = 1;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    // An amount: printed "#,0.00;-#,0.00", summed exactly into the group footers and the summary.
    bool valor = false;
    // A text that wraps inside its column instead of being cut.
    bool quebra = false;
};

// One cell: a text, or an amount in a value column (empty: nothing printed, nothing summed).
struct CelulaRelatorio {
    QString texto;
    std::optional<Decimal> valor;

    CelulaRelatorio() = default;
    CelulaRelatorio(QString t) : texto(std::move(t)) {}
    CelulaRelatorio(const char* t) : texto(QString::fromUtf8(t)) {}
    CelulaRelatorio(Decimal v) : valor(v) {}
};

struct LinhaRelatorio {
    // The text of each group level the row belongs to, the outermost first; a change of the text
    // closes the group (and every group inside it) and opens the next.
    QStringList grupos;
    std::vector<CelulaRelatorio> celulas;
    // A row printed in bold (a heading or a subtotal the report computes itself).
    bool destaque = false;
    // What the group headers print instead of the group's text, by level (none or empty: the
    // text). A tab moves on to the next column, so a header can fill the columns of a code, a
    // source and a name; the footer prints its label and the last of these parts.
    QStringList rotulosGrupos = {};
};

struct NivelGrupo {
    // Header printed when the group opens: `rotuloCabecalho` + the group's text; none when both
    // are empty.
    QString rotuloCabecalho;
    bool cabecalho = true;
    // Footer printed when the group closes: `rotuloRodape` + the group's text, with the totals of
    // the value columns.
    QString rotuloRodape;
    bool rodape = true;
    // Group texts that are never printed ("->" for rows outside any named group): no header, and
    // the footer prints its label alone.
    QStringList textosOcultos = {};
    // A group whose text is empty closes without a footer.
    bool rodapeSemTexto = true;
    // The header carries the totals of the group it opens, under the value columns.
    bool totaisNoCabecalho = false;
};

// A table of the report: its columns, groups, rows and closing totals. A report may hold several
// (side by side blocks printed one after another).
struct SecaoRelatorio {
    QString titulo;
    std::vector<ColunaRelatorio> colunas;
    std::vector<NivelGrupo> grupos;
    std::vector<LinhaRelatorio> linhas;
    // The last line, with the totals of every value column ("TOTAL GERAL"); none when empty.
    QString rotuloResumo;
    // The rows only feed the group headers and totals: a report whose lines are its groups.
    bool detalheOculto = false;
    // Printed beside the table before it, each on half of the page, band against band: the two
    // columns of a statement. Their column titles repeat together on every page.
    bool aoLado = false;
};

struct Assinatura {
    QString nome;
    QString cargo;
    QString cpf;
};

struct ModeloRelatorio {
    // Top of every page: the state's caption, the title, then label and text pairs ("Entidade:",
    // "Mês:"), the page number on the right and the logo on the left.
    QString estado;
    QString titulo;
    QList<std::pair<QString, QString>> cabecalho;
    QImage logo;
    // Bottom of every page.
    QString rodape;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;

    std::vector<SecaoRelatorio> secoes;
    // After the last table: texts, then the signature block.
    QStringList textosFinais;
    std::vector<Assinatura> assinaturas;
};
