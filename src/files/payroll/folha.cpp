#include "folha.h"

#include "tdmarqs.h"

// clang-format off
const LeiauteArquivo& leiauteEFP()
{
    using namespace leiaute;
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

void EFP(TDMArqs& a, const ContextoGeracao& ctx)
{
    const QString& mes = ctx.mes();
    // Commitments of expenditure group 1 (personnel) dated in the month: the database holds one
    // exercise, so the month alone tells them.
    a.SQL(QStringLiteral(R"(
        select d.programa, e.codaudesp as codorgao, u.codaudesp as codunidade, d.funcao, d.subfuncao, d.projativ,
               p.categoria, p.grupo, p.modalidade, p.elemento, p.desdobro, p.nempg, p.datae, p.vadem
          from despes p
          join desdis d on d.ficha = p.ficha
          join tabempresa e on e.empresa = d.empresa
          join tabunidade u on u.codlo = d.codlo
         where extract(month from p.datae) = %2
           and d.empresa in (%1)
           and d.grupo = 1
           and p.vadem > 0
         order by p.nempg)")
              .arg(a.TodasEntidades, QString::number(mes.toInt())));
    for (const Linha l : a.CdsSql) {
        const QString projativ = l["projativ"].texto();
        a.GravaLinha(
            Registro()
                .N(QStringLiteral("10"), 2)
                .N(l["programa"], 4)
                .N(l["codorgao"], 2)
                .N(l["codunidade"], 2)
                .N(l["funcao"], 2)
                .N(l["subfuncao"], 3)
                .N(projativ.left(1), 1)
                .N(projativ.mid(1, 3), 3)
                .N(l["categoria"].texto() + l["grupo"].texto() + l["modalidade"].texto() + l["elemento"].texto(), 6)
                .N(l["desdobro"], 2)
                .N(l["nempg"], 6)
                .DSBarra(l["datae"])
                .V(l["vadem"], 13)
                .N(a.Seq, 6));
    }
}
