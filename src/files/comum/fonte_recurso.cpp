/*
 * Joins a resource source code from its three parts; the row overload reads the three columns and
 * calls the string form.
 */
#include "fonte_recurso.h"

QString codFonteRecurso(const QString& fongrupo, const QString& foncodigo, const QString& vingrupo)
{
    return fongrupo + foncodigo + vingrupo;
}

QString codFonteRecurso(const Linha& l)
{
    return codFonteRecurso(l["fongrupo"], l["foncodigo"], l["vingrupo"]);
}
