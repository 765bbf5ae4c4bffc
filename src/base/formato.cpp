/*
 * Formats and parses dates, times, amounts and numbers in the fixed "dd/mm/yyyy" and decimal-comma
 * style, never through the system locale. Amounts go through Decimal so that rounding and parsing
 * stay exact; only real works in double. Each parser throws ErroConversao naming the rejected text
 * instead of returning a sentinel value.
 */
#include "formato.h"

#include "erros.h"

#include <cmath>

namespace Formato {

namespace {

// Writes n digits of v at p (left-padded with zeros).
void digitos(QChar* p, int v, int n)
{
    // Digits are written from the right, and higher digits beyond n are dropped: v = 2017, n = 2
    // gives "17".
    for (int i = n - 1; i >= 0; --i, v /= 10)
        p[i] = QChar(u'0' + v % 10);
}

} // namespace

QString data(const QDate& d)
{
    if (!d.isValid())
        return {};
    int ano = 0, mes = 0, dia = 0;
    d.getDate(&ano, &mes, &dia);
    // The slashes fill every position at first, and the digits overwrite all but positions 2 and
    // 5.
    QString s(10, u'/');
    digitos(s.data(), dia, 2);
    digitos(s.data() + 3, mes, 2);
    digitos(s.data() + 6, ano, 4);
    return s;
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
    // Only an exact midnight time is omitted.
    if (t == QTime(0, 0))
        return data(dt.date());
    return data(dt.date()) + u' ' + hora(t);
}

QString valor(const Decimal& v)
{
    const QString fixo = v.arredondado(2).textoFixo(2);
    const bool negativo = fixo.startsWith(u'-');
    // The integer digits are everything between the sign and the final three characters ",dd".
    const QString inteiro = fixo.mid(negativo ? 1 : 0, fixo.size() - 3 - (negativo ? 1 : 0));
    QString agrupado;
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        // A dot goes before each digit that starts a group of three counted from the right:
        // "1234567" gives "1.234.567".
        if (i > 0 && (inteiro.size() - i) % 3 == 0)
            agrupado += u'.';
        agrupado += inteiro[i];
    }
    // "-0,00" is no amount a user would read: a value that rounds to zero loses its sign.
    const bool zero = fixo.right(2) == u"00" && inteiro.count(u'0') == inteiro.size();
    return (negativo && !zero ? QStringLiteral("-") : QString()) + agrupado + fixo.right(3);
}

QString real(double v)
{
    // Zero, infinities and NaN all print "0".
    if (v == 0 || !std::isfinite(v))
        return QStringLiteral("0");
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
    // dayOfWeek counts from 1 for Monday to 7 for Sunday, so the index is dayOfWeek - 1.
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
    int partes[3] = {0, 0, 0};
    int tamanhos[3] = {0, 0, 0};
    int parte = 0;
    bool ok = !t.isEmpty();
    for (QChar c : t) {
        if (c == u'/') {
            // A third slash, a part longer than four digits or any other character rejects the
            // text.
            if (++parte > 2)
                ok = false;
        } else if (c >= u'0' && c <= u'9' && tamanhos[parte] < 4) {
            partes[parte] = partes[parte] * 10 + (c.unicode() - u'0');
            ++tamanhos[parte];
        } else {
            ok = false;
        }
        if (!ok)
            break;
    }
    QDate d;
    if (ok && parte == 2 && tamanhos[0] && tamanhos[1] && tamanhos[2]) {
        int ano = partes[2];
        // Example: "5/3/17" gives 2017 and "5/3/98" gives 1998. Years of three or four digits are
        // taken as written.
        if (tamanhos[2] <= 2)
            ano += ano < 50 ? 2000 : 1900;
        // QDate checks day against month, so "31/02/2017" is invalid and throws.
        d = QDate(ano, partes[1], partes[0]);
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

Decimal lerValor(QStringView texto)
{
    const QStringView t = texto.trimmed();
    auto recusa = [&] { return ErroConversao(QStringLiteral("'%1' não é um valor válido").arg(texto)); };
    qsizetype i = 0;
    const bool negativo = !t.isEmpty() && t[0] == u'-';
    if (negativo)
        ++i;
    // The integer part: digits, optionally in groups of three after the first.
    QString digitos;
    int grupo = 0;
    bool agrupado = false;
    for (; i < t.size() && t[i] != u','; ++i) {
        const QChar c = t[i];
        if (c == u'.') {
            // Rejects a mark before any digit, a group other than three after the first mark, and
            // a first group longer than three. "12.345" is accepted and "1234.567" is not.
            if (grupo == 0 || (agrupado && grupo != 3) || (!agrupado && grupo > 3))
                throw recusa();
            agrupado = true;
            grupo = 0;
        } else if (c >= u'0' && c <= u'9') {
            digitos += c;
            ++grupo;
        } else {
            throw recusa();
        }
    }
    // The last group must also have three digits, so "1.23" is rejected.
    if (digitos.isEmpty() || (agrupado && grupo != 3))
        throw recusa();
    QString casas;
    if (i < t.size()) {
        for (++i; i < t.size(); ++i) {
            // At most two decimals: "1,234" is rejected.
            if (t[i] < u'0' || t[i] > u'9' || casas.size() == 2)
                throw recusa();
            casas += t[i];
        }
    }
    // Rebuilt as canonical text with exactly two places: "1.234,5" becomes "1234,50", read as
    // mantissa 123450 with casas 2.
    const QString exato = (negativo ? QStringLiteral("-") : QString()) + digitos + u',' + casas.leftJustified(2, u'0');
    const auto d = Decimal::ler(exato);
    if (!d)
        throw recusa();
    return *d;
}

} // namespace Formato
