#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The multi-year plan's programmes and actions valid when the exercise begins, with their
// targets and amounts for the plan's four years, over the whole municipality.
void PRO_LOA(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiautePRO_LOA();
void AMP_LOA(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteAMP_LOA();
