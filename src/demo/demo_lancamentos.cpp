// The demo's journal for the court, written last from what the other parts of the demo left in
// the database: the accounting entries of every month of the four active entities, each movement
// pointing at the document behind it as that document's own court file reports it (the budget,
// every revenue posting, the commitments with their annulments, liquidations and payments, the
// extra-budget movements, the transfers between accounts, the bank accounts), the court's chart of
// the accounts they move, and the control numbers the module itself gives them. The health fund's
// March carries a commitment entry without its project, and its consignments an item without
// unit, for the error log to show.
#include "conta_bancaria.h"
#include "demo_diario.h"

#include <algorithm>
#include <map>

using namespace DemoEntidades;

namespace {

// The accounts the journal moves, with the court's financial (F) or permanent (P) indicator of
// the balance-sheet ones.
const struct {
    const char* balco;
    const char* titulo;
    const char* natureza;
    const char* indicador;
} plano[] = {
    {"111110101", "CAIXA", "D", "F"},
    {"111110102", "CAIXA - RECURSOS VINCULADOS", "D", "F"},
    {"111110201", "BANCOS CONTA MOVIMENTO", "D", "F"},
    {"111115001", "DEPÓSITOS VINCULADOS", "D", "F"},
    {"111115003", "APLICAÇÕES VINCULADAS", "D", "F"},
    {"111115011", "APLICAÇÕES FINANCEIRAS DE LIQUIDEZ IMEDIATA", "D", "F"},
    {"114110901", "DEPÓSITOS RESTITUÍVEIS", "D", "F"},
    {"114110904", "APLICAÇÕES RESTRITAS", "D", "F"},
    {"123110101", "BENS MÓVEIS", "D", "P"},
    {"123810101", "DEPRECIAÇÃO ACUMULADA DE BENS MÓVEIS", "C", "P"},
    {"211110101", "SALÁRIOS A PAGAR", "C", "F"},
    {"213110100", "FORNECEDORES A PAGAR", "C", "F"},
    {"218810101", "INSS RETIDO", "C", "F"},
    {"218810102", "IRRF RETIDO", "C", "F"},
    {"218810199", "CONSIGNAÇÕES DIVERSAS", "C", "F"},
    {"218840101", "DEPÓSITOS DE CAUÇÕES", "C", "F"},
    {"311110100", "VENCIMENTOS E SALÁRIOS", "D", nullptr},
    {"332110100", "SERVIÇOS DE TERCEIROS", "D", nullptr},
    {"333110100", "DEPRECIAÇÃO", "D", nullptr},
    {"351100000", "TRANSFERÊNCIAS CONCEDIDAS", "D", nullptr},
    {"411210100", "IMPOSTOS", "C", nullptr},
    {"445110100", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS", "C", nullptr},
    {"451100000", "TRANSFERÊNCIAS RECEBIDAS", "C", nullptr},
    {"452110100", "TRANSFERÊNCIAS INTERGOVERNAMENTAIS", "C", nullptr},
    {"521110000", "PREVISÃO INICIAL DA RECEITA", "D", nullptr},
    {"522110000", "DOTAÇÃO INICIAL", "D", nullptr},
    {"522120000", "DOTAÇÃO ADICIONAL POR TIPO DE CRÉDITO", "D", nullptr},
    {"621100000", "RECEITA A REALIZAR", "C", nullptr},
    {"621200000", "RECEITA REALIZADA", "C", nullptr},
    {"622110000", "CRÉDITO DISPONÍVEL", "C", nullptr},
    {"622130100", "CRÉDITO EMPENHADO A LIQUIDAR", "C", nullptr},
    {"622130300", "CRÉDITO EMPENHADO LIQUIDADO A PAGAR", "C", nullptr},
    {"622130400", "CRÉDITO EMPENHADO PAGO", "C", nullptr},
    {"632100000", "RESTOS A PAGAR PROCESSADOS A PAGAR", "C", nullptr},
    {"632200000", "RESTOS A PAGAR PROCESSADOS PAGOS", "C", nullptr},
    {"721100000", "CONTROLE DA DISPONIBILIDADE DE RECURSOS", "D", nullptr},
    {"812310100", "CONTRATOS EM EXECUÇÃO", "C", nullptr},
    {"812320100", "CONTRATOS EXECUTADOS", "C", nullptr},
    {"821110100", "DISPONIBILIDADE POR DESTINAÇÃO DE RECURSOS", "C", nullptr},
    {"821120100", "DDR COMPROMETIDA POR EMPENHO", "C", nullptr},
    {"821130100", "DDR COMPROMETIDA POR LIQUIDAÇÃO", "C", nullptr},
    {"821140100", "DDR UTILIZADA", "C", nullptr},
};

// Entries of each entity on an ordinary working day: bank yields, fees and investments.
const struct {
    int empresa;
    int porDia;
} movimentoDiario[] = {{Prefeitura, 15}, {Camara, 2}, {Saude, 3}, {Fundeb, 3}};

const int kEntidades[] = {Prefeitura, Camara, Saude, Fundeb};

qint64 centavosDe(const Campo& c)
{
    return c.decimal().comCasas(2).mantissa;
}

// A bank sub-account as the court knows it.
struct Subconta {
    int conta;
    int contad;
    int empresa;
    QString balcoTce;
    bool aberta;
    Documento chave; // the account's unit and court bank-account key, for the movements of type "14"
};

// What the payments of a commitment of the budget need: its document and the account of what is
// owed for it. One is kept for every commitment of the year, so it holds its number and the
// place of its line's classification among the few that all commitments share.
struct Despesa {
    int classificacao; // in m_classificacoes
    qint64 nempg;
    bool folha;
};

// The lines of one payment order on one commitment and day, as they were read.
struct Pagamento {
    int ordpg = 0;
    int pkemp = 0;
    QDate data;
    int linha = -1; // the first line, for the columns all lines share
    qint64 total = 0;
    std::vector<std::pair<int, qint64>> bancos; // sub-account (index in m_subcontas) and amount
};

class Lancamentos {
public:
    explicit Lancamentos(Demo& d) : m_d(d), m_diario(d) {}

    void gerar();

private:
    int subconta(int conta, int contad) const;
    const Subconta& banco(const Campo& conta, const Campo& contad) const
    {
        return m_subcontas[static_cast<size_t>(subconta(int(conta.inteiro()), int(contad.inteiro())))];
    }

    void lerSubcontas();
    void orcamento();
    void receitas();
    void empenhos();
    // The commitments of `cds`, with their liquidations among `liquidacoes`.
    void empenhos(const ConjuntoDados& cds, ConjuntoDados& liquidacoes, bool& semProjeto);
    void pagamentos();
    void pagamento(const ConjuntoDados& linhas, const Pagamento& p, ConjuntoDados& retencoes);
    void transferenciasBancarias();
    void diario();
    void depreciacaoEEncerramento();

    Demo& m_d;
    Diario m_diario;
    std::vector<Subconta> m_subcontas;
    std::map<std::pair<int, int>, int> m_indiceSubconta;
    // The commitments of the budget, by key, as their entries named them.
    QHash<qint64, Despesa> m_despesas;
    // Their documents but for the number: unit, programme, function, sub-function, action and
    // economic category; and where each is in that list.
    std::vector<Documento> m_classificacoes;
    QHash<QString, int> m_indiceClassificacao;
    // The number of the order that paid each liquidation (commitment and liquidation number).
    QHash<std::pair<qint64, qint64>, QVariant> m_ordemDaLiquidacao;
};

int Lancamentos::subconta(int conta, int contad) const
{
    return m_indiceSubconta.at({conta, contad});
}

void Lancamentos::lerSubcontas()
{
    // An account belongs to the entity that owns it, whatever unit it is registered under.
    const ChaveContaTCE chave = sqlChaveContaTCE(QStringLiteral("dd"), QStringLiteral("c"));
    ConjuntoDados cds;
    cds.abrir(m_d.db, QStringLiteral(R"(
        select dd.conta, dd.contad, dd.balco_tce, c.empresa, c.data_encerra, u.codaudesp as uo, %1
          from descon_detalhe dd
          join descon c on c.conta = dd.conta
          join tabunidade u on u.codlo = c.codlocc
         order by dd.conta, dd.contad)")
                          .arg(chave.colunas(QStringLiteral("_tce"))));
    for (const Linha l : cds) {
        m_indiceSubconta.emplace(std::pair{int(l["conta"].inteiro()), int(l["contad"].inteiro())},
                                 static_cast<int>(m_subcontas.size()));
        m_subcontas.push_back(Subconta{int(l["conta"].inteiro()), int(l["contad"].inteiro()),
                                       int(l["empresa"].inteiro()), l["balco_tce"].texto(), l["data_encerra"].isNull(),
                                       Documento{{"uo", l["uo"].texto()},
                                                 {"banco", l["banco_tce"].texto()},
                                                 {"agencia", l["agencia_tce"].texto()},
                                                 {"conta_xml", l["conta_tce"].texto()},
                                                 {"dvconta_xml", l["dvconta_tce"].texto()},
                                                 {"conta_tipo", l["tipoconta_tce"].texto()}}});
    }
}

// January opens the budget: the forecast of every revenue line and the allocation of every
// expenditure line.
void Lancamentos::orcamento()
{
    const QDate abertura = m_d.data(1, 2);
    for (const int empresa : kEntidades) {
        Lancamento l = m_diario.novo(empresa, abertura, 0, QStringLiteral("ORCAMENTO"), QStringLiteral("LOA"),
                                     QStringLiteral("ABERTURA DO ORÇAMENTO DO EXERCÍCIO"));
        ConjuntoDados receitas;
        receitas.abrir(m_d.db, QStringLiteral(R"(
            select u.codaudesp as uo, coalesce(ded.cod_tce, t.codre_origem) as rubrica, rd.totor
              from recdis rd
              join tabunidade u on u.codlo = rd.codlorec
              left join rectab t on t.codre = rd.codre
              left join recorc_deducoes ded on ded.codre_ref = rd.codre
             where rd.empresa = ? and rd.extra = 'N' and rd.totor > 0
             order by rd.ficha)"),
                       {empresa});
        for (const Linha r : receitas)
            l.par(1, QStringLiteral("521110000"), QStringLiteral("621100000"), centavosDe(r["totor"]),
                  QStringLiteral("01"), {{"uo", r["uo"].texto()}, {"codre", r["rubrica"].texto()}}, "001");
        ConjuntoDados despesas;
        despesas.abrir(m_d.db, QStringLiteral(R"(
            select u.codaudesp as uo, d.programa, d.funcao, d.subfuncao, d.projativ, d.dotac
              from desdis d
              join tabunidade u on u.codlo = d.codlo
             where d.empresa = ? and d.extra = 'N'
             order by d.ficha)"),
                       {empresa});
        QList<Documento> dotacoes;
        for (const Linha r : despesas) {
            dotacoes << Documento{{"uo", r["uo"].texto()},
                                  {"cdprograma", r["programa"].texto()},
                                  {"cdfuncao", r["funcao"].texto()},
                                  {"cdsubfuncao", r["subfuncao"].texto()},
                                  {"cdprojativ", r["projativ"].texto()}};
            l.par(2, QStringLiteral("522110000"), QStringLiteral("622110000"), centavosDe(r["dotac"]),
                  QStringLiteral("03"), dotacoes.last(), "002");
        }
        // Each quarter opens a supplementary credit on one of the entity's lines.
        for (int mes = 3; mes <= 12; mes += 3)
            m_diario
                .novo(empresa, m_d.data(mes, 15), 1, QStringLiteral("CREDITO ADICIONAL"),
                      QStringLiteral("CA%1").arg(mes), QStringLiteral("ABERTURA DE CRÉDITO SUPLEMENTAR"))
                .par(1, QStringLiteral("522120000"), QStringLiteral("622110000"), 5'000'000 * qint64(m_d.escala),
                     QStringLiteral("03"), dotacoes[(mes / 3) % dotacoes.size()], "003");
    }
}

// Every revenue posting but those withheld from a payment, which the payment's entry books. Budget
// revenue: the money in the bank, the revenue realised and the source made available, deductions
// and annulments the other way; a posting the revenue file reports is of type "01", one the file
// of revenue annulments reports (an annulment, or a deduction given back) of type "02".
// Extra-budget revenue: the money in the bank and what the entity now owes, or, for a transfer
// from another entity, what it received; an annulment names the posting it annuls.
void Lancamentos::receitas()
{
    ConjuntoDados cds;
    cds.abrir(m_d.db, QStringLiteral(R"(
        select p.nlanc, p.dtlan, p.varec, p.conta, p.contad, p.ficha, p.nlanc_anula, rd.empresa, rd.extra,
               rd.codre, rd.balco as balco_linha, u.codaudesp as uo, coalesce(ded.cod_tce, t.codre_origem) as rubrica,
               x.balco as balco_item, ux.codaudesp as uo_item
          from receit p
          join recdis rd on rd.ficha = p.ficha
          left join tabunidade u on u.codlo = rd.codlorec
          left join rectab t on t.codre = rd.codre
          left join recorc_deducoes ded on ded.codre_ref = rd.codre and ded.ficha = p.fichadeduz
          left join extra x on x.extra = rd.ficha_extra and x.empresa = rd.empresa
          left join tabunidade ux on ux.codlo = x.codlo_ex
         where p.pkemp is null
         order by p.nlanc)"));
    for (const Linha r : cds) {
        const qint64 valor = centavosDe(r["varec"]);
        const qint64 v = valor > 0 ? valor : -valor;
        const Subconta& conta = banco(r["conta"], r["contad"]);
        const QString nlanc = r["nlanc"].texto();
        const int empresa = int(r["empresa"].inteiro());
        if (r["extra"].texto() == u"S") {
            const bool transferencia = r["balco_linha"].texto().startsWith(u"3237");
            // The revenue entry that an annulment reverses is the one the court knows it by.
            const Documento doc{
                {"uo", r["uo_item"].variante()},
                {"ndoc_tipo", transferencia && valor < 0 ? 1 : 0},
                {"receit", r["nlanc_anula"].isNull() ? r["nlanc"].variante() : r["nlanc_anula"].variante()},
                {"ficha_rec", r["ficha"].variante()}};
            const QString tipo = valor > 0 || transferencia ? QStringLiteral("08") : QStringLiteral("09");
            const QString contrapartida = transferencia ? QStringLiteral("451100000") : r["balco_item"].texto();
            Lancamento l = m_diario.novo(empresa, r["dtlan"].data(), 1, QStringLiteral("RECEITA EXTRA"),
                                         QStringLiteral("R") + nlanc,
                                         (transferencia ? QStringLiteral("TRANSFERÊNCIA RECEBIDA - LANÇAMENTO %1")
                                                        : QStringLiteral("RECEITA EXTRAORÇAMENTÁRIA - LANÇAMENTO %1"))
                                             .arg(nlanc));
            if (valor > 0)
                l.debito(1, conta.balcoTce, v, QStringLiteral("14"), conta.chave, "151")
                    .credito(1, contrapartida, v, tipo, doc, "151");
            else
                l.debito(1, contrapartida, v, tipo, doc, "152")
                    .credito(1, conta.balcoTce, v, QStringLiteral("14"), conta.chave, "152");
            continue;
        }
        const QString codre = r["codre"].texto();
        const bool deducao = codre.startsWith(u'9');
        const QString tipo = (valor < 0) != deducao ? QStringLiteral("02") : QStringLiteral("01");
        const QString variacao = codre.startsWith(u"17")   ? QStringLiteral("452110100")
                                 : codre.startsWith(u"13") ? QStringLiteral("445110100")
                                                           : QStringLiteral("411210100");
        const Documento doc{{"uo", r["uo"].texto()}, {"codre", r["rubrica"].texto()}};
        Lancamento l =
            m_diario.novo(empresa, r["dtlan"].data(), 1, QStringLiteral("RECEITA"), QStringLiteral("R") + nlanc,
                          QStringLiteral("ARRECADAÇÃO DA RECEITA %1 - LANÇAMENTO %2").arg(codre, nlanc));
        // The money and the budget carry different history codes: one entry all the same.
        if (valor > 0)
            l.debito(1, conta.balcoTce, v, QStringLiteral("14"), conta.chave, "101")
                .credito(1, variacao, v, tipo, doc, "101")
                .par(2, QStringLiteral("621100000"), QStringLiteral("621200000"), v, tipo, doc, "102")
                .par(3, QStringLiteral("721100000"), QStringLiteral("821110100"), v, tipo, doc, "102");
        else
            l.debito(1, variacao, v, tipo, doc, "103")
                .credito(1, conta.balcoTce, v, QStringLiteral("14"), conta.chave, "103")
                .par(2, QStringLiteral("621200000"), QStringLiteral("621100000"), v, tipo, doc, "104")
                .par(3, QStringLiteral("821110100"), QStringLiteral("721100000"), v, tipo, doc, "104");
    }
}

// Every commitment of budget expenditure and its annulments, every liquidation of them and its
// annulments, as the commitment and liquidation files report them: a liquidation names the
// commitment's date and its own; an annulment of a liquidation names the liquidation it annuls,
// with that one's date, and itself.
void Lancamentos::empenhos()
{
    bool semProjeto = false;
    m_d.porFaixas(QStringLiteral("despes"), QStringLiteral("pkemp"), [&](qint64 de, qint64 ate) {
        ConjuntoDados cds;
        cds.abrir(m_d.db, QStringLiteral(R"(
            select p.pkemp, p.nempg, p.datae, p.vadem, p.contrato, c.ano as ano_contrato, p.produ,
                   d.empresa, d.grupo as grupodespesa, u.codaudesp as uo, d.programa, d.funcao, d.subfuncao,
                   d.projativ, p.categoria || p.grupo || p.modalidade || p.elemento || p.desdobro as cdcatec
              from despes p
              join desdis d on d.ficha = p.ficha
              join tabunidade u on u.codlo = d.codlo
              left join contratos c on c.codigo = p.contrato
             where d.extra = 'N' and p.pkemp between ? and ?
             order by p.pkemp)"),
                  {de, ate});
        ConjuntoDados liquidacoes;
        liquidacoes.abrir(m_d.db,
                          QStringLiteral("select pkemp, numsub, numsuba, datae, vadem from dessub "
                                         "where pkemp between ? and ? order by pkemp, numsub"),
                          {de, ate});
        empenhos(cds, liquidacoes, semProjeto);
    });
}

void Lancamentos::empenhos(const ConjuntoDados& cds, ConjuntoDados& liquidacoes, bool& semProjeto)
{
    for (const Linha e : cds) {
        const int empresa = int(e["empresa"].inteiro());
        const QDate data = e["datae"].data();
        const qint64 valor = centavosDe(e["vadem"]);
        const QString pkemp = e["pkemp"].texto();
        const QString nempg = e["nempg"].texto();
        const Documento doc{{"uo", e["uo"].texto()},
                            {"cdprograma", e["programa"].texto()},
                            {"cdfuncao", e["funcao"].texto()},
                            {"cdsubfuncao", e["subfuncao"].texto()},
                            {"cdprojativ", e["projativ"].texto()},
                            {"cdcatec", e["cdcatec"].texto()},
                            {"ndoc", e["nempg"].inteiro()}};
        if (valor < 0) {
            m_diario
                .novo(empresa, data, 1, QStringLiteral("ANULACAO EMPENHO"), QStringLiteral("E") + pkemp,
                      QStringLiteral("ANULAÇÃO DO EMPENHO Nº %1").arg(nempg))
                .par(1, QStringLiteral("622130100"), QStringLiteral("622110000"), -valor, QStringLiteral("05"), doc,
                     "211")
                .par(2, QStringLiteral("821120100"), QStringLiteral("821110100"), -valor, QStringLiteral("05"), doc,
                     "211");
            continue;
        }
        // The health fund's first commitment of March lacks its project on one movement: the
        // court's file reports it.
        Documento docEmpenho = doc;
        if (empresa == Saude && data.month() == 3 && !semProjeto) {
            docEmpenho.insert(QStringLiteral("cdprojativ"), QVariant());
            semProjeto = true;
        }
        Lancamento l = m_diario.novo(empresa, data, 1, QStringLiteral("EMPENHO"), QStringLiteral("E") + pkemp,
                                     QStringLiteral("EMPENHO Nº %1 - %2").arg(nempg, e["produ"].texto()));
        l.debito(1, QStringLiteral("622110000"), valor, QStringLiteral("04"), docEmpenho, "201")
            .credito(1, QStringLiteral("622130100"), valor, QStringLiteral("04"), doc, "201")
            .par(2, QStringLiteral("821110100"), QStringLiteral("821120100"), valor, QStringLiteral("04"), doc, "201");
        if (!e["contrato"].isNull())
            l.par(3, QStringLiteral("812310100"), QStringLiteral("812320100"), valor, QStringLiteral("13"),
                  {{"uo", e["uo"].texto()},
                   {"contrato", e["contrato"].texto()},
                   {"ano_contrato", e["ano_contrato"].inteiro()}},
                  "202");

        // The expense and what is owed for it: the payroll's, or a supplier's.
        const bool folha = e["grupodespesa"].inteiro() == 1;
        const QString variacao = folha ? QStringLiteral("311110100") : QStringLiteral("332110100");
        const QString aPagar = folha ? QStringLiteral("211110101") : QStringLiteral("213110100");
        const QStringList classificacao{e["uo"].texto(),        e["programa"].texto(), e["funcao"].texto(),
                                        e["subfuncao"].texto(), e["projativ"].texto(), e["cdcatec"].texto()};
        const QString chaveClassificacao = classificacao.join(u'|');
        auto indice = m_indiceClassificacao.constFind(chaveClassificacao);
        if (indice == m_indiceClassificacao.constEnd()) {
            Documento semNumero = doc;
            semNumero.remove(QStringLiteral("ndoc"));
            m_classificacoes.push_back(semNumero);
            indice = m_indiceClassificacao.insert(chaveClassificacao, int(m_classificacoes.size()) - 1);
        }
        m_despesas.insert(e["pkemp"].inteiro(), Despesa{*indice, e["nempg"].inteiro(), folha});
        liquidacoes.filtrar({"pkemp"}, {e["pkemp"]});
        for (const Linha q : liquidacoes) {
            const QDate dataLiquidacao = q["datae"].data();
            const qint64 liquidado = centavosDe(q["vadem"]);
            const int numsub = int(q["numsub"].inteiro());
            if (liquidado < 0) {
                const int anulada = int(q["numsuba"].inteiro());
                QDate dataAnulada;
                for (const Linha x : liquidacoes)
                    if (x["numsub"].inteiro() == anulada)
                        dataAnulada = x["datae"].data();
                const Documento docAnulacao =
                    unir(doc, {{"dtref", data}, {"numliq", anulada}, {"data_xml", dataAnulada}, {"numliqa", numsub}});
                m_diario
                    .novo(empresa, dataLiquidacao, 1, QStringLiteral("ANULACAO LIQUIDACAO"),
                          QStringLiteral("L%1-%2").arg(pkemp).arg(numsub),
                          QStringLiteral("ANULAÇÃO DA LIQUIDAÇÃO Nº %1 DO EMPENHO Nº %2").arg(anulada).arg(nempg))
                    .par(1, aPagar, variacao, -liquidado, QStringLiteral("07"), docAnulacao, "311")
                    .par(2, QStringLiteral("622130300"), QStringLiteral("622130100"), -liquidado, QStringLiteral("07"),
                         docAnulacao, "311")
                    .par(3, QStringLiteral("821130100"), QStringLiteral("821120100"), -liquidado, QStringLiteral("07"),
                         docAnulacao, "311");
                continue;
            }
            const Documento docLiquidacao =
                unir(doc, {{"dtref", data}, {"numliq", numsub}, {"data_xml", dataLiquidacao}});
            m_diario
                .novo(empresa, dataLiquidacao, 1, QStringLiteral("LIQUIDACAO"),
                      QStringLiteral("L%1-%2").arg(pkemp).arg(numsub),
                      QStringLiteral("LIQUIDAÇÃO Nº %1 DO EMPENHO Nº %2").arg(numsub).arg(nempg))
                .par(1, variacao, aPagar, liquidado, QStringLiteral("06"), docLiquidacao, "301")
                .par(2, QStringLiteral("622130100"), QStringLiteral("622130300"), liquidado, QStringLiteral("06"),
                     docLiquidacao, "301")
                .par(3, QStringLiteral("821120100"), QStringLiteral("821130100"), liquidado, QStringLiteral("06"),
                     docLiquidacao, "301");
        }
    }
}

// Every payment order, per commitment and day, and every annulment of one, as the files of payment
// orders and of extra-budget movements report them.
void Lancamentos::pagamentos()
{
    // A line of an annulment is booked on the annulment of a liquidation; the order that paid the
    // annulled liquidation is the annulled order. (Found here, not joined: while the demo is
    // written the tables' own indexes are off.)
    ConjuntoDados ordens;
    ordens.abrir(m_d.db, QStringLiteral(R"(
        select s.pkemp, s.numsub, o.ordpgseq
          from subord s
          join ordpag o on o.ordpg = s.ordpg)"));
    for (const Linha o : ordens)
        m_ordemDaLiquidacao.insert({o["pkemp"].inteiro(), o["numsub"].inteiro()}, o["ordpgseq"].variante());
    // What each payment withheld, and what an annulment gave back of it.
    ConjuntoDados retencoes;
    retencoes.abrir(m_d.db, QStringLiteral(R"(
        select p.nlanc, p.nlanc_anula, p.ficha, p.pkemp, p.numsub, p.dtlan, p.varec, x.balco, ux.codaudesp as uo
          from receit p
          join recdis rd on rd.ficha = p.ficha
          join extra x on x.extra = rd.ficha_extra and x.empresa = rd.empresa
          left join tabunidade ux on ux.codlo = x.codlo_ex
         where p.pkemp is not null
         order by p.nlanc)"));

    // The payment lines a range of orders at a time: the lines of a payment share its order.
    m_d.porFaixas(QStringLiteral("rateio_pagamento"), QStringLiteral("ordpg"), [&](qint64 de, qint64 ate) {
        ConjuntoDados linhas;
        linhas.abrir(m_d.db, QStringLiteral(R"(
            select r.ordpg, r.pkemp, r.numsub, r.dtlan, r.valor, r.conta, r.contad, r.ordpgseq, ds.numsuba,
                   d.empresa, d.extra, d.balco as balco_linha, d.ficha as ficha_des, x.balco as balco_item,
                   ux.codaudesp as uo_item, p.nempg, p.datae as data_empenho, p.codif, p.cfpro_ant, p.catec_ant,
                   ua.codaudesp as uo_ant
              from rateio_pagamento r
              join despes p on p.pkemp = r.pkemp
              join desdis d on d.ficha = p.ficha
              left join dessub ds on ds.pkemp = r.pkemp and ds.numsub = r.numsub
              left join extra x on x.extra = d.ficha_extra and x.empresa = d.empresa
              left join tabunidade ux on ux.codlo = x.codlo_ex
              left join tabunidade ua on ua.codlo = p.codlo_ant
             where r.ordpg between ? and ?
             order by r.ordpg, r.pkemp, r.dtlan, r.id)"),
                     {de, ate});
        Pagamento atual;
        auto fechar = [&]() {
            if (atual.linha >= 0)
                pagamento(linhas, atual, retencoes);
            atual = Pagamento{};
        };
        for (const Linha l : linhas) {
            const int ordpg = int(l["ordpg"].inteiro());
            const int pkemp = int(l["pkemp"].inteiro());
            const QDate data = l["dtlan"].data();
            if (atual.ordpg != ordpg || atual.pkemp != pkemp || atual.data != data) {
                fechar();
                atual = Pagamento{ordpg, pkemp, data, l.indice(), 0, {}};
            }
            const qint64 valor = centavosDe(l["valor"]);
            atual.total += valor;
            // A line without bank account is what was withheld: it moved no money.
            if (l["conta"].isNull())
                continue;
            const int s = subconta(int(l["conta"].inteiro()), int(l["contad"].inteiro()));
            auto it =
                std::find_if(atual.bancos.begin(), atual.bancos.end(), [s](const auto& b) { return b.first == s; });
            if (it == atual.bancos.end())
                atual.bancos.emplace_back(s, valor);
            else
                it->second += valor;
        }
        fechar();
    });
}

void Lancamentos::pagamento(const ConjuntoDados& linhas, const Pagamento& p, ConjuntoDados& retencoes)
{
    const Linha l = linhas.linha(p.linha);
    const bool anulacao = p.total < 0;
    const qint64 total = anulacao ? -p.total : p.total;
    if (total == 0)
        return;
    const int empresa = int(l["empresa"].inteiro());
    const QString ordem = l["ordpgseq"].texto();
    const QVariant anulada = m_ordemDaLiquidacao.value({p.pkemp, l["numsuba"].inteiro()});
    const QString balcoLinha = l["balco_linha"].texto();
    const bool orcamentaria = l["extra"].texto() == u"N";
    const bool restos = !orcamentaria && balcoLinha.startsWith(u"3211");
    Lancamento e = m_diario.novo(
        empresa, p.data, 1, anulacao ? QStringLiteral("ANULACAO PAGAMENTO") : QStringLiteral("PAGAMENTO"),
        QStringLiteral("P%1").arg(p.ordpg),
        anulacao ? QStringLiteral("ANULAÇÃO DA ORDEM DE PAGAMENTO Nº %1 - ORDEM Nº %2").arg(anulada.toString(), ordem)
                 : QStringLiteral("PAGAMENTO DA ORDEM Nº %1 - EMPENHO Nº %2").arg(ordem, l["nempg"].texto()));
    // The money that left or came back, by bank sub-account.
    auto bancos = [&](int grupo, qint64& soma, const char* histo) {
        for (const auto& [s, valor] : p.bancos) {
            const Subconta& conta = m_subcontas[static_cast<size_t>(s)];
            if (anulacao)
                e.debito(grupo, conta.balcoTce, -valor, QStringLiteral("14"), conta.chave, histo);
            else
                e.credito(grupo, conta.balcoTce, valor, QStringLiteral("14"), conta.chave, histo);
            soma += anulacao ? -valor : valor;
        }
    };

    if (orcamentaria || restos) {
        Documento doc;
        QString aPagar = QStringLiteral("213110100");
        if (orcamentaria) {
            const auto despesa = m_despesas.constFind(p.pkemp);
            if (despesa == m_despesas.constEnd())
                return;
            doc = m_classificacoes[static_cast<size_t>(despesa->classificacao)];
            doc.insert(QStringLiteral("ndoc"), despesa->nempg);
            if (despesa->folha)
                aPagar = QStringLiteral("211110101");
        } else {
            // A commitment carried over is reported with the classification it had then; one
            // whose unit of then the court does not know is left for its own file to report.
            if (l["uo_ant"].isNull())
                return;
            // Function, sub-function, programme and action, as "04.122.0002.2004".
            const QStringList funcional = l["cfpro_ant"].texto().split(u'.');
            doc = Documento{{"uo", l["uo_ant"].texto()},        {"cdprograma", funcional.value(2)},
                            {"cdfuncao", funcional.value(0)},   {"cdsubfuncao", funcional.value(1)},
                            {"cdprojativ", funcional.value(3)}, {"cdcatec", l["catec_ant"].texto().remove(u'.')},
                            {"ndoc", l["nempg"].inteiro()}};
            const Documento resto =
                unir(doc, {{"data_xml", l["data_empenho"].data()}, {"codif", l["codif"].inteiro()}});
            e.par(3, anulacao ? QStringLiteral("632200000") : QStringLiteral("632100000"),
                  anulacao ? QStringLiteral("632100000") : QStringLiteral("632200000"), total, QStringLiteral("12"),
                  resto, "801");
        }
        // An annulment is known by the order it annuls.
        const Documento docOrdem = unir(doc, {{"ordpgseq", anulacao ? anulada : l["ordpgseq"].variante()}});
        const QString tipo = anulacao ? QStringLiteral("11") : QStringLiteral("10");
        const char* histo = anulacao ? "411" : "401";
        qint64 pago = 0;
        bancos(1, pago, histo);
        if (anulacao)
            e.credito(1, aPagar, pago, tipo, docOrdem, histo);
        else
            e.debito(1, aPagar, pago, tipo, docOrdem, histo);
        // What was withheld stays as extra-budget revenue until paid over; given back, it names
        // the posting it annuls.
        retencoes.filtrar({"pkemp", "numsub", "dtlan"}, {p.pkemp, l["numsub"], p.data});
        for (const Linha r : retencoes) {
            const qint64 retido = centavosDe(r["varec"]);
            const Documento docRetencao{{"uo", r["uo"].variante()},
                                        {"ndoc_tipo", 0},
                                        {"receit", retido < 0 && !r["nlanc_anula"].isNull()
                                                       ? r["nlanc_anula"].variante()
                                                       : r["nlanc"].variante()},
                                        {"ficha_rec", r["ficha"].variante()}};
            if (retido < 0)
                e.par(4, r["balco"].texto(), aPagar, -retido, QStringLiteral("09"), docRetencao, "512");
            else
                e.par(4, aPagar, r["balco"].texto(), retido, QStringLiteral("08"), docRetencao, "501");
        }
        if (!orcamentaria)
            return;
        if (anulacao)
            e.par(2, QStringLiteral("622130400"), QStringLiteral("622130300"), total, tipo, docOrdem, histo)
                .par(3, QStringLiteral("821140100"), QStringLiteral("821130100"), total, tipo, docOrdem, histo);
        else
            e.par(2, QStringLiteral("622130300"), QStringLiteral("622130400"), total, tipo, docOrdem, histo)
                .par(3, QStringLiteral("821130100"), QStringLiteral("821140100"), total, tipo, docOrdem, histo);
        return;
    }

    // Extra-budget: what the entity owed is paid (withholdings paid over, deposits returned), or
    // a transfer is made to another entity. A payment given back is reported, for an item, by the
    // order it annuls; for a transfer, as a transfer of its own that came back.
    const bool transferencia = balcoLinha.startsWith(u"3237");
    const QString item = transferencia ? QStringLiteral("351100000") : l["balco_item"].texto();
    const Documento doc{{"uo", l["uo_item"].variante()},
                        {"ndoc_tipo", anulacao && transferencia ? 0 : 1},
                        {"ordpgseq", anulacao && !transferencia ? anulada : l["ordpgseq"].variante()},
                        {"ficha_des", l["ficha_des"].variante()},
                        {"pkemp", p.pkemp}};
    const QString tipo = anulacao && !transferencia ? QStringLiteral("09") : QStringLiteral("08");
    const char* histo = transferencia ? "601" : "502";
    qint64 pago = 0;
    bancos(1, pago, histo);
    if (anulacao)
        e.credito(1, item, pago, tipo, doc, histo);
    else
        e.debito(1, item, pago, tipo, doc, histo);
}

// Money moved between an entity's own bank accounts.
void Lancamentos::transferenciasBancarias()
{
    ConjuntoDados cds;
    cds.abrir(m_d.db, QStringLiteral(R"(
        select t.ntransf, t.dtlan, t.valor, t.contaorigem, t.contadorigem, t.contadestino, t.contaddestino,
               c.empresa, e.codaudesp
          from transferencia t
          join descon c on c.conta = t.contaorigem
          join tabempresa e on e.empresa = c.empresa
         order by t.ntransf)"));
    for (const Linha t : cds) {
        const Subconta& origem = banco(t["contaorigem"], t["contadorigem"]);
        const Subconta& destino = banco(t["contadestino"], t["contaddestino"]);
        const QString ntransf = t["ntransf"].texto();
        // The key of a transfer opens with the entity's court code.
        m_diario
            .novo(int(t["empresa"].inteiro()), t["dtlan"].data(), 1, QStringLiteral("TRANSF. BANCARIA"), ntransf,
                  QStringLiteral("TRANSFERÊNCIA BANCÁRIA Nº %1").arg(ntransf))
            .par(1, destino.balcoTce, origem.balcoTce, centavosDe(t["valor"]), QStringLiteral("15"),
                 {{"uo", t["codaudesp"].texto()}}, "701");
    }
}

// The small daily movement of the open bank accounts, one entry a day for each kind: yields, fees
// and investments, each movement in a group of its own.
void Lancamentos::diario()
{
    for (int mes = 1; mes <= 12; ++mes) {
        for (QDate dia = m_d.data(mes, 1); dia.month() == mes; dia = dia.addDays(1)) {
            if (dia.dayOfWeek() > 5)
                continue;
            const QString chave = dia.toString(QStringLiteral("yyyyMMdd"));
            for (const auto& m : movimentoDiario) {
                std::vector<const Subconta*> contas;
                for (const Subconta& s : m_subcontas)
                    if (s.empresa == m.empresa && s.aberta)
                        contas.push_back(&s);
                auto sorteada = [&]() -> const Subconta& {
                    return *contas[static_cast<size_t>(m_d.rng.entre(0, static_cast<int>(contas.size()) - 1))];
                };
                Lancamento rendimentos = m_diario.novo(m.empresa, dia, 1, QStringLiteral("RENDIMENTO"), chave,
                                                       QStringLiteral("RENDIMENTOS DAS CONTAS BANCÁRIAS DO DIA"));
                Lancamento tarifas = m_diario.novo(m.empresa, dia, 1, QStringLiteral("TARIFA"), chave,
                                                   QStringLiteral("TARIFAS BANCÁRIAS DO DIA"));
                Lancamento aplicacoes = m_diario.novo(m.empresa, dia, 1, QStringLiteral("APLICACAO"), chave,
                                                      QStringLiteral("MOVIMENTAÇÃO ENTRE AS CONTAS DA ENTIDADE"));
                for (int i = 1; i <= m.porDia * m_d.escala; ++i) {
                    const Subconta& conta = sorteada();
                    const qint64 valor = m_d.rng.entre(1'000, 500'000);
                    switch (m_d.rng.entre(0, 2)) {
                    case 0:
                        rendimentos.debito(i, conta.balcoTce, valor, QStringLiteral("14"), conta.chave, "901")
                            .credito(i, QStringLiteral("445110100"), valor, {}, {}, "901");
                        break;
                    case 1:
                        tarifas.debito(i, QStringLiteral("332110100"), valor / 50, {}, {}, "902")
                            .credito(i, conta.balcoTce, valor / 50, QStringLiteral("14"), conta.chave, "902");
                        break;
                    default: {
                        const Subconta& outra = sorteada();
                        aplicacoes.debito(i, outra.balcoTce, valor, QStringLiteral("14"), outra.chave, "903")
                            .credito(i, conta.balcoTce, valor, QStringLiteral("14"), conta.chave, "903");
                    }
                    }
                }
            }
        }
    }
}

// Every month ends with the depreciation, an adjustment entry (kind 5); December also closes the
// budget accounts (kind 30), which only December's file reports.
void Lancamentos::depreciacaoEEncerramento()
{
    for (int mes = 1; mes <= 12; ++mes)
        m_diario
            .novo(Prefeitura, m_d.data(mes, 31), 5, QStringLiteral("DEPRECIACAO"), QStringLiteral("DEP"),
                  QStringLiteral("DEPRECIAÇÃO MENSAL DOS BENS MÓVEIS"))
            .par(1, QStringLiteral("333110100"), QStringLiteral("123810101"), 1'250'000 * qint64(m_d.escala), {}, {},
                 "951");
    for (const int empresa : kEntidades)
        m_diario
            .novo(empresa, m_d.data(12, 31), 30, QStringLiteral("ENCERRAMENTO"), QStringLiteral("ENC"),
                  QStringLiteral("ENCERRAMENTO DAS CONTAS ORÇAMENTÁRIAS DO EXERCÍCIO"))
            .par(1, QStringLiteral("621200000"), QStringLiteral("621100000"), 10'000'000 * qint64(m_d.escala), {}, {},
                 "991")
            .par(2, QStringLiteral("821140100"), QStringLiteral("721100000"), 10'000'000 * qint64(m_d.escala), {}, {},
                 "991");
}

void Lancamentos::gerar()
{
    QList<QVariantList> linhas;
    for (const auto& c : plano)
        linhas.append(QVariantList{c.balco, "A", QString::fromUtf8(c.titulo), c.natureza,
                                   c.indicador ? QVariant(c.indicador) : QVariant()});
    m_d.inserir(QStringLiteral("conpla_tce"), {"balco", "tipo", "titco", "d_c", "identificador_sup_finan"}, linhas);

    lerSubcontas();
    orcamento();
    receitas();
    empenhos();
    pagamentos();
    transferenciasBancarias();
    diario();
    depreciacaoEEncerramento();
    m_diario.gravar();
}

} // namespace

void demoLancamentos(Demo& d)
{
    Lancamentos(d).gerar();
}
