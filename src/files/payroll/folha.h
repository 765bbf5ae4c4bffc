#pragma once

#include <QString>

class TDMArqs;

// The month's personnel commitments of the payroll run.
void EFP(TDMArqs& a, const QString& mes);
