// The demo's bank and cash movements: every collection and payment moves its sub-account, and so
// does every transfer between accounts, which this part makes; what is withheld from a payment
// moves no money ("DESCON" documents and "RECEITA DESC" revenue). Last year's money waits on a
// reserve sub-account of each main account, and of every other account that needs one: it opens
// the year and covers the other sub-accounts of its own account whose month would end in red, so
// money changes its source only inside an account. The city hall empties an old account into its
// reserve and closes it in January. In March the bank debits the council's account in error,
// leaving it in red, and the health fund pays last year's money into its other account, a change
// of source between two accounts, for the error log to show.
#include "demo.h"

#include <map>

using namespace DemoEntidades;

namespace {

QString valor(qint64 centavos)
{
    return Decimal{centavos, 2}.texto().replace(u',', u'.');
}

struct Subconta {
    int conta;
    int contad;
    bool operator<(const Subconta& o) const { return conta < o.conta || (conta == o.conta && contad < o.contad); }
    bool operator==(const Subconta& o) const { return conta == o.conta && contad == o.contad; }
};

// Each entity's main account, whose sub-account 9 holds last year's money.
const struct {
    int empresa;
    int conta;
} principais[] = {{Prefeitura, 3}, {Camara, 11}, {Saude, 12}, {Fundeb, 14}};

constexpr int kReserva = 9;

class Caixa {
public:
    explicit Caixa(Demo& d)
        : m_d(d)
        , m_movimentos(d, QStringLiteral("ordcai"),
                       {"id", "conta", "contad", "dtlan", "credi", "debit", "cheqn", "nome"})
    {
    }

    // A movement that is not `contado` moves no money: it is written, but the month's sums leave it out.
    void movimentar(const Subconta& s, const QDate& data, qint64 credito, qint64 debito, const QString& documento,
                    const QString& texto, bool contado = true)
    {
        m_movimentos.inserir(QVariantList{m_d.proximoId(QStringLiteral("ordcai")), s.conta, s.contad, data,
                                          valor(credito), valor(debito), documento, texto});
        auto& meses = m_porMes.try_emplace(s, std::array<qint64, 13>{}).first->second;
        if (contado)
            meses[data.month()] += credito - debito;
    }

    // Money moved from one sub-account to another, also registered as a transfer.
    void transferir(const Subconta& de, const Subconta& para, const QDate& data, qint64 centavos)
    {
        const int ntransf = m_d.proximoId(QStringLiteral("transferencia"));
        m_transferencias.append(
            QVariantList{ntransf, data, valor(centavos), de.conta, de.contad, para.conta, para.contad});
        const QString documento = QStringLiteral("TRANSF %1").arg(ntransf);
        movimentar(de, data, 0, centavos, documento, QStringLiteral("TRANSFERÊNCIA ENTRE CONTAS"));
        movimentar(para, data, centavos, 0, documento, QStringLiteral("TRANSFERÊNCIA ENTRE CONTAS"));
    }

    // What the counted movements of each sub-account so far add in each month (1..12).
    std::map<Subconta, std::array<qint64, 13>> porMes() const { return m_porMes; }

    void gravar()
    {
        m_movimentos.gravar();
        m_d.inserir(QStringLiteral("transferencia"),
                    {"ntransf", "dtlan", "valor", "contaorigem", "contadorigem", "contadestino", "contaddestino"},
                    m_transferencias);
    }

private:
    Demo& m_d;
    Insercao m_movimentos;
    std::map<Subconta, std::array<qint64, 13>> m_porMes;
    QList<QVariantList> m_transferencias;
};

} // namespace

