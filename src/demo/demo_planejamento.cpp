// The demo's planning: the multi-year plan law of the exercise's quadrennium with an amendment in
// force since the year before, its programmes and the actions of every entity with their products,
// targets and amounts for the plan's four years; the budget guidelines law with its fiscal targets
// (the nominal result left without target); the authority that answers for each entity's budget;
// and the revenue budget as the law approved it, with its forecast month by month.
#include "demo.h"

using namespace DemoEntidades;

namespace {

// The plan law. A plan runs four years from the second year of a term of office.
const char* const kLeiPPA = "1380";
const char* const kLeiAlteracaoAnterior = "1425";
const char* const kLeiLDO = "1440";
const char* const kDiarioOficial = "DIÁRIO OFICIAL DO MUNICÍPIO DE VALE DO TRELM";

// The programmes: those of the plan's ends ('P') and those that support them.
const struct {
    const char* programa;
    const char* nome;
    const char* tipo;
    const char* objetivo;
    const char* publico;
} programas[] = {
    {"0001", "GESTÃO DO GABINETE", "A", "APOIAR A AÇÃO DE GOVERNO DO PREFEITO", "ADMINISTRAÇÃO MUNICIPAL"},
    {"0002", "GESTÃO ADMINISTRATIVA", "A", "MANTER OS SERVIÇOS ADMINISTRATIVOS DO MUNICÍPIO",
     "ADMINISTRAÇÃO MUNICIPAL"},
    {"0003", "EDUCAÇÃO PARA TODOS", "P", "GARANTIR O ACESSO E A PERMANÊNCIA DAS CRIANÇAS NA ESCOLA",
     "CRIANÇAS E JOVENS EM IDADE ESCOLAR"},
    {"0004", "CIDADE BEM CUIDADA", "P", "MELHORAR AS VIAS, PRAÇAS E A ILUMINAÇÃO DA CIDADE", "POPULAÇÃO DO MUNICÍPIO"},
    {"0005", "GESTÃO FINANCEIRA", "A", "ADMINISTRAR AS FINANÇAS E A DÍVIDA DO MUNICÍPIO", "ADMINISTRAÇÃO MUNICIPAL"},
    {"0006", "AÇÃO LEGISLATIVA", "P", "LEGISLAR E FISCALIZAR O PODER EXECUTIVO", "POPULAÇÃO DO MUNICÍPIO"},
    {"0007", "SAÚDE DA FAMÍLIA", "P", "AMPLIAR A ATENÇÃO BÁSICA E HOSPITALAR À POPULAÇÃO", "POPULAÇÃO DO MUNICÍPIO"},
    {"0008", "VALORIZAÇÃO DO MAGISTÉRIO", "P", "REMUNERAR E QUALIFICAR OS PROFISSIONAIS DO ENSINO BÁSICO",
     "PROFISSIONAIS DO MAGISTÉRIO"},
};

// Projects (1), activities (2) and special operations (0), with their products and units of
// measure.
const struct {
    const char* projativ;
    const char* nome;
    const char* indicador;
    int unidadeMedida;
} acoesDoCadastro[] = {
    {"0001", "AMORTIZAÇÃO E ENCARGOS DA DÍVIDA", "PARCELA PAGA", 7},
    {"1001", "CONSTRUÇÃO E AMPLIAÇÃO DE ESCOLAS", "ESCOLA CONSTRUÍDA", 4},
    {"1002", "PAVIMENTAÇÃO DE VIAS URBANAS", "VIA PAVIMENTADA", 5},
    {"1003", "EQUIPAMENTOS PARA AS ESCOLAS MUNICIPAIS", "ESCOLA EQUIPADA", 4},
    {"2001", "MANUTENÇÃO DO GABINETE DO PREFEITO", "GABINETE MANTIDO", 1},
    {"2002", "APOIO ADMINISTRATIVO AO GABINETE", "SERVIÇO PRESTADO", 1},
    {"2003", "MANUTENÇÃO DA ADMINISTRAÇÃO GERAL", "SERVIDOR REMUNERADO", 2},
    {"2004", "MANUTENÇÃO DOS SERVIÇOS ADMINISTRATIVOS", "SERVIÇO PRESTADO", 1},
    {"2005", "REMUNERAÇÃO DOS PROFISSIONAIS DO ENSINO", "PROFISSIONAL REMUNERADO", 2},
    {"2006", "MANUTENÇÃO DO ENSINO FUNDAMENTAL", "ALUNO ATENDIDO", 3},
    {"2007", "MANUTENÇÃO DA ILUMINAÇÃO PÚBLICA", "PONTO DE LUZ MANTIDO", 6},
    {"2008", "MANUTENÇÃO DA SECRETARIA DE FINANÇAS", "SERVIÇO PRESTADO", 1},
    {"2009", "MANUTENÇÃO DA CÂMARA MUNICIPAL", "SESSÃO REALIZADA", 8},
    {"2010", "APOIO AO PROCESSO LEGISLATIVO", "SERVIÇO PRESTADO", 1},
    {"2011", "REMUNERAÇÃO DOS PROFISSIONAIS DA SAÚDE", "PROFISSIONAL REMUNERADO", 2},
    {"2012", "MANUTENÇÃO DA ATENÇÃO BÁSICA", "ATENDIMENTO REALIZADO", 9},
    {"2013", "MANUTENÇÃO DA ASSISTÊNCIA HOSPITALAR", "INTERNAÇÃO REALIZADA", 9},
    {"2014", "REMUNERAÇÃO DO MAGISTÉRIO - FUNDEB", "PROFESSOR REMUNERADO", 2},
    {"2015", "MANUTENÇÃO DO ENSINO - FUNDEB", "ALUNO ATENDIDO", 3},
    {"2016", "ATENDIMENTO ÀS VÍTIMAS DAS ENCHENTES", "FAMÍLIA ATENDIDA", 10},
};

// The units whose budget lines are actions of the plan: the city hall's education and works, the
// council and the two funds. The city hall's other units have budget lines only.
const int unidadesDoPlano[] = {3, 4, 6, 7, 8};

// The CPF of the authority of each entity with budget: its manager.
const struct {
    int empresa;
    const char* cpf;
} autoridades[] = {
    {Prefeitura, "111.444.777-35"},
    {Camara, "222.555.888-46"},
    {Saude, "333.666.999-57"},
    {Fundeb, "444.777.000-68"},
};

// The source a revenue line's forecast belongs to: the health and FUNDEB funds' their own, the
// education's yields the education's, the rest free.
FonteDemo fonteDaReceita(int empresa, const QString& codre)
{
    if (empresa == Saude)
        return DemoFontes::Saude;
    if (empresa == Fundeb)
        return DemoFontes::Fundeb60;
    if (codre == u"1325.01.00.02")
        return DemoFontes::Educacao;
    return DemoFontes::Livres;
}

QString valor(qint64 centavos)
{
    return Decimal{centavos, 2}.texto().replace(u',', u'.');
}

QString nomeDaAcao(const QString& projativ)
{
    for (const auto& a : acoesDoCadastro)
        if (projativ == QLatin1StringView(a.projativ))
            return QString::fromUtf8(a.nome);
    return {};
}

// The plan's actions: one per budget action of the units of the plan, valid through the plan, with
// one allocation per budget line; the plan grows to this exercise's allocation in its fourth
// year. The education's equipment project enters the plan in March, with the special credit that
// opens it.
void acoesDoPlano(Demo& d, int inicioDoPlano)
{
    QList<QVariantList> acoes;
    QList<QVariantList> valores;
    QHash<QString, int> acaoDaChave;
    ConjuntoDados linhas;
    for (const int codlo : unidadesDoPlano) {
        linhas.abrir(d.db, QStringLiteral(R"(
            select d.ficha, d.empresa, u.poder, u.orgao, u.unidade, d.programa, d.funcao, d.subfuncao, d.projativ,
                   d.fongrupo, d.foncodigo, d.dotac
              from desdis d
              join tabunidade u on u.codlo = d.codlo
             where d.extra = 'N' and d.codlo = ?
             order by d.ficha)"),
                     {codlo});
        for (const Linha l : linhas) {
            const QString chave = l["empresa"].texto() + u'|' + l["programa"].texto() + u'|' + l["funcao"].texto() +
                                  u'|' + l["subfuncao"].texto() + u'|' + l["projativ"].texto() + u'|' +
                                  QString::number(codlo);
            if (!acaoDaChave.contains(chave)) {
                const int id = d.proximoId(QStringLiteral("ppa_acoes"));
                acaoDaChave.insert(chave, id);
                const bool saude = l["empresa"].inteiro() == Saude;
                acoes.append(QVariantList{id, l["empresa"].variante(), l["poder"].variante(), l["orgao"].variante(),
                                          l["unidade"].variante(), nomeDaAcao(l["projativ"]), l["programa"].variante(),
                                          l["funcao"].variante(), l["subfuncao"].variante(), l["projativ"].variante(),
                                          saude ? "2" : "1", QDate(inicioDoPlano, 1, 1), QVariant()});
            }
            const qint64 dotacao = l["dotac"].decimal().comCasas(2).mantissa;
            const int quantidade = 10 * (1 + int(l["ficha"].inteiro()) % 7);
            QVariantList v{d.proximoId(QStringLiteral("ppa_acoes_valores")), acaoDaChave.value(chave),
                           l["fongrupo"].variante(), l["foncodigo"].variante()};
            for (int ano = 1; ano <= 4; ++ano)
                v << quantidade + 5 * (ano - 1);
            for (int ano = 1; ano <= 4; ++ano)
                v << valor(dotacao * (88 + 3 * ano) / 100);
            valores.append(v);
        }
    }
    const int equipamentos = d.proximoId(QStringLiteral("ppa_acoes"));
    acoes.append(QVariantList{equipamentos, Prefeitura, "02", "03", "001", nomeDaAcao(QStringLiteral("1003")), "0003",
                              "12", "361", "1003", "1", d.data(3, 10), QVariant()});
    valores.append(QVariantList{d.proximoId(QStringLiteral("ppa_acoes_valores")), equipamentos,
                                DemoFontes::Educacao.fongrupo, DemoFontes::Educacao.foncodigo, 0, 0, 0, 12, valor(0),
                                valor(0), valor(0), valor(12000000LL * d.escala)});
    d.inserir(QStringLiteral("ppa_acoes"),
              {"id", "empresa", "poder", "orgao", "unidade", "descricao", "programa", "funcao", "subfuncao", "projativ",
               "esfera", "inicio", "fim"},
              acoes);
    d.inserir(
        QStringLiteral("ppa_acoes_valores"),
        {"id", "acao", "fongrupo", "foncodigo", "meta1", "meta2", "meta3", "meta4", "ano1", "ano2", "ano3", "ano4"},
        valores);
}

} // namespace

