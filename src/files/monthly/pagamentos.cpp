#include "pagamentos.h"

#include "classificacao_despesa.h"
#include "conta_bancaria.h"
#include "credor.h"
#include "erros.h"
#include "fonte_recurso.h"
#include "linhas_somadas.h"
#include "responsavel_mes.h"
#include "selecao.h"
#include "tdmarqs.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The kinds of payment, told apart by the commitment's budget line. Among annulments, those on
// commitments of advances ('AD', 'DA') that refer to another commitment (pkempa) reach the
// annulled order through that commitment, not through their own liquidation. A selection of
// several kinds numbers each row by the kind it is reported as (k.ramo).
enum class Especie { Orcamentaria = 1, Restos = 2, Extra = 3, Adiantamento = 4 };
using Especies = std::vector<Especie>;

QString numero(Especie especie)
{
    return QString::number(static_cast<int>(especie));
}

bool contem(const Especies& especies, Especie especie)
{
    return std::find(especies.begin(), especies.end(), especie) != especies.end();
}

// An expression that differs by kind, for the row's kind (k.ramo).
QString porEspecie(const Especies& especies, const std::function<QString(Especie)>& expressao)
{
    PorRamo e;
    for (const Especie especie : especies)
        e.append({static_cast<int>(especie), expressao(especie)});
    return sqlPorRamo(e, QStringLiteral("k"));
}

QString colunaPorEspecie(const Especies& especies, const QString& nome,
                         const std::function<QString(Especie)>& expressao)
{
    return porEspecie(especies, expressao) + QStringLiteral(" as ") + nome;
}

// What the court knows a payment by, for the payment line r of the commitment p on the budget
// line d of the entity e, with the unit u: the classification, the commitment's number and the
// order's type.
ClassificacaoDespesa classificacao(Especie especie)
{
    ClassificacaoDespesa c{{QStringLiteral("codorgao"), QStringLiteral("e.codaudesp")},
                           {QStringLiteral("codunidade"), QStringLiteral("u.codaudesp")}};
    auto juntar = [&c](const ClassificacaoDespesa& mais) { c.insert(c.end(), mais.begin(), mais.end()); };
    switch (especie) {
    case Especie::Orcamentaria:
    case Especie::Adiantamento:
        juntar(classificacaoDaDotacao());
        // Interest and debt amortisation are paid by orders of their own type.
        juntar({{QStringLiteral("nempg"), QStringLiteral("p.nempg")},
                {QStringLiteral("tipoop"),
                 QStringLiteral("case when p.elemento in ('21', '22', '71') then '8' else '2' end")}});
        break;
    case Especie::Restos:
        juntar(classificacaoAnterior());
        juntar(
            {{QStringLiteral("nempg"), QStringLiteral("p.nempg")}, {QStringLiteral("tipoop"), QStringLiteral("'3'")}});
        break;
    case Especie::Extra:
        juntar({{QStringLiteral("programa"), QStringLiteral("'0000'")},
                {QStringLiteral("funcao"), QStringLiteral("'00'")},
                {QStringLiteral("subfuncao"), QStringLiteral("'000'")},
                {QStringLiteral("projativ"), QStringLiteral("'0000'")},
                {QStringLiteral("elementodespesa"), QStringLiteral("'00000000'")},
                {QStringLiteral("nempg"), QStringLiteral("0")},
                {QStringLiteral("tipoop"), QStringLiteral("'9'")}});
        break;
    }
    return c;
}

QString colunasClassificacao(const Especies& especies)
{
    const ClassificacaoDespesa nomes = classificacao(especies.front());
    QStringList c;
    for (size_t i = 0; i < nomes.size(); ++i)
        c << colunaPorEspecie(especies, nomes[i].nome,
                              [i](Especie especie) { return classificacao(especie)[i].expressao; });
    return c.join(QStringLiteral(", "));
}

// Which payment lines of the month a kind takes, by the commitment p and its budget line d. When
// the advances that refer to another commitment are a kind of their own, the budget kind leaves
// them out.
QString condicaoEspecie(Especie especie, const Especies& especies)
{
    switch (especie) {
    case Especie::Orcamentaria:
        return contem(especies, Especie::Adiantamento)
                   ? QStringLiteral(
                         "d.extra = 'N' and not (coalesce(p.tpem, '') in ('AD', 'DA') and p.pkempa is not null)")
                   : QStringLiteral("d.extra = 'N'");
    case Especie::Adiantamento: return QStringLiteral("d.extra = 'N' and p.tpem in ('AD', 'DA')");
    case Especie::Restos: return QStringLiteral("d.balco starting with '3211'");
    case Especie::Extra: return QStringLiteral("d.extra = 'S' and coalesce(d.balco, '') not starting with '3211'");
    }
    return {};
}

// The unit the court knows a payment by: the budget line's; for a commitment carried over, the
// one it had then, which the court may not know ("00"); for an extra-budget payment, the
// extra-budget item's (of the line's entity: items are numbered within each entity).
QString codigoUnidade(Especie especie)
{
    switch (especie) {
    case Especie::Orcamentaria:
    case Especie::Adiantamento: return QStringLiteral("d.codlo");
    case Especie::Restos: return QStringLiteral("p.codlo_ant");
    case Especie::Extra: return QStringLiteral("x.codlo_ex");
    }
    return {};
}

bool unidadeObrigatoria(Especie especie)
{
    return especie == Especie::Orcamentaria || especie == Especie::Adiantamento;
}

