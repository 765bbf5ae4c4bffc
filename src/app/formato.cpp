/*
 * Converts dates, times and numbers to and from the text forms the program shows: zero-padded
 * day/month/year, a comma as the decimal mark, and long dates in Portuguese words. Both readers
 * throw ErroConversao instead of returning an invalid value.
 */
#include "formato.h"

#include "erros.h"

#include <cmath>

namespace Formato {

QString data(const QDate& d)
{
    if (!d.isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QChar(u'0'))
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.year(), 4, 10, QChar(u'0'));
}

QString hora(const QTime& t)
{
    return QStringLiteral("%1:%2:%3")
        .arg(t.hour(), 2, 10, QChar(u'0'))
        .arg(t.minute(), 2, 10, QChar(u'0'))
        .arg(t.second(), 2, 10, QChar(u'0'));
}

QString dataHora(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    const QTime t = dt.time();
    // Midnight counts as no time, so a date-only value prints as 01/03/2017 without " 00:00:00".
    if (t == QTime(0, 0))
        return data(dt.date());
    return data(dt.date()) + u' ' + hora(t);
}

QString real(double v)
{
    // Zero, the infinities and NaN all print as "0".
    if (v == 0 || !std::isfinite(v))
        return QStringLiteral("0");
    // Fifteen significant digits, so 0.1 prints as 0,1 and not the double's full expansion; 1e-20
    // keeps its exponent and comes out as 1E-20.
    QString s = QString::number(v, 'g', 15);
    if (s.contains(u'e')) {
        // Small and huge magnitudes keep the exponent, as a general format does.
        s.replace(u'.', u',');
        return s.toUpper();
    }
    s.replace(u'.', u',');
    return s;
}

QString longaData(const QDate& d)
{
    // Indexed by dayOfWeek() - 1, since QDate counts Monday as 1.
    static const char* const dias[] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                       "sexta-feira",   "sábado",      "domingo"};
    static const char* const meses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                        "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    return QStringLiteral("%1, %2 de %3 de %4")
        .arg(QString::fromUtf8(dias[d.dayOfWeek() - 1]))
        .arg(d.day())
        .arg(QString::fromUtf8(meses[d.month() - 1]))
        .arg(d.year());
}

QDate lerData(QStringView texto)
{
    const QStringView t = texto.trimmed();
    const auto partes = t.split(u'/');
    QDate d;
    if (partes.size() == 3) {
        bool okD = false, okM = false, okA = false;
        const int dia = partes[0].toInt(&okD);
        const int mes = partes[1].toInt(&okM);
        int ano = partes[2].toInt(&okA);
        // toInt accepts a sign and surrounding spaces; this check rejects them, so "-1/03/2017" or
        // an empty part fails.
        const bool soDigitos = std::all_of(partes.begin(), partes.end(), [](QStringView p) {
            return !p.isEmpty() && std::all_of(p.begin(), p.end(), [](QChar c) { return c.isDigit(); });
        });
        if (okD && okM && okA && soDigitos) {
            // A year of one or two digits pivots at 50: 49 becomes 2049 and 50 becomes 1950.
            if (partes[2].size() <= 2)
                ano += ano < 50 ? 2000 : 1900;
            // An impossible day such as 31/02/2017 gives an invalid QDate, and so the error below.
            d = QDate(ano, mes, dia);
        }
    }
    if (!d.isValid())
        throw ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(texto));
    return d;
}

Decimal lerNumero(QStringView texto)
{
    // The process's decimal mark is ","; a "." is no decimal mark here.
    if (!texto.contains(u'.')) {
        if (auto d = Decimal::ler(texto))
            return *d;
    }
    throw ErroConversao(QStringLiteral("'%1' não é um número válido").arg(texto));
}

} // namespace Formato
