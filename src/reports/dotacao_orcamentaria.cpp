/*
 * Joins the functional and economic parts with a dot, each taken from its earlier value when that
 * is not blank.
 */
#include "dotacao_orcamentaria.h"

QString dotacaoOrcamentaria(const QString& cfproAnt, const QString& cfpro, const QString& catecAnt,
                            const QString& catec, int corteFuncional, int corteEconomica)
{
    // Trims both values; a cut of 0 or less keeps the whole text, e.g. cut 3 on "04.122" gives
    // "04.".
    auto primeiro = [](const QString& anterior, const QString& atual, int corte) {
        const QString t = anterior.trimmed().isEmpty() ? atual.trimmed() : anterior.trimmed();
        return corte > 0 ? t.left(corte) : t;
    };
    return primeiro(cfproAnt, cfpro, corteFuncional) + u'.' + primeiro(catecAnt, catec, corteEconomica);
}
