// The demo's budget as the law approved it and its changes through the year: the budget law with
// the share of the budget it lets the executive supplement, the laws of the special credits and of
// the reallocations, the law that amends the plan for the special credit, and every month the
// city hall's decrees: supplements of every resource, each one of annulled allocations with its
// reduction, reallocations and transpositions; a special credit opened in March and supplemented
// in June, an extraordinary credit for the March floods and an empty ordinary line that opens an
// element in March. The council supplements its own lines each quarter.
#include "demo.h"

using namespace DemoEntidades;

namespace {

// The laws of the demo's budget changes.
const char* const kLeiOrcamento = "1450";
const char* const kLeiRemanejamento = "1468";
const char* const kLeiCreditoEspecial = "1472";
const char* const kLeiAlteracaoPPA = "1471"; // in force from the special credit's decree
const char* const kDiarioOficial = "DIÁRIO OFICIAL DO MUNICÍPIO DE VALE DO TRELM";

// The credit kinds of a change (desald.ie): the resource of a credit, or a reallocation.
constexpr int kSuperavit = 1;
constexpr int kExcesso = 2;
constexpr int kAnulacao = 3;
constexpr int kOperacaoCredito = 4;
constexpr int kRemanejamento = 8;
constexpr int kTransposicao = 9;

QString valor(qint64 centavos)
{
    return Decimal{centavos, 2}.texto().replace(u',', u'.');
}

// A budget line the demo changes: its number and its allocation in cents.
struct LinhaDotada {
    int ficha;
    qint64 dotacao;
};

class Alteracoes {
public:
    explicit Alteracoes(Demo& d) : m_d(d) {}

    int decreto(const QDate& data, const char* lei, const QDate& dataLei)
    {
        const int numero = ++m_decretos;
        m_cadDecretos.append(QVariantList{numero, data, QString::fromLatin1(lei), dataLei});
        return numero;
    }
    void alterar(int ficha, int decreto, const QDate& data, qint64 centavos, int ie)
    {
        m_alteracoes.append(
            QVariantList{m_d.proximoId(QStringLiteral("desald")), ficha, data, valor(centavos), ie, decreto});
    }
    void gravar()
    {
        m_d.inserir(QStringLiteral("caddecreto"), {"decreto", "dtlan", "lei", "dtlei"}, m_cadDecretos);
        m_d.inserir(QStringLiteral("desald"), {"nlanc", "ficha", "dtlan", "valor", "ie", "decreto"}, m_alteracoes);
    }

private:
    Demo& m_d;
    int m_decretos = 0;
    QList<QVariantList> m_cadDecretos;
    QList<QVariantList> m_alteracoes;
};

// The allocated lines of an entity, in the order of their numbers.
QList<LinhaDotada> linhasDotadas(Demo& d, int empresa)
{
    ConjuntoDados cds;
    cds.abrir(d.db,
              QStringLiteral("select ficha, dotac from desdis where empresa = ? and extra = 'N' and dotac <> 0 "
                             "order by ficha"),
              {empresa});
    QList<LinhaDotada> r;
    for (const Linha l : cds)
        r.append(LinhaDotada{int(l["ficha"].inteiro()), l["dotac"].decimal().comCasas(2).mantissa});
    return r;
}

// A new line without allocation, classified as the line `modelo` but for its action and element,
// and with `modelo`'s resource source.
int novaLinha(Demo& d, int modelo, const char* projativ, const char* categoria, int grupo, const char* elemento,
              const char* credito)
{
    ConjuntoDados m;
    m.abrir(d.db, QStringLiteral(R"(
        select (select max(ficha) from desdis) + 1 as ficha, empresa, codlo, extra, balco, programa, funcao,
               subfuncao, modalidade, fongrupo, foncodigo, vingrupo
          from desdis where ficha = ?)"),
            {modelo});
    const Linha l = m[0];
    const int ficha = int(l["ficha"].inteiro());
    d.inserir(QStringLiteral("desdis"),
              {"ficha", "empresa", "codlo", "extra", "balco", "programa", "funcao", "subfuncao", "projativ",
               "categoria", "grupo", "modalidade", "elemento", "fongrupo", "foncodigo", "vingrupo", "dotac", "credito"},
              {{ficha, l["empresa"].variante(), l["codlo"].variante(), l["extra"].variante(), l["balco"].variante(),
                l["programa"].variante(), l["funcao"].variante(), l["subfuncao"].variante(), projativ, categoria, grupo,
                l["modalidade"].variante(), elemento, l["fongrupo"].variante(), l["foncodigo"].variante(),
                l["vingrupo"].variante(), 0, credito}});
    return ficha;
}

// The first allocated line of an entity's unit with the expenditure group.
int linhaDaUnidade(Demo& d, int codlo, int grupo)
{
    ConjuntoDados cds;
    cds.abrir(d.db, QStringLiteral("select min(ficha) from desdis where codlo = ? and grupo = ? and dotac <> 0"),
              {codlo, grupo});
    return int(cds[0][0].inteiro());
}

} // namespace

