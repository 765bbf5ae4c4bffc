// What the court configuration keeps of the demo: the list of the state's municipalities in the
// shared TABDEF folder, the entity the installation works for, the court account of every
// extra-budget account, every field of the responsible persons, and the suppliers' trade names and
// cities that the supplier search shows. And the council's withholdings of March, three accounts its
// treasury opened without classifying them for the court, so that its extra-budget file logs what
// "&Configurar Automático" then mends; they run after the books, which do not hold them.
#include "demo.h"

#include "erros.h"

#include <QFile>
#include <QXmlStreamWriter>

using namespace DemoCredores;
using namespace DemoEntidades;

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

// The state's municipalities and their court bodies, as the suite's list file keeps them; Vale do
// Trelm among them, with the code of its client record.
struct Orgao {
    const char* codMunicipio;
    const char* municipio;
    const char* codOrgao;
    const char* orgao;
    const char* tipo;
    const char* codTipoOrgao;
};

const Orgao orgaos[] = {
    {"0101", "ARRAIAL DAS PEDRAS", "01", "PREFEITURA MUNICIPAL DE ARRAIAL DAS PEDRAS", "PREFEITURA", "02"},
    {"0101", "ARRAIAL DAS PEDRAS", "02", "CÂMARA MUNICIPAL DE ARRAIAL DAS PEDRAS", "CÂMARA", "01"},
    {"0150", "BURITI DO CERRADO", "01", "PREFEITURA MUNICIPAL DE BURITI DO CERRADO", "PREFEITURA", "02"},
    {"0150", "BURITI DO CERRADO", "02", "CÂMARA MUNICIPAL DE BURITI DO CERRADO", "CÂMARA", "01"},
    {"0217", "VALE DO TRELM", "01", "PREFEITURA MUNICIPAL DE VALE DO TRELM", "PREFEITURA", "02"},
    {"0217", "VALE DO TRELM", "02", "CÂMARA MUNICIPAL DE VALE DO TRELM", "CÂMARA", "01"},
    {"0217", "VALE DO TRELM", "03", "FUNDO MUNICIPAL DE SAÚDE DE VALE DO TRELM", "FUNDO", "04"},
    {"0217", "VALE DO TRELM", "04", "FUNDO MUNICIPAL DE MANUTENÇÃO DO FUNDEB", "FUNDO", "04"},
    {"0218", "SERRA DO TRELM", "01", "PREFEITURA MUNICIPAL DE SERRA DO TRELM", "PREFEITURA", "02"},
    {"0218", "SERRA DO TRELM", "02", "CÂMARA MUNICIPAL DE SERRA DO TRELM", "CÂMARA", "01"},
};

void listaDeMunicipios(Demo& d)
{
    QFile f(d.pasta + QStringLiteral("TABDEF/GO_MUNICIPIO_ORGAO.XML"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErroArquivo(QStringLiteral("Não foi possível gravar \"%1\".").arg(f.fileName()));
    QXmlStreamWriter xml(&f);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    for (const auto& [nome, largura] : {std::pair{"CodMunicipio", "4"},
                                        {"Municipio", "60"},
                                        {"codOrgao", "2"},
                                        {"Orgao", "100"},
                                        {"Tipo", "30"},
                                        {"CodTipoOrgao", "2"}}) {
        xml.writeEmptyElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), QString::fromLatin1(nome));
        xml.writeAttribute(QStringLiteral("fieldtype"), QStringLiteral("string"));
        xml.writeAttribute(QStringLiteral("WIDTH"), QString::fromLatin1(largura));
    }
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    for (const Orgao& o : orgaos) {
        xml.writeEmptyElement(QStringLiteral("ROW"));
        xml.writeAttribute(QStringLiteral("CodMunicipio"), QString::fromLatin1(o.codMunicipio));
        xml.writeAttribute(QStringLiteral("Municipio"), QString::fromUtf8(o.municipio));
        xml.writeAttribute(QStringLiteral("codOrgao"), QString::fromLatin1(o.codOrgao));
        xml.writeAttribute(QStringLiteral("Orgao"), QString::fromUtf8(o.orgao));
        xml.writeAttribute(QStringLiteral("Tipo"), QString::fromUtf8(o.tipo));
        xml.writeAttribute(QStringLiteral("CodTipoOrgao"), QString::fromLatin1(o.codTipoOrgao));
    }
    xml.writeEndDocument();
}