// The payment lines r with their commitment p, budget line d, entity e, the unit u and one row
// per kind the line is reported as (k.ramo): a line meets one kind's condition, or two (a
// carried-over budget line that is also of the exercise; an advance's commitment on a
// carried-over line), and is reported once for each, the month's lines read once for all kinds.
QString juncoes(const Especies& especies)
{
    PorRamo condicoes;
    for (const Especie especie : especies)
        condicoes.append({static_cast<int>(especie), condicaoEspecie(especie, especies)});
    QString j = QStringLiteral(R"(
          from rateio_pagamento r
          join despes p on p.pkemp = r.pkemp
          join desdis d on d.ficha = p.ficha
          join tabempresa e on e.empresa = d.empresa
          %1)")
                    .arg(sqlJuncaoRamos(condicoes, QStringLiteral("k")));
    if (contem(especies, Especie::Extra))
        j += QStringLiteral("\n          left join extra x on k.ramo = %1 and x.extra = d.ficha_extra and "
                            "x.empresa = d.empresa")
                 .arg(numero(Especie::Extra));
    return j + QStringLiteral("\n          left join tabunidade u on u.codlo = ") + porEspecie(especies, codigoUnidade);
}

// The lines of the month of the run's entity that are of a kind, with the unit their kind needs.
QString condicao(const Especies& especies)
{
    QString c = QStringLiteral("d.empresa = :entidade and ") + sqlNoMes(QStringLiteral("r.dtlan")) +
                QStringLiteral(" and k.ramo is not null");
    QStringList semUnidade;
    for (const Especie especie : especies)
        if (!unidadeObrigatoria(especie))
            semUnidade << numero(especie);
    if (semUnidade.size() < static_cast<int>(especies.size()))
        c += semUnidade.isEmpty()
                 ? QStringLiteral(" and u.codlo is not null")
                 : QStringLiteral(" and (k.ramo in (%1) or u.codlo is not null)").arg(semUnidade.join(u", "));
    return c;
}

// The court's document type: a bank list, or the kind of financial document.
const char* const kTipoDocumento = R"(case when %1.bordero = 'S' then '04'
                    when upper(td.descr) containing 'CHEQUE' then '01'
                    when upper(td.descr) containing 'DOC' then '02'
                    when upper(td.descr) containing 'TED' then '03'
                    when upper(td.descr) containing 'DINHEIRO' then '05'
                    when upper(td.descr) containing 'TRANSFERÊNCIA' then '03'
                    else '99' end)";

// The court's entry type of an extra-budget item's sub-type. The sub-type is a number the court
// reads in three digits ("002" and "2" are one sub-type).
QString tipoLancamento(const QString& subtipo)
{
    switch (subtipo.trimmed().toInt()) {
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("4");
    case 3: return QStringLiteral("2");
    case 4: return QStringLiteral("3");
    default: return QStringLiteral("99");
    }
}

// A withheld amount is posted as revenue of an extra-budget item, on the commitment and
// liquidation it was withheld from: `rc` is the posting, `rd` its revenue line, `x` the item (of
// the line's entity), `p`, `d`, `e` and `u` the commitment, its budget line, entity and `unidade`.
// The classification is the one a carried-over commitment kept, where it kept one.
QString retencoes(const QString& colunasAMais, const QString& unidade)
{
    const ClassificacaoDespesa daDotacao = classificacaoDaDotacao();
    const ClassificacaoDespesa anterior = classificacaoAnterior();
    QStringList c;
    for (size_t i = 0; i < daDotacao.size(); ++i)
        c << QStringLiteral("case when coalesce(p.%1, '') <> '' then %2 else %3 end as %4")
                 .arg(daDotacao[i].nome == u"elementodespesa" ? QStringLiteral("catec_ant")
                                                              : QStringLiteral("cfpro_ant"),
                      anterior[i].expressao, daDotacao[i].expressao, daDotacao[i].nome);
    return QStringLiteral(R"(
        select %1, rc.pkemp, rc.numsub, rc.nlanc, rc.dtlan, e.codaudesp as codorgao, u.codaudesp as codunidade,
               %2, p.nempg, x.subtipo_tce, x.descricao
          from receit rc
          join recdis rd on rd.ficha = rc.ficha
          join extra x on x.extra = rd.ficha_extra and x.empresa = rd.empresa
          join despes p on p.pkemp = rc.pkemp
          join desdis d on d.ficha = p.ficha
          join tabempresa e on e.empresa = d.empresa
          left join tabunidade u on u.codlo = %3)")
        .arg(colunasAMais, c.join(QStringLiteral(",\n               ")), unidade);
}

// Sums the value ("valor") of the rows of `linhas`, one per payment line, per `colunas`, as
// LinhasSomadas sums them in the program.
QString somadas(const QString& linhas, const QStringList& colunas, Sentido sentido)
{
    const bool anulacao = sentido == Sentido::Anulacao;
    return QStringLiteral(R"(
        select %1, %2sum(valor) as valor
          from (%3
          )
         group by %1
        having cast(sum(valor) as numeric(15, 2)) %4 0)")
        .arg(colunas.join(QStringLiteral(", ")), anulacao ? QStringLiteral("-") : QString(), linhas,
             anulacao ? QStringLiteral("<") : QStringLiteral(">"));
}

// The columns of the classification, in every selection.
const QStringList kClassificacao = {"programa", "codorgao",        "codunidade", "funcao", "subfuncao",
                                    "projativ", "elementodespesa", "nempg",      "tipoop"};

// The bank account of a payment line's sub-account (t.contabanco, t.contadbanco) as the court
// knows it, its unit and source, and the document type; a line without one is left out, or, in the
// reading of the lines for every record, kept with none.
QString juncoesConta(bool semContaFica = false)
{
    return QStringLiteral(R"(
          %1 descon_detalhe dd on dd.conta = t.contabanco and dd.contad = t.contadbanco
          %1 descon c on c.conta = t.contabanco
          left join tabunidade uf on uf.codlo = c.codlocc
          left join tipo_doc_financeiro td on td.codigo = t.tipodocfinan)")
        .arg(semContaFica ? QStringLiteral("left join") : QStringLiteral("join"));
}

