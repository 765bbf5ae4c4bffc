#pragma once

#include "conjunto_dados.h"

#include <QStringView>

// The order the database sorts values by, for the selections the program sorts or groups itself.

// The position of a character in the suite's character set (WIN1252), whose order the database
// sorts texts by: Latin-1 but for the 27 characters it keeps in 0x80-0x9F.
int pesoWin1252(char16_t c);

// Texts compare as the database compares them: trailing blanks do not count, and a text that is
// the start of another comes first.
int compararTexto(QStringView a, QStringView b);

// Two values of an ordered type as -1, 0 or 1.
template <typename T> int comparar(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Two values of one column, in the order of an ascending "order by" (nulls first); values that
// compare equal fall in one group of a "group by".
int compararValores(const Campo& x, const Campo& y);
