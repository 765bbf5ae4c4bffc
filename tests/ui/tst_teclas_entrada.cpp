/*
 * Checks the keyboard rules TeclasEntrada puts on a data-entry window. Janela builds such a window
 * with four bound fields and three buttons. In it, Enter and the arrows move the focus between
 * fields, and Esc clicks "Cancela&r" while editing or "Sair (Esc)" once cancel is disabled. The
 * last test opens a second dialog over the window and expects it to keep its own handling of these
 * keys. Each test calls abilita on the window before pressing keys.
 */
#include "campo_valor.h"
#include "modos_janela.h"
#include "teclas_entrada.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A data-entry window: a name, a drop-down list, a date and an amount, then its buttons.
struct Janela {
    // Every widget is created with dlg as parent, so dlg owns and deletes them.
    QDialog dlg;
    QLineEdit* nome = new QLineEdit(&dlg);
    QComboBox* tipo = new QComboBox(&dlg);
    QDateEdit* data = new QDateEdit(QDate(2017, 3, 1), &dlg);
    CampoValor* valor = new CampoValor(&dlg);
    QPushButton* confirmar = new QPushButton(QStringLiteral("&Confirmar"), &dlg);
    QPushButton* cancelar = new QPushButton(QStringLiteral("Cancela&r"), &dlg);
    QPushButton* sair = new QPushButton(QStringLiteral("Sair (Esc)"), &dlg);

    Janela()
    {
        auto* l = new QVBoxLayout(&dlg);
        // The layout order is the field order that Enter and the arrows walk through.
        for (QWidget* w : std::initializer_list<QWidget*>{nome, tipo, data, valor, confirmar, cancelar, sair})
            l->addWidget(w);
        confirmar->setObjectName(QStringLiteral("BtnOk"));
        cancelar->setObjectName(QStringLiteral("BtnCancel"));
        // Each field is bound under its own class name; the buttons are left unbound.
        for (QWidget* w : std::initializer_list<QWidget*>{nome, tipo, data, valor})
            vincularCampo(w, w->metaObject()->className());
        tipo->addItems({QStringLiteral("1 - Gestor"), QStringLiteral("2 - Ordenador"), QStringLiteral("3 - Outro")});
        // The handler is given the cancel and exit buttons it clicks on Esc, and dlg as parent,
        // which owns it.
        new TeclasEntrada(&dlg, cancelar, sair);
        QObject::connect(sair, &QPushButton::clicked, &dlg, &QDialog::close);
        // Cancelling calls desabilita, which the Esc test relies on to disable "Cancela&r".
        QObject::connect(cancelar, &QPushButton::clicked, &dlg, [this] { desabilita(&dlg); });
        dlg.show();
        QApplication::setActiveWindow(&dlg);
    }

    // Maps the names used in test rows to their widgets; an unknown name gives nullptr.
    QWidget* campo(const QString& nomeCampo)
    {
        const QHash<QString, QWidget*> campos{{"nome", nome}, {"tipo", tipo}, {"data", data}, {"valor", valor}};
        return campos.value(nomeCampo);
    }
};

} // namespace

class TesteTeclasEntrada : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the field focused, the key pressed and the field that must have focus after.
    // In the list, Down picks the next item instead of moving on, so the list ends on item 1; in
    // the date field the arrows move the focus instead of stepping the date.
    void navegacao_data()
    {
        QTest::addColumn<QString>("de");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("para");
        QTest::addColumn<int>("itemDaLista"); // the list's item afterwards: its arrows choose
        QTest::newRow("Enter no texto") << "nome" << int(Qt::Key_Return) << "tipo" << 0;
        QTest::newRow("Enter do teclado numérico") << "nome" << int(Qt::Key_Enter) << "tipo" << 0;
        QTest::newRow("Baixo no texto") << "nome" << int(Qt::Key_Down) << "tipo" << 0;
        QTest::newRow("Enter na lista") << "tipo" << int(Qt::Key_Return) << "data" << 0;
        QTest::newRow("Baixo na lista escolhe") << "tipo" << int(Qt::Key_Down) << "tipo" << 1;
        QTest::newRow("Enter na data") << "data" << int(Qt::Key_Return) << "valor" << 0;
        QTest::newRow("Cima na data") << "data" << int(Qt::Key_Up) << "tipo" << 0;
        QTest::newRow("Baixo na data") << "data" << int(Qt::Key_Down) << "valor" << 0;
        QTest::newRow("Cima no valor") << "valor" << int(Qt::Key_Up) << "data" << 0;
    }
    void navegacao()
    {
        QFETCH(QString, de);
        QFETCH(int, tecla);
        QFETCH(QString, para);
        QFETCH(int, itemDaLista);
        Janela j;
        abilita(&j.dlg);
        QVERIFY(QTest::qWaitForWindowActive(&j.dlg));
        QWidget* origem = j.campo(de);
        origem->setFocus();
        QCOMPARE(QApplication::focusWidget(), origem);
        // The key goes to the focused field, where TeclasEntrada must act on it before the
        // widget's own handling.
        QTest::keyClick(origem, Qt::Key(tecla));
        QCOMPARE(QApplication::focusWidget(), j.campo(para));
        QCOMPARE(j.tipo->currentIndex(), itemDaLista);
        // The arrows move the focus without stepping the date.
        QCOMPARE(j.data->date(), QDate(2017, 3, 1));
    }

    // Esc first clicks only cancel and leaves the window open; cancelling turns off "Cancela&r",
    // so the second Esc clicks exit and the window closes.
    void escCancelaNaEdicaoEFechaNaNavegacao()
    {
        Janela j;
        QSignalSpy cancelou(j.cancelar, &QPushButton::clicked);
        QSignalSpy saiu(j.sair, &QPushButton::clicked);
        abilita(&j.dlg);
        QVERIFY(QTest::qWaitForWindowActive(&j.dlg));
        j.nome->setFocus();
        QTest::keyClick(j.nome, Qt::Key_Escape);
        QCOMPARE(cancelou.size(), 1);
        QCOMPARE(saiu.size(), 0);
        QVERIFY(j.dlg.isVisible());

        // Back in browse mode "Cancela&r" is disabled: Esc leaves the window.
        QVERIFY(!j.cancelar->isEnabled());
        // With cancel disabled it cannot take focus, so focus is put on the exit button before
        // pressing Esc.
        j.sair->setFocus();
        QTest::keyClick(j.sair, Qt::Key_Escape);
        QCOMPARE(cancelou.size(), 1);
        QCOMPARE(saiu.size(), 1);
        QVERIFY(!j.dlg.isVisible());
    }

    // The second dialog is a child of the window but has no TeclasEntrada of its own: Down must
    // not move to segundo, and Esc must not click the window's cancel button.
    void outraJanelaNaoEhAfetada()
    {
        Janela j;
        abilita(&j.dlg);
        // A dialog opened over the window keeps its own keys.
        QDialog outra(&j.dlg);
        auto* campo = new QLineEdit(&outra);
        auto* segundo = new QLineEdit(&outra);
        auto* l = new QVBoxLayout(&outra);
        l->addWidget(campo);
        l->addWidget(segundo);
        outra.show();
        QApplication::setActiveWindow(&outra);
        QVERIFY(QTest::qWaitForWindowActive(&outra));
        campo->setFocus();
        QSignalSpy cancelou(j.cancelar, &QPushButton::clicked);
        QTest::keyClick(campo, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), campo);
        QTest::keyClick(campo, Qt::Key_Escape);
        QCOMPARE(cancelou.size(), 0);
    }
};

QTEST_MAIN(TesteTeclasEntrada)
#include "tst_teclas_entrada.moc"
