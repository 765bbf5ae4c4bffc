#include "veiculos.h"

#include "contexto.h"
#include "frota.h"
#include "tdmarqs.h"

#include <QDate>
#include <map>
#include <tuple>

namespace {

// The court unit of each cost centre: the unit of its power, organ and unit (a missing unit read
// as "00").
const char* const kUnidadeCentro = R"(
        unidade_centro as (
            select cc.codccusto, min(u.codaudesp) as codaudesp
              from centrocusto cc
              join tabunidade u on u.poder = cc.poder and u.orgao = cc.orgao
                               and u.unidade = coalesce(cc.unidade, '00')
             group by cc.codccusto))";

// The run's month's requisition items of fuel and lubricant of the run's entity, each with the
// cost centre that places its vehicle: of the entity's cost centres that carry the item's plate or
// are the item's own, the one of lowest number. A vehicle's record and its consumption both read
// their unit from it, so the consumption always finds its vehicle.
const char* const kItensDoMes = R"(
    with %1,
        itens as (
            select i.id_requi, i.item, i.placa, i.quan2, i.codccusto, i.empresa, r.entr, r.said,
                   p.tipopro, p.tipocomb, p.disc1
              from icadreq i
              join requi r on r.id_requi = i.id_requi
              join cadest p on p.cadpro = i.cadpro
             where i.empresa = :entidade and p.tipopro in ('C', 'L')
               and extract(month from r.dtpag) = :mes and extract(year from r.dtpag) = :exercicio),
        centro_veiculo as (
            select t.id_requi, t.item, min(cc.codccusto) as codccusto
              from itens t
              join centrocusto cc on cc.empresa = t.empresa and (cc.placa = t.placa or cc.codccusto = t.codccusto)
             group by t.id_requi, t.item))";

// The joins that give an item of `itens` its vehicle and the court codes of the vehicle's record,
// "00" when missing on both sides of the record-11 filter.
const char* const kVeiculoDoItem = R"(
      from itens t
      join veiculo v on v.placa = t.placa
      left join tabempresa e on e.empresa = t.empresa
      left join centro_veiculo cv on cv.id_requi = t.id_requi and cv.item = t.item
      left join unidade_centro uc on uc.codccusto = cv.codccusto)";
const char* const kCodigosDoVeiculo =
    "coalesce(nullif(e.codaudesp, ''), '00') as codorgao, coalesce(nullif(uc.codaudesp, ''), '00') as codunidade";

// The highest odometer of each plate among the entity's fuel and lubricant items of the month
// `mes` (a parameter's name) of the exercise; none in month "0".
QString odometro(const char* mes)
{
    return QStringLiteral(R"(
        select i.placa, max(i.km) as km
          from icadreq i
          join requi r on r.id_requi = i.id_requi
          join cadest p on p.cadpro = i.cadpro
         where i.empresa = :entidade and p.tipopro in ('C', 'L')
           and extract(month from r.dtpag) = :%1 and extract(year from r.dtpag) = :exercicio
         group by i.placa)")
        .arg(QLatin1StringView(mes));
}

// The month's commitments of the entity's budget lines for fuel and lubricants (classes
// 3.3.90.30.01 to 03), by number: records 20 of both files.
const char* const kEmpenhosCombustivel = R"(
    select d.programa, e.codaudesp as codorgao, u.codaudesp as codunidade, d.funcao, d.subfuncao, d.projativ,
           p.categoria, p.grupo, p.modalidade, p.elemento, p.desdobro, p.nempg, p.datae
      from despes p
      join desdis d on d.ficha = p.ficha
      join tabempresa e on e.empresa = d.empresa
      join tabunidade u on u.codlo = d.codlo
     where d.extra = 'N' and d.empresa = :entidade
       and extract(month from p.datae) = :mes and extract(year from p.datae) = :exercicio
       and p.vadem > 0
       and p.catec in ('3.3.90.30.01', '3.3.90.30.02', '3.3.90.30.03')
     order by p.nempg)";

