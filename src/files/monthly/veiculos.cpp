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

// The entity's requisition items of fuel and lubricant paid from the day the parameter `inicio`
// names to the day `fim` names, as the FROM and WHERE of a selection. The requisitions
// of the period are read first, through their date index, and then their items by key: the left
// join keeps that order, which the engine would otherwise reverse to walk every item of the
// entity, and "+ 0" keeps the entity's index, which holds half the items, out of each lookup.
QString itensDoPeriodo(const char* inicio, const char* fim)
{
    return QStringLiteral(R"(
              from requi r
              left join icadreq i on i.id_requi = r.id_requi
              join cadest p on p.cadpro = i.cadpro
             where r.dtpag between :%1 and :%2
               and i.empresa + 0 = :entidade and p.tipopro in ('C', 'L'))")
        .arg(QLatin1StringView(inicio), QLatin1StringView(fim));
}

// The run's month's requisition items, each with the cost centre that places its vehicle: of the
// entity's cost centres that carry the item's plate or are the item's own, the one of lowest
// number. A vehicle's record and its consumption both read their unit from it, so the
// consumption always finds its vehicle.
QString itensDoMes()
{
    return QStringLiteral(R"(
    with %1,
        itens as (
            select i.id_requi, i.item, i.placa, i.quan2, i.codccusto, i.empresa, r.entr, r.said,
                   p.tipopro, p.tipocomb, p.disc1,
                   (select min(cc.codccusto)
                      from centrocusto cc
                     where cc.empresa = i.empresa and (cc.placa = i.placa or cc.codccusto = i.codccusto))
                       as centro_veiculo
              %2))")
        .arg(QLatin1StringView(kUnidadeCentro), itensDoPeriodo("inicioMes", "fimMes"));
}

// The court codes of a vehicle's record, from the joins `e` (the entity) and `uc` (the unit of
// the vehicle's cost centre), "00" when missing on both sides of the record-11 filter.
const char* const kCodigosDoVeiculo =
    "coalesce(nullif(e.codaudesp, ''), '00') as codorgao, coalesce(nullif(uc.codaudesp, ''), '00') as codunidade";

// The highest odometer of each vehicle's plate among the entity's fuel and lubricant items of the
// month before the run's (:inicioMesAnterior to the day before :inicioMes) and of the run's month,
// in one reading of the two months rather than once per vehicle.
QString odometros()
{
    return QStringLiteral(R"(
    select v.sequencia as codveiculo,
           max(case when t.dtpag < :inicioMes then t.km end) as anterior,
           max(case when t.dtpag >= :inicioMes then t.km end) as final
      from (select r.dtpag, i.placa, i.km %1) t
      join veiculo v on v.placa = t.placa
     group by v.sequencia)")
        .arg(itensDoPeriodo("inicioMesAnterior", "fimMes"));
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
       and %1
       and p.vadem > 0
       and p.catec in ('3.3.90.30.01', '3.3.90.30.02', '3.3.90.30.03')
     order by p.nempg)";

