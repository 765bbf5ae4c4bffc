#pragma once

#include "leiaute.h"
#include "tdmarqs.h"

// The software supplier of the installation and the program's version, as the court's ISI records
// of the monthly and of the annual run identify them, right after the record type: its tax
// number, kind of person, name and address, contact, responsible person, the accounting system's
// name and the digits of its version.
const BlocoLeiaute& blocoFornecedorSistema();
// Its values, from the installation's settings.
ValoresBloco valoresFornecedorSistema();