void gravarEmpenhosCombustivel(TDMArqs& a)
{
    ConjuntoDados empenhos;
    a.Abrir(empenhos, QString::fromLatin1(kEmpenhosCombustivel));
    for (const Linha l : empenhos) {
        const QString projativ = l["projativ"].texto();
        a.gravar(u"20", {l["programa"], l["codorgao"], l["codunidade"], l["funcao"], l["subfuncao"], projativ.left(1),
                         projativ.mid(1, 3),
                         l["categoria"].texto() + l["grupo"].texto() + l["modalidade"].texto() + l["elemento"].texto(),
                         l["desdobro"], l["nempg"], l["datae"]});
    }
}

// A quantity of litres or kilograms as the court receives it: whole units, half away from zero.
QString quantidade(const Decimal& d)
{
    return d.arredondado(0).texto();
}

Decimal decimal(const Campo& c)
{
    return c.isNull() ? Decimal{} : c.decimal();
}

const char* const kKm = "Estouro de Kilometragem";

void logKm(TDMArqs& a, const char* codigo, const char* campo, const QString& placa)
{
    const QString nome = QString::fromUtf8(campo);
    a.erro(QString::fromLatin1(codigo), QString::fromUtf8(kKm),
           QStringLiteral("Campo \"") + nome + QStringLiteral("\" excedeu o limite maximo de \"999.999 km\""),
           QStringLiteral("Entre no Módulo Compras, Clique no menu Frota > Cadastro de Veiculos > Localize a placa: ") +
               placa + QStringLiteral(" e adeque o campo \"") + nome +
               QStringLiteral("\" para menos de \"999.999 km\" depois vá para o menu Relatórios > Frota > "
                              "Inconsistência de Kilometragem e localize a placa ") +
               placa + QStringLiteral(" e altere no campo KM da tabela todos os que estão acima do limite."));
}

// A kind of fuel or lubricant as the court groups the stock and the consumption.
struct Combustivel {
    QString tipo;
    QString subtipo;
    bool operator<(const Combustivel& o) const { return std::tie(tipo, subtipo) < std::tie(o.tipo, o.subtipo); }
};

