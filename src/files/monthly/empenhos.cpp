#include "empenhos.h"

#include "classificacao_despesa.h"
#include "contrato.h"
#include "credor.h"
#include "fonte_recurso.h"
#include "funcoes.h"
#include "licitacao.h"
#include "responsavel_mes.h"
#include "selecao.h"
#include "tdmarqs.h"

#include <QDate>

namespace {

// The commitment's key, and the classification and number that open every record of both files;
// whether its budget line has a unit the court can know it by.
QString colunasClassificacao()
{
    return QStringLiteral("p.pkemp, p.nempg, e.codaudesp as codorgao, u.codaudesp as codunidade, ") +
           colunas(classificacaoDaDotacao()) +
           QStringLiteral(", d.ficha as fichadespesa, case when u.codlo is null then 1 else 0 end as semunidade");
}

const char* const kColunasCredor = "f.nome, f.estrangeiro, f.estrangeiro_doc, f.codtip, f.insmf";

const char* const kTiposEmpenho = "('OR', 'GL', 'ES', 'AD')";

// The rows of the month of the run's entity, on budget expenditure lines. `p` is the row of
// `despes`; the caller adds what else it joins, then the condition. A line without its unit is
// still reported, under unit "00", and logged: a commitment the court never sees would leave its
// liquidations and payments without a commitment.
QString juncoesDespesa()
{
    return QStringLiteral(R"(
          from despes p
          join desdis d on d.ficha = p.ficha
          join tabempresa e on e.empresa = d.empresa
          left join tabunidade u on u.codlo = d.codlo)");
}

// The budget line of a commitment or an annulment without its unit.
void verificarUnidade(TDMArqs& a, const Linha& l, const QString& codigo, const QString& doQue)
{
    if (l["semunidade"].inteiro() == 0)
        return;
    const QString ficha = l["fichadespesa"].texto();
    a.erro(codigo, QStringLiteral("Unidade Orçamentária Inválida"),
           QStringLiteral("Unidade Orçamentária da Ficha da Despesa %1 não cadastrada para %2 %3")
               .arg(ficha, doQue, l["nempg"].texto()),
           QStringLiteral("Entre no Módulo Contas > Menu Despesa > 5 - Fichas da Despesa e informe a Unidade "
                          "Orçamentária da Ficha ") +
               ficha);
}

QString condicaoDoMes()
{
    return QStringLiteral("d.extra = 'N' and d.empresa = :entidade and ") + sqlNoMes(QStringLiteral("p.datae"));
}

// ---- EMP

// The commitments of the month, of the types the court takes, with their creditor. EOC reports
// the same commitments, so it selects them here too; `outraCondicao` narrows them further.
QString selecaoEMP(const QString& outrasJuncoes, const QString& outraCondicao = {})
{
    return juncoesDespesa() + QStringLiteral(R"(
          join desfor f on f.codif = p.codif)") +
           outrasJuncoes +
           QStringLiteral(R"(
         where %1 and p.tpem in %2 and p.vadem > 0)")
               .arg(condicaoDoMes(), QLatin1StringView(kTiposEmpenho)) +
           (outraCondicao.isEmpty() ? QString() : QStringLiteral(" and ") + outraCondicao);
}

const char* const kOrdemEMP = "e.codaudesp, u.codaudesp, p.nempg, p.pkemp";

// The month's commitments of `selecao` (its joins and condition, as selecaoEMP or selecaoANL
// give them), sorted on their court codes and numbers alone: `ordem`. Their rows are then joined
// again by the commitment's key, each join to at most one row, so the wide columns reach the
// rows already in order and the sort holds no text. Every join is a left join, so that the
// sorted keys stay the head of the reading; the joins of the selection find their rows again.
QString juncoesEmOrdem(const QString& selecao, const QString& ordem)
{
    return QStringLiteral("\n          from ") +
           sqlChavesEmOrdem(QStringLiteral("p.pkemp"), selecao, ordem, QStringLiteral("k")) + QStringLiteral(R"(
          left join despes p on p.pkemp = k.pkemp
          left join desdis d on d.ficha = p.ficha
          left join tabempresa e on e.empresa = d.empresa
          left join tabunidade u on u.codlo = d.codlo)");
}

// The works of a commitment, when the works and its unit are registered (uo.codlo is then not
// null), and its contract, when registered (c.codigo), with the contract's unit.
const char* const kJuncaoObra = R"(
          left join cadobra o on o.numero = p.codobra
          left join tabunidade uo on uo.codlo = o.codlo)";
