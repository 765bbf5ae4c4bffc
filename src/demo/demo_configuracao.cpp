// What the module's own windows keep of the demo: the suppliers' trade names and cities that the
// supplier search shows.
#include "demo.h"

using namespace DemoCredores;

namespace {

struct NomeFantasia {
    int codif;
    const char* nomFant;
    const char* cidade;
};

const NomeFantasia nomesFantasia[] = {
    {Papelaria, "PAPELARIA TRELM", "VALE DO TRELM"},
    {Construtora, "VALE VERDE CONSTRUÇÕES", "GOIÂNIA"},
    {Consultor, "ALVES CONSULTORIA", "VALE DO TRELM"},
    {Artista, "SERRA AZUL", "BRASÍLIA"},
    {Estrangeiro, "ANDINO SOFTWARE", "MENDOZA"},
    {Leiloeiro, "LEILÕES CO", "GOIÂNIA"},
    {Distribuidora, "DISGOAL ALIMENTOS", "SERRA DO TRELM"},
    {Folha, "FOLHA DE PAGAMENTO", "VALE DO TRELM"},
    {Banco, "FOMENTO GOIÁS", "GOIÂNIA"},
    {Inss, "INSS", "BRASÍLIA"},
    {ReceitaFederal, "RECEITA FEDERAL", "BRASÍLIA"},
    {CamaraMunicipal, "CÂMARA MUNICIPAL", "VALE DO TRELM"},
    {FundoFundeb, "FUNDEB MUNICIPAL", "VALE DO TRELM"},
};

void fornecedores(Demo& d)
{
    for (const NomeFantasia& f : nomesFantasia)
        d.executar(QStringLiteral("update desfor set nom_fant = ?, cepci = ? where codif = ?"),
                   {QString::fromUtf8(f.nomFant), QString::fromUtf8(f.cidade), f.codif});
}

} // namespace

void demoConfiguracao(Demo& d)
{
    fornecedores(d);
}
