#include "conexao.h"
#include "demo.h"
#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "tdm.h"
#include "tdmarqs.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The demo's works, commitment links, contracts and carried-over commitments as the monthly run
// reports them: the city hall's March with records of every type and nothing to correct, and the
// deliberate problems of the other entities.

namespace {

struct Mes {
    std::vector<EntradaLog> log;
    QHash<QString, QStringList> arquivos;

    // The codes logged for one file, in order.
    QStringList codigos(const QString& arquivo) const
    {
        QStringList c;
        for (const EntradaLog& e : log)
            if (e.arquivo == arquivo)
                c << e.erro;
        return c;
    }

    // The record types of a file.
    QSet<QString> tipos(const QString& arquivo) const
    {
        QSet<QString> t;
        for (const QString& l : arquivos.value(arquivo))
            t.insert(l.left(2));
        return t;
    }
};

Mes gerarMes(const QString& pasta, int entidade)
{
    QTemporaryDir saida;
    MensagensCapturadas msgs;
    TDM dm(ConfiguracaoVARN::ler(pasta + QStringLiteral("/VARN.INI")), Credenciais{});
    dm.conectar();
    dm.abrirCliente();
    TDMArqs arqs(dm.Conexao, ordemGeracao);
    arqs.setDM(&dm);
    if (arqs.Gera_arquivos(QStringLiteral("MENSAL"), entidade, saida.path(), QStringLiteral("03")) !=
        ResultadoGeracao::Gerado)
        QTest::qFail("a geração do mês não terminou", __FILE__, __LINE__);
    Mes m;
    m.log = arqs.CdsLog;
    for (const QString& nome : QDir(saida.path()).entryList(QDir::Files)) {
        QFile f(saida.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QStringList linhas;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty())
                linhas << QString::fromLatin1(l.chopped(1));
        m.arquivos.insert(nome, linhas);
    }
    return m;
}

} // namespace

class TesteDemoObras : public QObject {
    Q_OBJECT

    QTemporaryDir m_demo;
    Mes m_prefeitura;
    Mes m_camara;

private Q_SLOTS:
    void initTestCase()
    {
        gerarDemo({m_demo.path(), 2017, 1, false});
        m_prefeitura = gerarMes(m_demo.path(), DemoEntidades::Prefeitura);
        m_camara = gerarMes(m_demo.path(), DemoEntidades::Camara);
    }

    // The city hall's works of March with its current inspector, and its commitments bound to
    // works and contracts, with nothing to correct.
    void obrasDaPrefeitura()
    {
        const Mes& m = m_prefeitura;
        const QString cob = QStringLiteral("COB0317.txt");
        const QString eoc = QStringLiteral("EOC0317.txt");
        QCOMPARE(m.codigos(cob), QStringList());
        QCOMPARE(m.codigos(eoc), QStringList());
        const QStringList obras = m.arquivos.value(cob);
        QCOMPARE(obras.size(), 2);
        QCOMPARE(obras[0].left(14), QStringLiteral("10") + "01" + "04" + "0004" + "2017");
        QCOMPARE(obras[0].mid(257, 61), QStringLiteral("CARLA REGINA FONSECA").leftJustified(50) + "60428591347");
        QCOMPARE(m.tipos(eoc), (QSet<QString>{"10", "11", "12", "99"}));
        for (const QString& l : m.arquivos.value(eoc))
            QCOMPARE(l.size(), 77);
    }

    // The health fund's works of March lacks its district, its unit of measure is not the court's
    // and it has no inspector.
    void obraIncompletaDaSaude()
    {
        const Mes saude = gerarMes(m_demo.path(), DemoEntidades::Saude);
        QCOMPARE(saude.codigos(QStringLiteral("COB0317.txt")),
                 (QStringList{"M.COB.0005", "M.COB.0008", "M.COB.0009", "M.COB.0010"}));
    }

    // The city hall's carried-over commitments, each with its value when made, and the fleet's
    // cancellations of March, two on one day; the council's commitment lacks its value when made.
    void restosAPagar()
    {
        const Mes& m = m_prefeitura;
        const QString rsp = QStringLiteral("RSP0317.txt");
        QCOMPARE(m.codigos(rsp), QStringList());
        QStringList tipos;
        QStringList numeros;
        for (const QString& l : m.arquivos.value(rsp)) {
            QCOMPARE(l.size(), 157);
            tipos << l.left(2);
            if (l.startsWith(u"11"))
                numeros << l.mid(120, 3);
        }
        QCOMPARE(tipos, (QStringList{"10", "10", "10", "11", "11", "11", "99"}));
        QCOMPARE(numeros, (QStringList{"001", "002", "001"}));

        QCOMPARE(m_camara.codigos(rsp), QStringList{QStringLiteral("M.RSP.0001")});
    }

    // The city hall's contracts of March with their works, the extension of last year's works and
    // the cancellation of part of the foodstuffs', with nothing to correct; the council's contract
    // lacks its object and its administrative process.
    void contratos()
    {
        const Mes& m = m_prefeitura;
        const QString con = QStringLiteral("CON0317.txt");
        QCOMPARE(m.codigos(con), QStringList());
        QSet<QString> contratoOuAditamento;
        for (const QString& l : m.arquivos.value(con)) {
            QCOMPARE(l.size(), 939);
            if (l.startsWith(u"10"))
                contratoOuAditamento.insert(l.mid(77, 1));
        }
        QCOMPARE(m.tipos(con), (QSet<QString>{"10", "11", "21", "23", "99"}));
        QCOMPARE(contratoOuAditamento, (QSet<QString>{"1", "2"}));

        QCOMPARE(m_camara.codigos(con), (QStringList{"M.CON.0002", "M.CON.0003", "M.CON.0006"}));
    }
};

QTEST_GUILESS_MAIN(TesteDemoObras)
#include "tst_demo_obras.moc"
