#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The budget law's figures, over the whole municipality: the revenue forecast and the expenditure
// appropriations, each key followed by its split by resource source.
void REC_LOA(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteREC_LOA();
void DSP_LOA(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteDSP_LOA();
