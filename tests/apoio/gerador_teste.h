#pragma once

#include "ambiente_teste.h"
#include "tdmarqs.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// One court file generated over the test installation's database, as the run would generate it
// for the entity and the month, without the run's checks: its lines (without CR LF), its bytes
// and what it logged.
struct ArquivoGerado {
    QString nome;
    QStringList linhas;
    QByteArray bytes;
    std::vector<EntradaLog> log;
    LinhaArquivo linhaProgresso;

    // The codes of the log entries, in order.
    QStringList codigosLog() const;
};

// `saida`, when given, is the output folder (it may hold an earlier file of the same name); a
// failure is thrown after the open file is discarded, as the run discards it.
ArquivoGerado gerarArquivo(AmbienteTeste& amb, const QString& tipoArq, const QString& codigo, const QString& mes,
                           int entidade, const QString& saida = {});

// Files of a run type that this version does not write yet: while there are any, a run that
// writes everything else still ends with a warning (exit status 1) and says so.
int arquivosIndisponiveis(const QString& tipoArq);

// The program itself run as a user would, with its exit status and what it printed.
struct ProgramaExecutado {
    int status = -1; // -1: it did not end normally (a crash, or it did not end in time)
    QString saida;
    QString erro;
    qint64 milissegundos = 0;
};
ProgramaExecutado executarPrograma(const QStringList& argumentos, const QProcessEnvironment& ambiente = {},
                                   int limiteMs = 120000);
