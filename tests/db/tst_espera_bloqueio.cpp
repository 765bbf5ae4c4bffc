// A write that meets rows another user is changing waits a bounded time, says it waits, then stops
// changing nothing; when the other user lets go in time, it goes on. A write that is merely long
// goes on to its end.
#include "base_teste.h"
#include "conexao.h"
#include "conjunto_dados.h"
#include "consulta.h"
#include "espera_bloqueio.h"
#include "instalacao.h"

#include <QElapsedTimer>
#include <QTest>
#include <QUuid>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Another user, in a thread and an attachment of its own: changes row 1, keeps it `segurar`,
// then commits or rolls back.
class OutroUsuario {
public:
    OutroUsuario(const QString& caminho, std::chrono::milliseconds segurar, bool confirmar)
    {
        std::promise<void> travou;
        m_pronto = travou.get_future();
        m_thread = std::thread([caminho, segurar, confirmar, p = std::move(travou)]() mutable {
            const QString nome = QUuid::createUuid().toString();
            {
                QSqlDatabase db = abrirConexaoFirebird(nome, caminho, {});
                db.transaction();
                executar(db, QStringLiteral("update t set v = 99 where id = 1"));
                p.set_value();
                std::this_thread::sleep_for(segurar);
                confirmar ? db.commit() : db.rollback();
                db.close();
            }
            QSqlDatabase::removeDatabase(nome);
        });
        m_pronto.wait();
    }
    ~OutroUsuario() { m_thread.join(); }

private:
    std::future<void> m_pronto;
    std::thread m_thread;
};

} // namespace

class TesteEsperaBloqueio : public QObject {
    Q_OBJECT

    std::unique_ptr<BaseTeste> base;
    std::mutex mutexAvisos;
    QStringList avisos;

    int valor()
    {
        ConjuntoDados c;
        c.abrir(base->db(), QStringLiteral("select v from t where id = 1"));
        return int(c[0][0].inteiro());
    }
    void gravar(int v)
    {
        GuardaTransacao g(base->db());
        executar(base->db(), QStringLiteral("update t set v = ? where id = 1"), {v});
        g.confirmar();
    }

private Q_SLOTS:
    void init()
    {
        Instalacao i;
        i.esperaBloqueio = 2;
        definirInstalacao(i);
        base = std::make_unique<BaseTeste>(BaseTeste::Esquema::Vazio);
        base->sql(QStringLiteral("create table t (id integer primary key, v integer); insert into t values (1, 1);"));
        avisos.clear();
        definirAvisoEspera([this](const QString& t) {
            std::lock_guard trava(mutexAvisos);
            avisos << t;
        });
    }
    void cleanup()
    {
        definirAvisoEspera({});
        base.reset();
        definirInstalacao(Instalacao{});
    }

    void desisteENadaMuda()
    {
        QElapsedTimer t;
        t.start();
        {
            OutroUsuario outro(base->caminho(), std::chrono::milliseconds(3500), false);
            QVERIFY_THROWS_EXCEPTION(ErroBloqueio, gravar(2));
            QVERIFY(t.elapsed() >= 1900);
        }
        {
            std::lock_guard trava(mutexAvisos);
            QCOMPARE(avisos.size(), 1);
            QVERIFY(avisos[0].startsWith(QStringLiteral("Aguardando outro usuário liberar")));
        }
        QCOMPARE(valor(), 1);
        // The connection goes on working: the next write lands.
        gravar(3);
        QCOMPARE(valor(), 3);
    }

    // The other user lets go in time: after a rollback our write lands; after a commit our
    // transaction, which saw the row before it, is refused as a conflict (the translation says
    // so) and the other user's value stays.
    void oOutroLiberaATempo()
    {
        {
            OutroUsuario outro(base->caminho(), std::chrono::milliseconds(1200), false);
            gravar(4);
        }
        QCOMPARE(valor(), 4);
        {
            OutroUsuario outro(base->caminho(), std::chrono::milliseconds(1200), true);
            try {
                gravar(5);
                QFAIL("a gravação sobrepôs a do outro usuário");
            } catch (const ErroBanco& e) {
                QVERIFY(!dynamic_cast<const ErroBloqueio*>(&e));
                QVERIFY(e.texto().contains(QStringLiteral("update conflicts with concurrent update")));
            }
        }
        QCOMPARE(valor(), 99);
        std::lock_guard trava(mutexAvisos);
        QCOMPARE(avisos.size(), 2);
    }

    // A write that keeps working longer than the limit (numbering a large month) is neither told
    // as waiting nor interrupted: only one that stops moving is.
    void trabalhoLongoNaoEInterrompido()
    {
        QElapsedTimer t;
        t.start();
        GuardaTransacao g(base->db());
        executar(base->db(), QStringLiteral(R"(execute block as
  declare inicio timestamp;
  declare n integer;
begin
  inicio = cast('now' as timestamp);
  while (datediff(millisecond from inicio to cast('now' as timestamp)) < 4500) do
    select count(*) from t into :n;
  update t set v = 7 where id = 1;
end)"));
        g.confirmar();
        QVERIFY(t.elapsed() >= 4500);
        QCOMPARE(valor(), 7);
        std::lock_guard trava(mutexAvisos);
        QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join(u'|')));
    }
};

QTEST_GUILESS_MAIN(TesteEsperaBloqueio)
#include "tst_espera_bloqueio.moc"
