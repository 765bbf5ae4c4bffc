#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The month's accounting entries under their control numbers: one record per entry with its
// history, and below it one record per account, side and document of the entry's movements, with
// the key that ties the movement to the document the court knows from the other files.
void LNC(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteLNC();
