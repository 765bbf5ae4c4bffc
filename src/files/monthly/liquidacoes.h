#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The liquidations of the month, of commitments of the exercise and of earlier ones, with their
// source and supporting documents (LQD), and the annulments of liquidations (ALQ).
void LQD(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteLQD();
void ALQ(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteALQ();
