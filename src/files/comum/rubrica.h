#pragma once

#include <QString>

// The court's revenue item ("Rubrica") of a budget revenue line, by the class of the line's
// revenue code (`recdis.codre`):
//   ordinary revenue, a code not beginning with "9", and deduction, a code beginning with "9"
//   but not with "95": the first 10 characters of the origin code (`rectab.codre_origem`) of the
//   line's code;
//   deduction with court code, a code beginning with "95": the court code (`cod_tce`) of the
//   line's deduction (`recorc_deducoes`).
// The files write the item as an N field of width 9, so only its digits reach them; items that
// differ only in their separators write alike, so records are matched on the item as the query
// returns it, never on the written field.

enum class ClasseReceita { Ordinaria, Deducao, DeducaoTCE };

// An SQL condition true for the revenue codes (the SQL expression `codre`) of the class. A missing
// code belongs to no class.
QString sqlClasseReceita(ClasseReceita classe, const QString& codre = QStringLiteral("rd.codre"));

// The item of an ordinary revenue or deduction line: an SQL expression over the `rectab` row (of
// alias `rectab`) of the line's code.
QString sqlRubricaOrigem(const QString& rectab = QStringLiteral("t"));

// The item of a deduction with court code: an SQL expression over its `recorc_deducoes` row (of
// alias `deducao`). `inteira` keeps the whole court code (null when there is no deduction row),
// the form of REC's item record; otherwise its first 11 characters (the empty text when there is
// no deduction row), the form of every other record.
QString sqlRubricaDeducaoTCE(const QString& deducao = QStringLiteral("ded"), bool inteira = false);
