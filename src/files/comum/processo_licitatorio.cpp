#include "processo_licitatorio.h"

namespace {

QString condicaoModalidade(SelecaoProcessos selecao)
{
    switch (selecao) {
    case SelecaoProcessos::Licitacoes:
        // A bidding without modality is still a bidding: it is reported, with modality "0".
        return QStringLiteral("coalesce(li.modlic, '') not in ('DI01', 'DI02', 'IN01')");
    case SelecaoProcessos::Adesoes:
        return QStringLiteral("li.modlic in ('CON4', 'CON7', 'PP01', 'PE01') and coalesce(cl.registropreco, 'N') = 'S' "
                              "and coalesce(cl.carona, 'N') = 'S'");
    case SelecaoProcessos::Dispensas: return QStringLiteral("li.modlic in ('DI01', 'DI02', 'IN01')");
    }
    return {};
}

} // namespace

QString sqlComProcessos(SelecaoProcessos selecao, const QStringList& outras)
{
    // The month's processes are found once, by the homologation date's index; the item that gives
    // the unit and the last meeting are looked up for those processes only.
    QString sql = QStringLiteral(R"(
        with processos_mes as (
            select li.numlic, li.empresa, li.modlic, li.licitacao, li.chamadapub
              from cadlic cl
              join cadlicitacao li on li.numlic = cl.numlic
             where cl.dthom between :inicioMes and :fimMes
               and cl.comp = '3'
               and li.empresa = :entidade
               and %1),
        primeiro_item as (
            select i.numlic, min(i.item) as item
              from processos_mes m
              join cadprolic i on i.numlic = m.numlic
             group by i.numlic),
        ultima_sessao as (
            select s.numlic, max(s.sessao) as sessao
              from processos_mes m
              join cadlic_sessao s on s.numlic = m.numlic
             group by s.numlic),
        processos as (
            select m.numlic, m.empresa, e.codaudesp as codorgao, u.codaudesp as codunidade, cl.ano as exercicio,
                   cl.numero, us.sessao as ult_sessao, m.modlic, m.licitacao, m.chamadapub, cl.registropreco,
                   case when upper(coalesce(cl.discr7, '')) like '%GLOBAL%' then 'S' else 'N' end as criterio_global,
                   i.tipoexecucao
              from processos_mes m
              join cadlic cl on cl.numlic = m.numlic
              join tabempresa e on e.empresa = m.empresa
              left join primeiro_item pm on pm.numlic = m.numlic
              left join cadprolic i on i.numlic = pm.numlic and i.item = pm.item
              left join centrocusto cc on cc.codccusto = i.codccusto
              left join tabunidade u on u.poder = cc.poder and u.orgao = cc.orgao
                                    and u.unidade = coalesce(cc.unidade, '00')
              left join ultima_sessao us on us.numlic = m.numlic))")
                      .arg(condicaoModalidade(selecao));
    for (const QString& o : outras)
        sql += QStringLiteral(",\n        ") + o;
    return sql + u'\n';
}

// clang-format off
const BlocoLeiaute& blocoProcessoLicitatorio()
{
    using namespace leiaute;
    static const BlocoLeiaute b{
        {"codOrgao",               N,  2},
        {"codUnidade",             N,  2},
        {"exercicioLicitacao",     N,  4},
        {"nroProcessoLicitatorio", N, 12},
    };
    return b;
}
// clang-format on

ValoresBloco valoresProcessoLicitatorio(const Linha& l)
{
    return {l["codorgao"], l["codunidade"], l["exercicio"], l["numero"]};
}
