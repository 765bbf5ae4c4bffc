// The demo's public works: the city hall registers one in every month, complete, each watched by
// an inspector whose assignment ends halfway through the month and by the one who follows; the
// health fund registers one in March with its register left incomplete. The works the
// commitments name (1 and 2) are registered here too. The suite numbers every works with a serial
// of its own, by which contracts name it: the demo's is its number plus 100.
#include "demo.h"

using namespace DemoEntidades;

namespace {

struct Obra {
    int numero;
    int mes; // registered in this month of the exercise
    int codlo;
    const char* descricao;
    const char* latitude;
    const char* longitude;
    const char* unidade;
    int quant;
    const char* localizacao;
    const char* bairro;
};

// Works 1 was registered in January; 2, of the year before, is only named by commitments.
const Obra obras[] = {
    {1, 1, 4, "REFORMA E PAVIMENTAÇÃO DA PRAÇA CENTRAL", "-16.6801", "-49.2539", "01 - M2", 4800,
     "PRAÇA CENTRAL, ENTRE AS RUAS 1 E 4", "CENTRO"},
    {3, 2, 4, "RECAPEAMENTO DA AVENIDA GOIÁS", "-16.6755", "-49.2610", "11 - KM", 3, "AVENIDA GOIÁS, TRECHO URBANO",
     "SETOR OESTE"},
    {4, 3, 4, "CONSTRUÇÃO DE GALERIA DE ÁGUAS PLUVIAIS", "-16.6872", "-49.2488", "12 - M", 640,
     "RUA 10, DA AVENIDA GOIÁS AO CÓRREGO", "SETOR SUL"},
    {5, 4, 3, "CONSTRUÇÃO DE QUADRA POLIESPORTIVA ESCOLAR", "-16.6690", "-49.2577", "01 - M2", 900,
     "ESCOLA MUNICIPAL JOÃO DE DEUS", "VILA NOVA"},
    {6, 5, 4, "PAVIMENTAÇÃO DAS RUAS DO JARDIM AMÉRICA", "-16.6934", "-49.2702", "01 - M2", 12500, "RUAS J-1 A J-12",
     "JARDIM AMÉRICA"},
    {7, 6, 4, "CONSTRUÇÃO DE PONTE SOBRE O CÓRREGO DO TRELM", "-16.7011", "-49.2455", "12 - M", 36,
     "ESTRADA MUNICIPAL VT-010, KM 4", "ZONA RURAL"},
    {8, 7, 3, "AMPLIAÇÃO DO CENTRO MUNICIPAL DE EDUCAÇÃO INFANTIL", "-16.6720", "-49.2490", "01 - M2", 380,
     "RUA DAS ACÁCIAS, 120", "SETOR NORTE"},
    {9, 8, 4, "CONSTRUÇÃO DE CALÇADAS ACESSÍVEIS", "-16.6795", "-49.2544", "01 - M2", 2100, "RUAS DO CENTRO HISTÓRICO",
     "CENTRO"},
    {10, 9, 4, "ILUMINAÇÃO PÚBLICA DO PARQUE MUNICIPAL", "-16.6850", "-49.2601", "21 - UN", 85,
     "PARQUE MUNICIPAL DO TRELM", "SETOR LESTE"},
    {11, 10, 4, "CASCALHAMENTO DE ESTRADAS VICINAIS", "-16.7200", "-49.2300", "11 - KM", 42, "ESTRADAS VT-020 E VT-030",
     "ZONA RURAL"},
    {12, 11, 4, "CONSTRUÇÃO DO VELÓRIO MUNICIPAL", "-16.6650", "-49.2633", "01 - M2", 260, "AVENIDA DA SAUDADE, 50",
     "VILA SÃO JOSÉ"},
    {13, 12, 4, "REFORMA DO MERCADO MUNICIPAL", "-16.6788", "-49.2528", "01 - M2", 1150, "RUA DO COMÉRCIO, 300",
     "CENTRO"},
};

} // namespace

void demoObras(Demo& d)
{
    d.inserir(QStringLiteral("cadfiscal"), {"codigo", "nome", "cpf"},
              {{1, QStringLiteral("RICARDO MENDES PRADO"), "371.624.518-05"},
               {2, QStringLiteral("CARLA REGINA FONSECA"), "604.285.913-47"}});

    // Works 2 is of last year, registered then.
    d.executar(QStringLiteral("update cadobra set data = ?, descricao = ?, lat_inicial = ?, long_inicial = ?, "
                              "unidade = ?, quant = ?, localizacao = ?, bairro = ?, sequencial = 102 "
                              "where numero = 2"),
               {QDate(d.exercicio - 1, 8, 16), QStringLiteral("AMPLIAÇÃO DA ESCOLA MUNICIPAL JOÃO DE DEUS"), "-16.6690",
                "-49.2577", "01 - M2", 620, QStringLiteral("ESCOLA MUNICIPAL JOÃO DE DEUS"), "VILA NOVA"});

    QList<QVariantList> novas;
    QList<QVariantList> designacoes;
    for (const Obra& o : obras) {
        const QDate data = d.data(o.mes, 5);
        const QVariantList colunas{data,
                                   QString::fromUtf8(o.descricao),
                                   o.latitude,
                                   o.longitude,
                                   o.unidade,
                                   o.quant,
                                   QString::fromUtf8(o.localizacao),
                                   QString::fromUtf8(o.bairro)};
        if (o.numero == 1)
            d.executar(QStringLiteral("update cadobra set data = ?, descricao = ?, lat_inicial = ?, "
                                      "long_inicial = ?, unidade = ?, quant = ?, localizacao = ?, bairro = ?, "
                                      "sequencial = 101 where numero = 1"),
                       colunas);
        else
            novas.append(QVariantList{o.numero, d.exercicio, Prefeitura, o.codlo, 100 + o.numero} + colunas);
        // The first inspector leaves on the 15th; the second stays to the end of next year.
        designacoes.append(QVariantList{o.numero, 1, d.data(o.mes, 15)});
        designacoes.append(QVariantList{o.numero, 2, QDate(d.exercicio + 1, 12, 31)});
    }
    // The health fund's works of March: no district, a unit of measure the court does not know and
    // no inspector.
    novas.append(QVariantList{14, d.exercicio, Saude, 7, 114, d.data(3, 9),
                              QStringLiteral("REFORMA DO POSTO DE SAÚDE DO SETOR NORTE"), "-16.6702", "-49.2511",
                              "03 - M3", 120, QStringLiteral("RUA DAS ACÁCIAS, 300"), QVariant()});
    d.inserir(QStringLiteral("cadobra"),
              {"numero", "ano", "empresa", "codlo", "sequencial", "data", "descricao", "lat_inicial", "long_inicial",
               "unidade", "quant", "localizacao", "bairro"},
              novas);
    d.inserir(QStringLiteral("cadobrafiscal"), {"numobra", "numfiscal", "dtfim"}, designacoes);
}
