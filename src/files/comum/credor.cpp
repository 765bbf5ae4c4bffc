#include "credor.h"

#include "funcoes.h"

namespace {

bool estrangeiro(const QString& valor)
{
    return valor == u"S";
}

} // namespace

QString TipoCredor(const QString& ehEstrangeiro, const QString& codtip)
{
    if (estrangeiro(ehEstrangeiro))
        return QStringLiteral("3");
    if (codtip == u"01")
        return QStringLiteral("2");
    if (codtip == u"02")
        return QStringLiteral("1");
    return {};
}

QString DocumentoCredor(const QString& ehEstrangeiro, const QString& estrangeiroDoc, const QString& insmf)
{
    return Peganumero(estrangeiro(ehEstrangeiro) ? estrangeiroDoc : insmf);
}
