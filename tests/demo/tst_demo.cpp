#include "conexao.h"
#include "conjunto_dados.h"
#include "demo.h"
#include "erros.h"
#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "tdm.h"
#include "tdmarqs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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

struct Mes {
    ResultadoGeracao resultado;
    int erros = 0;
    std::vector<EntradaLog> log;
    QHash<QString, QStringList> arquivos;
};

// A monthly run of the demo for an entity, and the lines of the files it wrote.
Mes gerarMes(const QString& pasta, int entidade, const QString& mes)
{
    QTemporaryDir saida;
    MensagensCapturadas msgs;
    TDM dm(ConfiguracaoVARN::ler(pasta + QStringLiteral("/VARN.INI")), Credenciais{});
    dm.conectar();
    dm.abrirCliente();
    TDMArqs arqs(dm.Conexao, ordemGeracao);
    arqs.setDM(&dm);
    Mes m;
    m.resultado = arqs.Gera_arquivos(QStringLiteral("MENSAL"), entidade, saida.path(), mes);
    m.erros = arqs.ErrosGeral;
    m.log = arqs.CdsLog;
    for (const QString& nome : QDir(saida.path()).entryList(QDir::Files)) {
        QFile f(saida.filePath(nome));
        f.open(QIODevice::ReadOnly);
        QStringList linhas;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty())
                linhas << QString::fromLatin1(l.chopped(1));
        m.arquivos.insert(nome, linhas);
    }
    return m;
}

} // namespace

class TesteDemo : public QObject {
    Q_OBJECT

    // The demo of 2017 at scale 1, built once: the tests only read it and run the generators on it.
    QTemporaryDir demo;

private Q_SLOTS:
    void initTestCase() { gerarDemo({demo.path(), 2017, 1, false}); }

