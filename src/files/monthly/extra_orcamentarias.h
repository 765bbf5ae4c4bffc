#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The month's movements of the extra-budget accounts: amounts received and paid that are neither
// budget revenue nor expenditure, and transfers between the municipality's entities, each with
// the bank account that carried it (EXT); and the annulments of such movements (AEX).
void EXT(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteEXT();
void AEX(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteAEX();
