/*
 * Supplies the fixed list of months and reads from tabempresa the entities that the windows offer.
 */
#include "listas.h"

#include "conjunto_dados.h"

QStringList mesesDeReferencia()
{
    return {QStringLiteral("01 - JANEIRO"), QStringLiteral("02 - FEVEREIRO"), QStringLiteral("03 - MARÇO"),
            QStringLiteral("04 - ABRIL"),   QStringLiteral("05 - MAIO"),      QStringLiteral("06 - JUNHO"),
            QStringLiteral("07 - JULHO"),   QStringLiteral("08 - AGOSTO"),    QStringLiteral("09 - SETEMBRO"),
            QStringLiteral("10 - OUTUBRO"), QStringLiteral("11 - NOVEMBRO"),  QStringLiteral("12 - DEZEMBRO")};
}

QList<ItemEntidade> entidadesOferecidas(const QSqlDatabase& db)
{
    ConjuntoDados cds(QStringLiteral("CdsAux"));
    // Null is tested explicitly because "<> 'S'" is not true for a null incorporado.
    cds.abrir(db, QStringLiteral("select empresa, nome from tabempresa "
                                 "where incorporado is null or incorporado <> 'S' order by nome"));
    QList<ItemEntidade> itens;
    for (const Linha l : cds) {
        const int codigo = int(l["empresa"].inteiro());
        itens.append(
            {QStringLiteral("%1-%2").arg(codigo, 4, 10, QChar(u'0')).arg(l["nome"].texto().toUpper()), codigo});
    }
    return itens;
}
