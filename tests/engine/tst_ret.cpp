/*
 * Checks TDMArqs::Ret, the formatting every field goes through, against a table of type, value,
 * width and expected text. The table runs twice, under an English and then a German locale, so the
 * machine's decimal mark and grouping cannot change the output. It then checks that acrescentar,
 * which appends a field to a record being built, yields the same text as Ret. It also covers the
 * values Ret rejects, the integer and sequence overloads, Arredonda_ret_String, IifStr and
 * Retorna_fundamento_legal.
 */
#include "erros.h"
#include "tdmarqs.h"

#include <QLocale>
#include <QTest>
#include <clocale>

// Every field of every court file goes through Ret; its results must not depend on the machine.
class TesteRet : public QObject {
    Q_OBJECT

    struct Caso {
        const char* nome;
        const char16_t* tipo;
        const char16_t* valor;
        int tamanho;
        const char16_t* esperado;
    };

    // Type names are matched with their case for S and N, so "s" and "n" get only the plain cut,
    // while DSBarra is accepted in any case. N keeps only digits and pads on the left (12.345-6
    // becomes 00123456), and ND pads on the right with zeros. N, ND, V and CPFSemPontos keep
    // values longer than the width. D with a blank value gives an empty text whatever the width,
    // while DSBarra gives zeros.
    static inline const Caso casos[] = {
        {"S completa", u"S", u"ABC", 5, u"ABC  "},
        {"S corta", u"S", u"ABCDEFG", 5, u"ABCDE"},
        {"S vazio", u"S", u"", 4, u"    "},
        {"S brancos à esquerda ficam", u"S", u"  AB", 6, u"  AB  "},
        {"S tira CR LF antes de cortar", u"S", u"AB\r\nCD\r\nEF", 5, u"ABCDE"},
        {"S CR e LF soltos viram branco", u"S", u"A\rB\nC", 6, u"A B C "},
        {"N completa", u"N", u"12.345-6", 8, u"00123456"},
        {"N vazio", u"N", u"", 3, u"000"},
        {"N não corta", u"N", u"1234567", 4, u"1234567"},
        {"ND à direita", u"ND", u"12", 5, u"12000"},
        {"ND não corta", u"ND", u"123456", 3, u"123456"},
        {"V positivo", u"V", u"1234,5", 16, u"0000000001234,50"},
        {"V negativo", u"V", u"-12,5", 16, u"-000000000012,50"},
        {"V zero", u"V", u"0", 16, u"0000000000000,00"},
        {"V vazio", u"V", u"", 16, u"0000000000000,00"},
        {"V vazio largura 8", u"V", u"", 8, u"00000,00"},
        {"V meio negativo", u"V", u"-0,5", 8, u"-0000,50"},
        {"V arredonda meio para longe do zero", u"V", u"2,345", 8, u"00002,35"},
        {"V arredonda negativo", u"V", u"-2,345", 8, u"-0002,35"},
        {"V quatro casas e depois duas", u"V", u"0,00499", 8, u"00000,01"},
        {"V positivo largo não corta", u"V", u"123456789,1", 8, u"123456789,10"},
        {"V negativo que enche o campo fica inteiro", u"V", u"-12345,67", 8, u"-12345,67"},
        {"V negativo uma casa a menos", u"V", u"-2345,67", 8, u"-2345,67"},
        {"V brancos em volta", u"V", u" 7 ", 6, u"007,00"},
        {"D vazio", u"D", u"", 10, u""},
        {"D brancos", u"D", u"   ", 10, u""},
        {"D data", u"D", u"1/3/2017", 10, u"01/03/2017"},
        {"DSBarra vazio", u"DSBarra", u"", 8, u"00000000"},
        {"DSBARRA brancos", u"DSBARRA", u"   ", 8, u"00000000"},
        {"dsbarra data", u"dsbarra", u"05/11/2016", 8, u"05112016"},
        {"CPF pontos", u"CPFSemPontos", u"123.456.789-01", 11, u"12345678901"},
        {"CPF completa", u"CPFSemPontos", u"1.234/5", 8, u"00012345"},
        {"CPF não corta", u"CPFSemPontos", u"123456789", 4, u"123456789"},
        {"outro tipo só corta", u"X", u"ABCDEF", 3, u"ABC"},
        {"caixa diferente não é tipo", u"s", u"AB", 5, u"AB"},
        {"n minúsculo só corta", u"n", u"12.3", 3, u"12."},
        {"outro tipo tira CR LF", u"X", u"A\r\nB", 5, u"AB"},
    };

