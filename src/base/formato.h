#pragma once

#include "decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The process's format settings. The court's files and the users' screens read dates as
// "dd/mm/yyyy" and numbers with "," as decimal mark, whatever the machine's locale says, so these
// texts are produced and read here and never through the system locale.
namespace Formato {

QString data(const QDate& d);          // "01/03/2017"
QString hora(const QTime& t);          // "08:05:00"
QString dataHora(const QDateTime& dt); // date, then " " and the time unless it is midnight
QString real(double v);                // shortest text, 15 significant digits: "1234,5"
QString longaData(const QDate& d);     // "quinta-feira, 16 de dezembro de 2026"
// An amount as screens and reports show it ("#,0.00;-#,0.00"): "1.234,56", "-0,50", rounded half
// away from zero to the cent.
QString valor(const Decimal& v);

// "d/m/yyyy" (two-digit years fall in 1950..2049); blanks around are allowed. Throws ErroConversao.
QDate lerData(QStringView texto);
// A number in the process's format ("-1234,56"); throws ErroConversao when it is none.
Decimal lerNumero(QStringView texto);

// The exact amount of a text in that amount format, with two places. Thousands marks are optional but, when
// present, group three digits each ("1.234,5" and "1234,50" are the same amount; "1.23" is none);
// at most two decimals; blanks around are allowed. Throws ErroConversao for anything else.
Decimal lerValor(QStringView texto);

} // namespace Formato
