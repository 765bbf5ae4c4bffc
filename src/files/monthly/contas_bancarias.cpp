#include "contas_bancarias.h"

#include "conta_bancaria.h"
#include "contexto.h"
#include "fonte_recurso.h"
#include "funcoes.h"
#include "tdmarqs.h"

#include <QDate>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace {

// The keys the file sums sub-accounts by. The court account: its entity's and unit's court codes
// (0 when missing) and its bank-account key with the defaults that keep accounts without details
// together; the budget unit; the fund source.
const char* const kContaTCE = "t.codorgao, t.codunidade, t.banco, t.agencia, t.conta, t.dvconta, t.tipoconta";
const char* const kUnidade = "t.codorgao, t.codunidade";
const char* const kFonte = "t.fongrupo, t.foncodigo, t.vingrupo";

// The movements (ordcai) up to the month's end summed per sub-account:
//   anterior  movements counted, of the months before the month
//   entradas  inflows counted of the month, 1 January's excepted
//   saidas    outflows counted of the month, 1 January's excepted
//   final     movements counted up to the month
//   abertura  every movement of 1 January
// A movement counts unless its document is withheld money ("DESCON") or its text revenue
// withheld ("RECEITA DESC"). That test is what a movement costs, and the database evaluates it
// again wherever a query names it, so it is made once, where the movements are chosen: the
// movements that count give every sum, and the few of 1 January that do not count are added to
// the opening balance apart. Movements after the month add to none of the sums, so they are not
// read.
QString movimentos()
{
    const QString retido = QStringLiteral(
        "(coalesce(o.cheqn, '') containing 'DESCON' or upper(coalesce(o.nome, '')) containing 'RECEITA DESC')");
    const QString movimento = QStringLiteral("coalesce(o.credi, 0) - coalesce(o.debit, 0)");
    const QString doMes = sqlNoMes(QStringLiteral("o.dtlan")) + QStringLiteral(" and o.dtlan > :inicioExercicio");
    return QStringLiteral(R"(
            select m.conta, m.contad, sum(m.anterior) as anterior, sum(m.entradas) as entradas,
                   sum(m.saidas) as saidas, sum(m.final) as final, sum(m.abertura) as abertura
              from (select o.conta, o.contad,
                           sum(case when extract(month from o.dtlan) < :mes then %2 else 0 end) as anterior,
                           sum(case when %3 then (case when o.credi > 0 then o.credi else 0 end)
                                                 + (case when o.debit < 0 then -o.debit else 0 end) else 0 end)
                               as entradas,
                           sum(case when %3 then (case when o.debit > 0 then o.debit else 0 end)
                                                 + (case when o.credi < 0 then -o.credi else 0 end) else 0 end)
                               as saidas,
                           sum(case when extract(month from o.dtlan) <= :mes then %2 else 0 end) as final,
                           sum(case when o.dtlan = :inicioExercicio then %2 else 0 end) as abertura
                      from ordcai o
                     where o.dtlan <= :fimMes and not %1
                     group by o.conta, o.contad
                    union all
                    select o.conta, o.contad, 0, 0, 0, 0, sum(%2)
                      from ordcai o
                     where o.dtlan = :inicioExercicio and %1
                     group by o.conta, o.contad) m
             group by m.conta, m.contad)")
        .arg(retido, movimento, doMes);
}

// One row per sub-account (dd) of an account (c), with the court account it belongs to, its
// fund source, its kind (cash "C", investment "A", bank "B"), whether the account is open at the
// end of the month and whether it has its entity and unit, its balance at the start of the
// exercise and the sums of its movements. The file sums the sub-accounts four ways: per court
// account (records 10), per court account and source (11), per unit (90) and per unit and source
// (91). Each way's group is numbered in the order the file lists the groups, by the database's
// own ordering and equality of the key, so that the groups are exactly those a GROUP BY of the
// key would make.
QString subcontas()
{
    const QString subconta =
        QStringLiteral(R"(
        select c.empresa, coalesce(e.codaudesp, '0') as codorgao, coalesce(u.codaudesp, '0') as codunidade, %1,
               dd.fongrupo, dd.foncodigo, dd.vingrupo,
               case when dd.balco_tce starting with '1111101' then 'C'
                    when dd.balco_tce starting with '114' or dd.balco_tce starting with '1111150' then 'A'
                    else 'B' end as especie,
               case when c.data_encerra is null or c.data_encerra > :fimMes then 1 else 0 end as aberta,
               case when e.empresa is not null and u.codlo is not null then 1 else 0 end as identificada,
               coalesce(dd.saldoinicial, 0) as saldoinicial, coalesce(m.anterior, 0) as anterior,
               coalesce(m.entradas, 0) as entradas, coalesce(m.saidas, 0) as saidas, coalesce(m.final, 0) as final,
               coalesce(m.abertura, 0) as abertura
          from descon_detalhe dd
          join descon c on c.conta = dd.conta
          left join tabempresa e on e.empresa = c.empresa
          left join tabunidade u on u.codlo = c.codlocc
          left join (%2
          ) m on m.conta = dd.conta and m.contad = dd.contad)")
            .arg(sqlChaveContaTCE(QStringLiteral("dd"), QStringLiteral("c"), DadosAusentes::Padroes).colunas(),
                 movimentos());
    return QStringLiteral(R"(
        select t.*,
               dense_rank() over (order by %1) as grupoconta,
               dense_rank() over (order by %1, %3) as grupofonte,
               dense_rank() over (order by %2) as grupounidade,
               dense_rank() over (order by %2, %3) as grupofonteunidade
          from (%4
          ) t)")
        .arg(QLatin1StringView(kContaTCE), QLatin1StringView(kUnidade), QLatin1StringView(kFonte), subconta);
}

