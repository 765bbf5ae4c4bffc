/*
 * Implements exact decimal arithmetic on a 64-bit mantissa and a count of decimal places.
 * Intermediate results use 128-bit integers, so rescalings, sums and comparisons cannot wrap
 * before they are checked. Parsing builds the mantissa digit by digit, applies the exponent by
 * shifting places, and rounds away places beyond 18. Where a result leaves the int64 range,
 * paraInt64 throws ErroConversao, whereas ler returns nothing.
 */
#include "decimal.h"

#include "erros.h"

#include <QtGlobal>
#include <cmath>
#include <limits>

namespace {

__extension__ typedef __int128 i128;

// Computes 10^n by repeated multiplication; the 128-bit type holds powers up to 10^38.
constexpr i128 potencia10(int n)
{
    i128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

std::int64_t paraInt64(i128 v)
{
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        throw ErroConversao(QStringLiteral("Valor fora da faixa permitida para um número."));
    return static_cast<std::int64_t>(v);
}

// Rounds v / 10^n half away from zero.
i128 dividirArredondando(i128 v, int n)
{
    if (n <= 0)
        return v;
    const i128 p = potencia10(n);
    i128 q = v / p;
    const i128 r = v % p;
    // Example: v = 125, n = 1 gives q = 12, r = 5 and 2·5 ≥ 10, so the result is 13. Division
    // truncates toward zero and r takes v's sign, so -125 gives -13.
    if (2 * (r < 0 ? -r : r) >= p)
        q += v < 0 ? -1 : 1;
    return q;
}

} // namespace

std::optional<Decimal> Decimal::ler(QStringView texto)
{
    texto = texto.trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool negativo = false;
    if (texto[0] == u'-' || texto[0] == u'+') {
        negativo = texto[0] == u'-';
        ++i;
    }
    i128 m = 0;
    int casas = 0;
    int digitos = 0;
    bool marca = false;
    bool viuDigito = false;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            viuDigito = true;
            // Leading zeros before the mark are not counted ("0007" counts one digit), but zeros
            // after the mark are.
            if (digitos >= 36)
                return std::nullopt;
            m = m * 10 + (c.unicode() - u'0');
            if (m != 0 || marca)
                ++digitos;
            if (marca)
                ++casas;
        } else if ((c == u',' || c == u'.') && !marca) {
            marca = true;
        } else {
            break;
        }
    }
    if (!viuDigito)
        return std::nullopt;
    int expoente = 0;
    if (i < texto.size()) {
        if (texto[i] != u'e' && texto[i] != u'E')
            return std::nullopt;
        bool ok = false;
        expoente = texto.mid(i + 1).toInt(&ok);
        if (!ok || expoente > 36 || expoente < -36)
            return std::nullopt;
    }
    // Example: "1,5E2" has m = 15, casas 1 and exponent 2, so casas becomes -1 and m is scaled to
    // 150 with casas 0.
    casas -= expoente;
    if (casas < 0) {
        m *= potencia10(-casas);
        casas = 0;
    }
    while (casas > 18) { // beyond what an int64 mantissa can carry: round the excess away
        m = dividirArredondando(m, 1);
        --casas;
    }
    if (negativo)
        m = -m;
    if (m > std::numeric_limits<std::int64_t>::max() || m < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Decimal{static_cast<std::int64_t>(m), casas};
}

Decimal Decimal::deDouble(double valor, int casasDesejadas)
{
    // 18 significant digits of the binary value, then rounded in decimal: the same digits a
    // fixed-notation formatting of the number shows.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17e", valor);
    // Infinities and NaN print without digits, so ler rejects them and deDouble throws.
    auto d = ler(QString::fromLatin1(buf));
    if (!d)
        throw ErroConversao(QStringLiteral("Valor fora da faixa permitida para um número."));
    return d->arredondado(casasDesejadas);
}

Decimal Decimal::arredondado(int novasCasas) const
{
    if (novasCasas >= casas)
        return *this;
    return {paraInt64(dividirArredondando(mantissa, casas - novasCasas)), novasCasas};
}

Decimal Decimal::comCasas(int novasCasas) const
{
    if (novasCasas <= casas)
        return arredondado(novasCasas);
    // Scaling up is an exact multiplication; it throws ErroConversao when the result leaves int64.
    return {paraInt64(i128(mantissa) * potencia10(novasCasas - casas)), novasCasas};
}

Decimal Decimal::normalizado() const
{
    Decimal d = *this;
    // Example: mantissa 1500 with casas 3 becomes 15 with casas 1.
    while (d.casas > 0 && d.mantissa % 10 == 0) {
        d.mantissa /= 10;
        --d.casas;
    }
    // Zero with any number of places becomes 0 with 0 places.
    if (d.mantissa == 0)
        d.casas = 0;
    return d;
}

double Decimal::paraDouble() const
{
    // Divides in double, so most fractions come out inexact.
    return static_cast<double>(mantissa) / static_cast<double>(potencia10(casas));
}

QString Decimal::textoFixo(int casasTexto) const
{
    const Decimal d = comCasas(casasTexto);
    const i128 p = potencia10(casasTexto);
    // The magnitude is taken in 128 bits so the int64 minimum negates without overflow.
    const i128 m = d.mantissa < 0 ? -i128(d.mantissa) : i128(d.mantissa);
    QString s;
    if (d.mantissa < 0)
        s += u'-';
    s += QString::number(static_cast<qulonglong>(m / p));
    if (casasTexto > 0) {
        s += u',';
        // Example: 1234,5 at two places is mantissa 123450, which splits into 1234 and 50 to give
        // "1234,50". A fraction of 5 is padded to "05".
        s += QString::number(static_cast<qulonglong>(m % p)).rightJustified(casasTexto, u'0');
    }
    return s;
}

QString Decimal::texto() const
{
    const Decimal d = normalizado();
    return d.textoFixo(d.casas);
}

Decimal operator+(Decimal a, Decimal b)
{
    const int casas = std::max(a.casas, b.casas);
    a = a.comCasas(casas);
    b = b.comCasas(casas);
    // Both operands are rescaled to the larger number of places before adding, so 1,5 + 0,25 is
    // 175 with casas 2.
    return {paraInt64(i128(a.mantissa) + b.mantissa), casas};
}

bool operator==(Decimal a, Decimal b)
{
    const int casas = std::max(a.casas, b.casas);
    // Compares at the common scale in 128 bits, so 1,50 equals 1,5.
    return i128(a.mantissa) * potencia10(casas - a.casas) == i128(b.mantissa) * potencia10(casas - b.casas);
}

bool operator<(Decimal a, Decimal b)
{
    const int casas = std::max(a.casas, b.casas);
    return i128(a.mantissa) * potencia10(casas - a.casas) < i128(b.mantissa) * potencia10(casas - b.casas);
}
