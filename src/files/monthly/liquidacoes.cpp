#include "liquidacoes.h"

#include "classificacao_despesa.h"
#include "credor.h"
#include "fonte_recurso.h"
#include "funcoes.h"
#include "responsavel_mes.h"
#include "selecao.h"
#include "tdmarqs.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Both files report the month's rows of `viewliq` (alias x) of two kinds: of commitments of the
// exercise, on budget lines, and of commitments carried over from earlier exercises, on the
// carried-over lines, classified as they were then; a row on a line of both kinds is reported
// under each. Each kind is known by its number (column "ramo"), in this order.
enum class Especie { Corrente, Restos };
const Especie kEspecies[] = {Especie::Corrente, Especie::Restos};

int numero(Especie especie)
{
    return especie == Especie::Corrente ? 1 : 2;
}

// The unit: the budget line's, which the court must know, or, for a carried-over commitment, the
// one it had then, which it may lack ("00").
QString codigoUnidade(Especie especie)
{
    return especie == Especie::Corrente ? QStringLiteral("d.codlo") : QStringLiteral("p.codlo_ant");
}

// The commitment, its budget line and entity, and the unit.
QString juncoes(Especie especie)
{
    return QStringLiteral(R"(
          from viewliq x
          join despes p on p.pkemp = x.pkemp
          join desdis d on d.ficha = p.ficha
          join tabempresa e on e.empresa = d.empresa
          %1join tabunidade u on u.codlo = %2)")
        .arg(especie == Especie::Corrente ? QString() : QStringLiteral("left "), codigoUnidade(especie));
}

// The rows of the month of the run's entity.
QString doMes()
{
    return QStringLiteral("d.empresa = :entidade and ") + sqlNoMes(QStringLiteral("x.datae"));
}

// Which of them a kind takes. The carried-over lines also hold the liquidations made in the
// exercises before, which the month of the exercise leaves out.
QString condicaoEspecie(Especie especie)
{
    return especie == Especie::Corrente ? QStringLiteral("d.extra = 'N'")
                                        : QStringLiteral("d.balco starting with '3211'");
}

QString categoria(Especie especie)
{
    return especie == Especie::Corrente ? QStringLiteral("coalesce(p.catec, '')")
                                        : QStringLiteral("coalesce(p.catec_ant, '')");
}

// Liquidations (x.vadem above 0) or their annulments (below 0).
QString sinal(bool anulacao)
{
    return QStringLiteral(" and x.vadem ") + (anulacao ? QStringLiteral("< 0") : QStringLiteral("> 0"));
}

// The parts of the resource source: the budget line's groups and the commitment's link group; a
// carried-over commitment keeps the source it had then, as its carried-over line has none.
ClassificacaoDespesa fonte(Especie especie)
{
    const auto coluna = [](const char* nome, const char* expressao) {
        return ColunaClassificacao{QString::fromLatin1(nome), QString::fromLatin1(expressao)};
    };
    if (especie == Especie::Corrente)
        return {coluna("fongrupo", "d.fongrupo"), coluna("foncodigo", "d.foncodigo"), coluna("vingrupo", "p.vingrupo")};
    return {coluna("fongrupo", "p.frg"), coluna("foncodigo", "p.frc"), coluna("vingrupo", "p.vingrupo")};
}

// ---- Supporting documents

// A liquidation is supported by the documents registered for it, its notes and other documents,
// or by one generated from the liquidation itself: personnel expenditure (category "3.1") and
// payroll liquidations have no fiscal documents; so it is for a liquidation whose documents are
// "others", besides its notes, in LQD only.
enum class Documento { Registrado, Gerado };

QString condicaoDocumento(Especie especie, Documento documento, bool anulacao)
{
    const QString cat = categoria(especie);
    if (documento == Documento::Registrado)
        return QStringLiteral("%1 not starting with '3.1' and coalesce(x.doc, '') not containing 'FOLHA'").arg(cat);
    return QStringLiteral("(%1 starting with '3.1' or coalesce(x.doc, '') containing 'FOLHA'%2)")
        .arg(cat, anulacao ? QString() : QStringLiteral(" or coalesce(x.doc, '') containing 'OUTRO'"));
}

