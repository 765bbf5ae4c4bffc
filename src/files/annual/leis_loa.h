#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The three budget laws: the multi-year plan law with the amendments in force when the exercise
// begins, the budget guidelines law with its fiscal targets and the revenue schedule, and the
// budget law with its authorisations. They read the whole municipality's planning.
void LPP_LOA(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteLPP_LOA();
void LDO_LOA(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteLDO_LOA();
void LOC_LOA(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteLOC_LOA();
