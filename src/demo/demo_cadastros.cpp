// The demo's registers: the client record, the entities with their units and responsible
// persons, and the budget lines of expenditure. The revenue lines come with the revenue.
#include "demo.h"

using namespace DemoEntidades;

namespace {

// Each row ties a unit's codlo to the entity whose budget it carries; both the dotacoes table and
// entidadeDaUnidade look units up by codlo, so each codlo must appear once.
struct Unidade {
    int codlo;
    int empresa;
    // Codes are kept as text so that leading zeros such as "02" reach tabunidade unchanged.
    const char* poder;
    const char* orgao;
    const char* unidade;
    // Names carry accented letters and are converted with QString::fromUtf8 when the rows are
    // built.
    const char* nome;
    const char* codaudesp;
    int codtce;
};

// The codlo values 1 to 8 are the keys that the dotacoes rows refer to.
const Unidade unidades[] = {
    {1, Prefeitura, "02", "01", "001", "GABINETE DO PREFEITO", "01", 1},
    {2, Prefeitura, "02", "02", "001", "SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO", "02", 1},
    {3, Prefeitura, "02", "03", "001", "SECRETARIA MUNICIPAL DE EDUCAÇÃO", "03", 4},
    {4, Prefeitura, "02", "04", "001", "SECRETARIA MUNICIPAL DE OBRAS E URBANISMO", "04", 1},
    {5, Prefeitura, "02", "05", "001", "SECRETARIA MUNICIPAL DE FINANÇAS", "05", 1},
    {6, Camara, "01", "01", "001", "CÂMARA MUNICIPAL", "01", 1},
    {7, Saude, "02", "06", "001", "FUNDO MUNICIPAL DE SAÚDE", "01", 2},
    {8, Fundeb, "02", "07", "001", "FUNDO MUNICIPAL DO FUNDEB", "01", 4},
};

// Budget lines: programme, function, sub-function, project/activity, expenditure class and source.
struct Dotacao {
    // Must name a codlo of unidades, or the line's entity comes out as 0.
    int codlo;
    const char* programa;
    const char* funcao;
    const char* subfuncao;
    const char* projativ;
    // "4" selects the account "322110100" in demoCadastros; any other value selects "331110100".
    const char* categoria;
    int grupo;
    const char* modalidade;
    const char* elemento;
    FonteDemo fonte;
    // Written as dotacao * 1000 * d.escala, so 1800 with an escala of 1 becomes "1800000".
    int dotacao; // thousands
};

// Ficha numbers follow the row order, from 1 for the first row to 19 for the last, so inserting or
// moving a row renumbers every line after it.
const Dotacao dotacoes[] = {
    {1, "0001", "04", "122", "2001", "3", 1, "90", "11", DemoFontes::Livres, 1800},
    {1, "0001", "04", "122", "2002", "3", 3, "90", "39", DemoFontes::Livres, 420},
    {2, "0002", "04", "122", "2003", "3", 1, "90", "11", DemoFontes::Livres, 2600},
    {2, "0002", "04", "122", "2004", "3", 3, "90", "30", DemoFontes::Livres, 650},
    {2, "0002", "04", "122", "2004", "3", 3, "90", "39", DemoFontes::Livres, 900},
    {3, "0003", "12", "361", "2005", "3", 1, "90", "11", DemoFontes::Educacao, 5200},
    {3, "0003", "12", "361", "2006", "3", 3, "90", "30", DemoFontes::Educacao, 1300},
    {3, "0003", "12", "361", "1001", "4", 4, "90", "51", DemoFontes::Educacao, 2100},
    {4, "0004", "15", "451", "1002", "4", 4, "90", "51", DemoFontes::Livres, 3400},
    {4, "0004", "15", "452", "2007", "3", 3, "90", "39", DemoFontes::Livres, 1100},
    {5, "0005", "04", "123", "2008", "3", 1, "90", "11", DemoFontes::Livres, 980},
    {5, "0005", "28", "843", "0001", "3", 2, "90", "21", DemoFontes::Livres, 300},
    {6, "0006", "01", "031", "2009", "3", 1, "90", "11", DemoFontes::Livres, 1500},
    {6, "0006", "01", "031", "2010", "3", 3, "90", "39", DemoFontes::Livres, 380},
    {7, "0007", "10", "301", "2011", "3", 1, "90", "11", DemoFontes::Saude, 4300},
    {7, "0007", "10", "301", "2012", "3", 3, "90", "30", DemoFontes::Saude, 2200},
    {7, "0007", "10", "302", "2013", "3", 3, "90", "39", DemoFontes::Saude, 1700},
    {8, "0008", "12", "361", "2014", "3", 1, "90", "11", DemoFontes::Fundeb60, 6100},
    {8, "0008", "12", "361", "2015", "3", 3, "90", "30", DemoFontes::Fundeb40, 900},
};

// Linear search that returns the empresa of the first unit with the given codlo.
int entidadeDaUnidade(int codlo)
{
    for (const Unidade& u : unidades)
        if (u.codlo == codlo)
            return u.empresa;
    // No unit matched: for example, codlo 9 yields 0.
    return 0;
}

} // namespace

