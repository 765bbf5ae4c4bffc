#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// Who sends the budget laws: the municipality with the years of its multi-year plan, every entity
// with a budget and the authority that answers for it, every budget unit, the software supplier.
// They cover every entity of the database, whichever the run's.
void IDE_LOA(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteIDE_LOA();
void ORGAO_LOA(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteORGAO_LOA();
void UOC_LOA(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteUOC_LOA();
void ISI_LOA(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteISI_LOA();
