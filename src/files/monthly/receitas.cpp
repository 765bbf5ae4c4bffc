#include "receitas.h"

#include "conta_bancaria.h"
#include "contexto.h"
#include "fonte_recurso.h"
#include "rubrica.h"
#include "tdmarqs.h"

#include <QStringList>

namespace {

// The three kinds of revenue line, in the order the files list them.
const ClasseReceita kClasses[] = {ClasseReceita::Ordinaria, ClasseReceita::Deducao, ClasseReceita::DeducaoTCE};

QString lista(int de, int ate)
{
    QStringList n;
    for (int i = de; i <= ate; ++i)
        n << QString::number(i);
    return n.join(QStringLiteral(", "));
}

// ---- REC record 10 ---------------------------------------------------------------------------

// The items of the run's entity, one row per court organ, unit, item and name, for the record
// 10 of REC; `g` is then the alias of this table. A line without its unit is reported under unit
// "00" (and logged), never left out.
QString sqlGruposDoItem(ClasseReceita classe)
{
    if (classe == ClasseReceita::DeducaoTCE)
        return QStringLiteral(R"(
            select e.codaudesp as codorgao, u.codaudesp as codunidade, %1 as rubrica, n.nomre as especificacao
              from recorc_deducoes ded
              join recdis rd on rd.codre = ded.codre_ref
              join tabempresa e on e.empresa = rd.empresa
              left join tabunidade u on u.codlo = rd.codlorec
              left join rectab n on n.codre = ded.codre
             where %2 and rd.empresa = :entidade
             group by 1, 2, 3, 4)")
            .arg(sqlRubricaDeducaoTCE(QStringLiteral("ded"), true),
                 sqlClasseReceita(classe, QStringLiteral("ded.codre_ref")));
    return QStringLiteral(R"(
            select e.codaudesp as codorgao, u.codaudesp as codunidade, %1 as rubrica, o.nomre as especificacao
              from recdis rd
              join tabempresa e on e.empresa = rd.empresa
              left join tabunidade u on u.codlo = rd.codlorec
              join rectab t on t.codre = rd.codre
              left join rectab o on o.codre = t.codre_origem
             where %2 and rd.extra = 'N' and rd.empresa = :entidade
             group by 1, 2, 3, 4)")
        .arg(sqlRubricaOrigem(QStringLiteral("t")), sqlClasseReceita(classe));
}

// Record 10 of REC: the items of the run's entity, of the three kinds in turn, ordered.
QString sqlItensREC()
{
    QStringList ramos;
    int ramo = 0;
    for (const ClasseReceita classe : kClasses)
        ramos << QStringLiteral(R"(
        select %1 as ramo, g.codorgao, g.codunidade, g.rubrica, g.especificacao
          from (%2) g)")
                     .arg(QString::number(++ramo), sqlGruposDoItem(classe));
    return ramos.join(QStringLiteral("\n        union all")) + QStringLiteral("\n         order by 1, 2, 3, 4, 5");
}

// The amounts of record 10, summed per item key: the updated forecast up to the month
// (previsto), the month's collections of positive (positivos) and of negative amounts
// (negativos), told by the amount to the cent, and the collections since January (acumulado).
// An item sums the revenue lines of any entity with its court organ code and of any unit with its
// court unit code, whatever their extra flag; a missing court code matches a missing one. Kind
// "O" keys the lines by the first characters of their origin code (the items of ordinary revenue
// and of deductions); kind "T" by the court code of a deduction that refers to the line's code,
// and takes its forecast from the deductions that have a line of the organ and unit.
// The movements up to the month are read once for each kind of key, not once for each item; the
// items are then matched to these rows by their key, as records 11 and 12 are.
QString sqlSomasDosItens()
{
    const QString linhas = QStringLiteral("join tabempresa le on le.empresa = l.empresa "
                                          "left join tabunidade lu on lu.codlo = l.codlorec");
    const QString mes = sqlNoMes(QStringLiteral("p.dtlan"));
    const QString varec = QStringLiteral("cast(p.varec as numeric(14,2))");
    const QString recebido =
        QStringLiteral("0, case when %1 and %2 > 0 then p.varec else 0 end, case when %1 and %2 < 0 then p.varec "
                       "else 0 end, p.varec")
            .arg(mes, varec);
    const QString alterado = QStringLiteral("x.valor, 0, 0, 0");
    // The forecast changes and the postings up to the month of the lines that `juncao` keys.
    auto deRecalp = [&](const QString& juncao) {
        return QStringLiteral("recalp x join recdis l on l.ficha = x.ficha %1%2 where %3")
            .arg(linhas, juncao, sqlAteOMes(QStringLiteral("x.dtlan")));
    };
    auto deReceit = [&](const QString& juncao) {
        return QStringLiteral("receit p join recdis l on l.ficha = p.ficha %1%2 where %3")
            .arg(linhas, juncao, sqlAteOMes(QStringLiteral("p.dtlan")));
    };

    // Kind "O": the line's origin code.
    const QString origem = QStringLiteral("'O', le.codaudesp, lu.codaudesp, substring(lt.codre_origem from 1 for 10)");
    const QString comOrigem = QStringLiteral(" join rectab lt on lt.codre = l.codre and lt.codre_origem is not null");
    // Kind "T": every court code of the deductions that refer to the line's code, once each.
    const QString tce = QStringLiteral("'T', le.codaudesp, lu.codaudesp, d.cod_tce");
    const QString comTCE = QStringLiteral(" join (select distinct cod_tce, codre_ref from recorc_deducoes where "
                                          "cod_tce is not null) d on d.codre_ref = l.codre");
    QStringList partes;
    partes << QStringLiteral("select %1, l.totor, 0, 0, 0 from recdis l %2%3").arg(origem, linhas, comOrigem)
           << QStringLiteral("select %1, %2 from %3").arg(origem, alterado, deRecalp(comOrigem))
           << QStringLiteral("select %1, %2 from %3").arg(origem, recebido, deReceit(comOrigem))
           << QStringLiteral("select %1, %2 from %3").arg(tce, alterado, deRecalp(comTCE))
           << QStringLiteral("select %1, %2 from %3").arg(tce, recebido, deReceit(comTCE))
           // The forecast of a deduction with court code counts once for each organ and unit
           // that has a line of the code it refers to.
           << QStringLiteral(R"(select 'T', lo.codorgao, lo.codunidade, d.cod_tce, d.valor, 0, 0, 0
                 from recorc_deducoes d
                 join (select distinct le.codaudesp as codorgao, lu.codaudesp as codunidade, l.codre
                         from recdis l %1) lo on lo.codre = d.codre_ref
                where d.cod_tce is not null)")
                  .arg(linhas);
    return QStringLiteral(R"(
        select s.tipo, s.codorgao, s.codunidade, s.rubrica, sum(s.previsto) as previsto,
               sum(s.positivos) as positivos, sum(s.negativos) as negativos, sum(s.acumulado) as acumulado
          from (%1
          ) s (tipo, codorgao, codunidade, rubrica, previsto, positivos, negativos, acumulado)
         group by 1, 2, 3, 4)")
        .arg(partes.join(QStringLiteral("\n          union all\n          ")));
}

// ---- Postings per item, bank account and source ----------------------------------------------

// How far a query breaks the month's postings down: per item (ARE record 10), per item and bank
// account (records 11), per item, bank account and source (records 12).
enum class Nivel { Item, Conta, Fonte };

// REC counts the collections: positive amounts of ordinary revenue, negative amounts of
// deductions. ARE counts their annulments: the other way round.
enum class Sentido { Arrecadacao, Anulacao };

// The month's postings of the run's entity's budget revenue lines, summed per item and as far
// down as `nivel`; amounts come positive. Postings without a bank sub-account are left out.
QString sqlMovimentos(Nivel nivel, Sentido sentido)
{
    const QString chave = sqlChaveContaTCE(QStringLiteral("dd"), QStringLiteral("c")).colunas();
    // REC weighs a posting by its amount to the cent; ARE as it is stored.
    const QString varec =
        sentido == Sentido::Arrecadacao ? QStringLiteral("cast(p.varec as numeric(14,2))") : QStringLiteral("p.varec");
    int colunas = 3;
    if (nivel != Nivel::Item)
        colunas += 5;
    if (nivel == Nivel::Fonte)
        colunas += 3;
    QStringList ramos;
    int ramo = 0;
    for (const ClasseReceita classe : kClasses) {
        const bool tce = classe == ClasseReceita::DeducaoTCE;
        const bool positivos = (classe == ClasseReceita::Ordinaria) == (sentido == Sentido::Arrecadacao);
        QString selecao =
            QStringLiteral("e.codaudesp as codorgao, u.codaudesp as codunidade, %1 as rubrica")
                .arg(tce ? sqlRubricaDeducaoTCE(QStringLiteral("ded")) : sqlRubricaOrigem(QStringLiteral("t")));
        if (nivel != Nivel::Item)
            selecao += QStringLiteral(", ") + chave;
        if (nivel == Nivel::Fonte)
            selecao += QStringLiteral(", dd.fongrupo, dd.foncodigo, dd.vingrupo");
        // A deduction with court code is found by the line's code and the line it deducts from.
        const QString codigo =
            tce ? QStringLiteral(
                      "left join recorc_deducoes ded on ded.codre_ref = rd.codre and ded.ficha = p.fichadeduz")
                : QStringLiteral("join rectab t on t.codre = rd.codre");
        ramos << QStringLiteral(R"(
        select %1 as ramo, %2, %3sum(p.varec) as vlreceita
          from receit p
          join recdis rd on rd.ficha = p.ficha
          join tabempresa e on e.empresa = rd.empresa
          left join tabunidade u on u.codlo = rd.codlorec
          %4
          join descon_detalhe dd on dd.conta = p.conta and dd.contad = p.contad
          left join descon c on c.conta = p.conta
         where %5 and rd.empresa = :entidade and rd.extra = 'N'
           and %6 and %7 %8 0
         group by %9)")
                     .arg(QString::number(++ramo), selecao, positivos ? QString() : QStringLiteral("-"), codigo,
                          sqlNoMes(QStringLiteral("p.dtlan")), sqlClasseReceita(classe), varec,
                          positivos ? QStringLiteral(">") : QStringLiteral("<"), lista(2, colunas + 1));
    }
    return ramos.join(QStringLiteral("\n        union all")) + QStringLiteral("\n         order by ") +
           lista(1, colunas + 1);
}

// ---- Records 11 and 12 -----------------------------------------------------------------------

// The postings of the month per bank account (records 11) and per bank account and source
// (records 12), of REC's or of ARE's sense.
struct Detalhes {
    ConjuntoDados contas;
    ConjuntoDados fontes;
};

void abrirDetalhes(TDMArqs& a, Detalhes& d, Sentido sentido)
{
    a.Abrir(d.contas, sqlMovimentos(Nivel::Conta, sentido));
    a.Abrir(d.fontes, sqlMovimentos(Nivel::Fonte, sentido));
}

// Records 11 of the item `item` and, below each, its records 12. The datasets are matched on the
// values the queries returned, not on the formatted fields. REC and ARE write these records
// alike; ARE's layout declares the check digit of record 12 numeric, which its writer applies.
void gravarContas(TDMArqs& a, const Linha& item, Detalhes& d)
{
    d.contas.filtrar({"codorgao", "codunidade", "rubrica"}, {item["codorgao"], item["codunidade"], item["rubrica"]});
    for (const Linha c : d.contas) {
        a.gravar(u"11", {c["codorgao"], c["codunidade"], c["rubrica"], valoresContaTCE(c), c["vlreceita"]});
        d.fontes.filtrar({"codorgao", "codunidade", "rubrica", "banco", "agencia", "conta", "dvconta", "tipoconta"},
                         {c["codorgao"], c["codunidade"], c["rubrica"], c["banco"], c["agencia"], c["conta"],
                          c["dvconta"], c["tipoconta"]});
        for (const Linha f : d.fontes)
            a.gravar(u"12", {f["codorgao"], f["codunidade"], f["rubrica"], valoresContaTCE(f), codFonteRecurso(f),
                             f["vlreceita"]});
    }
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteREC()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("REC"), 160, {
        {QStringLiteral("10"), {
            {"tipoRegistro",          N,          2},
            {"CodOrgao",              N,          2},
            {"CodUnidade",            N,          2},
            {"Rubrica",               N,          9},
            {"Especificacao",         S,        100},
            {"VlPrevisto",            V,         13},
            {"VlArrecadadoMes",       V,         13},
            {"VlArrecadadoAcumulado", V,         13},
            {"Seq",                   N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro", N,          2},
            {"CodOrgao",     N,          2},
            {"CodUnidade",   N,          2},
            {"Rubrica",      N,          9},
            blocoContaTCE(),
            {"vlreceita",    V,         13},
            {"filler",       S,        104},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",    N,          2},
            {"CodOrgao",        N,          2},
            {"CodUnidade",      N,          2},
            {"Rubrica",         N,          9},
            blocoContaTCE(),
            {"codFonteRecurso", N,          6},
            {"vlreceita",       V,         13},
            {"filler",          S,         98},
            {"Seq",             N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteARE()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("ARE"), 289, {
        {QStringLiteral("10"), {
            {"tipoRegistro",  N,          2},
            {"CodOrgao",      N,          2},
            {"CodUnidade",    N,          2},
            {"Rubrica",       N,          9},
            {"VlReceita",     V,         13},
            {"Justificativa", S,        255},
            {"Seq",           N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro", N,          2},
            {"CodOrgao",     N,          2},
            {"CodUnidade",   N,          2},
            {"Rubrica",      N,          9},
            blocoContaTCE(),
            {"VlReceita",    V,         13},
            {"filler",       S,        233},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",    N,          2},
            {"CodOrgao",        N,          2},
            {"CodUnidade",      N,          2},
            {"Rubrica",         N,          9},
            {"Banco",           N,          3},
            {"Agencia",         N,          4},
            {"Conta",           N,         12},
            {"DvConta",         N,          1},
            {"TipoConta",       N,          2},
            {"codFonteRecurso", N,          6},
            {"VlReceita",       V,         13},
            {"filler",          S,        227},
            {"Seq",             N,          6},
        }},
    }};
    return l;
}
// clang-format on

void REC(TDMArqs& a, const ContextoGeracao&)
{
    // A posting whose bank account belongs to another unit than its revenue line, or whose
    // revenue line has no unit, is still counted; the user is told to correct it. An account
    // without unit differs from any line's.
    ConjuntoDados outraUnidade;
    a.Abrir(outraUnidade, QStringLiteral(R"(
        select p.nlanc, rd.ficha, case when u.codlo is null then 1 else 0 end as semunidade
          from receit p
          join recdis rd on rd.ficha = p.ficha
          left join tabunidade u on u.codlo = rd.codlorec
          left join descon c on c.conta = p.conta
         where %1 and p.varec <> 0 and rd.empresa = :entidade
           and (u.codlo is null or (c.conta is not null and c.codlocc is distinct from rd.codlorec))
         order by p.nlanc)")
                              .arg(sqlNoMes(QStringLiteral("p.dtlan"))));
    const QString descricao = QStringLiteral("Unidade Orçamentária da Receita Inválida");
    for (const Linha l : outraUnidade) {
        if (l["semunidade"].inteiro() != 0)
            a.erro(QStringLiteral("M.REC.0002"), descricao,
                   QStringLiteral("Unidade Orçamentária da Ficha da Receita %1 não cadastrada para o lançamento de "
                                  "Receita %2")
                       .arg(l["ficha"].texto(), l["nlanc"].texto()),
                   QStringLiteral("Entre no Módulo Contas > Menu Receita > Fichas da Receita e informe a Unidade "
                                  "Orçamentária da Ficha ") +
                       l["ficha"].texto());
        else
            a.erro(QStringLiteral("M.REC.0001"), descricao,
                   QStringLiteral(
                       "Unidade da Receita diferente da Unidade da Conta Bancária para o lançamento de Receita ") +
                       l["nlanc"].texto(),
                   QStringLiteral("Entre no Módulo Contas > Menu Receita > 1 - Lancamento e efetue o acerto"));
    }

    ConjuntoDados itens;
    a.SQL(itens, sqlItensREC());
    ConjuntoDados somas;
    a.Abrir(somas, sqlSomasDosItens());
    Detalhes detalhes;
    abrirDetalhes(a, detalhes, Sentido::Arrecadacao);
    for (const Linha l : itens) {
        // Ordinary revenue counts the month's positive amounts; deductions, which reduce the
        // revenue, the negative ones, and change the sign of their amounts.
        const bool ordinaria = l["ramo"].inteiro() == 1;
        somas.filtrar({"tipo", "codorgao", "codunidade", "rubrica"},
                      {l["ramo"].inteiro() == 3 ? "T" : "O", l["codorgao"], l["codunidade"], l["rubrica"]});
        Decimal previsto, mes, acumulado;
        if (!somas.vazio()) {
            const Linha s = somas.primeira();
            previsto = s["previsto"].decimal();
            mes = s[ordinaria ? "positivos" : "negativos"].decimal();
            acumulado = s["acumulado"].decimal();
        }
        if (!ordinaria) {
            previsto = -previsto;
            mes = -mes;
            acumulado = -acumulado;
        }
        // Items with a forecast but nothing collected in the month are not reported.
        if (mes.zero())
            continue;
        a.gravar(u"10", {l["codorgao"], l["codunidade"], l["rubrica"], l["especificacao"], previsto.texto(),
                         mes.texto(), acumulado.texto()});
        gravarContas(a, l, detalhes);
    }
}

void ARE(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados itens;
    a.SQL(itens, sqlMovimentos(Nivel::Item, Sentido::Anulacao));
    Detalhes detalhes;
    abrirDetalhes(a, detalhes, Sentido::Anulacao);
    for (const Linha l : itens) {
        a.gravar(u"10",
                 {l["codorgao"], l["codunidade"], l["rubrica"], l["vlreceita"], QStringLiteral("ANULAÇÃO DE RECEITA")});
        gravarContas(a, l, detalhes);
    }
}
