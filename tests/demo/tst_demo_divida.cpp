#include "conexao.h"
#include "demo.h"
#include "esquema_modulo.h"
#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "tdm.h"
#include "tdmarqs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Mes {
    ResultadoGeracao resultado;
    std::vector<EntradaLog> log;
    QHash<QString, QStringList> arquivos;

    QStringList codigosDe(const QString& arquivo) const
    {
        QStringList r;
        for (const EntradaLog& e : log)
            if (e.arquivo == arquivo)
                r << e.erro;
        return r;
    }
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

QStringList tiposDeRegistro(const QStringList& linhas)
{
    QStringList r;
    for (const QString& l : linhas)
        r << l.left(2);
    return r;
}

} // namespace

class TesteDemoDivida : public QObject {
    Q_OBJECT

    QTemporaryDir demo;

private Q_SLOTS:
    void initTestCase() { gerarDemo({demo.path(), 2017, 1, false}); }

    // The demo's database carries the module's tables at the program's structure.
    void estruturaDoModulo()
    {
        const QString nome = QStringLiteral("demo-esquema");
        {
            QSqlDatabase db =
                abrirConexaoFirebird(nome, demo.path() + QStringLiteral("/ARQ2017/VARN2017.FDB"), Credenciais{});
            QCOMPARE(versaoEsquemaBase(db), versaoEsquemaModulo());
            db.close();
        }
        QSqlDatabase::removeDatabase(nome);
    }

    // The city hall's March: its three debts with their movements, the complement of two units,
    // every line of its file's length, nothing logged.
    void prefeituraSemProblemas()
    {
        const Mes m = gerarMes(demo.path(), 1, QStringLiteral("03"));
        QCOMPARE(m.resultado, ResultadoGeracao::Gerado);
        const QStringList dic = m.arquivos.value(QStringLiteral("DIC0317.txt"));
        const QStringList dcl = m.arquivos.value(QStringLiteral("DCL0317.txt"));
        QCOMPARE(tiposDeRegistro(dic), (QStringList{"10", "10", "10", "99"}));
        QCOMPARE(tiposDeRegistro(dcl), (QStringList{"10", "10", "99"}));
        for (const QString& l : dic)
            QCOMPARE(l.size(), 216);
        for (const QString& l : dcl)
            QCOMPARE(l.size(), 90);
        // The update and the cancellation of March are in the month's movements.
        QCOMPARE(dic[1].mid(184, 13), QStringLiteral("0000003412,87"));
        QCOMPARE(dic[2].mid(158, 13), QStringLiteral("0000015000,00"));
        QVERIFY(m.codigosDe(QStringLiteral("DIC0317.txt")).isEmpty());
        QVERIFY(m.codigosDe(QStringLiteral("DCL0317.txt")).isEmpty());
    }

    // The council's debt was authorised by a law of five digits: its record is one character too
    // long, and the log says so.
    void camaraComLeiLonga()
    {
        const Mes m = gerarMes(demo.path(), 2, QStringLiteral("03"));
        const QStringList dic = m.arquivos.value(QStringLiteral("DIC0317.txt"));
        QCOMPARE(tiposDeRegistro(dic), (QStringList{"10", "99"}));
        QCOMPARE(dic[0].size(), 217);
        QCOMPARE(m.codigosDe(QStringLiteral("DIC0317.txt")), QStringList{QStringLiteral("R.0001")});
        QCOMPARE(m.arquivos.value(QStringLiteral("DCL0317.txt")), QStringList{u"99" + QString(82, u' ') + u"000001"});
    }
};

QTEST_GUILESS_MAIN(TesteDemoDivida)
#include "tst_demo_divida.moc"