// The sums of one group of sub-accounts.
struct Grupo {
    int linha = 0;           // its first sub-account, whose columns name the group
    bool daEntidade = false; // only the groups that hold a sub-account of the run's entity are written
    // Records 10 and 11.
    Decimal saldoinicial, anterior, entradas, saidas, final;
    // Records 90 and 91, per kind of account: at the start of the exercise (every movement of 1
    // January) and at the end of the month.
    Decimal abertura[3], finalDaEspecie[3];
};

// The groups of a way of summing, by the number of the group they are listed under (the court
// account of records 11, the unit of records 91; 0 for records 10 and 90) and their own number,
// which is their order in the file.
using Grupos = std::map<std::pair<qint64, qint64>, Grupo>;

int indiceEspecie(const QString& especie)
{
    return especie == u"C" ? 0 : especie == u"B" ? 1 : 2;
}

// Sums the sub-accounts that `incluir` admits into the groups of column `grupo`, listed under
// those of column `sob` (none when empty).
template <typename Filtro>
Grupos agrupar(const ConjuntoDados& subcontas, const char* grupo, const char* sob, qint64 entidade, Filtro incluir)
{
    const int cGrupo = subcontas.coluna(QLatin1StringView(grupo));
    const int cSob = *sob ? subcontas.coluna(QLatin1StringView(sob)) : -1;
    Grupos grupos;
    for (const Linha s : subcontas) {
        if (!incluir(s))
            continue;
        const std::pair chave{cSob < 0 ? qint64(0) : s[cSob].inteiro(), s[cGrupo].inteiro()};
        auto [it, novo] = grupos.try_emplace(chave);
        Grupo& g = it->second;
        if (novo)
            g.linha = s.indice();
        if (!s["empresa"].isNull() && s["empresa"].inteiro() == entidade)
            g.daEntidade = true;
        g.saldoinicial = g.saldoinicial + s["saldoinicial"].decimal();
        g.anterior = g.anterior + s["anterior"].decimal();
        g.entradas = g.entradas + s["entradas"].decimal();
        g.saidas = g.saidas + s["saidas"].decimal();
        g.final = g.final + s["final"].decimal();
        const int especie = indiceEspecie(s["especie"].texto());
        g.abertura[especie] = g.abertura[especie] + s["abertura"].decimal();
        g.finalDaEspecie[especie] = g.finalDaEspecie[especie] + s["final"].decimal();
    }
    return grupos;
}

// The groups listed under group `pai`, in order.
std::vector<const Grupo*> sob(const Grupos& grupos, qint64 pai)
{
    std::vector<const Grupo*> r;
    for (auto it = grupos.lower_bound({pai, 0}); it != grupos.end() && it->first.first == pai; ++it)
        if (it->second.daEntidade)
            r.push_back(&it->second);
    return r;
}

QString valor(const Decimal& d)
{
    return TDMArqs::Arredonda_ret_String(d, 2);
}

bool negativo(const Decimal& d)
{
    return d.arredondado(2).negativo();
}

const char* const kManutencao = "Entre no Módulo Contas > Menu Conta Corrente > 1 - Manutenção e informe";
const char* const kAjuste = "Entre no Módulo Contas > Menu Conta Corrente > 1 - Manutenção e efetue o devido ajuste";

