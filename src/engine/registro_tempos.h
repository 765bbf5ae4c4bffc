#pragma once

#include <QElapsedTimer>
#include <QString>

// The process's memory as the system reports it, in KiB; -1 where it does not say (outside Linux).
struct MemoriaProcesso {
    qint64 picoKb = -1;      // the largest resident size so far
    qint64 residenteKb = -1; // the resident size now
};
MemoriaProcesso memoriaProcesso();

// Each file's time and the process's memory around it, on request: TRELM_REGISTRO_TEMPOS names a
// file to which a run appends one line per file written, tab-separated:
//   arquivo  inicio_ms  fim_ms  linhas  pico_inicio_kb  pico_fim_kb  residente_fim_kb
// (times from the run's start; memory -1 where the system does not tell). The benchmark turns it
// into its table per file. Unset, nothing is measured, read or written.
class RegistroTempos {
public:
    // Each run reads the variable again and starts its clock.
    void iniciarExecucao();
    bool ativo() const { return !m_destino.isEmpty(); }
    void inicioArquivo();
    void fimArquivo(const QString& arquivo, int linhas);

private:
    QString m_destino;
    QElapsedTimer m_execucao;
    qint64 m_inicioMs = 0;
    MemoriaProcesso m_inicio;
};
