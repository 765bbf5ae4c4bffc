#pragma once

#include "modelo_relatorio.h"
#include "observador.h"

#include <QString>
#include <vector>

// The run's error report: one row per log entry, with the file and line it points at, the
// description and the problem, and the solution; the supplier's name at the foot of each page.
ModeloRelatorio modeloRelatorioErros(const std::vector<EntradaLog>& entradas, const QString& entidade,
                                     const QString& mes, const QString& fornecedor);

inline QString tituloRelatorioErros()
{
    return QStringLiteral("RELATÓRIOS DE ERROS PARA GERAÇÃO DOS ARQUIVOS ");
}
