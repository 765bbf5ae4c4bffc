#pragma once

#include <QString>

class ConjuntoDados;
class TDMArqs;

// The law of a planning module, "PPA" (the multi-year plan) or "LDO" (the budget guidelines): the
// module's first row (lowest key) of a law itself ('NV') among the planning laws (ppa_cadastro),
// none when the suite has none. The annual identification reads the plan's years from it, the
// law files its number, date and publication.
void abrirLeiPlanejamento(TDMArqs& a, ConjuntoDados& lei, const QString& modulo);
