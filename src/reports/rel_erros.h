#pragma once

#include "observador.h"

#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// The run's error report: A4 pages with a header (title and page number, entity and month), the
// column titles, one band per log entry (code, description and solution, the two texts
// wrapping) and the supplier's name as footer. One layout serves the preview, the printer and
// the PDF.
class RelatorioErros {
public:
    RelatorioErros(std::vector<EntradaLog> entradas, QString entidade, QString mes, QString fornecedor);

    // Where each entry's band falls: its page (from 0) and its height in device units.
    struct Banda {
        int entrada;
        int pagina;
        int altura;
    };

    // Lays out and paints every page on `dispositivo` (a printer or a PDF writer).
    void imprimir(QPagedPaintDevice& dispositivo) const;
    std::vector<Banda> bandas(QPagedPaintDevice& dispositivo) const;
    // A4 with the report's margins, for the printer, the preview and the PDF alike.
    static void configurarPagina(QPagedPaintDevice& dispositivo);
    // Headless: writes the report as a PDF file.
    void salvarPdf(const QString& arquivo) const;

    static QString titulo() { return QStringLiteral("RELATÓRIOS DE ERROS PARA GERAÇÃO DOS ARQUIVOS "); }

private:
    struct Medidas;
    std::vector<Banda> diagramar(QPainter& p, const Medidas& m) const;

    std::vector<EntradaLog> m_entradas;
    QString m_entidade;
    QString m_mes;
    QString m_fornecedor;
};
