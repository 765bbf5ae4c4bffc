#include "identificacao.h"

#include "contexto.h"
#include "funcoes.h"
#include "instalacao.h"
#include "responsavel_mes.h"
#include "tdmarqs.h"
#include "tipo_entidade.h"

#include <QDate>

namespace {

// "Rua das Flores,100": the street and its number (0 when the number is missing); nothing at all
// when there is no person.
QString enderecoResponsavel(const Linha& r)
{
    if (r["cpf"].isNull() && r["nome"].isNull())
        return {};
    return r["endereco"].texto() + u',' + (r["numero"].isNull() ? QStringLiteral("0") : r["numero"].texto());
}

// Where the person lives and how to reach them: the same block in every record of a person.
Registro contato(const Linha& r, int larguraEmail)
{
    return Registro()
        .S(enderecoResponsavel(r), 50)
        .S(r["bairro"], 20)
        .S(r["municipio"], 20)
        .S(r["estado"], 2)
        .N(r["cep"], 8)
        .N(r["dddfone"].texto() + r["fone"].texto(), 10)
        .S(r["email"], larguraEmail);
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
    static const LeiauteArquivo l{QStringLiteral("ISI"), 638, {
        {QStringLiteral("10"), {
            {"tipoRegistro",         N,          2},
            {"cnpjFornecedor",       N,         14},
            {"tipoPessoaFornecedor", N,          1},
            {"nomeFornecedor",       S,        100},
            {"logradouroFornecedor", S,         50},
            {"setorFornecedor",      S,         20},
            {"cidadeFornecedor",     S,         20},
            {"ufFornecedor",         S,          2},
            {"cepFornecedor",        S,          8},
            {"foneFornecedor",       S,         10},
            {"emailFornecedor",      S,         80},
            {"cpfResponsavel",       S,         11},
            {"nomeResponsavel",      S,         50},
            {"emailResponsavel",     S,        100},
            {"nomeSistema",          S,         50},
            {"versaoSistema",        S,         10},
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
    const QString& mes = ctx.mes();
    a.SQL(QStringLiteral(R"(
        select c.cod_munic as codmunicipio, c.mexer as anoreferencia, %2 as tipobalancete
          from cadcli c
          left join tabempresa e on e.empresa = %1)")
              .arg(a.TodasEntidades, sqlTipoEntidadeTCE()));
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (const Linha l : a.CdsSql)
        a.GravaLinha(Registro()
                         .N(QStringLiteral("10"), 2)
                         .N(l["codmunicipio"], 4)
                         .N(l["tipobalancete"], 2)
                         .N(l["anoreferencia"], 4)
                         .N(mes, 2)
                         .DSBarra(hoje)
                         .N(a.Seq, 6));
}

void ORGAO(TDMArqs& a, const ContextoGeracao& ctx)
{
    const QString& mes = ctx.mes();
    const PeriodoMes periodo{mes, a.Exerc};
    a.SQL(QStringLiteral(R"(
        select e.codaudesp, e.nome as descorgao, e.cgc, %2 as tipoorgao, %3
          from tabempresa e
          left join responsaveis r on r.empresa = e.empresa
                                  and substring(r.tipo_resp from 1 for 1) in ('1', '2')
                                  and %4
         where e.empresa in (%1)
         order by e.empresa, r.codigo)")
              .arg(a.TodasEntidades, sqlTipoEntidadeTCE(), QString::fromUtf8(kColunasResponsavel),
                   sqlResponsavelDoMes(periodo)));
    for (const Linha l : a.CdsSql) {
        if (Empty(l["cpf"].texto().trimmed()))
            a.Log(QStringLiteral("M.ORGAO.0001"), QStringLiteral("Gestor do Orgão inválido"), QStringLiteral("E"),
                  a.Arq, QStringLiteral("Campo \"Gestor do Orgão\" não foi informado"),
                  QStringLiteral(
                      "Entre no Módulo Gerador TXT, clique no botão configurações e Informe os devidos responsáveis"),
                  a.Seq);
        a.GravaLinha(Registro()
                         .N(QStringLiteral("10"), 2)
                         .N(l["codaudesp"], 2)
                         .N(l["cpf"], 11)
                         .S(periodo.primeiroDia(), 8)
                         .S(periodo.ultimoDia(), 8)
                         .S(l["descorgao"], 50)
                         .N(l["tipoorgao"], 2)
                         .N(l["cgc"], 14)
                         .S(l["nome"], 50)
                         .S(l["cargo"], 50)
                         .campos(contato(l, 100))
                         .N(a.Seq, 6));
    }
}

void ISI(TDMArqs& a, const ContextoGeracao& ctx)
{
    (void)ctx;
    a.SQL(
        QStringLiteral("select first 1 link_portaltransp from tabempresa where empresa in (%1)").arg(a.TodasEntidades));
    const QString link = a.CdsSql.vazio() ? QString() : a.CdsSql[0]["link_portaltransp"].texto();
    if (Empty(link))
        a.Log(QStringLiteral("M.ISI.0001"), QStringLiteral("Link Portal Transparência inválido"), QStringLiteral("E"),
              a.Arq, QStringLiteral("Campo \"Link Portal Transparência\" não pode ser vazio"),
              QStringLiteral("Entre no Módulo Contas > Menu Cadastros Auxiliares > 13 - Entidades Contábeis"), a.Seq);
    const Fornecedor& f = instalacao().fornecedor;
    a.GravaLinha(Registro()
                     .N(QStringLiteral("10"), 2)
                     .N(f.cnpj, 14)
                     .N(QStringLiteral("2"), 1)
                     .S(f.nome, 100)
                     .S(f.logradouro, 50)
                     .S(f.setor, 20)
                     .S(f.cidade, 20)
                     .S(f.uf, 2)
                     .S(f.cep, 8)
                     .S(f.fone, 10)
                     .S(f.email, 80)
                     .S(f.cpfResponsavel, 11)
                     .S(f.nomeResponsavel, 50)
                     .S(f.emailResponsavel, 100)
                     .S(f.nomeSistema, 50)
                     .S(Peganumero(GetBuildInfo()), 10)
                     .N(QStringLiteral("1"), 1)
                     .S(link, 100)
                     .N(QStringLiteral("1"), 1)
                     .N(QStringLiteral("1"), 1)
                     .N(QStringLiteral("1"), 1)
                     .N(a.Seq, 6));
}

namespace {

void registro11(TDMArqs& a, const QString& orgao, const QString& unidade, const Linha& r, const PeriodoMes& p)
{
    a.GravaLinha(Registro()
                     .N(QStringLiteral("11"), 2)
                     .N(orgao, 2)
                     .N(unidade, 2)
                     .N(r["cpf"], 11)
                     .S(p.primeiroDia(), 8)
                     .N(r["tiporesp"], 1)
                     .S(p.ultimoDia(), 8)
                     .S(r["nome"], 50)
                     .S(r["cargo"], 50)
                     .campos(contato(r, 80))
                     .N(r["escolaridade"], 2)
                     .S({}, 58)
                     .N(a.Seq, 6));
}

void registro12(TDMArqs& a, const QString& orgao, const QString& unidade, const Linha& r, const PeriodoMes& p)
{
    a.GravaLinha(Registro()
                     .N(QStringLiteral("12"), 2)
                     .N(orgao, 2)
                     .N(unidade, 2)
                     .N(r["cpf"], 11)
                     .S(p.primeiroDia(), 8)
                     .S(p.ultimoDia(), 8)
                     .S(r["nome"], 50)
                     .S(r["crc"], 11)
                     .S(r["uf_crc"], 2)
                     .N(r["provimento"], 2)
                     .N(r["cnpj_empresa_terc"], 14)
                     .S(r["razao_empresa_terc"], 80)
                     .campos(contato(r, 80))
                     .N(r["escolaridade"], 2)
                     .N(a.Seq, 6));
}

void registro13(TDMArqs& a, const QString& orgao, const QString& unidade, const Linha& r, const PeriodoMes& p)
{
    a.GravaLinha(Registro()
                     .N(QStringLiteral("13"), 2)
                     .N(orgao, 2)
                     .N(unidade, 2)
                     .N(r["cpf"], 11)
                     .S(p.primeiroDia(), 8)
                     .S(p.ultimoDia(), 8)
                     .S(r["nome"], 50)
                     .campos(contato(r, 80))
                     .N(r["escolaridade"], 2)
                     .S({}, 109)
                     .N(a.Seq, 6));
}

void registro14(TDMArqs& a, const QString& orgao, const QString& unidade, const Linha& r, const PeriodoMes& p)
{
    a.GravaLinha(Registro()
                     .N(QStringLiteral("14"), 2)
                     .N(orgao, 2)
                     .N(unidade, 2)
                     .N(r["cpf"], 11)
                     .S(p.primeiroDia(), 8)
                     .S(p.ultimoDia(), 8)
                     .S(r["nome"], 50)
                     .N(r["oab"], 8)
                     .S(r["ufoab"], 2)
                     .N(r["provimento"], 2)
                     .N(r["cnpj_empresa_terc"], 14)
                     .S(r["razao_empresa_terc"], 80)
                     .campos(contato(r, 80))
                     .S({}, 5)
                     .N(a.Seq, 6));
}

} // namespace

void UOC(TDMArqs& a, const ContextoGeracao& ctx)
{
    const QString& mes = ctx.mes();
    const PeriodoMes periodo{mes, a.Exerc};
    // A unit listed under a type-"01" entity with court classification 4 is consolidated as its
    // court code + 50.
    const QString consolidacao =
        QStringLiteral("(case when %1 = '01' and u.codtce = 4 "
                       "then cast(cast(u.codaudesp as integer) + 50 as varchar(4)) else '00' end)")
            .arg(sqlTipoEntidadeTCE());
    const QString colunas =
        QStringLiteral("e.codaudesp as codorgao, u.codaudesp as codunidade, u.nome as descricao, ") + consolidacao +
        QStringLiteral(" as numconsolidacao");
    // The units with movement: budget expenditure and revenue, the month's commitments of current
    // expenditure by their original unit, and extra-budget records that are neither.
    a.SQL(QStringLiteral(R"(
        select %2 from desdis d
          join tabempresa e on e.empresa = d.empresa
          join tabunidade u on u.codlo = d.codlo
         where d.extra = 'N' and d.empresa in (%1)
        union
        select %2 from recdis rd
          join tabempresa e on e.empresa = rd.empresa
          join tabunidade u on u.codlo = rd.codlorec
         where rd.extra = 'N' and rd.empresa in (%1)
        union
        select %2 from despes p
          join desdis d on d.ficha = p.ficha
          join tabempresa e on e.empresa = d.empresa
          join tabunidade u on u.codlo = p.codlo_ant
         where d.balco starting with '3211' and d.empresa in (%1)
        union
        select %2 from extra x
          join tabempresa e on e.empresa = x.empresa
          join tabunidade u on u.codlo = x.codlo_ex
         where coalesce(x.balco, '') not starting with '3211' and coalesce(x.balco, '') not starting with '3237'
           and x.empresa in (%1)
         order by 1, 2)")
              .arg(a.TodasEntidades, colunas));

    a.Abrir(a.CdsSql2,
            QStringLiteral(R"(
        select e.codaudesp as codorgao, %2
          from tabempresa e
          left join responsaveis r on r.empresa = e.empresa and %3
         where e.empresa in (%1)
         order by r.codigo)")
                .arg(a.TodasEntidades, QString::fromUtf8(kColunasResponsavel), sqlResponsavelDoMes(periodo)));

    using Escritor = void (*)(TDMArqs&, const QString&, const QString&, const Linha&, const PeriodoMes&);
    // Managers and expense authorisers (types 1 and 2, then 3), the accountant (4), internal
    // control (5), the legal adviser (6), each under every unit of the entity.
    const std::pair<const char*, Escritor> ordem[] = {{"1", registro11}, {"2", registro11}, {"3", registro11},
                                                      {"4", registro12}, {"5", registro13}, {"6", registro14}};
    for (const Linha u : a.CdsSql) {
        const QString orgao = u["codorgao"].texto();
        const QString unidade = u["codunidade"].texto();
        a.GravaLinha(Registro()
                         .N(QStringLiteral("10"), 2)
                         .N(orgao, 2)
                         .N(unidade, 2)
                         .S(u["descricao"], 50)
                         .N(u["numconsolidacao"], 2)
                         .S({}, 326)
                         .N(a.Seq, 6));
        for (const auto& [tipo, escrever] : ordem) {
            a.CdsSql2.filtrar({"codorgao", "tiporesp"}, {orgao, tipo});
            for (const Linha r : a.CdsSql2)
                escrever(a, orgao, unidade, r, periodo);
        }
    }
    a.CdsSql2.fechar();
}
