#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The month's transfers between two bank accounts, per origin account and fund source and then
// per destination account (TRB).
void TRB(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteTRB();

// The month's transfers inside one bank account from one fund source to another (TFR).
void TFR(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteTFR();
