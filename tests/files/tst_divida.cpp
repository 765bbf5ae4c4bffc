#include "campos_teste.h"
#include "gerador_teste.h"

#include <QDate>
#include <QTest>

namespace {

// The city hall's units, one of them registered twice under the same key (the second copy, of
// higher codlo, must not repeat a debt), and the creditors: a legal person, a natural person and
// a foreign one.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA MUNICIPAL', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'CAMARA MUNICIPAL', 2, '02');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (1, '02', '01', '001', 'GABINETE', '01');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (4, '02', '04', '001', 'OBRAS', '04');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (5, '02', '05', '001', 'FINANÇAS', '05');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp)
        values (9, '02', '05', '001', 'FINANÇAS (REPETIDA)', '09');
    insert into desfor (codif, nome, estrangeiro, codtip, insmf)
        values (9, 'AGÊNCIA DE FOMENTO DE GOIÁS S.A.', 'N', '01', '56.789.012/0001-39');
    insert into desfor (codif, nome, estrangeiro, codtip, insmf)
        values (3, 'ROBERTO ALVES', 'N', '02', '862.734.910-04');
    insert into desfor (codif, nome, estrangeiro, estrangeiro_doc, codtip)
        values (5, 'SOFTWARE ANDINO S.A.', 'S', 'AR-30-71234567-9', '01');
)";

// The city hall's debts, entered out of code order:
//   7  a contract with an amortisation in January and an update and an amortisation in February
//   3  an instalment plan without movements
//   5  a debt whose unit and creditor are gone, without law, balance or value
//   11 a debt with a movement without amount, movements of no known kind and movements after
//      February
// and the council's debt 20, whose law has five digits, and debt 30 of an entity that is gone.
const char* const kDividas = R"(
    insert into zorgo_dic (coddic, descricao, empresa, poder, orgao, unidade, tplancamento, lei, dtlei, codif,
                           vlsaldoant, vlcontrato)
        values (7, 'FINANCIAMENTO', 1, '02', '05', '001', '03', 12, '2015-06-30', 9, 1000, 5000);
    insert into zorgo_dic (coddic, descricao, empresa, poder, orgao, unidade, tplancamento, lei, dtlei, codif,
                           vlsaldoant, vlcontrato)
        values (3, 'PARCELAMENTO', 1, '02', '01', '001', '06', 1265, '2015-04-14', 3, 300, 420);
    insert into zorgo_dic (coddic, empresa, poder, orgao, unidade, tplancamento, codif)
        values (5, 1, '02', '09', '001', '10', 77);
    insert into zorgo_dic (coddic, empresa, poder, orgao, unidade, tplancamento, lei, dtlei, codif, vlsaldoant,
                           vlcontrato)
        values (11, 1, '02', '04', '001', '05', 1302, null, 3, 200, 200);
    insert into zorgo_dic (coddic, empresa, poder, orgao, unidade, tplancamento, lei, dtlei, codif, vlsaldoant,
                           vlcontrato)
        values (20, 2, '02', '04', '001', '07', 12345, '2016-01-10', 5, 72000, 96000);
    insert into zorgo_dic (coddic, empresa, poder, orgao, unidade, tplancamento, lei, dtlei, codif, vlsaldoant,
                           vlcontrato)
        values (30, 7, '02', '04', '001', '10', 40, '2014-02-01', 9, 50, 50);

    insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (7, '01', '01', 100);
    insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (7, '02', '04', 25.5);
    insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (7, '02', '01', 100);
    insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (5, '02', '01', 5);
    insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (11, '01', '01', null);
    insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (11, '02', '02', 10);
    insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (11, '02', null, 40);
    insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (11, '02', '05', 30);
    insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (11, '03', '03', 7);
    insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (11, '12', '04', 1);
    insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (20, '01', '01', 2000);
)";

// The complement of March for two units of the city hall (the finance office's privatisation
// revenue not filled in), a row of a unit that is gone, one of the council, one of April, and
// one of an entity that is gone.
const char* const kComplementos = R"(
    insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlconcgarantia, vlrecprivat, vlinccontrib,
                           vlincconcinst, vlinscrpninccontr, vlinscrpnincinst)
        values (1, '02', '05', '001', '03', 1500, null, 20.5, 0, 3, 4);
    insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlconcgarantia, vlrecprivat, vlinccontrib,
                           vlincconcinst, vlinscrpninccontr, vlinscrpnincinst)
        values (1, '02', '01', '001', '03', 1, 2, 3, 4, 5, 6);
    insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlconcgarantia)
        values (1, '02', '09', '001', '03', 800);
    insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlconcgarantia)
        values (2, '02', '04', '001', '03', 900);
    insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlconcgarantia)
        values (1, '02', '05', '001', '04', 1400);
    insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlconcgarantia)
        values (7, '02', '04', '001', '03', 700);
)";

