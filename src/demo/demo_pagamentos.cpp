// The demo's payments: every liquidation is paid on its day, by cheque, transfer or a bank list,
// from the entity's accounts; from the city hall's services and works the INSS and the income tax
// are withheld and posted as extra-budget revenue, and paid over to their creditors in the next
// month. Every liquidation annulment gives back what was paid of it; in March one payment of the
// city hall is annulled three times on two days, one works liquidation is paid in two
// instalments, and one of the council's cheques carries a number too long for the court.
#include "demo.h"

using namespace DemoCredores;
using namespace DemoEntidades;

namespace {

enum TipoDocumento { Cheque = 1, Ted = 2, Transferencia = 3, Doc = 4, Dinheiro = 5 };

QString valor(qint64 centavos)
{
    return Decimal{centavos, 2}.texto().replace(u',', u'.');
}

struct ContaBancaria {
    int conta;
    int contad;
};

// Where an entity pays from: the council, the health fund and the FUNDEB fund from their own
// accounts; the city hall's education from its account, the rest from its two main accounts in
// turn.
ContaBancaria contaPagadora(int empresa, const QString& foncodigo, int vez)
{
    switch (empresa) {
    case Camara: return {11, 1};
    case Saude: return {12, 1};
    case Fundeb: return {14, foncodigo == QLatin1StringView(DemoFontes::Fundeb40.foncodigo) ? 2 : 1};
    default: break;
    }
    if (foncodigo == QLatin1StringView(DemoFontes::Educacao.foncodigo))
        return {9, 1};
    return {vez % 2 ? 2 : 3, 1};
}

// The items the city hall withholds, with their extra-budget lines of revenue (what is withheld)
// and of expenditure (what is paid over).
struct Retencao {
    int extra;
    int credor;
    int porMil; // of the amount paid
    const char* descricao;
};

const Retencao retencoes[] = {
    {1, Inss, 110, "RECOLHIMENTO DO INSS RETIDO"},
    {2, ReceitaFederal, 15, "RECOLHIMENTO DO IRRF RETIDO"},
};

class Pagamentos {
public:
    explicit Pagamentos(Demo& d)
        : m_d(d)
        , m_ordens(d, QStringLiteral("ordpag"), {"ordpg", "empresa", "ordpgseq", "dtpag", "codif", "bordero", "produ"})
        , m_vinculos(d, QStringLiteral("subord"), {"ordpg", "pkemp", "numsub"})
        , m_linhas(d, QStringLiteral("rateio_pagamento"),
                   {"id", "ordpg", "empresa", "pkemp", "nempg", "ordpgseq", "numsub", "dtlan", "valor", "conta",
                    "contad", "cheqn", "tipodocfinan"})
        , m_receitas(d, QStringLiteral("receit"),
                     {"nlanc", "ficha", "dtlan", "varec", "conta", "contad", "pkemp", "numsub", "nlanc_anula"})
    {
    }

    struct Ordem {
        int ordpg;
        int ordpgseq;
        int empresa;
    };

    Ordem ordem(int empresa, const QDate& data, int codif, const QString& produ, bool bordero)
    {
        const Ordem o{m_d.proximoId(QStringLiteral("ordpag")),
                      m_d.proximoId(QStringLiteral("ordpgseq-%1").arg(empresa)), empresa};
        m_ordens.inserir(
            QVariantList{o.ordpg, empresa, o.ordpgseq, data, codif, bordero ? "S" : "N", produ.left(1000)});
        return o;
    }

    void vincular(const Ordem& o, int pkemp, int numsub) { m_vinculos.inserir(QVariantList{o.ordpg, pkemp, numsub}); }

    void linha(const Ordem& o, int pkemp, int nempg, int numsub, const QDate& data, qint64 centavos,
               const ContaBancaria* conta, const QString& cheqn, int tipo)
    {
        m_linhas.inserir(
            QVariantList{m_d.proximoId(QStringLiteral("rateio_pagamento")), o.ordpg, o.empresa, pkemp, nempg,
                         o.ordpgseq, numsub, data, valor(centavos), conta ? QVariant(conta->conta) : QVariant(),
                         conta ? QVariant(conta->contad) : QVariant(), cheqn, tipo ? QVariant(tipo) : QVariant()});
    }

