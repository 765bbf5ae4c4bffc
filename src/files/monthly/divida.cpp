#include "divida.h"

#include "contexto.h"
#include "credor.h"
#include "tdmarqs.h"

#include <QDate>

namespace {

// The registers name a unit by the three parts of tabunidade's key, which the suite does not
// keep unique: of the units sharing them, the one of lowest codlo answers, so that a debt or a
// complement row is written once.
const char* const kUnidadeDoRegistro = R"(
        (select poder, orgao, unidade, min(codlo) as codlo
           from tabunidade
          group by poder, orgao, unidade))";

// Movements of a kind, signed as they move the balance: amortisations and cancellations reduce
// it, take-overs and updates increase it. A movement without amount or of no known kind moves
// nothing.
const char* const kMovimentoComSinal = R"(
        case when m.tpdetalhe in ('01', '02') then -m.vlrdetalhe
             when m.tpdetalhe in ('03', '04') then m.vlrdetalhe end)";

// "12" and 2015 make "122015"; without either the field is zeros.
QString leiAutorizacao(const Linha& l)
{
    if (l["lei"].isNull() || l["dtlei"].isNull())
        return {};
    return l["lei"].texto() + QString::number(l["dtlei"].data().year());
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteDIC()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("DIC"), 216, {
        {QStringLiteral("10"), {
            {"tipoRegistro",     N,          2},
            {"CodOrgao",         N,          2},
            {"CodUnidade",       N,          2},
            {"tpLancamento",     N,          2},
            {"LeiAutorizacao",   N,          8},
            {"dtleiAutorizacao", DSBarra,    8},
            {"NomeCredor",       S,         80},
            {"TipoPessoa",       N,          1},
            {"docCredor",        N,         14},
            {"saldoanterior",    V,         13},
            {"vlcontrato",       V,         13},
            {"vlamortizacao",    V,         13},
            {"vlcancelamento",   V,         13},
            {"vlencampacao",     V,         13},
            {"vlAtualizacao",    V,         13},
            {"SaldoAtual",       V,         13},
            {"Seq",              N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteDCL()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("DCL"), 90, {
        {QStringLiteral("10"), {
            {"tipoRegistro",    N,          2},
            {"CodOrgao",        N,          2},
            {"CodUnidade",      N,          2},
            {"vlSldGarantia",   V,         13},
            {"recPrivatizacao", V,         13},
            {"VlLiqIncContr",   V,         13},
            {"VlLiqInstFinan",  V,         13},
            {"VlRPNPIncContr",  V,         13},
            {"VlRPNPIncIstFin", V,         13},
            {"Seq",             N,          6},
        }},
    }};
    return l;
}
// clang-format on

void DIC(TDMArqs& a, const ContextoGeracao& ctx)
{
    // Every debt, whatever its dates, with its movements summed by month compared as text: those
    // before the month, those of the month by kind, and all up to the month.
    ConjuntoDados dividas;
    a.SQL(dividas,
          QStringLiteral(R"(
        select e.codaudesp as codorgao, u.codaudesp as codunidade, d.tplancamento, d.lei, d.dtlei,
               f.nome, f.estrangeiro, f.estrangeiro_doc, f.codtip, f.insmf,
               coalesce(d.vlsaldoant, 0) as vlsaldoant, coalesce(d.vlcontrato, 0) as vlcontrato,
               coalesce(d.vlsaldoant, 0) + coalesce(s.anteriores, 0) as saldoanterior,
               coalesce(s.amortizacao, 0) as vlamortizacao, coalesce(s.cancelamento, 0) as vlcancelamento,
               coalesce(s.encampacao, 0) as vlencampacao, coalesce(s.atualizacao, 0) as vlatualizacao,
               coalesce(d.vlsaldoant, 0) + coalesce(s.ate, 0) as saldoatual
          from zorgo_dic d
          left join tabempresa e on e.empresa = d.empresa
          left join %1 k on k.poder = d.poder and k.orgao = d.orgao and k.unidade = d.unidade
          left join tabunidade u on u.codlo = k.codlo
          left join desfor f on f.codif = d.codif
          left join (select m.coddic,
                            sum(case when m.mesref < :mesref then %2 end) as anteriores,
                            sum(case when m.mesref <= :mesref then %2 end) as ate,
                            sum(case when m.mesref = :mesref and m.tpdetalhe = '01' then m.vlrdetalhe end)
                                as amortizacao,
                            sum(case when m.mesref = :mesref and m.tpdetalhe = '02' then m.vlrdetalhe end)
                                as cancelamento,
                            sum(case when m.mesref = :mesref and m.tpdetalhe = '03' then m.vlrdetalhe end)
                                as encampacao,
                            sum(case when m.mesref = :mesref and m.tpdetalhe = '04' then m.vlrdetalhe end)
                                as atualizacao
                       from zorgo_dic_detalhe m
                      group by m.coddic) s on s.coddic = d.coddic
         where d.empresa = :entidade
         order by d.coddic)")
              .arg(QString::fromUtf8(kUnidadeDoRegistro), QString::fromUtf8(kMovimentoComSinal)),
          {{QStringLiteral("mesref"), ctx.mes()}});
    // January opens with the balance of the previous exercise as registered, whatever January's
    // movements say.
    const bool janeiro = ctx.mes() == u"01";
    for (const Linha l : dividas)
        a.gravar(u"10", {l["codorgao"], l["codunidade"], l["tplancamento"], leiAutorizacao(l), l["dtlei"], l["nome"],
                         TipoCredor(l["estrangeiro"], l["codtip"]),
                         DocumentoCredor(l["estrangeiro"], l["estrangeiro_doc"], l["insmf"]),
                         janeiro ? l["vlsaldoant"] : l["saldoanterior"], l["vlcontrato"], l["vlamortizacao"],
                         l["vlcancelamento"], l["vlencampacao"], l["vlatualizacao"], l["saldoatual"]});
}

void DCL(TDMArqs& a, const ContextoGeracao& ctx)
{
    // A row whose entity or unit is gone has no court codes to be sent under: it is left out.
    ConjuntoDados complementos;
    a.SQL(complementos,
          QStringLiteral(R"(
        select e.codaudesp as codorgao, u.codaudesp as codunidade, c.vlconcgarantia, c.vlrecprivat,
               c.vlinccontrib, c.vlincconcinst, c.vlinscrpninccontr, c.vlinscrpnincinst
          from zorgo_dcl c
          join tabempresa e on e.empresa = c.empresa
          join %1 k on k.poder = c.poder and k.orgao = c.orgao and k.unidade = c.unidade
          join tabunidade u on u.codlo = k.codlo
         where c.empresa = :entidade and c.mesref = :mesref
         order by c.empresa, c.poder, c.orgao, c.unidade)")
              .arg(QString::fromUtf8(kUnidadeDoRegistro)),
          {{QStringLiteral("mesref"), ctx.mes()}});
    for (const Linha l : complementos)
        a.gravar(u"10", {l["codorgao"], l["codunidade"], l["vlconcgarantia"], l["vlrecprivat"], l["vlinccontrib"],
                         l["vlincconcinst"], l["vlinscrpninccontr"], l["vlinscrpnincinst"]});
}
