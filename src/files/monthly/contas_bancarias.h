#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The bank and cash accounts with their balances at the start and at the end of the month and
// the month's inflows and outflows, per account as the court knows it and per fund source, and
// the balances of each budget unit by kind of account (CTB).
void CTB(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteCTB();
