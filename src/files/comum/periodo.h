#pragma once

#include <QDate>
#include <QString>

// The reference month of a run within its exercise.
struct PeriodoMes {
    QString mes;       // "01".."12"
    QString exercicio; // "2017"

    // DDMMYYYY of the first and of the last day, as the identification files write them.
    QString primeiroDia() const;
    QString ultimoDia() const;
    QDate inicio() const;
    QDate fim() const;
};

// The responsible persons whose term covers the reference month: the term overlaps the month
// (it began by its last day and ends on or after its first day). A term without end is not
// found. An SQL condition over the `responsaveis` table of alias `r`; its dates are literals
// made from the validated month and exercise.
QString sqlResponsavelDoMes(const PeriodoMes& p, const QString& r = QStringLiteral("r"));
