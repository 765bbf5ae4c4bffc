/*
 * Checks the SQL that turns a bank account's sub-accounts into the court's five-part account key:
 * banco, agencia, conta, dvconta and tipoconta. initTestCase writes one account with its bank
 * details and one sub-account per kCasos entry, numbered from 1 in table order. It then opens one
 * dataset holding every key, which chave filters per data row. The other tests open their own
 * datasets: for column names with a suffix, for the DadosAusentes modes on an account that lacks
 * details, and for sqlTipoContaTCE applied to plain expressions.
 */
#include "base_teste.h"
#include "conjunto_dados.h"
#include "conta_bancaria.h"

#include <QTest>
#include <memory>

namespace {

// Sub-accounts of one bank account, by court account code, and what the court's key makes of
// each: banco, agencia, conta, dvconta, tipoconta.
const struct {
    // Names the data row that chave_data builds for this case.
    const char* caso;
    const char* balcoTce; // nullptr: missing
    // Expected texts in key order, compared against the columns of the same names.
    const char* chave[5];
} kCasos[] = {
    {"caixa", "111110101", {"999", "9999", "999999999999", "9", "03"}},
    {"caixa, só o prefixo", "1111101", {"999", "9999", "999999999999", "9", "03"}},
    {"vinculada 114110901", "114110901", {"888", "8888", "114110901", "8", "04"}},
    {"vinculada 114110902", "114110902", {"888", "8888", "114110902", "8", "04"}},
    {"vinculada 114111201", "114111201", {"888", "8888", "114111201", "8", "04"}},
    {"vinculada 114111301", "114111301", {"888", "8888", "114111301", "8", "04"}},
    {"vinculada 111115001", "111115001", {"888", "8888", "111115001", "8", "04"}},
    // Only the listed codes themselves are linked deposits; a longer code is a "114" account.
    {"mais longa que a vinculada", "1141109010", {"777", "7777", "1141109010", "7", "04"}},
    {"aplicação 114", "114110501", {"777", "7777", "114110501", "7", "01"}},
    {"aplicação 111115003", "111115003", {"777", "7777", "111115003", "7", "05"}},
    {"aplicação 111115003, mais longa", "1111150031", {"777", "7777", "1111150031", "7", "05"}},
    // The longer prefixes listed before "1141109" win over it.
    {"114110904 antes de 1141109", "114110904", {"777", "7777", "114110904", "7", "05"}},
    {"114110905 antes de 1141109", "114110905", {"777", "7777", "114110905", "7", "05"}},
    {"114110906 antes de 1141109", "114110906", {"777", "7777", "114110906", "7", "05"}},
    {"114110907 antes de 1141109", "114110907", {"777", "7777", "114110907", "7", "05"}},
    {"114110908 antes de 1141109", "114110908", {"777", "7777", "114110908", "7", "05"}},
    {"1141109", "114110903", {"777", "7777", "114110903", "7", "02"}},
    {"1141110", "114111002", {"777", "7777", "114111002", "7", "05"}},
    {"114111101", "114111101", {"777", "7777", "114111101", "7", "05"}},
    {"114111401", "114111401", {"777", "7777", "114111401", "7", "02"}},
    // "111115001" and "111115003" come before "1111150"; other investments keep their bank.
    {"1111150", "111115002", {"237", "0456", "7788", "X", "02"}},
    {"banco", "111110201", {"237", "0456", "7788", "X", "01"}},
    {"quase caixa", "111110", {"237", "0456", "7788", "X", "01"}},
    {"sem código", nullptr, {"237", "0456", "7788", "X", "01"}},
};

} // namespace

