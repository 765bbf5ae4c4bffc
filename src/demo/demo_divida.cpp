// The registers the module keeps itself: the consolidated debts with their monthly movements and
// the fiscal-responsibility complement. The city hall's are in order; the council's debt was
// authorised by a law whose number is longer than the court's field.
#include "demo.h"

#include <iterator>

using namespace DemoEntidades;
using namespace DemoCredores;

namespace {

QString valor(qint64 centavos)
{
    return Decimal{centavos, 2}.texto().replace(u',', u'.');
}

struct Divida {
    int empresa;
    const char* poder;
    const char* orgao;
    const char* unidade;
    const char* tplancamento;
    int lei;
    int anoLei;
    int mesLei;
    int diaLei;
    int credor;
    qint64 contrato;    // centavos
    qint64 saldoAnt;    // centavos
    qint64 amortizacao; // centavos, every month
    const char* descricao;
};

// A contractual debt, a tax instalment plan and court-ordered payments of the city hall, and the
// council's social-security instalment plan.
const Divida dividas[] = {
    {Prefeitura, "02", "04", "001", "03", 1187, 2013, 8, 20, Banco, 150000000, 96000000, 2000000,
     "FINANCIAMENTO DA PAVIMENTAÇÃO URBANA"},
    {Prefeitura, "02", "05", "001", "06", 1265, 2015, 4, 14, ReceitaFederal, 42000000, 31500000, 875000,
     "PARCELAMENTO DE DÉBITOS DE TRIBUTOS FEDERAIS"},
    {Prefeitura, "02", "02", "001", "05", 1302, 2016, 3, 9, Construtora, 28000000, 24650000, 650000,
     "PRECATÓRIOS DA DESAPROPRIAÇÃO DA AVENIDA CENTRAL"},
    {Camara, "01", "01", "001", "07", 10457, 2016, 6, 1, Inss, 9600000, 7200000, 200000,
     "PARCELAMENTO DE CONTRIBUIÇÕES PREVIDENCIÁRIAS"},
};

} // namespace

void demoDivida(Demo& d)
{
    QList<QVariantList> linhas;
    for (const Divida& x : dividas)
        linhas.append(QVariantList{0, QString::fromUtf8(x.descricao), x.empresa, x.poder, x.orgao, x.unidade,
                                   x.tplancamento, x.lei, QDate(x.anoLei, x.mesLei, x.diaLei), x.credor,
                                   valor(x.saldoAnt), valor(x.contrato)});
    d.inserir(QStringLiteral("zorgo_dic"),
              {"coddic", "descricao", "empresa", "poder", "orgao", "unidade", "tplancamento", "lei", "dtlei", "codif",
               "vlsaldoant", "vlcontrato"},
              linhas);

    // The database numbered the debts in the order they came.
    linhas.clear();
    for (int mes = 1; mes <= 12; ++mes) {
        const QString mesref = QStringLiteral("%1").arg(mes, 2, 10, QChar(u'0'));
        for (int i = 0; i < int(std::size(dividas)); ++i)
            linhas.append(QVariantList{i + 1, mesref, "01", valor(dividas[i].amortizacao)});
    }
    // In March the tax instalments are updated by the federal rate and a court ruling cancels part
    // of the court-ordered payments.
    linhas.append(QVariantList{2, "03", "04", valor(341287)});
    linhas.append(QVariantList{3, "03", "02", valor(1500000)});
    d.inserir(QStringLiteral("zorgo_dic_detalhe"), {"coddic", "mesref", "tpdetalhe", "vlrdetalhe"}, linhas);

    // The city hall's finance office keeps the guarantees it granted and the incentives to
    // taxpayers; its administration the privatisation of March and the incentives through banks.
    linhas.clear();
    for (int mes = 1; mes <= 12; ++mes) {
        const QString mesref = QStringLiteral("%1").arg(mes, 2, 10, QChar(u'0'));
        linhas.append(QVariantList{Prefeitura, "02", "05", "001", mesref, valor(12000000 - (mes - 1) * 500000),
                                   valor(0), valor(185000), valor(0), valor(0), valor(0)});
        linhas.append(QVariantList{Prefeitura, "02", "02", "001", mesref, valor(0), valor(mes == 3 ? 4250000 : 0),
                                   valor(0), valor(320000), valor(0), valor(0)});
    }
    d.inserir(QStringLiteral("zorgo_dcl"),
              {"empresa", "poder", "orgao", "unidade", "mesref", "vlconcgarantia", "vlrecprivat", "vlinccontrib",
               "vlincconcinst", "vlinscrpninccontr", "vlinscrpnincinst"},
              linhas);
}
