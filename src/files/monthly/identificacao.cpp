/*
 * Writes the monthly identification files: IDE (municipality, year, entity type, month and
 * generation date), ORGAO (the entity and its managers of the month), ISI (the system supplier and
 * the transparency portal link) and UOC (each unit with movement, followed by the entity's
 * responsible persons of the month). Each file has a layout function that builds its record types
 * once in a static, and a generator that reads the database through TDMArqs, reports gaps with
 * a.erro and writes records with a.gravar. The values passed to a.gravar follow the record's
 * fields after tipoRegistro, leaving out filler and Seq. ORGAO and UOC share the same person
 * columns and contact block, so a person's address and phone look the same in both files.
 */
#include "identificacao.h"

#include "contexto.h"
#include "fornecedor_sistema.h"
#include "funcoes.h"
#include "responsavel_mes.h"
#include "tdmarqs.h"
#include "tipo_entidade.h"

#include <QDate>

namespace {

// "Rua das Flores,100": the street and its number (0 when the number is missing); nothing at all
// when there is no person.
QString enderecoResponsavel(const Linha& r)
{
    // Both null means the left join found no person, so the field stays empty rather than becoming
    // ",0".
    if (r["cpf"].isNull() && r["nome"].isNull())
        return {};
    return r["endereco"].texto() + u',' + (r["numero"].isNull() ? QStringLiteral("0") : r["numero"].texto());
}

// Where the person lives and how to reach them: the same fields in every record of a person.
ValoresBloco contato(const Linha& r)
{
    // The order matches the LograResGestor to EmailGestor fields. The area code and number are
    // joined into the single phone field: "62" and "32125000" give "6232125000".
    return {enderecoResponsavel(r),
            r["bairro"],
            r["municipio"],
            r["estado"],
            r["cep"],
            r["dddfone"].texto() + r["fone"].texto(),
            r["email"]};
}

// The columns of a responsible person that the identification files write.
const char* const kColunasResponsavel = R"(r.codigo, r.cpf, r.nome, r.cargo, r.endereco, r.numero, r.bairro,
        r.municipio, r.estado, r.cep, r.dddfone, r.fone, r.email, r.crc, r.uf_crc, r.oab, r.ufoab, r.provimento,
        r.cnpj_empresa_terc, r.razao_empresa_terc, r.escolaridade, substring(r.tipo_resp from 1 for 1) as tiporesp)";

} // namespace

