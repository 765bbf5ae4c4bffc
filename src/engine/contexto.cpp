/*
 * Derives a run's first and last day, as DDMMYYYY text and as dates, and the named parameters that
 * statements bind; :inicioMes and :fimMes pair with the fragments sqlNoMes and sqlAteOMes build.
 */
#include "contexto.h"

#include "erros.h"
#include "funcoes.h"

QString PeriodoMes::primeiroDia() const
{
    return QStringLiteral("01") + mes + exercicio;
}

QString PeriodoMes::ultimoDia() const
{
    return UltimoDiaDoMes(QString(mes + exercicio)) + mes + exercicio;
}

QDate PeriodoMes::inicio() const
{
    // toInt gives 0 for empty or non-numeric text, so a bad month or exercise makes the date
    // invalid and throws here.
    const QDate d(exercicio.toInt(), mes.toInt(), 1);
    if (!d.isValid())
        throw ErroConversao(QStringLiteral("Mês de referência inválido: %1/%2").arg(mes, exercicio));
    return d;
}

QDate PeriodoMes::fim() const
{
    const QDate i = inicio();
    return QDate(i.year(), i.month(), i.daysInMonth());
}

QString sqlNoMes(const QString& coluna)
{
    return QStringLiteral("%1 between :inicioMes and :fimMes").arg(coluna);
}

QString sqlAteOMes(const QString& coluna)
{
    return QStringLiteral("%1 between :inicioExercicio and :fimMes").arg(coluna);
}

Parametros ContextoGeracao::parametros() const
{
    Parametros p{{QStringLiteral("entidade"), entidade}, {QStringLiteral("exercicio"), exercicio().toInt()}};
    const QDate inicioExercicio(exercicio().toInt(), 1, 1);
    // Year 0 is invalid in QDate, so an unparseable exercise leaves :inicioExercicio unbound
    // instead of throwing.
    if (inicioExercicio.isValid())
        p.insert(QStringLiteral("inicioExercicio"), inicioExercicio);
    if (!mes().isEmpty()) {
        p.insert(QStringLiteral("mes"), mes().toInt());
        p.insert(QStringLiteral("inicioMes"), periodo.inicio());
        p.insert(QStringLiteral("fimMes"), periodo.fim());
    }
    return p;
}
