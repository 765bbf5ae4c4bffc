#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The vehicles fuelled in the month with what each used, and the month's fuel commitments (CVC).
void CVC(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteCVC();

// The month's stock of each kind of fuel and lubricant of the year, and the month's fuel
// commitments (ECL).
void ECL(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteECL();