// The value of a column for the row's kind (k.ramo), from each kind's expression.
QString porEspecie(const std::function<QString(Especie)>& expressao)
{
    PorRamo expressoes;
    for (const Especie especie : kEspecies)
        expressoes.append({numero(especie), expressao(especie)});
    return sqlPorRamo(expressoes, QStringLiteral("k"));
}

// The liquidations (or annulments) of the month, one row per kind they are of, in the order they
// are written: the kind, the court's codes, the commitment's and the liquidation's numbers. The
// engine sorts these keys alone (k), then the wide columns are joined to them by key, each join to
// at most one row, so that the sort holds none of the wide columns. Besides what records 10 and 11 report, each row
// carries what its documents need: the creditor (credor is null when the commitment has none,
// which leaves the row without documents), whether it takes the registered documents and whether
// one is generated, with the generated document's number, date and value. An annulment (x) is
// joined to the liquidation it annuls (l), when found.
QString selecaoLiquidacoes(bool anulacao)
{
    QStringList chaves;
    for (const Especie especie : kEspecies)
        chaves << QStringLiteral(R"(
        select x.pkemp, x.numsub, %1 as ramo, e.codaudesp as codorgao, u.codaudesp as codunidade, p.nempg %2
         where %3 and %4%5)")
                      .arg(QString::number(numero(especie)), juncoes(especie), doMes(), condicaoEspecie(especie),
                           sinal(anulacao));

    QStringList colunas{QStringLiteral("k.pkemp"), QStringLiteral("k.numsub"), QStringLiteral("k.codorgao"),
                        QStringLiteral("k.codunidade")};
    const ClassificacaoDespesa daDotacao = classificacaoDaDotacao(), anterior = classificacaoAnterior();
    for (size_t i = 0; i < daDotacao.size(); ++i)
        colunas << porEspecie([&](Especie e) { return (e == Especie::Corrente ? daDotacao : anterior)[i].expressao; }) +
                       QStringLiteral(" as ") + daDotacao[i].nome;
    colunas << QStringLiteral("k.nempg") << QStringLiteral("p.datae as dtempenho");
    if (anulacao)
        colunas << QStringLiteral("x.numsuba as nrliquidacao") << QStringLiteral("l.datae as dtliquidacao")
                << QStringLiteral("x.numsub as nrliquidacaoanl") << QStringLiteral("x.datae as dtanulacao")
                << QStringLiteral("l.vadem as vlliquidado") << QStringLiteral("-x.vadem as vlanulado")
                << QStringLiteral("l.pkemp as liquidacaoanulada");
    else
        colunas << QStringLiteral("x.numsub as nrliquidacao") << QStringLiteral("x.datae as dtliquidacao")
                << QStringLiteral("k.ramo as tipoliquidacao") << QStringLiteral("x.vadem") << QStringLiteral("x.produ");
    const ClassificacaoDespesa corrente = fonte(Especie::Corrente), restos = fonte(Especie::Restos);
    for (size_t i = 0; i < corrente.size(); ++i)
        colunas << porEspecie([&](Especie e) { return (e == Especie::Corrente ? corrente : restos)[i].expressao; }) +
                       QStringLiteral(" as ") + corrente[i].nome;
    colunas << QStringLiteral("f.codif as credor");
    for (const char* coluna :
         {"nome", "estrangeiro", "estrangeiro_doc", "codtip", "insmf", "inest", "inscim", "cep", "uf"})
        colunas << QStringLiteral("f.") + QString::fromLatin1(coluna);
    for (const Documento documento : {Documento::Registrado, Documento::Gerado})
        colunas << porEspecie([&](Especie e) {
                       return QStringLiteral("case when %1 then 1 else 0 end")
                           .arg(condicaoDocumento(e, documento, anulacao));
                   }) + (documento == Documento::Registrado ? QStringLiteral(" as registrados")
                                                            : QStringLiteral(" as gerado"));
    // The generated document: the commitment's number and the liquidation's, zero-filled, their
    // last digits kept. An annulment reports the document of the liquidation it annuls, dated as
    // that liquidation for a commitment of the exercise and as the annulment for a carried-over
    // one, its value made positive.
    colunas << QStringLiteral("right('000000' || cast(k.nempg as varchar(12)), 6) || "
                              "right('000' || cast(%1 as varchar(12)), 3) as notagerada")
                   .arg(anulacao ? QStringLiteral("x.numsuba") : QStringLiteral("x.numsub"));
    colunas << (anulacao ? porEspecie([](Especie e) {
                               return e == Especie::Corrente ? QStringLiteral("l.datae") : QStringLiteral("x.datae");
                           }) + QStringLiteral(" as datagerada")
                         : QStringLiteral("x.datae as datagerada"));
    colunas << (anulacao ? QStringLiteral("-x.vadem as valorgerado") : QStringLiteral("x.vadem as valorgerado"));

    return QStringLiteral(R"(
        select %1
          from (%2) k
          left join viewliq x on x.pkemp = k.pkemp and x.numsub = k.numsub
          left join despes p on p.pkemp = k.pkemp
          left join desdis d on d.ficha = p.ficha%3
          left join desfor f on f.codif = p.codif)")
        .arg(colunas.join(QStringLiteral(",\n               ")),
             sqlUniao(chaves, QStringLiteral("ramo, codorgao, codunidade, nempg, numsub")),
             anulacao ? QStringLiteral("\n          left join viewliq l on l.pkemp = k.pkemp and "
                                       "l.numsub = x.numsuba and l.vadem > 0")
                      : QString());
}

