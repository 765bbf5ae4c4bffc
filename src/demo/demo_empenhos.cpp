// The demo's commitments: creditors, contracts, works and procurements, a commitment of every
// modality the court tells apart in each month of the city hall, the other entities' purchases,
// and annulments. The payroll commitments of the identification part get their creditor here.
#include "demo.h"

using namespace DemoCredores;
using namespace DemoEntidades;

namespace {

// One desfor row, with fields in the order of its insert columns. Only the foreign creditor has
// estrangeiro "S" and estrangeiroDoc set, and it has no tax number, registrations, postcode or
// state.
struct Fornecedor {
    int codif;
    const char* nome;
    const char* estrangeiro;
    const char* estrangeiroDoc;
    const char* codtip;
    const char* insmf;
    const char* inest;
    const char* inscim;
    const char* cep;
    const char* uf;
};

// Each codif is a DemoCredores constant that commitments name as credor. Folha is the creditor the
// payroll update below assigns.
const Fornecedor fornecedores[] = {
    {Papelaria, "PAPELARIA TRELM LTDA", "N", nullptr, "01", "12.345.678/0001-95", "10.123.456-7", "4521", "75800-000",
     "GO"},
    {Construtora, "CONSTRUTORA VALE VERDE LTDA", "N", nullptr, "01", "23.456.789/0001-06", "10.234.567-8", "3870",
     "74000-100", "GO"},
    {Consultor, "ROBERTO ALVES CONSULTORIA", "N", nullptr, "02", "862.734.910-04", nullptr, "1204", "75800-000", "GO"},
    {Artista, "BANDA SERRA AZUL", "N", nullptr, "02", "715.283.640-29", nullptr, nullptr, "70040-010", "DF"},
    {Estrangeiro, "SOFTWARE ANDINO S.A.", "S", "AR-30-71234567-9", "01", nullptr, nullptr, nullptr, nullptr, nullptr},
    {Leiloeiro, "LEILÕES CENTRO-OESTE LTDA", "N", nullptr, "01", "34.567.890/0001-17", "ISENTO", "998", "74810-100",
     "GO"},
    {Distribuidora, "DISTRIBUIDORA GOIANA DE ALIMENTOS", "N", nullptr, "01", "45.678.901/0001-28", "10.345.678-9",
     "5533", "75830-000", "GO"},
    {Folha, "FOLHA DE PAGAMENTO DOS SERVIDORES", "N", nullptr, "01", "01.612.345/0001-10", nullptr, nullptr,
     "75800-000", "GO"},
    {Banco, "AGÊNCIA DE FOMENTO DE GOIÁS S.A.", "N", nullptr, "01", "56.789.012/0001-39", "10.456.789-0", "77",
     "74055-010", "GO"},
    {Posto, "AUTO POSTO TRELM LTDA", "N", nullptr, "01", "67.890.123/0001-16", "10.567.890-1", "6120", "75800-000",
     "GO"},
};

// What one commitment of the city hall's monthly round looks like.
struct Modelo {
    // The modality text written to despes.licit. Rows may share it, as the two exemption and two
    // non-requirement models do, with different bases.
    const char* licit;
    const char* elemento; // the budget line it is charged to
    int credor;
    const char* tpem;
    // Written to tipo_fundmt when set; otherwise that column stays null.
    const char* tipoFundamento;
    int licitacao;    // cadlicitacao.nlicitacao, 0 for none
    // When true, the commitment gets proclic "nnnnnn/yy" from the shared process counter. proc is
    // set either way.
    bool comProcesso; // a procurement process "nnnnnn/yy"
    // A contratos code, or null for none.
    const char* contrato;
    // A cadobra number, or 0 for none. Like contrato, it also causes an annulment the next day.
    int obra;
    const char* produ;
    const char* desdobro = "01"; // the detail of the element: what is bought
};

// Fourteen models, each run once per round in every month. Their order fixes the order of process
// numbers within a round.
const Modelo modelos[] = {
    {"MAT / SERV - CONVITE", "30", Papelaria, "OR", nullptr, 0, true, "0001", 0, "MATERIAL DE EXPEDIENTE", "16"},
    {"OBRA CONVITE", "51", Construtora, "GL", nullptr, 0, true, "0002", 1, "REFORMA DA PRAÇA CENTRAL"},
    {"MAT / SERV - TOMADA DE PREÇOS", "39", Consultor, "ES", nullptr, 0, true, nullptr, 0, "MANUTENÇÃO DE VEÍCULOS"},
    {"OBRA TOMADA DE PREÇOS", "51", Construtora, "OR", nullptr, 0, true, "0002", 2, "AMPLIAÇÃO DA ESCOLA MUNICIPAL"},
    {"MAT / SERV - CONCORRENCIA", "30", Distribuidora, "GL", nullptr, 0, true, "0003", 0, "GÊNEROS ALIMENTÍCIOS", "07"},
    {"OBRA CONCORRENCIA", "51", Construtora, "OR", nullptr, 0, true, "0002", 1, "PAVIMENTAÇÃO ASFÁLTICA"},
    {"LEILÃO", "39", Leiloeiro, "OR", nullptr, 0, true, nullptr, 0, "SERVIÇO DE LEILOEIRO"},
    {"DISPENSA DE LICITAÇÃO", "39", Consultor, "OR", "02", 0, false, nullptr, 0, "SERVIÇO DE PEQUENO VALOR"},
    {"DISPENSA DE LICITAÇÃO", "30", Distribuidora, "ES", nullptr, 1, false, nullptr, 0, "ALIMENTOS EM EMERGÊNCIA",
     "07"},
    {"INEXIGIBILIDADE DE LICITAÇÃO", "39", Estrangeiro, "OR", nullptr, 2, false, nullptr, 0, "LICENÇA DE SOFTWARE"},
    {"INEXIGIBILIDADE DE LICITAÇÃO", "39", Artista, "OR", "73", 0, true, nullptr, 0, "SHOW DO ANIVERSÁRIO DA CIDADE"},
    {"CONCURSO", "39", Consultor, "OR", nullptr, 0, true, nullptr, 0, "PRÊMIO DO CONCURSO DE PROJETOS"},
    {"PREGÃO PRESENCIAL", "30", Papelaria, "AD", nullptr, 0, true, "0001", 0, "MATERIAL DE LIMPEZA", "22"},
    {"OUTROS / NÃO SE APLICA", "21", Banco, "OR", nullptr, 0, false, nullptr, 0, "JUROS DA DÍVIDA CONTRATUAL"},
};

// The other entities buy a little each month.
struct Compra {
    int empresa;
    const char* licit;
    const char* elemento;
    int credor;
    const char* tipoFundamento;
    const char* desdobro = "01";
};

// Purchases run after the models in each round, with kind "OR" and a fixed description. Only
// tipo_fundmt and proc are filled beyond the common columns.
const Compra compras[] = {
    {Camara, "PREGÃO PRESENCIAL", "39", Papelaria, nullptr},
    {Camara, "DISPENSA DE LICITAÇÃO", "39", Consultor, "02"},
    {Saude, "PREGÃO PRESENCIAL", "30", Distribuidora, nullptr, "07"},
    {Saude, "MAT / SERV - CONVITE", "39", Consultor, nullptr},
    {Fundeb, "PREGÃO PRESENCIAL", "30", Distribuidora, nullptr, "07"},
};

QString valor(qint64 centavos)
{
    return Decimal{centavos, 2}.texto().replace(u',', u'.');
}

// Column order of every despes row built here. Indices 15 to 21 (tipo_fundmt, numlic, proclic,
// proc, contrato, codobra, produ) are written by position below, so reordering this list breaks
// those writes.
const QStringList colunasDespes{"pkemp",     "pkempa",   "ficha",      "nempg",       "datae",    "vadem",
                                "categoria", "grupo",    "modalidade", "elemento",    "desdobro", "vingrupo",
                                "codif",     "tpem",     "licit",      "tipo_fundmt", "numlic",   "proclic",
                                "proc",      "contrato", "codobra",    "produ"};

// Keeps the budget lines open and hands out commitment rows laid out as colunasDespes. Nothing is
// inserted here.
class Empenhos {
public:
    explicit Empenhos(Demo& d) : m_d(d)
    {
        // Only budget lines with extra = 'N', ordered by ficha, so the first match after filtering
        // is the lowest ficha.
        m_linhas.abrir(d.db,
                       QStringLiteral("select ficha, empresa, codlo, categoria, grupo, modalidade, elemento, vingrupo "
                                      "from desdis where extra = 'N' order by ficha"));
    }

