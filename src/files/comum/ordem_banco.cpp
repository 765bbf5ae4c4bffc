/*
 * Reproduces the database's sort order in the program. pesoWin1252 ranks each character,
 * compararTexto compares texts rank by rank after dropping trailing blanks, and compararValores
 * picks the comparison by the column's type, putting nulls first.
 */
#include "ordem_banco.h"

#include <QDateTime>
#include <algorithm>

int pesoWin1252(char16_t c)
{
    // ASCII and 0xA0-0xFF rank by their own code: 'é' (0xE9) ranks 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    static constexpr char16_t kAltos[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // A character at index i of the table ranks 0x80 + i, between ASCII and 0xA0.
    for (int i = 0; i < 32; ++i)
        if (kAltos[i] == c)
            return 0x80 + i;
    return 0x100 + c; // none of the set's: after all of them
}

int compararTexto(QStringView a, QStringView b)
{
    // Trailing blanks are dropped first, so "AB  " equals "AB"; after a common start the shorter
    // text comes first, "AB" before "ABC".
    while (!a.isEmpty() && a.back() == u' ')
        a.chop(1);
    while (!b.isEmpty() && b.back() == u' ')
        b.chop(1);
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = pesoWin1252(a[i].unicode()) - pesoWin1252(b[i].unicode());
        if (d != 0)
            return d < 0 ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compararValores(const Campo& x, const Campo& y)
{
    // Compares the booleans "is not null": a null comes before any value, and two nulls are equal.
    if (x.isNull() || y.isNull())
        return comparar(!x.isNull(), !y.isNull());
    switch (x.conjunto().tipo(x.coluna())) {
    case ConjuntoDados::Tipo::Texto: return compararTexto(*x.vista(), *y.vista());
    case ConjuntoDados::Tipo::Inteiro: return comparar(x.inteiro(), y.inteiro());
    case ConjuntoDados::Tipo::Decimal: return comparar(x.decimal(), y.decimal());
    case ConjuntoDados::Tipo::Real: return comparar(x.real(), y.real());
    case ConjuntoDados::Tipo::Data: return comparar(x.data(), y.data());
    // Any other column type is compared as a date-time read from the variant.
    default: return comparar(x.variante().toDateTime(), y.variante().toDateTime());
    }
}
