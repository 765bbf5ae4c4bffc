/*
 * Builds the payroll file EFP. leiauteEFP describes its single record 10, and EFP writes one such
 * record for each of the entity's personnel commitments dated in the run's month, in
 * commitment-number order.
 */
#include "folha.h"

#include "tdmarqs.h"

// clang-format off
const LeiauteArquivo& leiauteEFP()
{
    using namespace leiaute;
    // The 60 is the sum of the record's field widths: 2+4+2+2+2+3+1+3+6+2+6+8+13+6 = 60. Any width
    // change here must be matched by this total.
    static const LeiauteArquivo l{QStringLiteral("EFP"), 60, {
        {QStringLiteral("10"), {
            {"tipoRegistro",                 N,          2},
            {"codPrograma",                  N,          4},
            {"codOrgao",                     N,          2},
            {"codUnidade",                   N,          2},
            {"codFuncao",                    N,          2},
            {"codSubFuncao",                 N,          3},
            {"naturezaAcao",                 N,          1},
            {"nrSequencialProjetoAtividade", N,          3},
            {"ElementoDespesa",              N,          6},
            {"SubelementoDespesa",           N,          2},
            {"NroEmpenho",                   N,          6},
            {"DtEmpenho",                    DSBarra,    8},
            {"ValorTotalEmpenho",            V,         13},
            {"Seq",                          N,          6},
        }},
    }};
    return l;
}
// clang-format on

void EFP(TDMArqs& a, const ContextoGeracao&)
{
    // Commitments of expenditure group 1 (personnel) dated in the month: the database holds one
    // exercise, so the month alone tells them.
    ConjuntoDados cds;
    // The inner joins drop any commitment whose budget line has no entity or unit row. The
    // condition p.vadem > 0 leaves out commitments of zero value.
    a.SQL(cds, QStringLiteral(R"(
        select d.programa, e.codaudesp as codorgao, u.codaudesp as codunidade, d.funcao, d.subfuncao, d.projativ,
               p.categoria, p.grupo, p.modalidade, p.elemento, p.desdobro, p.nempg, p.datae, p.vadem
          from despes p
          join desdis d on d.ficha = p.ficha
          join tabempresa e on e.empresa = d.empresa
          join tabunidade u on u.codlo = d.codlo
         where %1
           and d.empresa = :entidade
           and d.grupo = 1
           and p.vadem > 0
         order by p.nempg)")
                   .arg(sqlNoMes(QStringLiteral("p.datae"))));
    for (const Linha l : cds) {
        // The action code is split across two fields: its first character is naturezaAcao (width
        // 1) and the next three are nroProjAtiv (width 3). For example, "2015" gives "2" and
        // "015".
        const QString projativ = l["projativ"].texto();
        // The twelve values follow the layout's field order between tipoRegistro and Seq.
        // elementoDespesa joins four columns into six digits, so categoria 3, grupo 1, modalidade
        // 90 and elemento 11 give "319011".
        a.gravar(u"10", {l["programa"], l["codorgao"], l["codunidade"], l["funcao"], l["subfuncao"], projativ.left(1),
                         projativ.mid(1, 3),
                         l["categoria"].texto() + l["grupo"].texto() + l["modalidade"].texto() + l["elemento"].texto(),
                         l["desdobro"], l["nempg"], l["datae"], l["vadem"]});
    }
}
