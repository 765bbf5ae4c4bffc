/*
 * Builds the monthly schedule annex. tabelasCronograma reads monthly forecasts and realised
 * amounts into two tables of LinhaCronograma, and anexoCronogramaMensal turns them into six
 * sections: three blocks of four months, with revenue before expense in each. Revenue rows are
 * keyed by the first two characters of the revenue code, expense rows by category and group. Each
 * row holds twelve forecast and twelve realised amounts, with January at index 0. Headings are
 * added as rows without amounts, and both tables are then stably sorted by tp, which sets the
 * printed order.
 */
#include "cronograma_mensal.h"

#include "balancete_financeiro.h"
#include "conjunto_dados.h"
#include "funcoes.h"

#include <QMap>

namespace {

// Twelve aliases in month order, so position m is the array index for month m + 1; somasDosMeses
// drops the leading "v" to get the month stem.
const char* const kMeses[] = {"vjaneiro", "vfevereiro", "vmarco",    "vabril",   "vmaio",     "vjunho",
                              "vjulho",   "vagosto",    "vsetembro", "voutubro", "vnovembro", "vdezembro"};

// The sum of each month's forecast column, as the select list of a grouped query. The revenue
// forecast names its months "pjaneiro"..., the expense schedule "vjaneiro"...; both come out
// under the latter.
QString somasDosMeses(const QString& tabela, QChar inicial)
{
    QStringList s;
    for (const char* m : kMeses) {
        const QLatin1StringView nome(m);
        // For example, table "f", initial 'p' and "vjaneiro" give "coalesce(sum(f.pjaneiro), 0) as
        // vjaneiro"; coalesce makes a month with no values read as zero.
        s << QStringLiteral("coalesce(sum(%1.%2%3), 0) as %4").arg(tabela).arg(inicial).arg(nome.sliced(1), nome);
    }
    return s.join(QStringLiteral(", "));
}

LinhaCronograma titulo(int tp, const char* nome)
{
    LinhaCronograma l;
    l.tp = tp;
    l.nome = QString::fromUtf8(nome);
    l.titulo = true;
    return l;
}

void ordenar(std::vector<LinhaCronograma>& linhas)
{
    // stable_sort keeps rows of equal tp in the order they were pushed.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const LinhaCronograma& a, const LinhaCronograma& b) { return a.tp < b.tp; });
}

} // namespace

int tpDoPrefixo(const QString& prefixo)
{
    return Peganumero(prefixo).toInt();
}

