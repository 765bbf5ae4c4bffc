#include "demo.h"
#include "mes_demo.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TesteDemoVeiculos : public QObject {
    Q_OBJECT

    // The demo of 2017 at scale 1, built once for every case.
    QTemporaryDir m_demo;

private Q_SLOTS:
    void initTestCase() { gerarDemo({m_demo.path(), 2017, 1, false}); }

    // The city hall's March reports its fleet, what each vehicle used and its fuel commitments,
    // and the stock of every kind, with nothing to correct; the health fund's ambulance, whose
    // odometer was mistyped, is logged, and its longer record too.
    void frotaDoMes()
    {
        const MesDemo prefeitura = gerarMesDemo(m_demo.path(), 1, QStringLiteral("03"));
        QCOMPARE(prefeitura.resultado, ResultadoGeracao::Gerado);
        QCOMPARE(prefeitura.erros, 0);
        const struct {
            const char* nome;
            int largura;
            QSet<QString> tipos;
        } arquivos[] = {
            {"CVC0317.txt", 262, {"10", "11", "20", "99"}},
            {"ECL0317.txt", 76, {"10", "20", "99"}},
        };
        for (const auto& arquivo : arquivos) {
            QSet<QString> tipos;
            for (const QString& l : prefeitura.arquivos.value(QLatin1StringView(arquivo.nome))) {
                QCOMPARE(l.size(), arquivo.largura);
                tipos.insert(l.left(2));
            }
            QCOMPARE(tipos, arquivo.tipos);
        }
        // Both kinds of expense, several sub-types, and a fuel bought and used at once.
        QSet<QString> gastos;
        for (const QString& l : prefeitura.arquivos.value(QStringLiteral("CVC0317.txt")))
            if (l.startsWith(u"11"))
                gastos.insert(l.mid(16, 5));
        QVERIFY(gastos.contains(QStringLiteral("01021")));
        QVERIFY(gastos.contains(QStringLiteral("01042")));
        QVERIFY(gastos.contains(QStringLiteral("02021")));

        const MesDemo saude = gerarMesDemo(m_demo.path(), 3, QStringLiteral("03"));
        QCOMPARE(saude.codigosLog(QStringLiteral("CVC0317.txt")), (QStringList{"L.CVC.0015", "R.0001"}));
        QVERIFY(saude.codigosLog(QStringLiteral("ECL0317.txt")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TesteDemoVeiculos)
#include "tst_demo_veiculos.moc"
