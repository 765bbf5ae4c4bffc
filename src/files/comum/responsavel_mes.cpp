#include "responsavel_mes.h"

QString sqlResponsavelDoMes(const QString& r)
{
    return QStringLiteral("(%1.data_inicio <= :fimMes and %1.data_fim >= :inicioMes)").arg(r);
}

QString sqlJuncaoResponsavelDoMes(FuncaoResponsavel funcao, const QString& empresa, const QString& alias)
{
    const QString bandeira =
        funcao == FuncaoResponsavel::Empenho ? QStringLiteral("resp_emp") : QStringLiteral("resp_liq");
    return QStringLiteral("left join responsaveis %1 on %1.codigo = (select first 1 r.codigo from responsaveis r "
                          "where r.empresa = %2 and r.%3 = 'S' and %4 order by r.codigo)")
        .arg(alias, empresa, bandeira, sqlResponsavelDoMes(QStringLiteral("r")));
}
