/*
 * Writes the court's DSI file for the month's exemption processes. The processes come from
 * sqlComProcessos with the Dispensas selection, joined to their first publication. Five detail
 * sets, built over the same selection, are opened once before the loop. For each process the
 * header checks run and record 10 is written; then each detail set is narrowed to the process's
 * numlic and written as records 11 to 15, in that order. Records 14 hold the winning final
 * proposals, and records 15, only for a public call, hold every final proposal as a credentialing.
 */
#include "dispensas.h"

#include "certidoes.h"
#include "codigos_licitacao.h"
#include "contexto.h"
#include "endereco_licitacao.h"
#include "funcoes.h"
#include "licitante.h"
#include "lotes_itens.h"
#include "processo_licitatorio.h"
#include "propostas_finais.h"
#include "publicacao_licitacao.h"
#include "recursos_licitacao.h"
#include "responsavel_fase.h"
#include "tdmarqs.h"

// clang-format off
const LeiauteArquivo& leiauteDSI()
{
    using namespace leiaute;
    // The layout is built on the first call and then shared by reference. In every record the
    // field widths add up to 1046; record 12, for example, is 2+2+2+12+4+1+4+4+250+13+746+6, and
    // the fillers pad the shorter records.
    static const LeiauteArquivo l{QStringLiteral("DSI"), 1046, {
        {QStringLiteral("10"), {
            {"tipoRegistro",                 N,          2},
            {"codOrgao",                     N,          2},
            {"codUnidade",                   N,          2},
            {"nroProcesso",                  N,         12},
            {"anoExercicioProcesso",         N,          4},
            {"tipoProcesso",                 N,          1},
            {"dtAbertura",                   DSBarra,    8},
            {"naturezaObjeto",               N,          1},
            {"objeto",                       S,        250},
            {"Justificativa",                S,        250},
            {"Razao",                        S,        250},
            {"dtPublicacaoTermoRatificacao", DSBarra,    8},
            {"veiculoPublicacao",            S,        250},
            {"Seq",                          N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",         N,          2},
            {"codOrgao",             N,          2},
            {"codUnidade",           N,          2},
            {"nroProcesso",          N,         12},
            {"anoExercicioProcesso", N,          4},
            {"tipoProcesso",         N,          1},
            {"tipoResp",             N,          1},
            {"nroCPFResponsavel",    N,         11},
            {"nomeResp",             S,        100},
            {"logradouro",           S,         50},
            {"setor",                S,         20},
            {"cidade",               S,         20},
            {"uf",                   S,          2},
            {"CEP",                  S,          8},
            {"telefone",             N,         10},
            {"email",                S,         80},
            {"filler",               S,        715},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",         N,          2},
            {"codOrgao",             N,          2},
            {"codUnidade",           N,          2},
            {"nroProcesso",          N,         12},
            {"anoExercicioProcesso", N,          4},
            {"tipoProcesso",         N,          1},
            {"nroLote",              N,          4},
            {"nroItem",              N,          4},
            {"dscItem",              S,        250},
            {"vlCotPrecosUnitario",  V,         13},
            {"filler",               S,        746},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("13"), {
            {"tipoRegistro",         N,          2},
            {"codOrgao",             N,          2},
            {"codUnidade",           N,          2},
            {"nroProcesso",          N,         12},
            {"anoExercicioProcesso", N,          4},
            {"tipoProcesso",         N,          1},
            {"codFuncao",            N,          2},
            {"codSubfuncao",         N,          3},
            {"codPrograma",          N,          4},
            {"naturezaAcao",         N,          1},
            {"nroProjAtiv",          N,          3},
            {"elementoDespesa",      N,          6},
            {"subElemento",          N,          2},
            {"codFonteRecurso",      N,          6},
            {"valorRecurso",         V,         13},
            {"filler",               S,        977},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("14"), {
            {"tipoRegistro",                 N,          2},
            {"codOrgao",                     N,          2},
            {"codUnidade",                   N,          2},
            {"nroProcesso",                  N,         12},
            {"anoExercicioProcesso",         N,          4},
            {"tipoProcesso",                 N,          1},
            {"tipoDocumento",                N,          1},
            {"nroDocumento",                 N,         14},
            {"nroLote",                      N,          4},
            {"nroItem",                      N,          4},
            {"nomeRazaoSocial",              S,        100},
            {"nroInscricaoEstadual",         N,         15},
            {"ufInscricaoEstadual",          S,          2},
            {"nroCertidaoRegulaINSS",        S,         20},
            {"dtEmissaoCertidaoRegulaINSS",  DSBarra,    8},
            {"dtValidadeCertidaoRegulaINSS", DSBarra,    8},
            {"nroCertidaoRegulaFGTS",        S,         30},
            {"dtEmissaoCertidaoRegulaFGTS",  DSBarra,    8},
            {"dtValidadeCertidaoRegulaFGTS", DSBarra,    8},
            {"nroCNDT",                      S,         15},
            {"dtEmissaoCNDT",                DSBarra,    8},
            {"dtValidadeCNDT",               DSBarra,    8},
            {"quantidade",                   V,         13},
            {"valorItem",                    V,         13},
            {"filler",                       S,        738},
            {"Seq",                          N,          6},
        }},
        {QStringLiteral("15"), {
            {"tipoRegistro",                 N,          2},
            {"codOrgao",                     N,          2},
            {"codUnidade",                   N,          2},
            {"nroProcesso",                  N,         12},
            {"anoExercicioProcesso",         N,          4},
            {"tipoProcesso",                 N,          1},
            {"tipoDocumento",                N,          1},
            {"nroDocumento",                 N,         14},
            {"dataCredenciamento",           DSBarra,    8},
            {"nroLote",                      N,          4},
            {"nroItem",                      N,          4},
            {"nomeRazaoSocial",              S,        100},
            {"nroInscricaoEstadual",         N,         15},
            {"ufInscricaoEstadual",          S,          2},
            {"nroCertidaoRegulaINSS",        S,         20},
            {"dtEmissaoCertidaoRegulaINSS",  DSBarra,    8},
            {"dtValidadeCertidaoRegulaINSS", DSBarra,    8},
            {"nroCertidaoRegulaFGTS",        S,         30},
            {"dtEmissaoCertidaoRegulaFGTS",  DSBarra,    8},
            {"dtValidadeCertidaoRegulaFGTS", DSBarra,    8},
            {"nroCNDT",                      S,         15},
            {"dtEmissaoCNDT",                DSBarra,    8},
            {"dtValidadeCNDT",               DSBarra,    8},
            {"filler",                       S,        756},
            {"Seq",                          N,          6},
        }},
    }};
    return l;
}
// clang-format on

namespace {

// The final proposals of the month's purchases, with the supplier and the certificates it
// presented in the meeting of its final result.
QString sqlPropostas(PropostasFinais quais, const QString& condicao)
{
    // The proposal and certificate expressions are placed ahead of the select, and condicao lands
    // before the order by. An empty condition, as for the winners, keeps every row the proposal
    // expression gives. The left join keeps a supplier with no certificate row, and a missing unit
    // value becomes 0. Padding the lot to ten characters makes text lots sort by number, "2"
    // before "10".
    return sqlComProcessos(SelecaoProcessos::Dispensas, {ctePropostasFinais(quais), cteCertidoes()}) +
           QStringLiteral(R"(
        select pf.numlic, pf.sessao, pf.codif, pf.nrolote, pf.nroitem, coalesce(pf.vaunf, 0) as vaunf, pf.quantidade,
               f.nomefor, f.inest, f.uf, %1, %2
          from propostas_finais pf
          join processos pr on pr.numlic = pf.numlic
          join desfor f on f.codif = pf.codif
          left join certidoes ct on ct.numlic = pf.numlic and ct.sessao = pf.sessao and ct.codif = pf.codif
         %3
         order by pf.numlic, pf.sessao, pf.codif, lpad(pf.nrolote, 10, '0'), pf.nroitem)")
               .arg(colunasDocumentoLicitante(), colunasCertidoes(), condicao);
}

// The checks of a process's header, each logged at the line its record 10 takes.
void verificar(TDMArqs& a, const Linha& p)
{
    // The process label is the number, a slash and the two characters of the exercise from index
    // 2, so "20yy" gives "numero/yy".
    const QString processo = p["numero"].texto() + u'/' + p["exercicio"].texto().mid(2, 2);
    const QString naLicitacao = QStringLiteral(" na a Licitação \"") + processo + QStringLiteral("\".");
    // artigo_inciso is written by record 10 into both Justificativa and Razao, which is why one
    // empty value logs both L.DSI.0010 and L.DSI.0011.
    const QString fundamento = p["artigo_inciso"];
    if (Empty(fundamento))
        a.erro(
            QStringLiteral("L.DSI.0010"), QStringLiteral("Campo Justificativa Inválido"),
            QStringLiteral("Campo \"Justificativa\" não pode ser vazio"),
            QStringLiteral("Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > 04.04.01.CADASTRO "
                           "DE LICITAÇÃO > Na aba ENQUADRAMENTO insira um valor no campo \"Artigo/Inciso\"") +
                naLicitacao);
    if (Empty(fundamento))
        a.erro(
            QStringLiteral("L.DSI.0011"), QStringLiteral("Campo Razão Inválido"),
            QStringLiteral("Campo \"Razão\" não pode ser vazio"),
            QStringLiteral("Entre no Módulo COMPRAS > Menu 04.04.LICITAÇÃO > 04.FASES DA LICITAÇÃO > 04.04.01.CADASTRO "
                           "DE LICITAÇÃO > Na aba ENQUADRAMENTO insira um valor no campo \"Artigo/Inciso\"") +
                naLicitacao);
    // dtpub and tipopubl come from a left-joined first publication, so a process without one lacks
    // both values.
    if (Empty(p["dtpub"].texto()))
        a.erro(QStringLiteral("L.DSI.0012"), QStringLiteral("Campo dtPublicacaoTermoRatificacao Inválido"),
               QStringLiteral("Campo \"dtPublicacaoTermoRatificacao\" não pode ser vazio"),
               QStringLiteral("Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > "
                              "04.04.10.PUBLICAÇÕES > Insira a \"Data da Publicação\" para a Licitação \"") +
                   processo + QStringLiteral("\"."));
    if (Empty(p["tipopubl"].texto()))
        a.erro(QStringLiteral("L.DSI.0013"), QStringLiteral("Campo veiculoPublicacao Inválido"),
               QStringLiteral("Campo \"veiculoPublicacao\" não pode ser vazio"),
               QStringLiteral("Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > "
                              "04.04.10.PUBLICAÇÕES > Insira o \"Tipo da Publicação\" para a Licitação \"") +
                   processo + QStringLiteral("\"."));
}

} // namespace

void DSI(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados processos;
    // The left join keeps processes that have no publication at all. Ordering by numlic fixes the
    // order of the records 10.
    a.SQL(processos, sqlComProcessos(SelecaoProcessos::Dispensas, {ctePrimeiraPublicacao(Publicacao::Qualquer)}) +
                         QStringLiteral(R"(
        select pr.*, cl.dtenv, cl.obra, cl.discr, cl.artigo_inciso, pb.dtpub, pb.tipopubl
          from processos pr
          join cadlic cl on cl.numlic = pr.numlic
          left join primeira_publicacao pb on pb.numlic = pr.numlic
         order by pr.numlic)"));

    ConjuntoDados responsaveis;
    // Every detail selection starts from sqlComProcessos with the same Dispensas selection, so its
    // rows belong to the header's processes and are matched to them by numlic.
    a.Abrir(responsaveis, sqlComProcessos(SelecaoProcessos::Dispensas) + sqlResponsaveisFase());
    ConjuntoDados lotesItens;
    // Within a process, lots or items follow ordemLotesOuItens(), and that is the order of its
    // records 12.
    a.Abrir(lotesItens, sqlComProcessos(SelecaoProcessos::Dispensas, {cteLotesOuItens()}) +
                            QStringLiteral("select * from lotes_itens order by numlic, ") + ordemLotesOuItens());
    ConjuntoDados recursos;
    a.Abrir(recursos, sqlComProcessos(SelecaoProcessos::Dispensas) + sqlRecursosLicitacao());
    ConjuntoDados vencedoras;
    a.Abrir(vencedoras, sqlPropostas(PropostasFinais::Vencedoras, {}));
    // A public call credentials every supplier that bid, the winners among them.
    ConjuntoDados credenciados;
    // Only processes flagged chamadapub 'S' give rows here, so other processes get no record 15;
    // the winners' set has no such condition.
    a.Abrir(credenciados, sqlPropostas(PropostasFinais::Todas, QStringLiteral("where pr.chamadapub = 'S'")));

    for (const Linha p : processos) {
        // The checks only log; record 10 and all its details are written whether they fail or not.
        verificar(a, p);
        // The five key values fill codOrgao to tipoProcesso in records 10 to 15. tipoProcesso
        // comes from the modality and the public-call flag through TipoProcessoDispensa.
        const ValoresBloco chave{p["codorgao"], p["codunidade"], p["numero"], p["exercicio"],
                                 TipoProcessoDispensa(p["modlic"], p["chamadapub"])};
        // naturezaObjeto is "1" when obra is "S" and "2" for anything else, an empty flag
        // included; artigo_inciso fills both Justificativa and Razao.
        a.gravar(u"10", {chave, p["dtenv"], p["obra"].texto() == u"S" ? "1" : "2", p["discr"], p["artigo_inciso"],
                         p["artigo_inciso"], p["dtpub"], p["tipopubl"]});

        // Details reach the process by its number in the suite, never by the written key.
        const ValorFiltro numlic = p["numlic"];
        // Each set is narrowed to the process's numlic before its loop.
        responsaveis.filtrar({"numlic"}, {numlic});
        for (const Linha r : responsaveis)
            a.gravar(u"11",
                     {chave, TipoResponsabilidade(r["nome_fase"]), r["insmf"], r["nomefor"], valoresEnderecoPessoa(r)});
        lotesItens.filtrar({"numlic"}, {numlic});
        for (const Linha l : lotesItens)
            a.gravar(u"12", {chave, l["nrolote"], l["nroitem"], l["dscitem"], l["valor"]});
        recursos.filtrar({"numlic"}, {numlic});
        for (const Linha r : recursos)
            a.gravar(u"13", {chave, valoresRecursoLicitacao(r)});
        vencedoras.filtrar({"numlic"}, {numlic});
        // Record 14 takes the winner's quantity, and its unit value vaunf (0 when absent) as
        // valorItem.
        for (const Linha v : vencedoras)
            a.gravar(u"14", {chave, valoresDocumentoLicitante(v), v["nrolote"], v["nroitem"], v["nomefor"], v["inest"],
                             v["uf"], valoresCertidoes(v), v["quantidade"], v["vaunf"]});
        credenciados.filtrar({"numlic"}, {numlic});
        // dataCredenciamento is the process's dtenv, the same for every supplier of the process.
        // No quantity or value is written for record 15.
        for (const Linha c : credenciados)
            a.gravar(u"15", {chave, valoresDocumentoLicitante(c), p["dtenv"], c["nrolote"], c["nroitem"], c["nomefor"],
                             c["inest"], c["uf"], valoresCertidoes(c)});
    }
}