// The registered documents of the month's liquidations (or annulments) of either kind, by
// liquidation, in the order they are written: notes (ramo 1), then the other documents (ramo 2),
// each by date and number; an annulment's documents with their values made positive. The
// documents are a left join so that the engine reads the month's rows first and looks up each
// one's notes and other documents through their indexes (the join's condition reaches into the
// union only then); the rows without any are left out after.
QString selecaoDocumentos(bool anulacao)
{
    const QString menos = anulacao ? QStringLiteral("-") : QString();
    return sqlUniao({QStringLiteral(R"(
        select x.pkemp, x.numsub, g.ramo, g.tipo_nota, g.nota, g.serie, g.dtdocfiscal, g.chaveacesso, g.vldoctotal,
               g.vldocassociado
          from viewliq x
          join despes p on p.pkemp = x.pkemp
          join desdis d on d.ficha = p.ficha
          left join (
                select n.pkemp, n.numsub, 1 as ramo, substring(n.tipo_pb from 1 for 1) as tipo_nota,
                       substring(n.nota from 3 for 12) as nota, coalesce(n.serie, 'A') as serie, n.dtlan as dtdocfiscal,
                       case when n.tipo_pb starting with '3' then n.nfe_chave_acesso end as chaveacesso,
                       %1coalesce(n.vlr_bruto, 0) as vldoctotal, %1n.valor as vldocassociado
                  from nota n
                union all
                select df.pkemp, df.numsub, 2,
                       case substring(df.tipodoc from 1 for 1) when '5' then '2' when '6' then '6' else '4' end,
                       df.numdoc, coalesce(df.serie, 'A'), df.datadoc, cast(null as varchar(44)), %1df.valordoc,
                       %1df.valordoc
                  from viewliq_docfiscal df
               ) g on g.pkemp = x.pkemp and g.numsub = x.numsub
         where %2%3 and (%4 or %5) and g.pkemp is not null)")
                         .arg(menos, doMes(), sinal(anulacao), condicaoEspecie(Especie::Corrente),
                              condicaoEspecie(Especie::Restos))},
                    QStringLiteral("pkemp, numsub, ramo, dtdocfiscal, nota"));
}

// One supporting document as a record reports it: the liquidation row of the kind it is reported
// under (its classification and creditor) and the document's own fields.
struct Comprovante {
    Linha de;
    ValorCampo tipo, numero, serie, data, chave, total, associado;
};