Combustivel combustivel(const Linha& l)
{
    return {tipoCombustivelTCE(l["tipopro"]), subTipoCombustivelTCE(l["tipopro"], l["tipocomb"], l["disc1"])};
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteCVC()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("CVC"), 262, {
        {QStringLiteral("10"), {
            {"tipoRegistro",     N,          2},
            {"codOrgao",         N,          2},
            {"codUnidade",       N,          2},
            {"codVeiculo",       N,         10},
            {"descVeiculo",      S,        100},
            {"tpVeiculo",        N,          2},
            {"subTipoVeiculo",   N,          2},
            {"modelo",           S,         50},
            {"ano",              N,          4},
            {"placa",            S,          8},
            {"chassi",           S,         30},
            {"nrSerie",          S,         20},
            {"situacao",         N,          2},
            {"tpDeslocamento",   N,          2},
            {"QtdeInicial",      N,          6},
            {"QtdeFinal",        N,          6},
            {"trocaHodHor",      N,          1},
            {"qtdeHodHorAnt",    N,          6},
            {"atestadoControle", N,          1},
            {"Seq",              N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",      N,          2},
            {"codOrgao",          N,          2},
            {"codUnidade",        N,          2},
            {"codVeiculo",        N,         10},
            {"tipoGasto",         N,          2},
            {"tpCombustivelLub",  N,          2},
            {"origemCombustivel", N,          1},
            {"orgaoLotacao",      N,          2},
            {"unidadeLotacao",    N,          2},
            {"qtdeUtilizada",     N,          5},
            {"filler",            S,        226},
            {"Seq",               N,          6},
        }},
        {QStringLiteral("20"), {
            {"tipoRegistro",       N,          2},
            {"codPrograma",        N,          4},
            {"codOrgao",           N,          2},
            {"codUnidade",         N,          2},
            {"codFuncao",          N,          2},
            {"codSubFuncao",       N,          3},
            {"naturezaAcao",       N,          1},
            {"nroProjAtiv",        N,          3},
            {"elementoDespesa",    N,          6},
            {"subelementoDespesa", N,          2},
            {"nroEmpenho",         N,          6},
            {"dtEmpenho",          DSBarra,    8},
            {"filler",             S,        215},
            {"Seq",                N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteECL()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("ECL"), 76, {
        {QStringLiteral("10"), {
            {"tipoRegistro",          N,          2},
            {"codOrgao",              N,          2},
            {"codUnidade",            N,          2},
            {"tipoCombustivelLub",    N,          2},
            {"subTipoCombustivelLub", N,          2},
            {"qtdeInicial",           N,         10},
            {"qtdeEntradaCompra",     N,         10},
            {"qtdeEntradaDoacao",     N,         10},
            {"qtdeSaidaConsumo",      N,         10},
            {"qtdeSaidaDoacao",       N,         10},
            {"qtdeFinal",             N,         10},
            {"Seq",                   N,          6},
        }},
        {QStringLiteral("20"), {
            {"tipoRegistro",       N,          2},
            {"codPrograma",        N,          4},
            {"codOrgao",           N,          2},
            {"codUnidade",         N,          2},
            {"codFuncao",          N,          2},
            {"codSubFuncao",       N,          3},
            {"naturezaAcao",       N,          1},
            {"nroProjAtiv",        N,          3},
            {"elementoDespesa",    N,          6},
            {"subelementoDespesa", N,          2},
            {"nroEmpenho",         N,          6},
            {"dtEmpenho",          DSBarra,    8},
            {"filler",             S,         29},
            {"Seq",                N,          6},
        }},
    }};
    return l;
}
// clang-format on

void CVC(TDMArqs& a, const ContextoGeracao& ctx)
{
    const QString itens = QString::fromLatin1(kItensDoMes).arg(QString::fromLatin1(kUnidadeCentro));
    // A vehicle is written once per unit its month's requisitions place it in.
    ConjuntoDados veiculos;
    a.SQL(veiculos,
          itens + QStringLiteral(R"(
    select distinct %1, v.sequencia as codveiculo, v.modelo, c.titco, vt.descricao_tip, v.ano, v.placa, v.chassi,
           v.vinculo, v.horimetro, coalesce(ka.km, v.kminicial) as qtdeinicial, coalesce(kf.km, v.kmatual) as qtdefinal
      %2
      left join pt_cadpat b on b.codigo_pat = v.codigo_bem_par
      left join conpla_tce c on c.balco = b.codigo_cpl_pat
      left join veiculo_tipo vt on vt.codigo_tip = v.codigo_tipo_vei
      left join (%3) ka on ka.placa = v.placa
      left join (%4) kf on kf.placa = v.placa
     order by 3, 1, 2)")
                      .arg(QString::fromLatin1(kCodigosDoVeiculo), QString::fromLatin1(kVeiculoDoItem),
                           odometro("mesAnterior"), odometro("mes")),
          {{QStringLiteral("mesAnterior"), ctx.periodo.inicio().month() - 1}});

    // What left the stock into each vehicle, per product; the court's kinds are told below.
    ConjuntoDados consumos;
    a.Abrir(consumos, itens + QStringLiteral(R"(
    select %1, v.sequencia as codveiculo, t.tipopro, t.tipocomb, t.disc1,
           case when t.entr = 'S' and t.said = 'S' then 2 else 1 end as origem,
           el.codaudesp as orgaolotacao, ul.codaudesp as unidadelotacao, sum(t.quan2) as quantidade
      %2
      left join centrocusto cl on cl.codccusto = t.codccusto
      left join tabempresa el on el.empresa = cl.empresa
      left join unidade_centro ul on ul.codccusto = t.codccusto
     where t.said = 'S'
     group by 1, 2, 3, 4, 5, 6, 7, 8, 9)")
                                  .arg(QString::fromLatin1(kCodigosDoVeiculo), QString::fromLatin1(kVeiculoDoItem)));

    for (const Linha v : veiculos) {
        const QString placa = v["placa"].texto();
        if (TDMArqs::Ret(u"N", v["qtdeinicial"], 6).size() > 6)
            logKm(a, "L.CVC.0014", "KM Inicial", placa);
        if (TDMArqs::Ret(u"N", v["qtdefinal"], 6).size() > 6)
            logKm(a, "L.CVC.0015", "KM Final", placa);
        const TipoVeiculoTCE tipo = tipoVeiculoTCE(v["titco"], v["descricao_tip"]);
        a.gravar(u"10", {v["codorgao"], v["codunidade"], v["codveiculo"], v["modelo"], tipo.tipo, tipo.subtipo,
                         v["modelo"], v["ano"], placa, v["chassi"], v["chassi"], situacaoVeiculoTCE(v["vinculo"]),
                         tipoDeslocamentoTCE(v["horimetro"]), v["qtdeinicial"], v["qtdefinal"], "0", "0", "0"});

        // Products of one kind are one record, in the court's order of the record's fields.
        using Chave = std::tuple<Combustivel, QString, QString, QString>; // kind, origin, organ, unit
        std::map<Chave, Decimal> usados;
        consumos.filtrar({"codorgao", "codunidade", "codveiculo"}, {v["codorgao"], v["codunidade"], v["codveiculo"]});
        for (const Linha c : consumos) {
            Decimal& total = usados[{combustivel(c), c["origem"], c["orgaolotacao"], c["unidadelotacao"]}];
            total = total + decimal(c["quantidade"]);
        }
        for (const auto& [chave, total] : usados) {
            const auto& [tipoCombustivel, origem, orgao, unidade] = chave;
            a.gravar(u"11", {v["codorgao"], v["codunidade"], v["codveiculo"], tipoCombustivel.tipo,
                             tipoCombustivel.subtipo, origem, orgao, unidade, quantidade(total)});
        }
    }
    gravarEmpenhosCombustivel(a);
}

void ECL(TDMArqs& a, const ContextoGeracao& ctx)
{
    // The entity and the unit of its first vehicle's cost centre, on every record 10.
    ConjuntoDados entidade;
    a.Abrir(entidade, QStringLiteral(R"(
    with %1
    select e.codaudesp as codorgao,
           (select first 1 uc.codaudesp
              from centrocusto cc
              left join unidade_centro uc on uc.codccusto = cc.codccusto
             where cc.empresa = :entidade and coalesce(cc.placa, '') <> ''
             order by cc.codccusto) as codunidade
      from tabempresa e
     where e.empresa = :entidade)")
                          .arg(QString::fromLatin1(kUnidadeCentro)));
    const QString orgao = entidade.vazio() ? QString() : entidade[0]["codorgao"].texto();
    const QString unidade = entidade.vazio() ? QString() : entidade[0]["codunidade"].texto();

    // The stock of each product of the entity over a period, as the suite's routine gives it.
    const QString estoque = QStringLiteral(R"(
    select b.produto, p.tipopro, p.tipocomb, p.disc1, b.saldo_anterior, b.entrada, b.saida, b.saldo_atual
      from balancete_compras(:entidade, :%1, :%2, '___.___.___') b
      join cadest p on p.cadpro = b.produto
     where p.tipopro in ('C', 'L'))");
    // Every kind the year moved is reported, with the month's quantities or zeros.
    const int ano = ctx.periodo.inicio().year();
    ConjuntoDados doAno;
    a.SQL(doAno, estoque.arg(QStringLiteral("inicioAno"), QStringLiteral("fimAno")),
          {{QStringLiteral("inicioAno"), QDate(ano, 1, 1)}, {QStringLiteral("fimAno"), QDate(ano, 12, 31)}});
    ConjuntoDados doMes;
    a.Abrir(doMes, estoque.arg(QStringLiteral("inicioMes"), QStringLiteral("fimMes")));

    struct Saldos {
        Decimal anterior, entradas, saidas, atual;
    };
    std::map<Combustivel, Saldos> tipos;
    for (const Linha l : doAno)
        tipos.try_emplace(combustivel(l));
    for (const Linha l : doMes) {
        const auto tipo = tipos.find(combustivel(l));
        if (tipo == tipos.end())
            continue;
        Saldos& s = tipo->second;
        s.anterior = s.anterior + decimal(l["saldo_anterior"]);
        s.entradas = s.entradas + decimal(l["entrada"]);
        s.saidas = s.saidas + decimal(l["saida"]);
        s.atual = s.atual + decimal(l["saldo_atual"]);
    }
    for (const auto& [tipo, s] : tipos)
        a.gravar(u"10", {orgao, unidade, tipo.tipo, tipo.subtipo, quantidade(s.anterior), quantidade(s.entradas), "0",
                         quantidade(s.saidas), "0", quantidade(s.atual)});
    gravarEmpenhosCombustivel(a);
}
