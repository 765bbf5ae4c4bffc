#pragma once

#include <QList>
#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// A generator of one court file: selects its rows and writes its records through the record
// writer, which the run has already pointed at the file and closes with the file's trailer
// afterwards.
using Gerador = void (*)(TDMArqs& arqs, const ContextoGeracao& contexto);

// One file of a run: where it comes in the run's order, its name, its layout and its generator.
// A file whose generator is not part of this version has none, and is reported as not available.
struct ArquivoGeracao {
    const char* tipo; // "LOA", "MENSAL", "FOLHA"
    int ordem;
    const char* codigo; // the file code, or the whole name of the fixed-name files
    const LeiauteArquivo& (*leiaute)();
    Gerador gerador;

    // "REC0317.txt", "UOC17.txt", "IDE.TXT".
    QString nome(const QString& mes, const QString& exercicio) const;
};

// The files of a run type, in calling order. The engine knows no generator: the table comes from
// the layer of the files.
using TabelaOrdem = QList<ArquivoGeracao> (*)(const QString& tipoArq);
