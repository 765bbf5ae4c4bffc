#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The purchases without bidding homologated in the month, exemptions and non-requirements: their
// legal basis and ratification, responsible persons, quoted lots or items, budget resources,
// winning proposals and, for public calls, every credentialed supplier.
void DSI(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteDSI();
