#include "conexao.h"
#include "conjunto_dados.h"
#include "demo.h"
#include "erros.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every row of every table of the database, in a fixed order, reduced to one hash.
QByteArray conteudo(const QString& caminho)
{
    const QString nome = QStringLiteral("conteudo-") + caminho;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    {
        QSqlDatabase db = abrirConexaoFirebird(nome, caminho, {});
        ConjuntoDados tabelas;
        tabelas.abrir(db, QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                                         "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null "
                                         "order by 1"));
        for (const Linha t : tabelas) {
            const QString tabela = t[0].texto();
            ConjuntoDados linhas;
            linhas.abrir(db, QStringLiteral("select * from %1 order by 1, 2").arg(tabela));
            hash.addData(tabela.toUtf8());
            for (const Linha l : linhas)
                for (int c = 0; c < linhas.colunas(); ++c)
                    hash.addData((l[c].texto() + u'|').toUtf8());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return hash.result();
}

} // namespace

class TesteDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deterministicaEAbre()
    {
        QTemporaryDir a, b;
        gerarDemo({a.path(), 2017, 1, false});
        gerarDemo({b.path(), 2017, 1, false});
        const QString base = QStringLiteral("/ARQ2017/VARN2017.FDB");
        QCOMPARE(conteudo(a.path() + base), conteudo(b.path() + base));
        QCOMPARE(conteudo(a.path() + QStringLiteral("/TABDEF/TCE_PCASP.FDB")),
                 conteudo(b.path() + QStringLiteral("/TABDEF/TCE_PCASP.FDB")));

        QSqlDatabase db = abrirConexaoFirebird(QStringLiteral("demo-cliente"), a.path() + base, {});
        ConjuntoDados cliente;
        cliente.abrir(db, QStringLiteral("select mexer, est, cod_munic from cadcli"));
        QCOMPARE(cliente.quantidade(), 1);
        QCOMPARE(cliente[0]["mexer"].texto(), QStringLiteral("2017"));
        QCOMPARE(cliente[0]["cod_munic"].texto(), QStringLiteral("0217"));
        QCOMPARE(cliente[0]["est"].texto(), QStringLiteral("GO"));
        db.close();
    }

    void recusaSubstituirSemPedido()
    {
        QTemporaryDir a;
        gerarDemo({a.path(), 2018, 1, false});
        QVERIFY_THROWS_EXCEPTION(ErroTrelm, gerarDemo({a.path(), 2018, 1, false}));
        gerarDemo({a.path(), 2018, 1, true});
    }

    void exercicioInvalido()
    {
        QTemporaryDir a;
        QVERIFY_THROWS_EXCEPTION(ErroTrelm, gerarDemo({a.path(), 17, 1, false}));
    }
};

QTEST_GUILESS_MAIN(TesteDemo)
#include "tst_demo.moc"
