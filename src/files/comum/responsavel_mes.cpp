/*
 * Gives the condition of a term overlapping the month and reads the first such responsible of the
 * entity flagged for commitments or liquidations.
 */
#include "responsavel_mes.h"

#include "tdmarqs.h"

QString sqlResponsavelDoMes(const QString& r)
{
    return QStringLiteral("(%1.data_inicio <= :fimMes and %1.data_fim >= :inicioMes)").arg(r);
}

ResponsavelDoMes lerResponsavelDoMes(TDMArqs& a, FuncaoResponsavel funcao)
{
    ConjuntoDados r;
    // The flag column is chosen in C++ text because a column name cannot be a bound parameter.
    a.Abrir(r, QStringLiteral("select first 1 r.cpf, r.nome from responsaveis r "
                              "where r.empresa = :entidade and r.%1 = 'S' and %2 order by r.codigo")
                   .arg(funcao == FuncaoResponsavel::Empenho ? QStringLiteral("resp_emp") : QStringLiteral("resp_liq"),
                        sqlResponsavelDoMes(QStringLiteral("r"))));
    if (r.vazio())
        return {};
    return {r.primeira()["cpf"].texto(), r.primeira()["nome"].texto()};
}