void demoContasBancarias(Demo& d)
{
    // An account belongs to the entity whose budget its unit carries, but for the health fund's
    // account registered under the city hall's unit. Cash accounts have the suite's own code of
    // cash, the others their court code.
    d.executar(QStringLiteral("update descon c set empresa = (select first 1 l.empresa from desdis l "
                              "where l.codlo = c.codlocc)"));
    d.executar(QStringLiteral("update descon set empresa = ? where conta = 13"), {Saude});
    d.executar(QStringLiteral(R"(
        update descon c set balco = (select first 1 case when dd.balco_tce starting with '1111101'
                                                         then '311110100' else dd.balco_tce end
                                       from descon_detalhe dd where dd.conta = c.conta order by dd.contad))"));

    Caixa caixa(d);
    const qint64 escala = d.escala;

    // Every collection; what is withheld from a payment is revenue that moved no money.
    ConjuntoDados receitas;
    receitas.abrir(d.db, QStringLiteral(R"(
        select p.nlanc, p.conta, p.contad, p.dtlan, p.varec, rd.extra, rd.balco, rd.codre, x.descricao
          from receit p
          join recdis rd on rd.ficha = p.ficha
          join descon_detalhe dd on dd.conta = p.conta and dd.contad = p.contad
          left join extra x on x.extra = rd.ficha_extra and x.empresa = rd.empresa
         order by p.nlanc)"));
    for (const Linha r : receitas) {
        const QString balco = r["balco"].texto();
        const bool retida = balco.startsWith(u"2188");
        QString texto;
        if (retida)
            texto = QStringLiteral("RECEITA DESCONTADA - ") + r["descricao"].texto();
        else if (balco.startsWith(u"3237"))
            texto = QStringLiteral("TRANSFERÊNCIA FINANCEIRA RECEBIDA");
        else if (r["extra"].texto() == u"S")
            texto = QStringLiteral("RECEITA EXTRAORÇAMENTÁRIA - ") + r["descricao"].texto();
        else
            texto = QStringLiteral("RECEITA ") + r["codre"].texto();
        caixa.movimentar({int(r["conta"].inteiro()), int(r["contad"].inteiro())}, r["dtlan"].data(),
                         r["varec"].decimal().comCasas(2).mantissa, 0, QStringLiteral("REC ") + r["nlanc"].texto(),
                         texto, !retida);
    }

    // Every payment line; what was withheld ("DESCON") stays with the treasury.
    ConjuntoDados pagamentos;
    pagamentos.abrir(d.db, QStringLiteral(R"(
        select r.conta, r.contad, r.dtlan, r.valor, r.cheqn, r.ordpgseq
          from rateio_pagamento r
         order by r.id)"));
    for (const Linha p : pagamentos) {
        const bool retido = p["conta"].isNull();
        const QString ordem = p["ordpgseq"].texto();
        caixa.movimentar(
            retido ? Subconta{3, 1} : Subconta{int(p["conta"].inteiro()), int(p["contad"].inteiro())},
            p["dtlan"].data(), 0, p["valor"].decimal().comCasas(2).mantissa, p["cheqn"].texto(),
            (retido ? QStringLiteral("RETENÇÃO DA ORDEM ") : QStringLiteral("PAGAMENTO DA ORDEM ")) + ordem, !retido);
    }

    // Money moved between an entity's own accounts on the 25th: the city hall invests its
    // transfers and links its own taxes; the health fund moves its SUS money to the account
    // registered under the city hall's unit.
    const struct {
        Subconta origem;
        Subconta destino;
        int milhares;
    } rotas[] = {{{2, 1}, {4, 1}, 300}, {{3, 1}, {6, 1}, 90}, {{12, 1}, {13, 1}, 120}};
    for (int mes = 1; mes <= 12; ++mes)
        for (const auto& r : rotas)
            caixa.transferir(r.origem, r.destino, d.data(mes, 25),
                             qint64(r.milhares) * 100'000 * escala + d.rng.entre(0, 99'999));

    // An old agreement's account of the works unit, with last year's money, emptied into the
    // treasury's reserve and closed in January.
    const Subconta antiga{15, 1};
    const qint64 saldoAntiga = 5'000'000 * escala;
    d.inserir(
        QStringLiteral("descon"),
        {"conta", "banco", "agencia_xml", "conta_xml", "dv_conta_xml", "codlocc", "empresa", "balco", "data_encerra"},
        {{antiga.conta, "001", "0123", "77001", "6", 4, Prefeitura, "111110201", d.data(1, 31)}});
    caixa.movimentar(antiga, d.data(1, 1), saldoAntiga, 0, QStringLiteral("SALDO"),
                     QStringLiteral("SALDO DO EXERCÍCIO ANTERIOR"));
    caixa.transferir(antiga, {3, kReserva}, d.data(1, 20), saldoAntiga);

    // Month by month, each sub-account that would end in red is covered from its account's reserve
    // on the 2nd; but the council's, from March on, after the bank's error.
    const Subconta daCamara{11, 1};
    const qint64 margem = 10'000'000 * escala;
    std::map<int, qint64> coberto; // per account
    for (const auto& [subconta, meses] : caixa.porMes()) {
        if (subconta == antiga || subconta.contad == kReserva)
            continue;
        qint64 saldo = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            saldo += meses[mes];
            if (subconta == daCamara && mes >= 3) {
                if (mes == 3) {
                    // The reserve holds the margin by then: the account as a whole ends in red too.
                    const qint64 erro = saldo + margem + 2'500'000;
                    caixa.movimentar(subconta, d.data(3, 28), 0, erro, QStringLiteral("DEB 0328"),
                                     QStringLiteral("DÉBITO NÃO AUTORIZADO PELO TITULAR"));
                    saldo -= erro;
                }
                continue;
            }
            if (saldo >= 0)
                continue;
            const qint64 cobertura = (-saldo + 99'999) / 100'000 * 100'000;
            caixa.transferir({subconta.conta, kReserva}, subconta, d.data(mes, 2), cobertura);
            coberto[subconta.conta] += cobertura;
            saldo += cobertura;
        }
    }

    // The health fund's reserve pays into its other account in March.
    const qint64 aoFundo = 2'000'000 * escala;
    caixa.transferir({12, kReserva}, {13, 1}, d.data(3, 10), aoFundo);
    coberto[12] += aoFundo;

    // The reserves open the year with what they cover, the main accounts' with a margin too; so
    // does the old account. A reserve is of the kind and source code of its account's first
    // sub-account, of last year's group.
    std::map<int, qint64> aberturas = coberto;
    for (const auto& p : principais)
        aberturas[p.conta] += margem;
    ConjuntoDados fontes;
    fontes.abrir(d.db,
                 QStringLiteral("select conta, balco_tce, foncodigo, vingrupo from descon_detalhe where contad = 1"));
    const FonteDemo anterior = DemoFontes::Livres.exercicioAnterior();
    QList<QVariantList> detalhes{{antiga.conta, antiga.contad, "111110201", anterior.fongrupo, anterior.foncodigo,
                                  anterior.vingrupo, valor(saldoAntiga)}};
    for (const auto& [conta, abertura] : aberturas) {
        fontes.filtrar({"conta"}, {conta});
        const Linha f = fontes.primeira();
        detalhes.append(QVariantList{conta, kReserva, f["balco_tce"].texto(), anterior.fongrupo, f["foncodigo"].texto(),
                                     f["vingrupo"].texto(), valor(abertura)});
        caixa.movimentar({conta, kReserva}, d.data(1, 1), abertura, 0, QStringLiteral("SALDO"),
                         QStringLiteral("SALDO DO EXERCÍCIO ANTERIOR"));
    }
    d.inserir(QStringLiteral("descon_detalhe"),
              {"conta", "contad", "balco_tce", "fongrupo", "foncodigo", "vingrupo", "saldoinicial"}, detalhes);
    caixa.gravar();
}
