/*
 * Lays out and paints the error report on any paged device. Medidas takes the page geometry from
 * the device's size and the painter's font. diagramar walks the entries once and measures each
 * wrapped description and solution, so every entry gets a band with its page and height. bandas
 * runs only that layout. imprimir repeats the layout and paints the header, footer and bands,
 * starting a new page whenever a band's page changes. salvarPdf sets up the page on a PDF writer
 * before painting, because the geometry is read from the device.
 */
#include "rel_erros.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

// Page geometry, in device units, for the device being painted.
struct RelatorioErros::Medidas {
    QRect pagina;     // the printable area
    int cabecalho;    // height of the page header with the column titles
    int rodape;       // height of the footer
    int colCodigo;    // width of the code column
    int colDescricao; // width of the description column
    int colSolucao;   // width of the solution column
    int espaco;       // gap between bands

    Medidas(QPagedPaintDevice& d, QPainter& p)
    {
        const int larg = d.width();
        pagina = QRect(0, 0, larg, d.height());
        const QFontMetrics fm(p.font());
        // The header takes five font lines: title, entity, month, the column titles at three and a
        // half lines, and the rule beneath them.
        cabecalho = fm.height() * 5;
        rodape = fm.height() * 2;
        // The width is split 16%, 38% and the rest. For example, a width of 9000 gives 1440, 3420
        // and 4140, and the solution column absorbs any rounding remainder.
        colCodigo = larg * 16 / 100;
        colDescricao = larg * 38 / 100;
        colSolucao = larg - colCodigo - colDescricao;
        espaco = fm.height() / 3;
    }
    // Bands are placed from 0 within this height, which lies between the header and the footer.
    int alturaUtil() const { return pagina.height() - cabecalho - rodape; }
};

RelatorioErros::RelatorioErros(std::vector<EntradaLog> entradas, QString entidade, QString mes, QString fornecedor)
    : m_entradas(std::move(entradas))
    , m_entidade(std::move(entidade))
    , m_mes(std::move(mes))
    , m_fornecedor(std::move(fornecedor))
{
}

std::vector<RelatorioErros::Banda> RelatorioErros::diagramar(QPainter& p, const Medidas& m) const
{
    std::vector<Banda> bandas;
    const QFontMetrics fm(p.font());
    int pagina = 0;
    int y = 0;
    const int flags = Qt::TextWordWrap;
    for (int i = 0; i < static_cast<int>(m_entradas.size()); ++i) {
        const EntradaLog& e = m_entradas[i];
        const int margem = fm.averageCharWidth();
        // The measuring box is so tall that only the wrapping width matters. The width is narrowed
        // by one average character to leave a gap before the next column, and imprimir draws with
        // the same narrowed widths, so the measured heights match the painted ones.
        const int hDesc = fm.boundingRect(QRect(0, 0, m.colDescricao - margem, 100000), flags, e.descricao).height();
        const int hSol = fm.boundingRect(QRect(0, 0, m.colSolucao - margem, 100000), flags, e.solucao).height();
        // A band is at least one line tall and at most the usable height, so an overlong text is
        // clipped instead of giving a band that fits no page.
        const int altura = std::min(std::max({fm.height(), hDesc, hSol}), m.alturaUtil());
        // The test y > 0 keeps a band on a fresh page even when it fills that page, so no empty
        // page is ever counted. For example, with a usable height of 1000, y at 900 and a height
        // of 150, the band moves to the next page at y = 0.
        if (y > 0 && y + altura > m.alturaUtil()) {
            ++pagina;
            y = 0;
        }
        bandas.push_back({i, pagina, altura});
        // The gap follows every band, but a band is tested for fit without its trailing gap.
        y += altura + m.espaco;
    }
    return bandas;
}

std::vector<RelatorioErros::Banda> RelatorioErros::bandas(QPagedPaintDevice& dispositivo) const
{
    // The painter is opened only so the font metrics are those used for painting. It is ended
    // before returning so the device can be painted afterwards.
    QPainter p(&dispositivo);
    const Medidas m(dispositivo, p);
    auto r = diagramar(p, m);
    p.end();
    return r;
}

