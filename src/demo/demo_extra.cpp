// The demo's extra-budget movements: the lines of the city hall's withholdings (what its payments
// withhold, and the paying over, come with the payments); the deposits the city hall takes from its
// contractors every month and returns in March, one of March's deposits annulled; the transfers to
// the council and to the FUNDEB fund, committed and liquidated on the 20th of every month for
// payment, the council receiving its share the same day and giving back a tenth of March's at the
// end of the month; and the health fund's item without unit, for the error log to show.
#include "demo.h"

using namespace DemoCredores;
using namespace DemoEntidades;

namespace {

QString valor(qint64 centavos)
{
    return Decimal{centavos, 2}.texto().replace(u',', u'.');
}

int proximo(Demo& d, const QString& sql, const QVariantList& parametros = {})
{
    ConjuntoDados c;
    c.abrir(d.db, sql, parametros);
    return int(c[0][0].inteiro()) + 1;
}

int proximaFichaReceita(Demo& d)
{
    return proximo(d, QStringLiteral("select coalesce(max(ficha), 0) from recdis"));
}

int proximaFichaDespesa(Demo& d)
{
    return proximo(d, QStringLiteral("select coalesce(max(ficha), 0) from desdis"));
}

int proximoItem(Demo& d, int empresa)
{
    return proximo(d, QStringLiteral("select coalesce(max(extra), 0) from extra where empresa = ?"), {empresa});
}

} // namespace

