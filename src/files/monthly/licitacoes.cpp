/*
 * Writes the month's homologated bidding processes into two court files, ABL and RPL, each through
 * a fixed record layout. ABL reads the processes once, and their lots or items and funding lines
 * once each, then filters those per process by its internal number, so every process's record 10
 * is followed by its own 11/12 pairs and then its 13 records. RPL writes one record 10 per person
 * responsible for a phase and interleaves the commission members' records 20 through
 * RegistrosIntercalados. Every record starts with the process block from
 * valoresProcessoLicitatorio.
 */
#include "licitacoes.h"

#include "codigos_licitacao.h"
#include "contexto.h"
#include "endereco_licitacao.h"
#include "lotes_itens.h"
#include "processo_licitatorio.h"
#include "publicacao_licitacao.h"
#include "recursos_licitacao.h"
#include "registros_intercalados.h"
#include "responsavel_fase.h"
#include "tdmarqs.h"

// clang-format off
const LeiauteArquivo& leiauteABL()
{
    using namespace leiaute;
    // The layout is built on the first call and the same object is returned afterwards; each field
    // gives its name, type and width, and every record type opens with tipoRegistro and the
    // process block and closes with Seq, which the writers below never pass themselves.
    static const LeiauteArquivo l{QStringLiteral("ABL"), 1034, {
        {QStringLiteral("10"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"codModalidadeLicita",    N,          1},
            {"nroModalidade",          N,         10},
            {"naturezaProcedimento",   N,          1},
            {"dtAbertura",             DSBarra,    8},
            {"dtEditalConvite",        DSBarra,    8},
            {"dtPublicacaoEditalDO",   DSBarra,    8},
            {"dtRecebimentoDoc",       DSBarra,    8},
            {"tipoLicitacao",          N,          1},
            {"naturezaObjeto",         N,          1},
            {"Objeto",                 S,        500},
            {"regimeExecucaoObras",    N,          1},
            {"nroConvidado",           N,          3},
            {"clausulaProrrogacao",    S,        250},
            {"unidadeMedidaPrazo",     N,          1},
            {"prazoExecucao",          N,          4},
            {"formaPagamento",         S,        100},
            {"criterioAceitabilidade", S,        100},
            {"descontoTabela",         N,          1},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"nroLote",                N,          4},
            {"nroItem",                N,          4},
            {"dtCotacao",              DSBarra,    8},
            {"dscItem",                S,        250},
            {"vlCotPrecosUnitario",    V,         13},
            {"quantidade",             V,         13},
            {"unidade",                N,          2},
            {"vlMinAlienBens",         V,         13},
            {"filler",                 S,        699},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"nroLote",                N,          4},
            {"nroItem",                N,          4},
            {"dscItem",                S,        250},
            {"vlItem",                 V,         13},
            {"filler",                 S,        735},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("13"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"codFuncao",              N,          2},
            {"codSubfuncao",           N,          3},
            {"codPrograma",            N,          4},
            {"naturezaAcao",           N,          1},
            {"nroProjAtiv",            N,          3},
            {"elementoDespesa",        N,          6},
            {"subElemento",            N,          2},
            {"codFonteRecurso",        N,          6},
            {"vlRecurso",              V,         13},
            {"filler",                 S,        966},
            {"Seq",                    N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteRPL()
{
    using namespace leiaute;
    // Record 10 describes a person responsible for a phase, record 20 a commission member; both
    // share the process block with ABL.
    static const LeiauteArquivo l{QStringLiteral("RPL"), 397, {
        {QStringLiteral("10"), {
            {"tipoRegistro",             N,          2},
            blocoProcessoLicitatorio(),
            {"tipoResponsabilidade",     N,          1},
            {"cpfResponsavel",           N,         11},
            {"nomeResponsavel",          S,        100},
            {"cargoResponsavel",         S,         50},
            {"lograResResponsavel",      S,         50},
            {"setorLograResponsavel",    S,         20},
            {"cidadeLograResponsavel",   S,         20},
            {"ufCidadeLograResponsavel", S,          2},
            {"cepLograResponsavel",      N,          8},
            {"foneResponsavel",          N,         10},
            {"email",                    S,         80},
            {"escolaridade",             N,          2},
            {"filler",                   S,         15},
            {"Seq",                      N,          6},
        }},
        {QStringLiteral("20"), {
            {"tipoRegistro",           N,          2},
            blocoProcessoLicitatorio(),
            {"tipoComissao",           N,          1},
            {"codAtribuicao",          N,          1},
            {"cpfMembroComissao",      N,         11},
            {"tipoAtoNomeacao",        N,          1},
            {"nroAtoNomeacao",         N,          8},
            {"dataAtoNomeacao",        DSBarra,    8},
            {"inicioVigencia",         DSBarra,    8},
            {"finalVigencia",          DSBarra,    8},
            {"nomMembroComLic",        S,         80},
            {"cargo",                  S,         50},
            {"naturezaCargo",          N,          1},
            {"lograResMembro",         S,         50},
            {"setorLograMembro",       S,         20},
            {"cidadeLograMembro",      S,         20},
            {"ufCidadeLograMembro",    S,          2},
            {"cepLograMembro",         S,          8},
            {"foneMembro",             N,         10},
            {"email",                  S,         80},
            {"escolaridade",           N,          2},
            {"Seq",                    N,          6},
        }},
    }};
    return l;
}
// clang-format on

namespace {

// The suppliers invited, each counted once however many meetings it attended.
const char* const kConvidados = R"(convidados as (
            select p.numlic, count(distinct p.codif) as quantidade
              from processos_mes pr
              join prolics p on p.numlic = pr.numlic
             group by p.numlic))";

// Logs the missing edital publication with instructions that name the process as its number, a
// slash and characters 3–4 of the exercise, so a four-digit exercise contributes its last two
// digits.
void logSemEdital(TDMArqs& a, const ContextoGeracao& ctx, const Linha& p)
{
    a.erro(QStringLiteral("M.ABL.0010"), QStringLiteral("Data de publicação do edital no Diário Oficial inválida"),
           QStringLiteral("Campo \"Edital\" não foi selecionado!"),
           QStringLiteral("Entre no Módulo Compras, no menu clique em Licitação > Fase da Licitação > Cadastro da "
                          "Licitação e Localize a licitação de nº ") +
               p["numero"].texto() + u'/' + ctx.exercicio().mid(2, 2) +
               QStringLiteral(" depois de localizada, clique no botão Fases > Publicações > Listagem, ") +
               QStringLiteral("Seleciona a publicação e marque a opção Edital."));
}

} // namespace

// Record 10 depends on the edital-publication and invitee CTEs being joined into the process
// selection, and records 11–13 depend on the lots and funding selections covering the same
// processes (SelecaoProcessos::Licitacoes).
void ABL(TDMArqs& a, const ContextoGeracao& ctx)
{
    // Both extra CTEs are left-joined, so a process with no edital publication or no invitees is
    // still selected; only the first publication of type Edital counts.
    ConjuntoDados processos;
    a.SQL(processos, sqlComProcessos(SelecaoProcessos::Licitacoes,
                                     {ctePrimeiraPublicacao(Publicacao::Edital), QString::fromUtf8(kConvidados)}) +
                         QStringLiteral(R"(
        select pr.*, cl.dtenv, cl.datae, cl.discr7, cl.obra, cl.discr, cl.prazoextp, cl.prazoex, cl.discr9,
               pe.dtpub as dtpubedital, cv.quantidade as convidados
          from processos pr
          join cadlic cl on cl.numlic = pr.numlic
          left join primeira_publicacao pe on pe.numlic = pr.numlic
          left join convidados cv on cv.numlic = pr.numlic
         order by pr.numlic)"));

    // One selection for all processes, sorted by process and then in lot-or-item order, so that
    // filtering by numlic below yields each process's lines already in writing order.
    ConjuntoDados lotesItens;
    a.Abrir(lotesItens, sqlComProcessos(SelecaoProcessos::Licitacoes, {cteLotesOuItens()}) +
                            QStringLiteral("select * from lotes_itens order by numlic, ") + ordemLotesOuItens());

    ConjuntoDados recursos;
    a.Abrir(recursos, sqlComProcessos(SelecaoProcessos::Licitacoes) + sqlRecursosLicitacao());

    // Output order per process: one record 10, then a record 11 and a record 12 for each lot or
    // item, then one record 13 per funding line.
    for (const Linha p : processos) {
        const ValoresBloco chave = valoresProcessoLicitatorio(p);
        const QString modalidade = p["modlic"].texto();
        // The error does not stop the process: its record 10 is still written with the null
        // publication date.
        if (p["dtpubedital"].isNull())
            logSemEdital(a, ctx, p);
        // dtenv fills both dtAbertura and dtRecebimentoDoc, and discr7 feeds both tipoLicitacao
        // (through TipoLicitacao) and criterioAceitabilidade. naturezaObjeto is "1" only when obra
        // is "S", and unidadeMedidaPrazo is "2" only when prazoextp is "M". The invitee count is
        // reported only for the invitation modality, with "0" otherwise. clausulaProrrogacao is
        // always "Não" and descontoTabela always "1".
        a.gravar(u"10", {chave, CodigoModalidadeLicitacao(modalidade), p["licitacao"],
                         NaturezaProcedimento(p["registropreco"], p["chamadapub"]), p["dtenv"], p["datae"],
                         p["dtpubedital"], p["dtenv"], TipoLicitacao(p["discr7"]),
                         p["obra"].texto() == u"S" ? "1" : "2", p["discr"], RegimeExecucaoObras(p["tipoexecucao"]),
                         ModalidadeConvite(modalidade) ? p["convidados"].texto() : QStringLiteral("0"), "Não",
                         p["prazoextp"].texto() == u"M" ? "2" : "1", p["prazoex"], p["discr9"], p["discr7"], "1"});

        // Details find their process by its number in the suite, never by the written key: a
        // process without a court unit code, or two that share a key, keep their own lines.
        lotesItens.filtrar({"numlic"}, {p["numlic"]});
        for (const Linha l : lotesItens) {
            // vlMinAlienBens is always written as zero, and the line's value is reported as the
            // unit quoted price.
            a.gravar(u"11", {chave, l["nrolote"], l["nroitem"], l["dtcotacao"], l["dscitem"], l["valor"],
                             l["quantidade"], l["unidade"], "0"});
            // Each lot or item is one line of the selection, so its estimated value is that line's.
            a.gravar(u"12", {chave, l["nrolote"], l["nroitem"], l["dscitem"], l["valor"]});
        }

        recursos.filtrar({"numlic"}, {p["numlic"]});
        for (const Linha r : recursos)
            a.gravar(u"13", {chave, valoresRecursoLicitacao(r)});
    }
}

// The context is unused. Responsible persons and commission members come from two independent
// selections over the same set of processes.
void RPL(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados responsaveis;
    a.SQL(responsaveis, sqlComProcessos(SelecaoProcessos::Licitacoes) + sqlResponsaveisFase());

    ConjuntoDados membros;
    // The address columns come from the entity of the process (pr.empresa), not from the member,
    // so every member of one entity reports the same address. Members are sorted by process,
    // commission and CPF.
    a.Abrir(membros, sqlComProcessos(SelecaoProcessos::Licitacoes) +
                         QStringLiteral(R"(
        select pr.*, c.tipo, c.portaria, c.data, c.dt_ini_pi, c.dt_fim_pi, m.cpf, m.nome, m.cargo, m.cargo_entidade,
               m.cargotp, %1
          from processos pr
          join licitcomiss lc on lc.numlic = pr.numlic
          join comissao c on c.codcomiss = lc.codcomiss
          join membros m on m.codcomiss = c.codcomiss
          %2
         order by pr.numlic, c.codcomiss, m.cpf)")
                             .arg(colunasEnderecoEntidade(), sqlJuncaoEnderecoEntidade(QStringLiteral("pr.empresa"))));

    // The commission members come after the first person responsible, or alone when the month
    // has none: a month without responsible persons still reports who judged its processes.
    RegistrosIntercalados registros20([&] {
        // tipoComissao is "2" when the commission type, trimmed, is "P", and "1" otherwise.
        // tipoAtoNomeacao is always "1" and escolaridade always "04". The lambda writes the
        // members of every process in one pass, not only those of the responsible person just
        // written.
        for (const Linha m : membros)
            a.gravar(u"20", {valoresProcessoLicitatorio(m), m["tipo"].texto().trimmed() == u"P" ? "2" : "1",
                             CodigoAtribuicao(m["cargo"]), m["cpf"], "1", m["portaria"], m["data"], m["dt_ini_pi"],
                             m["dt_fim_pi"], m["nome"], m["cargo_entidade"], NaturezaCargo(m["cargotp"]),
                             valoresEnderecoEntidade(m), "04"});
    });
    // Responsible persons also report a fixed "04" escolaridade, and their address comes from
    // their own registration through valoresEnderecoPessoa.
    for (const Linha r : responsaveis) {
        a.gravar(u"10", {valoresProcessoLicitatorio(r), TipoResponsabilidade(r["nome_fase"]), r["insmf"], r["nomefor"],
                         r["cargo"], valoresEnderecoPessoa(r), "04"});
        registros20.depoisDoCabecalho();
    }
    // Called once after the loop, so the members are still written when the loop ran zero times.
    registros20.aoFim();
}
