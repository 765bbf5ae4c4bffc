// The demo's journal for the court: the accounting entries of every month of the four active
// entities, each movement pointing at the document behind it (the budget, the revenue collected,
// the commitments with their liquidations and payments, the extra-budget withholdings and
// transfers, the bank accounts), the court's chart of the accounts they move, and the control
// numbers the module itself gives them. The health fund's March carries a commitment entry without
// its project, for the error log to show.
#include "conta_bancaria.h"
#include "demo.h"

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

// The document columns of a movement, in the order of the insert after the entry's own columns.
const QStringList kColunasDocumento{
    "uo",     "codre",    "cdprograma",   "cdfuncao",  "cdsubfuncao", "cdprojativ", "cdcatec",     "ndoc",      "dtref",
    "numliq", "data_xml", "numliqa",      "ndoc_tipo", "receit",      "ordpgseq",   "ficha_des",   "ficha_rec", "pkemp",
    "codif",  "contrato", "ano_contrato", "banco",     "agencia",     "conta_xml",  "dvconta_xml", "conta_tipo"};

// What a movement points at, by journal column; the columns it does not name stay null.
using Documento = QHash<QString, QVariant>;

Documento unir(Documento a, const Documento& b)
{
    for (const QString& c : kColunasDocumento)
        if (b.contains(c))
            a.insert(c, b.value(c));
    return a;
}

QString centavos(qint64 c)
{
    return Decimal{c, 2}.texto().replace(u',', u'.');
}

class Lancamento;

// The journal's movements, gathered to be inserted at once.
class Diario {
public:
    explicit Diario(Demo& d) : m_d(d) {}

    Lancamento novo(int ug, const QDate& data, int ie, const QString& evento, const QString& chave,
                    const QString& historico);
    void gravar();

private:
    friend class Lancamento;
    Demo& m_d;
    QList<QVariantList> m_linhas;
};

// One entry being written: every movement shares its entity, date, kind, event and key, so the
// numbering makes it one control number.
class Lancamento {
public:
    Lancamento(Diario& diario, QVariantList entrada) : m_diario(diario), m_entrada(std::move(entrada)) {}

    // One side of a pair: the account, its group, the court file type ("" for none) and the
    // document it points at.
    Lancamento& debito(int grupo, const char* balco, qint64 valor, const QString& tipo = {}, const Documento& doc = {},
                       const char* histo = nullptr)
    {
        return movimento(grupo, balco, valor, 0, tipo, doc, histo);
    }
    Lancamento& credito(int grupo, const char* balco, qint64 valor, const QString& tipo = {}, const Documento& doc = {},
                        const char* histo = nullptr)
    {
        return movimento(grupo, balco, 0, valor, tipo, doc, histo);
    }
    // A debit and a credit of one amount, both of the type and the document.
    Lancamento& par(int grupo, const char* debitado, const char* creditado, qint64 valor, const QString& tipo = {},
                    const Documento& doc = {}, const char* histo = nullptr)
    {
        return debito(grupo, debitado, valor, tipo, doc, histo).credito(grupo, creditado, valor, tipo, doc, histo);
    }

private:
    Lancamento& movimento(int grupo, const char* balco, qint64 debit, qint64 credi, const QString& tipo,
                          const Documento& doc, const char* histo)
    {
        QVariantList l{m_diario.m_d.proximoId(QStringLiteral("condia_tce"))};
        l << m_entrada << (tipo.isEmpty() ? QVariant() : QVariant(tipo))
          << (histo ? QVariant(QString::fromLatin1(histo)) : QVariant()) << grupo << QString::fromLatin1(balco)
          << centavos(debit) << centavos(credi);
        for (const QString& c : kColunasDocumento)
            l << doc.value(c);
        m_diario.m_linhas.append(l);
        return *this;
    }

    Diario& m_diario;
    QVariantList m_entrada;
};

Lancamento Diario::novo(int ug, const QDate& data, int ie, const QString& evento, const QString& chave,
                        const QString& historico)
{
    return Lancamento(*this, {ug, data, ie, evento, chave, historico});
}

