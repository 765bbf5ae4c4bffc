#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// Who is reporting: the municipality, the entity and its manager, the software supplier, the
// budget units with their responsible persons.
void IDE(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteIDE();
void ORGAO(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteORGAO();
void ISI(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteISI();
void UOC(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteUOC();
