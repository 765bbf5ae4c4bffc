#pragma once

#include "periodo.h"

#include <QString>

// What a responsible person answers for in a file: the commitments (`responsaveis.resp_emp`) or
// the liquidations (`responsaveis.resp_liq`).
enum class FuncaoResponsavel { Empenho, Liquidacao };

// A left join that brings, under `alias`, the responsible of the month (sqlResponsavelDoMes) of
// the entity `empresa` (a column of the query, e.g. "d.empresa") flagged "S" for `funcao`. Of
// several such persons the one of lowest `codigo` is taken, so a file never repeats a record per
// person; with none, the alias's columns are null (tax number written as zeros, name as blanks).
QString sqlJuncaoResponsavelDoMes(FuncaoResponsavel funcao, const PeriodoMes& p, const QString& empresa,
                                  const QString& alias = QStringLiteral("rm"));