struct Credor {
    QString nome;
    QString tipo;
    QString documento;
};
const Credor kAgencia{QStringLiteral("AGÊNCIA DE FOMENTO DE GOIÁS S.A."), QStringLiteral("2"),
                      QStringLiteral("56789012000139")};
const Credor kPessoa{QStringLiteral("ROBERTO ALVES"), QStringLiteral("1"), QStringLiteral("86273491004")};
const Credor kEstrangeiro{QStringLiteral("SOFTWARE ANDINO S.A."), QStringLiteral("3"), QStringLiteral("30712345679")};
const Credor kSemCredor{{}, QStringLiteral("0"), {}};

// Record 10 of DIC from its values: codes, type, law field, law date (DDMMYYYY), creditor, then the
// seven amounts (opening, initial value, amortisations, cancellations, take-overs, updates,
// closing).
QString registroDic(const char* orgao, const char* unidade, const char* tipo, const QString& lei, const char* data,
                    const Credor& c, std::initializer_list<const char*> valores, int linha)
{
    QString r = QStringLiteral("10") + QLatin1StringView(orgao) + QLatin1StringView(unidade) + QLatin1StringView(tipo) +
                n(lei, 8) + QLatin1StringView(data) + s(c.nome, 80) + c.tipo + n(c.documento, 14);
    for (const char* valor : valores)
        r += v(QString::fromLatin1(valor));
    return r + seq(linha);
}

// Record 10 of DCL: the codes and the six amounts.
QString registroDcl(const char* orgao, const char* unidade, std::initializer_list<const char*> valores, int linha)
{
    QString r = QStringLiteral("10") + QLatin1StringView(orgao) + QLatin1StringView(unidade);
    for (const char* valor : valores)
        r += v(QString::fromLatin1(valor));
    return r + seq(linha);
}

ArquivoGerado gerar(AmbienteTeste& amb, const char* codigo, const char* mes, int entidade = 1)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QString::fromLatin1(codigo), QString::fromLatin1(mes), entidade);
}

} // namespace

