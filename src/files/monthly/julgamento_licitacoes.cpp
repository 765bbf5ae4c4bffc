/*
 * Builds four fixed-width monthly files on bidding processes: HBL qualifies suppliers, JGL judges
 * final proposals, HML homologates the winning ones and PRL carries legal opinions. Each file
 * pairs a layout function with a generator. The layout function returns a function-local static
 * LeiauteArquivo with the file's name, record width and each record type's fields. The generator
 * fills ConjuntoDados from SQL built on sqlComProcessos(SelecaoProcessos::Licitacoes) and writes
 * records through TDMArqs::gravar, passing values in the order of the layout's fields. In HBL, JGL
 * and HML a child dataset is filtered for each parent row, so child records follow their parent
 * record; none of the four generators reads its ContextoGeracao.
 */
#include "julgamento_licitacoes.h"

#include "certidoes.h"
#include "codigos_licitacao.h"
#include "contexto.h"
#include "endereco_licitacao.h"
#include "licitante.h"
#include "lotes_itens.h"
#include "processo_licitatorio.h"
#include "propostas_finais.h"
#include "registros_intercalados.h"
#include "tdmarqs.h"

// clang-format off
const LeiauteArquivo& leiauteHBL()
{
    using namespace leiaute;
    // Built once, on the first call, and returned by reference from then on. Each record type sums
    // to 909 characters outside the process block, 20 less than the 929 given here. Record 11's
    // filler of 771 and record 20's of 640 are what bring those types to record 10's length.
    static const LeiauteArquivo l{QStringLiteral("HBL"), 929, {
        {QStringLiteral("10"), {
            {"tipoRegistro",                       N,          2},
            blocoProcessoLicitatorio(),
            {"tipoDocumento",                      N,          1},
            {"nroDocumento",                       N,         14},
            {"nomeRazaoSocial",                    S,        100},
            {"objetoSocial",                       S,        500},
            {"orgaoRespRegistro",                  S,        100},
            {"dataRegistro",                       DSBarra,    8},
            {"nroRegistro",                        N,         15},
            {"dataRegistroCVM",                    DSBarra,    8},
            {"nroRegistroCVM",                     N,         15},
            {"nroInscricaoEstadual",               N,         15},
            {"ufInscricaoEstadual",                S,          2},
            {"nroCertidaoRegularidadeINSS",        N,         20},
            {"dtEmissaoCertidaoRegularidadeINSS",  DSBarra,    8},
            {"dtValidadeCertidaoRegularidadeINSS", DSBarra,    8},
            {"nroCertidaoRegularidadeFGTS",        N,         30},
            {"dtEmissaoCertidaoRegularidadeFGTS",  DSBarra,    8},
            {"dtValidadeCertidaoRegularidadeFGTS", DSBarra,    8},
            {"nroCNDT",                            N,         15},
            {"dtEmissaoCNDT",                      DSBarra,    8},
            {"dtValidadeCNDT",                     DSBarra,    8},
            {"dtHabilitacao",                      DSBarra,    8},
            {"AtaPresencaLicitantes",              N,          1},
            {"renunciaRecurso",                    N,          1},
            {"Seq",                                N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"nroCNPJ",                N,         14},
            {"tipoDocumentoSocio",     N,          1},
            {"nroDocumentoSocio",      N,         14},
            {"tipoParticipacao",       N,          1},
            {"nomeSocio",              S,        100},
            {"filler",                 S,        771},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("20"), {
            {"tipoRegistro",                       N,          2},
            blocoProcessoLicitatorio(),
            {"tipoDocumento",                      N,          1},
            {"nroDocumento",                       N,         14},
            {"dataCredenciamento",                 DSBarra,    8},
            {"nroLote",                            N,          4},
            {"nroItem",                            N,          4},
            {"nomeRazaoSocial",                    S,        100},
            {"nroInscricaoEstadual",               N,         15},
            {"ufInscricaoEstadual",                S,          2},
            {"nroCertidaoRegularidadeINSS",        N,         20},
            {"dtEmissaoCertidaoRegularidadeINSS",  DSBarra,    8},
            {"dtValidadeCertidaoRegularidadeINSS", DSBarra,    8},
            {"nroCertidaoRegularidadeFGTS",        N,         30},
            {"dtEmissaoCertidaoRegularidadeFGTS",  DSBarra,    8},
            {"dtValidadeCertidaoRegularidadeFGTS", DSBarra,    8},
            {"nroCNDT",                            N,         15},
            {"dtEmissaoCNDT",                      DSBarra,    8},
            {"dtValidadeCNDT",                     DSBarra,    8},
            {"filler",                             S,        640},
            {"Seq",                                N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteJGL()
{
    using namespace leiaute;
    // Every record type here sums to 309 characters outside the process block, 20 below the 329
    // given; the fillers of 265 and 291 bring records 20 and 30 to record 10's length.
    static const LeiauteArquivo l{QStringLiteral("JGL"), 329, {
        {QStringLiteral("10"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"tipoDocumento",          N,          1},
            {"nroDocumento",           N,         14},
            {"nroLote",                N,          4},
            {"nroItem",                N,          4},
            {"dscProdutoServico",      S,        250},
            {"vlUnitario",             V,         13},
            {"quantidade",             V,         13},
            {"unidade",                N,          2},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("20"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"tipoDocumento",          N,          1},
            {"nroDocumento",           N,         14},
            {"nroLote",                N,          4},
            {"nroItem",                N,          4},
            {"percDesconto",           V,         13},
            {"filler",                 S,        265},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("30"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"dtJulgamento",           DSBarra,    8},
            {"AtaPresencaLicitantes",  N,          1},
            {"renunciaRecurso",        N,          1},
            {"filler",                 S,        291},
            {"Seq",                    N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteHML()
{
    using namespace leiaute;
    // Same width as JGL's layout: each type sums to 309 outside the process block. Record 10 lists
    // quantity and unit before the unit price, the reverse of JGL's record 10, so HML passes its
    // values in a different order.
    static const LeiauteArquivo l{QStringLiteral("HML"), 329, {
        {QStringLiteral("10"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"tipoDocumento",          N,          1},
            {"nroDocumento",           N,         14},
            {"nroLote",                N,          4},
            {"nroItem",                N,          4},
            {"dscItem",                S,        250},
            {"quantidade",             V,         13},
            {"unidade",                N,          2},
            {"vlUnitarioHomologacao",  V,         13},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("20"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"tipoDocumento",          N,          1},
            {"nroDocumento",           N,         14},
            {"nroLote",                N,          4},
            {"nroItem",                N,          4},
            {"percDesconto",           V,         13},
            {"filler",                 S,        265},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("30"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"tipoDocumento",          N,          1},
            {"nroDocumento",           N,         14},
            {"dtHomologacao",          DSBarra,    8},
            {"dtAdjudicacao",          DSBarra,    8},
            {"filler",                 S,        270},
            {"Seq",                    N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiautePRL()
{
    using namespace leiaute;
    // Its one record type sums to 318 characters outside the process block, 20 below 338, with no
    // filler.
    static const LeiauteArquivo l{QStringLiteral("PRL"), 338, {
        {QStringLiteral("10"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"dataParecer",            DSBarra,    8},
            {"tipoParecer",            N,          1},
            {"nroCpf",                 N,         11},
            {"nomeRespParecer",        S,        100},
            {"lograResp",              S,         50},
            {"setorLogra",             S,         20},
            {"cidadeLogra",            S,         20},
            {"ufCidadeLogra",          S,          2},
            {"cepLogra",               S,          8},
            {"fone",                   N,         10},
            {"email",                  S,         80},
            {"Seq",                    N,          6},
        }},
    }};
    return l;
}
// clang-format on

namespace {

// Whether a supplier appealed in a meeting (the sum of its appeals' codes above zero) and whether
// its first appeal (lowest code) was lodged out of time.
const char* const kRecursos = R"(recursos as (
            select r.numlic, r.sessao, r.codif, sum(r.cod_recurso) as soma, min(r.cod_recurso) as primeiro
              from processos_mes pr
              join recurso_interposicao_lic r on r.numlic = pr.numlic
             group by r.numlic, r.sessao, r.codif))";

// The final proposals with the process key and the supplier's document, in the order the
// judgement and homologation files write them.
QString sqlPropostas(PropostasFinais quais)
{
    // A missing unit price or discount reads 0 through coalesce. lpad to ten places sorts lots
    // held as text by their number: lot '9' pads to '0000000009' and comes before '10'. The
    // supplier's document columns come from colunasDocumentoLicitante over desfor f.
    return sqlComProcessos(SelecaoProcessos::Licitacoes, {ctePropostasFinais(quais)}) +
           QStringLiteral(R"(
        select pr.numlic, pr.codorgao, pr.codunidade, pr.exercicio, pr.numero, pf.sessao, pf.codif, pf.nrolote,
               pf.nroitem, pf.descricao, coalesce(pf.vaunf, 0) as vaunf, coalesce(pf.percf, 0) as percf,
               pf.quantidade, pf.unidade, %1
          from propostas_finais pf
          join processos pr on pr.numlic = pf.numlic
          join desfor f on f.codif = pf.codif
         order by pr.numlic, pf.sessao, pf.codif, lpad(pf.nrolote, 10, '0'), pf.nroitem)")
               .arg(colunasDocumentoLicitante());
}

} // namespace

// For each supplier row, record 10 is written, then registros11 is told, then that supplier's
// records 20. Records 11, the partners, are written only by the lambda handed to
// RegistrosIntercalados, and aoFim follows the last supplier.
void HBL(TDMArqs& a, const ContextoGeracao&)
{
    // The suppliers of each process's last meeting that presented a certificate of a known kind.
    ConjuntoDados licitantes;
    // The where clause keeps only suppliers with at least one of the INSS, FGTS or CNDT
    // certificates. recursos gives the sum and least code of the supplier's appeals in that
    // meeting; the second left join picks the appeal row with that least code, for its
    // prazo_respeitado. With no appeal, both stay null.
    a.SQL(licitantes, sqlComProcessos(SelecaoProcessos::Licitacoes, {cteCertidoes(), QString::fromUtf8(kRecursos)}) +
                          QStringLiteral(R"(
        select pr.*, p.codif, f.nomefor, f.nomfor_fant, f.inest, f.uf, %1, %2, cl.dtenv, rc.soma as soma_recursos,
               rp.prazo_respeitado
          from processos pr
          join cadlic cl on cl.numlic = pr.numlic
          join prolics p on p.numlic = pr.numlic and p.sessao = pr.ult_sessao
          join desfor f on f.codif = p.codif
          join certidoes ct on ct.numlic = p.numlic and ct.sessao = p.sessao and ct.codif = p.codif
          left join recursos rc on rc.numlic = p.numlic and rc.sessao = p.sessao and rc.codif = p.codif
          left join recurso_interposicao_lic rp on rp.numlic = rc.numlic and rp.sessao = rc.sessao
                                               and rp.codif = rc.codif and rp.cod_recurso = rc.primeiro
         where coalesce(ct.inss, ct.fgts, ct.cndt) is not null
         order by pr.numlic, p.codif)")
                              .arg(colunasDocumentoLicitante(), colunasCertidoes()));

    // Each partner once per process and supplier, however many meetings the supplier attended.
    ConjuntoDados socios;
    // Ordered by process and then supplier, the same leading order as the suppliers' query. The
    // partner's own document columns come from desfor fs under the prefix socio_, which
    // valoresDocumentoLicitante reads back with that prefix.
    a.Abrir(socios, sqlComProcessos(SelecaoProcessos::Licitacoes) +
                        QStringLiteral(R"(
        select distinct pr.numlic, pr.codorgao, pr.codunidade, pr.exercicio, pr.numero, p.codif, f.insmf as cnpj,
               s.codif_socio, s.cargosocio, fs.nomefor, %1
          from processos pr
          join prolics p on p.numlic = pr.numlic
          join desfor f on f.codif = p.codif
          join desfor_socios s on s.codif = p.codif
          join desfor fs on fs.codif = s.codif_socio
         order by pr.numlic, p.codif, s.codif_socio)")
                            .arg(colunasDocumentoLicitante(QStringLiteral("fs"), QStringLiteral("socio_"))));

    // The lots and items each supplier of the last meeting was credentialed for. They are the
    // meeting of the supplier's record 10, so its name and certificates are that record's.
    ConjuntoDados credenciamentos;
    // Sorted by process, meeting, supplier and lot padded to ten digits, so after filtering, a
    // supplier's lots within a meeting come in numeric order.
    a.Abrir(credenciamentos, sqlComProcessos(SelecaoProcessos::Licitacoes, {cteLotesOuItens()}) + QStringLiteral(R"(
        select li.numlic, li.sessao, li.nrolote, li.nroitem, p.codif
          from lotes_itens li
          join prolics p on p.numlic = li.numlic and p.sessao = li.sessao
         order by li.numlic, li.sessao, p.codif, lpad(li.nrolote, 10, '0'), li.nroitem)"));

    // The lambda captures socios and a by reference, so both must outlive registros11; here both
    // live until HBL returns.
    RegistrosIntercalados registros11([&] {
        // cargosocio 1 writes tipoParticipacao "1" and any other value writes "2"; the CNPJ is the
        // supplier's, and the document that follows is the partner's.
        for (const Linha s : socios)
            a.gravar(u"11",
                     {valoresProcessoLicitatorio(s), s["cnpj"], valoresDocumentoLicitante(s, QStringLiteral("socio_")),
                      s["cargosocio"].inteiro() == 1 ? "1" : "2", s["nomefor"]});
    });
    // nomfor_fant fills objetoSocial. orgaoRespRegistro, nroRegistro and nroRegistroCVM get "0",
    // and their two dates are left empty. An appeal sum above zero writes "1" in
    // AtaPresencaLicitantes, otherwise "2". A first appeal whose prazo_respeitado is "N" writes
    // "1" in renunciaRecurso, otherwise "2".
    for (const Linha l : licitantes) {
        // Computed once per supplier and reused by its record 10 and by each of its records 20.
        const ValoresBloco chave = valoresProcessoLicitatorio(l);
        const ValoresBloco documento = valoresDocumentoLicitante(l);
        // The certificate block fills the nine INSS, FGTS and CNDT fields, in the same position in
        // records 10 and 20.
        const ValoresBloco certidoes = valoresCertidoes(l);
        a.gravar(u"10", {chave,
                         documento,
                         l["nomefor"],
                         l["nomfor_fant"],
                         "0",
                         {},
                         "0",
                         {},
                         "0",
                         l["inest"],
                         l["uf"],
                         certidoes,
                         l["dtenv"],
                         l["soma_recursos"].inteiro() > 0 ? "1" : "2",
                         l["prazo_respeitado"].texto() == u"N" ? "1" : "2"});
        // Called after each record 10 and before that supplier's records 20.
        registros11.depoisDoCabecalho();
        // By the process and the supplier: two suppliers without a document both write zeros.
        credenciamentos.filtrar({"numlic", "codif"}, {l["numlic"], l["codif"]});
        // Each credential row repeats the supplier's dtenv as dataCredenciamento, along with its
        // name, state registration and certificates; only lot and item come from the row. A
        // supplier with no credential rows writes no record 20.
        for (const Linha c : credenciamentos)
            a.gravar(u"20", {chave, documento, l["dtenv"], c["nrolote"], c["nroitem"], l["nomefor"], l["inest"],
                             l["uf"], certidoes});
    }
    // Called once, after the last supplier's records.
    registros11.aoFim();
}

// Every final proposal, won or not, writes record 10 followed by its discount records 20. The
// records 30, one per process, all come after the last proposal.
void JGL(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados precos;
    a.SQL(precos, sqlPropostas(PropostasFinais::Todas));
    // The discounts are the same rows, narrowed apart while the prices are walked.
    ConjuntoDados descontos = precos;
    descontos.acompanharLeitura(nullptr);
    ConjuntoDados julgamentos;
    // One row per process, with the cadlic date dtreal that becomes dtJulgamento.
    a.Abrir(julgamentos, sqlComProcessos(SelecaoProcessos::Licitacoes) + QStringLiteral(R"(
        select pr.*, cl.dtreal
          from processos pr
          join cadlic cl on cl.numlic = pr.numlic
         order by pr.numlic)"));

    // The process key and supplier document are computed once per proposal and shared with its
    // records 20.
    for (const Linha p : precos) {
        const ValoresBloco chave = valoresProcessoLicitatorio(p);
        const ValoresBloco documento = valoresDocumentoLicitante(p);
        // The unit price vaunf precedes quantity and unit, following the layout of JGL's record
        // 10.
        a.gravar(u"10", {chave, documento, p["nrolote"], p["nroitem"], p["descricao"], p["vaunf"], p["quantidade"],
                         p["unidade"]});
        descontos.filtrar({"numlic", "codif", "nrolote", "nroitem"},
                          {p["numlic"], p["codif"], p["nrolote"], p["nroitem"]});
        // percf fills percDesconto; a proposal without a discount writes 0, through the coalesce
        // in sqlPropostas.
        for (const Linha d : descontos)
            a.gravar(u"20", {chave, documento, d["nrolote"], d["nroitem"], d["percf"]});
    }
    // The court's fields of attendance and waiver are N fields given "S" and "N": they read "0".
    for (const Linha j : julgamentos)
        a.gravar(u"30", {valoresProcessoLicitatorio(j), j["dtreal"], "S", "N"});
}

// The same pattern as JGL, but over winning proposals only. Records 30 come one per process and
// winning supplier, after all records 10 and 20.
void HML(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados precos;
    // Both the prices and the homologations query use PropostasFinais::Vencedoras, so records 30
    // cover the same suppliers as records 10.
    a.SQL(precos, sqlPropostas(PropostasFinais::Vencedoras));
    // The discounts are the same rows, narrowed apart while the prices are walked.
    ConjuntoDados descontos = precos;
    descontos.acompanharLeitura(nullptr);
    ConjuntoDados homologacoes;
    // distinct over process, supplier and document columns collapses a supplier's several winning
    // items into one row. registropreco is selected only to decide whether dtAdjudicacao is
    // written.
    a.Abrir(homologacoes,
            sqlComProcessos(SelecaoProcessos::Licitacoes, {ctePropostasFinais(PropostasFinais::Vencedoras)}) +
                QStringLiteral(R"(
        select distinct pr.numlic, pr.codorgao, pr.codunidade, pr.exercicio, pr.numero, pr.registropreco, pf.codif,
               cl.dthom, cl.dtadj, %1
          from propostas_finais pf
          join processos pr on pr.numlic = pf.numlic
          join cadlic cl on cl.numlic = pr.numlic
          join desfor f on f.codif = pf.codif
         order by pr.numlic, pf.codif)")
                    .arg(colunasDocumentoLicitante()));

    for (const Linha p : precos) {
        const ValoresBloco chave = valoresProcessoLicitatorio(p);
        const ValoresBloco documento = valoresDocumentoLicitante(p);
        // Here quantity and unit precede vaunf, which fills vlUnitarioHomologacao: the reverse of
        // JGL's order.
        a.gravar(u"10", {chave, documento, p["nrolote"], p["nroitem"], p["descricao"], p["quantidade"], p["unidade"],
                         p["vaunf"]});
        // The item too: in a lot of several items won by one supplier, each item has its own
        // discount.
        descontos.filtrar({"numlic", "codif", "nrolote", "nroitem"},
                          {p["numlic"], p["codif"], p["nrolote"], p["nroitem"]});
        // Each matching row's percf fills percDesconto of a record 20 under this item's record 10.
        for (const Linha d : descontos)
            a.gravar(u"20", {chave, documento, d["nrolote"], d["nroitem"], d["percf"]});
    }
    // A price registration is homologated without being awarded.
    for (const Linha h : homologacoes)
        a.gravar(u"30", {valoresProcessoLicitatorio(h), valoresDocumentoLicitante(h), h["dthom"],
                         h["registropreco"].texto() == u"S" ? QString() : h["dtadj"].texto()});
}

// One record 10 per legal opinion of each process's last meeting whose responsible person's
// document type is 'C'. Several opinions of one process come in codparecer order.
void PRL(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados pareceres;
    // %2 joins the entity's address on pr.empresa, and %1 selects its columns. The responsible
    // person's address fields are therefore filled from that entity address, not from parecerlic.
    a.SQL(pareceres, sqlComProcessos(SelecaoProcessos::Licitacoes) +
                         QStringLiteral(R"(
        select pr.*, o.parecerdt, o.parecer, o.parecerrespdoc, o.parecerresp, %1
          from processos pr
          join parecerlic o on o.numlic = pr.numlic and o.sessao = pr.ult_sessao
          %2
         where o.parecerresptpdoc = 'C'
         order by pr.numlic, o.codparecer)")
                             .arg(colunasEnderecoEntidade(), sqlJuncaoEnderecoEntidade(QStringLiteral("pr.empresa"))));
    // parecerrespdoc fills nroCpf and parecerresp fills nomeRespParecer. TipoParecer turns the
    // stored opinion into tipoParecer, and valoresEnderecoEntidade supplies the fields from
    // lograResp to email.
    for (const Linha p : pareceres)
        a.gravar(u"10", {valoresProcessoLicitatorio(p), p["parecerdt"], TipoParecer(p["parecer"]), p["parecerrespdoc"],
                         p["parecerresp"], valoresEnderecoEntidade(p)});
}
