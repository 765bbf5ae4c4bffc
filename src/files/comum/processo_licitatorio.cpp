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
    // The month's processes are found once, by the homologation date's index. A statement reads
    // them in several places and the engine computes each place anew, so the process's last
    // meeting and first item are looked up per process through their primary keys: aggregating
    // the meetings or items of the month's processes walks the whole process table each time.
    QString sql = QStringLiteral(R"(
        with processos_mes as (
            select li.numlic, li.empresa, li.modlic, li.licitacao, li.chamadapub, cl.ano, cl.numero, cl.registropreco,
                   case when upper(coalesce(cl.discr7, '')) like '%GLOBAL%' then 'S' else 'N' end as criterio_global,
                   (select max(s.sessao) from cadlic_sessao s where s.numlic = li.numlic) as ult_sessao
              from cadlic cl
              join cadlicitacao li on li.numlic = cl.numlic
             where cl.dthom between :inicioMes and :fimMes
               and cl.comp = '3'
               and li.empresa = :entidade
               and %1),
        processos_item as (
            select m.*, (select min(i.item) from cadprolic i where i.numlic = m.numlic) as primeiro_item
              from processos_mes m),
        processos as (
            select m.numlic, m.empresa, e.codaudesp as codorgao, u.codaudesp as codunidade, m.ano as exercicio,
                   m.numero, m.ult_sessao, m.modlic, m.licitacao, m.chamadapub, m.registropreco, m.criterio_global,
                   i.tipoexecucao
              from processos_item m
              join tabempresa e on e.empresa = m.empresa
              left join cadprolic i on i.numlic = m.numlic and i.item = m.primeiro_item
              left join centrocusto cc on cc.codccusto = i.codccusto
              left join tabunidade u on u.poder = cc.poder and u.orgao = cc.orgao
                                    and u.unidade = coalesce(cc.unidade, '00')))")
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
