/*
 * Gives a contract's court number in C++ and as SQL by the same rule, so rows ordered by the SQL
 * expression follow the numbers the files write.
 */
#include "contrato.h"

#include "funcoes.h"

QString NumeroContrato(const QString& contratonum, const QString& codigo)
{
    return Empty(contratonum) ? codigo.left(4) : contratonum;
}

QString sqlNumeroContrato(const QString& c)
{
    return QStringLiteral("(case when trim(coalesce(%1.contratonum, '')) = '' then substring(%1.codigo from 1 for 4) "
                          "else %1.contratonum end)")
        .arg(c);
}