const char* const kJuncaoContrato = R"(
          left join contratos c on c.codigo = p.contrato
          left join tabunidade uc on uc.codlo = c.codloco)";

struct ProcessoLicitatorio {
    QString numero;
    QString ano;
};

ProcessoLicitatorio processoLicitatorio(const Linha& l, const QString& licit)
{
    const QString proclic = l["proclic"].texto();
    if (!proclic.isEmpty() && proclic[0] != u' ')
        return {proclic.left(6), QStringLiteral("20") + proclic.mid(7, 2)};
    if (DispensaOuInexigibilidade(licit)) {
        const QDate data = l["datae"].data();
        return {l["proc"].texto(), data.isValid() ? QString::number(data.year()) : QString()};
    }
    return {QStringLiteral("0"), QStringLiteral("0")};
}

QString fundamentoLegal(const Linha& l, const QString& licit)
{
    const QString tipoFundamento = l["tipo_fundmt"].texto();
    if (DispensaOuInexigibilidade(licit) && !Empty(tipoFundamento))
        return tipoFundamento;
    const QString doInciso = CodigoFundamentoInciso(l["licit_processo"].texto(), l["artigo_inciso"].texto());
    return doInciso.isEmpty() ? QStringLiteral("0") : doInciso;
}

QString assunto(const Linha& l, const QString& licit)
{
    const QString doContrato = l["assunto"].texto();
    if (licit.contains(u"OUTRO") || Empty(doContrato))
        return QStringLiteral("99");
    return doContrato;
}

QString tipoEmpenho(const Linha& l)
{
    const QString elemento = l["elemento"].texto();
    return elemento == u"21" || elemento == u"22" || elemento == u"71" ? QStringLiteral("2") : QStringLiteral("1");
}

// A resource group the court accepts; a blank or non-numeric one is not.
bool grupoDeFonteValido(const QString& vingrupo)
{
    bool ok = false;
    const int grupo = vingrupo.trimmed().toInt(&ok);
    return ok && verifica_vingrupo(grupo);
}

// ---- ANL

