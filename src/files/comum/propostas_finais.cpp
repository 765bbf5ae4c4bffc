/*
 * Builds the text of two common table expressions for the month's final proposals.
 * `propostas_status` joins each final result to its proposal, its status row and the supplier's
 * participation of the same last meeting, and through the status row's item reaches product, unit
 * and lot. `propostas_finais` then turns each kept row into lot number, description, quantity and
 * unit according to the judging criterion. The text reads `processos_mes`, so it must follow
 * sqlComProcessos' expressions inside the same "with".
 */
#include "propostas_finais.h"

// For a non-global process, an item row with no lot on its item and `itemp` 3 gets nrolote "3".
// For a global process, a row without item or lot gets the item's lot, else "1", and a row with
// lot 2 gets "2". Item rows of global processes and itemless rows of the others are dropped by the
// where clause.
QString ctePropostasFinais(PropostasFinais quais)
{
    // The winners' condition is appended to the final where clause through %1. For all proposals
    // it becomes the empty text, leaving the clause as it is.
    const QString vencedoras = quais == PropostasFinais::Vencedoras ? QStringLiteral("and s.subem = 1") : QString();
    // One pass over the final proposals: a proposal for the whole process (no item and no lot in
    // its status), for a lot (a lot and no item) or, by item, for its single item.
    return QStringLiteral(R"(propostas_status as (
            select f.numlic, f.ult_sessao as sessao, f.codif, f.vaunf, f.percf, f.subem, pp.quan1, pr.criterio_global,
                   st.itemp, st.item as item_status, st.lotelic as lote_status, nullif(i.lotelic, '') as lote_item,
                   l.descr as descr_lote, p.disc1, um.tcemt_cod
              from processos_mes pr
              join cadpro_final f on f.numlic = pr.numlic
              join cadpro_proposta pp on pp.numlic = f.numlic and pp.sessao = f.ult_sessao and pp.codif = f.codif
                                     and pp.itemp = f.itemp
              join cadpro_status st on st.numlic = f.numlic and st.sessao = f.ult_sessao and st.itemp = f.itemp
              join prolics pa on pa.numlic = f.numlic and pa.sessao = f.ult_sessao and pa.codif = f.codif
              left join cadprolic i on i.numlic = st.numlic and i.item = st.item
              left join cadest p on p.cadpro = i.cadpro
              left join cadunimedida um on um.sigla = p.unid1
              left join cadlotelic l on l.numlic = st.numlic
                                    and l.lotelic = coalesce(nullif(i.lotelic, ''), nullif(st.lotelic, ''))),
        propostas_finais as (
            select s.numlic, s.sessao, s.codif,
                   cast(case when s.criterio_global = 'N' then coalesce(s.lote_item, cast(s.itemp as varchar(10)))
                             when coalesce(s.lote_status, '') = '' then coalesce(s.lote_item, '1')
                             else s.lote_status end as varchar(10)) as nrolote,
                   s.itemp as nroitem,
                   cast(case when s.criterio_global = 'N' then s.disc1
                             when coalesce(s.lote_status, '') = '' then coalesce(s.descr_lote, 'Proposta para todos os itens')
                             else s.descr_lote end as varchar(250)) as descricao,
                   s.vaunf, s.percf,
                   cast(case when s.criterio_global = 'N' then s.quan1 else 1 end as numeric(18, 4)) as quantidade,
                   cast(case when s.criterio_global = 'N' then coalesce(s.tcemt_cod, '01') else '01' end as varchar(2))
                       as unidade
              from propostas_status s
             where ((s.criterio_global = 'S' and s.item_status is null)
                    or (s.criterio_global = 'N' and s.item_status is not null)) %1))")
        .arg(vencedoras);
}
