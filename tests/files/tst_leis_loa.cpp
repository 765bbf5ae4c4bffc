/*
 * Drives the LOA generator over a test database and checks the three law files it writes: LPP for
 * the plan law and its amendments, LDO for the guidelines law with its fiscal targets and revenue
 * schedule, and LOC for the budget law. Each slot builds a fresh AmbienteTeste, inserts the client
 * row and then rows of laws, targets, forecasts or parameters as SQL. It then calls gerarLOA and
 * compares the file name, every line, and the log codes with their type, line, description,
 * problem and solution, plus the progress status. The data-driven slots start from a valid base
 * and spoil one column with an update, so at most one log code is expected.
 */
#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// Every slot inserts this client row first; the expected file names such as LPP17.txt and the
// exercise year assumed by the dates below go with its '2017'.
const char* const kCliente = "insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');";

// A planning law's row; `lei` and the texts as SQL literals ("null" for none).
struct Lei {
    // No default, so every designated initializer must name id; the other members must be given in
    // declaration order.
    int id;
    // modulo and tipoLanc are raw text that lei() quotes itself, unlike the members below, which
    // are written into the SQL as they stand.
    const char* modulo = "PPA";
    const char* tipoLanc = "NV";
    const char* lei = "'123'";
    const char* dtlei = "'2017-06-15'";
    const char* tipopub = "1";
    const char* veicpubl = "'DIÁRIO OFICIAL DO MUNICÍPIO'";
    const char* dtpubl = "'2017-06-16'";
    // "null" means the amendment has no start date; alteracao() gives one.
    const char* dtinialt = "null";
};

// Builds one ppa_cadastro insert. The first arg fills %1 with the id, and the eight-argument arg
// fills %2 to %9 in one pass, so a "%" inside a value is not substituted again. lei and veicpubl
// go through fromUtf8 because they may carry accented text such as the default veicpubl.
QString lei(const Lei& l)
{
    return QStringLiteral("insert into ppa_cadastro (id, modulo, tipo_lanc, lei, dtlei, tipopub, veicpubl, dtpubl, "
                          "dtinialt) values (%1, '%2', '%3', %4, %5, %6, %7, %8, %9);")
        .arg(l.id)
        .arg(QLatin1StringView(l.modulo), QLatin1StringView(l.tipoLanc), QString::fromUtf8(l.lei),
             QLatin1StringView(l.dtlei), QLatin1StringView(l.tipopub), QString::fromUtf8(l.veicpubl),
             QLatin1StringView(l.dtpubl), QLatin1StringView(l.dtinialt));
}

// An amendment of the plan in force since July 2016.
Lei alteracao(int id)
{
    // A row of module "ALT" with launch type "AL". Its law date is 20 June 2016 and it starts on 1
    // July 2016, so it is in force before the 2017 exercise begins.
    return {.id = id,
            .modulo = "ALT",
            .tipoLanc = "AL",
            .lei = "'130'",
            .dtlei = "'2016-06-20'",
            .tipopub = "2",
            .veicpubl = "'JORNAL DO VALE'",
            .dtpubl = "'2016-06-21'",
            .dtinialt = "'2016-07-01'"};
}

// Rebuilds a law record: type (2), number (6), date ddmmyyyy (8), 296 blanks and the line number.
// With the six-wide sequence the layout test requires, that is 2 + 6 + 8 + 296 + 6 = 318, the
// width passed to trailer.
QString registroLei(const char* tipo, const QString& numero, const QString& data, int linha)
{
    return QLatin1StringView(tipo) + numero + data + brancos(296) + seq(linha);
}

// Rebuilds a publication record: type (2), publication type (2), vehicle padded by s to 300, date
// (8) and the line number, again 318 wide.
QString registroPublicacao(const char* tipo, const QString& tipopub, const QString& veiculo, const QString& data,
                           int linha)
{
    return QLatin1StringView(tipo) + tipopub + s(veiculo, 300) + data + seq(linha);
}

