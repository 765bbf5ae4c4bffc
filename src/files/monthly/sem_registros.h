#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// Files the court receives every month with their trailer alone: DFR, AAL and DMR.
void DFR(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteDFR();
void AAL(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteAAL();
void DMR(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteDMR();