void demoCadastros(Demo& d)
{
    // The exercise year as text, stored in the client record's mexer column.
    const QString ano = QString::number(d.exercicio);
    d.inserir(QStringLiteral("cadcli"), {"mexer", "cod_munic", "est", "pcasp", "nome", "bloqbanco"},
              {{ano, "0217", "GO", "S", QStringLiteral("MUNICÍPIO DE VALE DO TRELM"), "N"}});

    // The ledger's and the journal's locks let each refusal of the control-number window be seen:
    // the city hall's journal is locked through February (March on can be numbered), the
    // council's ledger is posted only through June, the health fund's journal is locked through
    // April and the FUNDEB fund's ledger was never posted.
    d.inserir(
        QStringLiteral("tabempresa"),
        {"empresa", "nome", "tipo", "codaudesp", "cgc", "incorporado", "link_portaltransp", "trava", "travadiario"},
        {
            {Prefeitura, QStringLiteral("PREFEITURA MUNICIPAL DE VALE DO TRELM"), 1, "01", "01.612.345/0001-10", "N",
             "https://transparencia.valedotrelm.go.gov.br", d.data(12, 31), d.data(2, 31)},
            {Camara, QStringLiteral("CÂMARA MUNICIPAL DE VALE DO TRELM"), 2, "02", "02.612.345/0001-20", "N",
             QVariant(), d.data(6, 30), QVariant()},
            {Saude, QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE VALE DO TRELM"), 4, "03", "03.612.345/0001-30",
             QVariant(), "https://transparencia.valedotrelm.go.gov.br/saude", d.data(12, 31), d.data(4, 30)},
            {Fundeb, QStringLiteral("FUNDO MUNICIPAL DE MANUTENÇÃO DO FUNDEB"), 4, "04", "04.612.345/0001-40", "N",
             "https://transparencia.valedotrelm.go.gov.br/fundeb", QVariant(), QVariant()},
            {Previdencia, QStringLiteral("INSTITUTO DE PREVIDÊNCIA DE VALE DO TRELM"), 5, "05", "05.612.345/0001-50",
             "S", QVariant(), QVariant(), QVariant()},
        });

    // Rows are built in the same column order as the names passed to d.inserir below.
    QList<QVariantList> linhas;
    for (const Unidade& u : unidades)
        linhas.append(
            QVariantList{u.codlo, u.poder, u.orgao, u.unidade, QString::fromUtf8(u.nome), u.codaudesp, u.codtce});
    d.inserir(QStringLiteral("tabunidade"), {"codlo", "poder", "orgao", "unidade", "nome", "codaudesp", "codtce"},
              linhas);

    // Reused for the budget lines, so the unit rows must be dropped first or they would be written
    // to desdis as well.
    linhas.clear();
    // Pre-incremented in the loop, so the first line gets ficha 1.
    int ficha = 0;
    for (const Dotacao& t : dotacoes) {
        // Budget lines never take the carried-over commitments' "3211" accounts.
        const QString balco = QString::fromUtf8(qstrcmp(t.categoria, "4") == 0 ? "322110100" : "331110100");
        // The first row gives ficha 1, Prefeitura, codlo 1, balco "331110100" and dotac "1800000"
        // times escala; every line is written with extra "N". The qint64 cast keeps the product of
        // thousands and escala in 64 bits.
        linhas.append(QVariantList{++ficha, entidadeDaUnidade(t.codlo), t.codlo, "N", balco, t.programa, t.funcao,
                                   t.subfuncao, t.projativ, t.categoria, t.grupo, t.modalidade, t.elemento,
                                   t.fonte.fongrupo, t.fonte.foncodigo, t.fonte.vingrupo,
                                   QString::number(qint64(t.dotacao) * 1000 * d.escala)});
    }
    // The column list must keep the order of the values appended at 117.
    d.inserir(QStringLiteral("desdis"),
              {"ficha", "empresa", "codlo", "extra", "balco", "programa", "funcao", "subfuncao", "projativ",
               "categoria", "grupo", "modalidade", "elemento", "fongrupo", "foncodigo", "vingrupo", "dotac"},
              linhas);
}
