/*
 * Produces the statement that sums, per process and budget classification, the values of the
 * budget lines reached through the process items' purchase-request lines. It also turns each
 * resulting row into the values of a resource record, splitting the project or activity code and
 * deriving the source through codFonteRecurso.
 */
#include "recursos_licitacao.h"

#include "fonte_recurso.h"

QString sqlRecursosLicitacao()
{
    // The inner select concatenates the element from its parts, each null part becoming empty
    // text: category "3", group 3, modality "90" and element "30" give "339030". The outer select
    // sums the values per key.
    return QStringLiteral(R"(
        select numlic, funcao, subfuncao, programa, projativ, elementodespesa, desdobro, fongrupo, foncodigo, vingrupo,
               sum(valor) as valor
          from (select pr.numlic, d.funcao, d.subfuncao, d.programa, d.projativ,
                       coalesce(d.categoria, '') || coalesce(cast(d.grupo as varchar(2)), '') ||
                       coalesce(d.modalidade, '') || coalesce(f.elemento, '') as elementodespesa,
                       f.desdobro, d.fongrupo, d.foncodigo, coalesce(nullif(f.vingrupo, ''), d.vingrupo) as vingrupo,
                       f.valor
                  from processos_mes pr
                  join cadprolic_detalhe pd on pd.numlic = pr.numlic
                  join icadorc io on io.id_cadorc = pd.id_cadorc and io.item = pd.itemorc
                  join icadorc_fic f on f.id_cadorc = io.id_cadorc and f.item = io.item
                  join desdis d on d.ficha = f.ficha) r
         group by numlic, funcao, subfuncao, programa, projativ, elementodespesa, desdobro, fongrupo, foncodigo, vingrupo
         order by numlic, funcao, subfuncao, programa, projativ, elementodespesa, desdobro, fongrupo, foncodigo, vingrupo)");
}

ValoresBloco valoresRecursoLicitacao(const Linha& l)
{
    // For projativ "2015" the nature is "2" and the number "015". A shorter text simply yields
    // shorter or empty parts.
    const QString projativ = l["projativ"].texto();
    return {l["funcao"],          l["subfuncao"], l["programa"],      projativ.left(1), projativ.mid(1, 3),
            l["elementodespesa"], l["desdobro"],  codFonteRecurso(l), l["valor"]};
}
