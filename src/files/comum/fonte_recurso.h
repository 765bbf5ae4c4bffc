#pragma once

#include "conjunto_dados.h"

#include <QString>

// The court's resource source code ("codFonteRecurso") of a bank sub-account, budget line or
// commitment: its source group (1 digit), source code (2) and link group (3) joined without
// separator, in this order. A missing part adds nothing. The files write it as an N field of
// width 6.
QString codFonteRecurso(const QString& fongrupo, const QString& foncodigo, const QString& vingrupo);
// The same of a row that has the three columns "fongrupo", "foncodigo" and "vingrupo".
QString codFonteRecurso(const Linha& l);
