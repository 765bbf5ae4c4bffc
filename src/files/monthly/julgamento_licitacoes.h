#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The later stages of the bidding processes homologated in the month: the qualification of the
// suppliers of the last meeting with their certificates and partners (HBL), the judgement of every
// final proposal (JGL), the homologation of the winning ones (HML) and the legal opinions (PRL).
void HBL(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteHBL();
void JGL(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteJGL();
void HML(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteHML();
void PRL(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiautePRL();