    // Not a slot, so it runs only from tabelaEmDuasLocalidades. On a mismatch the message shows
    // the case name and the text Ret actually gave, computed a second time.
    void verificarTabela()
    {
        for (const Caso& c : casos)
            QVERIFY2(TDMArqs::Ret(QStringView(c.tipo), QStringView(c.valor), c.tamanho) == QStringView(c.esperado),
                     qPrintable(QStringLiteral("%1: \"%2\"")
                                    .arg(QString::fromUtf8(c.nome),
                                         TDMArqs::Ret(QStringView(c.tipo), QStringView(c.valor), c.tamanho))));
    }

private Q_SLOTS:
    // Switches both Qt's default locale and the C library locale, so neither can change the
    // results; German uses a comma as decimal mark, English a point. If de_DE.UTF-8 is not
    // installed, setlocale leaves the C locale in place and the second pass repeats the first. The
    // C locale is restored at the end for the slots that follow.
    void tabelaEmDuasLocalidades()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        std::setlocale(LC_ALL, "C");
        verificarTabela();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        verificarTabela();
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }

    void acrescentarDaOMesmoQueRet()
    {
        // The writer builds the common fields where they go: the same text Ret gives, after what
        // the record already holds.
        struct Acrescimo {
            TipoCampo tipo;
            const char16_t* valor;
            int tamanho;
        };
        using enum TipoCampo;
        // The cases include zero and negative widths, a letter with a combining accent, a C1
        // control, an emoji and characters outside Latin-1. In these cases counting characters and
        // counting UTF-16 units differ.
        const Acrescimo acrescimos[] = {
            {S, u"ABC", 5},
            {S, u"ABCDEFG", 5},
            {S, u"", 4},
            {S, u"AB", 0},
            {S, u"AB", -3},
            {S, u"A\r\nB\nC", 6},
            {S, u"Ação", 6},
            {S, u"E\u0301TICA", 6},
            {S, u"\u20AC 5", 4},
            {S, u"\u0080X", 3},
            {S, u"caf\u00e9 \U0001F600", 8},
            {N, u"12.345-6", 8},
            {N, u"", 3},
            {N, u"1234567", 4},
            {N, u"ab", 0},
            {N, u"7", -1},
            {ND, u"12", 5},
            {ND, u"123456", 3},
            {ND, u"", 2},
            {V, u"-12,5", 16},
            {DSBarra, u"05/11/2016", 8},
            {CPFSemPontos, u"1.234/5", 8},
        };
        for (const Acrescimo& a : acrescimos) {
            // Each case starts from "10", so acrescentar must append after the existing text, not
            // replace it. The expected text is "10" followed by Ret of the same arguments.
            QString registro = QStringLiteral("10");
            TDMArqs::acrescentar(registro, a.tipo, QStringView(a.valor), a.tamanho);
            const QString esperado = QStringLiteral("10") + TDMArqs::Ret(a.tipo, QStringView(a.valor), a.tamanho);
            QVERIFY2(registro == esperado, qPrintable(QStringLiteral("\"%1\" em %2: \"%3\", esperado \"%4\"")
                                                          .arg(QStringView(a.valor))
                                                          .arg(a.tamanho)
                                                          .arg(registro, esperado)));
        }
    }

    void conversoesInvalidas()
    {
        // V rejects letters, a point as decimal mark and blanks alone, even though an empty V
        // gives zero. D rejects a date that does not exist, and DSBarra a date not written as
        // day/month/year.
        QVERIFY_THROWS_EXCEPTION(ErroConversao, TDMArqs::Ret(u"V", u"abc", 8));
        QVERIFY_THROWS_EXCEPTION(ErroConversao, TDMArqs::Ret(u"V", u"12.34", 8)); // "." is no decimal mark here
        QVERIFY_THROWS_EXCEPTION(ErroConversao, TDMArqs::Ret(u"V", u"   ", 8));
        QVERIFY_THROWS_EXCEPTION(ErroConversao, TDMArqs::Ret(u"D", u"31/02/2017", 10));
        QVERIFY_THROWS_EXCEPTION(ErroConversao, TDMArqs::Ret(u"DSBarra", u"2017-03-01", 8));
    }

    void numerosInteirosESequencia()
    {
        // The qint64 overload pads like a text of digits, and a short text already at its width
        // comes back unchanged.
        QCOMPARE(TDMArqs::Ret(u"N", qint64(42), 6), QStringLiteral("000042"));
        QCOMPARE(TDMArqs::Ret(u"N", "10", 2), QStringLiteral("10"));
    }

    void arredondaRetString()
    {
        // The result uses a decimal comma and drops trailing zeros, so 12.345 gives 12,35 and
        // 100.0 gives 100. -0.004 rounds to a plain 0 with no minus sign. 0.1 + 0.2 is not exactly
        // 0.3 in binary, yet rounding gives "0,3" and Ret V 8 gives "00000,30".
        QCOMPARE(TDMArqs::Arredonda_ret_String(12.5, 2), QStringLiteral("12,5"));
        QCOMPARE(TDMArqs::Arredonda_ret_String(12.345, 2), QStringLiteral("12,35"));
        QCOMPARE(TDMArqs::Arredonda_ret_String(-0.004, 2), QStringLiteral("0"));
        QCOMPARE(TDMArqs::Arredonda_ret_String(100.0, 2), QStringLiteral("100"));
        QCOMPARE(TDMArqs::Ret(u"V", TDMArqs::Arredonda_ret_String(0.1 + 0.2, 2), 8), QStringLiteral("00000,30"));
    }

    void iifStr()
    {
        QCOMPARE(TDMArqs::IifStr(true, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
        QCOMPARE(TDMArqs::IifStr(false, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));
    }

    void fundamentoLegal()
    {
        // Codes are two-digit texts. The texts are checked by their start, a fragment or their end
        // (the trailing blank included for 20), and code 79 in full. Codes with no text, and
        // empty, one-digit or three-digit codes, give an empty string.
        QVERIFY(TDMArqs::Retorna_fundamento_legal(u"01").startsWith(
            QStringLiteral("I- Para obras e serviços de engenharia")));
        QVERIFY(TDMArqs::Retorna_fundamento_legal(u"01").contains(QStringLiteral("alínea \"a\", do inciso I")));
        QVERIFY(TDMArqs::Retorna_fundamento_legal(u"20").endsWith(QStringLiteral("praticado no mercado ")));
        QVERIFY(TDMArqs::Retorna_fundamento_legal(u"26").startsWith(QStringLiteral("XXVI – na celebração")));
        QCOMPARE(TDMArqs::Retorna_fundamento_legal(u"79"),
                 QStringLiteral("Caput - Quando houver inviabilidade de competição, exceto nos casos previstos nos "
                                "incisos I, II e III do artigo nº 25 da Lei nº 8.666/93"));
        for (const char16_t* semLinha : {u"06", u"09", u"13", u"19", u"28", u"29", u"", u"1", u"001"})
            QVERIFY(TDMArqs::Retorna_fundamento_legal(semLinha).isEmpty());
    }
};

// Runs the private slots in order without a GUI application; verificarTabela and the helper types
// run only through them.
QTEST_GUILESS_MAIN(TesteRet)
#include "tst_ret.moc"
