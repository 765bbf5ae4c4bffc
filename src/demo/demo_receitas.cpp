// The demo's budget revenue: the revenue codes, the revenue lines of every entity with their
// FUNDEB deductions, the bank accounts of every kind the court tells apart, and the collections,
// annulments and forecast changes of the twelve months.
#include "demo.h"

using namespace DemoEntidades;

namespace {

// Origin codes name the court's items; line codes are the suite's own, under an origin.
const struct {
    const char* codre;
    const char* origem;
    const char* nome;
} codigos[] = {
    {"1112.02.00", "1112.02.00", "IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA - IPTU"},
    {"1113.05.01", "1113.05.01", "IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA - ISSQN"},
    {"1325.01.00", "1325.01.00", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS"},
    {"1721.01.02", "1721.01.02", "COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS - FPM"},
    {"1721.33.00", "1721.33.00", "TRANSFERÊNCIAS DE RECURSOS DO SISTEMA ÚNICO DE SAÚDE - SUS"},
    {"1722.01.01", "1722.01.01", "COTA-PARTE DO ICMS"},
    {"1722.01.02", "1722.01.02", "COTA-PARTE DO IPVA"},
    {"1724.01.00", "1724.01.00", "TRANSFERÊNCIAS DE RECURSOS DO FUNDEB"},
    {"9112.02.00", "9112.02.00", "DEDUÇÃO DA RECEITA DE IPTU"},
    {"1112.02.00.01", "1112.02.00", "IPTU - PRINCIPAL"},
    {"1112.02.00.02", "1112.02.00", "IPTU - MULTAS E JUROS"},
    {"1113.05.01.01", "1113.05.01", "ISSQN - PRINCIPAL"},
    {"1325.01.00.01", "1325.01.00", "RENDIMENTOS DE APLICAÇÕES - RECURSOS LIVRES"},
    {"1325.01.00.02", "1325.01.00", "RENDIMENTOS DE APLICAÇÕES - EDUCAÇÃO"},
    {"1721.01.02.01", "1721.01.02", "FPM - COTA MENSAL"},
    {"1721.33.00.01", "1721.33.00", "SUS - BLOCO DE ATENÇÃO BÁSICA"},
    {"1722.01.01.01", "1722.01.01", "ICMS - COTA-PARTE"},
    {"1722.01.02.01", "1722.01.02", "IPVA - COTA-PARTE"},
    {"1724.01.00.01", "1724.01.00", "FUNDEB - TRANSFERÊNCIAS"},
    {"9112.02.00.01", "9112.02.00", "RESTITUIÇÕES DE IPTU"},
    {"95.1721.01.02", "95.1721.01.02", "DEDUÇÃO DO FPM PARA O FUNDEB"},
    {"95.1722.01.01", "95.1722.01.01", "DEDUÇÃO DO ICMS PARA O FUNDEB"},
    {"95.1722.01.02", "95.1722.01.02", "DEDUÇÃO DO IPVA PARA O FUNDEB"},
    {"9.1721.01.02", "9.1721.01.02", "DEDUÇÃO DE RECEITA PARA FORMAÇÃO DO FUNDEB - FPM"},
    {"9.1722.01.01", "9.1722.01.01", "DEDUÇÃO DE RECEITA PARA A FORMAÇÃO DO FUNDEB - ICMS"},
    {"9.1722.01.02", "9.1722.01.02", "DEDUÇÃO DE RECEITA PARA FORMAÇÃO DO FUNDEB - IPVA"},
};

// Bank accounts and their sub-accounts. The court account codes cover every kind its key tells
// apart, at least twice each: cash (999), listed linked deposits (888), other "114" and
// "111115003" accounts (777) and accounts known by their own bank details.
struct Conta {
    int conta;
    int codlocc;
    const char* banco;
    const char* agencia;
    const char* numero;
    const char* dv;
};

const Conta contas[] = {
    {1, 5, "", "", "", ""},               // cash of the finance unit
    {2, 5, "001", "0123", "45678", "X"},  // transfers received
    {3, 5, "104", "0456", "10020", "3"},  // own taxes
    {4, 5, "001", "0123", "90011", "7"},  // investment
    {5, 5, "001", "0123", "90012", "5"},  // linked deposit
    {6, 5, "001", "0123", "90013", "1"},  // linked investment
    {7, 5, "104", "0456", "90014", "2"},  // restricted investment
    {8, 5, "104", "0456", "90015", "9"},  // restricted deposit
    {9, 3, "001", "0123", "55501", "0"},  // education
    {10, 3, "", "", "", ""},              // cash of the education unit
    {11, 6, "001", "0123", "60001", "2"}, // council
    {12, 7, "104", "0456", "70001", "5"}, // health fund
    {13, 5, "001", "0123", "70002", "1"}, // health fund's, registered under the city hall's unit
    {14, 8, "001", "0123", "80001", "4"}, // FUNDEB fund
};

const struct {
    int conta;
    int contad;
    const char* balcoTce;
    FonteDemo fonte;
} subcontas[] = {
    {1, 1, "111110101", DemoFontes::Livres},    {2, 1, "111110201", DemoFontes::Livres},
    {2, 2, "111110201", DemoFontes::Educacao},  {3, 1, "111110201", DemoFontes::Livres},
    {4, 1, "111115011", DemoFontes::Livres},    {5, 1, "114110901", DemoFontes::Livres},
    {6, 1, "111115001", DemoFontes::Livres},    {7, 1, "111115003", DemoFontes::Livres},
    {8, 1, "114110904", DemoFontes::Livres},    {9, 1, "111110201", DemoFontes::Educacao},
    {10, 1, "111110102", DemoFontes::Educacao}, {11, 1, "111110201", DemoFontes::Livres},
    {12, 1, "111110201", DemoFontes::Saude},    {13, 1, "111110201", DemoFontes::Saude},
    {14, 1, "111110201", DemoFontes::Fundeb60}, {14, 2, "111110201", DemoFontes::Fundeb40},
};

// Where a revenue line's collections land: up to five sub-accounts, taken in turn.
struct Destino {
    int conta;
    int contad;
};

// Revenue lines. A FUNDEB deduction line ("95") takes a fifth of every collection of the line it
// deducts from, on the same day and account.
struct Receita {
    int empresa;
    int codlo;
    const char* codre;
    int previsto; // thousands
    int porMes;   // collections per month at scale 1
    Destino destinos[5];
    const char* deduzDe = nullptr; // for a "95" line: the code of the line it deducts from
    const char* deducao = nullptr; // ... the deduction's own code and its court code
    const char* codTce = nullptr;
};

const Receita receitas[] = {
    {Prefeitura, 5, "1112.02.00.01", 1200, 3, {{3, 1}, {1, 1}, {3, 1}}},
    {Prefeitura, 5, "1112.02.00.02", 80, 1, {{3, 1}}},
    {Prefeitura, 5, "1113.05.01.01", 950, 2, {{3, 1}, {1, 1}}},
    {Prefeitura, 5, "1325.01.00.01", 72, 5, {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
    {Prefeitura, 5, "1721.01.02.01", 9800, 3, {{2, 1}, {2, 2}, {2, 1}}},
    {Prefeitura, 5, "1722.01.01.01", 7200, 2, {{2, 1}, {2, 2}}},
    {Prefeitura, 5, "1722.01.02.01", 1100, 1, {{2, 1}}},
    {Prefeitura, 5, "9112.02.00.01", 15, 1, {{3, 1}}},
    {Prefeitura, 5, "95.1721.01.02", 0, 0, {}, "1721.01.02.01", "9.1721.01.02", "91721.01.02"},
    {Prefeitura, 5, "95.1722.01.01", 0, 0, {}, "1722.01.01.01", "9.1722.01.01", "91722.01.01"},
    {Prefeitura, 5, "95.1722.01.02", 0, 0, {}, "1722.01.02.01", "9.1722.01.02", "91722.01.02"},
    {Prefeitura, 3, "1325.01.00.02", 20, 2, {{9, 1}, {10, 1}}},
    {Camara, 6, "1325.01.00.01", 5, 1, {{11, 1}}},
    {Saude, 7, "1721.33.00.01", 4300, 2, {{12, 1}, {13, 1}}},
    {Saude, 7, "1325.01.00.01", 30, 1, {{12, 1}}},
    {Fundeb, 8, "1724.01.00.01", 6800, 2, {{14, 1}, {14, 2}}},
    {Fundeb, 8, "1325.01.00.01", 25, 1, {{14, 1}}},
};

QString centavos(qint64 c)
{
    return Decimal{c, 2}.texto().replace(u',', u'.');
}

} // namespace

void demoReceitas(Demo& d)
{
    QList<QVariantList> linhas;
    for (const auto& c : codigos)
        linhas.append(QVariantList{c.codre, c.origem, QString::fromUtf8(c.nome)});
    d.inserir(QStringLiteral("rectab"), {"codre", "codre_origem", "nomre"}, linhas);

    linhas.clear();
    for (const Conta& c : contas)
        linhas.append(QVariantList{
            c.conta, *c.banco ? QVariant(c.banco) : QVariant(), *c.agencia ? QVariant(c.agencia) : QVariant(),
            *c.numero ? QVariant(c.numero) : QVariant(), *c.dv ? QVariant(c.dv) : QVariant(), c.codlocc});
    d.inserir(QStringLiteral("descon"), {"conta", "banco", "agencia_xml", "conta_xml", "dv_conta_xml", "codlocc"},
              linhas);
    linhas.clear();
    for (const auto& s : subcontas)
        linhas.append(
            QVariantList{s.conta, s.contad, s.balcoTce, s.fonte.fongrupo, s.fonte.foncodigo, s.fonte.vingrupo});
    d.inserir(QStringLiteral("descon_detalhe"), {"conta", "contad", "balco_tce", "fongrupo", "foncodigo", "vingrupo"},
              linhas);

    // The revenue lines, numbered in the order above.
    linhas.clear();
    QHash<QString, int> fichaDoCodigo;
    int ficha = 0;
    for (const Receita& r : receitas) {
        ++ficha;
        if (r.empresa == Prefeitura)
            fichaDoCodigo.insert(QString::fromLatin1(r.codre), ficha);
        linhas.append(QVariantList{ficha, r.empresa, r.codlo, "N", QStringLiteral("4112"), r.codre,
                                   QString::number(qint64(r.previsto) * 1000 * d.escala)});
    }
    d.inserir(QStringLiteral("recdis"), {"ficha", "empresa", "codlorec", "extra", "balco", "codre", "totor"}, linhas);

    // The FUNDEB deductions: a fifth of the forecast of the line they deduct from.
    linhas.clear();
    ficha = 0;
    for (const Receita& r : receitas) {
        ++ficha;
        if (!r.deduzDe)
            continue;
        const Receita* origem = nullptr;
        for (const Receita& o : receitas)
            if (o.empresa == r.empresa && qstrcmp(o.codre, r.deduzDe) == 0)
                origem = &o;
        linhas.append(QVariantList{d.proximoId(QStringLiteral("recorc_deducoes")), r.deducao, r.codre,
                                   fichaDoCodigo.value(QString::fromLatin1(r.deduzDe)), r.codTce,
                                   QString::number(qint64(origem->previsto) * 200 * d.escala)});
    }
    d.inserir(QStringLiteral("recorc_deducoes"), {"id", "codre", "codre_ref", "ficha", "cod_tce", "valor"}, linhas);

    // Collections of every month. The FUNDEB deduction of a transfer is posted with it; some
    // collections of the city hall's own taxes and of the restitutions are annulled later in the
    // month.
    Insercao lancamentos(d, QStringLiteral("receit"),
                         {"nlanc", "ficha", "dtlan", "varec", "conta", "contad", "fichadeduz"});
    auto lancar = [&](int naFicha, const QDate& data, qint64 valor, const Destino& destino, int fichadeduz) {
        lancamentos.inserir(QVariantList{d.proximoId(QStringLiteral("receit")), naFicha, data, centavos(valor),
                                         destino.conta, destino.contad,
                                         fichadeduz ? QVariant(fichadeduz) : QVariant()});
    };
    for (int mes = 1; mes <= 12; ++mes) {
        ficha = 0;
        for (const Receita& r : receitas) {
            ++ficha;
            const int quantas = r.porMes * d.escala;
            if (quantas == 0)
                continue;
            const bool restituicao = QByteArrayView(r.codre).startsWith("9");
            const qint64 mensal = qint64(r.previsto) * 100000 * d.escala / 12;
            for (int i = 0; i < quantas; ++i) {
                const Destino& destino = r.destinos[i % r.porMes];
                // From the 2nd: what the accounts hold on 1 January is last year's money.
                const QDate data = d.data(mes, 2 + (i * 27 / quantas) + d.rng.entre(0, 2));
                const qint64 valor = mensal / quantas + d.rng.entre(-5000, 5000);
                // A restitution is a deduction: it is posted with a negative amount.
                lancar(ficha, data, restituicao ? -valor : valor, destino, 0);
                int deducao = 0;
                for (const Receita& x : receitas) {
                    ++deducao;
                    if (x.deduzDe && x.empresa == r.empresa && qstrcmp(x.deduzDe, r.codre) == 0)
                        lancar(deducao, data, -(valor / 5), destino, ficha);
                }
                if (r.empresa == Prefeitura && i == 0 && mes % 3 == 0) {
                    const QDate depois = data.addDays(1);
                    const bool imposto = QByteArrayView(r.codre).startsWith("111");
                    if (imposto || restituicao)
                        lancar(ficha, depois, restituicao ? valor / 4 : -(valor / 10), destino, 0);
                }
            }
        }
    }
    // A FUNDEB deduction of the FPM taken twice in March, given back.
    const int fpm = fichaDoCodigo.value(QStringLiteral("1721.01.02.01"));
    lancar(fichaDoCodigo.value(QStringLiteral("95.1721.01.02")), d.data(3, 28), 150000 * d.escala, {2, 1}, fpm);
    lancamentos.gravar();

    // Forecast changes through the year.
    const struct {
        const char* codre;
        int mes;
        int milhares;
    } alteracoes[] = {
        {"1721.01.02.01", 2, 500},
        {"1722.01.01.01", 5, -200},
        {"1113.05.01.01", 3, 80},
        {"1112.02.00.01", 9, -40},
    };
    linhas.clear();
    for (const auto& a : alteracoes)
        linhas.append(QVariantList{d.proximoId(QStringLiteral("recalp")),
                                   fichaDoCodigo.value(QString::fromLatin1(a.codre)), d.data(a.mes, 10),
                                   QString::number(qint64(a.milhares) * 1000 * d.escala)});
    d.inserir(QStringLiteral("recalp"), {"id", "ficha", "dtlan", "valor"}, linhas);
}
