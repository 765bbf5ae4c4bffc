#pragma once

#include <QString>

// The budget units of the exercise as the court's annual unit file lists them, whose court codes
// the run's pre-checks guard, so that both always speak of the same units. Two parts, each unit
// matched on its power, organ and unit codes (poder, orgao, unidade):
//   1. the units of budget expenditure lines (desdis, extra 'N') whose unit has no action in the
//      multi-year plan (ppa_acoes), with the line's entity;
//   2. the units of the plan's actions, with the action's entity.
// A selection of the columns "empresa", "codlo" (the tabunidade row) and "parte" (1 or 2), one
// row per entity, unit and part.
QString sqlUnidadesOrcamentarias();
