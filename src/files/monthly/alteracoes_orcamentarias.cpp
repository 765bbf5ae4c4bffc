#include "alteracoes_orcamentarias.h"

#include "contexto.h"
#include "erros.h"
#include "tdmarqs.h"

#include <QtNumeric>

namespace {

// clang-format off
// The budget line `d` of its entity `e` and unit `u`.
const char* const kLinhas =
    "desdis d join tabempresa e on e.empresa = d.empresa left join tabunidade u on u.codlo = d.codlo";

// An action as the court tells it: program, the court codes of the line's entity and unit,
// function, sub-function and project or activity. Lines of entities that share a court code are
// one organ to the court.
const char* const kAcao =
    "d.programa, e.codaudesp as codorgao, u.codaudesp as codunidade, d.funcao, d.subfuncao, d.projativ";

// The kinds of budget line, told by the allocation the law gave it and its kind of credit.
const char* const kOrdinaria = "(coalesce(d.dotac, 0) <> 0 or d.credito = 'OR')";
const char* const kEspecial = "(coalesce(d.dotac, 0) = 0 and d.credito = 'ES')";
const char* const kExtraordinaria = "(coalesce(d.dotac, 0) = 0 and d.credito = 'EX')";
// clang-format on

// The court's type of a change, by the kind of its line ("O" ordinary, "E" special credit, "X"
// extraordinary credit, "" other), its kind `ie`, its sign, and whether the line was changed in an
// earlier month: the first rule that holds. A special credit changed for the first time is told
// apart from one that already had its opening. Empty when no rule holds.
QString tipoAlteracao(QStringView tipoDotacao, int ie, const Decimal& valor, bool alteradaAntes)
{
    const bool positivo = !valor.zero() && !valor.negativo();
    const bool credito = ie >= 1 && ie <= 4;
    const bool remanejamento = ie == 8 || ie == 9;
    // ie 3 annuls allocations, 2 is excess revenue, 1 the surplus, 4 a credit operation.
    static const int kPorIe[] = {0, 3, 2, 1, 4};
    if (positivo && credito && tipoDotacao == u"O")
        return QString::number(kPorIe[ie]);
    if (positivo && credito && tipoDotacao == u"E")
        return QString::number(alteradaAntes ? kPorIe[ie] : kPorIe[ie] + 4);
    if (credito && valor.negativo())
        return QStringLiteral("9");
    if (tipoDotacao == u"X")
        return QStringLiteral("11");
    if (remanejamento && positivo)
        return QStringLiteral("13");
    if (remanejamento && valor.negativo())
        return QStringLiteral("14");
    return {};
}

// The share `autperc` (a percentage) of the whole budget, rounded once to the cent; 0 when the law
// gives no percentage.
QString valorAutorizado(const Decimal& orcamento, const Campo& autperc)
{
    const Decimal p = autperc.decimal();
    if (autperc.isNull() || p.zero())
        return QStringLiteral("0");
    std::int64_t produto = 0;
    if (qMulOverflow(orcamento.mantissa, p.mantissa, &produto))
        throw ErroConversao(QStringLiteral("O valor autorizado pela lei excede o limite numérico."));
    return Decimal{produto, orcamento.casas + p.casas + 2}.arredondado(2).texto();
}

// Records 10: the actions of the run's entity changed in the month, with their allocation before
// and after it. The changes count on every line of the action's organ.
QString sqlAcoes()
{
    return QStringLiteral(R"(
        select x.programa, x.codorgao, x.codunidade, x.funcao, x.subfuncao, x.projativ,
               sum(case when x.alteracao = 0 or x.mes < :mes then x.valor else 0 end) as vlsaldoant,
               sum(case when x.alteracao = 0 or x.mes <= :mes then x.valor else 0 end) as vlsaldoatual
          from (select 0 as alteracao, d.empresa, %1, coalesce(d.dotac, 0) as valor, cast(null as smallint) as mes
                  from %2
                 where d.extra = 'N' and d.empresa = :entidade
                union all
                select 1, d.empresa, %1, l.valor, extract(month from l.dtlan)
                  from desald l
                  join %2 on d.ficha = l.ficha
                 where d.extra = 'N') x
         group by 1, 2, 3, 4, 5, 6
        having max(case when x.alteracao = 1 and x.empresa = :entidade and x.mes = :mes then 1 else 0 end) = 1
         order by 1, 2, 3, 4, 5, 6)")
        .arg(QLatin1StringView(kAcao), QLatin1StringView(kLinhas));
}

// The changes that can count for a change of the month: those posted up to the last of the
// month (the balances) and those dated up to the month's end or undated (the decrees, ordered by
// date, undated first). A later change, posted later, adds to nothing the month's records show,
// and leaving it out spares the ordered sums its rows.
QString mudancasQueContam()
{
    return QStringLiteral("(l.dtlan is null or l.dtlan <= :fimMes or l.nlanc <= (select max(m.nlanc) from desald m "
                          "where %1))")
        .arg(sqlNoMes(QStringLiteral("m.dtlan")));
}

// Records 11 and 12: the month's changes of the run's entity in the order they were made, with
// the allocation of the element, and of the element and source, before and after each: the
// allocations the law gave every line of it (any entity of the organ, any kind of line) plus the
// changes posted up to it, summed in one ordered pass. A change on an empty ordinary line opens
// its element when no line of the element and source has an allocation and no change under
// another decree came before it on such lines.
QString sqlAlteracoes()
{
    const QString elemento =
        QStringLiteral("x.programa, x.codorgao, x.codunidade, x.funcao, x.subfuncao, x.projativ, x.categoria, x.grupo, "
                       "x.modalidade, x.elemento");
    const QString colunas =
        QStringLiteral(
            "d.ficha, d.empresa, d.extra, d.dotac, %1, d.categoria, d.grupo, d.modalidade, d.elemento, "
            "coalesce(d.categoria, '') || coalesce(cast(d.grupo as varchar(6)), '') || coalesce(d.modalidade, '') || "
            "coalesce(d.elemento, '') as elementodespesa, "
            "d.fongrupo, d.foncodigo, d.vingrupo, coalesce(d.fongrupo, '') || coalesce(d.foncodigo, '') as fonte, "
            "case when %2 then 'O' when %3 then 'E' when %4 then 'X' else '' end as tipodotacao, "
            "case when coalesce(d.dotac, 0) = 0 and coalesce(d.credito, '') not in ('ES', 'EX') then 1 else 0 end "
            "as linhavazia")
            .arg(QLatin1StringView(kAcao), QLatin1StringView(kOrdinaria), QLatin1StringView(kEspecial),
                 QLatin1StringView(kExtraordinaria));
    // The decree of a change on a line without allocation; a change without decree counts as one
    // decree of its own.
    return QStringLiteral(R"(
        select y.*, abs(y.valor) as vlralteracao,
               y.saldoelemento - y.valor as vlsaldoantelemento, y.saldoelemento as vlsaldoatualelemento,
               y.saldofonte - y.valor as vlsaldoantfonte, y.saldofonte as vlsaldoatualfonte,
               case when y.linhavazia = 1 and y.dotadoelemento = 0 and y.primeirodecreto = y.ultimodecreto
                    then 1 else 0 end as abreelemento
          from (select x.*,
                       sum(x.valor) over (partition by %1 order by x.nlanc nulls first) as saldoelemento,
                       sum(x.valor) over (partition by %1, x.fongrupo, x.foncodigo, x.vingrupo
                                          order by x.nlanc nulls first) as saldofonte,
                       max(abs(coalesce(x.dotac, 0))) over (partition by %1, x.fongrupo, x.foncodigo)
                           as dotadoelemento,
                       min(x.decretosemdotacao) over (partition by %1, x.fongrupo, x.foncodigo
                                                      order by x.dtlan nulls first) as primeirodecreto,
                       max(x.decretosemdotacao) over (partition by %1, x.fongrupo, x.foncodigo
                                                      order by x.dtlan nulls first) as ultimodecreto,
                       min(x.mes) over (partition by x.ficha) as primeiromes
                  from (select %2, cast(null as integer) as nlanc, coalesce(d.dotac, 0) as valor,
                               cast(null as date) as dtlan, cast(null as smallint) as ie,
                               cast(null as smallint) as mes, cast(null as integer) as decretosemdotacao
                          from %3
                        union all
                        select %2, l.nlanc, l.valor, l.dtlan, l.ie, extract(month from l.dtlan),
                               case when coalesce(d.dotac, 0) = 0 then coalesce(l.decreto, -1) end
                          from desald l
                          join %3 on d.ficha = l.ficha
                         where %4) x) y
         where y.nlanc is not null and y.extra = 'N' and y.empresa = :entidade and y.mes = :mes
         order by y.dtlan, y.nlanc)")
        .arg(elemento, colunas, QLatin1StringView(kLinhas), mudancasQueContam());
}

// The decrees with a change of the month: of a kind in `ies`, and on a line of `tipoLinha` when
// given.
QString sqlDecretosDoMes(const QString& ies, const QString& tipoLinha = {})
{
    return QStringLiteral("(select distinct l.decreto from desald l join desdis d on d.ficha = l.ficha "
                          "where l.ie in (%1) and %2%3)")
        .arg(ies, sqlNoMes(QStringLiteral("l.dtlan")),
             tipoLinha.isEmpty() ? QString() : QStringLiteral(" and ") + tipoLinha);
}

// Records 90 to 94: the budget law, the special credits' laws, the reallocation laws, the laws
// that changed the plan and the decrees behind the month's changes, over the whole database.
void autorizacoes(TDMArqs& a)
{
    ConjuntoDados orcamento;
    a.Abrir(orcamento, QStringLiteral("select coalesce(sum(dotac), 0) as total from desorc"));
    const Decimal total = orcamento.vazio() ? Decimal{} : orcamento[0]["total"].decimal();
    const QString creditos = QStringLiteral("1, 2, 3, 4");

    ConjuntoDados leis;
    a.Abrir(leis, QStringLiteral(R"(
        select distinct c.lei, c.dtlei, a.autperc
          from caddecreto c
          join autorcam a on a.lei = c.lei
          join paramorc p on p.lei = c.lei
          join %1 m on m.decreto = c.decreto
         where a.lei_orcamento = 'S'
         order by 2, 1, 3)")
                      .arg(sqlDecretosDoMes(creditos)));
    for (const Linha l : leis)
        a.gravar(u"90", {l["lei"], l["dtlei"], valorAutorizado(total, l["autperc"])});

    a.Abrir(leis, QStringLiteral(R"(
        select distinct c.lei, c.dtlei, coalesce(s.valor, 0) as valor
          from caddecreto c
          join %1 m on m.decreto = c.decreto
          left join (select l.decreto, sum(l.valor) as valor
                       from desald l join desdis d on d.ficha = l.ficha
                      where l.valor > 0 and %2
                      group by l.decreto) s on s.decreto = c.decreto
          left join paramorc p on p.lei = c.lei
         where p.id is null
         order by 2, 1, 3)")
                      .arg(sqlDecretosDoMes(creditos, QLatin1StringView(kEspecial)), QLatin1StringView(kEspecial)));
    for (const Linha l : leis)
        a.gravar(u"91", {l["lei"], l["dtlei"], l["valor"]});

    // The reallocation law is the decree's own, when it is flagged as one.
    a.Abrir(leis, QStringLiteral(R"(
        select distinct a.lei, a.dtlei, a.autperc
          from caddecreto c
          join autorcam a on a.lei = c.lei
          join %1 m on m.decreto = c.decreto
         where a.lei_remanejamento = 'S'
         order by 2, 1, 3)")
                      .arg(sqlDecretosDoMes(QStringLiteral("8, 9"))));
    for (const Linha l : leis)
        a.gravar(u"92", {l["lei"], l["dtlei"], valorAutorizado(total, l["autperc"])});

    a.Abrir(leis, QStringLiteral(R"(
        select distinct p.lei, p.dtlei
          from ppa_cadastro p
          join (select distinct l.decreto from desald l where %1) m on m.decreto = p.decreto
         where p.exercdecreto = :exercicio
         order by 2, 1)")
                      .arg(sqlNoMes(QStringLiteral("l.dtlan"))));
    for (const Linha l : leis)
        a.gravar(u"93", {l["lei"], l["dtlei"]});

    ConjuntoDados decretos;
    a.Abrir(decretos, QStringLiteral(R"(
        select c.decreto, c.dtlan, s.valor,
               case when s.ordinaria = 1 then 1 when s.especial = 1 then 2 when s.extraordinaria = 1 then 3 end
                   as tipo_credito
          from caddecreto c
          join (select l.decreto,
                       sum(case when l.valor > 0 then l.valor else 0 end) as valor,
                       max(case when d.extra = 'N' and %1 then 1 else 0 end) as ordinaria,
                       max(case when d.extra = 'N' and %2 then 1 else 0 end) as especial,
                       max(case when d.extra = 'N' and %3 then 1 else 0 end) as extraordinaria,
                       max(case when %4 then 1 else 0 end) as nomes
                  from desald l
                  join desdis d on d.ficha = l.ficha
                 where l.ie in (%5)
                 group by l.decreto) s on s.decreto = c.decreto
         where s.nomes = 1
         order by c.decreto)")
                          .arg(QLatin1StringView(kOrdinaria), QLatin1StringView(kEspecial),
                               QLatin1StringView(kExtraordinaria), sqlNoMes(QStringLiteral("l.dtlan")), creditos));
    for (const Linha l : decretos)
        a.gravar(u"94", {l["decreto"], l["dtlan"], l["valor"], l["tipo_credito"]});
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteAOC()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("AOC"), 86, {
        {QStringLiteral("10"), {
            {"tipoRegistro", N,          2},
            {"CodPrograma",  N,          4},
            {"CodOrgao",     N,          2},
            {"CodUnidade",   N,          2},
            {"CodFuncao",    N,          2},
            {"CodSubFuncao", N,          3},
            {"NroProjativ",  N,          4},
            {"VlSaldoAnt",   V,         13},
            {"VlSaldoAtual", V,         13},
            {"filler",       S,         35},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",    N,          2},
            {"CodPrograma",     N,          4},
            {"CodOrgao",        N,          2},
            {"CodUnidade",      N,          2},
            {"CodFuncao",       N,          2},
            {"CodSubfuncao",    N,          3},
            {"nroProjativ",     N,          4},
            {"ElementoDespesa", N,          6},
            {"DtAlteracao",     DSBarra,    8},
            {"NrAlt",           N,          3},
            {"TipoAlteracao",   N,          2},
            {"VlrAlteracao",    V,         13},
            {"VLSALDOANT",      V,         13},
            {"VLSALDOATUAL",    V,         13},
            {"filler",          S,          3},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",    N,          2},
            {"CodPrograma",     N,          4},
            {"CodOrgao",        N,          2},
            {"CodUnidade",      N,          2},
            {"CodFuncao",       N,          2},
            {"CodSubfuncao",    N,          3},
            {"nroProjativ",     N,          4},
            {"ElementoDespesa", N,          6},
            {"DtAlteracao",     DSBarra,    8},
            {"NrAlt",           N,          3},
            {"TipoAlteracao",   N,          2},
            {"Fonte",           N,          3},
            {"VlrAlteracao",    V,         13},
            {"VLSALDOANT",      V,         13},
            {"VLSALDOATUAL",    V,         13},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("90"), {
            {"tipoRegistro", N,          2},
            {"lei",          N,          6},
            {"dtlei",        DSBarra,    8},
            {"valor",        V,         13},
            {"filler",       S,         51},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("91"), {
            {"tipoRegistro", N,          2},
            {"lei",          N,          6},
            {"dtlei",        DSBarra,    8},
            {"valor",        V,         13},
            {"filler",       N,         51},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("92"), {
            {"tipoRegistro", N,          2},
            {"NroLei",       N,          6},
            {"DtLei",        DSBarra,    8},
            {"valor",        V,         13},
            {"filler",       S,         51},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("93"), {
            {"tipoRegistro", N,          2},
            {"nroLeiAltPPA", N,          6},
            {"DtLeiAltPPA",  DSBarra,    8},
            {"filler",       S,         64},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("94"), {
            {"tipoRegistro", N,          2},
            {"decreto",      N,          6},
            {"dtlan",        DSBarra,    8},
            {"valor",        V,         13},
            {"tipo_credito", N,          1},
            {"filler",       S,         50},
            {"Seq",          N,          6},
        }},
    }};
    return l;
}
// clang-format on

void AOC(TDMArqs& a, const ContextoGeracao& ctx)
{
    ConjuntoDados acoes;
    a.SQL(acoes, sqlAcoes());
    ConjuntoDados alteracoes;
    a.Abrir(alteracoes, sqlAlteracoes());
    const int mes = ctx.mes().toInt();

    // The number of a change runs on through the file, from one action to the next, and starts
    // again at 1 on each new date.
    QString dataAnterior;
    int nrAlt = 0;
    for (const Linha acao : acoes) {
        const ValoresBloco chave{acao["programa"], acao["codorgao"],  acao["codunidade"],
                                 acao["funcao"],   acao["subfuncao"], acao["projativ"]};
        a.gravar(u"10", {chave, acao["vlsaldoant"], acao["vlsaldoatual"]});
        alteracoes.filtrar({"programa", "codorgao", "codunidade", "funcao", "subfuncao", "projativ"},
                           {acao["programa"], acao["codorgao"], acao["codunidade"], acao["funcao"], acao["subfuncao"],
                            acao["projativ"]});
        for (const Linha l : alteracoes) {
            const QString data = l["dtlan"].texto();
            nrAlt = data == dataAnterior ? nrAlt + 1 : 1;
            dataAnterior = data;
            const ValoresBloco alteracao{chave + ValoresBloco{l["elementodespesa"], data, QString::number(nrAlt)}};
            // A change that opens an element is announced by a pair of its own, without amounts.
            if (l["abreelemento"].inteiro() == 1) {
                a.gravar(u"11", {alteracao, "16", "0", "0", "0"});
                a.gravar(u"12", {alteracao, "16", l["fonte"], "0", "0", "0"});
            }
            const QString tipo = tipoAlteracao(l["tipodotacao"].texto(), int(l["ie"].inteiro()), l["valor"].decimal(),
                                               !l["primeiromes"].isNull() && l["primeiromes"].inteiro() < mes);
            a.gravar(u"11", {alteracao, tipo, l["vlralteracao"], l["vlsaldoantelemento"], l["vlsaldoatualelemento"]});
            a.gravar(u"12",
                     {alteracao, tipo, l["fonte"], l["vlralteracao"], l["vlsaldoantfonte"], l["vlsaldoatualfonte"]});
        }
    }

    ConjuntoDados entidade;
    a.Abrir(entidade, QStringLiteral("select tipo from tabempresa where empresa = :entidade"));
    if (!entidade.vazio() && entidade[0]["tipo"].inteiro() == 2)
        autorizacoes(a);
}
