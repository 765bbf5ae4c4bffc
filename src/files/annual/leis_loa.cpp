/*
 * Writes three annual files about the laws behind the budget: LPP (the multi-year plan law and its
 * amendments), LDO (the guidelines law, its fiscal targets and its revenue schedule by two-month
 * periods) and LOC (the budget law's parameters). Each check's messages sit in constant tables, so
 * a check is a loop over data. verificarLei and leiDoModulo serve both LPP and LDO, whose records
 * 10 and 11 have the same shape. A problem is logged as an error or a warning and never stops a
 * record, so each generator writes its full set of records even when the data is missing.
 */
#include "leis_loa.h"

#include "contexto.h"
#include "funcoes.h"
#include "leis_planejamento.h"
#include "tdmarqs.h"

#include <QDate>

namespace {

// The four texts of one log entry, held as static C strings. The helpers below convert the code as
// Latin-1 and the other texts as UTF-8, because those carry accented letters.
struct Mensagem {
    const char* codigo;
    const char* descricao;
    const char* problema;
    const char* solucao;
};

// TDMArqs::erro logs at the line the next record will take. So every call here must come before
// the gravar of the record it concerns, or the entry points at the wrong line.
void erro(TDMArqs& a, const Mensagem& m)
{
    a.erro(QString::fromLatin1(m.codigo), QString::fromUtf8(m.descricao), QString::fromUtf8(m.problema),
           QString::fromUtf8(m.solucao));
}

// Same as erro above, but logged as a warning, with the same rule on ordering before gravar.
void advertencia(TDMArqs& a, const Mensagem& m)
{
    a.advertencia(QString::fromLatin1(m.codigo), QString::fromUtf8(m.descricao), QString::fromUtf8(m.problema),
                  QString::fromUtf8(m.solucao));
}

// What a law's row must have, each with its message, in the order they are checked: its number,
// date, kind, vehicle and date of publication, then a number of four characters at most.
struct VerificacoesLei {
    // Indexed in step with the column list in verificarLei: index 0 goes with "lei", index 4 with
    // "dtpubl". Reordering one without the other attaches messages to the wrong column.
    Mensagem vazios[5];
    // Checked only after the emptiness checks, so an empty number, of size 0, never triggers it as
    // well.
    Mensagem numeroLongo;
};

// clang-format off
const char* const kSolucaoPPA = "Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei do PPA\" e informe";
// Used when the plan has no law row at all. L.0004 below has the same texts but covers a row whose
// number is empty, so the two cases keep separate codes.
const Mensagem kSemLeiPPA{"L.0003", "Lei do PPA inválida", "A Lei do PPA não foi informada", kSolucaoPPA};
const VerificacoesLei kLeiPPA{
    {
        {"L.0004", "Lei do PPA inválida", "A Lei do PPA não foi informada", kSolucaoPPA},
        {"L.0005", "Data da Lei do PPA inválida", "A Data da Lei do PPA não foi informada", kSolucaoPPA},
        {"L.0006", "Tipo de Publicação da Lei do PPA inválido",
         "O Tipo de Publicação da Lei do PPA não foi informado", kSolucaoPPA},
        {"L.0007", "Veículo de Publicação da Lei do PPA inválido",
         "O Veículo de Publicação da Lei do PPA não foi informado", kSolucaoPPA},
        {"L.0008", "Data da Lei de Publicação da Lei do PPA inválida",
         "A Data da Lei de Publicação da Lei do PPA não foi informada", kSolucaoPPA},
    },
    {"L.0009", "Lei do PPA inválida", "O número da lei deve possuir apenas 4 digitos", kSolucaoPPA},
};

const char* const kSolucaoAlteracao =
    "Entre no \"Módulo PPA e clique no menu Alterações > 01 - \"Alterações\" clique no botão \"Cad.Lei\" e informe";
// The amendment laws' checks, applied to every amendment row in LPP_LOA.
const VerificacoesLei kAlteracaoPPA{
    {
        {"L.0010", "Lei de Alteração do PPA inválida", "O número da Lei de Alteração do PPA não foi informada",
         kSolucaoAlteracao},
        {"L.0011", "Data de Lei de Alteração do PPA inválida", "A Data da Lei de Alteração do PPA não foi informada",
         kSolucaoAlteracao},
        {"L.0012", "Tipo de Publicação da Lei de Alteração do PPA inválido",
         "O Tipo de Publicação da Lei de Alteração do PPA não foi informado", kSolucaoAlteracao},
        {"L.0013", "Veículo de Publicação Lei de Alteração do PPA inválida",
         "O Veículo de Publicação da Lei de Alteração do PPA não foi informada", kSolucaoAlteracao},
        {"L.0014", "Data de Publicação da Lei de Alteração do PPA inválida",
         "A Data de Publicação da Lei de Alteração do PPA não foi informada", kSolucaoAlteracao},
    },
    {"L.0015", "Lei de Alteração do PPA inválida", "O número da Lei de Alteração do PPA deve possuir apenas 4 digitos",
     kSolucaoAlteracao},
};

// Used by leiDoModulo when the guidelines module has no law row.
const Mensagem kSemLeiLDO{"L.0020", "Lei da LDO inválida", "A Lei da LDO não foi informada",
    "Entre no \"Módulo PPA e clique no menu LDO > 02 - Lei LDO\" e informe"};
const VerificacoesLei kLeiLDO{
    {
        {"L.0021", "Lei da LDO inválida", "A Lei da LDO não foi informada",
         "Entre no \"Módulo PPA e clique no menu PPA > 02 - Lei LDO\" e informe"},
        {"L.0022", "Data da Lei da LDO inválida", "A Data da Lei da LDO não foi informada",
         "Entre no \"Módulo PPA e clique no menu LDO > 02 - Lei LDO\" e informe"},
        {"L.0023", "Tipo de Publicação da Lei da LDO inválido", "O Tipo de Publicação da Lei da LDO não foi informado",
         "Entre no \"Módulo PPA e clique no menu PPA > 02 - Lei LDO\" e informe"},
        {"L.0024", "Veículo de Publicação da Lei da LDO inválido",
         "O Veículo de Publicação da Lei da LDO não foi informado",
         "Entre no \"Módulo PPA e clique no menu LDO > 02 - Lei LDO\" e informe"},
        {"L.0025", "Data da Lei de Publicação da Lei da LDO inválida",
         "A Data da Lei de Publicação da Lei da LDO não foi informada",
         "Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei LDO e informe"},
    },
    {"L.0026", "Lei da LDO inválida", "O número da lei deve possuir apenas 4 digitos",
     "Entre no \"Módulo PPA e clique no menu LDO > 02 - \"Lei LDO\" e informe"},
};

// The fiscal targets of record 20, by their code in ldo_meta, each with its warning when zero.
const char* const kSolucaoMetas = "Entre no Módulo PPA e clique no menu \"LDO > 05 - Digitação da LDO\" e informe";
// Drives only the warnings. The values of record 20 are listed one by one in LDO_LOA's gravar, and
// each code here needs a matching "meta<code>" column in its query.
const struct {
    int cod;
    Mensagem zero;
} kMetas[] = {
    {1, {"L.0027", "Metas Fiscal LDO",
         "Valor Corrente da Receita (Receita Total) não foi informado para o Exercício Atual", kSolucaoMetas}},
    {3, {"L.0028", "Metas Fiscal LDO",
         "Valor Corrente da Despesa (Despesa Total) não foi informado para o Exercício Atual", kSolucaoMetas}},
    {5, {"L.0029", "Metas Fiscal LDO", "Valor do Resultado Primário não foi informado para o Exercício Atual",
         kSolucaoMetas}},
    {6, {"L.0030", "Metas Fiscal LDO", "Valor do Resultado Nominal não foi informado para o Exercício Atual",
         kSolucaoMetas}},
    {8, {"L.0031", "Metas Fiscal LDO",
         "Valor da Dívida Consolidada Líquida não foi informado para o Exercício Atual", kSolucaoMetas}},
};

// Logged as an error, not a warning, when the six two-month sums add up to zero.
const Mensagem kCronograma{"L.0032", "Cronograma de Arrecadação", "O cronograma de Arrecadação não foi calculado",
    "Entre no \"Módulo Orçamento e clique no menu \"03 - Cronograma > 03.02 - Previsão de Arrecdação\" e informe"};

// The budget law's parameters that LOC writes, each with its warning when empty.
const char* const kSolucaoParametros =
    "Entre no \"Módulo Orçamento e clique no menu \"07 - Parâmetros > 07.02 - Orçamentário\" e informe";
// Each column name is read from the paramorc row; the warnings are logged in table order.
const struct {
    const char* coluna;
    Mensagem vazio;
} kParametros[] = {
    {"perce", {"L.0033", "Parâmetros Orçamentário",
               "Percentual para autorização de abertura de crédito suplementar não informado", kSolucaoParametros}},
    {"percopcredaro", {"L.0034", "Parâmetros Orçamentário",
                       "Percentual para autorização de Operações de Crédito por Antecipação de Receita não informado",
                       kSolucaoParametros}},
    {"percopcredint", {"L.0035", "Parâmetros Orçamentário",
                       "Percentual para autorização de Operações de Crédito Interna não informado",
                       kSolucaoParametros}},
    {"tipopub_loa", {"L.0036", "Parâmetros Orçamentário", "Tipo de Publicação da Lei Orçamentária não informado",
                     kSolucaoParametros}},
    {"local_publicacao", {"L.0037", "Parâmetros Orçamentário",
                          "Local de Publicação da Lei Orçamentária não informado", kSolucaoParametros}},
    {"dtpublicacao", {"L.0038", "Parâmetros Orçamentário", "Data de Publicação da Lei Orçamentária não informado",
                      kSolucaoParametros}},
};
// clang-format on

// The checks of a law's row, where a value is empty only when it has no character at all.
void verificarLei(TDMArqs& a, const VerificacoesLei& v, const Linha& l)
{
    // Each empty column gives its own error. A row with all five empty logs five errors, and the
    // length check adds none because an empty number has size 0.
    const char* const colunas[] = {"lei", "dtlei", "tipopub", "veicpubl", "dtpubl"};
    for (int i = 0; i < 5; ++i)
        if (l[colunas[i]].texto().isEmpty())
            erro(a, v.vazios[i]);
    // The size counts characters as stored. A number of five characters such as "12345" logs
    // numeroLongo and is still passed to gravar.
    if (l["lei"].texto().size() > 4)
        erro(a, v.numeroLongo);
}

// Records 10 and 11, or 20 and 21, of a law: its number and date, then its publication.
void gravarLei(TDMArqs& a, const Linha& l, QStringView registroLei, QStringView registroPublicacao)
{
    // The number field takes numeroLei's text, built from the number and the law date's data().
    // The same date is passed whole as dtlei, formatted by its DSBarra type.
    a.gravar(registroLei, {numeroLei(l["lei"], l["dtlei"].data()), l["dtlei"]});
    // Type, vehicle and date of publication fill the second record of the pair in layout order.
    a.gravar(registroPublicacao, {l["tipopub"], l["veicpubl"], l["dtpubl"]});
}

// The plan law or the guidelines law, checked and written; without the law, its error and the
// two records in zeros and blanks.
void leiDoModulo(TDMArqs& a, const QString& modulo, const Mensagem& semLei, const VerificacoesLei& v)
{
    ConjuntoDados lei;
    abrirLeiPlanejamento(a, lei, modulo);
    // The error is logged before the records are written, so it names the line of record 10.
    if (lei.vazio()) {
        erro(a, semLei);
        // Empty values, one per field (two for record 10, three for record 11), so the count still
        // matches the layout when there is no data.
        a.gravar(u"10", {numeroLei({}, {}), {}});
        a.gravar(u"11", {{}, {}, {}});
        return;
    }
    // Only the first row is used, so the order that abrirLeiPlanejamento gives decides which law
    // is written.
    verificarLei(a, v, lei[0]);
    gravarLei(a, lei[0], u"10", u"11");
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteLPP_LOA()
{
    using namespace leiaute;
    // All four records are 318 wide: 2+6+8+296+6 for 10 and 20, and 2+2+300+8+6 for 11 and 21.
    static const LeiauteArquivo l{QStringLiteral("LPP"), 318, {
        {QStringLiteral("10"), {
            {"tipoRegistro", N,          2},
            {"nroLei",       N,          6},
            {"dtlei",        DSBarra,    8},
            {"filler",       S,        296},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro", N,          2},
            {"tipopub",      N,          2},
            {"veicpubl",     S,        300},
            {"dtpubl",       DSBarra,    8},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("20"), {
            {"tipoRegistro", N,          2},
            {"nroLei",       N,          6},
            {"dtlei",        DSBarra,    8},
            {"filler",       S,        296},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("21"), {
            {"tipoRegistro", N,          2},
            {"tipopub",      N,          2},
            {"veicpubl",     S,        300},
            {"dtpubl",       DSBarra,    8},
            {"Seq",          N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteLDO_LOA()
{
    using namespace leiaute;
    // Record 20 sums to 2+5×15+235+6 = 318, record 21 to 2+6×15+220+6 = 318. The fillers make up
    // the difference so every line has the same width.
    static const LeiauteArquivo l{QStringLiteral("LDO"), 318, {
        {QStringLiteral("10"), {
            {"tipoRegistro", N,          2},
            {"nroLei",       N,          6},
            {"dtlei",        DSBarra,    8},
            {"filler",       S,        296},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro", N,          2},
            {"tipopub",      N,          2},
            {"veicpubl",     S,        300},
            {"dtpubl",       DSBarra,    8},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("20"), {
            {"tipoRegistro", N,          2},
            {"metaRec",      V,         15},
            {"metaDesp",     V,         15},
            {"metaRP",       V,         15},
            {"metaRN",       V,         15},
            {"metaDCL",      V,         15},
            {"filler",       S,        235},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("21"), {
            {"tipoRegistro", N,          2},
            {"bim1",         V,         15},
            {"bim2",         V,         15},
            {"bim3",         V,         15},
            {"bim4",         V,         15},
            {"bim5",         V,         15},
            {"bim6",         V,         15},
            {"filler",       S,        220},
            {"Seq",          N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteLOC_LOA()
{
    using namespace leiaute;
    // Record 10 sums to 2+6+8+3×6+278+6 = 318; record 11 to 2+2+300+8+6 = 318.
    static const LeiauteArquivo l{QStringLiteral("LOC"), 318, {
        {QStringLiteral("10"), {
            {"tipoRegistro",      N,          2},
            {"nroLei",            N,          6},
            {"dtlei",             DSBarra,    8},
            {"PercSuplementacao", V,          6},
            {"percopcredaro",     V,          6},
            {"percopcredint",     V,          6},
            {"filler",            S,        278},
            {"Seq",               N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",     N,          2},
            {"meioPubLoa",       N,          2},
            {"local_publicacao", S,        300},
            {"dtpublicacao",     DSBarra,    8},
            {"Seq",              N,          6},
        }},
    }};
    return l;
}
// clang-format on

void LPP_LOA(TDMArqs& a, const ContextoGeracao& ctx)
{
    // The main law takes records 10 and 11. Each amendment then adds its own pair, 20 and 21,
    // after them.
    leiDoModulo(a, QStringLiteral("PPA"), kSemLeiPPA, kLeiPPA);

    // The amendments in force when the exercise begins.
    ConjuntoDados alteracoes;
    // :inicioExercicio is 1 January of the exercise year. Only amendments whose dtinialt is
    // strictly earlier count, so one starting on that day is left out. The distinct drops repeated
    // rows of the same law.
    a.Abrir(alteracoes, QStringLiteral(R"(
        select distinct p.lei, p.dtlei, p.tipopub, p.veicpubl, p.dtpubl
          from ppa_cadastro p
         where p.tipo_lanc = 'AL' and p.modulo = 'ALT' and p.dtinialt < :inicioExercicio
         order by p.dtlei, p.lei, p.tipopub, p.veicpubl, p.dtpubl)"),
            {{QStringLiteral("inicioExercicio"), QDate(ctx.exercicio().toInt(), 1, 1)}});
    // Each amendment is checked right before its pair is written, so its errors name that pair's
    // record 20.
    for (const Linha l : alteracoes) {
        verificarLei(a, kAlteracaoPPA, l);
        gravarLei(a, l, u"20", u"21");
    }
}

void LDO_LOA(TDMArqs& a, const ContextoGeracao&)
{
    // Records 10 and 11 come first, then 20 with the targets and 21 with the schedule.
    leiDoModulo(a, QStringLiteral("LDO"), kSemLeiLDO, kLeiLDO);

    ConjuntoDados metas;
    // An aggregate with no group by returns exactly one row, even from an empty table. A code
    // absent from ldo_meta gives null in its column, and a code with several rows gives the
    // largest value.
    a.Abrir(metas, QStringLiteral(R"(
        select max(case when cod = 1 then vcrra end) as meta1, max(case when cod = 3 then vcrra end) as meta3,
               max(case when cod = 5 then vcrra end) as meta5, max(case when cod = 6 then vcrra end) as meta6,
               max(case when cod = 8 then vcrra end) as meta8
          from ldo_meta)"));
    // Always present, because the aggregate above yields one row.
    const Linha m = metas[0];
    // Each warning names the line of record 20, the targets' own.
    for (const auto& meta : kMetas)
        if (m[QStringLiteral("meta%1").arg(meta.cod)].decimal().arredondado(2).zero())
            advertencia(a, meta.zero);
    // The codes 1, 3, 5, 6 and 8 fill metaRec, metaDesp, metaRP, metaRN and metaDCL in that order.
    a.gravar(u"20", {m["meta1"], m["meta3"], m["meta5"], m["meta6"], m["meta8"]});

    ConjuntoDados cronograma;
    // The inner coalesce keeps one null month from voiding its row's sum. The outer one gives 0
    // when prerec has no rows. Each column pairs two months: bim1 is January plus February.
    a.Abrir(cronograma, QStringLiteral(R"(
        select coalesce(sum(coalesce(pjaneiro, 0) + coalesce(pfevereiro, 0)), 0) as bim1,
               coalesce(sum(coalesce(pmarco, 0) + coalesce(pabril, 0)), 0) as bim2,
               coalesce(sum(coalesce(pmaio, 0) + coalesce(pjunho, 0)), 0) as bim3,
               coalesce(sum(coalesce(pjulho, 0) + coalesce(pagosto, 0)), 0) as bim4,
               coalesce(sum(coalesce(psetembro, 0) + coalesce(poutubro, 0)), 0) as bim5,
               coalesce(sum(coalesce(pnovembro, 0) + coalesce(pdezembro, 0)), 0) as bim6
          from prerec)"));
    const Linha c = cronograma[0];
    Decimal total;
    // Columns are read by position, 0 to 5 being bim1 to bim6 in select order.
    for (int b = 0; b < 6; ++b)
        total = total + c[b].decimal();
    // The whole year is checked, not each period: a single non-zero period is enough to avoid the
    // error.
    if (total.arredondado(2).zero())
        erro(a, kCronograma);
    a.gravar(u"21", {c["bim1"], c["bim2"], c["bim3"], c["bim4"], c["bim5"], c["bim6"]});
}

void LOC_LOA(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados parametros;
    // This is the main query, counted by the progress bar. "first 1" with "order by id" takes the
    // paramorc row with the lowest id.
    a.SQL(parametros, QStringLiteral(R"(
        select first 1 lei, dtlei, perce, percopcredaro, percopcredint, tipopub_loa, local_publicacao, dtpublicacao
          from paramorc
         order by id)"));
    // With no row, each of the six parameters logs its warning.
    const bool vazio = parametros.vazio();
    for (const auto& p : kParametros)
        if (vazio || Empty(parametros[0][QLatin1StringView(p.coluna)].texto()))
            advertencia(a, p.vazio);
    if (vazio) {
        // Five empty values for the five fields, with anoDaLei given an empty date for the number.
        a.gravar(u"10", {anoDaLei({}), {}, {}, {}, {}});
        a.gravar(u"11", {{}, {}, {}});
        return;
    }
    const Linha l = parametros[0];
    // The law's number as the suite keeps it, however long.
    a.gravar(u"10", {l["lei"].texto() + anoDaLei(l["dtlei"].data()), l["dtlei"], l["perce"], l["percopcredaro"],
                     l["percopcredint"]});
    // The publication type, place and date fill record 11 in layout order.
    a.gravar(u"11", {l["tipopub_loa"], l["local_publicacao"], l["dtpublicacao"]});
}