// Holds one test database and one open dataset of keys for the whole run; the data-driven chave
// slot reads that dataset rather than querying again.
class TesteContaBancaria : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_base = std::make_unique<BaseTeste>();
        // Account 1's bank fields '237', '0456', '7788' and 'X' are what every case without a
        // fixed bank expects, such as "banco" and "sem código".
        QString script = QStringLiteral("insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml) "
                                        "values (1, '237', '0456', '7788', 'X');");
        // This counter and the one in chave_data both start at 0, pre-increment and walk kCasos in
        // the same order, so "caixa" gets contad 1 and "sem código" gets 24 in both places.
        int contad = 0;
        for (const auto& c : kCasos)
            script += QStringLiteral("insert into descon_detalhe (conta, contad, balco_tce) values (1, %1, %2);")
                          .arg(++contad)
                          .arg(c.balcoTce ? QStringLiteral("'%1'").arg(QLatin1StringView(c.balcoTce))
                                          : QStringLiteral("null"));
        // Runs the account and all its sub-accounts as one script before the dataset below is
        // opened on them.
        m_base->sql(script);
        // The key's columns come from sqlChaveContaTCE with the aliases this query gives its
        // tables; ordering by contad keeps the rows in the same order as kCasos.
        m_chaves.abrir(m_base->db(),
                       QStringLiteral("select dd.contad, %1 from descon_detalhe dd join descon c on c.conta = dd.conta "
                                      "order by dd.contad")
                           .arg(sqlChaveContaTCE(QStringLiteral("dd"), QStringLiteral("c")).colunas()));
    }

    void chave_data()
    {
        QTest::addColumn<int>("contad");
        QTest::addColumn<QStringList>("esperada");
        int contad = 0;
        for (const auto& c : kCasos)
            QTest::newRow(c.caso) << ++contad
                                  << QStringList{QString::fromLatin1(c.chave[0]), QString::fromLatin1(c.chave[1]),
                                                 QString::fromLatin1(c.chave[2]), QString::fromLatin1(c.chave[3]),
                                                 QString::fromLatin1(c.chave[4])};
    }
    // Filters the shared dataset to the sub-account that has this row's contad; a count of 1 shows
    // the join gives exactly one row for it.
    void chave()
    {
        QFETCH(int, contad);
        QFETCH(QStringList, esperada);
        m_chaves.filtrar({"contad"}, {contad});
        QCOMPARE(m_chaves.quantidade(), 1);
        const Linha l = m_chaves.primeira();
        QCOMPARE((QStringList{l["banco"], l["agencia"], l["conta"], l["dvconta"], l["tipoconta"]}), esperada);
    }

    // Files that report two accounts on one line name the key's columns apart.
    void colunasComSufixo()
    {
        ConjuntoDados c;
        c.abrir(
            m_base->db(),
            QStringLiteral("select %1 from descon_detalhe dd join descon c on c.conta = dd.conta where dd.contad = 1")
                .arg(sqlChaveContaTCE().colunas(QStringLiteral("Origem"))));
        // Sub-account 1 is the "caixa" case, so its bank is 999 and its type is 03 even though
        // account 1's own bank is 237.
        QCOMPARE(c[0]["bancoOrigem"].texto(), QStringLiteral("999"));
        QCOMPARE(c[0]["tipocontaOrigem"].texto(), QStringLiteral("03"));
        // Lower-cased so the check doesn't depend on the case the database gives column names;
        // index 3 holds dvconta with the suffix appended.
        QCOMPARE(c.nomeColuna(3).toLower(), QStringLiteral("dvcontaorigem"));
    }

    // An account without its own details: the key keeps them missing, or gives the bank-account
    // file's defaults; the fixed banks of cash and investments are not touched.
    void dadosAusentes_data()
    {
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<QString>("balcoTce");
        QTest::addColumn<int>("ausentes");
        QTest::addColumn<QStringList>("esperada");
        // The enum is stored as an int in the data table and turned back with
        // DadosAusentes(ausentes) when the SQL is built.
        const int nulos = int(DadosAusentes::Nulos);
        const int padroes = int(DadosAusentes::Padroes);
        // In Nulos mode, the missing agencia, conta and dvconta read as empty texts, while banco
        // and the type from code 111110201 are kept.
        QTest::newRow("nulos") << QString() << "111110201" << nulos << QStringList{"237", "", "", "", "01"};
        QTest::newRow("padrões") << QString() << "111110201" << padroes << QStringList{"237", "0", "0", "-1", "01"};
        // An empty text in the table counts as missing just as a null does, so it also gets the
        // defaults 0, 0 and -1.
        QTest::newRow("vazios, padrões") << ""
                                         << "111110201" << padroes << QStringList{"237", "0", "0", "-1", "01"};
        // Code 111110101 is cash, so its fixed bank details replace the defaults.
        QTest::newRow("caixa") << QString() << "111110101" << padroes
                               << QStringList{"999", "9999", "999999999999", "9", "03"};
    }
    void dadosAusentes()
    {
        QFETCH(QString, agencia);
        QFETCH(QString, balcoTce);
        QFETCH(int, ausentes);
        QFETCH(QStringList, esperada);
        // A null QString in the row means SQL null; otherwise '' is used, and the same value fills
        // agencia, conta and dvconta.
        const QString vazio = agencia.isNull() ? QStringLiteral("null") : QStringLiteral("''");
        // Uses account 2 so that account 1's cases stay as they are; deleting first leaves exactly
        // one account and one sub-account for each data row.
        m_base->sql(QStringLiteral("delete from descon where conta = 2; delete from descon_detalhe where conta = 2;"
                                   "insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml) "
                                   "values (2, '237', %1, %1, %1);"
                                   "insert into descon_detalhe (conta, contad, balco_tce) values (2, 1, '%2');")
                        .arg(vazio, balcoTce));
        ConjuntoDados c;
        c.abrir(
            m_base->db(),
            QStringLiteral("select %1 from descon_detalhe dd join descon c on c.conta = dd.conta where dd.conta = 2")
                .arg(sqlChaveContaTCE(QStringLiteral("dd"), QStringLiteral("c"), DadosAusentes(ausentes)).colunas()));
        const Linha l = c.primeira();
        QCOMPARE((QStringList{l["banco"], l["agencia"], l["conta"], l["dvconta"], l["tipoconta"]}), esperada);
    }

    // sqlTipoContaTCE accepts any SQL expression, not only a column; rdb$database has one row, so
    // each expression is evaluated once.
    void tipoContaDeOutraExpressao()
    {
        ConjuntoDados c;
        c.abrir(m_base->db(),
                QStringLiteral("select %1 as a, %2 as b, %3 as c from rdb$database")
                    .arg(sqlTipoContaTCE(QStringLiteral("'114111301'")), sqlTipoContaTCE(QStringLiteral("'99'")),
                         sqlTipoContaTCE(QStringLiteral("cast(null as varchar(20))"))));
        // '114111301' is a linked-deposit code and gives 04, as in kCasos; '99' matches no rule,
        // and null is treated like "sem código", so both give 01.
        QCOMPARE((QStringList{c[0]["a"], c[0]["b"], c[0]["c"]}), (QStringList{"04", "01", "01"}));
    }

    // Closes the dataset opened on m_base's connection before that database object is destroyed.
    void cleanupTestCase()
    {
        m_chaves.fechar();
        m_base.reset();
    }

private:
    std::unique_ptr<BaseTeste> m_base;
    ConjuntoDados m_chaves;
};

QTEST_GUILESS_MAIN(TesteContaBancaria)
#include "tst_conta_bancaria.moc"
