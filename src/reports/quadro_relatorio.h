#pragma once

#include "modelo_relatorio.h"

#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;

// The one layout of every printed report: A4 pages, the header on each page (state, title, the
// header pairs, page "n de N", logo), the column titles of the table being printed, group headers
// and footers with their totals, the summary, the closing texts, the signature block and the
// footer line. The preview, the printer and the PDF all paint through here.
class QuadroRelatorio {
public:
    explicit QuadroRelatorio(ModeloRelatorio modelo);

    const ModeloRelatorio& modelo() const { return m_modelo; }

    // A4, the report's orientation and margins, for the printer, the preview and the PDF alike.
    void configurarPagina(QPagedPaintDevice& dispositivo) const;
    // Lays out and paints every page; returns how many there were.
    int imprimir(QPagedPaintDevice& dispositivo) const;
    // Headless: writes the report as a PDF whose title is the report's. Returns the pages written;
    // throws ErroArquivo when the file cannot be written.
    int salvarPdf(const QString& arquivo) const;

    // What each page holds, as text: its header lines, then one line per band (cells joined by
    // " | "), as laid out on a PDF page. For tests, and for whoever needs to know where the rows
    // fall without painting them.
    std::vector<QStringList> paginas() const;
    // Every band of the report in order, as paginas() writes them but without pages: what the
    // report says, whatever the fonts of the machine.
    QStringList bandas() const;

private:
    ModeloRelatorio m_modelo;
};