void Diario::gravar()
{
    m_d.inserir(QStringLiteral("condia_tce"),
                QStringList{"id", "ug", "datae", "ie", "evento", "chave", "discri", "evtce", "histo", "grupo", "balco",
                            "debit", "credi"} +
                    kColunasDocumento,
                m_linhas);
}

// What the payment of a liquidated expense needs: the entity, the commitment, its document, the
// accounts of the expense and of what is owed for it.
struct Despesa {
    int empresa;
    QString nempg;
    Documento documento;
    const char* variacao;
    const char* aPagar;
    bool comRetencoes;
};

// A bank sub-account as the court knows it.
struct Subconta {
    int conta;
    int contad;
    int empresa;
    QString balcoTce;
    Documento chave; // unit and court bank-account key, for the movements of type "14"
};

// The journal's sources: what the other parts of the demo left in the database, and the
// extra-budget lines, items and transfers that this part adds.
class Lancamentos {
public:
    explicit Lancamentos(Demo& d) : m_d(d), m_diario(d) {}

    void gerar();

private:
    QDate limitado(const QDate& data) const { return std::min(data, m_d.data(12, 31)); }
    bool noExercicio(const QDate& data) const { return data.year() == m_d.exercicio; }
    const Subconta& banco(int empresa) const;

    void lerSubcontas();
    void prepararExtraOrcamentarias();
    void orcamento();
    void receitas();
    void empenhos();
    void pagar(const Despesa& despesa, const QDate& data, qint64 valor);
    void recolhimentos();
    void transferenciasEntreEntidades();
    void transferenciasBancarias();
    void restosAPagar();
    void diario();
    void depreciacaoEEncerramento();

    Demo& m_d;
    Diario m_diario;
    std::vector<Subconta> m_subcontas;
    // Extra-budget lines added here.
    int m_fichaRecInss = 0, m_fichaRecIrrf = 0, m_fichaDesInss = 0, m_fichaDesIrrf = 0, m_fichaDesTransf = 0;
    int m_fichaRecCamara = 0;
    // The withholdings of each month, paid on the 20th of the next.
    qint64 m_retido[13][2] = {};
    QList<QVariantList> m_receit;
    QList<QVariantList> m_despes;
};

const Subconta& Lancamentos::banco(int empresa) const
{
    for (const Subconta& s : m_subcontas)
        if (s.empresa == empresa && s.balcoTce == u"111110201")
            return s;
    return m_subcontas.front();
}

void Lancamentos::lerSubcontas()
{
    // An account's entity is the one whose budget its unit carries.
    const ChaveContaTCE chave = sqlChaveContaTCE(QStringLiteral("dd"), QStringLiteral("c"));
    ConjuntoDados cds;
    cds.abrir(m_d.db, QStringLiteral(R"(
        select dd.conta, dd.contad, dd.balco_tce, u.codaudesp as uo, x.empresa, %1
          from descon_detalhe dd
          join descon c on c.conta = dd.conta
          join tabunidade u on u.codlo = c.codlocc
          join (select distinct codlo, empresa from desdis) x on x.codlo = c.codlocc
         order by dd.conta, dd.contad)")
                          .arg(chave.colunas()));
    for (const Linha l : cds)
        m_subcontas.push_back(Subconta{int(l["conta"].inteiro()), int(l["contad"].inteiro()),
                                       int(l["empresa"].inteiro()), l["balco_tce"].texto(),
                                       Documento{{"uo", l["uo"].texto()},
                                                 {"banco", l["banco"].texto()},
                                                 {"agencia", l["agencia"].texto()},
                                                 {"conta_xml", l["conta"].texto()},
                                                 {"dvconta_xml", l["dvconta"].texto()},
                                                 {"conta_tipo", l["tipoconta"].texto()}}});
}

