// The demo's bidding processes: the city hall homologates a round of processes every month (more
// rounds with the scale), one of every modality, judged globally, by lot or by item, works, a
// price registration and a public call, with their items, requests on its budget lines,
// publications, phase responsibles and commissions; in their last meeting, bidders of every kind
// with their certificates and partners, appeals, final proposals that win or lose and legal
// opinions. It also adheres to a state's price-registration minutes in some months and buys by
// exemption and non-requirement, with and without public call. The health fund homologates one
// process in March whose notice was never published and adheres to minutes whose validity is no
// date; the council buys by exemption in March without legal basis or publication.
#include "demo.h"

#include <span>

using namespace DemoCredores;
using namespace DemoEntidades;

namespace {

QString valor(qint64 centavos)
{
    return Decimal{centavos, 2}.texto().replace(u',', u'.');
}

// The persons the processes point at, besides the creditors of the commitments.
namespace Pessoas {
constexpr int Comercial = 101; // a company that bids
constexpr int Andes = 102;     // a foreign bidder, registered as neither company nor individual
constexpr int Pregoeira = 110; // individuals responsible for phases
constexpr int Secretario = 111;
constexpr int Prefeito = 112;
constexpr int Advogados = 113;       // a company: its phase is not reported
constexpr int EntidadeInicial = 120; // the entities' own rows, 120 + entity
constexpr int Gerenciador = 114;     // answers for the minutes at the state's managing body
constexpr int SocioPapelaria = 130;  // partners: two of the stationer's, two of the trader's
constexpr int SociaPapelaria = 131;
constexpr int HoldingComercial = 132;
constexpr int SocioComercial = 133;
} // namespace Pessoas

struct Pessoa {
    int codif;
    const char* nome;
    const char* codtip;
    const char* insmf;
    const char* cargo;
    const char* ender;
    const char* bairro;
    const char* cidade;
    const char* cep;
    const char* telef;
    const char* email;
};

const Pessoa pessoas[] = {
    {Pessoas::Comercial, "COMERCIAL CENTRO-OESTE LTDA", "01", "56.111.222/0001-33", nullptr, "AV. GOIÁS, 1500",
     "SETOR CENTRAL", "GOIÂNIA", "74005-010", "(62) 3224-5500", "vendas@comercialco.com.br"},
    {Pessoas::Pregoeira, "MARIANA COSTA SILVA", "02", "321.654.987-00", "PREGOEIRA", "RUA DAS ACÁCIAS, 45", "CENTRO",
     "VALE DO TRELM", "75800-000", "(64) 3631-2001", "mariana.silva@valedotrelm.go.gov.br"},
    {Pessoas::Secretario, "PAULO HENRIQUE ALVES", "02", "456.789.123-11", "SECRETÁRIO DE ADMINISTRAÇÃO",
     "RUA DOS IPÊS, 210", "JARDIM AMÉRICA", "VALE DO TRELM", "75800-010", "(64) 3631-2002",
     "paulo.alves@valedotrelm.go.gov.br"},
    {Pessoas::Prefeito, "JOÃO BATISTA MOREIRA", "02", "159.753.486-22", "PREFEITO MUNICIPAL", "PRAÇA DA MATRIZ, 1",
     "CENTRO", "VALE DO TRELM", "75800-000", "(64) 3631-1000", "gabinete@valedotrelm.go.gov.br"},
    {Pessoas::Gerenciador, "LUCIANA FERREIRA GOMES", "02", "258.147.369-44", "GERENTE DE REGISTRO DE PREÇOS",
     "RUA 82, 400", "SETOR SUL", "GOIÂNIA", "74015-908", "(62) 3201-5000", "luciana.gomes@goias.gov.br"},
    {Pessoas::Advogados, "ALVES & MOREIRA ADVOGADOS ASSOCIADOS", "01", "67.222.333/0001-44", nullptr, "RUA 7, 300",
     "SETOR OESTE", "GOIÂNIA", "74110-090", "(62) 3215-7000", "contato@alvesmoreira.adv.br"},
};

// Each entity's address, and its own row among the persons.
struct Endereco {
    int empresa;
    const char* endereco;
    const char* bairro;
    const char* cep;
    const char* fone;
    const char* email;
};

const Endereco enderecos[] = {
    {Prefeitura, "PRAÇA DA MATRIZ, 1", "CENTRO", "75800-000", "(64) 3631-1000", "compras@valedotrelm.go.gov.br"},
    {Camara, "RUA DO COMÉRCIO, 120", "CENTRO", "75800-000", "(64) 3631-1500", "camara@valedotrelm.go.gov.br"},
    {Saude, "AV. DA SAÚDE, 500", "VILA NOVA", "75800-020", "(64) 3631-1800", "saude@valedotrelm.go.gov.br"},
    {Fundeb, "RUA DA ESCOLA, 80", "CENTRO", "75800-000", "(64) 3631-1900", "fundeb@valedotrelm.go.gov.br"},
};

struct Medida {
    const char* sigla;
    const char* descricao;
    const char* codigo; // the court's
};

const Medida medidas[] = {
    {"UN", "UNIDADE", "01"},        {"CX", "CAIXA", "02"},   {"KG", "QUILOGRAMA", "03"},
    {"M2", "METRO QUADRADO", "04"}, {"SV", "SERVIÇO", "05"}, {"PCT", "PACOTE", nullptr},
};

struct Produto {
    const char* codigo;
    const char* descricao;
    const char* unidade;
    int preco; // centavos
};

const Produto produtos[] = {
    {"001", "PAPEL SULFITE A4 75G", "CX", 18'990},
    {"002", "CANETA ESFEROGRÁFICA AZUL", "CX", 2'450},
    {"003", "ARROZ TIPO 1", "KG", 489},
    {"004", "FEIJÃO CARIOCA", "KG", 759},
    {"005", "ÓLEO DE SOJA 900ML", "UN", 699},
    {"006", "PAVIMENTAÇÃO EM BLOQUETE", "M2", 6'850},
    {"007", "MEIO-FIO DE CONCRETO", "UN", 2'300},
    {"008", "MANUTENÇÃO DE COMPUTADORES", "SV", 12'000},
    {"009", "PROJETO ARQUITETÔNICO", "SV", 450'000},
    {"010", "VEÍCULO USADO (SUCATA)", "UN", 350'000},
    {"011", "LUVA DE PROCEDIMENTO", "PCT", 2'890},
    {"012", "SERINGA DESCARTÁVEL 5ML", "CX", 4'590},
};

enum class Julgamento { Global, Lote, Item };

// One process of the city hall's monthly round.
struct Modelo {
    const char* modlic;
    const char* criterio;
    Julgamento julgamento;
    const char* objeto;
    const char* elemento;    // of the budget line the requests charge
    const char* produtos[4]; // its items, in order
    const char* lotes[4];    // each item's lot (nullptr: none)
    bool obra;
    const char* tipoExecucao; // of its items
    bool registroPreco;
    bool chamadaPublica;
    int comissao;
    bool duasSessoes;                   // a first meeting was superseded by a second
    const char* artigoInciso = nullptr; // the legal basis of an exemption or non-requirement
    bool carona = false;                // an adhesion to another body's price registration
    int licitantes = 5;                 // how many of the bidders take part
};

constexpr int kComissaoPermanente = 1;
constexpr int kComissaoPregao = 2;
constexpr int kComissaoLeilao = 3;

const Modelo modelos[] = {
    {"PE01",
     "Menor Preco Unitario",
     Julgamento::Item,
     "AQUISIÇÃO DE MATERIAL DE EXPEDIENTE",
     "30",
     {"001", "002", "005"},
     {"1", "1", nullptr},
     false,
     "Não se aplica",
     false,
     false,
     kComissaoPregao,
     false},
    {"PP01",
     "Menor Preco Global",
     Julgamento::Global,
     "AQUISIÇÃO DE GÊNEROS ALIMENTÍCIOS",
     "30",
     {"003", "004", "005"},
     {},
     false,
     "Não se aplica",
     false,
     false,
     kComissaoPregao,
     false},
    {"CCO2",
     "Menor Preco Global",
     Julgamento::Lote,
     "MATERIAL DE CONSUMO PARA AS SECRETARIAS",
     "30",
     {"001", "002", "003", "004"},
     {"1", "1", "2", "2"},
     false,
     "Não se aplica",
     false,
     false,
     kComissaoPermanente,
     false},
    {"CCO5",
     "Menor Preco Global",
     Julgamento::Global,
     "CONSTRUÇÃO DE MEIO-FIO NO BAIRRO SÃO JOSÉ",
     "51",
     {"007"},
     {},
     true,
     "Empreitada por Preço Unitário",
     false,
     false,
     kComissaoPermanente,
     false},
    {"TOM3",
     "Menor Preco Unitario",
     Julgamento::Item,
     "MANUTENÇÃO DOS COMPUTADORES DAS ESCOLAS",
     "39",
     {"008"},
     {},
     false,
     "Tarefa",
     false,
     true,
     kComissaoPermanente,
     false},
    {"TOM6",
     "Menor Preco Global",
     Julgamento::Global,
     "PAVIMENTAÇÃO DA AVENIDA CENTRAL",
     "51",
     {"006", "007"},
     {},
     true,
     "Empreitada por Preço Global",
     false,
     false,
     kComissaoPermanente,
     true},
    {"CON4",
     "Tecnica e Preco",
     Julgamento::Item,
     "SERVIÇOS DE INFORMÁTICA",
     "39",
     {"008"},
     {},
     false,
     "Execução Direta",
     false,
     false,
     kComissaoPermanente,
     false},
    {"CON7",
     "Menor Preco Global",
     Julgamento::Global,
     "PAVIMENTAÇÃO DO SETOR INDUSTRIAL",
     "51",
     {"006"},
     {},
     true,
     "Empreitada Integral",
     false,
     false,
     kComissaoPermanente,
     false},
    {"CS01",
     "Melhor Tecnica",
     Julgamento::Item,
     "CONCURSO DE PROJETO DA PRAÇA DA MATRIZ",
     "39",
     {"009"},
     {},
     false,
     "Não se aplica",
     false,
     false,
     kComissaoPermanente,
     false},
    {"LEIL",
     "Maior Preco Unitario",
     Julgamento::Item,
     "ALIENAÇÃO DE VEÍCULOS INSERVÍVEIS",
     "39",
     {"010"},
     {},
     false,
     "Não se aplica",
     false,
     false,
     kComissaoLeilao,
     false},
    {"PE01",
     "Maior Desconto",
     Julgamento::Item,
     "REGISTRO DE PREÇOS DE GÊNEROS ALIMENTÍCIOS",
     "30",
     {"003", "004"},
     {},
     false,
     "Não se aplica",
     true,
     false,
     kComissaoPregao,
     false},
};

// The adhesion of some months to the state's minutes, and the purchases without bidding of every
// month: an exemption and a non-requirement by public call, which credentials every bidder.
const Modelo kAdesao{"PE01",
                     "Menor Preco Unitario",
                     Julgamento::Item,
                     "ADESÃO À ATA DE REGISTRO DE PREÇOS DE "
                     "GÊNEROS ALIMENTÍCIOS",
                     "30",
                     {"003", "004", "005"},
                     {},
                     false,
                     "Não se aplica",
                     true,
                     false,
                     kComissaoPregao,
                     false,
                     nullptr,
                     true};

const Modelo kSemLicitacao[] = {
    {"DI01",
     "Menor Preco Unitario",
     Julgamento::Item,
     "MANUTENÇÃO PREDIAL DE PEQUENO VALOR",
     "39",
     {"008"},
     {},
     false,
     "Não se aplica",
     false,
     false,
     kComissaoPermanente,
     false,
     "Art. 24, inciso I da Lei 8.666/93",
     false,
     3},
    {"IN01",
     "Menor Preco Unitario",
     Julgamento::Item,
     "CREDENCIAMENTO DE EMPRESAS DE INFORMÁTICA",
     "39",
     {"008"},
     {},
     false,
     "Não se aplica",
     false,
     true,
     kComissaoPermanente,
     false,
     "Art. 25, caput da Lei 8.666/93",
     false,
     5},
};

// The procurements the commitments point at are two of the city hall's March purchases without
// bidding: an emergency exemption and a non-requirement without public call.
const Modelo kEmergencia{"DI02",
                         "Menor Preco Unitario",
                         Julgamento::Item,
                         "ALIMENTOS EM EMERGÊNCIA",
                         "30",
                         {"003", "004"},
                         {},
                         false,
                         "Não se aplica",
                         false,
                         false,
                         kComissaoPermanente,
                         false,
                         "Art. 24, inciso IV",
                         false,
                         3};
const Modelo kInexigibilidade{"IN01",
                              "Menor Preco Unitario",
                              Julgamento::Item,
                              "LICENÇA DE SOFTWARE",
                              "39",
                              {"008"},
                              {},
                              false,
                              "Não se aplica",
                              false,
                              false,
                              kComissaoPermanente,
                              false,
                              "Art. 25, caput",
                              false,
                              3};

// What sets a process apart from its model.
struct Particularidades {
    bool semEdital = false;         // its notice was never published
    bool semPublicacao = false;     // nothing of it was published
    int numlic = 0;                 // its number, when the suite gave it before (0: the next)
    const char* licit = nullptr;    // the suite's modality text
    const char* validade = nullptr; // the validity of the adhered minutes, when not the year's end
};

// The commissions, their members and what each does.
struct Membro {
    int comissao;
    const char* cpf;
    const char* nome;
    const char* cargo;
    const char* cargoEntidade;
    const char* cargoTipo;
};

const Membro membros[] = {
    {kComissaoPermanente, "11122233344", "ANTÔNIO CARLOS RIBEIRO", "Presidente", "ANALISTA ADMINISTRATIVO",
     "Servidor Efetivo"},
    {kComissaoPermanente, "22233344455", "BEATRIZ SOUZA LIMA", "Secretario", "ASSISTENTE ADMINISTRATIVO",
     "Emprego Temporário"},
    {kComissaoPermanente, "33344455566", "CLÁUDIO MENDES", "Membro", "DIRETOR DE COMPRAS", "Cargo Comissão"},
    {kComissaoPermanente, "44455566677", "DÉBORA NUNES", "Suplente", "CONTADORA", "Servidor Efetivo"},
    {kComissaoPermanente, "55566677788", "EDUARDO FARIA", "Técnico", "ENGENHEIRO CIVIL", "Servidor Efetivo"},
    {kComissaoPermanente, "15975348622", "JOÃO BATISTA MOREIRA", "Autoridade Competente", "PREFEITO MUNICIPAL",
     "Agente Político"},
    {kComissaoPregao, "32165498700", "MARIANA COSTA SILVA", "Pregoeiro", "PREGOEIRA", "Servidor Efetivo"},
    {kComissaoPregao, "66677788899", "FERNANDA ROCHA", "Equipe de Apoio", "AUXILIAR ADMINISTRATIVA", "Outra"},
    {kComissaoPregao, "77788899900", "GUSTAVO PIRES", "Servidor Designado", "ASSISTENTE DE COMPRAS",
     "Servidor Efetivo"},
    {kComissaoLeilao, "88899900011", "HELENA DUARTE", "Leiloeiro", "LEILOEIRA OFICIAL", "Outra"},
};

// Who bids in every process: companies with partners, an individual, a foreign supplier and a
// company that never presents a certificate.
const int licitantes[] = {Papelaria, Pessoas::Comercial, Consultor, Pessoas::Andes, Distribuidora};

struct Certidao {
    int codcrc;
    int codif;
    const char* descricao;
    const char* numero;
};

const Certidao certidoes[] = {
    {1, Papelaria, "CERTIDÃO DE REGULARIDADE PREVIDENCIÁRIA - INSS", "001234/2017"},
    {2, Papelaria, "CERTIFICADO DE REGULARIDADE DO FGTS - CRF", "2017031500123456"},
    {3, Papelaria, "CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS - CNDT", "12345678/2017"},
    {4, Pessoas::Comercial, "CERTIDÃO DE REGULARIDADE PREVIDENCIÁRIA - INSS", "004321/2017"},
    {5, Pessoas::Comercial, "CERTIFICADO DE REGULARIDADE DO FGTS - CRF", "2017021000654321"},
    {6, Pessoas::Comercial, "Certidão Negativa de Débitos Trabalhistas", "87654321/2017"},
    {7, Consultor, "CERTIDÃO DE REGULARIDADE PREVIDENCIÁRIA - INSS", "000777/2017"},
    {8, Consultor, "CERTIFICADO DE REGULARIDADE DO FGTS - CRF", "2017011100000777"},
    {9, Pessoas::Andes, "CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS - CNDT", "99887766/2017"},
};

// What a meeting judged, each bid on by every bidder: the whole, a lot or an item, with its
// estimated unit price and quantity. Items of one lot are won together.
struct Julgado {
    int itemp;
    QString grupo;
    qint64 preco; // centavos
    int quantidade;
};

class Licitacoes {
public:
    Licitacoes(Demo& d, int baseCentros) : m_d(d), m_baseCentros(baseCentros)
    {
        m_linhas.abrir(d.db, QStringLiteral("select ficha, empresa, codlo, elemento from desdis "
                                            "where extra = 'N' order by ficha"));
    }

    // A process of `empresa` homologated in `mes` after the model.
    void processo(int empresa, int mes, const Modelo& m, const Particularidades& o = {})
    {
        const int numlic = o.numlic ? o.numlic : ++m_numlic;
        const bool semLicitacao = QByteArrayView(m.modlic).startsWith("DI") || QByteArrayView(m.modlic) == "IN01";
        const int numero = ++m_numeros[empresa];
        const int nroModalidade = ++m_modalidades[QString::fromLatin1(m.modlic) + QString::number(empresa)];
        const QDate edital = m_d.data(mes, 2 + m_d.rng.entre(0, 3));
        const QDate abertura = edital.addDays(10);
        const QDate homologacao = abertura.addDays(4 + m_d.rng.entre(0, 8));
        m_licitacoes.append(
            QVariantList{numlic, numlic, empresa, m.modlic, nroModalidade, m.chamadaPublica ? "S" : "N"});
        const QVariant nulo;
        m_processos.append(QVariantList{
            numlic,
            m_d.exercicio,
            QStringLiteral("%1/%2").arg(numero, 3, 10, QChar(u'0')).arg(m_d.exercicio),
            "3",
            homologacao,
            abertura,
            edital,
            abertura.addDays(1),
            abertura.addDays(2),
            m.registroPreco ? "S" : "N",
            m.obra ? "S" : "N",
            QString::fromUtf8(m.objeto),
            m.criterio,
            QStringLiteral("EM ATÉ 30 DIAS APÓS A ENTREGA"),
            m.obra ? 6 : 12,
            m.obra ? "M" : "D",
            o.licit ? QVariant(QString::fromUtf8(o.licit)) : nulo,
            m.artigoInciso ? QVariant(QString::fromUtf8(m.artigoInciso)) : nulo,
            m.carona ? "S" : "N",
            m.carona ? QVariant(Pessoas::Gerenciador) : nulo,
            m.carona ? QVariant(QString::number(200 + mes)) : nulo,
            m.carona ? QVariant(QStringLiteral("SECRETARIA DE ESTADO DA ADMINISTRAÇÃO DE GOIÁS")) : nulo,
            m.carona ? QVariant(m_d.data(1, 16)) : nulo,
            m.carona
                ? QVariant(o.validade ? QString::fromUtf8(o.validade) : QStringLiteral("31/12/%1").arg(m_d.exercicio))
                : nulo});

        // Items, each requested on a budget line of the model's element and bought by its unit.
        m_linhas.filtrar({"empresa", "elemento"}, {empresa, QString::fromLatin1(m.elemento)});
        const Linha linha = m_linhas[m_d.rng.entre(0, m_linhas.quantidade() - 1)];
        const int pedido = ++m_pedidos;
        m_cotacoes.append(QVariantList{pedido, empresa, edital.addDays(-m_d.rng.entre(5, 20))});
        int item = 0;
        std::vector<Julgado> julgados;
        qint64 total = 0;
        QHash<QString, qint64> totalLote;
        for (const char* codigo : m.produtos) {
            if (!codigo)
                break;
            const Produto& p = produto(codigo);
            const char* lote = m.lotes[item];
            ++item;
            const qint64 preco = p.preco + m_d.rng.entre(0, p.preco / 10);
            const int quantidade =
                m.obra || QByteArrayView(p.unidade) == "SV" ? m_d.rng.entre(1, 3) * 100 : m_d.rng.entre(5, 200);
            m_itens.append(QVariantList{numlic, item, lote ? QVariant(lote) : QVariant(), p.codigo, valor(preco),
                                        quantidade, m_baseCentros + linha["codlo"].inteiro(),
                                        QString::fromUtf8(m.tipoExecucao)});
            m_itensPedido.append(QVariantList{pedido, item, p.codigo, quantidade});
            m_fichasPedido.append(
                QVariantList{pedido, item, linha["ficha"].inteiro(), m.elemento, "01", valor(preco * quantidade)});
            m_detalhes.append(QVariantList{numlic, item, pedido, item});
            total += preco * quantidade;
            if (lote)
                totalLote[QString::fromLatin1(lote)] += preco * quantidade;
            if (m.julgamento == Julgamento::Item)
                julgados.push_back(
                    {item, lote ? QString::fromLatin1(lote) : QStringLiteral("item %1").arg(item), preco, quantidade});
        }

        const int sessao = m.duasSessoes ? 2 : 1;
        for (int s = 1; s <= sessao; ++s)
            m_sessoes.append(QVariantList{numlic, s, abertura.addDays(s - 1)});
        // What the last meeting judged: the whole, each lot or each item.
        switch (m.julgamento) {
        case Julgamento::Global:
            m_status.append(QVariantList{numlic, sessao, 1, QVariant(), QVariant()});
            julgados.push_back({1, QStringLiteral("global"), total, 1});
            break;
        case Julgamento::Lote: {
            QStringList lotes;
            for (int i = 0; i < item; ++i)
                if (!lotes.contains(QLatin1StringView(m.lotes[i])))
                    lotes << QString::fromLatin1(m.lotes[i]);
            int itemp = 0;
            for (const QString& l : lotes) {
                m_lotes.append(
                    QVariantList{numlic, l, QStringLiteral("LOTE %1 - %2").arg(l, QString::fromUtf8(m.objeto))});
                m_status.append(QVariantList{numlic, sessao, ++itemp, QVariant(), l});
                julgados.push_back({itemp, l, totalLote.value(l), 1});
            }
            break;
        }
        case Julgamento::Item:
            for (int i = 1; i <= item; ++i) {
                if (m.lotes[i - 1] && !m_lotesGravados.contains({numlic, QString::fromLatin1(m.lotes[i - 1])})) {
                    m_lotesGravados.insert({numlic, QString::fromLatin1(m.lotes[i - 1])});
                    m_lotes.append(QVariantList{
                        numlic, m.lotes[i - 1],
                        QStringLiteral("LOTE %1 - MATERIAL DE ESCRITÓRIO").arg(QLatin1StringView(m.lotes[i - 1]))});
                }
                m_status.append(
                    QVariantList{numlic, sessao, i, i, m.lotes[i - 1] ? QVariant(m.lotes[i - 1]) : QVariant()});
            }
            if (m.duasSessoes)
                m_status.append(QVariantList{numlic, 1, 1, 1, QVariant()});
            break;
        }

        // The notice and the homologation were published.
        // The notice (the intention to adhere, or the ratification of a purchase without bidding)
        // and the homologation were published.
        if (!o.semPublicacao) {
            m_publicacoes.append(QVariantList{numlic, 1, edital.addDays(1), o.semEdital || semLicitacao ? "N" : "S",
                                              QStringLiteral("DIÁRIO OFICIAL DO MUNICÍPIO")});
            m_publicacoes.append(
                QVariantList{numlic, 2, homologacao.addDays(1), "N", QStringLiteral("DIÁRIO OFICIAL DO ESTADO")});
        }

        // The bidders took part in the last meeting, one of them in the first as well, with the
        // certificates each keeps on file.
        const auto participantes = std::span(licitantes).first(m.licitantes);
        for (int f : participantes) {
            m_participantes.append(QVariantList{numlic, sessao, f});
            for (const Certidao& c : certidoes)
                if (c.codif == f)
                    m_certidoesLicitacao.append(QVariantList{numlic, sessao, f, c.codcrc});
        }
        if (m.duasSessoes)
            m_participantes.append(QVariantList{numlic, 1, Papelaria});
        propostas(numlic, sessao, julgados, participantes);
        // The trader appeals in the competitions, out of time; the consultant in the invitations.
        if (QByteArrayView(m.modlic) == "CON4")
            m_recursos.append(QVariantList{numlic, sessao, Pessoas::Comercial, 1, "N"});
        if (QByteArrayView(m.modlic) == "CCO2")
            m_recursos.append(QVariantList{numlic, sessao, Consultor, 1, "S"});

        // A legal opinion signed by a lawyer identified by CPF, and one by the law firm, identified
        // otherwise.
        static const char* const tiposParecer[] = {"J", "T", "E", "O"};
        m_pareceres.append(QVariantList{numlic, 1, sessao, homologacao.addDays(-2), tiposParecer[numlic % 4],
                                        "654.321.987-00", QStringLiteral("RENATA ALVES MOREIRA"), "C"});
        m_pareceres.append(QVariantList{numlic, 2, sessao, homologacao.addDays(-1), "J", "67.222.333/0001-44",
                                        QStringLiteral("ALVES & MOREIRA ADVOGADOS ASSOCIADOS"), "J"});

        if (empresa == Prefeitura) {
            for (const auto& [codif, fase] : {std::pair{Pessoas::Secretario, "1 - Abertura do Processo"},
                                              {Pessoas::Pregoeira, "2 - Adjudicação"},
                                              {Pessoas::Prefeito, "3 - Homologação"},
                                              {Pessoas::Advogados, "4 - Parecer Jurídico"}})
                m_responsaveis.append(QVariantList{numlic, codif, QString::fromUtf8(fase)});
            m_comissoes.append(QVariantList{numlic, m.comissao});
        }
    }

    // Every bidder's proposal for each thing judged, and the final result: the lowest price of a
    // lot's items (or of the item, or of the whole) wins, with a discount of its own on each.
    void propostas(int numlic, int sessao, const std::vector<Julgado>& julgados, std::span<const int> participantes)
    {
        QHash<QString, QHash<int, qint64>> totais;
        QHash<std::pair<int, int>, std::pair<qint64, int>> ofertas;
        for (const Julgado& j : julgados)
            for (int f : participantes) {
                const qint64 preco = j.preco * m_d.rng.entre(85, 105) / 100;
                ofertas.insert({j.itemp, f}, {preco, m_d.rng.entre(0, 1500)});
                totais[j.grupo][f] += preco * j.quantidade;
            }
        for (const Julgado& j : julgados) {
            const QHash<int, qint64>& doGrupo = totais[j.grupo];
            int vencedor = participantes.front();
            for (int f : participantes)
                if (doGrupo.value(f) < doGrupo.value(vencedor))
                    vencedor = f;
            for (int f : participantes) {
                const auto [preco, desconto] = ofertas.value({j.itemp, f});
                m_propostas.append(QVariantList{numlic, sessao, f, j.itemp, j.quantidade, valor(preco)});
                m_finais.append(
                    QVariantList{numlic, sessao, f, j.itemp, valor(preco), valor(desconto), f == vencedor ? 1 : 0});
            }
        }
    }

    void gravar()
    {
        m_d.inserir(QStringLiteral("cadlicitacao"),
                    {"nlicitacao", "numlic", "empresa", "modlic", "licitacao", "chamadapub"}, m_licitacoes);
        m_d.inserir(QStringLiteral("cadlic"),
                    {"numlic",
                     "ano",
                     "numero",
                     "comp",
                     "dthom",
                     "dtenv",
                     "datae",
                     "dtreal",
                     "dtadj",
                     "registropreco",
                     "obra",
                     "discr",
                     "discr7",
                     "discr9",
                     "prazoex",
                     "prazoextp",
                     "licit",
                     "artigo_inciso",
                     "carona",
                     "codif_orgao_carona",
                     "proclic_orgao_carona",
                     "nome_orgao_carona_rp",
                     "dtautoriza_carona_rp",
                     "discr10"},
                    m_processos);
        m_d.inserir(QStringLiteral("cadlotelic"), {"numlic", "lotelic", "descr"}, m_lotes);
        m_d.inserir(QStringLiteral("cadprolic"),
                    {"numlic", "item", "lotelic", "cadpro", "vamed1", "quan1", "codccusto", "tipoexecucao"}, m_itens);
        m_d.inserir(QStringLiteral("cadorc"), {"id_cadorc", "empresa", "dtorc"}, m_cotacoes);
        m_d.inserir(QStringLiteral("icadorc"), {"id_cadorc", "item", "cadpro", "quan1"}, m_itensPedido);
        m_d.inserir(QStringLiteral("icadorc_fic"), {"id_cadorc", "item", "ficha", "elemento", "desdobro", "valor"},
                    m_fichasPedido);
        m_d.inserir(QStringLiteral("cadprolic_detalhe"), {"numlic", "item_cadprolic", "id_cadorc", "itemorc"},
                    m_detalhes);
        m_d.inserir(QStringLiteral("cadlic_sessao"), {"numlic", "sessao", "data"}, m_sessoes);
        m_d.inserir(QStringLiteral("cadpro_status"), {"numlic", "sessao", "itemp", "item", "lotelic"}, m_status);
        m_d.inserir(QStringLiteral("publiclic"), {"numlic", "codpubl", "dtpub", "edital", "tipopubl"}, m_publicacoes);
        m_d.inserir(QStringLiteral("prolics"), {"numlic", "sessao", "codif"}, m_participantes);
        m_d.inserir(QStringLiteral("respfaselic"), {"numlic", "codif", "nome_fase"}, m_responsaveis);
        m_d.inserir(QStringLiteral("licitcomiss"), {"numlic", "codcomiss"}, m_comissoes);
        m_d.inserir(QStringLiteral("desforcrc_lic"), {"numlic", "sessao", "codif", "codcrc"}, m_certidoesLicitacao);
        m_d.inserir(QStringLiteral("recurso_interposicao_lic"),
                    {"numlic", "sessao", "codif", "cod_recurso", "prazo_respeitado"}, m_recursos);
        m_d.inserir(QStringLiteral("cadpro_proposta"), {"numlic", "sessao", "codif", "itemp", "quan1", "vaun1"},
                    m_propostas);
        m_d.inserir(QStringLiteral("cadpro_final"),
                    {"numlic", "ult_sessao", "codif", "itemp", "vaunf", "percf", "subem"}, m_finais);
        m_d.inserir(QStringLiteral("parecerlic"),
                    {"numlic", "codparecer", "sessao", "parecerdt", "parecer", "parecerrespdoc", "parecerresp",
                     "parecerresptpdoc"},
                    m_pareceres);
    }

private:
    static const Produto& produto(const char* codigo)
    {
        for (const Produto& p : produtos)
            if (qstrcmp(p.codigo, codigo) == 0)
                return p;
        return produtos[0];
    }

    Demo& m_d;
    int m_baseCentros;
    ConjuntoDados m_linhas;
    int m_numlic = 1000; // below, the procurements the commitments point at
    int m_pedidos = 0;
    QHash<int, int> m_numeros;
    QHash<QString, int> m_modalidades;
    QSet<std::pair<int, QString>> m_lotesGravados;
    QList<QVariantList> m_licitacoes, m_processos, m_lotes, m_itens, m_cotacoes, m_itensPedido, m_fichasPedido,
        m_detalhes, m_sessoes, m_status, m_publicacoes, m_participantes, m_responsaveis, m_comissoes,
        m_certidoesLicitacao, m_recursos, m_propostas, m_finais, m_pareceres;
};

void cadastros(Demo& d, int baseCentros)
{
    // The suite keeps one name for a person; the purchasing module shows it as `nomefor`.
    d.executar(QStringLiteral("update desfor set nomefor = nome where nomefor is null"));

    QList<QVariantList> linhas;
    for (const Pessoa& p : pessoas)
        linhas.append(QVariantList{p.codif, QString::fromUtf8(p.nome), QString::fromUtf8(p.nome), "N", p.codtip,
                                   p.insmf, p.cargo ? QVariant(QString::fromUtf8(p.cargo)) : QVariant(),
                                   QString::fromUtf8(p.ender), QString::fromUtf8(p.bairro), QString::fromUtf8(p.cidade),
                                   "GO", p.cep, p.telef, p.email});
    for (const Endereco& e : enderecos)
        linhas.append(QVariantList{Pessoas::EntidadeInicial + e.empresa, QVariant(), QVariant(), "N", "01", QVariant(),
                                   QVariant(), QString::fromUtf8(e.endereco), QString::fromUtf8(e.bairro),
                                   QStringLiteral("VALE DO TRELM"), "GO", e.cep, e.fone, e.email});
    d.inserir(QStringLiteral("desfor"),
              {"codif", "nome", "nomefor", "estrangeiro", "codtip", "insmf", "cargo", "ender", "bairro", "cepci", "uf",
               "cep", "telef", "email"},
              linhas);
    d.executar(QStringLiteral("update desfor f set nome = (select e.nome from tabempresa e where e.empresa = f.codif - "
                              "?), nomefor = (select e.nome from tabempresa e where e.empresa = f.codif - ?), "
                              "insmf = (select e.cgc from tabempresa e where e.empresa = f.codif - ?) "
                              "where f.codif between ? and ?"),
               {Pessoas::EntidadeInicial, Pessoas::EntidadeInicial, Pessoas::EntidadeInicial,
                Pessoas::EntidadeInicial + 1, Pessoas::EntidadeInicial + 4});
    for (const Endereco& e : enderecos)
        d.executar(QStringLiteral("update tabempresa set endereco = ?, bairro = ?, cep = ?, fone = ?, codif = ? "
                                  "where empresa = ?"),
                   {QString::fromUtf8(e.endereco), QString::fromUtf8(e.bairro), e.cep, e.fone,
                    Pessoas::EntidadeInicial + e.empresa, e.empresa});

    // The foreign bidder and the partners of the companies that bid.
    d.inserir(QStringLiteral("desfor"),
              {"codif", "nome", "nomefor", "nomfor_fant", "estrangeiro", "estrangeiro_doc", "codtip", "insmf", "uf"},
              {{Pessoas::Andes, QStringLiteral("ANDES TECNOLOGIA S.A."), QStringLiteral("ANDES TECNOLOGIA S.A."),
                QStringLiteral("ANDES TEC"), "S", "AR-30-71234567-9", "03", QVariant(), QVariant()},
               {Pessoas::SocioPapelaria, QStringLiteral("RICARDO TRELM"), QStringLiteral("RICARDO TRELM"), QVariant(),
                "N", QVariant(), "02", "741.852.963-00", "GO"},
               {Pessoas::SociaPapelaria, QStringLiteral("SANDRA TRELM"), QStringLiteral("SANDRA TRELM"), QVariant(),
                "N", QVariant(), "02", "852.963.741-11", "GO"},
               {Pessoas::HoldingComercial, QStringLiteral("CO HOLDING PARTICIPAÇÕES LTDA"),
                QStringLiteral("CO HOLDING PARTICIPAÇÕES LTDA"), QVariant(), "N", QVariant(), "01",
                "78.901.234/0001-55", "GO"},
               {Pessoas::SocioComercial, QStringLiteral("MIGUEL ÁNGEL TORRES"), QStringLiteral("MIGUEL ÁNGEL TORRES"),
                QVariant(), "S", "PAS-AR-998877", "03", QVariant(), QVariant()}});
    d.inserir(QStringLiteral("desfor_socios"), {"codif", "codif_socio", "cargosocio"},
              {{Papelaria, Pessoas::SocioPapelaria, 1},
               {Papelaria, Pessoas::SociaPapelaria, 2},
               {Pessoas::Comercial, Pessoas::HoldingComercial, 2},
               {Pessoas::Comercial, Pessoas::SocioComercial, 1}});
    for (const auto& [codif, fantasia] : {std::pair{Papelaria, "PAPELARIA TRELM"},
                                          {Distribuidora, "DISTRIGOIANA"},
                                          {int(Pessoas::Comercial), "COMERCIAL CO"}})
        d.executar(QStringLiteral("update desfor set nomfor_fant = ? where codif = ?"),
                   {QString::fromUtf8(fantasia), codif});
    linhas.clear();
    for (const Certidao& c : certidoes)
        linhas.append(
            QVariantList{c.codcrc, c.codif, QString::fromUtf8(c.descricao), c.numero, d.data(1, 5), d.data(12, 31)});
    d.inserir(QStringLiteral("desforcrc"), {"codcrc", "codif", "desccertidao", "docnumcrc", "dataemicrc", "datafim"},
              linhas);

    // A cost centre in each budget unit, numbered as the unit above the base.
    d.executar(QStringLiteral("insert into centrocusto (codccusto, poder, orgao, unidade, descr) "
                              "select cast(? as integer) + codlo, poder, orgao, unidade, nome from tabunidade"),
               {baseCentros});
    d.executar(QStringLiteral("update centrocusto c set empresa = (select min(d.empresa) from desdis d "
                              "where d.codlo = c.codccusto - ?) where c.codccusto > ?"),
               {baseCentros, baseCentros});

    linhas.clear();
    for (const Medida& m : medidas)
        linhas.append(QVariantList{m.sigla, m.descricao, m.codigo ? QVariant(m.codigo) : QVariant()});
    d.inserir(QStringLiteral("cadunimedida"), {"sigla", "descricao", "tcemt_cod"}, linhas);
    linhas.clear();
    for (const Produto& p : produtos)
        linhas.append(QVariantList{p.codigo, QString::fromUtf8(p.descricao), p.unidade});
    d.inserir(QStringLiteral("cadest"), {"cadpro", "disc1", "unid1"}, linhas);

    d.inserir(QStringLiteral("comissao"),
              {"codcomiss", "empresa", "tipo", "portaria", "data", "dt_ini_pi", "dt_fim_pi"},
              {{kComissaoPermanente, Prefeitura, "P", QStringLiteral("015/%1").arg(d.exercicio), d.data(1, 2),
                d.data(1, 2), d.data(12, 31)},
               {kComissaoPregao, Prefeitura, "E", QStringLiteral("016/%1").arg(d.exercicio), d.data(1, 2), d.data(1, 2),
                d.data(12, 31)},
               {kComissaoLeilao, Prefeitura, "E", QStringLiteral("017/%1").arg(d.exercicio), d.data(1, 2), d.data(1, 2),
                d.data(12, 31)}});
    linhas.clear();
    for (const Membro& m : membros)
        linhas.append(QVariantList{m.comissao, m.cpf, QString::fromUtf8(m.nome), QString::fromUtf8(m.cargo),
                                   QString::fromUtf8(m.cargoEntidade), QString::fromUtf8(m.cargoTipo)});
    d.inserir(QStringLiteral("membros"), {"codcomiss", "cpf", "nome", "cargo", "cargo_entidade", "cargotp"}, linhas);
}

// The first thousand above the cost centres already made (the fleet's, numbered on with the
// scale), so that the purchasing units' centres never take a number of theirs.
int baseCentros(Demo& d)
{
    ConjuntoDados maior;
    maior.abrir(d.db, QStringLiteral("select coalesce(max(codccusto), 0) as maior from centrocusto"));
    return (maior[0]["maior"].inteiro() / 1000 + 1) * 1000;
}

} // namespace

void demoLicitacoes(Demo& d)
{
    const int base = baseCentros(d);
    cadastros(d, base);
    Licitacoes licitacoes(d, base);
    // The commitments' two procurements become the city hall's March purchases without bidding,
    // keeping the modality texts and legal bases they were given.
    d.executar(QStringLiteral("delete from cadlicitacao where nlicitacao in (1, 2)"));
    d.executar(QStringLiteral("delete from cadlic where numlic in (1, 2)"));
    Particularidades emergencia;
    emergencia.numlic = 1;
    emergencia.licit = "DISPENSA DE LICITAÇÃO";
    licitacoes.processo(Prefeitura, 3, kEmergencia, emergencia);
    Particularidades inexigibilidade;
    inexigibilidade.numlic = 2;
    inexigibilidade.licit = "INEXIGIBILIDADE DE LICITAÇÃO";
    licitacoes.processo(Prefeitura, 3, kInexigibilidade, inexigibilidade);

    for (int mes = 1; mes <= 12; ++mes)
        for (int rodada = 0; rodada < d.escala; ++rodada) {
            for (const Modelo& m : modelos)
                licitacoes.processo(Prefeitura, mes, m);
            for (const Modelo& m : kSemLicitacao)
                licitacoes.processo(Prefeitura, mes, m);
            if (mes % 3 == 0)
                licitacoes.processo(Prefeitura, mes, kAdesao);
        }

    // The health fund's March purchase, whose notice was never published, and its adhesion to
    // minutes "valid while they last".
    Modelo hospitalar = modelos[1];
    hospitalar.modlic = "PP01";
    hospitalar.criterio = "Menor Preco Unitario";
    hospitalar.julgamento = Julgamento::Item;
    hospitalar.objeto = "AQUISIÇÃO DE MATERIAL HOSPITALAR";
    hospitalar.produtos[0] = "011";
    hospitalar.produtos[1] = "012";
    hospitalar.produtos[2] = nullptr;
    Particularidades semEdital;
    semEdital.semEdital = true;
    licitacoes.processo(Saude, 3, hospitalar, semEdital);
    Modelo adesaoHospitalar = kAdesao;
    adesaoHospitalar.objeto = "ADESÃO À ATA DE REGISTRO DE PREÇOS DE MATERIAL HOSPITALAR";
    adesaoHospitalar.produtos[0] = "011";
    adesaoHospitalar.produtos[1] = "012";
    adesaoHospitalar.produtos[2] = nullptr;
    Particularidades indeterminada;
    indeterminada.validade = "INDETERMINADO";
    licitacoes.processo(Saude, 3, adesaoHospitalar, indeterminada);

    // The council's March exemption, without legal basis or publication.
    Modelo semFundamento = kSemLicitacao[0];
    semFundamento.artigoInciso = nullptr;
    Particularidades semPublicacao;
    semPublicacao.semPublicacao = true;
    licitacoes.processo(Camara, 3, semFundamento, semPublicacao);

    licitacoes.gravar();
}