void demoExtra(Demo& d)
{
    const QStringList colunasRecdis{"ficha", "empresa", "codlorec", "extra", "balco", "ficha_extra"};
    const QStringList colunasDesdis{"ficha", "empresa", "codlo", "extra", "balco", "ficha_extra"};
    const QStringList colunasReceit{"nlanc", "ficha",  "dtlan",       "varec",
                                    "conta", "contad", "nlanc_anula", "transfentidade"};
    const QStringList colunasDessub{"pkemp", "numsub", "numsuba", "numliq", "datae", "vadem", "produ"};

    // The withholdings' lines of revenue (what is withheld) and of expenditure (what is paid over),
    // of the finance unit, as their items.
    {
        const int receita = proximaFichaReceita(d);
        const int despesa = proximaFichaDespesa(d);
        d.inserir(QStringLiteral("recdis"), colunasRecdis,
                  {{receita, Prefeitura, 5, "S", "218810101", 1}, {receita + 1, Prefeitura, 5, "S", "218810102", 2}});
        d.inserir(QStringLiteral("desdis"), colunasDesdis,
                  {{despesa, Prefeitura, 5, "S", "218810101", 1}, {despesa + 1, Prefeitura, 5, "S", "218810102", 2}});
    }

    // The deposits' item, with a revenue and an expenditure line of the finance unit.
    const int caucao = proximoItem(d, Prefeitura);
    const int saude = proximoItem(d, Saude);
    d.inserir(QStringLiteral("extra"),
              {"extra", "empresa", "codlo_ex", "balco", "descricao", "tipo_tce", "subtipo_tce", "seq_tce"},
              {{caucao, Prefeitura, 5, "218840101", QStringLiteral("DEPÓSITOS DE CAUÇÕES"), "02", "001", "001"},
               {saude, Saude, QVariant(), "218810199", QStringLiteral("CONSIGNAÇÕES DIVERSAS"), "01", "005", "001"}});
    const int fichaCaucao = proximaFichaReceita(d);
    const int fichaSaude = fichaCaucao + 1;
    d.inserir(
        QStringLiteral("recdis"), colunasRecdis,
        {{fichaCaucao, Prefeitura, 5, "S", "218840101", caucao}, {fichaSaude, Saude, 7, "S", "218810199", saude}});
    const int fichaDevolucao = proximaFichaDespesa(d);
    d.inserir(QStringLiteral("desdis"), colunasDesdis, {{fichaDevolucao, Prefeitura, 5, "S", "218840101", caucao}});

    // A deposit on the 12th of every month; in March another one, annulled two days later.
    QList<QVariantList> receitas;
    auto receber = [&](int ficha, const QDate& data, qint64 centavos, int conta, const QVariant& anula,
                       const QVariant& transferencia = {}) {
        const int nlanc = d.proximoId(QStringLiteral("receit"));
        receitas.append(QVariantList{nlanc, ficha, data, valor(centavos), conta, 1, anula, transferencia});
        return nlanc;
    };
    const qint64 deposito = 500'000 * d.escala;
    for (int mes = 1; mes <= 12; ++mes)
        receber(fichaCaucao, d.data(mes, 12), deposito, 3, QVariant());
    const int engano = receber(fichaCaucao, d.data(3, 14), 200'000, 3, QVariant());
    receber(fichaCaucao, d.data(3, 16), -200'000, 3, engano);
    // The health fund's consignments, on an item without unit.
    receber(fichaSaude, d.data(3, 15), 120'000, 12, QVariant());

    // January's deposit returned in March: a commitment on the deposits' expenditure line, liquidated
    // for payment.
    QList<QVariantList> empenhos;
    QList<QVariantList> liquidacoes;
    const int devolucao = d.proximoId(QStringLiteral("despes"));
    const QString devolvida = QStringLiteral("DEVOLUÇÃO DE CAUÇÃO DE JANEIRO");
    empenhos.append(QVariantList{devolucao, fichaDevolucao, d.proximoId(QStringLiteral("nempg-%1").arg(Prefeitura)),
                                 d.data(3, 25), valor(deposito), Construtora, "OR", devolvida, QVariant()});
    liquidacoes.append(QVariantList{devolucao, 1, QVariant(), 1, d.data(3, 25), valor(deposito), devolvida});

    // The transfers to other entities: the city hall's line of the transfers it makes, the
    // council's item and line of what it receives, and the entities paid as creditors.
    d.inserir(QStringLiteral("transfentidade"), {"transfentidade", "entidadeorigem", "entidadedestino"},
              {{1, Prefeitura, Camara}, {2, Prefeitura, Fundeb}});
    const int itemCamara = proximoItem(d, Camara);
    d.inserir(QStringLiteral("extra"), {"extra", "empresa", "codlo_ex", "balco", "descricao"},
              {{itemCamara, Camara, 6, "323710200", QStringLiteral("TRANSFERÊNCIA FINANCEIRA RECEBIDA")}});
    const int fichaRecebida = proximaFichaReceita(d);
    d.inserir(QStringLiteral("recdis"), colunasRecdis, {{fichaRecebida, Camara, 6, "S", "323710200", itemCamara}});
    const int fichaConcedida = proximaFichaDespesa(d);
    d.inserir(QStringLiteral("desdis"), colunasDesdis, {{fichaConcedida, Prefeitura, 2, "S", "323710100", 3}});
    d.inserir(QStringLiteral("desfor"), {"codif", "nome", "estrangeiro", "codtip", "insmf", "cep", "uf"},
              {{CamaraMunicipal, QStringLiteral("CÂMARA MUNICIPAL DE VALE DO TRELM"), "N", "01", "02.612.345/0001-20",
                "75800-000", "GO"},
               {FundoFundeb, QStringLiteral("FUNDO MUNICIPAL DE MANUTENÇÃO DO FUNDEB"), "N", "01", "04.612.345/0001-40",
                "75800-000", "GO"}});

    // The council's monthly share and the city hall's complement to the FUNDEB fund, committed and
    // liquidated on the 20th; the council receives its share on its account the same day.
    const struct {
        int transferencia;
        int destino;
        int credor;
        int milhares;
        const char* produ;
    } repasses[] = {
        {1, Camara, CamaraMunicipal, 150, "REPASSE DO DUODÉCIMO À CÂMARA MUNICIPAL"},
        {2, Fundeb, FundoFundeb, 40, "COMPLEMENTAÇÃO AO FUNDO DO FUNDEB"},
    };
    for (int mes = 1; mes <= 12; ++mes) {
        const QDate data = d.data(mes, 20);
        for (const auto& r : repasses) {
            const qint64 centavos = qint64(r.milhares) * 100'000 * d.escala;
            const int pkemp = d.proximoId(QStringLiteral("despes"));
            empenhos.append(QVariantList{pkemp, fichaConcedida, d.proximoId(QStringLiteral("nempg-%1").arg(Prefeitura)),
                                         data, valor(centavos), r.credor, "OR", QString::fromUtf8(r.produ),
                                         r.transferencia});
            liquidacoes.append(QVariantList{pkemp, 1, QVariant(), 1, data, valor(centavos),
                                            QStringLiteral("TRANSFERÊNCIA FINANCEIRA")});
            if (r.destino != Camara)
                continue;
            receber(fichaRecebida, data, centavos, 11, QVariant(), r.transferencia);
            // The council gives back a tenth of March's: the city hall annuls that part of the
            // liquidation, and the council's receipt, on the 29th.
            if (mes == 3) {
                const QDate volta = d.data(3, 29);
                liquidacoes.append(QVariantList{pkemp, 2, 1, 2, volta, valor(-centavos / 10),
                                                QStringLiteral("DEVOLUÇÃO DE PARTE DO DUODÉCIMO")});
                receber(fichaRecebida, volta, -centavos / 10, 11, QVariant(), r.transferencia);
            }
        }
    }
    d.inserir(QStringLiteral("receit"), colunasReceit, receitas);
    d.inserir(QStringLiteral("despes"),
              {"pkemp", "ficha", "nempg", "datae", "vadem", "codif", "tpem", "produ", "transfentidade"}, empenhos);
    d.inserir(QStringLiteral("dessub"), colunasDessub, liquidacoes);
}
