#include "propostas_finais.h"

QString ctePropostasFinais(PropostasFinais quais)
{
    const QString vencedoras = quais == PropostasFinais::Vencedoras ? QStringLiteral("and s.subem = 1") : QString();
    return QStringLiteral(R"(propostas_status as (
            select f.numlic, f.ult_sessao as sessao, f.codif, f.vaunf, f.percf, f.subem, pp.quan1, pr.criterio_global,
                   st.itemp, st.item as item_status, st.lotelic as lote_status, nullif(i.lotelic, '') as lote_item,
                   l.descr as descr_lote, p.disc1, um.tcemt_cod
              from processos pr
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
            select s.numlic, s.sessao, s.codif, cast(coalesce(s.lote_item, '1') as varchar(10)) as nrolote,
                   s.itemp as nroitem,
                   cast(coalesce(s.descr_lote, 'Proposta para todos os itens') as varchar(250)) as descricao,
                   s.vaunf, s.percf, cast(1 as numeric(15, 4)) as quantidade, cast('01' as varchar(2)) as unidade
              from propostas_status s
             where s.criterio_global = 'S' and s.item_status is null and coalesce(s.lote_status, '') = '' %1
            union all
            select s.numlic, s.sessao, s.codif, cast(s.lote_status as varchar(10)), s.itemp,
                   cast(s.descr_lote as varchar(250)), s.vaunf, s.percf, 1, '01'
              from propostas_status s
             where s.criterio_global = 'S' and s.item_status is null and coalesce(s.lote_status, '') <> '' %1
            union all
            select s.numlic, s.sessao, s.codif, coalesce(s.lote_item, cast(s.itemp as varchar(10))), s.itemp,
                   cast(s.disc1 as varchar(250)), s.vaunf, s.percf, s.quan1,
                   cast(coalesce(s.tcemt_cod, '01') as varchar(2))
              from propostas_status s
             where s.criterio_global = 'N' and s.item_status is not null %1))")
        .arg(vencedoras);
}
