/*
 * Turns the run's month and exercise into day texts, dates and an SQL condition. fim and
 * sqlResponsavelDoMes both go through inicio, so an invalid month throws ErroConversao instead of
 * building SQL.
 */
#include "periodo.h"

#include "erros.h"
#include "funcoes.h"

namespace {

QString literal(const QDate& d)
{
    return u'\'' + d.toString(QStringLiteral("yyyy-MM-dd")) + u'\'';
}

} // namespace

QString PeriodoMes::primeiroDia() const
{
    // Month "03", exercise "2017" gives "01032017".
    return QStringLiteral("01") + mes + exercicio;
}

QString PeriodoMes::ultimoDia() const
{
    return UltimoDiaDoMes(QString(mes + exercicio)) + mes + exercicio;
}

QDate PeriodoMes::inicio() const
{
    const QDate d(exercicio.toInt(), mes.toInt(), 1);
    if (!d.isValid())
        throw ErroConversao(QStringLiteral("Mês de referência inválido: %1/%2").arg(mes, exercicio));
    return d;
}

QDate PeriodoMes::fim() const
{
    const QDate i = inicio();
    // The month's own length: February 2016 ends on the 29th.
    return QDate(i.year(), i.month(), i.daysInMonth());
}

QString sqlResponsavelDoMes(const PeriodoMes& p, const QString& r)
{
    // A term that ends before the first day or starts after the last day is left out.
    return QStringLiteral("(%1.data_inicio <= %2 and %1.data_fim >= %3)").arg(r, literal(p.fim()), literal(p.inicio()));
}
