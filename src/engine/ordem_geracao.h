#pragma once

#include "geradores.h"

#include <QList>
#include <QString>

// One file of a run: where it comes in the run's order, its name and the width of its trailer
// record (its records are that width + 8 long; 0 for a file without trailer). A file whose
// generator is not part of this version has none, and is reported as not available.
struct ArquivoGeracao {
    const char* tipo; // "LOA", "MENSAL", "FOLHA"
    int ordem;
    const char* codigo; // the file code, or the whole name of the fixed-name files
    int larguraTrailer;
    Gerador gerador;

    // "REC0317.txt", "UOC17.txt", "IDE.TXT".
    QString nome(const QString& mes, const QString& exercicio) const;
};

// The files of a run type, in calling order.
QList<ArquivoGeracao> ordemGeracao(const QString& tipoArq);
