#include "liquidacoes.h"

#include "classificacao_despesa.h"
#include "credor.h"
#include "fonte_recurso.h"
#include "funcoes.h"
#include "responsavel_mes.h"
#include "selecao.h"
#include "tdmarqs.h"

#include <QDate>
#include <QStringList>

namespace {

// Every query of both files reads the rows of `viewliq` (alias x) of the month twice over: for
// commitments of the exercise, on budget lines, and for commitments carried over from earlier
// exercises, on the carried-over lines, classified as they were then.
enum class Especie { Corrente, Restos };
const Especie kEspecies[] = {Especie::Corrente, Especie::Restos};

// The classification columns every record opens with.
QString colunasClassificacao(Especie especie)
{
    return QStringLiteral("e.codaudesp as codorgao, u.codaudesp as codunidade, ") +
           colunas(especie == Especie::Corrente ? classificacaoDaDotacao() : classificacaoAnterior());
}

// The commitment, its budget line and entity, and the unit: the line's, which the court must
// know, or, for a carried-over commitment, the one it had then, which it may lack ("00").
QString juncoes(Especie especie)
{
    return QStringLiteral(R"(
          from viewliq x
          join despes p on p.pkemp = x.pkemp
          join desdis d on d.ficha = p.ficha
          join tabempresa e on e.empresa = d.empresa
          )") +
           (especie == Especie::Corrente ? QStringLiteral("join tabunidade u on u.codlo = d.codlo")
                                         : QStringLiteral("left join tabunidade u on u.codlo = p.codlo_ant"));
}

// The rows of the month of the run's entity. The carried-over lines also hold the liquidations
// made in the exercises before, which the month of the exercise leaves out.
QString condicao(Especie especie)
{
    const QString doMes = QStringLiteral("d.empresa = :entidade and ") + sqlNoMes(QStringLiteral("x.datae"));
    if (especie == Especie::Corrente)
        return doMes + QStringLiteral(" and d.extra = 'N'");
    return doMes + QStringLiteral(" and d.balco starting with '3211'");
}

QString categoria(Especie especie)
{
    return especie == Especie::Corrente ? QStringLiteral("coalesce(p.catec, '')")
                                        : QStringLiteral("coalesce(p.catec_ant, '')");
}

// The parts of the resource source: the budget line's groups and the commitment's link group; a
// carried-over commitment keeps the source it had then, as its carried-over line has none. An
// annulment carries the source of the liquidation it annuls.
QString fonte(Especie especie)
{
    return especie == Especie::Corrente ? QStringLiteral("d.fongrupo, d.foncodigo, p.vingrupo")
                                        : QStringLiteral("p.frg as fongrupo, p.frc as foncodigo, p.vingrupo");
}

// ---- Supporting documents

enum class Documento { Nota, DocFiscal, Gerado };
const Documento kDocumentos[] = {Documento::Nota, Documento::DocFiscal, Documento::Gerado};

// Which rows a kind of document is taken for. Personnel expenditure (category "3.1") and payroll
// liquidations have no fiscal documents: one is generated from the liquidation itself; so it is
// for a liquidation whose documents are "others", besides its notes, in LQD only.
QString condicaoDocumento(Especie especie, Documento documento, bool anulacao)
{
    const QString cat = categoria(especie);
    if (documento != Documento::Gerado)
        return QStringLiteral("%1 not starting with '3.1' and coalesce(x.doc, '') not containing 'FOLHA'").arg(cat);
    return QStringLiteral("(%1 starting with '3.1' or coalesce(x.doc, '') containing 'FOLHA'%2)")
        .arg(cat, anulacao ? QString() : QStringLiteral(" or coalesce(x.doc, '') containing 'OUTRO'"));
}

// One branch of the document selection. For an annulment (x) the liquidation it annuls is l, the
// documents are the annulment's own, with negative values made positive.
QString ramoDocumento(Especie especie, Documento documento, bool anulacao)
{
    const QString sinal = anulacao ? QStringLiteral("-") : QString();
    QString colunas =
        QStringLiteral("x.pkemp, x.numsub, %1, p.nempg, p.datae as dtempenho, ").arg(colunasClassificacao(especie));
    colunas += anulacao
                   ? QStringLiteral("x.numsuba as nrliquidacao, l.datae as dtliquidacao, x.numsub as nrliquidacaoanl, "
                                    "x.datae as dtanulacao, ")
                   : QStringLiteral("x.numsub as nrliquidacao, x.datae as dtliquidacao, ");
    QString origem = juncoes(especie) + QStringLiteral("\n          join desfor f on f.codif = p.codif");
    if (anulacao)
        origem +=
            QStringLiteral("\n          join viewliq l on l.pkemp = x.pkemp and l.numsub = x.numsuba and l.vadem > 0");
    switch (documento) {
    case Documento::Nota:
        colunas += QStringLiteral(R"(1 as ramo, substring(n.tipo_pb from 1 for 1) as tipo_nota,
               substring(n.nota from 3 for 12) as nota, coalesce(n.serie, 'A') as serie, n.dtlan as dtdocfiscal,
               case when n.tipo_pb starting with '3' then n.nfe_chave_acesso end as chaveacesso,
               %1coalesce(n.vlr_bruto, 0) as vldoctotal, %1n.valor as vldocassociado)")
                       .arg(sinal);
        origem += QStringLiteral("\n          join nota n on n.pkemp = x.pkemp and n.numsub = x.numsub");
        break;
    case Documento::DocFiscal:
        colunas += QStringLiteral(R"(2 as ramo, case substring(df.tipodoc from 1 for 1)
                   when '5' then '2' when '6' then '6' else '4' end as tipo_nota,
               df.numdoc as nota, coalesce(df.serie, 'A') as serie, df.datadoc as dtdocfiscal,
               cast(null as varchar(44)) as chaveacesso, %1df.valordoc as vldoctotal, %1df.valordoc as vldocassociado)")
                       .arg(sinal);
        origem +=
            QStringLiteral("\n          join viewliq_docfiscal df on df.pkemp = x.pkemp and df.numsub = x.numsub");
        break;
    case Documento::Gerado: {
        // The commitment's number and the liquidation's, zero-filled, their last digits kept. An
        // annulment reports the document of the liquidation it annuls, dated as that liquidation
        // for a commitment of the exercise and as the annulment for a carried-over one.
        const QString numero = anulacao ? QStringLiteral("x.numsuba") : QStringLiteral("x.numsub");
        const QString data =
            anulacao && especie == Especie::Corrente ? QStringLiteral("l.datae") : QStringLiteral("x.datae");
        colunas += QStringLiteral(R"(3 as ramo, '5' as tipo_nota,
               right('000000' || cast(p.nempg as varchar(12)), 6) || right('000' || cast(%1 as varchar(12)), 3) as nota,
               'A' as serie, %2 as dtdocfiscal, cast(null as varchar(44)) as chaveacesso,
               %3x.vadem as vldoctotal, %3x.vadem as vldocassociado)")
                       .arg(numero, data, sinal);
        break;
    }
    }
    colunas +=
        QStringLiteral(", f.nome, f.estrangeiro, f.estrangeiro_doc, f.codtip, f.insmf, f.inest, f.inscim, f.cep, f.uf");
    return QStringLiteral("        select %1 %2\n         where %3 and x.vadem %4 0 and %5")
        .arg(colunas, origem, condicao(especie), anulacao ? QStringLiteral("<") : QStringLiteral(">"),
             condicaoDocumento(especie, documento, anulacao));
}

QString selecaoDocumentos(bool anulacao)
{
    QStringList ramos;
    for (const Documento documento : kDocumentos)
        for (const Especie especie : kEspecies)
            ramos << ramoDocumento(especie, documento, anulacao);
    return sqlUniao(ramos, QStringLiteral("pkemp, numsub, ramo, dtdocfiscal, nota"));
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
    const QString responsavel = sqlJuncaoResponsavelDoMes(FuncaoResponsavel::Liquidacao, QStringLiteral("d.empresa"));
    QStringList ramos;
    for (const Especie especie : kEspecies) {
        ramos << QStringLiteral(
                     R"(        select x.pkemp, x.numsub, %1, p.nempg, p.datae as dtempenho, x.numsub as nrliquidacao,
               x.datae as dtliquidacao, '%2' as tipoliquidacao, x.vadem, x.produ, %3,
               rm.cpf as cpfresp, rm.nome as nomeresp %4
          %5
         where %6 and x.vadem > 0)")
                     .arg(colunasClassificacao(especie),
                          especie == Especie::Corrente ? QStringLiteral("1") : QStringLiteral("2"), fonte(especie),
                          juncoes(especie), responsavel, condicao(especie));
    }
    ConjuntoDados cds;
    a.SQL(cds, sqlUniao(ramos, QStringLiteral("tipoliquidacao, codorgao, codunidade, nempg, numsub")));
    ConjuntoDados documentos;
    a.Abrir(documentos, selecaoDocumentos(false));

    for (const Linha l : cds) {
        const ValoresBloco cabecalho = liquidacao(l);
        a.gravar(u"10", {cabecalho, l["tipoliquidacao"], l["vadem"], l["nomeresp"], l["cpfresp"], l["produ"]});
        a.gravar(u"11", {cabecalho, codFonteRecurso(l), l["vadem"]});

        documentos.filtrar({"pkemp", "numsub"}, {l["pkemp"], l["numsub"]});
        if (documentos.vazio())
            a.erro(QStringLiteral("M.LQD.0001"), QStringLiteral("Documento Fiscal Inválido"),
                   QStringLiteral("Documento Fiscal não Informado"),
                   QStringLiteral("Altere a Liquidação ") + l["nempg"].texto() + u'/' + l["nrliquidacao"].texto() +
                       QStringLiteral(" e informe o documento fiscal"));
        for (const Linha d : documentos)
            a.gravar(u"12", {liquidacao(d), d["tipo_nota"], d["nota"], d["serie"], d["dtdocfiscal"], d["chaveacesso"],
                             d["vldoctotal"], d["vldocassociado"], documentoCredor(d), tipoCredor(d), d["inest"],
                             d["inscim"], Peganumero(d["cep"].texto()), d["uf"], d["nome"]});
    }
}

void ALQ(TDMArqs& a, const ContextoGeracao& ctx)
{
    QStringList ramos;
    for (const Especie especie : kEspecies)
        ramos << QStringLiteral(
                     R"(        select x.pkemp, x.numsub, %1, p.nempg, p.datae as dtempenho, x.numsuba as nrliquidacao,
               l.datae as dtliquidacao, x.numsub as nrliquidacaoanl, x.datae as dtanulacao, %2 as especie,
               l.vadem as vlliquidado, -x.vadem as vlanulado, %3 %4
          left join viewliq l on l.pkemp = x.pkemp and l.numsub = x.numsuba and l.vadem > 0
         where %5 and x.vadem < 0)")
                     .arg(colunasClassificacao(especie),
                          especie == Especie::Corrente ? QStringLiteral("1") : QStringLiteral("2"), fonte(especie),
                          juncoes(especie), condicao(especie));
    ConjuntoDados cds;
    a.SQL(cds, sqlUniao(ramos, QStringLiteral("especie, codorgao, codunidade, nempg, numsub")));
    ConjuntoDados documentos;
    a.Abrir(documentos, selecaoDocumentos(true));

    const int exercicio = ctx.exercicio().toInt();
    for (const Linha l : cds) {
        const ValoresBloco cabecalho = anulacao(l);
        a.gravar(u"10", {cabecalho, "1", l["vlliquidado"], l["vlanulado"]});
        a.gravar(u"11", {cabecalho, codFonteRecurso(l), l["vlliquidado"], l["vlanulado"]});

        documentos.filtrar({"pkemp", "numsub"}, {l["pkemp"], l["numsub"]});
        for (const Linha d : documentos)
            a.gravar(d["dtliquidacao"].data().year() == exercicio ? u"12" : u"13",
                     {anulacao(d), d["tipo_nota"], d["nota"], d["serie"], d["dtdocfiscal"], d["vldocassociado"],
                      documentoCredor(d), tipoCredor(d), d["inest"], d["inscim"], d["cep"], d["uf"], d["nome"]});
    }
}