void gravarEmpenhosCombustivel(TDMArqs& a)
{
    ConjuntoDados empenhos;
    a.Abrir(empenhos, QString::fromLatin1(kEmpenhosCombustivel).arg(sqlNoMes(QStringLiteral("p.datae"))));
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

// The column of the dataset's first row, or `senao` where there is no row or the value is null.
Campo primeiroNaoNulo(const ConjuntoDados& cds, const char* coluna, const Campo& senao)
{
    if (cds.vazio() || cds[0][coluna].isNull())
        return senao;
    return cds[0][coluna];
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
    const QString itens = itensDoMes();
    // A vehicle is written once per unit its month's requisitions place it in; the units are told
    // once per vehicle, entity and cost centre, not once per item.
    ConjuntoDados veiculos;
    a.SQL(veiculos, itens + QStringLiteral(R"(,
        veiculos_mes as (
            select distinct t.empresa, t.centro_veiculo, v.sequencia
              from itens t
              join veiculo v on v.placa = t.placa)
    select distinct %1, v.sequencia as codveiculo, v.modelo, c.titco, vt.descricao_tip, v.ano, v.placa, v.chassi,
           v.vinculo, v.horimetro, v.kminicial, v.kmatual
      from veiculos_mes vm
      join veiculo v on v.sequencia = vm.sequencia
      left join tabempresa e on e.empresa = vm.empresa
      left join unidade_centro uc on uc.codccusto = vm.centro_veiculo
      left join pt_cadpat b on b.codigo_pat = v.codigo_bem_par
      left join conpla_tce c on c.balco = b.codigo_cpl_pat
      left join veiculo_tipo vt on vt.codigo_tip = v.codigo_tipo_vei
     order by 3, 1, 2)")
                                .arg(QString::fromLatin1(kCodigosDoVeiculo)));

    // The month before is none in January: its range is then empty.
    const QDate inicioMes = ctx.periodo.inicio();
    ConjuntoDados kms;
    a.Abrir(kms, odometros(),
            {{QStringLiteral("inicioMesAnterior"), inicioMes.month() == 1 ? inicioMes : inicioMes.addMonths(-1)}});

    // What left the stock into each vehicle, per product; the court's kinds are told below. The
    // items are summed by vehicle and cost centres before their units are told.
    ConjuntoDados consumos;
    a.Abrir(consumos, itens + QStringLiteral(R"(,
        consumo as (
            select t.empresa, t.centro_veiculo, t.codccusto, v.sequencia, t.tipopro, t.tipocomb, t.disc1,
                   case when t.entr = 'S' and t.said = 'S' then 2 else 1 end as origem, sum(t.quan2) as quantidade
              from itens t
              join veiculo v on v.placa = t.placa
             where t.said = 'S'
             group by 1, 2, 3, 4, 5, 6, 7, 8)
    select %1, c.sequencia as codveiculo, c.tipopro, c.tipocomb, c.disc1, c.origem,
           el.codaudesp as orgaolotacao, ul.codaudesp as unidadelotacao, sum(c.quantidade) as quantidade
      from consumo c
      left join tabempresa e on e.empresa = c.empresa
      left join unidade_centro uc on uc.codccusto = c.centro_veiculo
      left join centrocusto cl on cl.codccusto = c.codccusto
      left join tabempresa el on el.empresa = cl.empresa
      left join unidade_centro ul on ul.codccusto = c.codccusto
     group by 1, 2, 3, 4, 5, 6, 7, 8, 9)")
                                  .arg(QString::fromLatin1(kCodigosDoVeiculo)));

    for (const Linha v : veiculos) {
        const QString placa = v["placa"].texto();
        // The odometers of the vehicle's plate, the vehicle's own where the months recorded none.
        kms.filtrar({"codveiculo"}, {v["codveiculo"]});
        const Campo qtdeInicial = primeiroNaoNulo(kms, "anterior", v["kminicial"]);
        const Campo qtdeFinal = primeiroNaoNulo(kms, "final", v["kmatual"]);
        if (TDMArqs::Ret(u"N", qtdeInicial, 6).size() > 6)
            logKm(a, "L.CVC.0014", "KM Inicial", placa);
        if (TDMArqs::Ret(u"N", qtdeFinal, 6).size() > 6)
            logKm(a, "L.CVC.0015", "KM Final", placa);
        const TipoVeiculoTCE tipo = tipoVeiculoTCE(v["titco"], v["descricao_tip"]);
        a.gravar(u"10", {v["codorgao"], v["codunidade"], v["codveiculo"], v["modelo"], tipo.tipo, tipo.subtipo,
                         v["modelo"], v["ano"], placa, v["chassi"], v["chassi"], situacaoVeiculoTCE(v["vinculo"]),
                         tipoDeslocamentoTCE(v["horimetro"]), qtdeInicial, qtdeFinal, "0", "0", "0"});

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