void demoOrcamento(Demo& d)
{
    d.executar(QStringLiteral("update desdis set credito = 'OR' where credito is null"));
    // The budget law approved every allocated line as it stands at the start of the year.
    d.executar(QStringLiteral(R"(
        insert into desorc (ficha, empresa, poder, orgao, unidade, programa, funcao, subfuncao, projativ, categoria,
                            grupo, modalidade, elemento, fongrupo, foncodigo, vingrupo, dotac)
        select d.ficha, d.empresa, u.poder, u.orgao, u.unidade, d.programa, d.funcao, d.subfuncao, d.projativ,
               d.categoria, d.grupo, d.modalidade, d.elemento, d.fongrupo, d.foncodigo, d.vingrupo, d.dotac
          from desdis d
          join tabunidade u on u.codlo = d.codlo
         where d.extra = 'N' and d.dotac <> 0)"));

    const QDate leiOrcamento(d.exercicio - 1, 12, 15);
    const QDate leiRemanejamento = d.data(1, 20);
    const QDate leiEspecial = d.data(3, 2);
    // The budget law authorises supplements and credit operations anticipating revenue; it says
    // nothing of internal credit operations.
    d.inserir(QStringLiteral("paramorc"),
              {"id", "lei", "dtlei", "perce", "percopcredaro", "percopcredint", "tipopub_loa", "local_publicacao",
               "dtpublicacao"},
              {{1, kLeiOrcamento, leiOrcamento, "20.00", "5.00", QVariant(), 1, QString::fromUtf8(kDiarioOficial),
                leiOrcamento.addDays(1)}});
    d.inserir(QStringLiteral("autorcam"), {"lei", "dtlei", "autperc", "lei_orcamento", "lei_remanejamento"},
              {
                  {kLeiOrcamento, leiOrcamento, "20.00", "S", "N"},
                  {kLeiRemanejamento, leiRemanejamento, "5.00", "N", "S"},
                  {kLeiCreditoEspecial, leiEspecial, QVariant(), "N", "N"},
              });

    // Education opens a new school-equipment project by special credit; administration, an
    // extraordinary credit for the floods; works, an empty line for equipment of the square.
    const int educacao = linhaDaUnidade(d, 3, 4);
    const int obras = linhaDaUnidade(d, 4, 4);
    const int administracao = linhaDaUnidade(d, 2, 3);
    const int especial = novaLinha(d, educacao, "1003", "4", 4, "52", "ES");
    const int extraordinaria = novaLinha(d, administracao, "2016", "3", 3, "39", "EX");
    const int vazia = novaLinha(d, obras, "1002", "4", 4, "52", "OR");

    const QList<LinhaDotada> prefeitura = linhasDotadas(d, Prefeitura);
    const QList<LinhaDotada> camara = linhasDotadas(d, Camara);
    const int rodadas = 2 * d.escala;
    Alteracoes a(d);
    auto outra = [&](const QList<LinhaDotada>& linhas, int i) { return (i + 1 + d.rng.entre(0, 2)) % linhas.size(); };
    for (int mes = 1; mes <= 12; ++mes) {
        // Supplements of the four resources; one of annulled allocations reduces another line.
        const int suplementacao = a.decreto(d.data(mes, 6), kLeiOrcamento, leiOrcamento);
        for (int r = 0; r < rodadas; ++r) {
            const int i = d.rng.entre(0, int(prefeitura.size()) - 1);
            const qint64 centavos = prefeitura[i].dotacao / 200 + d.rng.entre(0, 9999);
            const int ie = 1 + (mes + r) % 4;
            a.alterar(prefeitura[i].ficha, suplementacao, d.data(mes, 6), centavos, ie);
            if (ie == kAnulacao)
                a.alterar(prefeitura[outra(prefeitura, i)].ficha, suplementacao, d.data(mes, 6), -centavos, kAnulacao);
        }
        if (mes == 3) {
            a.alterar(vazia, suplementacao, d.data(mes, 6), 4500000, kAnulacao);
            a.alterar(obras, suplementacao, d.data(mes, 6), -4500000, kAnulacao);
        }
        if (mes == 9)
            a.alterar(vazia, suplementacao, d.data(mes, 6), 800000, kExcesso);

        // The council's quarterly supplement of its services, from its payroll.
        if (mes % 3 == 0) {
            const int decreto = a.decreto(d.data(mes, 8), kLeiOrcamento, leiOrcamento);
            for (int r = 0; r < d.escala; ++r) {
                const qint64 centavos = camara[1].dotacao / 100 + d.rng.entre(0, 9999);
                a.alterar(camara[1].ficha, decreto, d.data(mes, 8), centavos, kAnulacao);
                a.alterar(camara[0].ficha, decreto, d.data(mes, 8), -centavos, kAnulacao);
            }
        }

        if (mes == 3 || mes == 6) {
            const QDate data = d.data(mes, mes == 3 ? 10 : 12);
            const int credito = a.decreto(data, kLeiCreditoEspecial, leiEspecial);
            a.alterar(especial, credito, data, (mes == 3 ? 12000000 : 2500000) * d.escala,
                      mes == 3 ? kExcesso : kSuperavit);
            if (mes == 3)
                d.inserir(QStringLiteral("ppa_cadastro"),
                          {"id", "modulo", "tipo_lanc", "lei", "dtlei", "tipopub", "veicpubl", "dtpubl", "dtinialt",
                           "decreto", "exercdecreto"},
                          {{d.proximoId(QStringLiteral("ppa_cadastro")), "ALT", "AL", kLeiAlteracaoPPA, d.data(2, 25),
                            1, QString::fromUtf8(kDiarioOficial), d.data(2, 26), data, credito, d.exercicio}});
        }

        // Allocations moved between the city hall's lines: to another action, to another
        // category.
        const int remanejamento = a.decreto(d.data(mes, 18), kLeiRemanejamento, leiRemanejamento);
        for (int r = 0; r < rodadas; ++r) {
            const int i = d.rng.entre(0, int(prefeitura.size()) - 1);
            const qint64 centavos = prefeitura[i].dotacao / 400 + d.rng.entre(0, 9999);
            const int ie = (mes + r) % 2 == 0 ? kRemanejamento : kTransposicao;
            a.alterar(prefeitura[outra(prefeitura, i)].ficha, remanejamento, d.data(mes, 18), centavos, ie);
            a.alterar(prefeitura[i].ficha, remanejamento, d.data(mes, 18), -centavos, ie);
        }

        if (mes == 3) {
            const int enchentes = a.decreto(d.data(mes, 25), kLeiOrcamento, leiOrcamento);
            a.alterar(extraordinaria, enchentes, d.data(mes, 25), 3500000 * d.escala, kOperacaoCredito);
        }
    }
    a.gravar();
}
