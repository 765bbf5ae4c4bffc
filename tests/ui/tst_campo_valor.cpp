#include "campo_valor.h"
#include "erros.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>
#include <clocale>

namespace {

// What the user types, what the field shows once left, and the amount in centavos it holds.
struct Caso {
    const char* digitado;
    const char* mostrado;
    std::optional<qint64> centavos;
};

const Caso kCasos[] = {
    {"1234,5", "1.234,50", 123450},
    {"12a3", "123,00", 12300}, // letters are refused as they are typed
    {"R$ 7", "7,00", 700},     // and so are symbols and blanks
    {"-0,5", "-0,50", -50},
    {"1,234", "1,23", 123}, // a third decimal is refused
    {"1.234.567,89", "1.234.567,89", 123456789},
    {"5-", "5,00", 500},                                         // a minus sign only in front
    {"12345678901234", "1.234.567.890.123,00", 123456789012300}, // thirteen digits at most
    {"abc", "", std::nullopt},
    {"", "", std::nullopt},
};

} // namespace

class TesteCampoValor : public QObject {
    Q_OBJECT

    void verificarCasos()
    {
        QWidget janela;
        auto* campo = new CampoValor(&janela);
        auto* outro = new QLineEdit(&janela);
        auto* l = new QVBoxLayout(&janela);
        l->addWidget(campo);
        l->addWidget(outro);
        janela.show();
        QApplication::setActiveWindow(&janela);
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        for (const Caso& c : kCasos) {
            campo->clear();
            campo->setFocus();
            QTest::keyClicks(campo, QString::fromUtf8(c.digitado));
            outro->setFocus();
            QCOMPARE(campo->text(), QString::fromUtf8(c.mostrado));
            const auto v = campo->valor();
            QCOMPARE(v.has_value(), c.centavos.has_value());
            if (v)
                QVERIFY2(*v == (Decimal{*c.centavos, 2}), c.digitado);
        }

        // An amount given to the field is shown in the same format.
        campo->setValor(Decimal{-123456, 2});
        QCOMPARE(campo->text(), QStringLiteral("-1.234,56"));
        campo->setValor(std::nullopt);
        QCOMPARE(campo->text(), QString());

        // A text on its way to an amount is no amount yet.
        campo->setFocus();
        QTest::keyClicks(campo, QStringLiteral("1.23"));
        outro->setFocus();
        QCOMPARE(campo->text(), QStringLiteral("1.23"));
        QVERIFY(!campo->hasAcceptableInput());
        QVERIFY_THROWS_EXCEPTION(ErroConversao, campo->valor());
    }

private Q_SLOTS:
    void emDuasLocalidades()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        std::setlocale(LC_ALL, "en_US.UTF-8");
        verificarCasos();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        std::setlocale(LC_ALL, "pt_BR.UTF-8");
        verificarCasos();
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }
};

QTEST_MAIN(TesteCampoValor)
#include "tst_campo_valor.moc"
