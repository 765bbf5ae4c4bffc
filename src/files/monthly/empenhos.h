#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The commitments of the month with their source and works (EMP), and the annulments of
// commitments with their source, works and contract (ANL).
void EMP(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteEMP();
void ANL(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteANL();
