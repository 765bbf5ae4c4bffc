#pragma once

#include <QString>

// The budget classification a commitment is printed with (DOTORCAMENTARIO): its functional
// classification, ".", its economic classification. A commitment carried over from an earlier
// exercise keeps the classification it had then (`cfproAnt`, `catecAnt`), which comes first; the
// budget line's `cfpro` and the commitment's `catec` otherwise. The commitment listing cuts the
// two parts to `corteFuncional` and `corteEconomica` characters (0: whole).
QString dotacaoOrcamentaria(const QString& cfproAnt, const QString& cfpro, const QString& catecAnt,
                            const QString& catec, int corteFuncional = 0, int corteEconomica = 0);
