/*
 * Writes the SQL fragments that classify a revenue code and select the court's revenue item, each
 * over a table alias the caller supplies.
 */
#include "rubrica.h"

QString sqlClasseReceita(ClasseReceita classe, const QString& codre)
{
    switch (classe) {
    case ClasseReceita::Ordinaria: return QStringLiteral("%1 not starting with '9'").arg(codre);
    case ClasseReceita::Deducao:
        // The "95" exclusion keeps the classes disjoint: "9512" is only DeducaoTCE, "9100" only
        // Deducao.
        return QStringLiteral("(%1 starting with '9' and %1 not starting with '95')").arg(codre);
    case ClasseReceita::DeducaoTCE: return QStringLiteral("%1 starting with '95'").arg(codre);
    }
    // Reached only by a value outside the enumeration; "1 = 0" matches no row.
    return QStringLiteral("1 = 0");
}

QString sqlRubricaOrigem(const QString& rectab)
{
    return QStringLiteral("substring(%1.codre_origem from 1 for 10)").arg(rectab);
}

QString sqlRubricaDeducaoTCE(const QString& deducao, bool inteira)
{
    if (inteira)
        return deducao + QStringLiteral(".cod_tce");
    return QStringLiteral("coalesce(substring(%1.cod_tce from 1 for 11), '')").arg(deducao);
}