    // pkemp and nempg are kept beside the row so that annulments can reference them.
    struct Empenho {
        int pkemp;
        int nempg;
        QVariantList linha;
    };

    // A commitment on the first line of the entity with this element.
    Empenho empenho(int empresa, const char* elemento, const QDate& data, qint64 centavos, int credor, const char* tpem,
                    const QString& licit, const QString& produ, const char* desdobro = "01")
    {
        // Narrowed to this commitment's entity and element on every call, because one open set
        // serves all calls.
        m_linhas.filtrar({"empresa", "elemento"}, {empresa, QString::fromLatin1(elemento)});
        const Linha l = m_linhas.primeira();
        // pkemp comes from the despes sequence shared by all entities. nempg comes from a sequence
        // keyed "nempg-<empresa>", so each entity numbers its commitments on its own.
        Empenho e{m_d.proximoId(QStringLiteral("despes")), m_d.proximoId(QStringLiteral("nempg-%1").arg(empresa)), {}};
        // pkempa and indices 15 to 20 start null, and callers fill the ones they need by index.
        // Category, group, modality, element and vingrupo come from the chosen budget line.
        e.linha = QVariantList{e.pkemp,
                               QVariant(),
                               l["ficha"].inteiro(),
                               e.nempg,
                               data,
                               valor(centavos),
                               l["categoria"].texto(),
                               l["grupo"].texto(),
                               l["modalidade"].texto(),
                               l["elemento"].texto(),
                               desdobro,
                               l["vingrupo"].texto(),
                               credor,
                               tpem,
                               licit,
                               QVariant(),
                               QVariant(),
                               QVariant(),
                               QVariant(),
                               QVariant(),
                               QVariant(),
                               produ};
        return e;
    }

