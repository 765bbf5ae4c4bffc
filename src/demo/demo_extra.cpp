// The demo's extra-budget movements besides the withholdings: the deposits the city hall takes from
// its contractors every month and returns in March, one of March's deposits annulled; the transfers
// to the council and to the FUNDEB fund liquidated for payment, part of March's to the council
// given back; and the health fund's item without unit, for the error log to show.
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

} // namespace

void demoExtra(Demo& d)
{
    // The deposits' item, with a revenue and an expenditure line of the finance unit.
    const int caucao =
        proximo(d, QStringLiteral("select coalesce(max(extra), 0) from extra where empresa = ?"), {Prefeitura});
    const int saude =
        proximo(d, QStringLiteral("select coalesce(max(extra), 0) from extra where empresa = ?"), {Saude});
    d.inserir(QStringLiteral("extra"),
              {"extra", "empresa", "codlo_ex", "balco", "descricao", "tipo_tce", "subtipo_tce", "seq_tce"},
              {{caucao, Prefeitura, 5, "218840101", QStringLiteral("DEPÓSITOS DE CAUÇÕES"), "02", "001", "001"},
               {saude, Saude, QVariant(), "218810199", QStringLiteral("CONSIGNAÇÕES DIVERSAS"), "01", "005", "001"}});
    int fichaReceita = proximo(d, QStringLiteral("select coalesce(max(ficha), 0) from recdis"));
    const int fichaCaucao = fichaReceita;
    const int fichaSaude = ++fichaReceita;
    d.inserir(
        QStringLiteral("recdis"), {"ficha", "empresa", "codlorec", "extra", "balco", "ficha_extra"},
        {{fichaCaucao, Prefeitura, 5, "S", "218840101", caucao}, {fichaSaude, Saude, 7, "S", "218810199", saude}});
    const int fichaDevolucao = proximo(d, QStringLiteral("select coalesce(max(ficha), 0) from desdis"));
    d.inserir(QStringLiteral("desdis"), {"ficha", "empresa", "codlo", "extra", "balco", "ficha_extra"},
              {{fichaDevolucao, Prefeitura, 5, "S", "218840101", caucao}});

    // A deposit on the 12th of every month; in March another one, annulled two days later.
    QList<QVariantList> receitas;
    auto receber = [&](int ficha, const QDate& data, qint64 centavos, int conta, const QVariant& anula) {
        const int nlanc = d.proximoId(QStringLiteral("receit"));
        receitas.append(QVariantList{nlanc, ficha, data, valor(centavos), conta, 1, anula});
        return nlanc;
    };
    const qint64 deposito = 500'000 * d.escala;
    for (int mes = 1; mes <= 12; ++mes)
        receber(fichaCaucao, d.data(mes, 12), deposito, 3, QVariant());
    const int engano = receber(fichaCaucao, d.data(3, 14), 200'000, 3, QVariant());
    receber(fichaCaucao, d.data(3, 16), -200'000, 3, engano);
    // The health fund's consignments, on an item without unit.
    receber(fichaSaude, d.data(3, 15), 120'000, 12, QVariant());
    d.inserir(QStringLiteral("receit"), {"nlanc", "ficha", "dtlan", "varec", "conta", "contad", "nlanc_anula"},
              receitas);

    // January's deposit returned in March: a commitment on the deposits' expenditure line, liquidated
    // for payment.
    QList<QVariantList> liquidacoes;
    const int devolucao = d.proximoId(QStringLiteral("despes"));
    d.inserir(QStringLiteral("despes"), {"pkemp", "ficha", "nempg", "datae", "vadem", "codif", "tpem", "produ"},
              {{devolucao, fichaDevolucao, d.proximoId(QStringLiteral("nempg-%1").arg(Prefeitura)), d.data(3, 25),
                valor(deposito), Construtora, "OR", QStringLiteral("DEVOLUÇÃO DE CAUÇÃO DE JANEIRO")}});
    liquidacoes.append(QVariantList{devolucao, 1, QVariant(), 1, d.data(3, 25), valor(deposito),
                                    QStringLiteral("DEVOLUÇÃO DE CAUÇÃO DE JANEIRO")});

    // The transfers to other entities are paid to them as creditors, liquidated on their day; the
    // council gives back a tenth of March's at the end of the month.
    d.inserir(QStringLiteral("desfor"), {"codif", "nome", "estrangeiro", "codtip", "insmf", "cep", "uf"},
              {{CamaraMunicipal, QStringLiteral("CÂMARA MUNICIPAL DE VALE DO TRELM"), "N", "01", "02.612.345/0001-20",
                "75800-000", "GO"},
               {FundoFundeb, QStringLiteral("FUNDO MUNICIPAL DE MANUTENÇÃO DO FUNDEB"), "N", "01", "04.612.345/0001-40",
                "75800-000", "GO"}});
    for (const auto& [credor, entidade] : {std::pair{CamaraMunicipal, Camara}, std::pair{FundoFundeb, Fundeb}})
        d.executar(
            QStringLiteral("update despes p set codif = ? where codif is null and exists (select 1 from "
                           "transfentidade t where t.transfentidade = p.transfentidade and t.entidadedestino = ?)"),
            {credor, entidade});
    ConjuntoDados transferencias;
    transferencias.abrir(d.db, QStringLiteral(R"(
        select p.pkemp, p.datae, p.vadem, t.entidadedestino
          from despes p
          join desdis l on l.ficha = p.ficha
          join transfentidade t on t.transfentidade = p.transfentidade
         where l.balco starting with '3237'
         order by p.pkemp)"));
    for (const Linha t : transferencias) {
        const int pkemp = int(t["pkemp"].inteiro());
        const QDate data = t["datae"].data();
        const qint64 centavos = t["vadem"].decimal().comCasas(2).mantissa;
        liquidacoes.append(
            QVariantList{pkemp, 1, QVariant(), 1, data, valor(centavos), QStringLiteral("TRANSFERÊNCIA FINANCEIRA")});
        if (data.month() == 3 && t["entidadedestino"].inteiro() == Camara)
            liquidacoes.append(QVariantList{pkemp, 2, 1, 2, d.data(3, 29), valor(-centavos / 10),
                                            QStringLiteral("DEVOLUÇÃO DE PARTE DO DUODÉCIMO")});
    }
    d.inserir(QStringLiteral("dessub"), {"pkemp", "numsub", "numsuba", "numliq", "datae", "vadem", "produ"},
              liquidacoes);
}
