// The demo's fleet: the city hall's vehicles and machines and the health fund's ambulance, their
// assets on the court's chart, the cost centres that gather their costs, and the requisitions of
// fuel and lubricants of every month: purchases into the stock on the 1st, fill-ups with the
// odometer (or the hour meter) of each vehicle, a monthly oil change or greasing, and a trip on
// which the van is fuelled at the pump, bought and used at once. The fleet grows with the scale.
// In March the ambulance's odometer is typed with three digits too many, for the error log.
#include "demo.h"

#include <map>

using namespace DemoEntidades;

namespace {

// The asset accounts of the fleet on the court's chart: vehicles as such, machines, and other
// means of transport, which the court tells apart by the vehicle's type.
const struct {
    const char* balco;
    const char* titulo;
} kContas[] = {
    {"123110301", "VEÍCULOS EM GERAL"},
    {"123110302", "MÁQUINAS E EQUIPAMENTOS DE TRAÇÃO MECÂNICA"},
    {"123110303", "OUTROS MEIOS DE TRANSPORTE"},
};

const struct {
    int codigo;
    const char* descricao;
} kTipos[] = {
    {1, "Veículo de passeio"}, {2, "Ônibus"}, {3, "Caminhão"}, {4, "Motocicleta"}, {5, "Van"}, {6, "Utilitário"},
    {7, "Retro escavadeira"},
};

enum Produto { Gasolina, Diesel, Etanol, Oleo, Graxa };

const struct {
    const char* cadpro;
    const char* descricao;
    const char* tipopro;
    const char* tipocomb;
} kProdutos[] = {
    {"001.001.001", "GASOLINA COMUM", "C", "G"},       {"001.001.002", "ÓLEO DIESEL S10", "C", "D"},
    {"001.001.003", "ETANOL HIDRATADO", "C", "A"},     {"001.002.001", "ÓLEO LUBRIFICANTE 15W40", "L", nullptr},
    {"001.002.002", "GRAXA AUTOMOTIVA", "L", nullptr},
};

// A cost centre of an entity's budget unit (poder, orgao and unidade of its tabunidade row).
struct Centro {
    int codigo;
    int empresa;
    const char* descricao;
    const char* orgao;
};

const Centro kCentros[] = {
    {1, Prefeitura, "GARAGEM MUNICIPAL", "04"},
    {2, Prefeitura, "GABINETE DO PREFEITO", "01"},
    {3, Prefeitura, "TRANSPORTE ESCOLAR", "03"},
    {4, Saude, "FUNDO MUNICIPAL DE SAÚDE", "06"},
};

// The fleet at scale 1. A vehicle with a cost centre of its own has one carrying its plate, in
// the unit of `centro`; the others are fuelled on `centro` itself.
const struct {
    int empresa;
    const char* modelo;
    int ano;
    const char* placa; // prefix; the copies of a larger scale number it on
    const char* chassi;
    const char* vinculo;
    bool horimetro;
    int tipo;
    const char* conta;
    Produto combustivel;
    int centro;
    bool centroProprio;
    int kmInicial;
    int porAbastecimento; // litres, at most
    int rodagem;          // kilometres (or hours) between fill-ups, at most
} kVeiculos[] = {
    {Prefeitura, "VOLKSWAGEN GOL 1.0", 2016, "OGA", "9BWAA05U", "PRÓPRIO", false, 1, "123110301", Gasolina, 2, false,
     35'000, 45, 600},
    {Prefeitura, "MARCOPOLO VOLARE ESCOLAR", 2014, "OGB", "93PB0AM3", "PRÓPRIO", false, 2, "123110303", Diesel, 3, true,
     120'000, 150, 900},
    {Prefeitura, "MERCEDES-BENZ ATEGO BASCULANTE", 2012, "OGC", "9BM95805", "LOCADO", false, 3, "123110303", Diesel, 1,
     false, 210'000, 180, 500},
    {Prefeitura, "HONDA CG 160", 2018, "OGD", "9C2KC221", "OUTROS VINCULOS", false, 4, "123110303", Etanol, 2, false,
     8'000, 12, 400},
    {Prefeitura, "MERCEDES-BENZ SPRINTER", 2015, "OGE", "8AC90633", "PRÓPRIO", false, 5, "123110303", Diesel, 3, false,
     95'000, 70, 800},
    {Prefeitura, "JCB 3CX RETROESCAVADEIRA", 2011, "OGF", "JCB3CX4T", "CEDIDO", true, 7, "123110302", Diesel, 1, false,
     4'200, 90, 40},
    {Saude, "FIAT DUCATO AMBULÂNCIA", 2017, "OSA", "93W245H3", "PRÓPRIO", false, 6, "123110303", Diesel, 4, true,
     60'000, 80, 700},
};

constexpr int kVan = 4;        // fuelled at the pump on its monthly trip
constexpr int kAmbulancia = 6; // whose odometer is mistyped in March

QString quantidade(qint64 centesimos)
{
    return Decimal{centesimos, 2}.texto().replace(u',', u'.');
}

} // namespace

void demoVeiculos(Demo& d)
{
    QList<QVariantList> linhas;
    for (const auto& c : kContas)
        linhas.append(QVariantList{c.balco, "A", QString::fromUtf8(c.titulo), "D", "P"});
    d.inserir(QStringLiteral("conpla_tce"), {"balco", "tipo", "titco", "d_c", "identificador_sup_finan"}, linhas);

    linhas.clear();
    for (const auto& t : kTipos)
        linhas.append(QVariantList{t.codigo, QString::fromUtf8(t.descricao)});
    d.inserir(QStringLiteral("veiculo_tipo"), {"codigo_tip", "descricao_tip"}, linhas);

    linhas.clear();
    for (const auto& p : kProdutos)
        linhas.append(QVariantList{p.cadpro, QString::fromUtf8(p.descricao), p.tipopro,
                                   p.tipocomb ? QVariant(p.tipocomb) : QVariant()});
    d.inserir(QStringLiteral("cadest"), {"cadpro", "disc1", "tipopro", "tipocomb"}, linhas);

    QList<QVariantList> centros;
    for (const Centro& c : kCentros)
        centros.append(
            QVariantList{c.codigo, c.empresa, QString::fromUtf8(c.descricao), "02", c.orgao, "001", QVariant()});

    // The fleet, copied at larger scales under plates of their own.
    struct Veiculo {
        int indice;
        int sequencia;
        QString placa;
        int centro;
        int km;
    };
    std::vector<Veiculo> frota;
    QList<QVariantList> bens;
    QList<QVariantList> veiculos;
    int proximoCentro = 10;
    for (int copia = 0; copia < d.escala; ++copia) {
        for (int i = 0; i < int(std::size(kVeiculos)); ++i) {
            const auto& v = kVeiculos[i];
            const int sequencia = d.proximoId(QStringLiteral("veiculo"));
            const QString placa = QString::fromLatin1(v.placa) + QStringLiteral("%1").arg(copia, 4, 10, QChar(u'0'));
            int centro = v.centro;
            if (v.centroProprio) {
                centro = proximoCentro++;
                const Centro& unidade = kCentros[v.centro - 1];
                centros.append(
                    QVariantList{centro, v.empresa, QString::fromUtf8(v.modelo), "02", unidade.orgao, "001", placa});
            }
            bens.append(QVariantList{sequencia, v.empresa, v.conta, QString::fromUtf8(v.modelo)});
            veiculos.append(QVariantList{sequencia, QString::fromUtf8(v.modelo), v.ano, placa,
                                         QString(QString::fromLatin1(v.chassi) + QString::number(100'000 + sequencia)),
                                         QString::fromUtf8(v.vinculo), v.horimetro ? "S" : "N", v.kmInicial, QVariant(),
                                         sequencia, v.tipo});
            frota.push_back(Veiculo{i, sequencia, placa, centro, v.kmInicial});
        }
    }
    d.inserir(QStringLiteral("centrocusto"), {"codccusto", "empresa", "descr", "poder", "orgao", "unidade", "placa"},
              centros);
    d.inserir(QStringLiteral("pt_cadpat"), {"codigo_pat", "empresa_pat", "codigo_cpl_pat", "descricao_pat"}, bens);

    // The requisitions of each month: first what the fleet uses, then the purchases of the 1st
    // that cover it with a margin.
    Insercao requisicoes(d, QStringLiteral("requi"), {"id_requi", "dtpag", "entr", "said"});
    Insercao itens(d, QStringLiteral("icadreq"),
                   {"id_requi", "item", "cadpro", "quan2", "empresa", "codccusto", "placa", "km"});
    auto requisicao = [&](const QDate& data, bool entrada, bool saida) {
        const int id = d.proximoId(QStringLiteral("requi"));
        requisicoes.inserir(QVariantList{id, data, entrada ? "S" : "N", saida ? "S" : "N"});
        return id;
    };
    auto item = [&](int id, int numero, Produto produto, qint64 centesimos, int empresa, int centro,
                    const QVariant& placa, const QVariant& km) {
        itens.inserir(
            QVariantList{id, numero, kProdutos[produto].cadpro, quantidade(centesimos), empresa, centro, placa, km});
    };
    for (int mes = 1; mes <= 12; ++mes) {
        std::map<std::pair<int, Produto>, qint64> usado; // per entity and product, in hundredths
        const int compra = requisicao(d.data(mes, 1), true, false);
        for (Veiculo& v : frota) {
            const auto& modelo = kVeiculos[v.indice];
            for (const int dia : {5, 12, 19, 26}) {
                v.km += d.rng.entre(modelo.rodagem / 2, modelo.rodagem);
                const qint64 litros = d.rng.entre(modelo.porAbastecimento * 50, modelo.porAbastecimento * 100);
                const bool naBomba = v.indice == kVan && dia == 19;
                // The mistyped odometer: three digits too many.
                const int km = v.indice == kAmbulancia && mes == 3 && dia == 19 ? 1'234'567 : v.km;
                const int id = requisicao(d.data(mes, dia), naBomba, true);
                item(id, 1, modelo.combustivel, litros, modelo.empresa, v.centro, v.placa, km);
                if (!naBomba)
                    usado[{modelo.empresa, modelo.combustivel}] += litros;
            }
            // Once a month, the oil of the combustion engines and the grease of the machines.
            const Produto lubrificante = modelo.horimetro ? Graxa : Oleo;
            const qint64 lubrificado = d.rng.entre(200, 600);
            item(requisicao(d.data(mes, 15), false, true), 1, lubrificante, lubrificado, modelo.empresa, v.centro,
                 v.placa, v.km);
            usado[{modelo.empresa, lubrificante}] += lubrificado;
        }
        // The stock is bought by the hundred litres (or kilograms), a tenth above the use, on the
        // garage's cost centre, or the health fund's.
        std::map<int, std::pair<int, int>> compras{{Prefeitura, {compra, 0}}}; // requisition, items
        for (const auto& [chave, centesimos] : usado) {
            const auto& [empresa, produto] = chave;
            auto& [id, numero] = compras[empresa];
            if (!id)
                id = requisicao(d.data(mes, 1), true, false);
            item(id, ++numero, produto, (centesimos * 11 / 10 / 10'000 + 1) * 10'000, empresa,
                 empresa == Prefeitura ? 1 : 4, {}, {});
        }
    }
    requisicoes.gravar();
    itens.gravar();

    // Each vehicle's odometer as the fleet register keeps it: the last one read.
    for (size_t i = 0; i < frota.size(); ++i)
        veiculos[qsizetype(i)][8] = frota[i].km;
    d.inserir(QStringLiteral("veiculo"),
              {"sequencia", "modelo", "ano", "placa", "chassi", "vinculo", "horimetro", "kminicial", "kmatual",
               "codigo_bem_par", "codigo_tipo_vei"},
              veiculos);
}