// The lines that have a bank document: an account, and no amount withheld ("DESCON"), which left
// none. In the reading of the lines for every record, where the account was joined by
// juncoesConta(true).
const char* const kTemDocumento = "dd.conta is not null and c.conta is not null and t.cheqn not containing 'DESCON'";

QString colunasConta(const QString& ordem)
{
    return QStringLiteral("uf.codaudesp as codunidadefinanceiro, %1, dd.fongrupo, dd.foncodigo, dd.vingrupo, %2 as "
                          "tipodocumento")
        .arg(sqlChaveContaTCE(QStringLiteral("dd"), QStringLiteral("c")).colunas(),
             QString::fromUtf8(kTipoDocumento).arg(ordem));
}

const QStringList kColunasConta = {"codunidadefinanceiro",
                                   "banco",
                                   "agencia",
                                   "conta",
                                   "dvconta",
                                   "tipoconta",
                                   "cheqn",
                                   "fongrupo",
                                   "foncodigo",
                                   "vingrupo",
                                   "tipodocumento"};

// The bank account of records 12 and 13: its unit, the court's key and the document's number.
ValoresBloco conta(const Linha& l)
{
    return ValoresBloco{l["codunidadefinanceiro"]} + valoresContaTCE(l) + ValoresBloco{l["cheqn"]};
}

// What opens every record of both files: the classification, the commitment and the order.
ValoresBloco abertura(const Linha& l)
{
    return valoresClassificacao(l) + ValoresBloco{QStringLiteral("0"), l["nempg"], l["nroop"]};
}

// ---- OPS

// One row per payment line of the month and kind, with the classification; the inscription date
// and the extra-budget number are the court's: the commitment's date and 999999 for a commitment,
// the payment's date and the order's number for an extra-budget payment.
QString linhasOPS(bool extra)
{
    Especies especies{Especie::Orcamentaria, Especie::Restos};
    if (extra)
        especies.push_back(Especie::Extra);
    const auto ehExtra = [](Especie especie) { return especie == Especie::Extra; };
    return QStringLiteral(R"(
        select r.ordpg, r.pkemp, r.numsub, r.dtlan, r.valor, r.conta as contabanco, r.contad as contadbanco,
               r.cheqn, r.tipodocfinan, r.ordpgseq as nroop, %1,
               %2, %3 %4
         where %5)")
        .arg(colunasClassificacao(especies),
             colunaPorEspecie(
                 especies, QStringLiteral("dtinscricao"),
                 [&](Especie e) { return ehExtra(e) ? QStringLiteral("r.dtlan") : QStringLiteral("p.datae"); }),
             colunaPorEspecie(
                 especies, QStringLiteral("nrextra"),
                 [&](Especie e) { return ehExtra(e) ? QStringLiteral("r.ordpgseq") : QStringLiteral("999999"); }),
             juncoes(especies), condicao(especies));
}

// A payment order is reported per commitment and payment date; its details are matched by the
// same three.
const QStringList kPagamento = QStringList{"ordpg", "pkemp", "dtlan", "nroop"} + kClassificacao;
const QStringList kDataDoPagamento = {"ordpg", "pkemp", "dtlan"};

// The month's payment lines of every kind, each with what the file's records add to it, for the
// records to sum in the program: whether its order and the order's creditor exist (record 10
// leaves the line out when not), the liquidation it pays (record 11), the bank account and document
// (record 12).
QString linhasOPSDetalhadas()
{
    return QStringLiteral(R"(
        select t.*, case when f.codif is null then 0 else 1 end as comcredor,
               l.numsub as nrliquidacao, l.datae as dtliquidacao, l.vadem as vlliquidacao, %2,
               case when o.ordpg is not null and %3 then 1 else 0 end as comdocumento
          from (%1) t
          left join ordpag o on o.ordpg = t.ordpg
          left join desfor f on f.codif = o.codif
          left join dessub ds on ds.pkemp = t.pkemp and ds.numsub = t.numsub
          left join viewliq l on l.pkemp = ds.pkemp and l.numsub = ds.numliq %4)")
        .arg(linhasOPS(true), colunasConta(QStringLiteral("o")), QLatin1StringView(kTemDocumento), juncoesConta(true));
}

// A line a record takes by a flag of the reading of the lines.
std::function<bool(const Linha&)> comFlag(const char* coluna)
{
    return [coluna](const Linha& l) { return l[QLatin1StringView(coluna)].inteiro() == 1; };
}

