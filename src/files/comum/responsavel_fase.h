#pragma once

#include <QString>

// The persons responsible for the phases of the month's processes (`respfaselic`), individuals
// only (`desfor.codtip` "02"): a statement over `processos` (sqlComProcessos) with every column
// of `processos`, the phase's name (nome_fase), the person's tax number (insmf), name (nomefor),
// post (cargo) and address (colunasEnderecoPessoa); ordered by process, phase and person.
QString sqlResponsaveisFase();
