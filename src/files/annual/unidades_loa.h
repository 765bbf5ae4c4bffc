#pragma once

#include <QString>

// The court code of each unit as the plan and the budget law name it, by its power, organ and unit
// codes: a derived table of the columns "poder", "orgao", "unidade" and "codaudesp", one row per
// unit, so that a join never counts a line twice where the suite registered a unit twice.
QString sqlUnidadePorCodigos();
