#include "lotes_itens.h"

QString cteLotesOuItens()
{
    // A global or lot line gathers several items: it is dated by the first request of any of
    // them, so requests of different dates never repeat the line.
    return QStringLiteral(R"(primeira_cotacao as (
            select d.numlic, d.item_cadprolic as item, min(d.id_cadorc) as id_cadorc
              from processos pr
              join cadprolic_detalhe d on d.numlic = pr.numlic
             group by d.numlic, d.item_cadprolic),
        estimado_processo as (
            select i.numlic, sum(i.vamed1) as valor
              from processos pr
              join cadprolic i on i.numlic = pr.numlic
             group by i.numlic),
        estimado_lote as (
            select i.numlic, i.lotelic, sum(i.vamed1) as valor
              from processos pr
              join cadprolic i on i.numlic = pr.numlic
             where i.lotelic is not null
             group by i.numlic, i.lotelic),
        status_itens as (
            select st.numlic, st.sessao, st.itemp, st.item as item_status, st.lotelic as lote_status, pr.criterio_global,
                   i.item, nullif(i.lotelic, '') as lotelic, i.vamed1, i.quan1, l.descr as descr_lote, p.disc1, p.unid1, um.tcemt_cod,
                   pc.id_cadorc
              from processos pr
              join cadpro_status st on st.numlic = pr.numlic and st.sessao = pr.ult_sessao
              join cadprolic i on i.numlic = st.numlic
                              and (st.item = i.item
                                   or (st.item is null and (coalesce(st.lotelic, '') = '' or st.lotelic = i.lotelic)))
              join cadest p on p.cadpro = i.cadpro
              left join cadunimedida um on um.sigla = p.unid1
              left join cadlotelic l on l.numlic = i.numlic and l.lotelic = i.lotelic
              left join primeira_cotacao pc on pc.numlic = i.numlic and pc.item = i.item),
        lotes_itens_cotacao as (
            select s.numlic, s.sessao, cast(coalesce(s.lotelic, '1') as varchar(10)) as nrolote, s.itemp as nroitem,
                   min(s.id_cadorc) as id_cadorc,
                   cast(coalesce(s.descr_lote, 'Proposta para todos os itens') as varchar(250)) as dscitem,
                   min(t.valor) as valor, cast(1 as numeric(15, 4)) as quantidade, cast('01' as varchar(2)) as unidade
              from status_itens s
              join estimado_processo t on t.numlic = s.numlic
             where s.criterio_global = 'S' and s.item_status is null and coalesce(s.lote_status, '') = ''
             group by s.numlic, s.sessao, s.itemp, s.lotelic, s.descr_lote
            union all
            select s.numlic, s.sessao, cast(s.lotelic as varchar(10)), s.itemp, min(s.id_cadorc),
                   cast(s.descr_lote as varchar(250)), min(t.valor), 1, '01'
              from status_itens s
              join estimado_lote t on t.numlic = s.numlic and t.lotelic = s.lotelic
             where s.criterio_global = 'S' and s.item_status is null and coalesce(s.lote_status, '') <> ''
             group by s.numlic, s.sessao, s.itemp, s.lotelic, s.descr_lote
            union all
            select s.numlic, s.sessao, coalesce(s.lotelic, cast(s.itemp as varchar(10))), s.itemp, s.id_cadorc,
                   cast(coalesce(s.descr_lote, trim(coalesce(s.disc1, '') || ' ' || coalesce(s.unid1, '')))
                        as varchar(250)),
                   s.vamed1, s.quan1, cast(coalesce(s.tcemt_cod, '01') as varchar(2))
              from status_itens s
             where s.criterio_global = 'N' and s.item_status is not null),
        lotes_itens as (
            select c.numlic, c.sessao, c.nrolote, c.nroitem, o.dtorc as dtcotacao, c.dscitem, c.valor, c.quantidade,
                   c.unidade
              from lotes_itens_cotacao c
              left join cadorc o on o.id_cadorc = c.id_cadorc))");
}

QString ordemLotesOuItens(const QString& alias)
{
    const QString a = alias.isEmpty() ? QString() : alias + u'.';
    // Lots are texts: numbered ones sort by their number ("2" before "10").
    return QStringLiteral("%1sessao, lpad(%1nrolote, 10, '0'), %1nroitem").arg(a);
}
