/*
 * Derives a creditor's court kind and document from its `desfor` columns and writes them with the
 * name as a three-field block. valoresCredor feeds both helpers from the row, in the order of
 * blocoCredor.
 */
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
    // Foreign status is tested first, so a foreign creditor gets "3" whatever its codtip. Only the
    // exact text "S" counts as foreign.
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

// clang-format off
const BlocoLeiaute& blocoCredor()
{
    using namespace leiaute;
    static const BlocoLeiaute b{
        {"NomeCredor", S, 50},
        {"TipoCredor", N,  1},
        {"CPFCNPJ",    N, 14},
    };
    return b;
}
// clang-format on

ValoresBloco valoresCredor(const Linha& l)
{
    return {l["nome"], TipoCredor(l["estrangeiro"], l["codtip"]),
            DocumentoCredor(l["estrangeiro"], l["estrangeiro_doc"], l["insmf"])};
}
