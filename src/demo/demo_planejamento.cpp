// The demo's planning: the multi-year plan law of the exercise's quadrennium and its actions, the
// authority that answers for each entity's budget, and the revenue budget as the law approved it.
#include "demo.h"

using namespace DemoEntidades;

namespace {

// The plan law. A plan runs four years from the second year of a term of office.
const char* const kLeiPPA = "1380";

// The actions of the plan, by unit: the city hall's education and works.
const struct {
    int empresa;
    const char* poder;
    const char* orgao;
    const char* unidade;
    const char* descricao;
} acoes[] = {
    {Prefeitura, "02", "03", "001", "MANUTENÇÃO DO ENSINO FUNDAMENTAL"},
    {Prefeitura, "02", "03", "001", "CONSTRUÇÃO E AMPLIAÇÃO DE ESCOLAS"},
    {Prefeitura, "02", "04", "001", "PAVIMENTAÇÃO DE VIAS URBANAS"},
    {Prefeitura, "02", "04", "001", "MANUTENÇÃO DA ILUMINAÇÃO PÚBLICA"},
};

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

} // namespace

void demoPlanejamento(Demo& d)
{
    const int inicio = d.exercicio - (d.exercicio - 2014 + 400) % 4;
    d.inserir(QStringLiteral("ppa_cadastro"), {"id", "modulo", "tipo_lanc", "lei", "dtlei", "anoini", "anofim"},
              {{d.proximoId(QStringLiteral("ppa_cadastro")), "PPA", "NV", kLeiPPA, QDate(inicio - 1, 12, 20), inicio,
                inicio + 3}});

    QList<QVariantList> linhas;
    for (const auto& a : acoes)
        linhas.append(QVariantList{d.proximoId(QStringLiteral("ppa_acoes")), a.empresa, a.poder, a.orgao, a.unidade,
                                   QString::fromUtf8(a.descricao)});
    d.inserir(QStringLiteral("ppa_acoes"), {"id", "empresa", "poder", "orgao", "unidade", "descricao"}, linhas);

    for (const auto& a : autoridades)
        d.executar(QStringLiteral("update tabempresa set cpf_autorid = ? where empresa = ?"),
                   {QString::fromLatin1(a.cpf), a.empresa});

    // The revenue budget: every budget revenue line's forecast, under the source it belongs to.
    ConjuntoDados receitas;
    receitas.abrir(d.db, QStringLiteral("select ficha, empresa, codre, totor from recdis where extra = 'N' "
                                        "order by ficha"));
    linhas.clear();
    for (const Linha r : receitas) {
        const FonteDemo f = fonteDaReceita(int(r["empresa"].inteiro()), r["codre"].texto());
        linhas.append(QVariantList{r["ficha"].variante(), r["codre"].variante(), r["totor"].variante(), f.fongrupo,
                                   f.foncodigo, f.vingrupo});
    }
    d.inserir(QStringLiteral("recorc"), {"ficha", "codre", "totor", "fongrupo", "foncodigo", "vingrupo"}, linhas);
}