    // A partial annulment of `e`: a row of its own carrying the commitment's number.
    QVariantList anulacao(const Empenho& e, const QDate& data, qint64 centavos)
    {
        // Copied from the row as it stands. Anything the caller set on e.linha before this call,
        // such as the process or contract, is repeated on the annulment.
        QVariantList a = e.linha;
        // A new pkemp, with pkempa pointing back at the annulled commitment. ficha, nempg and the
        // creditor stay the same.
        a[0] = m_d.proximoId(QStringLiteral("despes"));
        a[1] = e.pkemp;
        a[4] = data;
        // The amount is negated: annulling 5000 cents writes the value of -5000.
        a[5] = valor(-centavos);
        a[21] = QString(QStringLiteral("ANULAÇÃO PARCIAL: ") + e.linha[21].toString());
        return a;
    }

private:
    Demo& m_d;
    ConjuntoDados m_linhas;
};

} // namespace

// Inserts the creditors and registers first. Then it updates responsibles and the payroll rows
// already in despes. Then it builds every commitment and annulment, writing the annulments only
// after all commitments.
void demoEmpenhos(Demo& d)
{
    QList<QVariantList> linhas;
    for (const Fornecedor& f : fornecedores)
        linhas.append(QVariantList{f.codif, QString::fromUtf8(f.nome), f.estrangeiro, f.estrangeiroDoc, f.codtip,
                                   f.insmf, f.inest, f.inscim, f.cep, f.uf});
    d.inserir(QStringLiteral("desfor"),
              {"codif", "nome", "estrangeiro", "estrangeiro_doc", "codtip", "insmf", "inest", "inscim", "cep", "uf"},
              linhas);

    // The models' contrato codes "0001" to "0003" point here. Contract 0002 is from the previous
    // year and has no number.
    d.inserir(QStringLiteral("contratos"), {"codigo", "empresa", "contratonum", "ano", "codloco", "seqtce", "assunto"},
              {
                  {"0001", Prefeitura, QStringLiteral("12/%1").arg(d.exercicio), d.exercicio, 2, 1, 5},
                  {"0002", Prefeitura, QVariant(), d.exercicio - 1, 4, 2, 2},
                  {"0003", Prefeitura, QStringLiteral("3/%1").arg(d.exercicio), d.exercicio, 3, 3, 5},
              });
    // Works 1 and 2 are the values used by the models' obra field.
    d.inserir(QStringLiteral("cadobra"), {"numero", "ano", "empresa", "codlo"},
              {{1, d.exercicio, Prefeitura, 4}, {2, d.exercicio - 1, Prefeitura, 3}});
    d.inserir(QStringLiteral("cadlic"), {"numlic", "licit", "artigo_inciso"},
              {
                  {1, QStringLiteral("DISPENSA DE LICITAÇÃO"), QStringLiteral("Art. 24, inciso IV")},
                  {2, QStringLiteral("INEXIGIBILIDADE DE LICITAÇÃO"), QStringLiteral("Art. 25, caput")},
              });
    // Links nlicitacao 1 and 2, which Modelo.licitacao uses, to the cadlic rows above.
    d.inserir(QStringLiteral("cadlicitacao"), {"nlicitacao", "numlic"}, {{1, 1}, {2, 2}});

    // Whoever orders the expenditure answers for the commitments.
    d.executar(
        QStringLiteral("update responsaveis set resp_emp = 'S' where (empresa = ? and tipo_resp starting with '2') "
                       "or (empresa <> ? and tipo_resp starting with '1')"),
        {Prefeitura, Prefeitura});
    // The payroll is paid to the servants through one creditor, with no procurement.
    d.executar(
        QStringLiteral("update despes p set codif = ?, licit = ?, produ = ?, "
                       "vingrupo = (select d.vingrupo from desdis d where d.ficha = p.ficha) where codif is null"),
        {Folha, QStringLiteral("OUTROS / NÃO SE APLICA"), QStringLiteral("FOLHA DE PAGAMENTO DO MÊS")});

    Empenhos empenhos(d);
    // The annulments go in after the commitments, as they always did.
    Insercao compromissos(d, QStringLiteral("despes"), colunasDespes);
    QList<QVariantList> anulacoes;
    // One process counter for the whole run. Models, purchases, the March exemption and fuel all
    // take its next value, so proc differs on every commitment built here.
    int processo = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        // Each round of a month makes 14 model commitments followed by 5 purchases.
        for (int vez = 0; vez < d.rodadasDeCompras(); ++vez) {
            for (const Modelo& m : modelos) {
                auto e = empenhos.empenho(Prefeitura, m.elemento, d.data(mes, 3 + d.rng.entre(0, 20)),
                                          d.rng.entre(50'000, 3'000'000), m.credor, m.tpem, QString::fromUtf8(m.licit),
                                          QString::fromUtf8(m.produ), m.desdobro);
                // The counter is padded to six digits. With processo 7 and an exercise ending in
                // 24, proclic becomes "000007/24".
                const QString numero = QStringLiteral("%1").arg(++processo, 6, 10, QChar(u'0'));
                e.linha[15] = m.tipoFundamento ? QVariant(m.tipoFundamento) : QVariant();
                // numlic holds the licitacao number, or null for 0.
                e.linha[16] = m.licitacao ? QVariant(m.licitacao) : QVariant();
                e.linha[17] = m.comProcesso ? QVariant(numero + u'/' + QString::number(d.exercicio % 100)) : QVariant();
                e.linha[18] = QString::number(processo);
                e.linha[19] = m.contrato ? QVariant(m.contrato) : QVariant();
                e.linha[20] = m.obra ? QVariant(m.obra) : QVariant();
                compromissos.inserir(e.linha);
                // The contract's and the works' commitments are cut back later in the month, the
                // foodstuffs twice on one day.
                const QDate data = e.linha[4].toDate();
                // Six of the fourteen models have a contract or works, and each gets one annulment
                // the next day. The foodstuffs model also has contract 0003, so it ends with three
                // annulments per round.
                if (m.contrato || m.obra)
                    anulacoes.append(empenhos.anulacao(e, data.addDays(1), d.rng.entre(1'000, 20'000)));
                // Compares the literal's UTF-8 bytes, so only the "GÊNEROS ALIMENTÍCIOS" model
                // matches. Both of its annulments fall two days after the commitment.
                if (QByteArrayView(m.produ).startsWith("GÊNEROS")) {
                    const QDate depois = data.addDays(2);
                    anulacoes.append(empenhos.anulacao(e, depois, 5'000));
                    anulacoes.append(empenhos.anulacao(e, depois, 7'500));
                }
            }
            for (const Compra& c : compras) {
                auto e = empenhos.empenho(c.empresa, c.elemento, d.data(mes, 10 + d.rng.entre(0, 15)),
                                          d.rng.entre(20'000, 800'000), c.credor, "OR", QString::fromUtf8(c.licit),
                                          QStringLiteral("AQUISIÇÃO PARA A MANUTENÇÃO DAS ATIVIDADES"), c.desdobro);
                e.linha[15] = c.tipoFundamento ? QVariant(c.tipoFundamento) : QVariant();
                // Purchases take the next process number as proc but get no proclic, numlic,
                // contract or works.
                e.linha[18] = QString::number(++processo);
                compromissos.inserir(e.linha);
            }
        }
    }
    // The health fund's exemption without its legal basis, in March.
    auto semFundamento =
        empenhos.empenho(Saude, "39", d.data(3, 28), 150'000, Consultor, "OR", QStringLiteral("DISPENSA DE LICITAÇÃO"),
                         QStringLiteral("SERVIÇO DE CONSULTORIA"));
    // Only proc is set, so tipo_fundmt stays null on this exemption.
    semFundamento.linha[18] = QString::number(++processo);
    compromissos.inserir(semFundamento.linha);

    // The fleet's fuel and lubricants (detail 01, automotive fuels and lubricants), from the
    // filling station under a price registration: the city hall's vehicles and the health fund's
    // ambulance.
    const struct {
        int empresa;
        const char* produ;
        int vezes; // a month, at scale 1
    } combustiveis[] = {{Prefeitura, "COMBUSTÍVEIS PARA A FROTA MUNICIPAL", 3},
                        {Prefeitura, "LUBRIFICANTES PARA A FROTA MUNICIPAL", 1},
                        {Saude, "COMBUSTÍVEL PARA A AMBULÂNCIA", 1}};
    for (int mes = 1; mes <= 12; ++mes)
        for (const auto& c : combustiveis)
            for (int vez = 0; vez < c.vezes * d.escala; ++vez) {
                // Days cycle through 4, 12 and 20 by vez % 3, so beyond three commitments a month
                // the dates repeat.
                auto e = empenhos.empenho(c.empresa, "30", d.data(mes, 4 + 8 * (vez % 3)),
                                          d.rng.entre(200'000, 1'500'000), Posto, "ES",
                                          QStringLiteral("PREGÃO PRESENCIAL"), QString::fromUtf8(c.produ), "01");
                // The process number is incremented here and reused as proc on the next line.
                e.linha[17] = QStringLiteral("%1/%2").arg(++processo, 6, 10, QChar(u'0')).arg(d.exercicio % 100);
                e.linha[18] = QString::number(processo);
                compromissos.inserir(e.linha);
            }

    // Flushes the batched commitments before the annulments are inserted in one call.
    compromissos.gravar();
    d.inserir(QStringLiteral("despes"), colunasDespes, anulacoes);
}
