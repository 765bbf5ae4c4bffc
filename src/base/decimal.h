#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// An exact decimal amount: mantissa × 10^-casas. Amounts come from Firebird's NUMERIC columns and
// must reach the court's files without passing through binary floating point.
struct Decimal {
    std::int64_t mantissa = 0;
    int casas = 0;

    // Reads "-1234.5", "1234,5", "+7", " 3 " (blanks around are allowed, one '.' or ',' as
    // decimal mark, an exponent "E-2" too). Empty or malformed text gives nothing.
    static std::optional<Decimal> ler(QStringView texto);
    static Decimal deDouble(double valor, int casas);

    // Rounded half away from zero to `casas` places (more places than it has changes nothing).
    Decimal arredondado(int novasCasas) const;
    Decimal comCasas(int novasCasas) const; // exact rescale up, rounding down in places
    Decimal normalizado() const;            // no trailing zeros in the fraction

    double paraDouble() const;
    bool negativo() const { return mantissa < 0; }
    bool zero() const { return mantissa == 0; }

    // "1234,5": the shortest text, "," as decimal mark, no thousands separator.
    QString texto() const;
    // Exactly `casas` decimals, "," as decimal mark: "1234,50".
    QString textoFixo(int casasTexto) const;

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a) { return {-a.mantissa, a.casas}; }
    friend Decimal operator-(Decimal a, Decimal b) { return a + (-b); }
    friend bool operator==(Decimal a, Decimal b);
    friend bool operator<(Decimal a, Decimal b);
};