void fornecedores(Demo& d)
{
    for (const NomeFantasia& f : nomesFantasia)
        d.executar(QStringLiteral("update desfor set nom_fant = ?, cepci = ? where codif = ?"),
                   {QString::fromUtf8(f.nomFant), QString::fromUtf8(f.cidade), f.codif});
}

// Every field of every person: who pays is who orders the expenditure; whoever is no manager holds
// the post by a provimento; the council's accountant is provided by an accounting firm; the
// procurator's office has no number on the street.
void responsaveis(Demo& d)
{
    d.executar(QStringLiteral("update responsaveis set resp_emp = coalesce(resp_emp, 'N'), "
                              "resp_liq = coalesce(resp_liq, 'N'), resp_pag = coalesce(resp_emp, 'N')"));
    d.executar(QStringLiteral("update responsaveis set provimento = 2 where provimento is null "
                              "and tipo_resp not starting with '1' and tipo_resp not starting with '2'"));
    d.executar(QStringLiteral("update responsaveis set numero = 'S/N' where numero is null"));
    d.executar(QStringLiteral("update responsaveis set provimento = 4, cnpj_empresa_terc = ?, razao_empresa_terc = ? "
                              "where empresa = ? and tipo_resp starting with '4'"),
               {QStringLiteral("07.612.345/0001-70"), QStringLiteral("CONTABILIDADE SERRA DO TRELM LTDA"), Camara});
}

// The council's withholdings of March, on accounts of the court's chart that nobody classified.
void retencoesDaCamara(Demo& d)
{
    const struct {
        const char* balco;
        const char* descricao;
        qint64 centavos;
    } contas[] = {
        {"218810101", "INSS RETIDO DE TERCEIROS", 184'250},
        {"218810199", "CONSIGNAÇÕES DIVERSAS", 36'000},
        {"218810105", "PENSÃO ALIMENTÍCIA", 52'800},
    };
    ConjuntoDados maior;
    maior.abrir(d.db, QStringLiteral("select coalesce(max(extra), 0) from extra where empresa = ?"), {Camara});
    int extra = int(maior[0][0].inteiro());
    maior.abrir(d.db, QStringLiteral("select coalesce(max(ficha), 0) from recdis"));
    int ficha = int(maior[0][0].inteiro());
    QList<QVariantList> itens, linhas, receitas;
    int dia = 10;
    for (const auto& c : contas) {
        ++extra;
        ++ficha;
        itens.append(QVariantList{extra, Camara, 6, c.balco, QString::fromUtf8(c.descricao)});
        linhas.append(QVariantList{ficha, Camara, 6, "S", c.balco, extra});
        receitas.append(QVariantList{d.proximoId(QStringLiteral("receit")), ficha, d.data(3, dia++),
                                     Decimal{c.centavos * d.escala, 2}.texto().replace(u',', u'.'), 11, 1});
    }
    d.inserir(QStringLiteral("extra"), {"extra", "empresa", "codlo_ex", "balco", "descricao"}, itens);
    d.inserir(QStringLiteral("recdis"), {"ficha", "empresa", "codlorec", "extra", "balco", "ficha_extra"}, linhas);
    d.inserir(QStringLiteral("receit"), {"nlanc", "ficha", "dtlan", "varec", "conta", "contad"}, receitas);
}

} // namespace

void demoConfiguracao(Demo& d)
{
    listaDeMunicipios(d);
    d.executar(QStringLiteral("update cadcli set empresa = ?"), {Prefeitura});
    fornecedores(d);
    responsaveis(d);
    retencoesDaCamara(d);
    // The court's chart names the demo's accounts as the suite does.
    d.executar(QStringLiteral("update extra set balco_tce = balco where balco_tce is null"));
}
