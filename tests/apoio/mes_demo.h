#pragma once

#include "tdmarqs.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// A whole monthly run over a demo installation, as the generation dialog would start it: how it
// ended, its error count and log, and the lines (without CR LF) of every file it wrote, by name.
struct MesDemo {
    ResultadoGeracao resultado = ResultadoGeracao::Gerado;
    int erros = 0;
    std::vector<EntradaLog> log;
    QHash<QString, QStringList> arquivos;

    // The codes the run logged against one file, in order.
    QStringList codigosLog(const QString& arquivo) const;
};

MesDemo gerarMesDemo(const QString& pastaDemo, int entidade, const QString& mes);