TabelasCronograma tabelasCronograma(const ContextoAnexo& c)
{
    Parametros p = c.parametros();
    // sufixo completes the two-character codes looked up in rectab below.
    p.insert(QStringLiteral("sufixo"), tituloDaReceita({}, c.novoEmentario));
    TabelasCronograma t;

    // 1 and 2. Revenue and deductions by the codes' first two characters, with the titles of the
    // first one and of the two, their forecast and what was collected each month.
    ConjuntoDados prefixos;
    // Returns one row per distinct two-character prefix of the entity's budget revenue codes. The
    // group title is looked up as first character + '0' + sufixo and the subgroup as prefix +
    // sufixo, so prefix "11" looks up "10" and "11", each followed by sufixo. Only the subgroup
    // title is used below.
    prefixos.abrir(c.db, QStringLiteral(R"(
        select x.prefixo, max(g.nomre) as grupo, max(s.nomre) as subgrupo
          from (select distinct substring(r.codre from 1 for 2) as prefixo
                  from recdis r
                 where r.empresa = :entidade and r.extra = 'N' and r.codre is not null) x
          left join rectab g on g.codre = substring(x.prefixo from 1 for 1) || '0' || cast(:sufixo as varchar(20))
          left join rectab s on s.codre = x.prefixo || cast(:sufixo as varchar(20))
         group by x.prefixo
         order by x.prefixo)"),
                   p);
    // The forecast of the codes the entity uses, by their first two characters; the deductions'
    // forecast is that of their "917" codes.
    ConjuntoDados previsao;
    // A forecast row whose own code is null takes the prefix of its recdis code, so it still lands
    // on a prefix.
    previsao.abrir(c.db,
                   QStringLiteral(R"(
        select iif(f.codre starting with '917', '95', substring(coalesce(f.codre, r.codre) from 1 for 2)) as prefixo, %1
          from prerec f
          join recdis r on r.ficha = f.ficha
         where r.empresa = :entidade and r.extra = 'N'
           and (f.codre is null or f.codre starting with '917'
                or exists (select 1 from recdis u where u.empresa = :entidade and u.extra = 'N' and u.codre = f.codre))
         group by 1)")
                       .arg(somasDosMeses(QStringLiteral("f"), u'p')),
                   p);
    ConjuntoDados arrecadado;
    // Returns one row per prefix and month up to :mes, with the month as 1 to 12.
    arrecadado.abrir(c.db, QStringLiteral(R"(
        select substring(r.codre from 1 for 2) as prefixo, extract(month from l.dtlan) as mes, sum(l.varec) as valor
          from receit l
          join recdis r on r.ficha = l.ficha
         where r.empresa = :entidade and r.extra = 'N' and extract(month from l.dtlan) <= :mes
         group by 1, 2)"),
                     p);

    std::vector<LinhaCronograma> deducoes;
    for (const Linha l : prefixos) {
        const QString prefixo = l["prefixo"].texto();
        LinhaCronograma x;
        x.tp = tpDoPrefixo(prefixo);
        x.nome = l["subgrupo"].texto();
        // filtrar narrows the shared set to this prefix, and without a forecast row the twelve
        // forecast amounts stay zero.
        previsao.filtrar({"prefixo"}, {prefixo});
        if (!previsao.vazio())
            for (int m = 0; m < 12; ++m)
                x.orcada[static_cast<size_t>(m)] = previsao.primeira()[kMeses[m]].decimal();
        arrecadado.filtrar({"prefixo"}, {prefixo});
        // Month 1 writes index 0, and months with no collection stay zero; rows with a prefix
        // beginning "95" then go to the deductions, the rest to the revenue table.
        for (const Linha a : arrecadado)
            x.realizada[static_cast<size_t>(a["mes"].inteiro() - 1)] = a["valor"].decimal();
        (prefixo.startsWith(QStringLiteral("95")) ? deducoes : t.receitas).push_back(x);
    }
    // The headings, the revenue, "DEDUÇÕES" and the deductions, the whole table by TP: a code
    // that begins with "9" but not "95" (a restitution) falls among the deductions, one stored as
    // "9." under the budget revenue's first heading.
    t.receitas.push_back(titulo(1, "RECEITA ORCAMENTÁRIA"));
    t.receitas.push_back(titulo(10, "RECEITAS CORRENTE"));
    t.receitas.push_back(titulo(20, "RECEITAS DE CAPITAL"));
    t.receitas.push_back(titulo(90, "DEDUÇÕES"));
    t.receitas.insert(t.receitas.end(), deducoes.begin(), deducoes.end());
    ordenar(t.receitas);

    // 3. Expense by category and group: the schedule and the liquidations of each month.
    ConjuntoDados grupos;
    // Returns one row per category and group used by the entity's budget lines, named from
    // tabcatec by "categoria.grupo".
    grupos.abrir(c.db, QStringLiteral(R"(
        select d.categoria, d.grupo, max(n.nome) as nome
          from desdis d
          left join tabcatec n on n.catec = d.categoria || '.' || d.grupo
         where d.empresa = :entidade and d.extra = 'N' and d.categoria is not null
         group by d.categoria, d.grupo
         order by d.categoria, d.grupo)"),
                 p);
    ConjuntoDados cronograma;
    // With initial 'v', the schedule's own columns and their aliases share names, e.g.
    // "coalesce(sum(k.vjaneiro), 0) as vjaneiro".
    cronograma.abrir(c.db,
                     QStringLiteral(R"(
        select k.categoria, k.grupo, %1
          from crodes k
         where k.empresa = :entidade
         group by k.categoria, k.grupo)")
                         .arg(somasDosMeses(QStringLiteral("k"), u'v')),
                     p);
    ConjuntoDados liquidado;
    // Liquidations of budget lines, reached through their commitments and limited to months up to
    // :mes and to dates from the start of the exercise to the chosen month's end.
    liquidado.abrir(c.db, QStringLiteral(R"(
        select d.categoria, d.grupo, extract(month from l.datae) as mes, sum(l.vadem) as valor
          from viewliq l
          join despes e on e.pkemp = l.pkemp
          join desdis d on d.ficha = e.ficha
         where d.empresa = :entidade and d.extra = 'N' and extract(month from l.datae) <= :mes
           and l.datae between :inicioExercicio and :fimMes
         group by 1, 2, 3)"),
                    p);
    t.despesas = {titulo(1, "DESPESA ORCAMENTÁRIA"), titulo(10, "DESPESA CORRENTE"), titulo(20, "DESPESAS DE CAPITAL")};
    for (const Linha l : grupos) {
        LinhaCronograma x;
        // Category and group digits are read as one number, e.g. 3 and 1 give 31; QString::toInt
        // gives 0 when the result is not numeric.
        x.tp = QString(l["categoria"].texto() + l["grupo"].texto()).toInt();
        x.nome = l["nome"].texto();
        cronograma.filtrar({"categoria", "grupo"}, {l["categoria"], l["grupo"]});
        if (!cronograma.vazio())
            for (int m = 0; m < 12; ++m)
                x.orcada[static_cast<size_t>(m)] = cronograma.primeira()[kMeses[m]].decimal();
        liquidado.filtrar({"categoria", "grupo"}, {l["categoria"], l["grupo"]});
        for (const Linha a : liquidado)
            x.realizada[static_cast<size_t>(a["mes"].inteiro() - 1)] = a["valor"].decimal();
        t.despesas.push_back(x);
    }
    ordenar(t.despesas);
    return t;
}

