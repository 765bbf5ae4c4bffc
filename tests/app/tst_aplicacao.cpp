/*
 * Checks how the program's application object meets the user. An exception thrown from a click
 * handler must show up as one translated message, and a silent cancellation must show nothing. The
 * loaded translations must put Portuguese texts on Qt's question buttons, and the icon must draw
 * at common sizes. Clicks are simulated with QTest, and a MensagensCapturadas takes the message
 * boxes, so nothing waits on a modal dialog.
 */
#include "aplicacao.h"
#include "erros.h"
#include "mensagens_capturadas.h"
#include "traducao_erros.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// An exception that escapes an event handler reaches the user as the translated message.
class TesteAplicacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void excecaoDeUmEventoViraMensagem()
    {
        verificaAppException();
        MensagensCapturadas msgs;
        QPushButton botao;
        connect(&botao, &QPushButton::clicked, this, [] {
            // The raw database text names the unknown table; the message shown must carry the
            // structure-error title and quote that table name.
            throw ErroBanco(
                QStringLiteral("Dynamic SQL Error - SQL error code = -204 - Table unknown - ZORGO_DIC - At line 1"));
        });
        botao.show();
        QTest::mouseClick(&botao, Qt::LeftButton);
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].titulo, QStringLiteral("ERRO DE ESTRUTURA"));
        QVERIFY(msgs.mostradas[0].texto.startsWith(QStringLiteral("A Tabela \"ZORGO_DIC\" não foi encontrada")));
    }

    // Qt's own texts speak Portuguese: the exit question answers "Sim" or "Não".
    void perguntaEmPortugues()
    {
        QVERIFY(instalarTraducoes(*qApp));
        MensageiroJanelas janelas;
        QStringList botoes;
        QTimer procura;
        // perguntar runs its own modal loop and blocks. A 10 ms timer therefore polls for the box
        // and stops once it appears. It records the button texts without their '&' mnemonic marks
        // and clicks No, which ends the loop and makes perguntar return false.
        connect(&procura, &QTimer::timeout, this, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa)
                return;
            procura.stop();
            for (QAbstractButton* b : caixa->buttons())
                botoes << b->text().remove(u'&');
            caixa->button(QMessageBox::No)->click();
        });
        procura.start(10);
        const bool sim = janelas.perguntar(
            {QStringLiteral("Deseja realmente finalizar o Módulo ZOR-GO?"), QStringLiteral("Atenção"),
             TipoMensagem::Confirmacao, false});
        QVERIFY(!sim);
        // Sorted so the check does not depend on the order in which the style lays out the
        // buttons.
        botoes.sort();
        QCOMPARE(botoes, (QStringList{QStringLiteral("Não"), QStringLiteral("Sim")}));
    }

    // The program's own icon is drawn, at any size the desktop asks for.
    void icone()
    {
        const QIcon i = iconeAplicacao();
        for (const int lado : {16, 32, 64, 256}) {
            const QImage imagem = i.pixmap(lado, lado).toImage();
            QCOMPARE(imagem.width(), lado);
            // A non-transparent centre pixel shows the icon really drew something at that size,
            // not just an empty pixmap.
            QVERIFY(imagem.pixelColor(lado / 2, lado / 2).alpha() > 0);
        }
    }

    void cancelamentoNaoMostraNada()
    {
        verificaAppException();
        MensagensCapturadas msgs;
        QPushButton botao;
        // Unlike ErroBanco, this exception must reach the user as no message at all.
        connect(&botao, &QPushButton::clicked, this, [] { throw CancelamentoSilencioso{}; });
        botao.show();
        QTest::mouseClick(&botao, Qt::LeftButton);
        QVERIFY(msgs.mostradas.isEmpty());
    }
};

int main(int argc, char** argv)
{
    // The tests need the program's own application object, not a plain QApplication, since the
    // behaviour under test belongs to it.
    TrelmApplication app(argc, argv);
    TesteAplicacao t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_aplicacao.moc"
