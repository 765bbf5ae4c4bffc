#include "lotes_itens.h"

QString cteLotesOuItens()
{
    // Each status of the last meeting with the items it covers, read in one pass: a global or lot
    // line gathers several items and is dated by the first request of any of them, so requests of
    // different dates never repeat the line; an item's line is its single item. `forma` tells the
    // three apart: 1 the whole process, 2 a lot, 3 an item. Estimated values are summed per process
    // or lot from the items' primary key only for the lines that show them.
    return QStringLiteral(R"(status_itens as (
            select st.numlic, st.sessao, st.itemp, st.lotelic as lote_status, pr.criterio_global,
                   nullif(i.lotelic, '') as lotelic, i.vamed1, i.quan1, l.descr as descr_lote, p.disc1, p.unid1,
                   um.tcemt_cod,
                   (select min(d.id_cadorc) from cadprolic_detalhe d
                     where d.numlic = i.numlic and d.item_cadprolic = i.item) as id_cadorc
              from processos_mes pr
              join cadpro_status st on st.numlic = pr.numlic and st.sessao = pr.ult_sessao
              join cadprolic i on i.numlic = st.numlic
                              and (st.item = i.item
                                   or (st.item is null and (coalesce(st.lotelic, '') = '' or st.lotelic = i.lotelic)))
              join cadest p on p.cadpro = i.cadpro
              left join cadunimedida um on um.sigla = p.unid1
              left join cadlotelic l on l.numlic = i.numlic and l.lotelic = i.lotelic
             where (pr.criterio_global = 'S' and st.item is null) or (pr.criterio_global = 'N' and st.item is not null)),
        lotes_itens_grupo as (
            select s.numlic, s.sessao, s.itemp, s.lotelic, s.descr_lote,
                   case when s.criterio_global = 'N' then 3 when coalesce(s.lote_status, '') = '' then 1 else 2 end
                       as forma,
                   min(s.id_cadorc) as id_cadorc, min(s.disc1) as disc1, min(s.unid1) as unid1,
                   min(s.vamed1) as vamed1, min(s.quan1) as quan1, min(s.tcemt_cod) as tcemt_cod
              from status_itens s
             group by s.numlic, s.sessao, s.itemp, s.lotelic, s.descr_lote, s.criterio_global, s.lote_status),
        lotes_itens as (
            select g.numlic, g.sessao,
                   cast(case g.forma when 1 then coalesce(g.lotelic, '1') when 2 then g.lotelic
                                     else coalesce(g.lotelic, cast(g.itemp as varchar(10))) end as varchar(10))
                       as nrolote,
                   g.itemp as nroitem, o.dtorc as dtcotacao,
                   cast(case g.forma when 1 then coalesce(g.descr_lote, 'Proposta para todos os itens')
                                     when 2 then g.descr_lote
                                     else coalesce(g.descr_lote, trim(coalesce(g.disc1, '') || ' ' || coalesce(g.unid1, '')))
                        end as varchar(250)) as dscitem,
                   cast(case g.forma when 1 then (select sum(t.vamed1) from cadprolic t where t.numlic = g.numlic)
                                     when 2 then (select sum(t.vamed1) from cadprolic t
                                                   where t.numlic = g.numlic and t.lotelic = g.lotelic)
                                     else g.vamed1 end as numeric(18, 4)) as valor,
                   cast(case g.forma when 3 then g.quan1 else 1 end as numeric(18, 4)) as quantidade,
                   cast(case g.forma when 3 then coalesce(g.tcemt_cod, '01') else '01' end as varchar(2)) as unidade
              from lotes_itens_grupo g
              left join cadorc o on o.id_cadorc = g.id_cadorc
             where g.forma <> 2 or g.lotelic is not null))");
}

QString ordemLotesOuItens(const QString& alias)
{
    const QString a = alias.isEmpty() ? QString() : alias + u'.';
    // Lots are texts: numbered ones sort by their number ("2" before "10").
    return QStringLiteral("%1sessao, lpad(%1nrolote, 10, '0'), %1nroitem").arg(a);
}
