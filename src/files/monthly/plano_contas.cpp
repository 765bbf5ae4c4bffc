#include "plano_contas.h"

#include "contexto.h"
#include "funcoes.h"
#include "tdmarqs.h"
#include "tipo_entidade.h"

#include <vector>

namespace {

// The chart's seven levels: one digit each for the first five, two for the last two.
constexpr int kNiveis = 7;

int digitosDoNivel(int nivel)
{
    return nivel <= 5 ? 1 : 2;
}

// The classes of results and of control (3 to 8) take no part in the financial surplus.
bool semSuperavit(const QString& balco)
{
    const QChar classe = balco.isEmpty() ? QChar() : balco[0];
    return classe >= u'3' && classe <= u'8';
}

// The financial-surplus indicator of a mark: financial 1, permanent 2.
QString indicador(const QString& marca)
{
    if (marca == u"F")
        return QStringLiteral("1");
    if (marca == u"P")
        return QStringLiteral("2");
    return QStringLiteral("0");
}

// The fields of a record 12 after the unit type, for every unit type alike. An account marked
// both financial and permanent ('X') is sent twice, as financial and then as permanent.
std::vector<ValoresBloco> contas(const ConjuntoDados& plano)
{
    std::vector<ValoresBloco> r;
    for (const Linha c : plano) {
        const QString balco = c["balco"].texto().trimmed();
        const bool sintetica = c["tipo"].texto().trimmed() == u"S";
        // An account sits at the level whose code is its own; one found at none is still sent,
        // with level 00 under no account.
        QString nivel = QStringLiteral("00");
        QString superior = QStringLiteral("000000000");
        for (int n = 1; n <= kNiveis; ++n) {
            if (c[QStringLiteral("n%1").arg(n)].texto().trimmed() != balco)
                continue;
            nivel = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            if (n > 1)
                superior = c[QStringLiteral("n%1").arg(n - 1)].texto().trimmed();
            break;
        }
        const QString primeiro = balco.left(1);
        const QString natureza =
            sintetica ? (QStringList{"1", "3", "5", "7"}.contains(primeiro) ? QStringLiteral("D") : QStringLiteral("C"))
                      : c["d_c"].texto();
        const QString marca = c["identificador_sup_finan"].texto().trimmed();
        const QStringList marcas = marca == u"X" ? QStringList{"F", "P"} : QStringList{marca};
        for (const QString& m : marcas) {
            const QString pcasp = semSuperavit(balco) ? QStringLiteral("0") : indicador(m);
            const QString subFinan = sintetica ? QStringLiteral("0") : pcasp;
            r.push_back(ValoresBloco{balco, subFinan, superior, nivel, TIRAENTER(c["titco"].texto(), u" "), natureza,
                                     c["tipo"].texto(), balco, pcasp});
        }
    }
    return r;
}

} // namespace

// clang-format off
const LeiauteArquivo& leiautePCT()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("PCT"), 185, {
        {QStringLiteral("10"), {
            {"tipoRegistro",     N,          2},
            {"TipoUnidade",      N,          2},
            {"EnvioPlanoContas", N,          1},
            {"filler",           S,        174},
            {"Seq",              N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",      N,          2},
            {"tipounidade",       N,          2},
            {"NivelDetalhamento", N,          2},
            {"QtdDigitosNivel",   N,          2},
            {"filler",            S,        171},
            {"Seq",               N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",         N,          2},
            {"tipounidade",          N,          2},
            {"codconta",             ND,        30},
            {"IndCalcSubFinan",      N,          1},
            {"codContaSuperior",     ND,        30},
            {"Nivel",                N,          2},
            {"DescricaoConta",       S,        100},
            {"NaturezaConta",        S,          1},
            {"TipoConta",            S,          1},
            {"ContaPCASP",           ND,         9},
            {"indCalcSupFinanPCASP", N,          1},
            {"Seq",                  N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiautePAR()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("PAR"), 53, {
        {QStringLiteral("10"), {
            {"tipoRegistro", N,          2},
            {"codorgao",     N,          2},
            {"Exercicio",    N,          4},
            {"vlReceita",    V,         13},
            {"vlDesp",       V,         13},
            {"Sld",          V,         13},
            {"Seq",          N,          6},
        }},
    }};
    return l;
}
// clang-format on

void PCT(TDMArqs& a, const ContextoGeracao& ctx)
{
    // The chart goes once a year, with January's files; the other months close with the trailer.
    if (ctx.mes() != u"01")
        return;
    ConjuntoDados tipos;
    a.SQL(tipos, QStringLiteral(R"(
        select distinct u.codtce
          from desdis d
          join tabunidade u on u.codlo = d.codlo
         where d.extra = 'N' and d.empresa = :entidade
         order by 1)"));
    ConjuntoDados plano;
    a.Abrir(plano, QStringLiteral(R"(
        select balco, tipo, titco, d_c, identificador_sup_finan, n1, n2, n3, n4, n5, n6, n7
          from conpla_tce
         order by balco)"));
    const std::vector<ValoresBloco> registros = contas(plano);

    // Every unit type gets the whole chart.
    for (const Linha t : tipos) {
        const QString tipo = t["codtce"].texto();
        a.gravar(u"10", {tipo, "0"});
        for (int nivel = 1; nivel <= kNiveis; ++nivel)
            a.gravar(u"11", {tipo, nivel, digitosDoNivel(nivel)});
        for (const ValoresBloco& conta : registros)
            a.gravar(u"12", {tipo, conta});
    }
}

void PAR(TDMArqs& a, const ContextoGeracao&)
{
    // Sent only for an installation whose main entity, not the run's, is of court organ type 08.
    ConjuntoDados projecao;
    a.SQL(projecao, QStringLiteral(R"(
        select e.codaudesp, p.exer, p.repre, p.depre, p.rspre
          from cadcli c
          join tabempresa e on e.empresa = c.empresa
          cross join ldo_projecao p
         where %1 = '08'
         order by p.exer)")
                        .arg(sqlTipoEntidadeTCE(QStringLiteral("e"))));
    for (const Linha l : projecao)
        a.gravar(u"10", {l["codaudesp"], l["exer"], l["repre"], l["depre"], l["rspre"]});
}