void demoPlanejamento(Demo& d)
{
    const int inicio = d.exercicio - (d.exercicio - 2014 + 400) % 4;
    const QDate leiPPA(inicio - 1, 12, 20);
    const QDate alteracao(d.exercicio - 1, 5, 20);
    const QDate leiLDO(d.exercicio - 1, 7, 1);
    const QString diario = QString::fromUtf8(kDiarioOficial);
    d.inserir(
        QStringLiteral("ppa_cadastro"),
        {"id", "modulo", "tipo_lanc", "lei", "dtlei", "tipopub", "veicpubl", "dtpubl", "dtinialt", "anoini", "anofim"},
        {
            {d.proximoId(QStringLiteral("ppa_cadastro")), "PPA", "NV", kLeiPPA, leiPPA, 1, diario, leiPPA.addDays(1),
             QVariant(), inicio, inicio + 3},
            {d.proximoId(QStringLiteral("ppa_cadastro")), "ALT", "AL", kLeiAlteracaoAnterior, alteracao, 1, diario,
             alteracao.addDays(1), alteracao.addDays(12), QVariant(), QVariant()},
            {d.proximoId(QStringLiteral("ppa_cadastro")), "LDO", "NV", kLeiLDO, leiLDO, 1, diario, leiLDO.addDays(2),
             QVariant(), QVariant(), QVariant()},
        });

    QList<QVariantList> linhas;
    for (const auto& p : programas)
        linhas.append(QVariantList{p.programa, QString::fromUtf8(p.nome), p.tipo, QString::fromUtf8(p.objetivo),
                                   QString::fromUtf8(p.publico)});
    d.inserir(QStringLiteral("tabprograma"), {"programa", "nome", "tipo", "objetivo", "publico"}, linhas);
    linhas.clear();
    for (const auto& a : acoesDoCadastro)
        linhas.append(
            QVariantList{a.projativ, QString::fromUtf8(a.nome), QString::fromUtf8(a.indicador), a.unidadeMedida});
    d.inserir(QStringLiteral("tabprojativ"), {"projativ", "nome", "indicador", "codcadunimedida"}, linhas);
    acoesDoPlano(d, inicio);

    for (const auto& a : autoridades)
        d.executar(QStringLiteral("update tabempresa set cpf_autorid = ? where empresa = ?"),
                   {QString::fromLatin1(a.cpf), a.empresa});

    // The revenue budget: every budget revenue line's forecast, under the source it belongs to, and
    // the same forecast month by month, what a twelfth leaves over falling in December.
    ConjuntoDados receitas;
    receitas.abrir(d.db, QStringLiteral("select ficha, empresa, codre, totor from recdis where extra = 'N' "
                                        "order by ficha"));
    linhas.clear();
    QList<QVariantList> meses;
    qint64 receitaTotal = 0;
    for (const Linha r : receitas) {
        const FonteDemo f = fonteDaReceita(int(r["empresa"].inteiro()), r["codre"].texto());
        linhas.append(QVariantList{r["ficha"].variante(), r["codre"].variante(), r["totor"].variante(), f.fongrupo,
                                   f.foncodigo, f.vingrupo});
        const qint64 total = r["totor"].decimal().comCasas(2).mantissa;
        if (total == 0)
            continue;
        receitaTotal += total;
        QVariantList m{r["ficha"].variante()};
        for (int mes = 1; mes <= 12; ++mes)
            m << valor(mes < 12 ? total / 12 : total - 11 * (total / 12));
        meses.append(m);
    }
    d.inserir(QStringLiteral("recorc"), {"ficha", "codre", "totor", "fongrupo", "foncodigo", "vingrupo"}, linhas);
    d.inserir(QStringLiteral("prerec"),
              {"ficha", "pjaneiro", "pfevereiro", "pmarco", "pabril", "pmaio", "pjunho", "pjulho", "pagosto",
               "psetembro", "poutubro", "pnovembro", "pdezembro"},
              meses);

    // The guidelines' fiscal targets of the exercise; the nominal result has none.
    ConjuntoDados despesa;
    despesa.abrir(d.db, QStringLiteral("select sum(dotac) from desdis where extra = 'N'"));
    const qint64 despesaTotal = despesa[0][0].decimal().comCasas(2).mantissa;
    d.inserir(QStringLiteral("ldo_meta"), {"cod", "descricao", "vcrra"},
              {
                  {1, QStringLiteral("RECEITA TOTAL"), valor(receitaTotal)},
                  {2, QStringLiteral("RECEITAS PRIMÁRIAS"), valor(receitaTotal * 98 / 100)},
                  {3, QStringLiteral("DESPESA TOTAL"), valor(despesaTotal)},
                  {4, QStringLiteral("DESPESAS PRIMÁRIAS"), valor(despesaTotal * 97 / 100)},
                  {5, QStringLiteral("RESULTADO PRIMÁRIO"), valor(15000000LL * d.escala)},
                  {6, QStringLiteral("RESULTADO NOMINAL"), valor(0)},
                  {8, QStringLiteral("DÍVIDA CONSOLIDADA LÍQUIDA"), valor(120000000LL * d.escala)},
              });
}
