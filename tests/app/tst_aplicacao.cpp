#include "aplicacao.h"
#include "erros.h"
#include "mensagens_capturadas.h"
#include "traducao_erros.h"

#include <QPushButton>
#include <QTest>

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
            throw ErroBanco(
                QStringLiteral("Dynamic SQL Error - SQL error code = -204 - Table unknown - ZORGO_DIC - At line 1"));
        });
        botao.show();
        QTest::mouseClick(&botao, Qt::LeftButton);
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].titulo, QStringLiteral("ERRO DE ESTRUTURA"));
        QVERIFY(msgs.mostradas[0].texto.startsWith(QStringLiteral("A Tabela \"ZORGO_DIC\" não foi encontrada")));
    }

    void cancelamentoNaoMostraNada()
    {
        verificaAppException();
        MensagensCapturadas msgs;
        QPushButton botao;
        connect(&botao, &QPushButton::clicked, this, [] { throw CancelamentoSilencioso{}; });
        botao.show();
        QTest::mouseClick(&botao, Qt::LeftButton);
        QVERIFY(msgs.mostradas.isEmpty());
    }
};

int main(int argc, char** argv)
{
    TrelmApplication app(argc, argv);
    TesteAplicacao t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_aplicacao.moc"
