#pragma once

#include <QSqlDatabase>
#include <QString>
#include <array>

// The signatories of the annex reports (PARAMRELATORIO, row ID 1) and the switch that prints them.

struct Signatario {
    QString nome;
    QString cargo;
    QString cpf; // as typed, with the mask's dots and dash
};

struct ParametrosRelatorio {
    QString assinar577; // as stored: only "S" prints the signature block
    // The first three are edited and printed; the fourth is the suite's, kept as it is.
    std::array<Signatario, 4> signatarios;

    bool assinar() const { return assinar577 == u"S"; }
};

// The row ID 1, or an empty one ("N") when it does not exist.
ParametrosRelatorio lerParametrosRelatorio(const QSqlDatabase& db);

// The same, creating the row ID 1 with ASSINAR577 "N" when it does not exist, so that what the
// user saves always has its key.
ParametrosRelatorio abrirParametrosRelatorio(const QSqlDatabase& db);

// Saves the switch and the first three signatories in one transaction (inserting the row ID 1 if
// it went away meanwhile); the fourth signatory's columns are never written. Failures are thrown
// (ErroBanco) with nothing changed.
void gravarParametrosRelatorio(const QSqlDatabase& db, const ParametrosRelatorio& p);
