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

namespace {

QString literal(const QDate& d)
{
    return u'\'' + d.toString(QStringLiteral("yyyy-MM-dd")) + u'\'';
}

} // namespace

QString sqlResponsavelDoMes(const PeriodoMes& p, const QString& r)
{
    return QStringLiteral("(%1.data_inicio <= %2 and %1.data_fim >= %3)").arg(r, literal(p.fim()), literal(p.inicio()));
}

QString sqlJuncaoResponsavelDoMes(FuncaoResponsavel funcao, const PeriodoMes& p, const QString& empresa,
                                  const QString& alias)
{
    const QString bandeira =
        funcao == FuncaoResponsavel::Empenho ? QStringLiteral("resp_emp") : QStringLiteral("resp_liq");
    return QStringLiteral("left join responsaveis %1 on %1.codigo = (select first 1 r.codigo from responsaveis r "
                          "where r.empresa = %2 and r.%3 = 'S' and %4 order by r.codigo)")
        .arg(alias, empresa, bandeira, sqlResponsavelDoMes(p, QStringLiteral("r")));
}
