/*
 * Writes the multi-year plan's files of the annual set: programmes (PRO) and actions with their
 * targets (AMP). Both read the plan's actions valid on the exercise's first day through kAcoes,
 * summing the final targets and amounts of the plan's four years. Both join the registers for
 * names, texts and court codes. Before each record is written, some of its required texts are
 * checked, and each empty one is reported with a code and where to fill it in.
 */
#include "programas_loa.h"

#include "contexto.h"
#include "funcoes.h"
#include "tdmarqs.h"
#include "unidades_loa.h"

#include <QDate>

namespace {

// The plan's actions valid on the exercise's first day, one row per action and allocation.
const char* const kAcoes = "ppa_lista_acoes('A', :inicioExercicio) a";

// Binds :inicioExercicio in kAcoes to January 1st of the exercise's year. An exercise that is not
// a number makes toInt give 0, and QDate treats year 0 as invalid.
Parametros inicioExercicio(const ContextoGeracao& ctx)
{
    return {{QStringLiteral("inicioExercicio"), QDate(ctx.exercicio().toInt(), 1, 1)}};
}

// "O campo "Público Alvo" do Programa 0003 não pode ser vazio".
QString campoVazio(const QString& campo, const QString& programa, const QString& acao = {})
{
    // acao, when given, follows the programme number directly, so it must start with its own
    // space, as AMP's " nroProjativ 2001" does.
    return QStringLiteral("O campo \"") + campo + QStringLiteral("\" do Programa ") + programa + acao +
           QStringLiteral(" não pode ser vazio");
}

} // namespace