void RelatorioErros::imprimir(QPagedPaintDevice& dispositivo) const
{
    QPainter p(&dispositivo);
    const Medidas m(dispositivo, p);
    const std::vector<Banda> bandas = diagramar(p, m);
    const QFontMetrics fm(p.font());
    const int linha = fm.height();
    const int larg = m.pagina.width();

    auto cabecalho = [&](int pagina) {
        QFont negrito = p.font();
        negrito.setBold(true);
        p.save();
        p.setFont(negrito);
        p.drawText(QRect(0, 0, larg, linha), Qt::AlignLeft, titulo());
        p.drawText(QRect(0, 0, larg, linha), Qt::AlignRight, QStringLiteral("Página: %1").arg(pagina + 1));
        p.restore();
        p.drawText(QRect(0, linha, larg, linha), Qt::AlignLeft, QStringLiteral("Entidade: ") + m_entidade);
        p.drawText(QRect(0, 2 * linha, larg, linha), Qt::AlignLeft, QStringLiteral("Mes: ") + m_mes);
        p.save();
        p.setFont(negrito);
        const int yt = 3 * linha + linha / 2;
        p.drawText(QRect(0, yt, m.colCodigo, linha), Qt::AlignLeft, QStringLiteral("Código"));
        p.drawText(QRect(m.colCodigo, yt, m.colDescricao, linha), Qt::AlignLeft, QStringLiteral("Descrição"));
        p.drawText(QRect(m.colCodigo + m.colDescricao, yt, m.colSolucao, linha), Qt::AlignLeft,
                   QStringLiteral("Solução"));
        p.drawLine(0, m.cabecalho - linha / 3, larg, m.cabecalho - linha / 3);
        p.restore();
    };
    auto rodape = [&] {
        const int y = m.pagina.height() - m.rodape;
        p.drawLine(0, y, larg, y);
        p.drawText(QRect(0, y + linha / 3, larg, linha), Qt::AlignLeft, m_fornecedor);
    };

    // An empty log gives a blank report.
    if (bandas.empty())
        return;
    int pagina = 0;
    // Layout positions are relative to the band area, so painting starts them below the header.
    int y = m.cabecalho;
    cabecalho(0);
    rodape();
    for (const Banda& b : bandas) {
        // Layout pages only rise one at a time, so one newPage per change keeps the device's pages
        // and the numbers in the header in step.
        if (b.pagina != pagina) {
            dispositivo.newPage();
            pagina = b.pagina;
            y = m.cabecalho;
            cabecalho(pagina);
            rodape();
        }
        const EntradaLog& e = m_entradas[b.entrada];
        const int margem = fm.averageCharWidth();
        p.drawText(QRect(0, y, m.colCodigo - margem, b.altura), Qt::AlignLeft | Qt::AlignTop, e.erro);
        p.drawText(QRect(m.colCodigo, y, m.colDescricao - margem, b.altura), Qt::TextWordWrap | Qt::AlignTop,
                   e.descricao);
        p.drawText(QRect(m.colCodigo + m.colDescricao, y, m.colSolucao - margem, b.altura),
                   Qt::TextWordWrap | Qt::AlignTop, e.solucao);
        y += b.altura + m.espaco;
    }
}

void RelatorioErros::configurarPagina(QPagedPaintDevice& dispositivo)
{
    // This must run before painting, because Medidas reads the device's width and height, which
    // depend on the page size and margins.
    dispositivo.setPageSize(QPageSize(QPageSize::A4));
    dispositivo.setPageOrientation(QPageLayout::Portrait);
    dispositivo.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

void RelatorioErros::salvarPdf(const QString& arquivo) const
{
    QPdfWriter pdf(arquivo);
    configurarPagina(pdf);
    pdf.setTitle(titulo().trimmed());
    imprimir(pdf);
}
