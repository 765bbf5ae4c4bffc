#pragma once

#include <QString>

class TDMArqs;

// Who is reporting: the municipality, the entity and its manager, the software supplier, the
// budget units with their responsible persons.
void IDE(TDMArqs& a, const QString& mes);
void ORGAO(TDMArqs& a, const QString& mes);
void ISI(TDMArqs& a, const QString& mes);
void UOC(TDMArqs& a, const QString& mes);