    // What is withheld from a payment: a line without bank account and the item's revenue, booked
    // on the treasury's account of the finance unit, the unit of the items' revenue lines. Given
    // back, it names the posting it annuls.
    int reter(const Ordem& o, int pkemp, int nempg, int numsub, const QDate& data, qint64 centavos, int ficha,
              int anula = 0)
    {
        const ContaBancaria conta{3, 1};
        linha(o, pkemp, nempg, numsub, data, centavos, nullptr, QStringLiteral("DESCON"), 0);
        const int nlanc = m_d.proximoId(QStringLiteral("receit"));
        m_receitas.inserir(QVariantList{nlanc, ficha, data, valor(centavos), conta.conta, conta.contad, pkemp, numsub,
                                        anula ? QVariant(anula) : QVariant()});
        return nlanc;
    }

    QString documento(int tipo)
    {
        const int numero = m_d.proximoId(QStringLiteral("documento"));
        switch (tipo) {
        case Cheque: return QStringLiteral("CH %1").arg(numero, 6, 10, QChar(u'0'));
        case Ted: return QStringLiteral("TED %1").arg(numero);
        default: return QStringLiteral("%1").arg(numero);
        }
    }

    void gravar()
    {
        m_ordens.gravar();
        m_vinculos.gravar();
        m_linhas.gravar();
        m_receitas.gravar();
    }

private:
    Demo& m_d;
    Insercao m_ordens;
    Insercao m_vinculos;
    Insercao m_linhas;
    Insercao m_receitas;
};

// What a liquidation's payment was: its order and how it was paid, so that an annulment gives it
// back the same way.
struct Pago {
    Pagamentos::Ordem ordem;
    ContaBancaria conta;
    int tipo;
    int codif;
};

} // namespace

