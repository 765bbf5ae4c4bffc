#pragma once

#include <QString>

class TDMArqs;

// The generators of the court's files. Each one selects its rows and writes its records through
// the record writer, which the run has already pointed at the file (Criar_Arquivo) and closes
// with the file's trailer afterwards. Monthly and payroll generators take the two-digit month;
// the annual ones ignore it.
using Gerador = void (*)(TDMArqs& arqs, const QString& mes);
