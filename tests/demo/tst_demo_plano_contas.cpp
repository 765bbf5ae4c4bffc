#include "campos_teste.h"
#include "demo.h"
#include "mes_demo.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TesteDemoPlanoContas : public QObject {
    Q_OBJECT

    // The demo of 2017 at scale 1, built once for every case.
    QTemporaryDir m_demo;

private Q_SLOTS:
    void initTestCase() { gerarDemo({m_demo.path(), 2017, 1, false}); }

    // January sends the chart under each of the city hall's two court unit types, each with the
    // seven levels and every account, the synthetic ones above them included; nothing to correct.
    void planoDeJaneiro()
    {
        const MesDemo janeiro = gerarMesDemo(m_demo.path(), 1, QStringLiteral("01"));
        QCOMPARE(janeiro.erros, 0);
        const QStringList linhas = janeiro.arquivos.value(QStringLiteral("PCT0117.txt"));
        QStringList tipos;
        int contas = 0;
        for (const QString& l : linhas) {
            QCOMPARE(l.size(), 185);
            if (l.startsWith(u"10"))
                tipos << l.mid(2, 2);
            if (l.startsWith(u"12"))
                ++contas;
        }
        QCOMPARE(tipos, (QStringList{"01", "04"}));
        QVERIFY(contas > 2 * 50);
        QCOMPARE(linhas.filter(QRegularExpression(QStringLiteral("^11"))).size(), 2 * 7);
        // Every level of the chart has accounts, and the account both financial and permanent
        // goes twice under each type.
        QSet<QString> niveis;
        for (const QString& l : linhas)
            if (l.startsWith(u"12"))
                niveis.insert(l.mid(65, 2));
        QCOMPARE(niveis, (QSet<QString>{"01", "02", "03", "04", "05", "06", "07"}));
        QCOMPARE(linhas.filter(QRegularExpression(QStringLiteral("^1201123110302"))).size(), 2);
    }

    // In March the chart stays home, and so does the projection of a city hall; the files of
    // nothing are their trailers.
    void trailersDeMarco()
    {
        const MesDemo marco = gerarMesDemo(m_demo.path(), 1, QStringLiteral("03"));
        QCOMPARE(marco.erros, 0);
        const struct {
            const char* nome;
            int largura;
        } arquivos[] = {{"PCT0317.txt", 185}, {"PAR0317.txt", 53}, {"AAL0317.txt", 287}, {"DMR0317.txt", 35}};
        for (const auto& a : arquivos)
            QCOMPARE(marco.arquivos.value(QLatin1StringView(a.nome)), QStringList{trailer(a.largura, 1)});
    }
};

QTEST_GUILESS_MAIN(TesteDemoPlanoContas)
#include "tst_demo_plano_contas.moc"
