// The demo's responsible persons of every kind, the payroll commitments of every month and the
// extra-budget accounts that give the budget units their movement.
#include "demo.h"

using namespace DemoEntidades;

namespace {

// One responsible person as written to the responsaveis table; the digit that opens tipo decides
// whether the row also gets CRC or OAB columns.
struct Pessoa {
    int empresa;
    const char* tipo;
    const char* cpf;
    const char* nome;
    const char* cargo;
    const char* endereco;
    // Zero means the address has no street number and is written as null.
    int numero;
    int escolaridade;
    // When true, the term ends the day before its second anniversary instead of at the end of the
    // four years.
    bool meioMandato; // the council's presidency changes halfway through the term
};

// Rows are numbered by position from 1, and that number also builds each person's phone and
// e-mail; reordering the table changes both.
const Pessoa pessoas[] = {
    {Prefeitura, "1 - GESTOR", "111.444.777-35", "JOÃO BATISTA DE ALMEIDA", "PREFEITO MUNICIPAL", "RUA DAS FLORES", 100,
     8, false},
    {Prefeitura, "2 - ORDENADOR DE DESPESA", "529.982.247-25", "HELENA MARQUES DA SILVA",
     "SECRETÁRIA MUNICIPAL DE FINANÇAS", "RUA DOS IPÊS", 31, 8, false},
    {Prefeitura, "3 - ORDENADOR DE DESPESA POR DELEGAÇÃO", "153.509.460-56", "RICARDO NUNES PRADO",
     "SECRETÁRIO MUNICIPAL DE ADMINISTRAÇÃO", "AVENIDA BRASIL", 1200, 7, false},
    {Prefeitura, "4 - CONTADOR", "098.765.432-98", "PAULO ROBERTO DIAS", "CONTADOR", "RUA DO COMÉRCIO", 55, 8, false},
    {Prefeitura, "5 - CONTROLE INTERNO", "321.654.987-91", "LUCIANA MOURA COSTA", "CONTROLADORA INTERNA",
     "RUA 7 DE SETEMBRO", 12, 8, false},
    {Prefeitura, "6 - ASSESSOR JURÍDICO", "741.852.963-08", "MARCOS VINÍCIUS REIS", "PROCURADOR DO MUNICÍPIO",
     "RUA DA MATRIZ", 0, 8, false},
    {Camara, "1 - GESTOR", "222.555.888-46", "MARIA APARECIDA SOUZA", "PRESIDENTE DA CÂMARA", "AVENIDA GOIÁS", 250, 7,
     true},
    {Camara, "4 - CONTADOR", "456.123.789-62", "SÉRGIO LUÍS TAVARES", "CONTADOR DA CÂMARA", "RUA DA PAZ", 8, 8, false},
    {Saude, "1 - GESTOR", "333.666.999-57", "CARLOS EDUARDO PEREIRA", "SECRETÁRIO MUNICIPAL DE SAÚDE",
     "RUA DO HOSPITAL", 15, 8, false},
    {Fundeb, "1 - GESTOR", "444.777.000-68", "ANA LÚCIA FERREIRA", "SECRETÁRIA MUNICIPAL DE EDUCAÇÃO", "RUA DA ESCOLA",
     40, 8, false},
};

} // namespace

