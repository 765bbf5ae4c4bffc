#pragma once

#include "decimal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// What the register windows (debt, debt movements, fiscal-responsibility complement) share: how a
// typed value reaches the database, and the lookups of the keys a row names.

// An amount as its field holds it: nothing typed, a whole amount, or a text that is no amount
// ("1.23"), which is told to the user instead of being saved as something else.
struct ValorDigitado {
    std::optional<Decimal> valor;
    bool invalido = false;

    bool vazio() const { return !valor && !invalido; }
    static ValorDigitado de(const Decimal& v) { return {v, false}; }
};

// Values bound as parameters: an empty text, a missing number or date is null. Amounts travel as
// text with a "." mark, which the driver reads exactly.
QVariant textoOuNulo(const QString& t);
QVariant inteiroOuNulo(std::optional<int> v);
QVariant dataOuNulo(const std::optional<QDate>& d);
QVariant valorOuNulo(const std::optional<Decimal>& v);

// The lookups of the registers' checks; the typed values are bound, never spliced.
bool entidadeExiste(const QSqlDatabase& db, int empresa);
// A unit whose `poder` is 99 is none the registers may name.
bool unidadeExecutoraExiste(const QSqlDatabase& db, const QString& poder, const QString& orgao, const QString& unidade);
bool credorExiste(const QSqlDatabase& db, int codif);
bool dividaExiste(const QSqlDatabase& db, int coddic);

// A row that an update or a delete should have found and did not (another workstation deleted or
// changed its key meanwhile): the write is refused as the database would refuse it, so that
// nothing is told as saved that was not.
void exigirLinhaAfetada(int afetadas, const QString& comando);