// The rows of the liquidation selection of each liquidation, one per kind it is of, in the
// selection's order.
using LinhasDaLiquidacao = QHash<std::pair<qint64, qint64>, QVarLengthArray<int, 2>>;

LinhasDaLiquidacao linhasPorLiquidacao(const ConjuntoDados& liquidacoes)
{
    LinhasDaLiquidacao porLiquidacao;
    for (const Linha l : liquidacoes)
        porLiquidacao[{l["pkemp"].inteiro(), l["numsub"].inteiro()}].append(l.indice());
    return porLiquidacao;
}

// The supporting documents of the liquidation (or annulment) `l`, in the order they are written:
// its registered documents in the order of `documentos`, then the generated one, by date. They are
// its liquidation's, whatever kind the row is of: a liquidation of both kinds (a budget line of the
// exercise that is also a carried-over one) reports each document under both kinds, the
// carried-over one first, on each of its rows. A kind reports documents only with a creditor and,
// for an annulment, with the liquidation it annuls found.
std::vector<Comprovante> comprovantes(const Linha& l, const ConjuntoDados& liquidacoes,
                                      const LinhasDaLiquidacao& porLiquidacao, ConjuntoDados& documentos, bool anulacao)
{
    std::vector<Linha> especies;
    const QVarLengthArray<int, 2> linhas = porLiquidacao.value({l["pkemp"].inteiro(), l["numsub"].inteiro()});
    for (auto i = linhas.crbegin(); i != linhas.crend(); ++i) {
        const Linha de(&liquidacoes, *i);
        if (!de["credor"].isNull() && !(anulacao && de["liquidacaoanulada"].isNull()))
            especies.push_back(de);
    }

    std::vector<Comprovante> c;
    documentos.filtrar({"pkemp", "numsub"}, {l["pkemp"], l["numsub"]});
    for (const Linha d : documentos)
        for (const Linha& de : especies)
            if (de["registrados"].inteiro() == 1)
                c.push_back({de, d["tipo_nota"], d["nota"], d["serie"], d["dtdocfiscal"], d["chaveacesso"],
                             d["vldoctotal"], d["vldocassociado"]});

    std::vector<Linha> gerados;
    std::copy_if(especies.begin(), especies.end(), std::back_inserter(gerados),
                 [](const Linha& de) { return de["gerado"].inteiro() == 1; });
    // A date that is missing comes first, as the engine sorts it.
    std::stable_sort(gerados.begin(), gerados.end(), [](const Linha& a, const Linha& b) {
        const Campo da = a["datagerada"], db = b["datagerada"];
        return !db.isNull() && (da.isNull() || da.data() < db.data());
    });
    for (const Linha& de : gerados)
        c.push_back(
            {de, "5", de["notagerada"], "A", de["datagerada"], QString(), de["valorgerado"], de["valorgerado"]});
    return c;
}

// The classification, the commitment and the liquidation that open every record; dotOrigP2001 is
// always written as zeros.
ValoresBloco liquidacao(const Linha& l)
{
    return valoresClassificacao(l) << QStringLiteral("0") << l["nempg"].texto() << l["dtempenho"].texto()
                                   << l["nrliquidacao"].texto() << l["dtliquidacao"].texto();
}

// The same, then the annulment: its number and date.
ValoresBloco anulacao(const Linha& l)
{
    return liquidacao(l) << l["nrliquidacaoanl"].texto() << l["dtanulacao"].texto();
}

QString tipoCredor(const Linha& l)
{
    return TipoCredor(l["estrangeiro"], l["codtip"]);
}

