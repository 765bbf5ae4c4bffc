#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The commitments of the month with their source and works (EMP), the annulments of commitments
// with their source, works and contract (ANL), and the commitments of the month bound to a works
// or a contract with each works and contract they are bound to (EOC).
void EMP(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteEMP();
void ANL(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteANL();
void EOC(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteEOC();
