#include "ambiente_teste.h"
#include "linhas_somadas.h"
#include "tdm.h"

#include <QMap>
#include <QTest>

namespace {

// Rows that try the ways the database groups, sums and sorts: a group whose sum is zero, one whose
// values are all null, one with a null among its values, texts alike but for trailing blanks (one
// group), a null text and a null date (first in an ascending order), accented texts (after the
// plain ones, by their place in the character set), an annulment (a negative sum), a sum of cents
// that rounds to nothing, and rows the selection does not take (`entra` = 0), which would change
// every group they fell in.
const char* const kLinhas = R"(
    create table movimento (id integer not null primary key, ordem integer, texto varchar(10), data date,
                            valor numeric(15, 2), entra integer);
    insert into movimento values (1, 1, 'A', '2017-03-01', 10.00, 1);
    insert into movimento values (2, 1, 'A', '2017-03-01', -10.00, 1);
    insert into movimento values (3, 2, 'B', null, 7.50, 1);
    insert into movimento values (4, 2, 'B  ', null, 1.00, 1);
    insert into movimento values (5, 3, null, '2017-03-02', 3.00, 1);
    insert into movimento values (6, 4, 'Ç', '2017-03-01', 2.00, 1);
    insert into movimento values (7, 4, 'Z', '2017-03-01', 1.00, 1);
    insert into movimento values (8, 4, 'É', '2017-03-01', 4.00, 1);
    insert into movimento values (9, 5, 'X', '2017-03-01', -4.00, 1);
    insert into movimento values (10, 5, 'X', '2017-03-01', 1.00, 1);
    insert into movimento values (11, 6, 'N', '2017-03-01', null, 1);
    insert into movimento values (12, 7, 'Y', '2017-03-02', null, 1);
    insert into movimento values (13, 7, 'Y', '2017-03-02', 2.00, 1);
    insert into movimento values (14, 8, 'Z', '2017-03-03', 6.00, 1);
    insert into movimento values (15, 8, 'Z', '2017-03-03', -100.00, 0);
    insert into movimento values (16, 9, 'W', '2017-03-01', 0.01, 1);
    insert into movimento values (17, 9, 'W', '2017-03-01', -0.01, 1);
    insert into movimento values (18, 10, 'a', '2017-03-04', 0.50, 1);
    insert into movimento values (19, 10, 'a', '2017-03-04', -9.00, 1);
)";

// A group as the test compares it: its columns' texts and its sum.
QString descrever(const Linha& l, const QStringList& colunas, const Decimal& valor)
{
    QStringList partes;
    for (const QString& c : colunas)
        partes << (l[c].isNull() ? QStringLiteral("<null>") : l[c].texto());
    return partes.join(u'|') + u'=' + valor.texto();
}

} // namespace

class TesteLinhasSomadas : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> m_amb;

    // The engine's selection of the same groups, in its order.
    QStringList doBanco(const Agrupamento& g, const QString& ordem)
    {
        const QString colunas = g.colunas.join(QStringLiteral(", "));
        const bool anulacao = g.sentido == Sentido::Anulacao;
        ConjuntoDados somadas;
        somadas.abrir(m_amb->dm().Conexao,
                      QStringLiteral("select %1, %2sum(valor) as valor from movimento where entra = 1 group by %1 "
                                     "having cast(sum(valor) as numeric(15, 2)) %3 0 order by %4")
                          .arg(colunas, anulacao ? QStringLiteral("-") : QString(),
                               anulacao ? QStringLiteral("<") : QStringLiteral(">"), ordem));
        QStringList r;
        for (const LinhasSomadas::Grupo& grupo : LinhasSomadas::doBanco(somadas))
            r << descrever(grupo.linha, g.colunas, grupo.valor);
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kLinhas));
    }

    // Grouped and sorted in the program, the groups are the database's, in its order, for every
    // order that leaves no two groups alike.
    void comoOBanco_data()
    {
        QTest::addColumn<QStringList>("colunas");
        QTest::addColumn<int>("sentido");
        QTest::addColumn<QStringList>("ordem");
        const QStringList todas{"ordem", "texto", "data"};
        QTest::newRow("pagamentos por texto")
            << todas << int(Sentido::Pagamento) << QStringList{"texto", "data", "ordem"};
        QTest::newRow("pagamentos por data")
            << todas << int(Sentido::Pagamento) << QStringList{"data", "ordem", "texto"};
        QTest::newRow("anulações por texto")
            << todas << int(Sentido::Anulacao) << QStringList{"texto", "ordem", "data"};
        QTest::newRow("por texto só") << QStringList{"texto"} << int(Sentido::Pagamento) << QStringList{"texto"};
        QTest::newRow("por data só") << QStringList{"data"} << int(Sentido::Anulacao) << QStringList{"data"};
    }
    void comoOBanco()
    {
        QFETCH(QStringList, colunas);
        QFETCH(int, sentido);
        QFETCH(QStringList, ordem);
        ConjuntoDados linhas;
        linhas.abrir(m_amb->dm().Conexao, QStringLiteral("select * from movimento order by id"));
        const Agrupamento g{[](const Linha& l) { return l["entra"].inteiro() == 1; },
                            colunas,
                            static_cast<Sentido>(sentido),
                            ordem,
                            {}};
        const std::optional<LinhasSomadas> somadas = LinhasSomadas::somar(linhas, g);
        QVERIFY(somadas);
        QStringList r;
        for (const LinhasSomadas::Grupo& grupo : *somadas)
            r << descrever(grupo.linha, colunas, grupo.valor);
        QCOMPARE(r, doBanco(g, ordem.join(QStringLiteral(", "))));
        QVERIFY(!r.isEmpty());
    }

    // Groups alike in every column of the order come in the order of the database's sort, which
    // the program does not know: the program gives none of them. Looked up by a column that puts
    // them apart, they are each the database's in its order, and the lookup finds them.
    void gruposIguaisNaOrdem()
    {
        ConjuntoDados linhas;
        linhas.abrir(m_amb->dm().Conexao, QStringLiteral("select * from movimento order by id"));
        const auto entra = [](const Linha& l) { return l["entra"].inteiro() == 1; };
        const QStringList colunas{"ordem", "texto", "data"};
        // 'Z' is the text of the groups of orders 4 and 8.
        QVERIFY(!LinhasSomadas::somar(linhas, {entra, colunas, Sentido::Pagamento, {"texto"}, {}}));

        std::optional<LinhasSomadas> porOrdem =
            LinhasSomadas::somar(linhas, {entra, colunas, Sentido::Pagamento, {"texto"}, {"ordem"}});
        QVERIFY(porOrdem);
        ConjuntoDados chaves;
        chaves.abrir(m_amb->dm().Conexao, QStringLiteral("select distinct ordem from movimento order by ordem"));
        QMap<QString, QStringList> banco;
        for (const QString& g :
             doBanco({entra, colunas, Sentido::Pagamento, {"texto"}, {}}, QStringLiteral("texto, ordem")))
            banco[g.section(u'|', 0, 0)] << g;
        for (const Linha c : chaves) {
            QStringList achados;
            for (const LinhasSomadas::Grupo& grupo : porOrdem->comOsMesmos(c, {"ordem"}))
                achados << descrever(grupo.linha, colunas, grupo.valor);
            QCOMPARE(achados, banco.value(c["ordem"].texto()));
        }
        QCOMPARE(banco.value(QStringLiteral("4")).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TesteLinhasSomadas)
#include "tst_linhas_somadas.moc"