// The groups of a record's selection, summed in the program from the lines read once; where the
// database's order among them cannot be known (see LinhasSomadas), the database's own selection
// `sql`, read into `doBanco`.
LinhasSomadas agrupar(TDMArqs& a, const ConjuntoDados& linhas, const Agrupamento& agrupamento, ConjuntoDados& doBanco,
                      const std::function<QString(const QString& ordem)>& sql)
{
    if (std::optional<LinhasSomadas> grupos = LinhasSomadas::somar(linhas, agrupamento))
        return std::move(*grupos);
    a.Abrir(doBanco, sql(agrupamento.ordem.join(QStringLiteral(", "))));
    return LinhasSomadas::doBanco(doBanco);
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteOPS()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("OPS"), 428, {
        {QStringLiteral("10"), {
            {"tipoRegistro",        N,          2},
            blocoClassificacaoDespesa(),
            {"DotOrigP2001",        N,         21},
            {"NroEmpenho",          N,          6},
            {"NroOP",               N,          6},
            {"TipoOP",              N,          1},
            {"DtInscricao",         S,          8},
            {"DtEmissao",           DSBarra,    8},
            {"vlOp",                V,         13},
            blocoCredor(),
            {"produ",               S,        200},
            {"CPFRESPPAG",          N,         11},
            {"NOMERESPPAG",         S,         50},
            {"NrExtraOrcamentaria", N,          6},
            {"Seq",                 N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",    N,          2},
            blocoClassificacaoDespesa(),
            {"DotOrigP2001",    N,         21},
            {"NroEmpenho",      N,          6},
            {"NrOP",            N,          6},
            {"NrLiquidacao",    N,          6},
            {"DtLiquidacao",    DSBarra,    8},
            {"vlLiquidacao",    V,         13},
            {"vlVinculoadoOP",  V,         13},
            {"filler",          S,        322},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",         N,          2},
            blocoClassificacaoDespesa(),
            {"DotOrigP2001",         N,         21},
            {"NroEmpenho",           N,          6},
            {"NrOP",                 N,          6},
            {"codUnidadeFinanceiro", N,          2},
            blocoContaTCE(),
            {"NrDocumento",          N,         15},
            {"TipoDocumento",        N,          2},
            {"VlrDocumento",         V,         13},
            {"dtEmissao",            DSBarra,    8},
            {"vlAssociado",          V,         13},
            {"filler",               S,        287},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("13"), {
            {"tipoRegistro",         N,          2},
            blocoClassificacaoDespesa(),
            {"DotOrigP2001",         N,         21},
            {"NroEmpenho",           N,          6},
            {"NrOP",                 N,          6},
            {"codUnidadeFinanceiro", N,          2},
            blocoContaTCE(),
            {"NrDocumento",          N,         15},
            {"codFonteRecurso",      N,          6},
            {"vlAssociado",          V,         13},
            {"filler",               S,        304},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("14"), {
            {"tipoRegistro",        N,          2},
            blocoClassificacaoDespesa(),
            {"DotOrigP2001",        N,         21},
            {"NroEmpenho",          N,          6},
            {"NroOP",               N,          6},
            {"TipoLancamento",      N,          2},
            {"nrExtraOrcamentaria", N,          6},
            {"desExtraOrc",         S,         50},
            {"Valor",               V,         13},
            {"filler",              S,        291},
            {"Seq",                 N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteAOP()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("AOP"), 391, {
        {QStringLiteral("10"), {
            {"tipoRegistro",         N,          2},
            blocoClassificacaoDespesa(),
            {"DotOrigP2001",         N,         21},
            {"NroEmpenho",           N,          6},
            {"NroOP",                N,          6},
            {"DtAnulacao",           DSBarra,    8},
            {"Nran",                 N,          3},
            {"TipoOP",               N,          1},
            {"DtInscricao",          DSBarra,    8},
            {"DtEmissao",            DSBarra,    8},
            {"VlOpAnulada",          V,         13},
            {"vlOp",                 V,         13},
            blocoCredor(),
            {"produ",                S,        200},
            {"NrExtraOrcamentaria",  N,          6},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",    N,          2},
            blocoClassificacaoDespesa(),
            {"DotOrigP2001",    N,         21},
            {"NroEmpenho",      N,          6},
            {"NrOP",            N,          6},
            {"DtAnulacao",      DSBarra,    8},
            {"Nran",            N,          3},
            {"NrLiquidacao",    N,          6},
            {"DtLiquidacao",    DSBarra,    8},
            {"vlVinculoadoOP",  V,         13},
            {"filler",          S,        287},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",         N,          2},
            blocoClassificacaoDespesa(),
            {"DotOrigP2001",         N,         21},
            {"NroEmpenho",           N,          6},
            {"NrOP",                 N,          6},
            {"dtAnulacao",           DSBarra,    8},
            {"Nran",                 N,          3},
            {"codUnidadeFinanceiro", N,          2},
            blocoContaTCE(),
            {"NrDocumento",          N,         15},
            {"TipoDocumento",        N,          2},
            {"vlDocumento",          V,         13},
            {"dtEmissao",            DSBarra,    8},
            {"vlAnulado",            V,         13},
            {"filler",               S,        239},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("13"), {
            {"tipoRegistro",         N,          2},
            blocoClassificacaoDespesa(),
            {"DotOrigP2001",         N,         21},
            {"NroEmpenho",           N,          6},
            {"NrOP",                 N,          6},
            {"dtAnulacao",           DSBarra,    8},
            {"Nran",                 N,          3},
            {"codUnidadeFinanceiro", N,          2},
            blocoContaTCE(),
            {"NrDocumento",          N,         15},
            {"codFonteRecurso",      N,          6},
            {"vlAnulado",            V,         13},
            {"filler",               S,        256},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("14"), {
            {"tipoRegistro",        N,          2},
            blocoClassificacaoDespesa(),
            {"DotOrigP2001",        N,         21},
            {"NroEmpenho",          N,          6},
            {"NroOP",               N,          6},
            {"dtAnulacao",          DSBarra,    8},
            {"Nran",                N,          3},
            {"TipoLancamento",      N,          2},
            {"Valor",               V,         13},
            {"nrExtraOrcamentaria", N,          6},
            {"filler",              S,        293},
            {"Seq",                 N,          6},
        }},
    }};
    return l;
}
// clang-format on

void OPS(TDMArqs& a, const ContextoGeracao&)
{
    // The month's lines are read once; the payments and their liquidations and documents are
    // their sums per order, commitment and date.
    ConjuntoDados linhas;
    a.SQL(linhas, linhasOPSDetalhadas());

    // The order's description and creditor depend on the order alone, so the payments are
    // grouped and sorted without them (a description is up to 1,000 characters, which the engine
    // would carry through both sorts) and they are read apart, once per order of the month. A line
    // whose order or creditor is missing is still left out.
    ConjuntoDados pagamentosDoBanco;
    const LinhasSomadas pagamentos =
        agrupar(a, linhas,
                {comFlag("comcredor"),
                 kPagamento + QStringList{"dtinscricao", "nrextra"},
                 Sentido::Pagamento,
                 {"nempg", "nroop", "dtlan", "ordpg", "pkemp"},
                 {}},
                pagamentosDoBanco, [](const QString& ordem) -> QString {
                    return somadas(QStringLiteral(R"(
        select t.*
          from (%1) t
          join ordpag o on o.ordpg = t.ordpg
          join desfor f on f.codif = o.codif)")
                                       .arg(linhasOPS(true)),
                                   kPagamento + QStringList{"dtinscricao", "nrextra"}, Sentido::Pagamento) +
                           QStringLiteral("\n         order by ") + ordem;
                });
    ConjuntoDados ordens;
    a.Abrir(ordens, QStringLiteral(R"(
        select o.ordpg, f.nome, f.estrangeiro, f.estrangeiro_doc, f.codtip, f.insmf, o.produ
          from (select distinct r.ordpg from rateio_pagamento r where %1) m
          join ordpag o on o.ordpg = m.ordpg
          join desfor f on f.codif = o.codif)")
                        .arg(sqlNoMes(QStringLiteral("r.dtlan"))));
    const ResponsavelDoMes responsavel = lerResponsavelDoMes(a, FuncaoResponsavel::Empenho);

    // The liquidations paid, of commitments only (an extra-budget order reports none).
    ConjuntoDados liquidacoesDoBanco;
    const QStringList colunasLiquidacao = kPagamento + QStringList{"nrliquidacao", "dtliquidacao", "vlliquidacao"};
    LinhasSomadas liquidacoes =
        agrupar(a, linhas,
                {[](const Linha& l) { return !l["nrliquidacao"].isNull() && l["tipoop"].texto() != u"9"; },
                 colunasLiquidacao,
                 Sentido::Pagamento,
                 {"nrliquidacao"},
                 kDataDoPagamento},
                liquidacoesDoBanco, [&](const QString& ordem) -> QString {
                    return somadas(QStringLiteral(R"(
        select t.*, l.numsub as nrliquidacao, l.datae as dtliquidacao, l.vadem as vlliquidacao
          from (%1) t
          join dessub ds on ds.pkemp = t.pkemp and ds.numsub = t.numsub
          join viewliq l on l.pkemp = ds.pkemp and l.numsub = ds.numliq)")
                                       .arg(linhasOPS(false)),
                                   colunasLiquidacao, Sentido::Pagamento) +
                           QStringLiteral("\n         order by ") + ordem;
                });

    // The bank documents; what was withheld ("DESCON") left no bank account.
    ConjuntoDados documentosDoBanco;
    LinhasSomadas documentos =
        agrupar(a, linhas,
                {comFlag("comdocumento"),
                 kPagamento + kColunasConta,
                 Sentido::Pagamento,
                 {"cheqn", "banco", "agencia", "conta", "fongrupo", "foncodigo", "vingrupo"},
                 kDataDoPagamento},
                documentosDoBanco, [](const QString& ordem) -> QString {
                    return somadas(QStringLiteral(R"(
        select t.*, %2
          from (%1) t
          join ordpag o on o.ordpg = t.ordpg %3
         where t.cheqn not containing 'DESCON')")
                                       .arg(linhasOPS(true), colunasConta(QStringLiteral("o")), juncoesConta()),
                                   kPagamento + kColunasConta, Sentido::Pagamento) +
                           QStringLiteral("\n         order by ") + ordem;
                });

    // Each document's total in the month, whatever orders it pays, once for the whole file.
    ConjuntoDados totais;
    a.Abrir(totais, QStringLiteral(R"(
        select r.cheqn, sum(r.valor) as vltotal
          from rateio_pagamento r
          join ordpag o on o.ordpg = r.ordpg
          join despes p on p.pkemp = r.pkemp
          join desdis d on d.ficha = p.ficha
         where d.empresa = :entidade and %1 and r.valor >= 0
         group by r.cheqn)")
                        .arg(sqlNoMes(QStringLiteral("r.dtlan"))));

    // The amounts withheld from the payments, on the liquidations each order pays. The unit is the
    // one the commitment had, if carried over, else its line's.
    ConjuntoDados retidos;
    a.Abrir(retidos, retencoes(QStringLiteral("s.ordpg, o.ordpgseq as nroop, rc.varec"),
                               QStringLiteral("coalesce(p.codlo_ant, d.codlo)")) +
                         QStringLiteral(R"(
          join subord s on s.pkemp = rc.pkemp and s.numsub = rc.numsub
          join ordpag o on o.ordpg = s.ordpg
         where rd.empresa = :entidade and %1 and rc.varec > 0
         order by rc.nlanc)")
                             .arg(sqlNoMes(QStringLiteral("rc.dtlan"))));

    // An order paid on several dates is reported once per date, and an amount withheld goes under
    // the date it was withheld on, as the order's other details do. One withheld on a day the
    // order paid nothing of the commitment goes under the order's first date, so that none is lost.
    auto dataDoPagamento = [](const Linha& l) -> QString {
        return l["ordpg"].texto() + u'|' + l["pkemp"].texto() + u'|' + l["dtlan"].texto();
    };
    QSet<QString> datasPagas;
    for (const LinhasSomadas::Grupo& g : pagamentos)
        datasPagas.insert(dataDoPagamento(g.linha));
    QSet<QString> comRetencoes;
    for (const auto& [l, valor] : pagamentos) {
        const bool extra = l["tipoop"].texto() == u"9";
        // The orders are read by a statement of their own: one deleted in between is not written
        // without its description and creditor.
        ordens.filtrar({"ordpg"}, {l["ordpg"]});
        if (ordens.vazio())
            throw ErroBanco(QStringLiteral("A ordem de pagamento %1 foi alterada durante a geração do arquivo. "
                                           "Gere o arquivo de novo.")
                                .arg(l["nroop"].texto()));
        const Linha ordem = ordens.primeira();
        a.gravar(u"10",
                 {abertura(l), l["tipoop"],
                  extra ? QStringLiteral("00000000") : TDMArqs::Ret(TipoCampo::DSBarra, l["dtinscricao"].texto(), 8),
                  l["dtlan"], valor.texto(), valoresCredor(ordem), ordem["produ"], responsavel.cpf, responsavel.nome,
                  l["nrextra"]});

        if (!extra)
            for (const auto& [q, vinculado] : liquidacoes.comOsMesmos(l, kDataDoPagamento))
                a.gravar(u"11",
                         {abertura(q), q["nrliquidacao"], q["dtliquidacao"], q["vlliquidacao"], vinculado.texto()});

        for (const auto& [c, associado] : documentos.comOsMesmos(l, kDataDoPagamento)) {
            totais.filtrar({"cheqn"}, {c["cheqn"]});
            const QString total = totais.vazio() ? QString() : totais.primeira()["vltotal"].texto();
            a.gravar(u"12", {abertura(c), conta(c), c["tipodocumento"], total, c["dtlan"], associado.texto()});
            a.gravar(u"13", {abertura(c), conta(c), codFonteRecurso(c), associado.texto()});
        }

        if (extra)
            continue;
        auto gravarRetencao = [&](const Linha& r) {
            a.gravar(u"14", {abertura(r), tipoLancamento(r["subtipo_tce"]), r["nlanc"], r["descricao"], r["varec"]});
        };
        retidos.filtrar({"ordpg", "pkemp", "dtlan"}, {l["ordpg"], l["pkemp"], l["dtlan"]});
        for (const Linha r : retidos)
            gravarRetencao(r);
        const QString ordemEmpenho = l["ordpg"].texto() + u'|' + l["pkemp"].texto();
        if (comRetencoes.contains(ordemEmpenho))
            continue;
        comRetencoes.insert(ordemEmpenho);
        retidos.filtrar({"ordpg", "pkemp"}, {l["ordpg"], l["pkemp"]});
        for (const Linha r : retidos)
            if (!datasPagas.contains(dataDoPagamento(r)))
                gravarRetencao(r);
    }
}

namespace {

// ---- AOP

// One row per payment line of the month of the kind that annuls (part of) an order: the
// annulment's order (ordpg), the annulled order (ordpg_ant, numbered nroop), the commitment the
// annulment is reported on (pkemp) and the line's own (pkemplinha), the liquidation whose payment
// is annulled (pkempliq, numliq) and the bank sub-account the money went back to.
//
// A line is booked on the annulment of a liquidation (numsuba); the order that paid the annulled
// liquidation is the annulled one. A commitment of an advance that refers to another commitment
// (pkempa) is reported on that one instead: the annulled order is the one that paid its first
// liquidation, the account the one of the line's commitment's credit order, or the line's own
// when the commitment has none. An advance that refers to no other commitment is an ordinary
// commitment here: its payment is annulled through its own liquidation's annulment.
//
// Only a line booked on the annulment of a liquidation, or one of a commitment that refers to
// another, can be either. That is asked of the line and its commitment alone, which the database
// tests as it reads them, so that the month's other lines are not joined to all the rest.
//
// Every kind is taken in the same reading of the month's lines: the joins of the advances (ad, the
// first liquidation ds, the credit order oc) and of the others (the annulment's order o, its own
// liquidation ds) are each made for its kind alone, and a line whose kind finds no annulled order
// is left out, as an inner join would.
QString linhasAOP()
{
    const Especies especies{Especie::Orcamentaria, Especie::Adiantamento, Especie::Restos, Especie::Extra};
    const QString adiantamento = numero(Especie::Adiantamento);
    // `doAdiantamento` for an advance, `outra` for the other kinds.
    const auto se = [&](const QString& doAdiantamento, const QString& outra) -> QString {
        return porEspecie(especies, [&](Especie e) { return e == Especie::Adiantamento ? doAdiantamento : outra; });
    };
    const auto coluna = [&](const char* nome, const char* doAdiantamento, const char* outra) -> QString {
        return se(QString::fromUtf8(doAdiantamento), QString::fromUtf8(outra)) + QStringLiteral(" as ") +
               QString::fromUtf8(nome);
    };
    const auto doExtra = [&](const char* nome, const char* extra, const char* outra) -> QString {
        return colunaPorEspecie(especies, QString::fromUtf8(nome),
                                [&](Especie e) { return QString::fromUtf8(e == Especie::Extra ? extra : outra); });
    };
    const QStringList colunas{
        coluna("ordpg", "oa.ordpg", "r.ordpg"),
        QStringLiteral("oa.ordpg as ordpg_ant"),
        coluna("pkemp", "ad.pkemp", "r.pkemp"),
        coluna("numsuba", "0", "coalesce(ds.numsuba, 0)"),
        QStringLiteral("r.pkemp as pkemplinha, r.numsub"),
        colunasClassificacao(especies),
        QStringLiteral("r.dtlan as dtanulacao"),
        coluna("nranulacaoop", "oa.ordpgseq", "r.ordpgseq"),
        QStringLiteral("oa.ordpgseq as nroop"),
        doExtra("dtinscricao", "cast(null as date)", "p.datae"),
        QStringLiteral("oa.dtpag as dtemissao"),
        coluna("produ", "ds.produ", "o.produ"),
        coluna("codif", "p.codif", "o.codif"),
        doExtra("nrextra", "r.ordpgseq", "999999"),
        QStringLiteral("oa.bordero"),
        coluna("contabanco", "case when oc.ordcre is null then r.conta else oc.conta end", "r.conta"),
        coluna("contadbanco", "case when oc.ordcre is null then r.contad else oc.contad end", "r.contad"),
        QStringLiteral("r.cheqn, r.tipodocfinan, ds.pkemp as pkempliq"),
        coluna("numliq", "ds.numsub", "ds.numsuba"),
        QStringLiteral("r.valor"),
    };
    return QStringLiteral(R"(
        select %1 %2
          left join ordpag o on k.ramo <> %3 and o.ordpg = r.ordpg
          left join despes ad on k.ramo = %3 and ad.pkemp = p.pkempa
          left join dessub ds on ds.pkemp = %4
           and ds.numsub = %5
          left join subord s on s.pkemp = ds.pkemp and s.numsub = %6
          left join ordpag oa on oa.ordpg = s.ordpg
          left join ordcre oc on k.ramo = %3 and oc.ordcre = p.ordcre
         where %7 and oa.ordpg is not null and (k.ramo = %3 or o.ordpg is not null)
           and (p.pkempa is not null or exists (select 1 from dessub dl
                                                 where dl.pkemp = r.pkemp and dl.numsub = r.numsub
                                                   and dl.numsuba is not null)))")
        .arg(colunas.join(QStringLiteral(",\n               ")), juncoes(especies), adiantamento,
             se(QStringLiteral("ad.pkemp"), QStringLiteral("r.pkemp")),
             se(QStringLiteral("(select min(l.numsub) from dessub l where l.pkemp = ad.pkemp and l.vadem > 0)"),
                QStringLiteral("r.numsub")),
             se(QStringLiteral("ds.numsub"), QStringLiteral("ds.numsuba")), condicao(especies));
}

// An annulment is reported per annulment order, commitment and date; its details are matched by
// the same three, on the commitment it is reported on (an advance's, for the commitment that
// refers to it), and then on the lines' own commitment and liquidation.
const QStringList kDetalheAnulacao =
    QStringList{"ordpg", "pkemp", "pkemplinha", "numsub", "dtanulacao", "nroop"} + kClassificacao;
const QStringList kAnulacao = {"ordpg", "pkemp", "dtanulacao"};
const QStringList kLinhaAnulada = {"ordpg", "pkemplinha", "numsub", "dtanulacao"};

// The annulment lines of the month, each with what the file's records add to it, for the records
// to sum in the program: the creditor (record 10 leaves the line out without one) and the value
// the annulled order paid for the commitment, the liquidation (record 11), the bank account and
// document (record 12).
QString linhasAOPDetalhadas()
{
    return QStringLiteral(R"(
        select t.*, case when f.codif is null then 0 else 1 end as comcredor,
               f.nome, f.estrangeiro, f.estrangeiro_doc, f.codtip, f.insmf,
               l.numsub as nrliquidacao, l.datae as dtliquidacao, %2,
               case when %3 then 1 else 0 end as comdocumento,
               (select coalesce(sum(x.valor), 0) from rateio_pagamento x
                 where x.pkemp = t.pkemp and x.ordpg = t.ordpg_ant and x.valor > 0) as vlordem
          from (%1) t
          left join desfor f on f.codif = t.codif
          left join viewliq l on l.pkemp = t.pkempliq and l.numsub = t.numliq %4)")
        .arg(linhasAOP(), colunasConta(QStringLiteral("t")), QLatin1StringView(kTemDocumento), juncoesConta(true));
}

} // namespace

void AOP(TDMArqs& a, const ContextoGeracao&)
{
    // The month's annulment lines are read once; the annulments and their liquidations and
    // documents are their sums per annulment order, commitment and date.
    ConjuntoDados linhas;
    a.SQL(linhas, linhasAOPDetalhadas());

    // The annulments, numbered in this order; each with the value the annulled order paid for the
    // commitment.
    ConjuntoDados anulacoesDoBanco;
    const QStringList colunasAnulacao =
        QStringList{"ordpg",           "ordpg_ant",   "pkemp",     "numsuba", "dtanulacao", "nranulacaoop",
                    "nroop",           "dtinscricao", "dtemissao", "produ",   "nome",       "estrangeiro",
                    "estrangeiro_doc", "codtip",      "insmf",     "nrextra"} +
        kClassificacao;
    const LinhasSomadas anulacoes = agrupar(a, linhas,
                                            {comFlag("comcredor"),
                                             colunasAnulacao,
                                             Sentido::Anulacao,
                                             {"nroop", "nempg", "dtanulacao", "nranulacaoop", "ordpg", "pkemp"},
                                             {}},
                                            anulacoesDoBanco, [&](const QString& ordem) -> QString {
                                                return QStringLiteral(R"(
        select g.*, (select coalesce(sum(x.valor), 0) from rateio_pagamento x
                      where x.pkemp = g.pkemp and x.ordpg = g.ordpg_ant and x.valor > 0) as vlordem
          from (%1) g
         order by %2)")
                                                    .arg(somadas(QStringLiteral(R"(
        select t.*, f.nome, f.estrangeiro, f.estrangeiro_doc, f.codtip, f.insmf
          from (%1) t
          join desfor f on f.codif = t.codif)")
                                                                     .arg(linhasAOP()),
                                                                 colunasAnulacao, Sentido::Anulacao),
                                                         ordem);
                                            });

    // The liquidations whose payment is annulled.
    ConjuntoDados liquidacoesDoBanco;
    const QStringList colunasLiquidacao = kDetalheAnulacao + QStringList{"nrliquidacao", "dtliquidacao"};
    LinhasSomadas liquidacoes = agrupar(a, linhas,
                                        {[](const Linha& l) { return !l["nrliquidacao"].isNull(); },
                                         colunasLiquidacao,
                                         Sentido::Anulacao,
                                         {"numsub", "nrliquidacao"},
                                         kAnulacao},
                                        liquidacoesDoBanco, [&](const QString& ordem) -> QString {
                                            return somadas(QStringLiteral(R"(
        select t.*, l.numsub as nrliquidacao, l.datae as dtliquidacao
          from (%1) t
          join viewliq l on l.pkemp = t.pkempliq and l.numsub = t.numliq)")
                                                               .arg(linhasAOP()),
                                                           colunasLiquidacao, Sentido::Anulacao) +
                                                   QStringLiteral("\n         order by ") + ordem;
                                        });

    // The bank documents of the money given back, with the annulled order's bank list and date.
    ConjuntoDados documentosDoBanco;
    const QStringList colunasDocumento = kDetalheAnulacao + kColunasConta + QStringList{"dtemissao"};
    LinhasSomadas documentos =
        agrupar(a, linhas,
                {comFlag("comdocumento"),
                 colunasDocumento,
                 Sentido::Anulacao,
                 {"cheqn", "banco", "agencia", "conta", "fongrupo", "foncodigo", "vingrupo"},
                 kLinhaAnulada},
                documentosDoBanco, [&](const QString& ordem) -> QString {
                    return somadas(QStringLiteral(R"(
        select t.*, %2
          from (%1) t %3
         where t.cheqn not containing 'DESCON')")
                                       .arg(linhasAOP(), colunasConta(QStringLiteral("t")), juncoesConta()),
                                   colunasDocumento, Sentido::Anulacao) +
                           QStringLiteral("\n         order by ") + ordem;
                });

    // The withheld amounts given back: negative postings on the annulment of a liquidation, with
    // the annulled order and the posting withheld by it on the same revenue line.
    ConjuntoDados retidos;
    a.Abrir(retidos, retencoes(QStringLiteral(R"(s.ordpg, oa.ordpgseq as nroop, -rc.varec as valor,
               (select min(r2.nlanc) from receit r2
                 where r2.pkemp = ds.pkemp and r2.numsub = ds.numsuba and r2.ficha = rc.ficha
                   and r2.varec > 0) as nrextra)"),
                               QStringLiteral("d.codlo")) +
                         QStringLiteral(R"(
          join dessub ds on ds.pkemp = rc.pkemp and ds.numsub = rc.numsub
          join subord s on s.pkemp = ds.pkemp and s.numsub = ds.numsub
          join ordpag o on o.ordpg = s.ordpg
          left join subord sa on sa.pkemp = ds.pkemp and sa.numsub = ds.numsuba
          left join ordpag oa on oa.ordpg = sa.ordpg
         where rd.empresa = :entidade and %1 and rc.varec < 0
         order by rc.nlanc)")
                             .arg(sqlNoMes(QStringLiteral("rc.dtlan"))));

    QString anterior;
    int nran = 0;
    for (const auto& [l, valor] : anulacoes) {
        // Annulments of one order and commitment on one day are numbered from 1 in turn.
        const QString anulada = l["nroop"].texto() + u'|' + l["nempg"].texto() + u'|' + l["dtanulacao"].texto();
        nran = anulada == anterior ? nran + 1 : 1;
        anterior = anulada;
        // The numbers land with the file, all of them or none.
        if (l["numsuba"].inteiro() != 0)
            a.Atualizar(QStringLiteral("update subord set ordpgtce = :nran where ordpg = :ordpg and pkemp = :pkemp"),
                        {{QStringLiteral("nran"), nran},
                         {QStringLiteral("ordpg"), l["ordpg"].variante()},
                         {QStringLiteral("pkemp"), l["pkemp"].variante()}});

        const bool extra = l["tipoop"].texto() == u"9";
        // Every record of the annulment opens with the annulled order, the date and the number.
        auto anulacao = [&](const Linha& linha, const char* data = "dtanulacao") {
            return abertura(linha) + ValoresBloco{linha[QLatin1StringView(data)], QString::number(nran)};
        };
        a.gravar(u"10", {anulacao(l), l["tipoop"], l["dtinscricao"], l["dtemissao"], l["vlordem"], valor.texto(),
                         valoresCredor(l), l["produ"], l["nrextra"]});

        for (const auto& [q, vinculado] : liquidacoes.comOsMesmos(l, kAnulacao)) {
            if (q["nempg"].inteiro() != 0)
                a.gravar(u"11", {anulacao(q), q["nrliquidacao"], q["dtliquidacao"], vinculado.texto()});

            for (const auto& [c, anulado] : documentos.comOsMesmos(q, kLinhaAnulada)) {
                a.gravar(u"12",
                         {anulacao(c), conta(c), c["tipodocumento"], anulado.texto(), c["dtemissao"], anulado.texto()});
                a.gravar(u"13", {anulacao(c), conta(c), codFonteRecurso(c), anulado.texto()});
            }

            if (extra)
                continue;
            retidos.filtrar({"ordpg", "pkemp", "numsub"}, {q["ordpg"], q["pkemplinha"], q["numsub"]});
            for (const Linha r : retidos)
                a.gravar(u"14", {anulacao(r, "dtlan"), tipoLancamento(r["subtipo_tce"]), r["valor"], r["nrextra"]});
        }
    }
}
