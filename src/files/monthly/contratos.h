#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The contracts that start in the month and the contract amendments of the month, each followed by
// the works, extensions and cancellations of its contract (CON).
void CON(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteCON();
