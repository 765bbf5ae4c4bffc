#pragma once

#include <QString>

// The responsible persons whose term covers the reference month: the term overlaps the month
// (it began by its last day and ends on or after its first day). A term without end is not
// found. An SQL condition over the `responsaveis` table of alias `r`, on the run's :inicioMes
// and :fimMes.
QString sqlResponsavelDoMes(const QString& r = QStringLiteral("r"));

// What a responsible person answers for in a file: the commitments (`responsaveis.resp_emp`) or
// the liquidations (`responsaveis.resp_liq`).
enum class FuncaoResponsavel { Empenho, Liquidacao };

// A left join that brings, under `alias`, the responsible of the month (sqlResponsavelDoMes) of
// the entity `empresa` (a column of the query, e.g. "d.empresa") flagged "S" for `funcao`. Of
// several such persons the one of lowest `codigo` is taken, so a file never repeats a record per
// person; with none, the alias's columns are null (tax number written as zeros, name as blanks).
QString sqlJuncaoResponsavelDoMes(FuncaoResponsavel funcao, const QString& empresa,
                                  const QString& alias = QStringLiteral("rm"));