class TesteDivida : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kBase) + QString::fromUtf8(kDividas) + QString::fromUtf8(kComplementos));
    }

    // Every debt of the entity in code order, whatever its dates. January opens with the balance
    // of the previous exercise as registered, even for a debt that moved in January; February
    // opens with January's movements counted. Movements without amount count as 0, those of no
    // known kind in nothing, and those after the month not at all. A debt whose unit and creditor
    // are gone is still written, with unit 00 and a blank creditor.
    void dic_data()
    {
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("janeiro") << QStringLiteral("01")
                                 << QStringList{
                                        registroDic("01", "01", "06", "12652015", "14042015", kPessoa,
                                                    {"300,00", "420,00", "0,00", "0,00", "0,00", "0,00", "300,00"}, 1),
                                        registroDic("01", "00", "10", "", "00000000", kSemCredor,
                                                    {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}, 2),
                                        registroDic("01", "05", "03", "122015", "30062015", kAgencia,
                                                    {"1000,00", "5000,00", "100,00", "0,00", "0,00", "0,00", "900,00"},
                                                    3),
                                        registroDic("01", "04", "05", "", "00000000", kPessoa,
                                                    {"200,00", "200,00", "0,00", "0,00", "0,00", "0,00", "200,00"}, 4),
                                        trailer(216, 5),
                                    };
        QTest::newRow("fevereiro")
            << QStringLiteral("02")
            << QStringList{
                   registroDic("01", "01", "06", "12652015", "14042015", kPessoa,
                               {"300,00", "420,00", "0,00", "0,00", "0,00", "0,00", "300,00"}, 1),
                   registroDic("01", "00", "10", "", "00000000", kSemCredor,
                               {"0,00", "0,00", "5,00", "0,00", "0,00", "0,00", "-5,00"}, 2),
                   registroDic("01", "05", "03", "122015", "30062015", kAgencia,
                               {"900,00", "5000,00", "100,00", "0,00", "0,00", "25,50", "825,50"}, 3),
                   registroDic("01", "04", "05", "", "00000000", kPessoa,
                               {"200,00", "200,00", "0,00", "10,00", "0,00", "0,00", "190,00"}, 4),
                   trailer(216, 5),
               };
        QTest::newRow("dezembro") << QStringLiteral("12")
                                  << QStringList{
                                         registroDic("01", "01", "06", "12652015", "14042015", kPessoa,
                                                     {"300,00", "420,00", "0,00", "0,00", "0,00", "0,00", "300,00"}, 1),
                                         registroDic("01", "00", "10", "", "00000000", kSemCredor,
                                                     {"-5,00", "0,00", "0,00", "0,00", "0,00", "0,00", "-5,00"}, 2),
                                         registroDic("01", "05", "03", "122015", "30062015", kAgencia,
                                                     {"825,50", "5000,00", "0,00", "0,00", "0,00", "0,00", "825,50"},
                                                     3),
                                         registroDic("01", "04", "05", "", "00000000", kPessoa,
                                                     {"197,00", "200,00", "0,00", "0,00", "0,00", "1,00", "198,00"}, 4),
                                         trailer(216, 5),
                                     };
    }
    void dic()
    {
        QFETCH(QString, mes);
        QFETCH(QStringList, linhas);
        const ArquivoGerado r = gerar(*m_amb, "DIC", qPrintable(mes));
        QCOMPARE(r.nome, QStringLiteral("DIC") + mes + QStringLiteral("17.txt"));
        QCOMPARE(r.linhas, linhas);
        QVERIFY(r.log.empty());
    }

    // A law number of five digits makes the law field nine digits long: the record is written as
    // it comes and the writer logs its length. The foreign creditor is known by its own document.
    void leiDeCincoDigitos()
    {
        const ArquivoGerado r = gerar(*m_amb, "DIC", "02", 2);
        QCOMPARE(r.linhas, (QStringList{
                               registroDic("02", "04", "07", "123452016", "10012016", kEstrangeiro,
                                           {"70000,00", "96000,00", "0,00", "0,00", "0,00", "0,00", "70000,00"}, 1),
                               trailer(216, 2),
                           }));
        QCOMPARE(r.linhas[0].size(), 217);
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("R.0001")});
        QCOMPARE(r.log[0].arquivo, QStringLiteral("DIC0217.txt"));
        QCOMPARE(r.log[0].linha, 1);
        QCOMPARE(r.log[0].tipo, QStringLiteral("E"));
    }

    // The debt of an entity that is gone is written under entity 00.
    void entidadeAusente()
    {
        const ArquivoGerado r = gerar(*m_amb, "DIC", "03", 7);
        QCOMPARE(r.linhas, (QStringList{
                               registroDic("00", "04", "10", "402014", "01022014", kAgencia,
                                           {"50,00", "50,00", "0,00", "0,00", "0,00", "0,00", "50,00"}, 1),
                               trailer(216, 2),
                           }));
        QVERIFY(r.log.empty());
    }

    // One record per complement row of the entity and month, by unit; an amount not filled in is
    // zero. Rows of another entity or month, and a row whose unit or entity is gone, are not sent.
    void dcl_data()
    {
        QTest::addColumn<QString>("mes");
        QTest::addColumn<int>("entidade");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("março") << QStringLiteral("03") << 1
                               << QStringList{
                                      registroDcl("01", "01", {"1,00", "2,00", "3,00", "4,00", "5,00", "6,00"}, 1),
                                      registroDcl("01", "05", {"1500,00", "0,00", "20,50", "0,00", "3,00", "4,00"}, 2),
                                      trailer(90, 3),
                                  };
        QTest::newRow("abril") << QStringLiteral("04") << 1
                               << QStringList{
                                      registroDcl("01", "05", {"1400,00", "0,00", "0,00", "0,00", "0,00", "0,00"}, 1),
                                      trailer(90, 2),
                                  };
        QTest::newRow("mês sem complemento") << QStringLiteral("02") << 1 << QStringList{trailer(90, 1)};
        QTest::newRow("entidade ausente") << QStringLiteral("03") << 7 << QStringList{trailer(90, 1)};
    }
    void dcl()
    {
        QFETCH(QString, mes);
        QFETCH(int, entidade);
        QFETCH(QStringList, linhas);
        const ArquivoGerado r = gerar(*m_amb, "DCL", qPrintable(mes), entidade);
        QCOMPARE(r.nome, QStringLiteral("DCL") + mes + QStringLiteral("17.txt"));
        QCOMPARE(r.linhas, linhas);
        QVERIFY(r.log.empty());
    }
};

QTEST_GUILESS_MAIN(TesteDivida)
#include "tst_divida.moc"
