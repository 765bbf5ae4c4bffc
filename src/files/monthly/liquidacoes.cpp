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
#include <functional>
#include <vector>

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
QString codigoUnidade(Especie especie)
{
    return especie == Especie::Corrente ? QStringLiteral("d.codlo") : QStringLiteral("p.codlo_ant");
}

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

QString condicao(Especie especie)
{
    return doMes() + QStringLiteral(" and ") + condicaoEspecie(especie);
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

// The columns of one branch of the document selection, by name. For an annulment (x) the
// liquidation it annuls is l, the documents are the annulment's own, with negative values made
// positive.
ClassificacaoDespesa colunasDocumento(Especie especie, Documento documento, bool anulacao)
{
    const auto texto = [](const char* t) { return QString::fromUtf8(t); };
    const QString sinal = anulacao ? QStringLiteral("-") : QString();
    ClassificacaoDespesa c{{texto("pkemp"), texto("x.pkemp")},
                           {texto("numsub"), texto("x.numsub")},
                           {texto("codorgao"), texto("e.codaudesp")},
                           {texto("codunidade"), texto("u.codaudesp")}};
    const ClassificacaoDespesa classificacao =
        especie == Especie::Corrente ? classificacaoDaDotacao() : classificacaoAnterior();
    c.insert(c.end(), classificacao.begin(), classificacao.end());
    c.push_back({texto("nempg"), texto("p.nempg")});
    c.push_back({texto("dtempenho"), texto("p.datae")});
    if (anulacao) {
        c.push_back({texto("nrliquidacao"), texto("x.numsuba")});
        c.push_back({texto("dtliquidacao"), texto("l.datae")});
        c.push_back({texto("nrliquidacaoanl"), texto("x.numsub")});
        c.push_back({texto("dtanulacao"), texto("x.datae")});
    } else {
        c.push_back({texto("nrliquidacao"), texto("x.numsub")});
        c.push_back({texto("dtliquidacao"), texto("x.datae")});
    }
    switch (documento) {
    case Documento::Nota:
        c.insert(c.end(),
                 {{texto("ramo"), texto("1")},
                  {texto("tipo_nota"), texto("substring(n.tipo_pb from 1 for 1)")},
                  {texto("nota"), texto("substring(n.nota from 3 for 12)")},
                  {texto("serie"), texto("coalesce(n.serie, 'A')")},
                  {texto("dtdocfiscal"), texto("n.dtlan")},
                  {texto("chaveacesso"), texto("case when n.tipo_pb starting with '3' then n.nfe_chave_acesso end")},
                  {texto("vldoctotal"), sinal + texto("coalesce(n.vlr_bruto, 0)")},
                  {texto("vldocassociado"), sinal + texto("n.valor")}});
        break;
    case Documento::DocFiscal:
        c.insert(c.end(), {{texto("ramo"), texto("2")},
                           {texto("tipo_nota"), texto("case substring(df.tipodoc from 1 for 1) when '5' then '2' "
                                                      "when '6' then '6' else '4' end")},
                           {texto("nota"), texto("df.numdoc")},
                           {texto("serie"), texto("coalesce(df.serie, 'A')")},
                           {texto("dtdocfiscal"), texto("df.datadoc")},
                           {texto("chaveacesso"), texto("cast(null as varchar(44))")},
                           {texto("vldoctotal"), sinal + texto("df.valordoc")},
                           {texto("vldocassociado"), sinal + texto("df.valordoc")}});
        break;
    case Documento::Gerado: {
        // The commitment's number and the liquidation's, zero-filled, their last digits kept. An
        // annulment reports the document of the liquidation it annuls, dated as that liquidation
        // for a commitment of the exercise and as the annulment for a carried-over one.
        const QString numero = anulacao ? texto("x.numsuba") : texto("x.numsub");
        c.insert(c.end(), {{texto("ramo"), texto("3")},
                           {texto("tipo_nota"), texto("'5'")},
                           {texto("nota"), QStringLiteral("right('000000' || cast(p.nempg as varchar(12)), 6) || "
                                                          "right('000' || cast(%1 as varchar(12)), 3)")
                                               .arg(numero)},
                           {texto("serie"), texto("'A'")},
                           {texto("dtdocfiscal"),
                            anulacao && especie == Especie::Corrente ? texto("l.datae") : texto("x.datae")},
                           {texto("chaveacesso"), texto("cast(null as varchar(44))")},
                           {texto("vldoctotal"), sinal + texto("x.vadem")},
                           {texto("vldocassociado"), sinal + texto("x.vadem")}});
        break;
    }
    }
    for (const char* coluna :
         {"nome", "estrangeiro", "estrangeiro_doc", "codtip", "insmf", "inest", "inscim", "cep", "uf"})
        c.push_back({texto(coluna), QStringLiteral("f.") + texto(coluna)});
    return c;
}

// The documents of the month's liquidations (or annulments), in the order they are written.
// One branch per kind of document and kind of commitment, numbered in that order (k.ramo), all
// taken in one reading of the month's rows: the notes and the other documents are looked up only
// for the branches of their kind.
QString selecaoDocumentos(bool anulacao)
{
    struct Ramo {
        int numero;
        Especie especie;
        Documento documento;
    };
    std::vector<Ramo> ramos;
    for (const Documento documento : kDocumentos)
        for (const Especie especie : kEspecies)
            ramos.push_back({static_cast<int>(ramos.size()) + 1, especie, documento});
    // The numbers of the branches that take `quais`.
    const auto numeros = [&](const std::function<bool(const Ramo&)>& quais) {
        QStringList n;
        for (const Ramo& r : ramos)
            if (quais(r))
                n << QString::number(r.numero);
        return n.join(QStringLiteral(", "));
    };

    PorRamo condicoes;
    for (const Ramo& r : ramos)
        condicoes.append({r.numero, condicaoEspecie(r.especie) + QStringLiteral(" and ") +
                                        condicaoDocumento(r.especie, r.documento, anulacao)});
    QStringList colunas;
    const ClassificacaoDespesa nomes = colunasDocumento(ramos.front().especie, ramos.front().documento, anulacao);
    for (size_t i = 0; i < nomes.size(); ++i) {
        PorRamo expressoes;
        for (const Ramo& r : ramos)
            expressoes.append({r.numero, colunasDocumento(r.especie, r.documento, anulacao)[i].expressao});
        colunas << sqlPorRamo(expressoes, QStringLiteral("k")) + QStringLiteral(" as ") + nomes[i].nome;
    }
    PorRamo unidade;
    for (const Ramo& r : ramos)
        unidade.append({r.numero, codigoUnidade(r.especie)});

    const QString linha =
        QStringLiteral(R"(
        select %1
          from viewliq x
          join despes p on p.pkemp = x.pkemp
          join desdis d on d.ficha = p.ficha
          join tabempresa e on e.empresa = d.empresa
          join desfor f on f.codif = p.codif%2
          %3
          left join tabunidade u on u.codlo = %4
          left join nota n on k.ramo in (%5) and n.pkemp = x.pkemp and n.numsub = x.numsub
          left join viewliq_docfiscal df on k.ramo in (%6) and df.pkemp = x.pkemp and df.numsub = x.numsub
         where %7 and x.vadem %8 0 and k.ramo is not null and (k.ramo in (%9) or u.codlo is not null)
           and (k.ramo not in (%5) or n.codigo is not null) and (k.ramo not in (%6) or df.pkemp is not null))")
            .arg(colunas.join(QStringLiteral(",\n               ")),
                 anulacao ? QStringLiteral("\n          join viewliq l on l.pkemp = x.pkemp and "
                                           "l.numsub = x.numsuba and l.vadem > 0")
                          : QString(),
                 sqlJuncaoRamos(condicoes, QStringLiteral("k")), sqlPorRamo(unidade, QStringLiteral("k")),
                 numeros([](const Ramo& r) { return r.documento == Documento::Nota; }),
                 numeros([](const Ramo& r) { return r.documento == Documento::DocFiscal; }), doMes(),
                 anulacao ? QStringLiteral("<") : QStringLiteral(">"),
                 numeros([](const Ramo& r) { return r.especie == Especie::Restos; }));
    return sqlUniao({linha}, QStringLiteral("pkemp, numsub, ramo, dtdocfiscal, nota"));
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
    QStringList ramos;
    for (const Especie especie : kEspecies) {
        ramos << QStringLiteral(
                     R"(        select x.pkemp, x.numsub, %1, p.nempg, p.datae as dtempenho, x.numsub as nrliquidacao,
               x.datae as dtliquidacao, '%2' as tipoliquidacao, x.vadem, x.produ, %3 %4
         where %5 and x.vadem > 0)")
                     .arg(colunasClassificacao(especie),
                          especie == Especie::Corrente ? QStringLiteral("1") : QStringLiteral("2"), fonte(especie),
                          juncoes(especie), condicao(especie));
    }
    ConjuntoDados cds;
    a.SQL(cds, sqlUniao(ramos, QStringLiteral("tipoliquidacao, codorgao, codunidade, nempg, numsub")));
    const ResponsavelDoMes responsavel = lerResponsavelDoMes(a, FuncaoResponsavel::Liquidacao);
    ConjuntoDados documentos;
    a.Abrir(documentos, selecaoDocumentos(false));

    for (const Linha l : cds) {
        const ValoresBloco cabecalho = liquidacao(l);
        a.gravar(u"10", {cabecalho, l["tipoliquidacao"], l["vadem"], responsavel.nome, responsavel.cpf, l["produ"]});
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
