#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The month's personnel commitments of the payroll run.
void EFP(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteEFP();
