#include "base_teste.h"
#include "conjunto_dados.h"
#include "parametros_relatorio.h"

#include <QTest>

class TesteParametrosRelatorio : public QObject {
    Q_OBJECT

    static int linhas(BaseTeste& b)
    {
        ConjuntoDados c;
        c.abrir(b.db(), QStringLiteral("select id from paramrelatorio"));
        return c.quantidade();
    }

private Q_SLOTS:
    // Without the row, reading gives the switch off and writes nothing; opening it for editing
    // creates it once, with its key and the switch off.
    void linhaAusente()
    {
        BaseTeste b;
        QCOMPARE(lerParametrosRelatorio(b.db()).assinar577, QStringLiteral("N"));
        QCOMPARE(linhas(b), 0);
        const ParametrosRelatorio p = abrirParametrosRelatorio(b.db());
        QCOMPARE(p.assinar577, QStringLiteral("N"));
        QVERIFY(!p.assinar());
        abrirParametrosRelatorio(b.db());
        ConjuntoDados c;
        c.abrir(b.db(), QStringLiteral("select id, assinar577 from paramrelatorio"));
        QCOMPARE(c.quantidade(), 1);
        QCOMPARE(c[0]["id"].inteiro(), 1);
        QCOMPARE(c[0]["assinar577"].texto(), QStringLiteral("N"));
    }

    // Saving writes the switch and the three signatories, the third's tax number into CPF13,
    // and leaves the fourth signatory as the suite keeps it.
    void gravarPreservaOQuarto()
    {
        BaseTeste b;
        b.sql(QStringLiteral("insert into paramrelatorio (id, assinar577, nome1, nome4, cargo4, cpf4) "
                             "values (1, 'N', 'ANTIGO', 'QUARTO', 'OUVIDOR', '222.555.888-46');"));
        ParametrosRelatorio p = abrirParametrosRelatorio(b.db());
        QCOMPARE(p.signatarios[3].nome, QStringLiteral("QUARTO"));
        p.assinar577 = QStringLiteral("S");
        p.signatarios[0] = {QStringLiteral("JOAQUIM"), QStringLiteral("PREFEITO"), QStringLiteral("123.456.789-09")};
        p.signatarios[2] = {QStringLiteral("ANTÔNIO"), QStringLiteral("CONTADOR"), QStringLiteral("111.444.777-35")};
        p.signatarios[3] = {QStringLiteral("OUTRO"), QStringLiteral("OUTRO"), QStringLiteral("000.000.000-00")};
        gravarParametrosRelatorio(b.db(), p);
        ConjuntoDados c;
        c.abrir(b.db(), QStringLiteral("select assinar577, nome1, cpf1, nome2, nome3, cpf13, nome4, cargo4, cpf4 "
                                       "from paramrelatorio where id = 1"));
        QCOMPARE(c.quantidade(), 1);
        QStringList valores;
        for (int i = 0; i < c.colunas(); ++i)
            valores << c[0][i].texto();
        QCOMPARE(valores, (QStringList{"S", "JOAQUIM", "123.456.789-09", "", "ANTÔNIO", "111.444.777-35", "QUARTO",
                                       "OUVIDOR", "222.555.888-46"}));
        QVERIFY(lerParametrosRelatorio(b.db()).assinar());
    }

    // A row deleted while the dialog was open is written again with its key.
    void gravarSemLinha()
    {
        BaseTeste b;
        ParametrosRelatorio p;
        p.assinar577 = QStringLiteral("S");
        p.signatarios[1].nome = QStringLiteral("MARIA");
        gravarParametrosRelatorio(b.db(), p);
        QCOMPARE(lerParametrosRelatorio(b.db()).signatarios[1].nome, QStringLiteral("MARIA"));
        QCOMPARE(linhas(b), 1);
    }
};

QTEST_GUILESS_MAIN(TesteParametrosRelatorio)
#include "tst_parametros_relatorio.moc"