// Generates one file of the LOA group by its code (LPP, LDO or LOC) and returns its name, lines,
// log and progress line.
ArquivoGerado gerarLOA(AmbienteTeste& amb, const char* codigo)
{
    return gerarArquivo(amb, QStringLiteral("LOA"), QString::fromLatin1(codigo), {}, 1);
}

// The fiscal targets by their code, and a revenue forecast of one line.
const char* const kMetasECronograma = R"(
    insert into ldo_meta (cod, descricao, vcrra) values (1, 'RECEITA TOTAL', 45000000.00);
    insert into ldo_meta (cod, descricao, vcrra) values (2, 'RECEITAS PRIMÁRIAS', 44000000.00);
    insert into ldo_meta (cod, descricao, vcrra) values (3, 'DESPESA TOTAL', 45500000.00);
    insert into ldo_meta (cod, descricao, vcrra) values (5, 'RESULTADO PRIMÁRIO', 0.004);
    insert into ldo_meta (cod, descricao, vcrra) values (8, 'DÍVIDA CONSOLIDADA LÍQUIDA', 1200000.00);
    insert into prerec (ficha, pjaneiro, pfevereiro, pmarco, pabril, pmaio, pjunho, pjulho, pagosto, psetembro,
                        poutubro, pnovembro, pdezembro)
        values (1, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, null);
    insert into prerec (ficha, pjaneiro, pdezembro) values (2, 1.50, 2.25);
)";

} // namespace

