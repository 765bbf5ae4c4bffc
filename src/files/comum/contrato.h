#pragma once

#include <QString>

// How the files name a contract to the court (`contratos`).

// The contract's number: its own number (`contratonum`) when it has one, else the first four
// characters of its key (`codigo`). The files write it as an N field, so only its digits count:
// "12/2017" is 122017, a key "0045ABC" is 45.
QString NumeroContrato(const QString& contratonum, const QString& codigo);

// The same number as an SQL expression over the contract of alias `c`, for ordering by it.
QString sqlNumeroContrato(const QString& c = QStringLiteral("c"));
