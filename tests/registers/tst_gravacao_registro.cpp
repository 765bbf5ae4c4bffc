/*
 * Tests gravarRegistro, which runs a callback of writes on a connection, returns whether it was
 * saved, and shows at most one message box, caught here by MensagensCapturadas. Each case seeds
 * row 1, then the callback inserts or deletes and then finishes, breaks the foreign key, throws
 * ErroTrelm or throws std::runtime_error. The table is read through a second connection, so only
 * committed rows count. On any failure nothing done by the callback remains, and no transaction is
 * left open afterwards.
 */
#include "ambiente_teste.h"
#include "conexao.h"
#include "conjunto_dados.h"
#include "consulta.h"
#include "erros.h"
#include "gravacao.h"
#include "mensagens_capturadas.h"

#include <QTest>
#include <stdexcept>

namespace {

// A table whose rows must name an entity, by a foreign key the database enforces.
const char* const kBase = R"(
    insert into tabempresa (empresa, nome) values (1, 'PREFEITURA');
    create table anotacao (id integer not null primary key, empresa integer,
                           constraint fk_anotacao_empresa foreign key (empresa) references tabempresa (empresa));
)";

// The ids of the table, as another connection sees them: only what was committed.
QList<int> idsConfirmados(AmbienteTeste& amb)
{
    const QString nome = QStringLiteral("outra-conexao");
    QList<int> ids;
    {
        // A separate named connection sees only committed data. The inner scope ends the handle
        // and the data set before removeDatabase, so Qt does not find the connection still in use.
        QSqlDatabase outra = abrirConexaoFirebird(nome, amb.baseSuite(), {});
        ConjuntoDados cds;
        cds.abrir(outra, QStringLiteral("select id from anotacao order by id"));
        for (const Linha l : cds)
            ids << int(l["id"].inteiro());
        outra.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return ids;
}

void inserir(const QSqlDatabase& db, int id, int empresa)
{
    executar(db, QStringLiteral("insert into anotacao (id, empresa) values (?, ?)"), {id, empresa});
}

} // namespace

class TesteGravacaoRegistro : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void caminhos_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<bool>("gravou");
        QTest::addColumn<QString>("mensagem"); // the start of the one box shown, if any
        QTest::addColumn<QList<int>>("ids");   // what is left in the table
        QTest::newRow("tudo gravado") << 0 << true << QString() << QList<int>{1, 10, 11};
        // Case 1 inserts entity 99, which is not in tabempresa, so the key rejects it and id 10
        // goes too.
        QTest::newRow("linha recusada") << 1 << false
                                        << QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro")
                                        << QList<int>{1};
        QTest::newRow("falha do programa")
            << 2 << false << QStringLiteral("Erro ao Gravar!!!\rErro: falha de teste") << QList<int>{1};
        QTest::newRow("exceção da biblioteca")
            << 3 << false << QStringLiteral("Erro ao Gravar!!!\rErro: sem memória") << QList<int>{1};
        QTest::newRow("falha ao excluir")
            << 4 << false << QStringLiteral("Erro ao Excluir!!!\rErro: falha de teste") << QList<int>{1};
        QTest::newRow("exclusão") << 5 << true << QString() << QList<int>{};
    }
    void caminhos()
    {
        QFETCH(int, caso);
        QFETCH(bool, gravou);
        QFETCH(QString, mensagem);
        QFETCH(QList<int>, ids);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        const QSqlDatabase& db = amb.dm().Conexao;
        inserir(db, 1, 1);
        MensagensCapturadas msgs;
        // Cases 4 and 5 delete row 1; the others write new rows.
        const OperacaoGravacao operacao = caso >= 4 ? OperacaoGravacao::Excluir : OperacaoGravacao::Gravar;
        const bool r = gravarRegistro(db, operacao, [&] {
            if (operacao == OperacaoGravacao::Excluir) {
                executar(db, QStringLiteral("delete from anotacao where id = ?"), {1});
                // The failure comes after the delete, so row 1 must be back afterwards.
                if (caso == 4)
                    throw ErroTrelm(QStringLiteral("falha de teste"));
                return;
            }
            inserir(db, 10, 1);
            switch (caso) {
            case 1: inserir(db, 12, 99); break;
            case 2: throw ErroTrelm(QStringLiteral("falha de teste"));
            case 3: throw std::runtime_error("sem memória");
            default: inserir(db, 11, 1);
            }
        });
        QCOMPARE(r, gravou);
        if (mensagem.isEmpty()) {
            QVERIFY(msgs.mostradas.isEmpty());
        } else {
            QCOMPARE(msgs.mostradas.size(), 1);
            QVERIFY2(msgs.mostradas[0].texto.startsWith(mensagem), qPrintable(msgs.mostradas[0].texto));
        }
        // The message ends by naming the violated constraint, uppercased as the database reports
        // it.
        if (caso == 1) // the refused row's constraint is named to the user
            QVERIFY(
                msgs.mostradas[0].texto.endsWith(QStringLiteral(" Erro de chave estrangeira:\nFK_ANOTACAO_EMPRESA\"")));
        QCOMPARE(idsConfirmados(amb), ids);

        // No transaction was left open on the connection: a later write lands by itself.
        inserir(db, 50, 1);
        QVERIFY(idsConfirmados(amb).contains(50));
    }
};

QTEST_MAIN(TesteGravacaoRegistro)
#include "tst_gravacao_registro.moc"
