#pragma once

#include "tdm.h"

#include <QTemporaryDir>
#include <memory>

// A whole installation in a temporary folder: VARN.INI in local mode, the exercise's suite
// database (schema only) and the shared PCASP database, and a main data module over them.
class AmbienteTeste {
public:
    explicit AmbienteTeste(int exercicio = 2017, bool comPcasp = true);

    QString pasta() const { return m_dir.path() + u'/'; }
    QString arquivoIni() const { return pasta() + QStringLiteral("VARN.INI"); }
    QString baseSuite() const;
    QString basePcasp() const { return pasta() + QStringLiteral("TABDEF/TCE_PCASP.FDB"); }

    // A main data module over the installation, connected, with its client record read.
    TDM& dm();
    // Runs a script on the suite database.
    void sql(const QString& script);
    // Lets go of the databases, so that another process (the program itself) can open them: the
    // embedded engine gives a database to one process at a time.
    void liberar() { m_dm.reset(); }

private:
    QTemporaryDir m_dir;
    int m_exercicio;
    std::unique_ptr<TDM> m_dm;
};
