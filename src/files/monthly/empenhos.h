#pragma once

#include <QString>

class TDMArqs;

// The commitments of the month with their source and works (EMP), and the annulments of
// commitments with their source, works and contract (ANL).
void EMP(TDMArqs& a, const QString& mes);
void ANL(TDMArqs& a, const QString& mes);
