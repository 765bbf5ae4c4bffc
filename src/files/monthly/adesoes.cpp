/*
 * Writes the ARP file for the month's price-registration adhesions. Each adhesion gives a record
 * 10, then for each of its lots or items a record 11 with its quotation followed by records 12
 * with the winning proposals for that lot or item, and finally records 20 with the discounts of
 * all its winning proposals. Three queries are read before writing: adhesions, lots or items, and
 * winning proposals. The details are narrowed per adhesion by process number with filtrar, and all
 * of an adhesion's records share one written key.
 */
#include "adesoes.h"

#include "codigos_licitacao.h"
#include "contexto.h"
#include "endereco_licitacao.h"
#include "erros.h"
#include "formato.h"
#include "funcoes.h"
#include "licitante.h"
#include "lotes_itens.h"
#include "processo_licitatorio.h"
#include "propostas_finais.h"
#include "publicacao_licitacao.h"
#include "tdmarqs.h"

// clang-format off
const LeiauteArquivo& leiauteARP()
{
    using namespace leiaute;
    // The layout is built on the first call and returned by reference afterwards. Every record's
    // widths add up to 678; record 11, for instance, sums 312 for its fields plus 360 of filler
    // plus 6 of Seq.
    static const LeiauteArquivo l{QStringLiteral("ARP"), 678, {
        {QStringLiteral("10"), {
            {"tipoRegistro",              N,          2},
            {"codOrgao",                  N,          2},
            {"codUnidade",                N,          2},
            {"nroProcessoAdesao",         N,          4},
            {"dataAberturaProc",          DSBarra,    8},
            {"nomeOrgaoGerenciador",      S,        100},
            {"exercicioLicitacao",        N,          4},
            {"nroProcessoLicitatorio",    N,         12},
            {"codModalidadeLicitacao",    N,          1},
            {"nroModalidade",             N,         10},
            {"dataAtaRegPreco",           DSBarra,    8},
            {"dataValidade",              DSBarra,    8},
            {"naturezaProcedimento",      N,          1},
            {"dtPublicacaoAvisoIntencao", DSBarra,    8},
            {"objetoAdesao",              S,        250},
            {"nroCpfResponsavel",         N,         11},
            {"nomeResponsavel",           S,         50},
            {"logradouro",                S,         50},
            {"setor",                     S,         20},
            {"cidade",                    S,         20},
            {"uf",                        S,          2},
            {"CEP",                       S,          8},
            {"telefone",                  N,         10},
            {"email",                     S,         80},
            {"descontoTabela",            N,          1},
            {"Seq",                       N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",        N,          2},
            {"codOrgao",            N,          2},
            {"codUnidade",          N,          2},
            {"nroProcessoAdesao",   N,          4},
            {"dataAberturaProc",    DSBarra,    8},
            {"nroLote",             N,          4},
            {"nroItem",             N,          4},
            {"dtCotacao",           DSBarra,    8},
            {"dscItem",             S,        250},
            {"vlCotPrecosUnitario", V,         13},
            {"quantidade",          V,         13},
            {"unidade",             N,          2},
            {"filler",              S,        360},
            {"Seq",                 N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",       N,          2},
            {"codOrgao",           N,          2},
            {"codUnidade",         N,          2},
            {"nroProcessoAdesao",  N,          4},
            {"dataAberturaProc",   DSBarra,    8},
            {"nroLote",            N,          4},
            {"nroItem",            N,          4},
            {"dscItem",            S,        250},
            {"precoUnitario",      V,         13},
            {"quantidadeLicitada", V,         13},
            {"quantidadeAderida",  V,         13},
            {"unidade",            N,          2},
            {"nomeVencedor",       S,        100},
            {"tipoDocumento",      N,          1},
            {"nroDocumento",       N,         14},
            {"filler",             S,        240},
            {"Seq",                N,          6},
        }},
        {QStringLiteral("20"), {
            {"tipoRegistro",      N,          2},
            {"codOrgao",          N,          2},
            {"codUnidade",        N,          2},
            {"nroProcessoAdesao", N,          4},
            {"dataAberturaProc",  DSBarra,    8},
            {"nroLote",           N,          4},
            {"nroItem",           N,          4},
            {"dscItem",           S,        250},
            {"percDesconto",      V,         13},
            {"nomeVencedor",      S,        100},
            {"tipoDocumento",     N,          1},
            {"nroDocumento",      N,         14},
            {"filler",            S,        268},
            {"Seq",               N,          6},
        }},
    }};
    return l;
}
// clang-format on

namespace {

// The validity of the minutes, a free text of the purchasing module, as a date: empty stays
// empty; a text that is no date is reported and written as no date, and the run goes on.
QString validadeDaAta(TDMArqs& a, const Linha& p)
{
    // The validity is kept as free text in `discr10` of the process row.
    const QString texto = p["discr10"].texto();
    if (Empty(texto))
        return {};
    try {
        // Formato::lerData reads the text and Formato::data formats it for the date field; a text
        // it cannot read lands in the catch.
        return Formato::data(Formato::lerData(texto));
    } catch (const ErroConversao&) {
        // The process is named by its number, a slash and the third and fourth characters of its
        // year, as the error message and the instruction show it.
        const QString processo = p["numero"].texto() + u'/' + p["exercicio"].texto().mid(2, 2);
        a.erro(QStringLiteral("M.ARP.0001"), QStringLiteral("Data de Validade da Ata de Registro de Preços inválida"),
               QStringLiteral("O texto \"%1\" informado como validade da ata da Licitação \"%2\" não é uma data")
                   .arg(texto, processo),
               QStringLiteral("Entre no Módulo Compras, no menu clique em Licitação > Fase da Licitação > Cadastro da "
                              "Licitação e Localize a licitação de nº %1, depois de localizada, informe a validade da "
                              "ata de registro de preços como uma data (dd/mm/aaaa).")
                   .arg(processo));
        // The error is only recorded, so record 10 is still written, with an empty validity.
        return {};
    }
}

} // namespace

void ARP(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados adesoes;
    // Adhesions come with their first publication of any kind. Both joins are left joins, and the
    // individual filter ('02') sits in the join condition, so an adhesion without publication, or
    // whose responsible is not an individual, still gives a row with nulls.
    a.SQL(adesoes, sqlComProcessos(SelecaoProcessos::Adesoes, {ctePrimeiraPublicacao(Publicacao::Qualquer)}) +
                       QStringLiteral(R"(
        select pr.*, cl.proclic_orgao_carona, cl.datae, cl.nome_orgao_carona_rp, cl.dtautoriza_carona_rp, cl.discr10,
               cl.discr, pb.dtpub, f.insmf, f.nomefor, %1
          from processos pr
          join cadlic cl on cl.numlic = pr.numlic
          left join primeira_publicacao pb on pb.numlic = pr.numlic
          left join desfor f on f.codif = cl.codif_orgao_carona and f.codtip = '02'
         order by pr.numlic)")
                           .arg(colunasEnderecoPessoa()));

    ConjuntoDados lotesItens;
    // Ordering by process first lets each narrowing by numlic return one adhesion's lots or items
    // in the order of ordemLotesOuItens.
    a.Abrir(lotesItens, sqlComProcessos(SelecaoProcessos::Adesoes, {cteLotesOuItens()}) +
                            QStringLiteral("select * from lotes_itens order by numlic, ") + ordemLotesOuItens());

    // The winning proposals, read once and narrowed apart for each lot or item (records 12) and
    // for the discounts that close the adhesion (records 20).
    const QString vencedoras =
        sqlComProcessos(SelecaoProcessos::Adesoes, {ctePropostasFinais(PropostasFinais::Vencedoras)}) +
        QStringLiteral(R"(
        select pf.numlic, pf.sessao, pf.codif, pf.nrolote, pf.nroitem, pf.descricao, coalesce(pf.vaunf, 0) as vaunf,
               coalesce(pf.percf, 0) as percf, pf.quantidade, pf.unidade, f.nomefor, %1
          from propostas_finais pf
          join desfor f on f.codif = pf.codif
         order by pf.numlic, pf.sessao, pf.codif, lpad(pf.nrolote, 10, '0'), pf.nroitem)")
            .arg(colunasDocumentoLicitante());
    // lpad makes lot numbers sort as numbers within a process and supplier, so lot "2" comes
    // before lot "10".
    ConjuntoDados precos;
    a.Abrir(precos, vencedoras);
    // Records 20 narrow their own set by process alone, while precos is narrowed by lot and item
    // inside the loop below.
    ConjuntoDados descontos = precos;

    for (const Linha p : adesoes) {
        // The written key uses the adhering body's process number and opening date, not the
        // process key of blocoProcessoLicitatorio.
        const ValoresBloco chave{p["codorgao"], p["codunidade"], p["proclic_orgao_carona"], p["datae"]};
        // Computed once per adhesion, so a bad validity is reported once even though the date
        // appears only in record 10.
        const QString validade = validadeDaAta(a, p);
        // Values follow the layout after tipoRegistro. naturezaProcedimento and descontoTabela are
        // "1" for every adhesion, and the seven address values fill logradouro through email.
        a.gravar(u"10", {chave, p["nome_orgao_carona_rp"], p["exercicio"], p["numero"],
                         CodigoModalidadeAdesao(p["modlic"]), p["licitacao"], p["dtautoriza_carona_rp"], validade, "1",
                         p["dtpub"], p["discr"], p["insmf"], p["nomefor"], valoresEnderecoPessoa(p), "1"});

        // Details reach the adhesion by its process, never by the written key (a date among it).
        lotesItens.filtrar({"numlic"}, {p["numlic"]});
        // Each lot or item writes its record 11 followed immediately by its records 12, so every
        // group of 12s sits under its 11.
        for (const Linha l : lotesItens) {
            a.gravar(u"11", {chave, l["nrolote"], l["nroitem"], l["dtcotacao"], l["dscitem"], l["valor"],
                             l["quantidade"], l["unidade"]});
            // The narrowing uses the process number, lot and item, so a lot or item without
            // winners writes a record 11 with no records 12.
            precos.filtrar({"numlic", "nrolote", "nroitem"}, {p["numlic"], l["nrolote"], l["nroitem"]});
            // What was adhered to is what was bid.
            for (const Linha v : precos)
                a.gravar(u"12", {chave, v["nrolote"], v["nroitem"], v["descricao"], v["vaunf"], v["quantidade"],
                                 v["quantidade"], v["unidade"], v["nomefor"], valoresDocumentoLicitante(v)});
        }
        // Records 20 follow all lots and items and repeat every winning proposal of the process,
        // including those whose discount was null and is written as 0.
        descontos.filtrar({"numlic"}, {p["numlic"]});
        for (const Linha d : descontos)
            a.gravar(u"20", {chave, d["nrolote"], d["nroitem"], d["descricao"], d["percf"], d["nomefor"],
                             valoresDocumentoLicitante(d)});
    }
}
