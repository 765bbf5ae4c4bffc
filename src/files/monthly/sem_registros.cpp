#include "sem_registros.h"

#include "leiaute.h"

// Nothing to select: the writer closes each with the trailer its record length gives.

const LeiauteArquivo& leiauteDFR()
{
    static const LeiauteArquivo l{QStringLiteral("DFR"), 213, {}};
    return l;
}

const LeiauteArquivo& leiauteAAL()
{
    static const LeiauteArquivo l{QStringLiteral("AAL"), 287, {}};
    return l;
}

const LeiauteArquivo& leiauteDMR()
{
    static const LeiauteArquivo l{QStringLiteral("DMR"), 35, {}};
    return l;
}

void DFR(TDMArqs&, const ContextoGeracao&) {}
void AAL(TDMArqs&, const ContextoGeracao&) {}
void DMR(TDMArqs&, const ContextoGeracao&) {}