// clang-format off
const LeiauteArquivo& leiauteIDE()
{
    using namespace leiaute;
    // 28 is the sum of the field widths (2+4+2+4+2+8+6). Trailer::Sem leaves this file without the
    // trailer the other layouts get by default.
    static const LeiauteArquivo l{QStringLiteral("IDE"), 28, {
        {QStringLiteral("10"), {
            {"tipoRegistro",  N,          2},
            {"codmunicipio",  N,          4},
            {"tipobalancete", N,          2},
            {"anoreferencia", N,          4},
            {"mesReferencia", N,          2},
            {"dataGeracao",   DSBarra,    8},
            {"Seq",           N,          6},
        }},
    }, LeiauteArquivo::Trailer::Sem};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteORGAO()
{
    using namespace leiaute;
    // 413 is the sum of the field widths. For example, the last three fields take 10+100+6 of it.
    static const LeiauteArquivo l{QStringLiteral("ORGAO"), 413, {
        {QStringLiteral("10"), {
            {"tipoRegistro",        N,          2},
            {"codOrgao",            N,          2},
            {"cpfgestor",           N,         11},
            {"inicioPeriodo",       S,          8},
            {"fimPeriodo",          S,          8},
            {"descOrgao",           S,         50},
            {"TipoOrgao",           N,          2},
            {"CNPJOrgao",           N,         14},
            {"NomeGestor",          S,         50},
            {"CargoGestor",         S,         50},
            {"LograResGestor",      S,         50},
            {"SetorLograGestor",    S,         20},
            {"cidadeLograGestor",   S,         20},
            {"UgCidadeLograGestor", S,          2},
            {"CEPLograGestor",      N,          8},
            {"FoneGestor",          N,         10},
            {"EmailGestor",         S,        100},
            {"Seq",                 N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteISI()
{
    using namespace leiaute;
    // The fixed fields take 112 of the 638 characters; the supplier block fills the rest.
    static const LeiauteArquivo l{QStringLiteral("ISI"), 638, {
        {QStringLiteral("10"), {
            {"tipoRegistro",         N,          2},
            blocoFornecedorSistema(),
            {"indicador1",           N,          1},
            {"LINK_PORTALTRANSP",    S,        100},
            {"indicador2",           N,          1},
            {"indicador3",           N,          1},
            {"indicador4",           N,          1},
            {"Seq",                  N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteUOC()
{
    using namespace leiaute;
    // Every record type is 390 long, and the fillers make up the difference. Type 10 has 64
    // characters of data plus 326 of filler. Type 12 fills the length with data alone.
    static const LeiauteArquivo l{QStringLiteral("UOC"), 390, {
        {QStringLiteral("10"), {
            {"tipoRegistro",    N,          2},
            {"CODORGAO",        N,          2},
            {"CODUNIDADE",      N,          2},
            {"DESCRICAO",       S,         50},
            {"NUMCONSOLIDACAO", N,          2},
            {"filler",          S,        326},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",        N,          2},
            {"CodOrgao",            N,          2},
            {"CODUNIDADE",          N,          2},
            {"cpfgestor",           N,         11},
            {"inicioPeriodo",       S,          8},
            {"TipoResp",            N,          1},
            {"fimPeriodo",          S,          8},
            {"NomeGestor",          S,         50},
            {"CargoGestor",         S,         50},
            {"LograResGestor",      S,         50},
            {"SetorLograGestor",    S,         20},
            {"cidadeLograGestor",   S,         20},
            {"UgCidadeLograGestor", S,          2},
            {"CEPLograGestor",      N,          8},
            {"FoneGestor",          N,         10},
            {"emailGestor",         S,         80},
            {"escolaridade",        N,          2},
            {"filler",              S,         58},
            {"Seq",                 N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",        N,          2},
            {"CodOrgao",            N,          2},
            {"CODUNIDADE",          N,          2},
            {"cpfgestor",           N,         11},
            {"inicioPeriodo",       S,          8},
            {"fimPeriodo",          S,          8},
            {"NomeGestor",          S,         50},
            {"crc",                 S,         11},
            {"ufcrc",               S,          2},
            {"provimento",          N,          2},
            {"cnpj_empresa_terc",   N,         14},
            {"razao_empresa_terc",  S,         80},
            {"LograResGestor",      S,         50},
            {"SetorLograGestor",    S,         20},
            {"cidadeLograGestor",   S,         20},
            {"UgCidadeLograGestor", S,          2},
            {"CEPLograGestor",      N,          8},
            {"FoneGestor",          N,         10},
            {"emailGestor",         S,         80},
            {"escolaridade",        N,          2},
            {"Seq",                 N,          6},
        }},
        {QStringLiteral("13"), {
            {"tipoRegistro",        N,          2},
            {"CodOrgao",            N,          2},
            {"CODUNIDADE",          N,          2},
            {"cpfgestor",           N,         11},
            {"inicioPeriodo",       S,          8},
            {"fimPeriodo",          S,          8},
            {"NomeGestor",          S,         50},
            {"LograResGestor",      S,         50},
            {"SetorLograGestor",    S,         20},
            {"cidadeLograGestor",   S,         20},
            {"UgCidadeLograGestor", S,          2},
            {"CEPLograGestor",      N,          8},
            {"FoneGestor",          N,         10},
            {"emailGestor",         S,         80},
            {"escolaridade",        N,          2},
            {"filler",              S,        109},
            {"Seq",                 N,          6},
        }},
        {QStringLiteral("14"), {
            {"tipoRegistro",        N,          2},
            {"CodOrgao",            N,          2},
            {"CODUNIDADE",          N,          2},
            {"cpfgestor",           N,         11},
            {"inicioPeriodo",       S,          8},
            {"fimPeriodo",          S,          8},
            {"NomeGestor",          S,         50},
            {"oab",                 N,          8},
            {"ufoab",               S,          2},
            {"provimento",          N,          2},
            {"cnpj_empresa_terc",   N,         14},
            {"razao_empresa_terc",  S,         80},
            {"LograResGestor",      S,         50},
            {"SetorLograGestor",    S,         20},
            {"cidadeLograGestor",   S,         20},
            {"UgCidadeLograGestor", S,          2},
            {"CEPLograGestor",      N,          8},
            {"FoneGestor",          N,         10},
            {"emailGestor",         S,         80},
            {"filler",              S,          5},
            {"Seq",                 N,          6},
        }},
    }};
    return l;
}
// clang-format on

void IDE(TDMArqs& a, const ContextoGeracao& ctx)
{
    ConjuntoDados cds;
    // The entity join uses no column of cadcli. It only brings in the run's entity for the
    // entity-type expression, and because it is a left join, a missing entity leaves e null
    // instead of dropping the row.
    a.SQL(cds, QStringLiteral(R"(
        select c.cod_munic as codmunicipio, c.mexer as anoreferencia, %1 as tipobalancete
          from cadcli c
          left join tabempresa e on e.empresa = :entidade)")
                   .arg(sqlTipoEntidadeTCE()));
    // The generation date is the day the file is made, not a day of the reported month.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Writes one record per row the query returns; the month comes from the run's context, not
    // from the database.
    for (const Linha l : cds)
        a.gravar(u"10", {l["codmunicipio"], l["tipobalancete"], l["anoreferencia"], ctx.mes(), hoje});
}

void ORGAO(TDMArqs& a, const ContextoGeracao& ctx)
{
    ConjuntoDados cds;
    // Only persons of type 1 or 2 who are responsible in the month are joined. Several managers
    // give one record each, ordered by code. An entity with no manager still gives one row, with
    // null person columns.
    a.SQL(cds, QStringLiteral(R"(
        select e.codaudesp, e.nome as descorgao, e.cgc, %1 as tipoorgao, %2
          from tabempresa e
          left join responsaveis r on r.empresa = e.empresa
                                  and substring(r.tipo_resp from 1 for 1) in ('1', '2')
                                  and %3
         where e.empresa = :entidade
         order by e.empresa, r.codigo)")
                   .arg(sqlTipoEntidadeTCE(), QString::fromUtf8(kColunasResponsavel), sqlResponsavelDoMes()));
    for (const Linha l : cds) {
        // The error does not stop the record: it is still written, with blank person fields.
        if (Empty(l["cpf"].texto().trimmed()))
            a.erro(QStringLiteral("M.ORGAO.0001"), QStringLiteral("Gestor do Orgão inválido"),
                   QStringLiteral("Campo \"Gestor do Orgão\" não foi informado"),
                   QStringLiteral(
                       "Entre no Módulo Gerador TXT, clique no botão configurações e Informe os devidos responsáveis"));
        // The period is the month's first and last day, whatever the person's own term.
        a.gravar(u"10", {l["codaudesp"], l["cpf"], ctx.periodo.primeiroDia(), ctx.periodo.ultimoDia(), l["descorgao"],
                         l["tipoorgao"], l["cgc"], l["nome"], l["cargo"], contato(l)});
    }
}

void ISI(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados cds;
    // With no row, or an empty link, the error is raised but the record is still written with an
    // empty link.
    a.SQL(cds, QStringLiteral("select first 1 link_portaltransp from tabempresa where empresa = :entidade"));
    const QString link = cds.vazio() ? QString() : cds[0]["link_portaltransp"].texto();
    if (Empty(link))
        a.erro(QStringLiteral("M.ISI.0001"), QStringLiteral("Link Portal Transparência inválido"),
               QStringLiteral("Campo \"Link Portal Transparência\" não pode ser vazio"),
               QStringLiteral("Entre no Módulo Contas > Menu Cadastros Auxiliares > 13 - Entidades Contábeis"));
    // The three indicators and the first one are always "1".
    a.gravar(u"10", {valoresFornecedorSistema(), "1", link, "1", "1", "1"});
}

void UOC(TDMArqs& a, const ContextoGeracao& ctx)
{
    const PeriodoMes& p = ctx.periodo;
    // A unit listed under a type-"01" entity with court classification 4 is consolidated as its
    // court code + 50.
    const QString consolidacao =
        QStringLiteral("(case when %1 = '01' and u.codtce = 4 "
                       "then cast(cast(u.codaudesp as integer) + 50 as varchar(4)) else '00' end)")
            .arg(sqlTipoEntidadeTCE());
    // The consolidation number is worked out per unit. A unit with court code "03" under a
    // type-"01" entity with classification 4 gets 3 + 50 = "53"; any other unit gets "00".
    const QString colunas =
        QStringLiteral("e.codaudesp as codorgao, u.codaudesp as codunidade, u.nome as descricao, ") + consolidacao +
        QStringLiteral(" as numconsolidacao");
    // The units with movement: budget expenditure and revenue, the month's commitments of current
    // expenditure by their original unit, and extra-budget records that are neither.
    ConjuntoDados unidades;
    // The union drops duplicate rows, so a unit with both expenditure and revenue is listed once.
    // Carried-over commitments on "3211" lines count under their original unit codlo_ant. Rows are
    // sorted by organ and unit code.
    a.SQL(unidades, QStringLiteral(R"(
        select %1 from desdis d
          join tabempresa e on e.empresa = d.empresa
          join tabunidade u on u.codlo = d.codlo
         where d.extra = 'N' and d.empresa = :entidade
        union
        select %1 from recdis rd
          join tabempresa e on e.empresa = rd.empresa
          join tabunidade u on u.codlo = rd.codlorec
         where rd.extra = 'N' and rd.empresa = :entidade
        union
        select %1 from despes p
          join desdis d on d.ficha = p.ficha
          join tabempresa e on e.empresa = d.empresa
          join tabunidade u on u.codlo = p.codlo_ant
         where d.balco starting with '3211' and d.empresa = :entidade
        union
        select %1 from extra x
          join tabempresa e on e.empresa = x.empresa
          join tabunidade u on u.codlo = x.codlo_ex
         where coalesce(x.balco, '') not starting with '3211' and coalesce(x.balco, '') not starting with '3237'
           and x.empresa = :entidade
         order by 1, 2)")
                        .arg(colunas));

    ConjuntoDados responsaveis;
    // The persons are loaded once and filtered per unit and type below. An entity with no person
    // of the month gives a single row with null tiporesp, which no type filter matches, so no
    // person record is written.
    a.Abrir(responsaveis, QStringLiteral(R"(
        select e.codaudesp as codorgao, %1
          from tabempresa e
          left join responsaveis r on r.empresa = e.empresa and %2
         where e.empresa = :entidade
         order by r.codigo)")
                              .arg(QString::fromUtf8(kColunasResponsavel), sqlResponsavelDoMes()));

    for (const Linha u : unidades) {
        const QString orgao = u["codorgao"].texto();
        const QString unidade = u["codunidade"].texto();
        // Each unit's record 10 comes before the person records that belong to it.
        a.gravar(u"10", {orgao, unidade, u["descricao"], u["numconsolidacao"]});
        // Managers and expense authorisers (types 1 and 2, then 3), the accountant (4), internal
        // control (5), the legal adviser (6), each under every unit of the entity.
        for (const char* tipo : {"1", "2", "3", "4", "5", "6"}) {
            // Person rows carry the entity's code, the same for every unit, so every unit of the
            // entity repeats the same persons. Types are written in order 1 to 6.
            responsaveis.filtrar({"codorgao", "tiporesp"}, {orgao, tipo});
            for (const Linha r : responsaveis) {
                // These are the fields every person record opens with: organ, unit, CPF and the
                // month's first day.
                const ValoresBloco pessoa{orgao, unidade, r["cpf"], p.primeiroDia()};
                switch (*tipo) {
                case '4':
                    // Type 12 is the accountant's record: it adds the accounting registration and
                    // its state, the appointment and the outsourced firm.
                    a.gravar(u"12", {pessoa, p.ultimoDia(), r["nome"], r["crc"], r["uf_crc"], r["provimento"],
                                     r["cnpj_empresa_terc"], r["razao_empresa_terc"], contato(r), r["escolaridade"]});
                    break;
                // Type 13, for internal control, has no registration or firm fields.
                case '5': a.gravar(u"13", {pessoa, p.ultimoDia(), r["nome"], contato(r), r["escolaridade"]}); break;
                case '6':
                    // Type 14 carries the bar registration and no schooling, as its layout has
                    // none.
                    a.gravar(u"14", {pessoa, p.ultimoDia(), r["nome"], r["oab"], r["ufoab"], r["provimento"],
                                     r["cnpj_empresa_terc"], r["razao_empresa_terc"], contato(r)});
                    break;
                default:
                    // Types 1, 2 and 3 share record 11, which keeps the person's type. That is why
                    // tiporesp goes between the start and end of the period, as TipoResp does in
                    // the layout.
                    a.gravar(u"11", {pessoa, r["tiporesp"], p.ultimoDia(), r["nome"], r["cargo"], contato(r),
                                     r["escolaridade"]});
                }
            }
        }
    }
}