QString selecaoANL(const QString& outrasJuncoes)
{
    return juncoesDespesa() + QStringLiteral(R"(
          join despes a on a.pkemp = p.pkempa)") +
           outrasJuncoes +
           QStringLiteral(R"(
         where %1 and p.vadem < 0 and a.tpem in %2)")
               .arg(condicaoDoMes(), QLatin1StringView(kTiposEmpenho));
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteEMP()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("EMP"), 979, {
        {QStringLiteral("10"), {
            {"tipoRegistro",        N,          2},
            blocoClassificacaoDespesa(),
            {"nroEmpenho",          N,          6},
            {"ModalidadeLicitacao", N,          2},
            {"FundamentoLegal",     N,          2},
            {"TextoFundamento1",    S,        213},
            {"TextoFundamento2",    S,        282},
            {"nroProcLicit",        N,          8},
            {"anoProcLicit",        N,          4},
            {"nroProcAdm",          N,         20},
            {"nroContratoSeq",      N,          3},
            {"Assunto",             N,          2},
            {"TpEmpenho",           N,          2},
            {"DtEmpenho",           DSBarra,    8},
            {"VlBruto",             V,         13},
            blocoCredor(),
            {"Especificacao",       S,        255},
            {"CPFRESPEempenho",     N,         11},
            {"NOMERESPempenho",     S,         50},
            {"Seq",                 N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",    N,          2},
            blocoClassificacaoDespesa(),
            {"nroEmpenho",      N,          6},
            {"codFonteRecurso", N,          6},
            {"VlrEmp",          V,         13},
            {"filler",          S,        921},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",    N,          2},
            blocoClassificacaoDespesa(),
            {"nroEmpenho",      N,          6},
            {"CodUniObra",      N,          2},
            {"codobra",         N,          4},
            {"anoobra",         N,          4},
            {"vlrempenho",      V,         13},
            {"filler",          S,        917},
            {"Seq",             N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteANL()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("ANL"), 349, {
        {QStringLiteral("10"), {
            {"tipoRegistro",    N,          2},
            blocoClassificacaoDespesa(),
            {"nroEmpenho",      N,          6},
            {"dtAnulacao",      DSBarra,    8},
            {"NrAnulacao",      N,          3},
            {"DataEmpenho",     DSBarra,    8},
            {"VlrOriginal",     V,         13},
            {"VlrAnulacao",     V,         13},
            blocoCredor(),
            {"Especificacao",   S,        200},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",    N,          2},
            blocoClassificacaoDespesa(),
            {"nroEmpenho",      N,          6},
            {"dtAnulacao",      DSBarra,    8},
            {"NrAnulacao",      N,          3},
            {"codFonteRecurso", N,          6},
            {"vlEmpFonte",      V,         13},
            {"vlAnulacaoFonte", V,         13},
            {"filler",          S,        267},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",    N,          2},
            blocoClassificacaoDespesa(),
            {"nroEmpenho",      N,          6},
            {"dtAnulacao",      DSBarra,    8},
            {"NrAnulacao",      N,          3},
            {"CodUnidadeObra",  N,          2},
            {"CodObra",         N,          4},
            {"AnoObra",         N,          4},
            {"vlAnulacaoObra",  V,         13},
            {"filler",          S,        276},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("13"), {
            {"tipoRegistro",       N,          2},
            blocoClassificacaoDespesa(),
            {"nroEmpenho",         N,          6},
            {"dtAnulacao",         DSBarra,    8},
            {"NrAnulacao",         N,          3},
            {"CodUnidadeContrato", N,          2},
            {"NroContrato",        N,         20},
            {"AnoContrato",        N,          4},
            {"TipoAjuste",         N,          1},
            {"vlAnulacaoContrato", V,         13},
            {"filler",             S,        259},
            {"Seq",                N,          6},
        }},
    }};
    return l;
}
// clang-format on

void EMP(TDMArqs& a, const ContextoGeracao&)
{
    // One row per commitment: its source (record 11) and its works (record 12) come with it.
    ConjuntoDados cds;
    a.SQL(cds, QStringLiteral(R"(
        select %1, p.elemento, p.datae, p.vadem, p.licit, p.tipo_fundmt, p.proclic, p.proc, p.produ,
               c.seqtce, c.assunto, cl.licit as licit_processo, cl.artigo_inciso, %2,
               d.fongrupo, d.foncodigo, p.vingrupo, uo.codlo as unidadeobra, uo.codaudesp as coduniobra, p.codobra,
               o.ano as anoobra%3
          left join desfor f on f.codif = p.codif
          left join contratos c on c.codigo = p.contrato
          left join cadlicitacao li on li.nlicitacao = p.numlic
          left join cadlic cl on cl.numlic = li.numlic%4)")
                   .arg(colunasClassificacao(), QString::fromUtf8(kColunasCredor),
                        juncoesEmOrdem(selecaoEMP({}), QLatin1StringView(kOrdemEMP)), QLatin1StringView(kJuncaoObra)));
    const ResponsavelDoMes responsavel = lerResponsavelDoMes(a, FuncaoResponsavel::Empenho);

    for (const Linha l : cds) {
        const QString nroEmpenho = l["nempg"].texto();
        const QString licit = l["licit"].texto();
        const QString modalidade = ModalidadeLicitacao(licit);
        const bool dispensaInexig = modalidade == u"10" || modalidade == u"11";
        const QString fundamento = fundamentoLegal(l, licit);
        const QString texto = dispensaInexig ? TextoFundamentoLegal(fundamento) : QString();
        const ProcessoLicitatorio processo = processoLicitatorio(l, licit);

        if (modalidade.isEmpty())
            a.erro(QStringLiteral("M.EMP.0001"), QStringLiteral("Modalidade de Licitação Inválida"),
                   QStringLiteral("Campo \"Modalidade de Licitação\" não pode ser vazio"),
                   QStringLiteral(
                       "Entre no Módulo Contas > Despesa > 1 - Empenho e informe a Modalidade para o Empenho ") +
                       nroEmpenho);
        // A missing number is written as zeros just as a "0" is, and is as much a fault.
        if (modalidade == u"11" && NumeroZerado(processo.numero))
            a.erro(QStringLiteral("M.EMP.0002"), QStringLiteral("Número do Processo Licitatóro Inválido"),
                   QStringLiteral("O número do Processo Licitatório deve ser informado quando a modalidade "
                                  "for inexigibilidade"),
                   QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe o Processo "
                                  "Licitatório para o Empenho ") +
                       nroEmpenho);
        if (dispensaInexig && NumeroZerado(fundamento))
            a.erro(QStringLiteral("M.EMP.0003"), QStringLiteral("Fundamento Legal Inválido"),
                   QStringLiteral(
                       "O Fundamento Legal deve ser informado quando a modalidade for Dispensa/Inexigibilidade"),
                   QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe o Fundamento Legal "
                                  "para o Empenho ") +
                       nroEmpenho);

        verificarUnidade(a, l, QStringLiteral("M.EMP.0006"), QStringLiteral("o Empenho"));
        const ValoresBloco classificacao = valoresClassificacao(l);
        const QString proc = l["proc"].texto();
        a.gravar(u"10", {classificacao, nroEmpenho, modalidade, fundamento, texto, texto, processo.numero, processo.ano,
                         Empty(proc) ? l["proclic"].texto() : proc, l["seqtce"], assunto(l, licit), tipoEmpenho(l),
                         l["datae"], l["vadem"], valoresCredor(l), l["produ"], responsavel.cpf, responsavel.nome});

        {
            if (!grupoDeFonteValido(l["vingrupo"]))
                a.erro(
                    QStringLiteral("M.EMP.0004"),
                    QStringLiteral("Destinação da Fonte de Recurso (Grupo Código de Aplicação) Inválido"),
                    QStringLiteral("O Código da Destinação da Fonte de Recurso (Vingrupo) não existe na tabela do ZOR"),
                    QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe um Grupo do Código de "
                                   "Aplicação válido  para o Empenho ") +
                        nroEmpenho);
            a.gravar(u"11", {classificacao, nroEmpenho, codFonteRecurso(l), l["vadem"]});
        }

        const bool comObra = !l["unidadeobra"].isNull();
        if (l["elementodespesa"].texto().mid(4, 2) == u"51" && !comObra)
            a.erro(QStringLiteral("M.EMP.0005"), QStringLiteral("Obra Inválida"),
                   QStringLiteral("Não foi informado o código da Obra quando o Elemento de despesa é igual a 51"),
                   QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe o n.º da Obra "
                                  "para o Empenho ") +
                       nroEmpenho);
        if (comObra)
            a.gravar(u"12", {classificacao, nroEmpenho, l["coduniobra"], l["codobra"], l["anoobra"], l["vadem"]});
    }
}

void ANL(TDMArqs& a, const ContextoGeracao&)
{
    // Annulments are numbered in the order of date, court codes and commitment number; the
    // commitment key only settles the order of two annulments alike in all four. One row per
    // annulment: its source (record 11), works (12) and contract (13) come with it.
    ConjuntoDados cds;
    a.SQL(cds, QStringLiteral(R"(
        select %1, p.datae, -p.vadem as vlranulacao, p.produ, a.datae as dataempenho, a.vadem as vlroriginal, %2,
               f.codif as credor, d.fongrupo, d.foncodigo, p.vingrupo, uo.codaudesp as coduniobra, o.numero,
               o.ano as anoobra, uc.codaudesp as codunicontrato, c.contratonum, c.codigo, c.ano as anocontrato%3
          left join despes a on a.pkemp = p.pkempa
          left join desfor f on f.codif = p.codif%4%5)")
                   .arg(colunasClassificacao(), QString::fromUtf8(kColunasCredor),
                        juncoesEmOrdem(selecaoANL({}),
                                       QStringLiteral("p.datae, e.codaudesp, u.codaudesp, p.nempg, p.pkemp")),
                        QLatin1StringView(kJuncaoObra), QLatin1StringView(kJuncaoContrato)));

    QString anterior;
    int nrAnulacao = 0;
    for (const Linha l : cds) {
        const QString dtAnulacao = l["datae"].texto();
        const QString chave =
            dtAnulacao + u'|' + l["nempg"].texto() + u'|' + l["codorgao"].texto() + u'|' + l["codunidade"].texto();
        nrAnulacao = chave == anterior ? nrAnulacao + 1 : 1;
        anterior = chave;
        // Every record of the annulment opens with its classification, date and number.
        const ValoresBloco anulacao = valoresClassificacao(l)
                                      << l["nempg"].texto() << dtAnulacao << QString::number(nrAnulacao);

        // Written all the same: the court must see every annulment its commitment's file reported.
        verificarUnidade(a, l, QStringLiteral("M.ANL.0001"), QStringLiteral("a Anulação do Empenho"));
        if (l["credor"].isNull())
            a.erro(QStringLiteral("M.ANL.0002"), QStringLiteral("Credor Inválido"),
                   QStringLiteral("Credor não informado para a Anulação do Empenho ") + l["nempg"].texto(),
                   QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe o Credor da Anulação do "
                                  "Empenho ") +
                       l["nempg"].texto());

        a.gravar(u"10", {anulacao, l["dataempenho"], l["vlroriginal"], l["vlranulacao"], valoresCredor(l), l["produ"]});

        a.gravar(u"11", {anulacao, codFonteRecurso(l), l["vlroriginal"], l["vlranulacao"]});
        // The works counts without its unit here, unlike in EMP.
        if (!l["numero"].isNull())
            a.gravar(u"12", {anulacao, l["coduniobra"], l["numero"], l["anoobra"], l["vlranulacao"]});
        if (!l["codigo"].isNull())
            a.gravar(u"13", {anulacao, l["codunicontrato"], NumeroContrato(l["contratonum"], l["codigo"]),
                             l["anocontrato"], "1", l["vlranulacao"]});
    }
}

