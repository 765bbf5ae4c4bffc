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

    // The revenue budget: every budget revenue line's forecast, from the source it belongs to:
    // health and FUNDEB funds their own, the education's yields the education's, the rest free.
    d.executar(QStringLiteral(R"(
        insert into recorc (ficha, codre, totor, fongrupo, foncodigo, vingrupo)
        select r.ficha, r.codre, r.totor, '1',
               case when r.empresa = ? then '02' when r.empresa = ? then '18'
                    when r.codre = '1325.01.00.02' then '01' else '00' end,
               case when r.empresa = ? then '500' when r.empresa = ? then '510' else '000' end
          from recdis r
         where r.extra = 'N')"),
               {Saude, Fundeb, Saude, Fundeb});
}
