#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The consolidated debts with their law, creditor and the balance movement of the month (DIC),
// from the module's debt register.
void DIC(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteDIC();

// The fiscal-responsibility amounts of each executing unit for the month (DCL), from the module's
// complement register.
void DCL(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteDCL();
