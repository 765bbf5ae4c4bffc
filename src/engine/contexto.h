#pragma once

#include "consulta.h"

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

// What every generator of a run works on: the run's entity, the reference month and the
// exercise, the municipality. Checked by the run before any generator sees it.
struct ContextoGeracao {
    QString tipoArq;     // "LOA", "MENSAL", "FOLHA"
    int entidade = 0;    // the entity chosen for the run (tabempresa.empresa)
    QString entidadeTCE; // its court code
    QString codMun;      // the court's municipality code
    PeriodoMes periodo;  // the month ("" for the annual run) and the exercise

    const QString& mes() const { return periodo.mes; }
    const QString& exercicio() const { return periodo.exercicio; }

    // The run's values as statements name them, bound wherever a statement uses them:
    // :entidade, :exercicio (integer), :inicioExercicio (1 January), and in a monthly or payroll
    // run :mes (integer), :inicioMes and :fimMes (the first and the last day of the month).
    Parametros parametros() const;
};

// The condition that a date column falls in the run's reference month of the exercise, for the
// selections of the monthly files: an SQL fragment on `coluna` (a column of the statement) and
// :inicioMes and :fimMes. A range of dates, so that the column's index serves it.
QString sqlNoMes(const QString& coluna);
// The same from the first day of the exercise to the last of the reference month (:inicioExercicio
// and :fimMes): what the files report "up to the month".
QString sqlAteOMes(const QString& coluna);
