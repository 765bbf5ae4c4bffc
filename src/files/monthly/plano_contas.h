#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The court's chart of accounts, sent with January's files for each court unit type of the
// entity: its levels and every account (PCT).
void PCT(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiautePCT();

// The budget guidelines' projection of revenue, expense and balance (PAR).
void PAR(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiautePAR();
