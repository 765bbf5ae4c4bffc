#pragma once

#include "ambiente_teste.h"
#include "tdmarqs.h"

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
