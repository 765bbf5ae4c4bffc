/*
 * Assembles SQL pieces for reading a selection by branches: the union of branches, a left join
 * tagging rows with branch numbers, per-branch expressions and an ordered key-only derived table.
 */
#include "selecao.h"

QString sqlUniao(const QStringList& ramos, const QString& ordem)
{
    return QStringLiteral("select * from (\n") + ramos.join(QStringLiteral("\n        union all\n")) +
           QStringLiteral("\n        ) order by ") + ordem;
}

QString sqlJuncaoRamos(const PorRamo& condicoes, const QString& alias)
{
    QStringList numeros, quais;
    for (const auto& [ramo, condicao] : condicoes) {
        // Each branch number becomes a one-row select from rdb$database. For branches 1 and 2 with
        // conditions A and B under alias b, the join reads "on (b.ramo = 1 and A) or (b.ramo = 2
        // and B)".
        numeros << QStringLiteral("select %1 as ramo from rdb$database").arg(ramo);
        quais << QStringLiteral("(%1.ramo = %2 and %3)").arg(alias, QString::number(ramo), condicao);
    }
    return QStringLiteral("left join (%1) %2\n            on %3")
        .arg(numeros.join(QStringLiteral(" union all ")), alias, quais.join(QStringLiteral("\n            or ")));
}

QString sqlPorRamo(const PorRamo& expressoes, const QString& alias)
{
    // front() requires at least one branch. When every text equals the first, the plain expression
    // is returned and no case is built.
    const QString primeira = expressoes.front().second;
    QString casos;
    bool iguais = true;
    for (const auto& [ramo, expressao] : expressoes) {
        iguais = iguais && expressao == primeira;
        casos += QStringLiteral(" when %1 then %2").arg(QString::number(ramo), expressao);
    }
    return iguais ? primeira : QStringLiteral("case %1.ramo%2 end").arg(alias, casos);
}

QString sqlChavesEmOrdem(const QString& chaves, const QString& deOnde, const QString& ordem, const QString& alias)
{
    return QStringLiteral("(select %1 %2\n         order by %3) %4").arg(chaves, deOnde, ordem, alias);
}
