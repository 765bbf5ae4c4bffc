#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The bidding processes homologated in the month: how each was opened, what it put out to bid at
// what estimated prices and which budget lines fund it (ABL), and who answered for its phases and
// judged it (RPL).
void ABL(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteABL();
void RPL(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteRPL();