// The city hall withholds INSS and IRRF from its payroll and pays them over; it transfers money
// to the council and to the FUNDEB fund, which the council receives as extra-budget revenue.
void Lancamentos::prepararExtraOrcamentarias()
{
    m_d.executar(QStringLiteral("update extra set tipo_tce = '01', subtipo_tce = ?, seq_tce = '001' where balco = ?"),
                 {QStringLiteral("002"), QStringLiteral("218810101")});
    m_d.executar(QStringLiteral("update extra set tipo_tce = '01', subtipo_tce = ?, seq_tce = '001' where balco = ?"),
                 {QStringLiteral("001"), QStringLiteral("218810102")});
    auto proxima = [&](const char* tabela, const char* coluna) {
        ConjuntoDados cds;
        cds.abrir(m_d.db, QStringLiteral("select coalesce(max(%1), 0) from %2")
                              .arg(QLatin1StringView(coluna), QLatin1StringView(tabela)));
        return int(cds[0][0].inteiro()) + 1;
    };
    const int itemCamara = proxima("extra", "extra");
    m_d.inserir(QStringLiteral("extra"), {"extra", "empresa", "codlo_ex", "balco", "descricao"},
                {{itemCamara, Camara, 6, "323710200", QStringLiteral("TRANSFERÊNCIA FINANCEIRA RECEBIDA")}});

    const int ficha = proxima("recdis", "ficha");
    m_fichaRecInss = ficha;
    m_fichaRecIrrf = ficha + 1;
    m_fichaRecCamara = ficha + 2;
    m_d.inserir(QStringLiteral("recdis"), {"ficha", "empresa", "codlorec", "extra", "balco", "ficha_extra"},
                {{m_fichaRecInss, Prefeitura, 5, "S", "218810101", 1},
                 {m_fichaRecIrrf, Prefeitura, 5, "S", "218810102", 2},
                 {m_fichaRecCamara, Camara, 6, "S", "323710200", itemCamara}});
    const int fichaDes = proxima("desdis", "ficha");
    m_fichaDesInss = fichaDes;
    m_fichaDesIrrf = fichaDes + 1;
    m_fichaDesTransf = fichaDes + 2;
    m_d.inserir(QStringLiteral("desdis"), {"ficha", "empresa", "codlo", "extra", "balco", "ficha_extra"},
                {{m_fichaDesInss, Prefeitura, 5, "S", "218810101", 1},
                 {m_fichaDesIrrf, Prefeitura, 5, "S", "218810102", 2},
                 {m_fichaDesTransf, Prefeitura, 2, "S", "323710100", 3}});
    m_d.inserir(QStringLiteral("transfentidade"), {"transfentidade", "entidadeorigem", "entidadedestino"},
                {{1, Prefeitura, Camara}, {2, Prefeitura, Fundeb}});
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
            l.par(1, "521110000", "621100000", r["totor"].decimal().comCasas(2).mantissa, QStringLiteral("01"),
                  {{"uo", r["uo"].texto()}, {"codre", r["rubrica"].texto()}}, "001");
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
            l.par(2, "522110000", "622110000", r["dotac"].decimal().comCasas(2).mantissa, QStringLiteral("03"),
                  dotacoes.last(), "002");
        }
        // Each quarter opens a supplementary credit on one of the entity's lines.
        for (int mes = 3; mes <= 12; mes += 3)
            m_diario
                .novo(empresa, m_d.data(mes, 15), 1, QStringLiteral("CREDITO ADICIONAL"),
                      QStringLiteral("CA%1").arg(mes), QStringLiteral("ABERTURA DE CRÉDITO SUPLEMENTAR"))
                .par(1, "522120000", "622110000", 5'000'000 * qint64(m_d.escala), QStringLiteral("03"),
                     dotacoes[(mes / 3) % dotacoes.size()], "003");
    }
}

