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

ArquivoGerado gerarArquivo(AmbienteTeste& amb, const QString& tipoArq, const QString& codigo, const QString& mes,
                           int entidade);