// Needs the expenditure lines already in desdis, because the payroll reads them; with no group-1
// lines, no payroll commitment is written.
void demoIdentificacao(Demo& d)
{
    // Terms of office run from January of the election's following year for four years.
    const QDate posse(d.exercicio - (d.exercicio - 2017 + 400) % 4, 1, 1);
    // The +400 keeps the remainder non-negative for years before 2017; for example, year 2023
    // gives (2023-2017+400)%4 = 2, so the term runs from 2021-01-01 to 2024-12-31, and 2015 gives
    // 398%4 = 2, so it starts in 2013.
    const QDate fimMandato(posse.year() + 3, 12, 31);
    QList<QVariantList> linhas;
    int codigo = 0;
    for (const Pessoa& p : pessoas) {
        // A type opening with "4" gets the CRC number and state, one opening with "6" gets the OAB
        // number and state, and either one gets provimento 1.
        const bool contador = QByteArrayView(p.tipo).startsWith("4");
        const bool juridico = QByteArrayView(p.tipo).startsWith("6");
        // Values follow the column list given to inserir below, 23 in all; codigo 1 gets phone
        // "36211001" and e-mail "pessoa1@…".
        linhas.append(QVariantList{++codigo,
                                   p.empresa,
                                   QString::fromUtf8(p.tipo),
                                   p.cpf,
                                   QString::fromUtf8(p.nome),
                                   QString::fromUtf8(p.cargo),
                                   QString::fromUtf8(p.endereco),
                                   p.numero ? QVariant(p.numero) : QVariant(),
                                   "CENTRO",
                                   "VALE DO TRELM",
                                   "GO",
                                   "75800-000",
                                   "64",
                                   QStringLiteral("3621%1").arg(1000 + codigo),
                                   QStringLiteral("pessoa%1@valedotrelm.go.gov.br").arg(codigo),
                                   contador ? QVariant("GO-012345/O") : QVariant(),
                                   contador ? QVariant("GO") : QVariant(),
                                   juridico ? QVariant("12345") : QVariant(),
                                   juridico ? QVariant("GO") : QVariant(),
                                   contador || juridico ? QVariant(1) : QVariant(),
                                   p.escolaridade,
                                   posse,
                                   p.meioMandato ? posse.addYears(2).addDays(-1) : fimMandato});
    }
    d.inserir(QStringLiteral("responsaveis"),
              {"codigo", "empresa",   "tipo_resp", "cpf",        "nome",         "cargo",       "endereco", "numero",
               "bairro", "municipio", "estado",    "cep",        "dddfone",      "fone",        "email",    "crc",
               "uf_crc", "oab",       "ufoab",     "provimento", "escolaridade", "data_inicio", "data_fim"},
              linhas);

    // Payroll: every month, one commitment per personnel budget line (more at larger scales).
    ConjuntoDados pessoal;
    // Only group-1 (personnel) budget lines, in ficha order, so commitments are generated in the
    // same order on every run.
    pessoal.abrir(d.db,
                  QStringLiteral("select ficha, empresa, codlo, dotac from desdis where grupo = 1 order by ficha"));
    Insercao folhas(d, QStringLiteral("despes"),
                    {"pkemp", "ficha", "nempg", "datae", "vadem", "categoria", "grupo", "modalidade", "elemento",
                     "desdobro", "codlo_ant", "tpem"});
    for (int mes = 1; mes <= 12; ++mes) {
        for (const Linha l : pessoal) {
            const int empresa = int(l["empresa"].inteiro());
            // d.escala commitments per line each month; the day is 5 plus folha%20, so it stays
            // between the 5th and the 24th.
            for (int folha = 0; folha < d.escala; ++folha) {
                // The allocation in cents is split thirteen ways and then by scale; for example,
                // 130000.00 gives 13,000,000 cents, /13 = 1,000,000, and at scale 2 that is
                // 500,000 each, so twelve months use about 12/13 of the line before the random
                // shift of up to ±50.00.
                const qint64 centavos = l["dotac"].decimal().comCasas(2).mantissa / 13 / d.escala;
                // Commitment numbers run on their own per entity through the key
                // "nempg-<empresa>"; the amount's decimal comma becomes a dot, and every payroll
                // commitment gets the same fixed classification and type "OR".
                folhas.inserir(QVariantList{d.proximoId(QStringLiteral("despes")), l["ficha"].inteiro(),
                                            d.proximoId(QStringLiteral("nempg-%1").arg(empresa)),
                                            d.data(mes, 5 + folha % 20),
                                            Decimal{centavos + d.rng.entre(-5000, 5000), 2}.texto().replace(u',', u'.'),
                                            "3", "1", "90", "11", "01", l["codlo"].inteiro(), "OR"});
            }
        }
    }
    // Called once, after every month's rows have been handed to folhas.
    folhas.gravar();

    // Extra-budget accounts of the city hall: withholdings kept by the finance unit, with their
    // court classification, and the transfers it makes to other entities, which the court
    // classifies by the entity that receives them.
    d.inserir(QStringLiteral("extra"),
              {"extra", "empresa", "codlo_ex", "balco", "descricao", "tipo_tce", "subtipo_tce", "seq_tce"},
              {
                  {1, Prefeitura, 5, "218810101", QStringLiteral("INSS RETIDO DE TERCEIROS"), "01", "002", "001"},
                  {2, Prefeitura, 5, "218810102", QStringLiteral("IRRF RETIDO NA FONTE"), "01", "001", "001"},
                  {3, Prefeitura, 2, "323710100", QStringLiteral("TRANSFERÊNCIA FINANCEIRA CONCEDIDA"), QVariant(),
                   QVariant(), QVariant()},
              });
}