// Every collection of budget revenue: the money in the bank, the revenue realised and the source
// made available. Deductions and annulments go the other way.
void Lancamentos::receitas()
{
    ConjuntoDados cds;
    cds.abrir(m_d.db, QStringLiteral(R"(
        select p.nlanc, p.dtlan, p.varec, rd.empresa, rd.codre, u.codaudesp as uo,
               coalesce(ded.cod_tce, t.codre_origem) as rubrica, dd.balco_tce
          from receit p
          join recdis rd on rd.ficha = p.ficha
          join tabunidade u on u.codlo = rd.codlorec
          left join rectab t on t.codre = rd.codre
          left join recorc_deducoes ded on ded.codre_ref = rd.codre and ded.ficha = p.fichadeduz
          join descon_detalhe dd on dd.conta = p.conta and dd.contad = p.contad
         where rd.extra = 'N'
         order by p.nlanc)"));
    for (const Linha r : cds) {
        const QString codre = r["codre"].texto();
        const qint64 valor = r["varec"].decimal().comCasas(2).mantissa;
        const bool entrada = valor > 0;
        const QString tipo = entrada && !codre.startsWith(u'9') ? QStringLiteral("01") : QStringLiteral("02");
        const char* variacao = codre.startsWith(u"17")   ? "452110100"
                               : codre.startsWith(u"13") ? "445110100"
                                                         : "411210100";
        const QByteArray banco = r["balco_tce"].texto().toLatin1();
        const Documento doc{{"uo", r["uo"].texto()}, {"codre", r["rubrica"].texto()}};
        Lancamento l =
            m_diario.novo(int(r["empresa"].inteiro()), r["dtlan"].data(), 1, QStringLiteral("RECEITA"),
                          QStringLiteral("R") + r["nlanc"].texto(),
                          QStringLiteral("ARRECADAÇÃO DA RECEITA %1 - LANÇAMENTO %2").arg(codre, r["nlanc"].texto()));
        // The money and the budget carry different history codes: one entry all the same.
        const qint64 v = entrada ? valor : -valor;
        if (entrada)
            l.par(1, banco.constData(), variacao, v, tipo, doc, "101")
                .par(2, "621100000", "621200000", v, tipo, doc, "102")
                .par(3, "721100000", "821110100", v, tipo, doc, "102");
        else
            l.par(1, variacao, banco.constData(), v, tipo, doc, "103")
                .par(2, "621200000", "621100000", v, tipo, doc, "104")
                .par(3, "821110100", "721100000", v, tipo, doc, "104");
    }
}

// Every commitment of budget expenditure and its annulments; every liquidation of the month
// (`dessub`) and its annulments, each liquidation paid a few days later, within the exercise.
void Lancamentos::empenhos()
{
    ConjuntoDados cds;
    cds.abrir(m_d.db, QStringLiteral(R"(
        select p.pkemp, p.nempg, p.datae, p.vadem, p.contrato, c.ano as ano_contrato, p.produ,
               d.empresa, d.grupo as grupodespesa, u.codaudesp as uo, d.programa, d.funcao, d.subfuncao, d.projativ,
               p.categoria || p.grupo || p.modalidade || p.elemento || p.desdobro as cdcatec
          from despes p
          join desdis d on d.ficha = p.ficha
          join tabunidade u on u.codlo = d.codlo
          left join contratos c on c.codigo = p.contrato
         where d.extra = 'N'
         order by p.pkemp)"));
    ConjuntoDados liquidacoes;
    liquidacoes.abrir(m_d.db, QStringLiteral("select pkemp, numsub, numsuba, datae, vadem from dessub "
                                             "order by pkemp, numsub"));
    bool semProjeto = false;
    for (const Linha e : cds) {
        const int empresa = int(e["empresa"].inteiro());
        const QDate data = e["datae"].data();
        const qint64 valor = e["vadem"].decimal().comCasas(2).mantissa;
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
                .par(1, "622130100", "622110000", -valor, QStringLiteral("05"), doc, "211")
                .par(2, "821120100", "821110100", -valor, QStringLiteral("05"), doc, "211");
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
        l.debito(1, "622110000", valor, QStringLiteral("04"), docEmpenho, "201")
            .credito(1, "622130100", valor, QStringLiteral("04"), doc, "201")
            .par(2, "821110100", "821120100", valor, QStringLiteral("04"), doc, "201");
        if (!e["contrato"].isNull())
            l.par(3, "812310100", "812320100", valor, QStringLiteral("13"),
                  {{"uo", e["uo"].texto()},
                   {"contrato", e["contrato"].texto()},
                   {"ano_contrato", e["ano_contrato"].inteiro()}},
                  "202");

        const bool folha = e["grupodespesa"].inteiro() == 1;
        const Despesa despesa{empresa,
                              nempg,
                              doc,
                              folha ? "311110100" : "332110100",
                              folha ? "211110101" : "213110100",
                              folha && empresa == Prefeitura};
        liquidacoes.filtrar({"pkemp"}, {e["pkemp"]});
        for (const Linha q : liquidacoes) {
            const QDate dataLiquidacao = q["datae"].data();
            const qint64 liquidado = q["vadem"].decimal().comCasas(2).mantissa;
            const int numsub = int(q["numsub"].inteiro());
            const Documento docLiquidacao =
                unir(doc, {{"dtref", dataLiquidacao}, {"numliq", numsub}, {"data_xml", dataLiquidacao}});
            if (liquidado < 0) {
                m_diario
                    .novo(empresa, dataLiquidacao, 1, QStringLiteral("ANULACAO LIQUIDACAO"),
                          QStringLiteral("L%1-%2").arg(pkemp).arg(numsub),
                          QStringLiteral("ANULAÇÃO DA LIQUIDAÇÃO Nº %1 DO EMPENHO Nº %2")
                              .arg(q["numsuba"].texto(), nempg))
                    .par(1, despesa.aPagar, despesa.variacao, -liquidado, QStringLiteral("07"),
                         unir(docLiquidacao, {{"numliqa", q["numsuba"].inteiro()}}), "311");
                continue;
            }
            m_diario
                .novo(empresa, dataLiquidacao, 1, QStringLiteral("LIQUIDACAO"),
                      QStringLiteral("L%1-%2").arg(pkemp).arg(numsub),
                      QStringLiteral("LIQUIDAÇÃO Nº %1 DO EMPENHO Nº %2").arg(numsub).arg(nempg))
                .par(1, despesa.variacao, despesa.aPagar, liquidado, QStringLiteral("06"), docLiquidacao, "301")
                .par(2, "622130100", "622130300", liquidado, QStringLiteral("06"), docLiquidacao, "301")
                .par(3, "821120100", "821130100", liquidado, QStringLiteral("06"), docLiquidacao, "301");
            // What the liquidation's annulments leave of it is paid.
            qint64 aPagar = liquidado;
            for (const Linha x : liquidacoes)
                if (x["numsuba"].inteiro() == numsub)
                    aPagar += x["vadem"].decimal().comCasas(2).mantissa;
            pagar(despesa, dataLiquidacao.addDays(m_d.rng.entre(1, 6)), aPagar);
        }
    }
}

// The payment of a liquidated expense, net of the withholdings of the city hall's payroll, which
// become extra-budget revenue until paid over. Every tenth payment order is partly sent back by
// the bank and annulled.
void Lancamentos::pagar(const Despesa& despesa, const QDate& data, qint64 valor)
{
    if (!noExercicio(data) || valor <= 0)
        return;
    const int empresa = despesa.empresa;
    const int ordem = m_d.proximoId(QStringLiteral("ordpgseq-%1").arg(empresa));
    const Documento docPagamento = unir(despesa.documento, {{"ordpgseq", ordem}});
    const Subconta& conta = banco(empresa);
    qint64 liquido = valor;
    Lancamento p =
        m_diario.novo(empresa, data, 1, QStringLiteral("PAGAMENTO"), QStringLiteral("P%1").arg(ordem),
                      QStringLiteral("PAGAMENTO DA ORDEM Nº %1 - EMPENHO Nº %2").arg(ordem).arg(despesa.nempg));
    if (despesa.comRetencoes) {
        const qint64 inss = valor * 11 / 100;
        const qint64 irrf = valor * 5 / 100;
        liquido -= inss + irrf;
        for (const auto& [ficha, balco, retido, indice] :
             {std::tuple{m_fichaRecInss, "218810101", inss, 0}, std::tuple{m_fichaRecIrrf, "218810102", irrf, 1}}) {
            const int nlanc = m_d.proximoId(QStringLiteral("receit"));
            m_receit.append(QVariantList{nlanc, ficha, data, centavos(retido), conta.conta, conta.contad, QVariant()});
            m_retido[data.month()][indice] += retido;
            p.par(4, despesa.aPagar, balco, retido, QStringLiteral("08"),
                  {{"uo", QStringLiteral("05")}, {"ndoc_tipo", 2}, {"receit", nlanc}, {"ficha_rec", ficha}}, "501");
        }
    }
    p.debito(1, despesa.aPagar, liquido, QStringLiteral("10"), docPagamento, "401")
        .credito(1, "111110201", liquido, QStringLiteral("14"), conta.chave, "401")
        .par(2, "622130300", "622130400", valor, QStringLiteral("10"), docPagamento, "401")
        .par(3, "821130100", "821140100", valor, QStringLiteral("10"), docPagamento, "401");
    if (ordem % 10 == 0) {
        const qint64 devolvido = liquido / 20;
        m_diario
            .novo(empresa, limitado(data.addDays(2)), 1, QStringLiteral("ANULACAO PAGAMENTO"),
                  QStringLiteral("P%1").arg(ordem),
                  QStringLiteral("ANULAÇÃO PARCIAL DA ORDEM DE PAGAMENTO Nº %1").arg(ordem))
            .debito(1, "111110201", devolvido, QStringLiteral("14"), conta.chave, "411")
            .credito(1, despesa.aPagar, devolvido, QStringLiteral("11"), docPagamento, "411");
    }
}

// The withholdings of a month are paid over on the 20th of the next.
void Lancamentos::recolhimentos()
{
    for (int mes = 2; mes <= 12; ++mes) {
        for (const auto& [indice, balco, ficha] :
             {std::tuple{0, "218810101", m_fichaDesInss}, std::tuple{1, "218810102", m_fichaDesIrrf}}) {
            const qint64 valor = m_retido[mes - 1][indice];
            if (valor == 0)
                continue;
            const int ordem = m_d.proximoId(QStringLiteral("ordpgseq-%1").arg(Prefeitura));
            m_diario
                .novo(Prefeitura, m_d.data(mes, 20), 1, QStringLiteral("EXTRA"), QStringLiteral("P%1").arg(ordem),
                      QStringLiteral("RECOLHIMENTO DE %1 RETIDO").arg(indice == 0 ? u"INSS" : u"IRRF"))
                .debito(1, balco, valor, QStringLiteral("09"),
                        {{"uo", QStringLiteral("05")}, {"ndoc_tipo", 1}, {"ordpgseq", ordem}, {"ficha_des", ficha}},
                        "502")
                .credito(1, "111110201", valor, QStringLiteral("14"), banco(Prefeitura).chave, "502");
        }
    }
}

// The council's monthly share and the city hall's complement to the FUNDEB fund: commitments on
// the transfer's extra-budget line, paid the same day; the council books what it receives.
void Lancamentos::transferenciasEntreEntidades()
{
    for (int mes = 1; mes <= 12; ++mes) {
        const QDate data = m_d.data(mes, 20);
        for (const auto& [transferencia, destino, milhares] : {std::tuple{1, Camara, 150}, std::tuple{2, Fundeb, 40}}) {
            const qint64 valor = qint64(milhares) * 100000 * m_d.escala;
            const int pkemp = m_d.proximoId(QStringLiteral("despes"));
            const int nempg = m_d.proximoId(QStringLiteral("nempg-%1").arg(Prefeitura));
            m_despes.append(QVariantList{pkemp, m_fichaDesTransf, nempg, data, centavos(valor), "OR", transferencia});
            const int ordem = m_d.proximoId(QStringLiteral("ordpgseq-%1").arg(Prefeitura));
            m_diario
                .novo(Prefeitura, data, 1, QStringLiteral("TRANSFERENCIA"), QStringLiteral("P%1").arg(ordem),
                      destino == Camara ? QStringLiteral("REPASSE DO DUODÉCIMO À CÂMARA MUNICIPAL")
                                        : QStringLiteral("COMPLEMENTAÇÃO AO FUNDO DO FUNDEB"))
                .debito(1, "351100000", valor, QStringLiteral("09"),
                        {{"uo", QStringLiteral("02")},
                         {"ndoc_tipo", 1},
                         {"ordpgseq", ordem},
                         {"ficha_des", m_fichaDesTransf},
                         {"pkemp", pkemp}},
                        "601")
                .credito(1, "111110201", valor, QStringLiteral("14"), banco(Prefeitura).chave, "601");
            if (destino != Camara)
                continue;
            const Subconta& conta = banco(Camara);
            const int nlanc = m_d.proximoId(QStringLiteral("receit"));
            m_receit.append(
                QVariantList{nlanc, m_fichaRecCamara, data, centavos(valor), conta.conta, conta.contad, transferencia});
            m_diario
                .novo(Camara, data, 1, QStringLiteral("TRANSFERENCIA"), QStringLiteral("R%1").arg(nlanc),
                      QStringLiteral("DUODÉCIMO RECEBIDO DA PREFEITURA"))
                .debito(1, "111110201", valor, QStringLiteral("14"), conta.chave, "602")
                .credito(1, "451100000", valor, QStringLiteral("08"),
                         {{"uo", QStringLiteral("01")},
                          {"ndoc_tipo", 2},
                          {"receit", nlanc},
                          {"ficha_rec", m_fichaRecCamara}},
                         "602");
        }
    }
}

// Money moved between an entity's own accounts: the city hall invests its transfers and links its
// own taxes; the health fund moves its SUS money to the restricted account.
void Lancamentos::transferenciasBancarias()
{
    const struct {
        int empresa;
        int contaOrigem, contadOrigem, contaDestino, contadDestino;
        int milhares;
    } rotas[] = {{Prefeitura, 2, 1, 4, 1, 300}, {Prefeitura, 3, 1, 6, 1, 90}, {Saude, 12, 1, 13, 1, 120}};
    auto subconta = [&](int conta, int contad) -> const Subconta& {
        for (const Subconta& s : m_subcontas)
            if (s.conta == conta && s.contad == contad)
                return s;
        return m_subcontas.front();
    };
    QList<QVariantList> transferencias;
    for (int mes = 1; mes <= 12; ++mes) {
        for (const auto& r : rotas) {
            const QDate data = m_d.data(mes, 25);
            const qint64 valor = qint64(r.milhares) * 100000 * m_d.escala + m_d.rng.entre(0, 99999);
            const int ntransf = m_d.proximoId(QStringLiteral("transferencia"));
            transferencias.append(QVariantList{ntransf, data, centavos(valor), r.contaOrigem, r.contadOrigem,
                                               r.contaDestino, r.contadDestino});
            const Subconta& origem = subconta(r.contaOrigem, r.contadOrigem);
            const Subconta& destino = subconta(r.contaDestino, r.contadDestino);
            // The key of a transfer opens with the entity's court code.
            const Documento doc{{"uo", r.empresa == Prefeitura ? QStringLiteral("01") : QStringLiteral("03")}};
            m_diario
                .novo(r.empresa, data, 1, QStringLiteral("TRANSF. BANCARIA"), QString::number(ntransf),
                      QStringLiteral("TRANSFERÊNCIA BANCÁRIA Nº %1").arg(ntransf))
                .par(1, destino.balcoTce.toLatin1().constData(), origem.balcoTce.toLatin1().constData(), valor,
                     QStringLiteral("15"), doc, "701");
        }
    }
    m_d.inserir(QStringLiteral("transferencia"),
                {"ntransf", "dtlan", "valor", "contaorigem", "contadorigem", "contadestino", "contaddestino"},
                transferencias);
}

// The commitments carried over from last year are paid a few days after each of this year's
// liquidations, under the classification they had then. One whose unit of then the court does
// not know is left for its own file to report.
void Lancamentos::restosAPagar()
{
    ConjuntoDados cds;
    cds.abrir(m_d.db, QStringLiteral(R"(
        select p.pkemp, p.nempg, p.datae, p.codif, p.cfpro_ant, p.catec_ant, d.empresa, u.codaudesp as uo,
               q.numsub, q.datae as liquidacao, q.vadem
          from despes p
          join desdis d on d.ficha = p.ficha
          join tabunidade u on u.codlo = p.codlo_ant
          join dessub q on q.pkemp = p.pkemp
         where d.balco starting with '3211' and q.vadem > 0 and extract(year from q.datae) = ?
         order by q.datae, p.pkemp, q.numsub)"),
              {m_d.exercicio});
    for (const Linha r : cds) {
        const QDate data = r["liquidacao"].data().addDays(m_d.rng.entre(1, 6));
        if (!noExercicio(data))
            continue;
        const int empresa = int(r["empresa"].inteiro());
        // Function, sub-function, programme and action, as "04.122.0002.2004".
        const QStringList funcional = r["cfpro_ant"].texto().split(u'.');
        const qint64 valor = r["vadem"].decimal().comCasas(2).mantissa;
        const int ordem = m_d.proximoId(QStringLiteral("ordpgseq-%1").arg(empresa));
        const Documento doc{{"uo", r["uo"].texto()},
                            {"cdprograma", funcional.value(2)},
                            {"cdfuncao", funcional.value(0)},
                            {"cdsubfuncao", funcional.value(1)},
                            {"cdprojativ", funcional.value(3)},
                            {"cdcatec", r["catec_ant"].texto().remove(u'.')},
                            {"ndoc", r["nempg"].inteiro()},
                            {"data_xml", r["datae"].data()},
                            {"codif", r["codif"].inteiro()}};
        m_diario
            .novo(empresa, data, 1, QStringLiteral("RESTOS A PAGAR"), QStringLiteral("P%1").arg(ordem),
                  QStringLiteral("PAGAMENTO DE RESTOS A PAGAR DO EMPENHO Nº %1/%2")
                      .arg(r["nempg"].texto())
                      .arg(r["datae"].data().year()))
            .par(1, "632100000", "632200000", valor, QStringLiteral("12"), doc, "801")
            .debito(2, "213110100", valor, QStringLiteral("12"), doc, "801")
            .credito(2, "111110201", valor, QStringLiteral("14"), banco(empresa).chave, "801");
    }
}

// The small daily movement of the bank accounts, one entry a day for each kind: yields, fees and
// investments, each movement in a group of its own.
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
                    if (s.empresa == m.empresa)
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
                    const QByteArray balco = conta.balcoTce.toLatin1();
                    const qint64 valor = m_d.rng.entre(1'000, 500'000);
                    switch (m_d.rng.entre(0, 2)) {
                    case 0:
                        rendimentos.debito(i, balco.constData(), valor, QStringLiteral("14"), conta.chave, "901")
                            .credito(i, "445110100", valor, {}, {}, "901");
                        break;
                    case 1:
                        tarifas.debito(i, "332110100", valor / 50, {}, {}, "902")
                            .credito(i, balco.constData(), valor / 50, QStringLiteral("14"), conta.chave, "902");
                        break;
                    default: {
                        const Subconta& outra = sorteada();
                        aplicacoes
                            .debito(i, outra.balcoTce.toLatin1().constData(), valor, QStringLiteral("14"), outra.chave,
                                    "903")
                            .credito(i, balco.constData(), valor, QStringLiteral("14"), conta.chave, "903");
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
            .par(1, "333110100", "123810101", 1'250'000 * qint64(m_d.escala), {}, {}, "951");
    for (const int empresa : kEntidades)
        m_diario
            .novo(empresa, m_d.data(12, 31), 30, QStringLiteral("ENCERRAMENTO"), QStringLiteral("ENC"),
                  QStringLiteral("ENCERRAMENTO DAS CONTAS ORÇAMENTÁRIAS DO EXERCÍCIO"))
            .par(1, "621200000", "621100000", 10'000'000 * qint64(m_d.escala), {}, {}, "991")
            .par(2, "821140100", "721100000", 10'000'000 * qint64(m_d.escala), {}, {}, "991");
}

void Lancamentos::gerar()
{
    QList<QVariantList> linhas;
    for (const auto& c : plano)
        linhas.append(QVariantList{c.balco, "A", QString::fromUtf8(c.titulo), c.natureza,
                                   c.indicador ? QVariant(c.indicador) : QVariant()});
    m_d.inserir(QStringLiteral("conpla_tce"), {"balco", "tipo", "titco", "d_c", "identificador_sup_finan"}, linhas);

    lerSubcontas();
    prepararExtraOrcamentarias();
    orcamento();
    receitas();
    empenhos();
    recolhimentos();
    transferenciasEntreEntidades();
    transferenciasBancarias();
    restosAPagar();
    diario();
    depreciacaoEEncerramento();

    m_d.inserir(QStringLiteral("receit"), {"nlanc", "ficha", "dtlan", "varec", "conta", "contad", "transfentidade"},
                m_receit);
    m_d.inserir(QStringLiteral("despes"), {"pkemp", "ficha", "nempg", "datae", "vadem", "tpem", "transfentidade"},
                m_despes);
    m_diario.gravar();
}

} // namespace

void demoLancamentos(Demo& d)
{
    Lancamentos(d).gerar();
}
