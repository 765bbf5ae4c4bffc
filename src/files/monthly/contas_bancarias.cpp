#include "contas_bancarias.h"

#include "conta_bancaria.h"
#include "contexto.h"
#include "fonte_recurso.h"
#include "funcoes.h"
#include "tdmarqs.h"

#include <QDate>
#include <QStringList>

namespace {

// The court account of a sub-account: its entity's and unit's court codes (0 when missing) and
// its bank-account key with the defaults that keep accounts without details together.
const QStringList kContaTCE = {"codorgao", "codunidade", "banco", "agencia", "conta", "dvconta", "tipoconta"};
const QStringList kFonte = {"fongrupo", "foncodigo", "vingrupo"};

// One row per sub-account (dd) of an account (c), with the court account it belongs to, its
// fund source, its kind (cash "C", investment "A", bank "B"), whether the account is open at the
// end of the month and whether it has its entity and unit, its balance at the start of the
// exercise, and the sums of its movements (ordcai) that the file reports:
//   anterior  movements counted, of the months before the month
//   entradas  inflows counted of the month, 1 January's excepted
//   saidas    outflows counted of the month, 1 January's excepted
//   final     movements counted up to the month
//   abertura  every movement of 1 January
// A movement counts unless its document is withheld money ("DESCON") or its text revenue
// withheld ("RECEITA DESC"). Movements after the month add to none of the sums, so they are not
// read.
QString subcontas()
{
    const QString contado = QStringLiteral("coalesce(o.cheqn, '') not containing 'DESCON' and "
                                           "upper(coalesce(o.nome, '')) not containing 'RECEITA DESC'");
    const QString doMes =
        QStringLiteral("%1 and %2 and o.dtlan > :inicioExercicio").arg(contado, sqlNoMes(QStringLiteral("o.dtlan")));
    const QString credi = QStringLiteral("coalesce(o.credi, 0)");
    const QString debit = QStringLiteral("coalesce(o.debit, 0)");
    auto soma = [](const QString& condicao, const QString& valor) {
        return QStringLiteral("sum(case when %1 then %2 else 0 end)").arg(condicao, valor);
    };
    const QString movimento = credi + QStringLiteral(" - ") + debit;
    const QString movimentos =
        QStringLiteral(R"(
            select o.conta, o.contad, %1 as anterior, %2 + %3 as entradas, %4 + %5 as saidas, %6 as final,
                   %7 as abertura
              from ordcai o
             where o.dtlan <= :fimMes
             group by o.conta, o.contad)")
            .arg(soma(contado + QStringLiteral(" and extract(month from o.dtlan) < :mes"), movimento),
                 soma(doMes + QStringLiteral(" and ") + credi + QStringLiteral(" > 0"), credi),
                 soma(doMes + QStringLiteral(" and ") + debit + QStringLiteral(" < 0"), u'-' + debit),
                 soma(doMes + QStringLiteral(" and ") + debit + QStringLiteral(" > 0"), debit),
                 soma(doMes + QStringLiteral(" and ") + credi + QStringLiteral(" < 0"), u'-' + credi),
                 soma(contado + QStringLiteral(" and extract(month from o.dtlan) <= :mes"), movimento),
                 soma(QStringLiteral("o.dtlan = :inicioExercicio"), movimento));
    return QStringLiteral(R"(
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
        .arg(sqlChaveContaTCE(QStringLiteral("dd"), QStringLiteral("c"), DadosAusentes::Padroes).colunas(), movimentos);
}

// The sub-accounts summed per `colunas`: the groups that hold a sub-account of the run's
// entity, with every sub-account of the same group counted, of whatever entity.
QString somadas(const QString& subcontas, const QString& condicao, const QStringList& colunas, const QString& somas)
{
    const QString lista = colunas.join(QStringLiteral(", "));
    return QStringLiteral(R"(
        select %1, %2
          from (%3
          ) t
         where %4
         group by %1
        having max(case when empresa = :entidade then 1 else 0 end) = 1
         order by %1)")
        .arg(lista, somas, subcontas, condicao);
}

// The balances of records 10 and 11; in January the opening balance is the one the sub-accounts
// carry, in the other months the sum of the movements before the month.
QString somasDaConta(const PeriodoMes& p)
{
    return QStringLiteral("sum(%1) as saldoinicial, sum(entradas) as vlrentrada, sum(saidas) as vlrsaida, "
                          "sum(final) as vlrsaldofinal")
        .arg(p.mes == u"01" ? QStringLiteral("saldoinicial") : QStringLiteral("anterior"));
}

// The balances of records 90 and 91, per kind of account: at the start of the exercise (every
// movement of 1 January) and at the end of the month.
QString somasDaUnidade()
{
    QStringList s;
    for (const auto& [coluna, valor] : {std::pair{"saldoexercant", "abertura"}, std::pair{"saldomesseg", "final"}})
        for (const auto& [especie, nome] :
             {std::pair{"C", "caixa"}, std::pair{"B", "banco"}, std::pair{"A", "aplicacao"}})
            s << QStringLiteral("sum(case when especie = '%1' then %2 else 0 end) as %3%4")
                     .arg(QLatin1StringView(especie), QLatin1StringView(valor), QLatin1StringView(coluna),
                          QLatin1StringView(nome));
    return s.join(QStringLiteral(", "));
}

QString valor(const Campo& c)
{
    return TDMArqs::Arredonda_ret_String(c.decimal(), 2);
}

bool negativo(const Campo& c)
{
    return c.decimal().arredondado(2).negativo();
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

// The balances of records 90 and 91.
ValoresBloco saldos(const Linha& l)
{
    return {valor(l["saldoexercantcaixa"]), valor(l["saldoexercantbanco"]), valor(l["saldoexercantaplicacao"]),
            valor(l["saldomessegcaixa"]),   valor(l["saldomessegbanco"]),   valor(l["saldomessegaplicacao"])};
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

    const QString subcontasDoMes = subcontas();
    const QString daConta = somasDaConta(p);
    const Parametros parametros{{QStringLiteral("inicioExercicio"), QDate(p.inicio().year(), 1, 1)}};
    ConjuntoDados contas;
    a.SQL(contas, somadas(subcontasDoMes, QStringLiteral("identificada = 1 and aberta = 1"), kContaTCE, daConta),
          parametros);
    // Per fund source, closed accounts too.
    ConjuntoDados fontes;
    a.Abrir(fontes, somadas(subcontasDoMes, QStringLiteral("identificada = 1"), kContaTCE + kFonte, daConta),
            parametros);
    ConjuntoDados unidades;
    a.Abrir(unidades, somadas(subcontasDoMes, QStringLiteral("1 = 1"), {"codorgao", "codunidade"}, somasDaUnidade()),
            parametros);
    ConjuntoDados fontesDaUnidade;
    a.Abrir(fontesDaUnidade,
            somadas(subcontasDoMes, QStringLiteral("1 = 1"), QStringList{"codorgao", "codunidade"} + kFonte,
                    somasDaUnidade()),
            parametros);

    const QString ajuste = QString::fromUtf8(kAjuste);
    const QString manutencao = QString::fromUtf8(kManutencao);
    for (const Linha l : contas) {
        const QString conta = l["conta"].texto() + u'-' + l["dvconta"].texto();
        if (negativo(l["saldoinicial"]))
            a.erro(QStringLiteral("M.CTB.0005"), QStringLiteral("Campo \"Saldo Inicial\" Inválido"),
                   QStringLiteral("Campo \"Saldo Inicial\" não pode ser vazio para a Conta Bancária ") + conta, ajuste);
        if (negativo(l["vlrsaldofinal"]))
            a.erro(QStringLiteral("M.CTB.0006"), QStringLiteral("Campo \"Saldo Final\" Inválido"),
                   QStringLiteral("Campo \"Saldo Final\" não pode ser vazio para a Conta Bancária ") + conta, ajuste);
        a.gravar(u"10", {l["codorgao"], l["codunidade"], contaTCE(l), valor(l["saldoinicial"]), valor(l["vlrentrada"]),
                         valor(l["vlrsaida"]), valor(l["vlrsaldofinal"])});

        fontes.filtrar(
            {"codorgao", "codunidade", "banco", "agencia", "conta", "dvconta", "tipoconta"},
            {l["codorgao"], l["codunidade"], l["banco"], l["agencia"], l["conta"], l["dvconta"], l["tipoconta"]});
        for (const Linha f : fontes) {
            const QString fonte = f["fongrupo"].texto() + u'.' + f["foncodigo"].texto() + u'.' + f["vingrupo"].texto();
            const QString naConta = conta + QStringLiteral(" fonte: ") + fonte;
            if (p.mes == u"01" && !f["saldoinicial"].decimal().arredondado(2).zero() && f["fongrupo"].texto() != u"2")
                a.erro(
                    QStringLiteral("M.CTB.0007"), QStringLiteral("Campo \"Fonte de Recurso x Saldo Inicial\" Inválido"),
                    QStringLiteral("Não pode haver Saldo Inicial para a fonte diferente de \"2\" - Conta Bancária ") +
                        naConta,
                    manutencao);
            if (negativo(f["saldoinicial"]))
                a.erro(QStringLiteral("M.CTB.0008"), QStringLiteral("Campo \"Saldo Inicial\" Inválido"),
                       QStringLiteral("Saldo Inicial não pode ser negativo - Conta Bancária ") + naConta, manutencao);
            if (negativo(f["vlrsaldofinal"]))
                a.erro(QStringLiteral("M.CTB.0009"), QStringLiteral("Campo \"Saldo Final\" Inválido"),
                       QStringLiteral("Saldo Final não pode ser negativo - Conta Bancária ") + naConta, manutencao);
            a.gravar(u"11", {f["codorgao"], f["codunidade"], contaTCE(f), codFonteRecurso(f), valor(f["saldoinicial"]),
                             valor(f["vlrentrada"]), valor(f["vlrsaida"]), valor(f["vlrsaldofinal"])});
        }
    }

    // The balances of each budget unit, and of each of its fund sources.
    for (const Linha u : unidades) {
        a.gravar(u"90", {u["codorgao"], u["codunidade"], saldos(u)});
        fontesDaUnidade.filtrar({"codorgao", "codunidade"}, {u["codorgao"], u["codunidade"]});
        for (const Linha f : fontesDaUnidade)
            a.gravar(u"91", {f["codorgao"], f["codunidade"], codFonteRecurso(f), saldos(f)});
    }
}