// clang-format off
const LeiauteArquivo& leiauteEOC()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("EOC"), 77, {
        {QStringLiteral("10"), {
            {"tipoRegistro",         N,          2},
            blocoClassificacaoDespesa(),
            {"nroEmpenho",           N,          6},
            {"filler",               S,         38},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",         N,          2},
            blocoClassificacaoDespesa(),
            {"nroEmpenho",           N,          6},
            {"CodUniObra",           N,          2},
            {"CodObra",              N,          4},
            {"AnoObra",              N,          4},
            {"vlrempenho",           V,         13},
            {"filler",               S,         15},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",         N,          2},
            blocoClassificacaoDespesa(),
            {"nroEmpenho",           N,          6},
            {"codUnidadeContrato",   N,          2},
            {"nroContrato",          N,         20},
            {"anoContrato",          N,          4},
            {"TipoAjuste",           N,          1},
            {"vlrAssociadoContrato", V,         11},
            {"Seq",                  N,          6},
        }},
    }};
    return l;
}
// clang-format on

void EOC(TDMArqs& a, const ContextoGeracao&)
{
    // The commitments EMP reports, in its order, that name a registered works or contract; the
    // works (record 11) when its unit is registered too.
    ConjuntoDados cds;
    a.SQL(cds, QStringLiteral(R"(
        select %1, uo.codlo as unidadeobra, uo.codaudesp as coduniobra, p.codobra, o.ano as anoobra, p.vadem,
               uc.codaudesp as codunicontrato, c.contratonum, c.codigo, c.ano as anocontrato%2%3%4)")
                   .arg(colunasClassificacao(),
                        juncoesEmOrdem(selecaoEMP(QStringLiteral(R"(
          left join cadobra o on o.numero = p.codobra
          left join contratos c on c.codigo = p.contrato)"),
                                                  QStringLiteral("(o.numero is not null or c.codigo is not null)")),
                                       QLatin1StringView(kOrdemEMP)),
                        QLatin1StringView(kJuncaoObra), QLatin1StringView(kJuncaoContrato)));

    for (const Linha l : cds) {
        const ValoresBloco empenho = valoresClassificacao(l) << l["nempg"].texto();
        a.gravar(u"10", {empenho});
        if (!l["unidadeobra"].isNull())
            a.gravar(u"11", {empenho, l["coduniobra"], l["codobra"], l["anoobra"], l["vadem"]});
        if (!l["codigo"].isNull())
            a.gravar(u"12", {empenho, l["codunicontrato"], NumeroContrato(l["contratonum"], l["codigo"]),
                             l["anocontrato"], "1", l["vadem"]});
    }
}
