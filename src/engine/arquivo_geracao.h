#pragma once

#include <QList>
#include <QString>

class TDMArqs;

// A generator of one court file: selects its rows and writes its records through the record
// writer, which the run has already pointed at the file and closes with the file's trailer
// afterwards. Monthly and payroll generators take the two-digit month; the annual ones ignore it.
using Gerador = void (*)(TDMArqs& arqs, const QString& mes);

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

// The files of a run type, in calling order. The engine knows no generator: the table comes from
// the layer of the files.
using TabelaOrdem = QList<ArquivoGeracao> (*)(const QString& tipoArq);