class TesteLeisLOA : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The plan law and the amendments in force when the exercise begins, ordered by their
    // dates; one that begins on 1 January, or of another module, is not written.
    void leiDoPPA()
    {
        // Rows 9 and 12 are plan laws of launch type NV; 4, 5, 6 and 7 are built from alteracao;
        // row 3 belongs to the LDO module.
        AmbienteTeste amb;
        amb.sql(QString::fromLatin1(kCliente));
        // An amendment row moved to module PPA is not written as an amendment.
        Lei outroModulo = alteracao(5);
        outroModulo.modulo = "PPA";
        // An amendment starting on 1 January 2017 is not written.
        Lei noExercicio = alteracao(6);
        noExercicio.dtinialt = "'2017-01-01'";
        // An older amendment (law 125 of 10 May 2015) is written before row 4 because its law date
        // comes first. Its publication record still carries the 21 June 2016 date from alteracao.
        Lei anterior = alteracao(7);
        anterior.lei = "'125'";
        anterior.dtlei = "'2015-05-10'";
        // Row 12 is a second plan law, dated December 2017; record 10 must still carry row 9's law
        // 123.
        amb.sql(lei({.id = 9}) + lei({.id = 3, .modulo = "LDO", .lei = "'999'"}) + lei(alteracao(4)) +
                lei(outroModulo) + lei(noExercicio) + lei(anterior) +
                lei({.id = 12, .lei = "'150'", .dtlei = "'2017-12-01'"}));
        const ArquivoGerado r = gerarLOA(amb, "LPP");
        // Number and date are encoded as in the law records: law '123' of 15 June 2017 becomes
        // "0123" plus the year "17", i.e. "012317", and the date becomes "15062017".
        QCOMPARE(r.nome, QStringLiteral("LPP17.txt"));
        QCOMPARE(r.linhas,
                 (QStringList{
                     registroLei("10", "012317", "15062017", 1),
                     registroPublicacao("11", "01", QStringLiteral("DIÁRIO OFICIAL DO MUNICÍPIO"), "16062017", 2),
                     registroLei("20", "012515", "10052015", 3),
                     registroPublicacao("21", "02", QStringLiteral("JORNAL DO VALE"), "21062016", 4),
                     registroLei("20", "013016", "20062016", 5),
                     registroPublicacao("21", "02", QStringLiteral("JORNAL DO VALE"), "21062016", 6),
                     trailer(318, 7),
                 }));
        // The generator must log nothing for a complete plan and its amendments.
        QVERIFY(r.log.empty());
    }

    // Without a plan law the law's records carry zeros and blanks, and only its absence is logged.
    void semLeiDoPPA()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromLatin1(kCliente));
        // Only a row of another module exists, so the PPA counts as absent.
        amb.sql(lei({.id = 1, .modulo = "LDO"}));
        const ArquivoGerado r = gerarLOA(amb, "LPP");
        // With no plan law the file still has its two law records and a trailer; no amendment
        // records appear.
        QCOMPARE(r.linhas, (QStringList{
                               registroLei("10", "000000", "00000000", 1),
                               registroPublicacao("11", "00", QString(), "00000000", 2),
                               trailer(318, 3),
                           }));
        // L.0003 is the absent law, distinct from L.0004, which is the law present with an empty
        // number.
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("L.0003")});
        const EntradaLog& e = r.log[0];
        QCOMPARE(e.tipo, QStringLiteral("E"));
        QCOMPARE(e.linha, 1);
        QCOMPARE(e.descricao, QStringLiteral("Lei do PPA inválida"));
        QCOMPARE(e.problema, QStringLiteral("A Lei do PPA não foi informada"));
        QCOMPARE(e.solucao,
                 QStringLiteral("Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei do PPA\" e informe"));
    }

    // Each value of the plan law or of an amendment that is missing (no character at all: blanks
    // are a value), and each number of more than four characters.
    void verificacoesDasLeis_data()
    {
        // One row per check. The column is updated on the amendment (id 2) when daAlteracao is
        // set, otherwise on the plan law (id 1). An empty codigo means no log is expected.
        QTest::addColumn<bool>("daAlteracao");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("problema");
        // Null code, description and problem in a case mean no log; fromLatin1 and fromUtf8 turn
        // them into null strings, which the test slot treats as empty.
        const struct {
            const char* nome;
            bool alteracao;
            const char* coluna;
            const char* valor;
            const char* codigo;
            const char* descricao;
            const char* problema;
        } casos[] = {
            {"lei sem número", false, "lei", "''", "L.0004", "Lei do PPA inválida", "A Lei do PPA não foi informada"},
            {"lei sem data", false, "dtlei", "null", "L.0005", "Data da Lei do PPA inválida",
             "A Data da Lei do PPA não foi informada"},
            {"lei sem tipo de publicação", false, "tipopub", "null", "L.0006",
             "Tipo de Publicação da Lei do PPA inválido", "O Tipo de Publicação da Lei do PPA não foi informado"},
            {"lei sem veículo", false, "veicpubl", "null", "L.0007", "Veículo de Publicação da Lei do PPA inválido",
             "O Veículo de Publicação da Lei do PPA não foi informado"},
            {"lei com veículo em branco", false, "veicpubl", "'   '", nullptr, nullptr, nullptr},
            {"lei sem data de publicação", false, "dtpubl", "null", "L.0008",
             "Data da Lei de Publicação da Lei do PPA inválida",
             "A Data da Lei de Publicação da Lei do PPA não foi informada"},
            {"lei de cinco caracteres", false, "lei", "'123-A'", "L.0009", "Lei do PPA inválida",
             "O número da lei deve possuir apenas 4 digitos"},
            {"alteração sem número", true, "lei", "null", "L.0010", "Lei de Alteração do PPA inválida",
             "O número da Lei de Alteração do PPA não foi informada"},
            {"alteração sem data", true, "dtlei", "null", "L.0011", "Data de Lei de Alteração do PPA inválida",
             "A Data da Lei de Alteração do PPA não foi informada"},
            {"alteração sem tipo de publicação", true, "tipopub", "null", "L.0012",
             "Tipo de Publicação da Lei de Alteração do PPA inválido",
             "O Tipo de Publicação da Lei de Alteração do PPA não foi informado"},
            {"alteração sem veículo", true, "veicpubl", "''", "L.0013",
             "Veículo de Publicação Lei de Alteração do PPA inválida",
             "O Veículo de Publicação da Lei de Alteração do PPA não foi informada"},
            {"alteração sem data de publicação", true, "dtpubl", "null", "L.0014",
             "Data de Publicação da Lei de Alteração do PPA inválida",
             "A Data de Publicação da Lei de Alteração do PPA não foi informada"},
            {"alteração de cinco caracteres", true, "lei", "'130/6'", "L.0015", "Lei de Alteração do PPA inválida",
             "O número da Lei de Alteração do PPA deve possuir apenas 4 digitos"},
        };
        for (const auto& c : casos)
            QTest::newRow(c.nome) << c.alteracao << QString::fromLatin1(c.coluna) << QString::fromLatin1(c.valor)
                                  << QString::fromLatin1(c.codigo) << QString::fromUtf8(c.descricao)
                                  << QString::fromUtf8(c.problema);
    }
    void verificacoesDasLeis()
    {
        QFETCH(bool, daAlteracao);
        QFETCH(QString, coluna);
        QFETCH(QString, valor);
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        QFETCH(QString, problema);
        AmbienteTeste amb;
        amb.sql(QString::fromLatin1(kCliente));
        // The base is one valid plan law and one valid amendment, giving five lines: 10, 11, 20,
        // 21 and the trailer.
        amb.sql(lei({.id = 1}) + lei(alteracao(2)));
        // The value is spliced in as SQL, so the case values carry their own quotes or the word
        // null.
        amb.sql(QStringLiteral("update ppa_cadastro set %1 = %2 where id = %3;")
                    .arg(coluna, valor, daAlteracao ? QStringLiteral("2") : QStringLiteral("1")));
        const ArquivoGerado r = gerarLOA(amb, "LPP");
        // A failed check still writes every record.
        QCOMPARE(r.linhas.size(), 5);
        // The case with the vehicle set to blanks ends here: blanks count as a value and are not
        // logged.
        if (codigo.isEmpty()) {
            QVERIFY(r.log.empty());
            return;
        }
        QCOMPARE(r.codigosLog(), QStringList{codigo});
        const EntradaLog& e = r.log[0];
        QCOMPARE(e.tipo, QStringLiteral("E"));
        QCOMPARE(e.linha, daAlteracao ? 3 : 1);
        QCOMPARE(e.descricao, descricao);
        QCOMPARE(e.problema, problema);
        QCOMPARE(e.solucao,
                 daAlteracao ? QStringLiteral("Entre no \"Módulo PPA e clique no menu Alterações > 01 - \"Alterações\" "
                                              "clique no botão \"Cad.Lei\" e informe")
                             : QStringLiteral("Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei do PPA\" e "
                                              "informe"));
    }

    // A number kept with its year is taken by its digits: too many for the court's field, the
    // record comes out longer and the writer logs it too; the file goes on.
    void numeroComAno()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromLatin1(kCliente));
        // The number is stored with its year; the check counts the stored text, so "12/2017" with
        // its seven characters exceeds four.
        amb.sql(lei({.id = 1, .lei = "'12/2017'"}));
        const ArquivoGerado r = gerarLOA(amb, "LPP");
        QCOMPARE(r.linhas.size(), 3);
        // Only the digits are kept: "122017" plus the year "17" gives "12201717", eight characters
        // in a six-wide field, so this record is two characters longer than 318.
        QCOMPARE(r.linhas[0], QStringLiteral("10") + "12201717" + "15062017" + brancos(296) + seq(1));
        // L.0009 comes from the law's check and R.0001 from the record writer; the file is still
        // produced.
        QCOMPARE(r.codigosLog(), (QStringList{"L.0009", "R.0001"}));
        // The trailer keeps its own 318 width and the line number 3, so the long record does not
        // shift the count.
        QCOMPARE(r.linhas[2], trailer(318, 3));
    }

    // The guidelines law, its fiscal targets (a missing one and one that rounds to zero are
    // warnings at the targets' record) and the revenue schedule two months a field.
    void ldo()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromLatin1(kCliente));
        // Two guidelines-module laws and one plan law. Only row 4's law 1440 of 1 July 2016,
        // published on 2 July, is expected in record 10.
        amb.sql(lei({.id = 4, .modulo = "LDO", .lei = "'1440'", .dtlei = "'2016-07-01'", .dtpubl = "'2016-07-02'"}) +
                lei({.id = 8, .modulo = "LDO", .lei = "'1441'"}) + lei({.id = 2}));
        amb.sql(QString::fromUtf8(kMetasECronograma));
        const ArquivoGerado r = gerarLOA(amb, "LDO");
        QCOMPARE(r.nome, QStringLiteral("LDO17.txt"));
        // Record 20 holds five targets of 15 characters: code 1, code 3, code 5 (0.004 rounds to
        // "0,00"), a missing target as "0,00" and code 8; code 2 is not written. Then 235 blanks
        // follow, so 2 + 75 + 235 + 6 = 318.
        QCOMPARE(r.linhas,
                 (QStringList{
                     registroLei("10", "144016", "01072016", 1),
                     registroPublicacao("11", "01", QStringLiteral("DIÁRIO OFICIAL DO MUNICÍPIO"), "02072016", 2),
                     QStringLiteral("20") + v("45000000,00", 15) + v("45500000,00", 15) + v("0,00", 15) +
                         v("0,00", 15) + v("1200000,00", 15) + brancos(235) + seq(3),
                     QStringLiteral("21") + v("301,50", 15) + v("700,00", 15) + v("1100,00", 15) + v("1500,00", 15) +
                         v("1900,00", 15) + v("1102,25", 15) + brancos(220) + seq(4),
                     trailer(318, 5),
                 }));
        QCOMPARE(r.codigosLog(), (QStringList{"L.0029", "L.0030"}));
        for (const EntradaLog& e : r.log) {
            QCOMPARE(e.tipo, QStringLiteral("A"));
            QCOMPARE(e.linha, 3);
            QCOMPARE(e.descricao, QStringLiteral("Metas Fiscal LDO"));
            QCOMPARE(e.solucao,
                     QStringLiteral("Entre no Módulo PPA e clique no menu \"LDO > 05 - Digitação da LDO\" e informe"));
        }
        QCOMPARE(r.log[0].problema,
                 QStringLiteral("Valor do Resultado Primário não foi informado para o Exercício Atual"));
        QCOMPARE(r.log[1].problema,
                 QStringLiteral("Valor do Resultado Nominal não foi informado para o Exercício Atual"));
        // Warnings alone yield this status, not an error count.
        QCOMPARE(r.linhaProgresso.status, QStringLiteral("COM ADVERTÊNCIA!"));
    }

    // Without guidelines law, targets or forecast: the law's error, five warnings and the
    // schedule's error at its own record.
    void ldoVazia()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromLatin1(kCliente));
        // A forecast of 0.001 and 0 sums to zero in every field, so the schedule counts as not
        // calculated.
        amb.sql(QStringLiteral("insert into prerec (ficha, pjaneiro, pdezembro) values (1, 0.001, 0);"));
        const ArquivoGerado r = gerarLOA(amb, "LDO");
        QCOMPARE(r.linhas.size(), 5);
        // Six zero fields of 15 characters plus 220 blanks keep the 318 width.
        QCOMPARE(r.linhas[3], QStringLiteral("21") + v("0,00", 15).repeated(6) + brancos(220) + seq(4));
        // L.0020 is the missing law (an error). L.0027 to L.0031 are the five target warnings.
        // L.0032, last, is the schedule's error.
        QCOMPARE(r.codigosLog(), (QStringList{"L.0020", "L.0027", "L.0028", "L.0029", "L.0030", "L.0031", "L.0032"}));
        const EntradaLog& cronograma = r.log.back();
        QCOMPARE(cronograma.tipo, QStringLiteral("E"));
        QCOMPARE(cronograma.linha, 4);
        QCOMPARE(cronograma.descricao, QStringLiteral("Cronograma de Arrecadação"));
        QCOMPARE(cronograma.problema, QStringLiteral("O cronograma de Arrecadação não foi calculado"));
        QCOMPARE(cronograma.solucao, QStringLiteral("Entre no \"Módulo Orçamento e clique no menu \"03 - Cronograma > "
                                                    "03.02 - Previsão de Arrecdação\" e informe"));
        QCOMPARE(r.log.front().solucao,
                 QStringLiteral("Entre no \"Módulo PPA e clique no menu LDO > 02 - Lei LDO\" e informe"));
        // Only L.0020 and L.0032 are of type E, hence two errors; the warnings are not counted.
        QCOMPARE(r.linhaProgresso.status, QStringLiteral("2 ERROS!"));
    }

    // The checks of the guidelines law, each with its own solution.
    void verificacoesDaLDO_data()
    {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("solucao");
        // The expected solutions differ in menu and quoting from check to check and are compared
        // verbatim.
        const QString ldo = QStringLiteral("Entre no \"Módulo PPA e clique no menu LDO > 02 - Lei LDO\" e informe");
        const QString ppa = QStringLiteral("Entre no \"Módulo PPA e clique no menu PPA > 02 - Lei LDO\" e informe");
        QTest::newRow("número") << "lei = null"
                                << "L.0021" << ppa;
        QTest::newRow("data") << "dtlei = null"
                              << "L.0022" << ldo;
        QTest::newRow("tipo de publicação") << "tipopub = null"
                                            << "L.0023" << ppa;
        QTest::newRow("veículo") << "veicpubl = ''"
                                 << "L.0024" << ldo;
        QTest::newRow("data de publicação")
            << "dtpubl = null"
            << "L.0025" << QStringLiteral("Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei LDO e informe");
        QTest::newRow("número longo") << "lei = '1440A'"
                                      << "L.0026"
                                      << QStringLiteral(
                                             "Entre no \"Módulo PPA e clique no menu LDO > 02 - \"Lei LDO\" e informe");
    }
    void verificacoesDaLDO()
    {
        QFETCH(QString, ajuste);
        QFETCH(QString, codigo);
        QFETCH(QString, solucao);
        AmbienteTeste amb;
        amb.sql(QString::fromLatin1(kCliente));
        amb.sql(lei({.id = 4, .modulo = "LDO", .lei = "'1440'"}));
        amb.sql(QString::fromUtf8(kMetasECronograma));
        // Code 5 set to 1 and code 6 added with a negative value silence both target warnings.
        // Then the only logged code is the one caused by the law's column in ajuste.
        amb.sql(QStringLiteral("update ldo_meta set vcrra = 1 where cod = 5;"
                               "insert into ldo_meta (cod, vcrra) values (6, -10);"
                               "update ppa_cadastro set %1;")
                    .arg(ajuste));
        const ArquivoGerado r = gerarLOA(amb, "LDO");
        // Exactly one code is expected, so a second log entry from the base data would fail every
        // row.
        QCOMPARE(r.codigosLog(), QStringList{codigo});
        QCOMPARE(r.log[0].solucao, solucao);
    }

    // The budget law's number as the suite keeps it with its year, its percentages and its
    // publication; a missing percentage is a warning.
    void loc()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromLatin1(kCliente));
        // Two parameter rows; the expected records come only from id 2, and row 3's law 9999 must
        // not appear.
        amb.sql(QStringLiteral(R"(
            insert into paramorc (id, lei, dtlei, perce, percopcredaro, percopcredint, tipopub_loa, local_publicacao,
                                  dtpublicacao)
                values (2, '1450', '2016-12-15', 20, 10.5, null, 1, 'DIÁRIO OFICIAL DO MUNICÍPIO', '2016-12-16');
            insert into paramorc (id, lei, dtlei) values (3, '9999', '2016-01-01');
        )"));
        const ArquivoGerado r = gerarLOA(amb, "LOC");
        QCOMPARE(r.nome, QStringLiteral("LOC17.txt"));
        // Record 10 is type (2), law "1450" with year "16" (6), date (8), three percentages as
        // "000,00" (6 each), 278 blanks and the line number: 2 + 6 + 8 + 18 + 278 + 6 = 318. So 20
        // becomes "020,00", 10.5 becomes "010,50" and the null becomes "000,00".
        QCOMPARE(r.linhas, (QStringList{
                               QStringLiteral("10") + "145016" + "15122016" + "020,00" + "010,50" + "000,00" +
                                   brancos(278) + seq(1),
                               QStringLiteral("11") + "01" + s(QStringLiteral("DIÁRIO OFICIAL DO MUNICÍPIO"), 300) +
                                   "16122016" + seq(2),
                               trailer(318, 3),
                           }));
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("L.0035")});
        const EntradaLog& e = r.log[0];
        QCOMPARE(e.tipo, QStringLiteral("A"));
        QCOMPARE(e.linha, 1);
        QCOMPARE(e.descricao, QStringLiteral("Parâmetros Orçamentário"));
        QCOMPARE(e.problema,
                 QStringLiteral("Percentual para autorização de Operações de Crédito Interna não informado"));
        QCOMPARE(e.solucao, QStringLiteral("Entre no \"Módulo Orçamento e clique no menu \"07 - Parâmetros > 07.02 - "
                                           "Orçamentário\" e informe"));
        QCOMPARE(r.linhaProgresso.status, QStringLiteral("COM ADVERTÊNCIA!"));
    }

    // Each parameter the budget law's records need, missing or blank.
    void verificacoesDaLOC_data()
    {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("problema");
        QTest::newRow("suplementação")
            << "perce = null"
            << "L.0033"
            << "Percentual para autorização de abertura de crédito suplementar não informado";
        QTest::newRow("antecipação de receita")
            << "percopcredaro = null"
            << "L.0034"
            << "Percentual para autorização de Operações de Crédito por Antecipação de Receita não informado";
        QTest::newRow("crédito interno") << "percopcredint = null"
                                         << "L.0035"
                                         << "Percentual para autorização de Operações de Crédito Interna não informado";
        QTest::newRow("tipo de publicação") << "tipopub_loa = null"
                                            << "L.0036"
                                            << "Tipo de Publicação da Lei Orçamentária não informado";
        // Here a blank publication place is logged as missing, unlike the blank vehicle of the
        // plan law.
        QTest::newRow("local em branco") << "local_publicacao = '  '"
                                         << "L.0037"
                                         << "Local de Publicação da Lei Orçamentária não informado";
        QTest::newRow("data de publicação") << "dtpublicacao = null"
                                            << "L.0038"
                                            << "Data de Publicação da Lei Orçamentária não informado";
        // A zero percentage is a value and logs nothing.
        QTest::newRow("percentual zero") << "perce = 0" << QString() << QString();
    }
    void verificacoesDaLOC()
    {
        QFETCH(QString, ajuste);
        QFETCH(QString, codigo);
        QFETCH(QString, problema);
        AmbienteTeste amb;
        amb.sql(QString::fromLatin1(kCliente));
        amb.sql(QStringLiteral(R"(
            insert into paramorc (id, lei, dtlei, perce, percopcredaro, percopcredint, tipopub_loa, local_publicacao,
                                  dtpublicacao)
                values (1, '1450', '2016-12-15', 20, 10, 5, 1, 'DIÁRIO OFICIAL', '2016-12-16');
        )"));
        // The base row is complete; ajuste spoils one column, or sets perce to 0 in the last case.
        amb.sql(QStringLiteral("update paramorc set %1;").arg(ajuste));
        const ArquivoGerado r = gerarLOA(amb, "LOC");
        // Missing parameters are warnings, so all three lines are always written.
        QCOMPARE(r.linhas.size(), 3);
        if (codigo.isEmpty()) {
            QVERIFY(r.log.empty());
            return;
        }
        QCOMPARE(r.codigosLog(), QStringList{codigo});
        QCOMPARE(r.log[0].problema, problema);
        QCOMPARE(r.log[0].tipo, QStringLiteral("A"));
    }

    // Without the budget's parameters: every warning, the records in zeros and blanks.
    void locSemParametros()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromLatin1(kCliente));
        const ArquivoGerado r = gerarLOA(amb, "LOC");
        QCOMPARE(r.linhas, (QStringList{
                               QStringLiteral("10") + "000000" + "00000000" + "000,00" + "000,00" + "000,00" +
                                   brancos(278) + seq(1),
                               QStringLiteral("11") + "00" + brancos(300) + "00000000" + seq(2),
                               trailer(318, 3),
                           }));
        // With no parameter row at all, each of the six parameter checks logs its warning in code
        // order.
        QCOMPARE(r.codigosLog(), (QStringList{"L.0033", "L.0034", "L.0035", "L.0036", "L.0037", "L.0038"}));
    }
};

QTEST_GUILESS_MAIN(TesteLeisLOA)
#include "tst_leis_loa.moc"
