#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The commitments carried over from earlier exercises: each with its value when made, its balance
// and what was paid of it in the month, then the cancellations of the month (RSP).
void RSP(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteRSP();
