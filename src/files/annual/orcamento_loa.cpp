/*
 * Writes the budget law's revenue (REC) and expenditure (DSP) files. Each writer runs one query
 * twice: once grouped by the record's key alone, giving the 10 records, and once with the resource
 * source added, giving the 11 records. While walking the keys in order, it narrows the source rows
 * to those of the current key, so each 10 record is followed by that key's own 11 records. The
 * layouts give each record type's fields and widths.
 */
#include "orcamento_loa.h"

#include "rubrica.h"
#include "tdmarqs.h"
#include "unidades_loa.h"

#include <QStringList>

namespace {

// The court's three-digit resource source of the annual files: the source group as a number,
// then the source code with two digits ("1" and "5" give "105"). A code over 99 makes it longer,
// and the record with it.
QString fonteRecurso(const Linha& l)
{
    return QString::number(l["fongrupo"].inteiro()) + QString::number(l["foncodigo"].inteiro()).rightJustified(2, u'0');
}

// The revenue budget's rows by key: ordinary revenue and deductions by the court codes of the
// line's entity and unit and by the origin of the line's code, and each FUNDEB deduction on its
// own, with the budget row of its code. `fonte` adds the resource source to the key. Each row
// carries, unwritten, what tells its key apart ("parte" and "chave"): keys that only differ in
// what the court's fields drop (the origin's characters after the tenth, the two deductions of
// one court code) are never mixed.
QString sqlReceitas(bool fonte)
{
    // local turns entity and unit into their court codes. It gives '0' when the line has no
    // distribution row, or when the entity or unit has no code. linha is the join chain shared by
    // ordinary revenue and its deductions.
    const QString local =
        QStringLiteral("coalesce(e.codaudesp, '0') as codorgao, coalesce(u.codaudesp, '0') as codunidade");
    const QString linha = QStringLiteral(R"(
          left join recdis rd on rd.ficha = r.ficha
          left join tabempresa e on e.empresa = rd.empresa
          left join tabunidade u on u.codlo = rd.codlorec
          join rectab t on t.codre = r.codre
          left join rectab o on o.codre = t.codre_origem)");
    // With fonte, the source group and code become columns 8 and 9 of each branch, after
    // vlprevisto in column 7, so grupo adds them to the grouping. The third branch has no group by
    // and keeps one row per deduction, its chave being the deduction's id and the line's ficha.
    const QString porFonte = fonte ? QStringLiteral(", r.fongrupo, r.foncodigo") : QString();
    const QString grupo = QStringLiteral("group by 1, 2, 3, 4, 5, 6") + (fonte ? QStringLiteral(", 8, 9") : QString());
    // The deductions of part 2 come out negative. Their rubrica is '91' followed by characters 2
    // to 10 of the origin, so origin "1234567890" gives "91234567890".
    const QStringList ramos{
        QStringLiteral(R"(
        select 1 as parte, %1, t.codre_origem as chave, substring(t.codre_origem from 1 for 10) as rubrica,
               o.nomre as especificacao, sum(r.totor) as vlprevisto%2
          from recorc r %3
         where %4
         %5)")
            .arg(local, porFonte, linha, sqlClasseReceita(ClasseReceita::Ordinaria, QStringLiteral("r.codre")), grupo),
        QStringLiteral(R"(
        select 2 as parte, %1, t.codre_origem, '91' || substring(t.codre_origem from 2 for 9), o.nomre,
               -sum(r.totor)%2
          from recorc r %3
         where %4
         %5)")
            .arg(local, porFonte, linha, sqlClasseReceita(ClasseReceita::Deducao, QStringLiteral("r.codre")), grupo),
        // The deduction's entity and unit are those of the revenue line it deducts from.
        QStringLiteral(R"(
        select 3 as parte, %1, ded.id || '/' || r.ficha, ded.cod_tce, o.nomre, -ded.valor%2
          from recorc_deducoes ded
          join recorc r on r.codre = ded.codre_ref
          left join recdis rd on rd.ficha = ded.ficha
          left join tabempresa e on e.empresa = rd.empresa
          left join tabunidade u on u.codlo = rd.codlorec
          left join rectab t on t.codre = rd.codre
          left join rectab o on o.codre = t.codre_origem)")
            .arg(local, porFonte),
    };
    // union all keeps every branch's rows. The order puts rows by entity and unit, then rubrica,
    // part and chave, which is the order the 10 records are written in and lets each key's source
    // rows be found together.
    return QStringLiteral("select * from (") + ramos.join(QStringLiteral("\n        union all")) +
           QStringLiteral(") order by codorgao, codunidade, rubrica, parte, chave");
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteREC_LOA()
{
    using namespace leiaute;
    // 136 is the width of every record: type 10 sums 2+2+2+9+100+15+6 = 136, and type 11 reaches
    // the same width through its 97-character filler.
    static const LeiauteArquivo l{QStringLiteral("REC"), 136, {
        {QStringLiteral("10"), {
            {"tipoRegistro",  N,          2},
            {"CodOrgao",      N,          2},
            {"CodUnidade",    N,          2},
            {"Rubrica",       N,          9},
            {"especificacao", S,        100},
            {"VlPrevisto",    V,         15},
            {"Seq",           N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro", N,          2},
            {"CodOrgao",     N,          2},
            {"CodUnidade",   N,          2},
            {"Rubrica",      N,          9},
            {"fonteRecurso", N,          3},
            {"VlPrevisto",   V,         15},
            {"filler",       S,         97},
            {"Seq",          N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteDSP_LOA()
{
    using namespace leiaute;
    // 49 is again the sum of each type's widths. Type 11 drops the 3-character filler of type 10
    // and takes the 3-digit fonteRecurso in its place.
    static const LeiauteArquivo l{QStringLiteral("DSP"), 49, {
        {QStringLiteral("10"), {
            {"tipoRegistro",    N,          2},
            {"CodPrograma",     N,          4},
            {"CodOrgao",        N,          2},
            {"CodUnidade",      N,          2},
            {"CodFuncao",       N,          2},
            {"CodSubfuncao",    N,          3},
            {"nroProjativ",     N,          4},
            {"ElementoDespesa", N,          6},
            {"Recurso",         V,         15},
            {"filler",          S,          3},
            {"Seq",             N,          6},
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
            {"fonteRecurso",    N,          3},
            {"Recurso",         V,         15},
            {"Seq",             N,          6},
        }},
    }};
    return l;
}
// clang-format on

void REC_LOA(TDMArqs& a, const ContextoGeracao&)
{
    // The keys and the sources come from the same query, without and with the source columns.
    ConjuntoDados chaves;
    a.SQL(chaves, sqlReceitas(false));
    ConjuntoDados fontes;
    a.Abrir(fontes, sqlReceitas(true));
    for (const Linha c : chaves) {
        const ValoresBloco chave{c["codorgao"], c["codunidade"], c["rubrica"]};
        // Only part 3 rows, one per FUNDEB deduction, get the prefix. Parts 1 and 2 keep the
        // origin's name as it is.
        const QString especificacao = c["parte"].inteiro() == 3
                                          ? QStringLiteral("DEDUÇÃO FUNDEB - ") + c["especificacao"].texto()
                                          : c["especificacao"].texto();
        a.gravar(u"10", {chave, especificacao, c["vlprevisto"]});
        // Sources are matched on parte and chave as well as entity and unit, not on rubrica. So
        // keys sharing a court rubrica, such as origins that differ after the tenth character,
        // each keep their own sources.
        fontes.filtrar({"parte", "chave", "codorgao", "codunidade"},
                       {c["parte"], c["chave"], c["codorgao"], c["codunidade"]});
        for (const Linha f : fontes)
            a.gravar(u"11", {chave, fonteRecurso(f), f["vlprevisto"]});
    }
}

void DSP_LOA(TDMArqs& a, const ContextoGeracao&)
{
    // sql(true) inserts the source columns after d.elemento, making them columns 11 and 12 of the
    // grouping and order. elementodespesa joins category, group, modality and element, nulls as
    // empty: '3', 3, '90' and '30' give '339030'.
    const auto sql = [](bool fonte) {
        return QStringLiteral(R"(
        select d.programa, coalesce(e.codaudesp, '0') as codorgao, coalesce(u.codaudesp, '0') as codunidade,
               d.funcao, d.subfuncao, d.projativ, d.categoria, d.grupo, d.modalidade, d.elemento%1,
               coalesce(d.categoria, '') || coalesce(cast(d.grupo as varchar(6)), '') || coalesce(d.modalidade, '') ||
                   coalesce(d.elemento, '') as elementodespesa,
               sum(d.dotac) as recurso
          from desorc d
          left join tabempresa e on e.empresa = d.empresa
          left join %3 u on u.poder = d.poder and u.orgao = d.orgao and u.unidade = d.unidade
         group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10%2
         order by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10%2)")
            .arg(fonte ? QStringLiteral(", d.fongrupo, d.foncodigo") : QString(),
                 fonte ? QStringLiteral(", 11, 12") : QString(), sqlUnidadePorCodigos());
    };
    // Both queries share the same leading sort columns, so the source rows of one key sit
    // together.
    ConjuntoDados chaves;
    a.SQL(chaves, sql(false));
    ConjuntoDados fontes;
    a.Abrir(fontes, sql(true));
    for (const Linha c : chaves) {
        const ValoresBloco chave{c["programa"],  c["codorgao"], c["codunidade"],     c["funcao"],
                                 c["subfuncao"], c["projativ"], c["elementodespesa"]};
        // The 10 record carries the seven key values and the appropriation, in the layout's order.
        a.gravar(u"10", {chave, c["recurso"]});
        // The filter uses the four parts rather than elementodespesa, because parts that
        // concatenate alike, such as a null grupo beside modalidade '390' and grupo 3 beside '90',
        // must not share sources.
        fontes.filtrar({"programa", "codorgao", "codunidade", "funcao", "subfuncao", "projativ", "categoria", "grupo",
                        "modalidade", "elemento"},
                       {c["programa"], c["codorgao"], c["codunidade"], c["funcao"], c["subfuncao"], c["projativ"],
                        c["categoria"], c["grupo"], c["modalidade"], c["elemento"]});
        for (const Linha f : fontes)
            a.gravar(u"11", {chave, fonteRecurso(f), f["recurso"]});
    }
}
