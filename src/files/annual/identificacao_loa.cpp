/*
 * Builds the layouts of the four identification files of the annual budget run and writes their
 * records. Each leiaute function builds its layout once, as a function-local static, and returns
 * it by reference. Each generator writes through TDMArqs::gravar, which fills the record type,
 * filler and Seq itself, so the values passed are the fields between tipoRegistro and Seq, in
 * layout order. IDE writes one record, ORGAO one per entity with budget lines, UOC one per budget
 * unit from the shared unit selection, and ISI the supplier block. Problems found are logged with
 * erro just before the record they concern, and that record is still written.
 */
#include "identificacao_loa.h"

#include "contexto.h"
#include "fornecedor_sistema.h"
#include "funcoes.h"
#include "leis_planejamento.h"
#include "tdmarqs.h"
#include "tipo_entidade.h"
#include "unidades_orcamentarias.h"

#include <QDate>

// clang-format off
const LeiauteArquivo& leiauteIDE_LOA()
{
    using namespace leiaute;
    // 32 is the sum of this record's field widths: 2+4+4+4+4+8+6. Trailer::Sem declares no
    // trailer; the other three layouts here leave the default.
    static const LeiauteArquivo l{QStringLiteral("IDE"), 32, {
        {QStringLiteral("40"), {
            {"tipoRegistro",     N,          2},
            {"codMunicipio",     N,          4},
            {"anoreferencialoa", N,          4},
            {"anoinicialPPA",    N,          4},
            {"anofinalPPA",      N,          4},
            {"dataGeracao",      S,          8},
            {"Seq",              N,          6},
        }},
    }, LeiauteArquivo::Trailer::Sem};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteORGAO_LOA()
{
    using namespace leiaute;
    // 23 = 2+2+11+2+6, the sum of the field widths.
    static const LeiauteArquivo l{QStringLiteral("ORGAO"), 23, {
        {QStringLiteral("10"), {
            {"tipoRegistro", N,          2},
            {"codaudesp",    N,          2},
            {"cpf_autorid",  N,         11},
            {"tipo",         N,          2},
            {"Seq",          N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteUOC_LOA()
{
    using namespace leiaute;
    // 64 = 2+2+2+50+2+6. gravar formats each value to its field's width, so a description longer
    // than 50 must fit the S field of 50.
    static const LeiauteArquivo l{QStringLiteral("UOC"), 64, {
        {QStringLiteral("10"), {
            {"tipoRegistro", N,          2},
            {"CODORGAO",     N,          2},
            {"CODUNIDADE",   N,          2},
            {"DESCUNIDADE",  S,         50},
            {"TIPOUNIDADE",  N,          2},
            {"Seq",          N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteISI_LOA()
{
    using namespace leiaute;
    // The supplier's fields come from one shared block, which makes up most of the 534 characters
    // between the type and Seq.
    static const LeiauteArquivo l{QStringLiteral("ISI"), 534, {
        {QStringLiteral("10"), {
            {"tipoRegistro", N,          2},
            blocoFornecedorSistema(),
            {"Seq",          N,          6},
        }},
    }};
    return l;
}
// clang-format on

void IDE_LOA(TDMArqs& a, const ContextoGeracao& ctx)
{
    ConjuntoDados lei;
    abrirLeiPlanejamento(a, lei, QStringLiteral("PPA"));
    // If no PPA law row exists, both years stay empty. Only the missing start year is logged; an
    // empty final year is written as it is.
    const QString inicio = lei.vazio() ? QString() : lei[0]["anoini"].texto();
    const QString fim = lei.vazio() ? QString() : lei[0]["anofim"].texto();
    if (Empty(inicio))
        a.erro(QStringLiteral("L.0001"), QStringLiteral("Ano Inicial do PPA não informado"),
               QStringLiteral("Lei do PPA não Cadastrada"),
               QStringLiteral("Entre no Módulo PPA > Menu PPA > 02 - Lei do PPA e informe"));
    // The generation date is the machine's current date as day, month and four-digit year, written
    // as eight digits with no separators.
    a.gravar(u"40",
             {ctx.codMun, ctx.exercicio(), inicio, fim, QDate::currentDate().toString(QStringLiteral("ddMMyyyy"))});
}

void ORGAO_LOA(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados entidades;
    // This is the main query, so its rows drive the progress bar. It lists only entities with at
    // least one budget line (desdis, extra 'N'), ordered by entity, whichever entity the run
    // chose. The expression from sqlTipoEntidadeTCE is pasted in as the "tipo" column.
    a.SQL(entidades, QStringLiteral(R"(
        select e.empresa, e.codaudesp, e.cpf_autorid, %1 as tipo
          from tabempresa e
         where e.empresa in (select d.empresa from desdis d where d.extra = 'N')
         order by e.empresa)")
                         .arg(sqlTipoEntidadeTCE()));
    for (const Linha e : entidades) {
        // A CPF that is blank or made only of spaces logs the error, and the record is still
        // written with that value.
        if (Empty(e["cpf_autorid"].texto().trimmed()))
            a.erro(QStringLiteral("L.0002"), QStringLiteral("CPF do Gestor Inválido"),
                   QStringLiteral("CPF do Gestor não informado"),
                   QStringLiteral("Entre no \"Módulo Orçamento > 04 - Cadastros Auxiliares > 04.01 - Cadastro de "
                                  "Entidades\" e informe"));
        a.gravar(u"10", {e["codaudesp"], e["cpf_autorid"], e["tipo"]});
    }
}

void UOC_LOA(TDMArqs& a, const ContextoGeracao&)
{
    // A unit of the budget alone is classified by its own court type; a unit of the plan's
    // actions, by its entity's.
    ConjuntoDados unidades;
    // The order by uses column positions: codorgao, codunidade, parte, descunidade, tipounidade.
    // The left join keeps a unit whose entity has no tabempresa row; its codorgao is then null.
    a.SQL(unidades, QStringLiteral(R"(
        select distinct x.parte, e.codaudesp as codorgao, u.codaudesp as codunidade, u.nome as descunidade,
               case when x.parte = 1 then cast(u.codtce as varchar(4)) else %1 end as tipounidade
          from (%2) x
          join tabunidade u on u.codlo = x.codlo
          left join tabempresa e on e.empresa = x.empresa
         order by 2, 3, 1, 4, 5)")
                        .arg(sqlTipoEntidadeTCE(), sqlUnidadesOrcamentarias()));
    for (const Linha u : unidades)
        a.gravar(u"10", {u["codorgao"], u["codunidade"], u["descunidade"], u["tipounidade"]});
}

void ISI_LOA(TDMArqs& a, const ContextoGeracao&)
{
    // The whole block goes in as one ValorCampo; gravar spreads its texts over the block's fields
    // in order.
    a.gravar(u"10", {valoresFornecedorSistema()});
}