// clang-format off
const LeiauteArquivo& leiautePRO_LOA()
{
    using namespace leiaute;
    // 423 is the record's width: 2+4+1+50+300, four values of 15, and the 6-digit Seq.
    static const LeiauteArquivo l{QStringLiteral("PRO"), 423, {
        {QStringLiteral("10"), {
            {"tipoRegistro", N,          2},
            {"programa",     N,          4},
            {"tipo",         N,          1},
            {"nomeprograma", S,         50},
            {"objetivo",     S,        300},
            {"ano1",         V,         15},
            {"ano2",         V,         15},
            {"ano3",         V,         15},
            {"ano4",         V,         15},
            {"Seq",          N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteAMP_LOA()
{
    using namespace leiaute;
    // 608 is the sum of the widths: 200, 100, 100 and 60 for the texts, eight values of 15, and 38
    // for the codes and Seq.
    static const LeiauteArquivo l{QStringLiteral("AMP"), 608, {
        {QStringLiteral("10"), {
            {"tipoRegistro",      N,          2},
            {"programa",          N,          4},
            {"codorgao",          N,          2},
            {"codunidade",        N,          2},
            {"codfuncao",         N,          2},
            {"codsubfuncao",      N,          3},
            {"naturezaAcao",      N,          1},
            {"nroProjativ",       N,          3},
            {"esfera",            N,          1},
            {"descAcaoDetalhada", S,        200},
            {"publicoalvo",       S,        100},
            {"produto",           S,        100},
            {"descAcaoReduzida",  S,         60},
            {"unidademedida",     N,          2},
            {"meta1",             V,         15},
            {"meta2",             V,         15},
            {"meta3",             V,         15},
            {"meta4",             V,         15},
            {"ano1",              V,         15},
            {"ano2",              V,         15},
            {"ano3",              V,         15},
            {"ano4",              V,         15},
            {"Seq",               N,          6},
        }},
    }};
    return l;
}
// clang-format on

void PRO_LOA(TDMArqs& a, const ContextoGeracao& ctx)
{
    // An action whose programme is not registered is written all the same, its programme's
    // objective empty.
    ConjuntoDados programas;
    // Groups per programme, name, objective and type, summing the actions' final amounts per plan
    // year. The objective is cut to 300 characters to fit its field. A programme whose tipo is not
    // 'P', including one with no tabprogramma row, gets type 2.
    a.SQL(programas,
          QStringLiteral(R"(
        select a.programa, a.nomeprograma, cast(substring(p.objetivo from 1 for 300) as varchar(300)) as objetivo,
               case when p.tipo = 'P' then 1 else 2 end as tipo,
               sum(a.ano1_final) as ano1, sum(a.ano2_final) as ano2, sum(a.ano3_final) as ano3,
               sum(a.ano4_final) as ano4
          from %1
          left join tabprograma p on p.programa = a.programa
         group by 1, 2, 3, 4
         order by 1, 2, 3, 4)")
              .arg(QLatin1StringView(kAcoes)),
          inicioExercicio(ctx));
    for (const Linha p : programas) {
        // An empty objective reports L.0016 and points to the programme table, where it is kept.
        if (Empty(p["objetivo"].texto()))
            a.erro(QStringLiteral("L.0016"), QStringLiteral("Objetivo do Programa Inválido"),
                   campoVazio(QStringLiteral("Objetivo"), p["programa"]),
                   QStringLiteral("Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e "
                                  "informe"));
        a.gravar(u"10", {p["programa"], p["tipo"], p["nomeprograma"], p["objetivo"], p["ano1"], p["ano2"], p["ano3"],
                         p["ano4"]});
    }
}

void AMP_LOA(TDMArqs& a, const ContextoGeracao& ctx)
{
    // An action missing its programme, entity, unit or action row is written all the same: its
    // missing codes as zeros, its missing texts logged.
    ConjuntoDados acoes;
    // Gives one row per action key, summing targets and amounts over the action's rows. projativ
    // is split: its first character is the nature and up to four more are the number, so '2001'
    // gives natureza '2' and nroprojativ '001'. Public and indicator are cut to 100 characters.
    a.SQL(acoes,
          QStringLiteral(R"(
        select a.programa, e.codaudesp as codorgao, u.codaudesp as codunidade, a.funcao, a.subfuncao,
               substring(a.projativ from 1 for 1) as natureza, substring(a.projativ from 2 for 4) as nroprojativ,
               substring(a.esfera from 1 for 1) as esfera, a.nomeprojativ,
               substring(p.publico from 1 for 100) as publico, substring(t.indicador from 1 for 100) as indicador,
               t.codcadunimedida as unidademedida,
               sum(a.meta1_final) as meta1, sum(a.meta2_final) as meta2, sum(a.meta3_final) as meta3,
               sum(a.meta4_final) as meta4, sum(a.ano1_final) as ano1, sum(a.ano2_final) as ano2,
               sum(a.ano3_final) as ano3, sum(a.ano4_final) as ano4
          from %1
          left join tabprograma p on p.programa = a.programa
          left join tabempresa e on e.empresa = a.empresa
          left join %2 u on u.poder = a.poder and u.orgao = a.orgao and u.unidade = a.unidade
          left join tabprojativ t on t.projativ = a.projativ
         group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12
         order by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)")
              .arg(QLatin1StringView(kAcoes), sqlUnidadePorCodigos()),
          inicioExercicio(ctx));
    // Guidance shared by the two checks below on the indicator and its unit, both read from the
    // action table tabprojativ.
    const QString indicador = QStringLiteral(
        "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial\" e "
        "informe");
    for (const Linha l : acoes) {
        const QString programa = l["programa"];
        // Names the action in the messages by nature and then number, as in " nroProjativ 2001".
        const QString acao = QStringLiteral(" nroProjativ ") + l["natureza"].texto() + l["nroprojativ"].texto();
        if (Empty(l["esfera"].texto()))
            a.erro(QStringLiteral("L.0017"), QStringLiteral("Objetivo do Programa Inválido"),
                   campoVazio(QStringLiteral("Objetivo"), programa),
                   QStringLiteral("Entre no \"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe"));
        if (Empty(l["publico"].texto()))
            a.erro(QStringLiteral("L.0018"), QStringLiteral("Público Alvo do Programa Inválido"),
                   campoVazio(QStringLiteral("Público Alvo"), programa),
                   QStringLiteral("Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e "
                                  "informe"));
        if (Empty(l["indicador"].texto()))
            a.erro(QStringLiteral("L.0019"), QStringLiteral("Indicador da Ação Inválido"),
                   campoVazio(QStringLiteral("Indicador da Ação (Produto)"), programa, acao), indicador);
        if (Empty(l["unidademedida"].texto()))
            a.erro(QStringLiteral("L.0019"), QStringLiteral("Unidade de Medida do Indicador da Ação Inválido"),
                   campoVazio(QStringLiteral("Unidade de Medida do Indicador da Ação (Produto)"), programa, acao),
                   indicador);
        // Values go in the layout's order. The action's name fills both the detailed (200) and the
        // short (60) descriptions, and the indicator fills produto.
        a.gravar(u"10",
                 {programa,           l["codorgao"], l["codunidade"],   l["funcao"],  l["subfuncao"], l["natureza"],
                  l["nroprojativ"],   l["esfera"],   l["nomeprojativ"], l["publico"], l["indicador"], l["nomeprojativ"],
                  l["unidademedida"], l["meta1"],    l["meta2"],        l["meta3"],   l["meta4"],     l["ano1"],
                  l["ano2"],          l["ano3"],     l["ano4"]});
    }
}
