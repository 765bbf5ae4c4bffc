#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The payment orders paid in the month with the liquidations they pay, their bank documents and
// sources and the amounts withheld (OPS), and the annulments of payment orders with the same
// details (AOP). AOP stores the number it gives each annulment in the suite's `subord.ordpgtce`.
void OPS(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteOPS();
void AOP(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteAOP();