QString documentoCredor(const Linha& l)
{
    return DocumentoCredor(l["estrangeiro"], l["estrangeiro_doc"], l["insmf"]);
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteLQD()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("LQD"), 357, {
        {QStringLiteral("10"), {
            {"tipoRegistro",    N,          2},
            blocoClassificacaoDespesa(),
            {"dotOrigP2001",    N,         21},
            {"nroEmpenho",      N,          6},
            {"dtEmpenho",       DSBarra,    8},
            {"nrLiquidacao",    N,          6},
            {"dtLiquidacao",    DSBarra,    8},
            {"TipoLiquidacao",  N,          1},
            {"vlLiquidado",     V,         13},
            {"nomeRESPLiq",     S,         50},
            {"CPFRESPLiq",      N,         11},
            {"Especificacao",   S,        200},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",    N,          2},
            blocoClassificacaoDespesa(),
            {"dotOrigP2001",    N,         21},
            {"nroEmpenho",      N,          6},
            {"dtEmpenho",       DSBarra,    8},
            {"nrLiquidacao",    N,          6},
            {"dtLiquidacao",    DSBarra,    8},
            {"codFonteRecurso", N,          6},
            {"vlLiquidado",     V,         13},
            {"filler",          S,        256},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",     N,          2},
            blocoClassificacaoDespesa(),
            {"dotOrigP2001",     N,         21},
            {"nroEmpenho",       N,          6},
            {"dtEmpenho",        DSBarra,    8},
            {"nrLiquidacao",     N,          6},
            {"dtLiquidacao",     DSBarra,    8},
            {"Tipo_Nota",        N,          2},
            {"nota",             N,         10},
            {"SerieDocFiscal",   S,          8},
            {"dtDocFiscal",      DSBarra,    8},
            {"ChaveAcesso",      N,         44},
            {"VlDocTotal",       V,         13},
            {"VlDocAssociado",   V,         13},
            {"CNPJCPFCredor",    N,         14},
            {"TipoCredor",       N,          1},
            {"nrInscrEstadual",  N,         15},
            {"nrInscrMunicipal", N,         15},
            {"CepMunicipio",     S,          8},
            {"UfCredor",         S,          2},
            {"NomeCredor",       S,         50},
            {"filler",           N,         72},
            {"Seq",              N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteALQ()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("ALQ"), 242, {
        {QStringLiteral("10"), {
            {"tipoRegistro",    N,          2},
            blocoClassificacaoDespesa(),
            {"dotOrigP2001",    N,         21},
            {"nroEmpenho",      N,          6},
            {"dtEmpenho",       DSBarra,    8},
            {"nrLiquidacao",    N,          6},
            {"dtLiquidacao",    DSBarra,    8},
            {"nrLiquidacaoANL", N,          6},
            {"DtAnulacaoLiq",   DSBarra,    8},
            {"TipoLiquidacao",  N,          1},
            {"vlLiquidado",     V,         13},
            {"vlAnulado",       V,         13},
            {"filler",          S,        119},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",    N,          2},
            blocoClassificacaoDespesa(),
            {"dotOrigP2001",    N,         21},
            {"nroEmpenho",      N,          6},
            {"dtEmpenho",       DSBarra,    8},
            {"nrLiquidacao",    N,          6},
            {"dtLiquidacao",    DSBarra,    8},
            {"nrLiquidacaoANL", N,          6},
            {"DtAnulacaoLiq",   DSBarra,    8},
            {"codFonteRecurso", N,          6},
            {"vlLiquidado",     V,         13},
            {"vlAnulado",       V,         13},
            {"filler",          S,        114},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",     N,          2},
            blocoClassificacaoDespesa(),
            {"dotOrigP2001",     N,         21},
            {"nroEmpenho",       N,          6},
            {"dtEmpenho",        DSBarra,    8},
            {"nrLiquidacao",     N,          6},
            {"dtLiquidacao",     DSBarra,    8},
            {"nrLiquidacaoANL",  N,          6},
            {"dtAnulacaoLiq",    DSBarra,    8},
            {"Tipo_Nota",        N,          2},
            {"nota",             N,         10},
            {"SerieDocFiscal",   S,          8},
            {"dtDocFiscal",      DSBarra,    8},
            {"VlDocAssociado",   V,         13},
            {"CNPJCPFCredor",    N,         14},
            {"TipoCredor",       N,          1},
            {"nrInscrEstadual",  N,         15},
            {"nrInscrMunicipal", N,         15},
            {"CepMunicipio",     N,          8},
            {"UfCredor",         S,          2},
            {"NomeCredor",       S,         50},
            {"Seq",              N,          6},
        }},
        {QStringLiteral("13"), {
            {"tipoRegistro",     N,          2},
            blocoClassificacaoDespesa(),
            {"dotOrigP2001",     N,         21},
            {"nroEmpenho",       N,          6},
            {"dtEmpenho",        DSBarra,    8},
            {"nrLiquidacao",     N,          6},
            {"dtLiquidacao",     DSBarra,    8},
            {"nrLiquidacaoANL",  N,          6},
            {"dtAnulacaoLiq",    DSBarra,    8},
            {"Tipo_Nota",        N,          2},
            {"nota",             N,         10},
            {"SerieDocFiscal",   S,          8},
            {"dtDocFiscal",      DSBarra,    8},
            {"VlDocAssociado",   V,         13},
            {"CNPJCPFCredor",    N,         14},
            {"TipoCredor",       N,          1},
            {"nrInscrEstadual",  N,         15},
            {"nrInscrMunicipal", N,         15},
            {"CepMunicipio",     N,          8},
            {"UfCredor",         S,          2},
            {"NomeCredor",       S,         50},
            {"Seq",              N,          6},
        }},
    }};
    return l;
}
// clang-format on

void LQD(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados cds;
    a.SQL(cds, selecaoLiquidacoes(false));
    const ResponsavelDoMes responsavel = lerResponsavelDoMes(a, FuncaoResponsavel::Liquidacao);
    ConjuntoDados documentos;
    a.Abrir(documentos, selecaoDocumentos(false));
    const LinhasDaLiquidacao porLiquidacao = linhasPorLiquidacao(cds);

    for (const Linha l : cds) {
        const ValoresBloco cabecalho = liquidacao(l);
        a.gravar(u"10", {cabecalho, l["tipoliquidacao"], l["vadem"], responsavel.nome, responsavel.cpf, l["produ"]});
        a.gravar(u"11", {cabecalho, codFonteRecurso(l), l["vadem"]});

        const std::vector<Comprovante> doLiquidacao = comprovantes(l, cds, porLiquidacao, documentos, false);
        if (doLiquidacao.empty())
            a.erro(QStringLiteral("M.LQD.0001"), QStringLiteral("Documento Fiscal Inválido"),
                   QStringLiteral("Documento Fiscal não Informado"),
                   QStringLiteral("Altere a Liquidação ") + l["nempg"].texto() + u'/' + l["nrliquidacao"].texto() +
                       QStringLiteral(" e informe o documento fiscal"));
        for (const Comprovante& c : doLiquidacao)
            a.gravar(u"12", {liquidacao(c.de), c.tipo, c.numero, c.serie, c.data, c.chave, c.total, c.associado,
                             documentoCredor(c.de), tipoCredor(c.de), c.de["inest"], c.de["inscim"],
                             Peganumero(c.de["cep"].texto()), c.de["uf"], c.de["nome"]});
    }
}

void ALQ(TDMArqs& a, const ContextoGeracao& ctx)
{
    ConjuntoDados cds;
    a.SQL(cds, selecaoLiquidacoes(true));
    ConjuntoDados documentos;
    a.Abrir(documentos, selecaoDocumentos(true));
    const LinhasDaLiquidacao porLiquidacao = linhasPorLiquidacao(cds);

    const int exercicio = ctx.exercicio().toInt();
    for (const Linha l : cds) {
        const ValoresBloco cabecalho = anulacao(l);
        a.gravar(u"10", {cabecalho, "1", l["vlliquidado"], l["vlanulado"]});
        a.gravar(u"11", {cabecalho, codFonteRecurso(l), l["vlliquidado"], l["vlanulado"]});

        for (const Comprovante& c : comprovantes(l, cds, porLiquidacao, documentos, true))
            a.gravar(c.de["dtliquidacao"].data().year() == exercicio ? u"12" : u"13",
                     {anulacao(c.de), c.tipo, c.numero, c.serie, c.data, c.associado, documentoCredor(c.de),
                      tipoCredor(c.de), c.de["inest"], c.de["inscim"], c.de["cep"], c.de["uf"], c.de["nome"]});
    }
}