void demoPagamentos(Demo& d)
{
    d.executar(QStringLiteral("update dessub set numliq = numsub where numliq is null"));
    d.inserir(QStringLiteral("tipo_doc_financeiro"), {"codigo", "descr"},
              {{Cheque, "CHEQUE"},
               {Ted, "TED"},
               {Transferencia, QStringLiteral("TRANSFERÊNCIA ELETRÔNICA")},
               {Doc, "DOC"},
               {Dinheiro, "DINHEIRO"}});
    d.inserir(QStringLiteral("desfor"), {"codif", "nome", "estrangeiro", "codtip", "insmf", "cep", "uf"},
              {{Inss, QStringLiteral("INSTITUTO NACIONAL DO SEGURO SOCIAL"), "N", "01", "29.979.036/0001-40",
                "70070-946", "DF"},
               {ReceitaFederal, QStringLiteral("SECRETARIA DA RECEITA FEDERAL DO BRASIL"), "N", "01",
                "00.394.460/0001-41", "70048-900", "DF"}});

    // The withholdings' extra-budget lines of revenue and expenditure.
    QHash<int, int> receitaDoItem, despesaDoItem;
    for (const auto& [tabela, fichas] : {std::pair{"recdis", &receitaDoItem}, std::pair{"desdis", &despesaDoItem}}) {
        ConjuntoDados c;
        c.abrir(d.db,
                QStringLiteral("select ficha_extra, min(ficha) from %1 where empresa = ? and extra = 'S' "
                               "and ficha_extra in (1, 2) group by ficha_extra")
                    .arg(QLatin1StringView(tabela)),
                {Prefeitura});
        for (const Linha l : c)
            fichas->insert(int(l[0].inteiro()), int(l[1].inteiro()));
    }

    Pagamentos pagamentos(d);
    ConjuntoDados liquidacoes;
    liquidacoes.abrir(d.db, QStringLiteral(R"(
        select s.pkemp, s.numsub, s.numsuba, s.datae, s.vadem, p.nempg, p.codif, p.elemento, p.catec, p.produ,
               d.empresa, d.foncodigo, d.balco
          from dessub s
          join despes p on p.pkemp = s.pkemp
          join desdis d on d.ficha = p.ficha
         order by s.pkemp, s.numsub)"));
    // Commitments whose liquidation is already annulled in part.
    QSet<qint64> comAnulacao;
    for (const Linha l : liquidacoes)
        if (!l["numsuba"].isNull())
            comAnulacao.insert(l["pkemp"].inteiro());
    // How each liquidation of the commitment at hand was paid, and the posting of the INSS withheld
    // from it, by liquidation: an annulment names a liquidation of its own commitment, which the
    // order of the rows brings just before it.
    qint64 empenhoAtual = -1;
    QHash<qint64, Pago> pagos;
    QHash<qint64, int> inssRetido;
    // The first liquidation's of the payment annulled three times, for its annulments at the end.
    Pago pagoAnulado{};
    int inssAnulado = 0;
    // The withholdings of each month, paid over in the next.
    QHash<int, QHash<int, qint64>> retidoNoMes;
    // The city hall's payment of March that is annulled three times.
    int anuladoTresVezes = -1;
    bool emDuasParcelas = false;
    bool comChequeLongo = false;
    int vez = 0;
    for (const Linha l : liquidacoes) {
        const int pkemp = int(l["pkemp"].inteiro());
        const int numsub = int(l["numsub"].inteiro());
        const int nempg = int(l["nempg"].inteiro());
        const int empresa = int(l["empresa"].inteiro());
        const int codif = int(l["codif"].inteiro());
        const qint64 centavos = l["vadem"].decimal().comCasas(2).mantissa;
        QDate data = l["datae"].data();
        if (pkemp != empenhoAtual) {
            empenhoAtual = pkemp;
            pagos.clear();
            inssRetido.clear();
        }
        if (centavos < 0) {
            // The annulment gives back, the same way, what was paid of the liquidation it annuls.
            const auto pago = pagos.constFind(l["numsuba"].inteiro());
            if (pago == pagos.constEnd())
                continue;
            const auto o = pagamentos.ordem(empresa, data, pago->codif,
                                            QStringLiteral("ANULAÇÃO DE PAGAMENTO: ") + l["produ"].texto(), false);
            pagamentos.vincular(o, pkemp, numsub);
            pagamentos.linha(o, pkemp, nempg, numsub, data, centavos, &pago->conta, pagamentos.documento(pago->tipo),
                             pago->tipo);
            continue;
        }
        // A liquidation of last year is paid in March.
        if (data.year() < d.exercicio)
            data = d.data(3, 10);
        const ContaBancaria conta = contaPagadora(empresa, l["foncodigo"].texto(), vez);
        const bool folha = l["catec"].texto().startsWith(u"3.1") || codif == Folha;
        // The council's first payment of March other than the payroll is a cheque whose number is
        // longer than the court's field.
        const bool chequeLongo = !comChequeLongo && empresa == Camara && data.month() == 3 && !folha;
        comChequeLongo = comChequeLongo || chequeLongo;
        const int tipo = folha ? Transferencia : (chequeLongo || vez % 3 == 0 ? Cheque : (vez % 3 == 1 ? Ted : Doc));
        const auto o =
            pagamentos.ordem(empresa, data, codif, QStringLiteral("PAGAMENTO: ") + l["produ"].texto(), folha);
        pagamentos.vincular(o, pkemp, numsub);
        pagos.insert(numsub, Pago{o, conta, tipo, codif});

        // The city hall withholds the INSS from services and works, and the income tax from works.
        qint64 liquido = centavos;
        const QString elemento = l["elemento"].texto();
        const bool restos = l["balco"].texto().startsWith(u"3211");
        if (empresa == Prefeitura && !restos && (elemento == u"39" || elemento == u"51")) {
            for (const Retencao& r : retencoes) {
                if (r.extra == 2 && elemento != u"51")
                    continue;
                const qint64 retido = centavos * r.porMil / 1000;
                const int nlanc = pagamentos.reter(o, pkemp, nempg, numsub, data, retido, receitaDoItem.value(r.extra));
                if (r.extra == 1)
                    inssRetido.insert(numsub, nlanc);
                retidoNoMes[data.month()][r.extra] += retido;
                liquido -= retido;
            }
            if (anuladoTresVezes < 0 && data.month() == 3 && data.day() <= 10 && elemento == u"39" &&
                !comAnulacao.contains(pkemp)) {
                anuladoTresVezes = pkemp;
                pagoAnulado = pagos.value(1);
                inssAnulado = inssRetido.value(1);
            }
        }
        // The city hall's first works of March is paid in two instalments, five days apart.
        if (!emDuasParcelas && empresa == Prefeitura && elemento == u"51" && data.month() == 3 && !restos) {
            emDuasParcelas = true;
            const qint64 metade = liquido / 2;
            const QDate depois = std::min(data.addDays(5), d.data(3, 31));
            pagamentos.linha(o, pkemp, nempg, numsub, data, metade, &conta, pagamentos.documento(tipo), tipo);
            pagamentos.linha(o, pkemp, nempg, numsub, depois, liquido - metade, &conta, pagamentos.documento(tipo),
                             tipo);
        } else {
            pagamentos.linha(o, pkemp, nempg, numsub, data, liquido, &conta,
                             chequeLongo ? QStringLiteral("CH 12345678901234567") : pagamentos.documento(tipo), tipo);
        }
        ++vez;
    }

    // Paying over what was withheld: a commitment on the item's expenditure line, liquidated and
    // paid by transfer on the 20th of the next month.
    QList<QVariantList> empenhos;
    QList<QVariantList> liquidacoesExtra;
    const ContaBancaria principal{3, 1};
    for (int mes = 2; mes <= 12; ++mes) {
        for (const Retencao& r : retencoes) {
            const qint64 retido = retidoNoMes.value(mes - 1).value(r.extra);
            if (retido == 0)
                continue;
            const QDate data = d.data(mes, 20);
            const int pkemp = d.proximoId(QStringLiteral("despes"));
            const int nempg = d.proximoId(QStringLiteral("nempg-%1").arg(Prefeitura));
            const QString produ = QString::fromUtf8(r.descricao) + QStringLiteral(" DE ") +
                                  QDate(d.exercicio, mes - 1, 1).toString(QStringLiteral("MM/yyyy"));
            empenhos.append(
                QVariantList{pkemp, despesaDoItem.value(r.extra), nempg, data, valor(retido), r.credor, "OR", produ});
            liquidacoesExtra.append(QVariantList{pkemp, 1, QVariant(), 1, data, valor(retido), produ});
            const auto o = pagamentos.ordem(Prefeitura, data, r.credor, produ, false);
            pagamentos.vincular(o, pkemp, 1);
            pagamentos.linha(o, pkemp, nempg, 1, data, retido, &principal, pagamentos.documento(Ted), Ted);
            // In March, part of the INSS paid over is given back a week later.
            if (mes == 3 && r.extra == 1) {
                const QDate depois = d.data(3, 27);
                const qint64 devolvido = retido / 10;
                liquidacoesExtra.append(QVariantList{pkemp, 2, 1, 2, depois, valor(-devolvido),
                                                     QString(QStringLiteral("ANULAÇÃO PARCIAL: ") + produ)});
                const auto a = pagamentos.ordem(Prefeitura, depois, r.credor,
                                                QStringLiteral("ANULAÇÃO DE PAGAMENTO: ") + produ, false);
                pagamentos.vincular(a, pkemp, 2);
                pagamentos.linha(a, pkemp, nempg, 2, depois, -devolvido, &principal, pagamentos.documento(Ted), Ted);
            }
        }
    }
    d.inserir(QStringLiteral("despes"), {"pkemp", "ficha", "nempg", "datae", "vadem", "codif", "tpem", "produ"},
              empenhos);

    // The payment annulled three times: twice on the 15th, the second also giving back part of
    // the INSS withheld, and once on the 22nd.
    if (anuladoTresVezes > 0) {
        const Pago& pago = pagoAnulado;
        ConjuntoDados e;
        e.abrir(d.db,
                QStringLiteral("select p.nempg, p.produ, s.vadem from despes p join dessub s on s.pkemp = p.pkemp "
                               "and s.numsub = 1 where p.pkemp = ?"),
                {anuladoTresVezes});
        const int nempg = int(e[0]["nempg"].inteiro());
        const qint64 liquidado = e[0]["vadem"].decimal().comCasas(2).mantissa;
        const struct {
            int numsub;
            int dia;
            int porCento;
            bool comInss;
        } anulacoes[] = {{2, 15, 5, false}, {3, 15, 3, true}, {4, 22, 2, false}};
        for (const auto& a : anulacoes) {
            const QDate data = d.data(3, a.dia);
            const qint64 anulado = liquidado * a.porCento / 100;
            const QString produ = QStringLiteral("ANULAÇÃO DE PAGAMENTO: ") + e[0]["produ"].texto();
            liquidacoesExtra.append(QVariantList{anuladoTresVezes, a.numsub, 1, a.numsub, data, valor(-anulado),
                                                 QStringLiteral("ANULAÇÃO PARCIAL DA LIQUIDAÇÃO 1")});
            const auto o = pagamentos.ordem(Prefeitura, data, pago.codif, produ, false);
            pagamentos.vincular(o, anuladoTresVezes, a.numsub);
            qint64 devolvido = anulado;
            if (a.comInss) {
                const qint64 inss = anulado * retencoes[0].porMil / 1000;
                pagamentos.reter(o, anuladoTresVezes, nempg, a.numsub, data, -inss, receitaDoItem.value(1),
                                 inssAnulado);
                devolvido -= inss;
            }
            pagamentos.linha(o, anuladoTresVezes, nempg, a.numsub, data, -devolvido, &pago.conta,
                             pagamentos.documento(pago.tipo), pago.tipo);
        }
    }
    d.inserir(QStringLiteral("dessub"), {"pkemp", "numsub", "numsuba", "numliq", "datae", "vadem", "produ"},
              liquidacoesExtra);
    pagamentos.gravar();
}
