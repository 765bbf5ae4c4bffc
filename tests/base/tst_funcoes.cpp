/*
 * Table tests for the text, date, number and file helpers. Each text helper's result is computed
 * while the data rows are built and is compared in textos. The logical, grouping, rounding,
 * conversion and line-count helpers are checked directly in their own slots.
 */
#include "erros.h"
#include "formato.h"
#include "funcoes.h"

#include <QTemporaryDir>
#include <QTest>

class TesteFuncoes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textos_data()
    {
        QTest::addColumn<QString>("obtido");
        QTest::addColumn<QString>("esperado");
        // Peganumero keeps digits only, dropping the sign, the currency symbol and the separators:
        // "R$ -1.234,50" gives "123450".
        QTest::newRow("Peganumero moeda") << Peganumero(u"R$ -1.234,50") << "123450";
        QTest::newRow("Peganumero conta") << Peganumero(u"12.345-6") << "123456";
        QTest::newRow("Peganumero vazio") << Peganumero(u"") << "";
        // StrZero keeps only the digits, pads on the left with zeros to the width and, when too
        // long, keeps the rightmost ones: "1234567" at width 4 gives "4567".
        QTest::newRow("StrZero completa") << StrZero(u"12", 5) << "00012";
        QTest::newRow("StrZero corta à esquerda") << StrZero(u"1234567", 4) << "4567";
        QTest::newRow("StrZero vazio") << StrZero(u"", 3) << "000";
        QTest::newRow("StrZero só dígitos") << StrZero(u"A1B2", 4) << "0012";
        QTest::newRow("StrZero zero casas") << StrZero(u"12", 0) << "";
        QTest::newRow("Replic") << Replic(3, u'x') << "xxx";
        QTest::newRow("Replic negativo") << Replic(-2, u'x') << "";
        QTest::newRow("Right curto") << Right(QStringLiteral("ab"), 5) << "ab";
        QTest::newRow("Right corta") << Right(QStringLiteral("abcdef"), 2) << "ef";
        // UltimoDiaDoMes takes month and year as MMYYYY. The year 2000 is divisible by 400, so
        // February has 29 days.
        QTest::newRow("fev bissexto 2000") << UltimoDiaDoMes(u"022000") << "29";
        QTest::newRow("fev comum") << UltimoDiaDoMes(u"022017") << "28";
        QTest::newRow("abril") << UltimoDiaDoMes(u"042017") << "30";
        QTest::newRow("dezembro") << UltimoDiaDoMes(u"122017") << "31";
        QTest::newRow("mês 3") << RETORNA_MES(u"3") << "Março";
        QTest::newRow("mês 12") << RETORNA_MES(u"12") << "Dezembro";
        // A month outside 1 to 12 gives an empty name, while text that is no number throws
        // ErroConversao (see conversaoInvalida).
        QTest::newRow("mês 13") << RETORNA_MES(u"13") << "";
        // Each line break, CRLF counting as one, becomes the separator. Leading blanks are
        // trimmed, but trailing ones stay.
        QTest::newRow("TIRAENTER brancos") << TIRAENTER(u"A \r\nB", u" ") << "A B";
        QTest::newRow("TIRAENTER início") << TIRAENTER(u"  x\ny", u"|") << "x|y";
        QTest::newRow("TIRAENTER fim intacto") << TIRAENTER(u"a\nb  ", u"-") << "a-b  ";
        QTest::newRow("SemAcentos letras") << SemAcentos(u"Ação Pública ÀÉÍÓÚ ç Ç") << "Acao Publica AEIOU c C";
        // Most symbols become spaces, but "&" becomes "E".
        QTest::newRow("SemAcentos símbolos") << SemAcentos(u"a*b?c!d@e&f#g'h,i\"j") << "a b c d eEf g h i j";
        QTest::newRow("SemAcentos ordinais") << SemAcentos(u"1ª 2º 3°") << "1a 2o 3o";
        // Characters outside the replacement table pass through unchanged.
        QTest::newRow("SemAcentos fora da tabela") << SemAcentos(u"ñ € ß") << "ñ € ß";
        // TRELM_VERSAO is joined by string-literal concatenation. The description is trimmed, and
        // a blank one leaves only the version.
        QTest::newRow("GetBuildInfo") << GetBuildInfo(u"  Mod ") << "Mod (" TRELM_VERSAO ")";
        QTest::newRow("GetBuildInfo sem descrição") << GetBuildInfo(u"   ") << TRELM_VERSAO;
        // Amounts are read with a decimal point and shown with Brazilian separators at two places.
        // Halves round away from zero, so "0.005" shows "0,01", and "-0.001" shows "0,00" with no
        // sign.
        auto valor = [](const char* t) { return Formato::valor(*Decimal::ler(QString::fromLatin1(t))); };
        QTest::newRow("valor milhar") << valor("1234.56") << "1.234,56";
        QTest::newRow("valor milhões") << valor("-1234567.891") << "-1.234.567,89";
        QTest::newRow("valor fração") << valor("-0.5") << "-0,50";
        QTest::newRow("valor arredonda longe do zero") << valor("0.005") << "0,01";
        QTest::newRow("valor zero negativo") << valor("-0.001") << "0,00";
        QTest::newRow("valor inteiro") << valor("100") << "100,00";
    }
    void textos()
    {
        QFETCH(QString, obtido);
        QFETCH(QString, esperado);
        QCOMPARE(obtido, esperado);
    }

    void logicos()
    {
        QVERIFY(Empty(u""));
        QVERIFY(Empty(u"   "));
        QVERIFY(!Empty(u" a "));
        // Only spaces count as blank: a lone tab is not Empty.
        QVERIFY(!Empty(u"\t"));
        QVERIFY(IsDigit(u"7"));
        QVERIFY(IsDigit(u"345"));
        QVERIFY(!IsDigit(u"35"));
        QVERIFY(!IsDigit(u""));
        QVERIFY(!IsDigit(u"a"));
    }

    void vingrupo()
    {
        const QList<int> verdadeiros{0,  2,  17, 19, 21, 23, 25, 27, 29, 31,  32,
                                     36, 37, 49, 53, 56, 59, 61, 71, 74, 500, 9999};
        const QList<int> falsos{-1, 1, 18, 22, 26, 30, 33, 35, 38, 48, 54, 55, 60, 62, 70, 75, 499};
        // Each value is checked on its own, and the failing value is printed.
        for (int x : verdadeiros)
            QVERIFY2(verifica_vingrupo(x), qPrintable(QString::number(x)));
        for (int x : falsos)
            QVERIFY2(!verifica_vingrupo(x), qPrintable(QString::number(x)));
    }

    void arredondamento()
    {
        // Halves round away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
        QCOMPARE(arredonda(2.5, 0), 3.0);
        QCOMPARE(arredonda(-2.5, 0), -3.0);
        QCOMPARE(arredonda(1.235, 2), 1.24); // 18 significant digits see 1.23500000000000000
        QCOMPARE(arredonda(1.005, 2), 1.0);  // ... and 1.00499999999999989
        QCOMPARE(arredonda(123.456789, 4), 123.4568);
    }

    void conversaoInvalida()
    {
        QVERIFY_THROWS_EXCEPTION(ErroConversao, RETORNA_MES(u"x"));
        QVERIFY_THROWS_EXCEPTION(ErroConversao, UltimoDiaDoMes(u"02abcd"));
    }

    void quantasLinhas()
    {
        QTemporaryDir dir;
        // The file is closed before counting, so the written bytes are on disk when QuantasLin
        // reads them.
        auto escrever = [&](const QByteArray& conteudo) {
            QFile f(dir.filePath(QStringLiteral("a.txt")));
            f.open(QIODevice::WriteOnly);
            f.write(conteudo);
            f.close();
            return QuantasLin(f.fileName());
        };
        // The count is one less than the number of lines, a final line without CRLF still counting
        // as a line. An empty file gives 0, not -1.
        QCOMPARE(escrever(""), 0);
        QCOMPARE(escrever("uma\r\n"), 0);
        QCOMPARE(escrever("uma\r\nduas\r\ntres\r\n"), 2);
        QCOMPARE(escrever("uma\r\nduas"), 1);
    }
};

// No window is needed, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TesteFuncoes)
#include "tst_funcoes.moc"
