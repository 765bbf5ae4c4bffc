#pragma once

#include <QString>

class TDMArqs;

// The payment orders paid in the month with the liquidations they pay, their bank documents and
// sources and the amounts withheld (OPS), and the annulments of payment orders with the same
// details (AOP). AOP stores the number it gives each annulment in the suite's `subord.ordpgtce`.
void OPS(TDMArqs& a, const QString& mes);
void AOP(TDMArqs& a, const QString& mes);
