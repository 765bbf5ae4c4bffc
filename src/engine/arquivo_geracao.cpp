/*
 * Builds a court file's name from its code, the month and the two-digit year.
 */
#include "arquivo_geracao.h"

#include <QStringView>

QString ArquivoGeracao::nome(const QString& mes, const QString& exercicio) const
{
    const QString c = QString::fromLatin1(codigo);
    // A dotted code is already the whole fixed name.
    if (c.contains(u'.'))
        return c;
    const QString ano = exercicio.mid(2, 2);
    if (QStringView(u"LOA") == QLatin1StringView(tipo))
        return c + ano + QStringLiteral(".txt");
    return c + mes + ano + QStringLiteral(".txt");
}
