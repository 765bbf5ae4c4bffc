#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The month's budget changes: each action changed, with its allocation before and after the month,
// each change of an element and of a resource source with the allocations around it, and, for the
// entity of kind 2, the laws and decrees that authorised them.
void AOC(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteAOC();
