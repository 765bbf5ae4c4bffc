#pragma once

#include "conjunto_dados.h"
#include "tdmarqs.h"

#include <QString>

// The budget resources that fund the month's processes: the budget lines of the purchase requests
// that their items gather, by classification and resource source.

// A statement over `processos` (sqlComProcessos): one row per process (numlic), function,
// sub-function, program, project or activity, expense element (the line's category, group and
// modality with the request line's element), detail and resource source (the line's group and
// code with the request line's link group, else the line's), with the sum of the request lines'
// values; ordered by them.
QString sqlRecursosLicitacao();

// Function, sub-function, program, nature of the action (first character of the project or
// activity), its number (the next three), element, detail, resource source and value, in this
// order.
ValoresBloco valoresRecursoLicitacao(const Linha& l);