// The accounts whose bank details the court must have: all but those of the suite's cash
// accounts ("3111").
void verificarCadastro(TDMArqs& a)
{
    ConjuntoDados contas;
    a.Abrir(contas, QStringLiteral(R"(
        select c.conta, c.agencia_xml, c.conta_xml, c.dv_conta_xml, c.codlocc
          from descon c
         where c.empresa = :entidade and coalesce(c.balco, '') not starting with '3111'
         order by c.conta)"));
    const QString manutencao = QString::fromUtf8(kManutencao);
    for (const Linha c : contas) {
        const QString conta = c["conta"].texto();
        if (Empty(c["agencia_xml"].texto()))
            a.erro(QStringLiteral("M.CTB.0001"), QStringLiteral("Campo \"Agência\" Inválido"),
                   QStringLiteral("Campo \"Agência\" do ZOR não pode ser vazio para a Conta Bancária ") + conta,
                   manutencao);
        if (Empty(c["conta_xml"].texto()))
            a.erro(QStringLiteral("M.CTB.0002"), QStringLiteral("Campo \"Conta Corrente\" Inválido"),
                   QStringLiteral("Campo \"Conta Corrente\" do ZOR não pode ser vazio para a Conta Bancária ") + conta,
                   manutencao);
        if (Empty(c["dv_conta_xml"].texto()))
            a.erro(
                QStringLiteral("M.CTB.0003"), QStringLiteral("Campo \"Digito da Conta Corrente\" Inválido"),
                QStringLiteral("Campo \"Digito da Conta Corrente\" do ZOR não pode ser vazio para a Conta Bancária ") +
                    conta,
                manutencao);
        if (c["codlocc"].isNull())
            a.erro(QStringLiteral("M.CTB.0004"), QStringLiteral("Campo \"Unidade Executora\" Inválido"),
                   QStringLiteral("Campo \"Unidade Executora\" da Conta Bancária ") + conta +
                       QStringLiteral(" não pode ser vazio"),
                   manutencao);
    }
}

// The account's key as records 10 and 11 write it; a missing check digit ("-1") is a blank.
ValoresBloco contaTCE(const Linha& l)
{
    return {l["banco"], l["agencia"], l["conta"], l["dvconta"].texto().remove(QStringLiteral("-1")), l["tipoconta"]};
}

// The balances of records 90 and 91: cash, bank and investment at the start of the exercise,
// then at the end of the month.
ValoresBloco saldos(const Grupo& g)
{
    return {valor(g.abertura[0]),       valor(g.abertura[1]),       valor(g.abertura[2]),
            valor(g.finalDaEspecie[0]), valor(g.finalDaEspecie[1]), valor(g.finalDaEspecie[2])};
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteCTB()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("CTB"), 96, {
        {QStringLiteral("10"), {
            {"tipoRegistro",  N,          2},
            {"codorgao",      N,          2},
            {"codunidade",    N,          2},
            blocoContaTCE(),
            {"saldoinicial",  V,         13},
            {"vlrentrada",    V,         13},
            {"vlrsaida",      V,         13},
            {"vlrsaldofinal", V,         13},
            {"filler",        S,         10},
            {"Seq",           N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",      N,          2},
            {"CODORGAO",          N,          2},
            {"CODUNIDADE",        N,          2},
            blocoContaTCE(),
            {"codFonteRecurso", N,          6},
            {"SALDOINICIAL",      V,         13},
            {"VLRENTRADA",        V,         13},
            {"VLRSAIDA",          V,         13},
            {"VLRSALDOFINAL",     V,         17},
            {"Seq",               N,          6},
        }},
        {QStringLiteral("90"), {
            {"tipoRegistro",           N,          2},
            {"CodOrgao",               N,          2},
            {"CodUnidade",             N,          2},
            {"SaldoExercAntCaixa",     V,         13},
            {"SaldoExercAntBanco",     V,         13},
            {"SaldoExercAntAplicacao", V,         13},
            {"SaldoMesSegCaixa",       V,         13},
            {"SaldoMesSegBanco",       V,         13},
            {"SaldoMesSegAplicacao",   V,         13},
            {"filler",                 S,          6},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("91"), {
            {"tipoRegistro",           N,          2},
            {"CodOrgao",               N,          2},
            {"CodUnidade",             N,          2},
            {"codFonteRecurso",      N,          6},
            {"SaldoExercAntCaixa",     V,         13},
            {"SaldoExercAntBanco",     V,         13},
            {"SaldoExercAntAplicacao", V,         13},
            {"SaldoMesSegCaixa",       V,         13},
            {"SaldoMesSegBanco",       V,         13},
            {"SaldoMesSegAplicacao",   V,         13},
            {"Seq",                    N,          6},
        }},
    }};
    return l;
}
// clang-format on

void CTB(TDMArqs& a, const ContextoGeracao& ctx)
{
    const PeriodoMes& p = ctx.periodo;
    verificarCadastro(a);

    ConjuntoDados subcontasDoMes;
    a.SQL(subcontasDoMes, subcontas(), {{QStringLiteral("inicioExercicio"), QDate(p.inicio().year(), 1, 1)}});
    auto identificada = [](const Linha& s) { return s["identificada"].inteiro() == 1; };
    auto todas = [](const Linha&) { return true; };
    // Records 10 of the open accounts; records 11 per fund source, of closed accounts too.
    const Grupos contas = agrupar(subcontasDoMes, "grupoconta", "", ctx.entidade,
                                  [&](const Linha& s) { return identificada(s) && s["aberta"].inteiro() == 1; });
    const Grupos fontes = agrupar(subcontasDoMes, "grupofonte", "grupoconta", ctx.entidade, identificada);
    const Grupos unidades = agrupar(subcontasDoMes, "grupounidade", "", ctx.entidade, todas);
    const Grupos fontesDaUnidade = agrupar(subcontasDoMes, "grupofonteunidade", "grupounidade", ctx.entidade, todas);
    // In January the opening balance is the one the sub-accounts carry, in the other months the
    // sum of the movements before the month.
    const bool janeiro = p.mes == u"01";
    auto inicial = [janeiro](const Grupo& g) { return janeiro ? g.saldoinicial : g.anterior; };

    const QString ajuste = QString::fromUtf8(kAjuste);
    const QString manutencao = QString::fromUtf8(kManutencao);
    for (const Grupo* c : sob(contas, 0)) {
        const Linha l = subcontasDoMes[c->linha];
        const QString conta = l["conta"].texto() + u'-' + l["dvconta"].texto();
        if (negativo(inicial(*c)))
            a.erro(QStringLiteral("M.CTB.0005"), QStringLiteral("Campo \"Saldo Inicial\" Inválido"),
                   QStringLiteral("Campo \"Saldo Inicial\" não pode ser vazio para a Conta Bancária ") + conta, ajuste);
        if (negativo(c->final))
            a.erro(QStringLiteral("M.CTB.0006"), QStringLiteral("Campo \"Saldo Final\" Inválido"),
                   QStringLiteral("Campo \"Saldo Final\" não pode ser vazio para a Conta Bancária ") + conta, ajuste);
        a.gravar(u"10", {l["codorgao"], l["codunidade"], contaTCE(l), valor(inicial(*c)), valor(c->entradas),
                         valor(c->saidas), valor(c->final)});

        for (const Grupo* g : sob(fontes, l["grupoconta"].inteiro())) {
            const Linha f = subcontasDoMes[g->linha];
            const QString fonte = f["fongrupo"].texto() + u'.' + f["foncodigo"].texto() + u'.' + f["vingrupo"].texto();
            const QString naConta = conta + QStringLiteral(" fonte: ") + fonte;
            if (janeiro && !inicial(*g).arredondado(2).zero() && f["fongrupo"].texto() != u"2")
                a.erro(
                    QStringLiteral("M.CTB.0007"), QStringLiteral("Campo \"Fonte de Recurso x Saldo Inicial\" Inválido"),
                    QStringLiteral("Não pode haver Saldo Inicial para a fonte diferente de \"2\" - Conta Bancária ") +
                        naConta,
                    manutencao);
            if (negativo(inicial(*g)))
                a.erro(QStringLiteral("M.CTB.0008"), QStringLiteral("Campo \"Saldo Inicial\" Inválido"),
                       QStringLiteral("Saldo Inicial não pode ser negativo - Conta Bancária ") + naConta, manutencao);
            if (negativo(g->final))
                a.erro(QStringLiteral("M.CTB.0009"), QStringLiteral("Campo \"Saldo Final\" Inválido"),
                       QStringLiteral("Saldo Final não pode ser negativo - Conta Bancária ") + naConta, manutencao);
            a.gravar(u"11", {f["codorgao"], f["codunidade"], contaTCE(f), codFonteRecurso(f), valor(inicial(*g)),
                             valor(g->entradas), valor(g->saidas), valor(g->final)});
        }
    }

    // The balances of each budget unit, and of each of its fund sources.
    for (const Grupo* u : sob(unidades, 0)) {
        const Linha l = subcontasDoMes[u->linha];
        a.gravar(u"90", {l["codorgao"], l["codunidade"], saldos(*u)});
        for (const Grupo* g : sob(fontesDaUnidade, l["grupounidade"].inteiro())) {
            const Linha f = subcontasDoMes[g->linha];
            a.gravar(u"91", {f["codorgao"], f["codunidade"], codFonteRecurso(f), saldos(*g)});
        }
    }
}
