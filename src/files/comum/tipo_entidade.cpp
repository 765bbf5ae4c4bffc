/*
 * Maps an entity to the court's kind code, either in C++ from its name and type text or as an SQL
 * case expression. Both read the same two tables, so the two forms agree.
 */
#include "tipo_entidade.h"

#include <QStringList>

namespace {

// The kinds of entity and their court codes; FUNDEB and FUNDEF funds are told by their names.
const struct {
    // The entity's `tabempresa.tipo` value. Pairs are tried in order, and the first match gives
    // the code, e.g. tipo 9 gives "08".
    int tipo;
    const char* codigo;
} kTipos[] = {{1, "01"}, {2, "02"},  {4, "04"},  {5, "05"},  {6, "06"},  {7, "07"}, {9, "08"},
              {8, "09"}, {12, "10"}, {13, "11"}, {14, "12"}, {15, "13"}, {16, "14"}};

const char* const kFundos[] = {"FUNDEB", "FUNDEF"};

} // namespace

QString TipoEntidadeTCE(const QString& nome, const QString& tipo)
{
    // Name rules come first: a name containing a fund's name gives "03" whatever the type.
    for (const char* fundo : kFundos)
        if (nome.contains(QLatin1StringView(fundo)))
            return QStringLiteral("03");
    bool ok = false;
    // The type is trimmed before conversion, so " 9 " still maps. A non-numeric or unlisted type
    // gives the empty text.
    const int t = tipo.trimmed().toInt(&ok);
    if (ok)
        for (const auto& linha : kTipos)
            if (linha.tipo == t)
                return QString::fromLatin1(linha.codigo);
    return {};
}

QString sqlTipoEntidadeTCE(const QString& e)
{
    QStringList casos;
    for (const char* fundo : kFundos)
        casos << QStringLiteral("when %1.nome like '%%2%' then '03'").arg(e, QLatin1StringView(fundo));
    for (const auto& linha : kTipos)
        casos << QStringLiteral("when %1.tipo = %2 then '%3'")
                     .arg(e)
                     .arg(linha.tipo)
                     .arg(QLatin1StringView(linha.codigo));
    return QStringLiteral("(case ") + casos.join(u' ') + QStringLiteral(" end)");
}