    void deterministicaEAbre()
    {
        // A second build of the same exercise and scale beside the one every test reads.
        const QTemporaryDir& a = demo;
        QTemporaryDir b;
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

    // The city hall's month writes the revenue files with collections, annulments and accounts
    // below them, with nothing to correct; the health fund's account registered under another
    // unit shows in the log.
    void receitasDoMes()
    {
        const QTemporaryDir& a = demo;
        const Mes prefeitura = gerarMes(a.path(), 1, QStringLiteral("03"));
        QCOMPARE(prefeitura.resultado, ResultadoGeracao::Gerado);
        QCOMPARE(prefeitura.erros, 0);
        for (const auto& [nome, largura] :
             {std::pair{QStringLiteral("REC0317.txt"), 160}, {QStringLiteral("ARE0317.txt"), 289}}) {
            const QStringList linhas = prefeitura.arquivos.value(nome);
            QStringList tipos;
            for (const QString& l : linhas) {
                QCOMPARE(l.size(), largura);
                if (!tipos.contains(l.left(2)))
                    tipos << l.left(2);
            }
            QCOMPARE(tipos, (QStringList{"10", "11", "12", "99"}));
        }

        const Mes saude = gerarMes(a.path(), 3, QStringLiteral("03"));
        QStringList doRec;
        for (const EntradaLog& e : saude.log)
            if (e.arquivo == QStringLiteral("REC0317.txt"))
                doRec << e.erro;
        QVERIFY(!doRec.isEmpty());
        QCOMPARE(doRec.filter(QStringLiteral("M.REC.0001")), doRec);
    }

    // The city hall's month has records in every file of the commitment and liquidation
    // families; the health fund shows their deliberate problems.
    void empenhosELiquidacoesDoMes()
    {
        const QTemporaryDir& a = demo;
        const Mes prefeitura = gerarMes(a.path(), 1, QStringLiteral("03"));
        QCOMPARE(prefeitura.erros, 0);
        for (const char* nome : {"EMP0317.txt", "ANL0317.txt", "LQD0317.txt", "ALQ0317.txt"})
            QVERIFY2(prefeitura.arquivos.value(QLatin1StringView(nome)).size() > 1, nome);

        const Mes saude = gerarMes(a.path(), 3, QStringLiteral("03"));
        // Only these families' entries: the fleet's file has a record too long on purpose.
        QStringList codigos;
        for (const EntradaLog& e : saude.log)
            if (QStringList{"EMP0317.txt", "ANL0317.txt", "LQD0317.txt", "ALQ0317.txt"}.contains(e.arquivo))
                codigos << e.erro;
        QVERIFY(codigos.contains(QStringLiteral("M.EMP.0003")));
        QVERIFY(codigos.contains(QStringLiteral("M.LQD.0001")));
        QVERIFY(!codigos.contains(QStringLiteral("R.0001")));
    }

    // The city hall's month writes its accounting entries with details of every court file type
    // and nothing to correct, numbered on from February; the health fund's commitment without its
    // project is logged once, and so are its consignments on an item without unit.
    void lancamentosDoMes()
    {
        const QTemporaryDir& a = demo;
        const Mes prefeitura = gerarMes(a.path(), 1, QStringLiteral("03"));
        QCOMPARE(prefeitura.resultado, ResultadoGeracao::Gerado);
        QCOMPARE(prefeitura.erros, 0);
        const QStringList linhas = prefeitura.arquivos.value(QStringLiteral("LNC0317.txt"));
        QStringList tipos;
        for (const QString& l : linhas) {
            QCOMPARE(l.size(), 1042);
            if (l.startsWith(u"11") && !tipos.contains(l.mid(62, 2)))
                tipos << l.mid(62, 2);
        }
        tipos.sort();
        QCOMPARE(tipos, (QStringList{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13",
                                     "14", "15"}));
        QVERIFY(linhas.first().mid(4, 13).toLongLong() > 1);
        QCOMPARE(linhas.last().left(2), QStringLiteral("99"));

        const Mes saude = gerarMes(a.path(), 3, QStringLiteral("03"));
        QStringList doLnc;
        for (const EntradaLog& e : saude.log)
            if (e.arquivo == QStringLiteral("LNC0317.txt"))
                doLnc << e.erro;
        QCOMPARE(doLnc, (QStringList{"M.LNC.0004", "M.LNC.0008"}));
    }

    // The city hall's month pays budget, carried-over and extra-budget commitments with every
    // detail the court asks for, annuls some payments and stores their numbers; the council's
    // overlong cheque number shows in the log.
    void pagamentosDoMes()
    {
        const QTemporaryDir& a = demo;
        const Mes prefeitura = gerarMes(a.path(), 1, QStringLiteral("03"));
        QCOMPARE(prefeitura.erros, 0);
        for (const auto& [nome, largura] :
             {std::pair{QStringLiteral("OPS0317.txt"), 428}, {QStringLiteral("AOP0317.txt"), 391}}) {
            QSet<QString> tipos;
            for (const QString& l : prefeitura.arquivos.value(nome)) {
                QCOMPARE(l.size(), largura);
                tipos.insert(l.left(2));
            }
            QCOMPARE(tipos, (QSet<QString>{"10", "11", "12", "13", "14", "99"}));
        }
        QSet<QString> tiposOP;
        for (const QString& l : prefeitura.arquivos.value(QStringLiteral("OPS0317.txt")))
            if (l.startsWith(u"10"))
                tiposOP.insert(l.mid(60, 1));
        QCOMPARE(tiposOP, (QSet<QString>{"2", "3", "8", "9"}));

        int numeros = 0;
        {
            QSqlDatabase db = abrirConexaoFirebird(QStringLiteral("demo-subord"),
                                                   a.path() + QStringLiteral("/ARQ2017/VARN2017.FDB"), {});
            ConjuntoDados c;
            c.abrir(db, QStringLiteral("select distinct ordpgtce from subord where ordpgtce is not null"));
            numeros = c.quantidade();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("demo-subord"));
        QCOMPARE(numeros, 2);

        const Mes camara = gerarMes(a.path(), 2, QStringLiteral("03"));
        QStringList doOps;
        for (const EntradaLog& e : camara.log)
            if (e.arquivo == QStringLiteral("OPS0317.txt"))
                doOps << e.erro;
        QCOMPARE(doOps, (QStringList{"R.0001", "R.0001"}));
    }

    // The city hall's month reports its accounts with their balances and its extra-budget
    // movements and annulments of every kind; the council's account left in red and the health
    // fund's item without unit show in the log.
    void contasEExtraDoMes()
    {
        const QTemporaryDir& a = demo;
        const Mes prefeitura = gerarMes(a.path(), 1, QStringLiteral("03"));
        QCOMPARE(prefeitura.erros, 0);
        const struct {
            const char* nome;
            int largura;
            QSet<QString> tipos;
        } arquivos[] = {
            {"CTB0317.txt", 96, {"10", "11", "90", "91", "99"}},
            {"EXT0317.txt", 90, {"10", "11", "12", "99"}},
            {"AEX0317.txt", 78, {"10", "11", "12", "99"}},
        };
        for (const auto& arquivo : arquivos) {
            QSet<QString> tipos;
            for (const QString& l : prefeitura.arquivos.value(QLatin1StringView(arquivo.nome))) {
                QCOMPARE(l.size(), arquivo.largura);
                tipos.insert(l.left(2));
            }
            QCOMPARE(tipos, arquivo.tipos);
        }
        // Received and paid, withholdings and transfers to entities of two kinds.
        QSet<QString> classificacoes;
        for (const QString& l : prefeitura.arquivos.value(QStringLiteral("EXT0317.txt")))
            if (l.startsWith(u"10"))
                classificacoes.insert(l.mid(6, 1) + u'/' + l.mid(7, 2) + u'/' + l.mid(9, 6));
        QVERIFY(classificacoes.contains(QStringLiteral("0/01/002001")));
        QVERIFY(classificacoes.contains(QStringLiteral("1/01/002001")));
        QVERIFY(classificacoes.contains(QStringLiteral("1/04/001001")));
        QVERIFY(classificacoes.contains(QStringLiteral("0/04/001001")));
        QVERIFY(classificacoes.contains(QStringLiteral("1/04/002000")));

        auto doArquivo = [](const Mes& m, const char* arquivo) {
            QStringList codigos;
            for (const EntradaLog& e : m.log)
                if (e.arquivo == QLatin1StringView(arquivo))
                    codigos << e.erro;
            return codigos;
        };
        QCOMPARE(doArquivo(gerarMes(a.path(), 2, QStringLiteral("03")), "CTB0317.txt"),
                 (QStringList{"M.CTB.0006", "M.CTB.0009"}));
        QCOMPARE(doArquivo(gerarMes(a.path(), 3, QStringLiteral("03")), "EXT0317.txt"),
                 QStringList{QStringLiteral("M.EXT.0001")});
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
