#pragma once

#include <QDate>
#include <QString>

class ConjuntoDados;
class TDMArqs;

// The law of a planning module, "PPA" (the multi-year plan) or "LDO" (the budget guidelines): the
// module's first row (lowest key) of a law itself ('NV') among the planning laws (ppa_cadastro),
// none when the suite has none. The annual identification reads the plan's years from it, the
// law files its number, date and publication.
void abrirLeiPlanejamento(TDMArqs& a, ConjuntoDados& lei, const QString& modulo);

// The court's number of a law: its number as an integer of at least four digits (the digits of
// the number as the suite keeps it, "12/2017" giving 122017, none giving 0), then the last two
// digits of the year of its date ("00" without date). A number of more than four digits makes it
// wider than the court's six, and the record with it.
QString numeroLei(const QString& lei, const QDate& data);

// The last two digits of the year of a law's date, "00" without date.
QString anoDaLei(const QDate& data);