ResultadoAnexo anexoCronogramaMensal(const ContextoAnexo& c)
{
    const TabelasCronograma t = tabelasCronograma(c);
    ResultadoAnexo r{modeloAnexo(c, QStringLiteral("CRONOGRAMA MENSAL DE DESEMBOLSO ")), {}};
    r.modelo.orientacao = QPageLayout::Landscape;
    static const char* const nomesMeses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                             "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    // Three blocks of four months, revenue above expense in each.
    for (int bloco = 0; bloco < 3; ++bloco) {
        // Two sections per block, revenue first, so the six sections alternate between revenue and
        // expense.
        for (const auto* tabela : {&t.receitas, &t.despesas}) {
            SecaoRelatorio s;
            s.colunas = {
                colunaTexto(tabela == &t.receitas ? QStringLiteral("RECEITA") : QStringLiteral("DESPESA"), 28, true)};
            // Block b covers months 4b to 4b + 3 counted from 0, so block 1 gives MAIO to AGOSTO,
            // with two columns per month.
            for (int m = bloco * 4; m < bloco * 4 + 4; ++m) {
                const QString mes = QString::fromUtf8(nomesMeses[m]);
                s.colunas.push_back(colunaValor(mes + QStringLiteral("\nORÇADA"), 9));
                s.colunas.push_back(colunaValor(mes + QStringLiteral("\nREALIZADA"), 9));
            }
            s.rotuloResumo = QStringLiteral("TOTAL:");
            for (const LinhaCronograma& l : *tabela) {
                LinhaRelatorio x;
                // Headings are highlighted and get empty cells in place of their eight amounts,
                // which keeps every row at nine cells.
                x.destaque = l.titulo;
                x.celulas.push_back(l.nome);
                for (int m = bloco * 4; m < bloco * 4 + 4; ++m) {
                    if (l.titulo) {
                        x.celulas.push_back(CelulaRelatorio());
                        x.celulas.push_back(CelulaRelatorio());
                    } else {
                        x.celulas.push_back(l.orcada[static_cast<size_t>(m)]);
                        x.celulas.push_back(l.realizada[static_cast<size_t>(m)]);
                    }
                }
                s.linhas.push_back(std::move(x));
            }
            r.modelo.secoes.push_back(std::move(s));
        }
    }
    return r;
}
