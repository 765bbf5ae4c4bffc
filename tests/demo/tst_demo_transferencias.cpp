#include "campos_teste.h"
#include "demo.h"
#include "mes_demo.h"

#include <QTemporaryDir>
#include <QTest>

class TesteDemoTransferencias : public QObject {
    Q_OBJECT

    // The demo of 2017 at scale 1, built once for every case.
    QTemporaryDir m_demo;

private Q_SLOTS:
    void initTestCase() { gerarDemo({m_demo.path(), 2017, 1, false}); }

    // The city hall moves money between its accounts only within a source, and changes source
    // only inside an account: its March has records in TRB and TFR and nothing to correct. The
    // health fund's payment of last year's money into its other account is logged.
    void transferenciasDoMes()
    {
        const MesDemo prefeitura = gerarMesDemo(m_demo.path(), 1, QStringLiteral("03"));
        QCOMPARE(prefeitura.resultado, ResultadoGeracao::Gerado);
        QCOMPARE(prefeitura.erros, 0);
        const struct {
            const char* nome;
            int largura;
        } arquivos[] = {{"TRB0317.txt", 77}, {"TFR0317.txt", 59}};
        for (const auto& arquivo : arquivos) {
            const QStringList linhas = prefeitura.arquivos.value(QLatin1StringView(arquivo.nome));
            QStringList tipos;
            for (const QString& l : linhas) {
                QCOMPARE(l.size(), arquivo.largura);
                if (!tipos.contains(l.left(2)))
                    tipos << l.left(2);
            }
            QCOMPARE(tipos, (QStringList{"10", "11", "99"}));
        }
        QCOMPARE(prefeitura.arquivos.value(QStringLiteral("DFR0317.txt")), QStringList{trailer(213, 1)});

        const MesDemo saude = gerarMesDemo(m_demo.path(), 3, QStringLiteral("03"));
        QCOMPARE(saude.codigosLog(QStringLiteral("TRB0317.txt")), QStringList{QStringLiteral("M.TRB.0001")});
        QVERIFY(saude.codigosLog(QStringLiteral("TFR0317.txt")).isEmpty());
    }

    // In January the city hall empties an old account of last year's money into its reserve, of
    // the same source: nothing to correct there either.
    void janeiro()
    {
        const MesDemo m = gerarMesDemo(m_demo.path(), 1, QStringLiteral("01"));
        QVERIFY(m.codigosLog(QStringLiteral("TRB0117.txt")).isEmpty());
        QVERIFY(m.arquivos.value(QStringLiteral("TRB0117.txt")).size() > 1);
        QVERIFY(m.arquivos.value(QStringLiteral("TFR0117.txt")).size() > 1);
    }
};

QTEST_GUILESS_MAIN(TesteDemoTransferencias)
#include "tst_demo_transferencias.moc"
