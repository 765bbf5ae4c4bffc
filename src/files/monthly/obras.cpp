/*
 * Builds the COB file: one record "10" per public works of the run's entity registered in the
 * month, read by a single query. Each row is checked for empty or unaccepted fields, and every
 * failed check is reported with a shared pointer to the works register. The row is written whether
 * or not any check failed. leiauteCOB gives the fixed-width layout that the written values follow.
 */
#include "obras.h"

#include "funcoes.h"
#include "tdmarqs.h"

#include <QStringList>

namespace {

// The court's units of measure of a works. "02" is accepted, though the message that lists the
// accepted ones leaves it out.
bool unidadeDeMedidaAceita(const QString& unidade)
{
    // Only the first two characters, trimmed, are compared, so "11 metros" passes as "11", while
    // "1 " becomes "1" and fails.
    static const QStringList aceitas{"01", "02", "11", "12", "21", "22", "23", "31",
                                     "32", "41", "42", "51", "52", "53", "54"};
    // An empty unit gives "", which is not in the list; COB tests for emptiness first, so
    // M.COB.0004 and M.COB.0005 never fire together.
    return aceitas.contains(unidade.left(2).trimmed());
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteCOB()
{
    using namespace leiaute;
    // Built once, on the first call. The widths of record 10 add up to the file width:
    // 2+2+2+4+4+100+8+8+2+5+100+20+50+11+6 = 324.
    static const LeiauteArquivo l{QStringLiteral("COB"), 324, {
        {QStringLiteral("10"), {
            {"tipoRegistro",   N,          2},
            {"CodOrgao",       N,          2},
            {"CodUnidade",     N,          2},
            {"CodObra",        N,          4},
            {"AnoObra",        N,          4},
            {"Especificacao",  S,        100},
            {"Latitude",       N,          8},
            {"Longitude",      N,          8},
            {"unidade",        N,          2},
            {"quant",          N,          5},
            {"localizacao",    S,        100},
            {"bairro",         S,         20},
            {"NomeFiscalObra", S,         50},
            {"CPFFiscalObra",  N,         11},
            {"Seq",            N,          6},
        }},
    }};
    return l;
}
// clang-format on

void COB(TDMArqs& a, const ContextoGeracao&)
{
    // The works' entity and unit are joined loosely, so a works the court codes do not reach is
    // still reported (its codes read "00"). Its inspector is the first, by number, whose
    // assignment lasts to the month's end.
    ConjuntoDados cds;
    // The subquery keeps only assignments whose inspector exists in cadfiscal and whose end date
    // is on or after the month's end. min() then picks one inspector per works, so each works
    // yields a single row.
    a.SQL(cds, QStringLiteral(R"(
        select o.numero, o.ano, e.codaudesp as codorgao, u.codaudesp as codunidade, o.descricao, o.lat_inicial,
               o.long_inicial, o.unidade, o.quant, o.localizacao, o.bairro, fi.nome as nomefiscal,
               fi.cpf as cpffiscal
          from cadobra o
          left join tabempresa e on e.empresa = o.empresa
          left join tabunidade u on u.codlo = o.codlo
          left join (select fo.numobra, min(fo.numfiscal) as numfiscal
                       from cadobrafiscal fo
                       join cadfiscal f on f.codigo = fo.numfiscal
                      where fo.dtfim >= :fimMes
                      group by fo.numobra) designado on designado.numobra = o.numero
          left join cadfiscal fi on fi.codigo = designado.numfiscal
         where o.empresa = :entidade and o.data between :inicioMes and :fimMes
         order by o.empresa, o.ano, o.numero)"));

    for (const Linha l : cds) {
        const QString unidade = l["unidade"].texto();
        // Each entry pairs a failing condition with its error code, title and message. M.COB.0003
        // passes an empty message.
        const struct {
            bool falta;
            const char* codigo;
            const char* descricao;
            const char* problema;
        } verificacoes[] = {
            {Empty(l["descricao"].texto()), "M.COB.0001", "Campo Descrição da Obra Inválido",
             "Campo \"Descrição da Obra\" não pode ser vazio"},
            {Empty(l["lat_inicial"].texto()), "M.COB.0002", "Campo Latitude da Obra Inválido",
             "Campo \"Latitude da Obra\" não pode ser vazio"},
            {Empty(l["long_inicial"].texto()), "M.COB.0003", "Campo Longitude da Obra Inválido", ""},
            {Empty(unidade), "M.COB.0004", "Campo Unidade de Medida da Obra Inválido",
             "Campo \"Unidade de Medida da Obra\" não pode ser vazio"},
            {!Empty(unidade) && !unidadeDeMedidaAceita(unidade), "M.COB.0005",
             "Campo Unidade de Medida da Obra Inválido",
             "Campo \"Unidade de Medida da Obra\" com informação inválida (Valores Aceitos: "
             "01,11,12,21,22,23,31,32,41,42,51,52,53,54)"},
            {Empty(l["quant"].texto()), "M.COB.0006", "Campo Quantidade da Unidade de Medida da Obra Inválido",
             "Campo \"Quantidade da Unidade de Medida da Obra\" não pode ser vazio"},
            {Empty(l["localizacao"].texto()), "M.COB.0007", "Campo Localização da Obra Inválido",
             "Campo \"Localização da Obra\" não pode ser vazio"},
            {Empty(l["bairro"].texto()), "M.COB.0008", "Campo Bairro da Obra Inválido",
             "Campo \"Bairro da Obra\" não pode ser vazio"},
            {Empty(l["nomefiscal"].texto()), "M.COB.0009", "Nome do Fiscal Obra Inválido",
             "Campo \"Nome do Fiscal da Obra\" não pode ser vazio"},
            {Empty(l["cpffiscal"].texto()), "M.COB.0010", "CPF do Fiscal Obra Inválido",
             "Campo \"CPF do Fiscal da Obra\" não pode ser vazio"},
        };
        // All errors of a row share this hint, which names the works as number/year from the same
        // row.
        const QString solucao = QStringLiteral("Entre no Módulo Contas > Menu Cadastros Auxiliares > 15 - Cadastro de "
                                               "Obras e informe (CodObra: ") +
                                l["numero"].texto() + u'/' + l["ano"].texto() + u')';
        // Errors are reported in table order, and the record below is written even when some check
        // failed.
        for (const auto& v : verificacoes)
            if (v.falta)
                a.erro(QString::fromUtf8(v.codigo), QString::fromUtf8(v.descricao), QString::fromUtf8(v.problema),
                       solucao);

        // The values follow the layout's fields from CodOrgao to CPFFiscalObra, 13 in all. The
        // unit is cut to two characters to fit its width of 2.
        a.gravar(u"10", {l["codorgao"], l["codunidade"], l["numero"], l["ano"], l["descricao"], l["lat_inicial"],
                         l["long_inicial"], unidade.left(2), l["quant"], l["localizacao"], l["bairro"], l["nomefiscal"],
                         l["cpffiscal"]});
    }
}
