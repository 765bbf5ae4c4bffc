#include "erros.h"
#include "formato.h"

#include <QLocale>
#include <QTest>
#include <clocale>

namespace {

// A text as the user types it and the amount it is, in centavos; nothing when it is no amount.
struct Leitura {
    const char* texto;
    std::optional<qint64> centavos;
};

const Leitura kLeituras[] = {
    {"1.234,56", 123456},
    {"1234,56", 123456},
    {"-0,50", -50},
    {"0,5", 50},
    {"12", 1200},
    {"12,", 1200},
    {" 1.234.567,89 ", 123456789},
    {"0001,00", 100},
    {"-1.000", -100000},
    {"1.23", std::nullopt},        // a thousands mark that groups two digits
    {"1234.567,00", std::nullopt}, // four digits before the first mark
    {"1.234.", std::nullopt},
    {".123", std::nullopt},
    {"1,234", std::nullopt}, // three decimals: an amount is never cut silently
    {"1,2,3", std::nullopt},
    {"abc", std::nullopt},
    {"12a", std::nullopt},
    {"R$ 1,00", std::nullopt},
    {"1 234,00", std::nullopt},
    {"--1", std::nullopt},
    {"1-", std::nullopt},
    {"-", std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"1e3", std::nullopt},
};

// An amount and how the windows show it.
struct Escrita {
    Decimal valor;
    const char* texto;
};

const Escrita kEscritas[] = {
    {{123456, 2}, "1.234,56"},          {{-50, 2}, "-0,50"},   {{0, 0}, "0,00"},   {{1234567, 0}, "1.234.567,00"},
    {{-123456789, 2}, "-1.234.567,89"}, {{12345, 3}, "12,35"}, {{-5, 3}, "-0,01"}, {{999, 2}, "9,99"},
    {{100000, 2}, "1.000,00"},          {{4, 3}, "0,00"},      {{-4, 3}, "0,00"}, // an amount that rounds to nothing
                                                                                  // has no sign
};

} // namespace

class TesteFormatoValor : public QObject {
    Q_OBJECT

    void verificarTabelas()
    {
        for (const Leitura& l : kLeituras) {
            const QString texto = QString::fromUtf8(l.texto);
            if (l.centavos) {
                const Decimal d = Formato::lerValor(texto);
                QVERIFY2(d == (Decimal{*l.centavos, 2}), l.texto);
                QCOMPARE(d.casas, 2);
            } else {
                QVERIFY_THROWS_EXCEPTION(ErroConversao, Formato::lerValor(texto));
            }
        }
        for (const Escrita& e : kEscritas) {
            QCOMPARE(Formato::valor(e.valor), QString::fromUtf8(e.texto));
            // What the windows show reads back as the amount shown.
            QVERIFY(Formato::lerValor(Formato::valor(e.valor)) == e.valor.arredondado(2));
        }
    }

private Q_SLOTS:
    void emDuasLocalidades()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        std::setlocale(LC_ALL, "en_US.UTF-8");
        verificarTabelas();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        std::setlocale(LC_ALL, "pt_BR.UTF-8");
        verificarTabelas();
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }
};

QTEST_GUILESS_MAIN(TesteFormatoValor)
#include "tst_formato_valor.moc"
