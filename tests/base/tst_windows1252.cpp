#include "windows1252.h"

#include <QTest>

class TesteWindows1252 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A line is written as it stands only when every character is its own byte: checked several
    // characters at a time, a character of each kind must be caught wherever it falls (each place
    // of a group of four, the tail after the last group) in texts of every length up to a few
    // groups.
    void gravavelComoEsta_data()
    {
        QTest::addColumn<int>("caractere");
        QTest::addColumn<bool>("gravavel");
        QTest::newRow("letra") << 0x41 << true;
        QTest::newRow("DEL") << 0x7F << true;
        QTest::newRow("primeiro C1") << 0x80 << false;
        QTest::newRow("C1 do meio") << 0x8D << false;
        QTest::newRow("último C1") << 0x9F << false;
        QTest::newRow("espaço rígido") << 0xA0 << true;
        QTest::newRow("ç") << 0xE7 << true;
        QTest::newRow("ÿ") << 0xFF << true;
        QTest::newRow("Ā") << 0x100 << false;
        QTest::newRow("acento combinante") << 0x301 << false;
        QTest::newRow("euro") << 0x20AC << false;
        QTest::newRow("metade de emoji") << 0xD83D << false;
        QTest::newRow("C1 alto") << 0x1080 << false;
    }
    void gravavelComoEsta()
    {
        QFETCH(int, caractere);
        QFETCH(bool, gravavel);
        for (int tamanho = 1; tamanho <= 13; ++tamanho) {
            for (int lugar = 0; lugar < tamanho; ++lugar) {
                QString texto(tamanho, u'a');
                texto[lugar] = QChar(caractere);
                QVERIFY2(::gravavelComoEsta(texto) == gravavel,
                         qPrintable(QStringLiteral("tamanho %1, lugar %2").arg(tamanho).arg(lugar)));
            }
        }
        QVERIFY(::gravavelComoEsta(QString()));
        QVERIFY(::gravavelComoEsta(QStringLiteral("Histórico de lançamento ").repeated(40)));
    }
};

QTEST_GUILESS_MAIN(TesteWindows1252)
#include "tst_windows1252.moc"
