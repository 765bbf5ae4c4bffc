#pragma once

#include <QString>

// The court's two-digit code of an entity's kind, from the entity's name and `tabempresa.tipo`;
// empty when no rule applies (an N field then reads all zeros).
QString TipoEntidadeTCE(const QString& nome, const QString& tipo);

// The same code as an SQL expression over the entity table of alias `e` (null when no rule
// applies), for queries that select, group or compare by it.
QString sqlTipoEntidadeTCE(const QString& e = QStringLiteral("e"));
