// The demo's bidding processes as a monthly run writes them: the city hall's March carries every
// record of the procurement files with nothing to correct; the other entities show the problems
// put there on purpose.
#include "conexao.h"
#include "demo.h"
#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "tdm.h"
#include "tdmarqs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one monthly run, the generator's log entries copied out of it, and the lines of each
// written file keyed by file name, so the checks can run after the output directory is gone.
struct Mes {
    ResultadoGeracao resultado;
    std::vector<EntradaLog> log;
    QHash<QString, QStringList> arquivos;

    // The codes logged against one file.
    QStringList codigos(const QString& arquivo) const
    {
        // The entries stay in the order they were logged; a file with nothing logged against it
        // gives an empty list, which the cases compare with QStringList().
        QStringList c;
        for (const EntradaLog& e : log)
            if (e.arquivo == arquivo)
                c << e.erro;
        return c;
    }
};

// The run is always MENSAL for month 03. The output directory is temporary and is removed when
// this function returns, so every file is read into memory first.
Mes gerarMes(const QString& pasta, int entidade)
{
    QTemporaryDir saida;
    // Lives for the whole run; its texts are not read here.
    MensagensCapturadas msgs;
    // Connecting and opening the client come before TDMArqs is built on dm.Conexao and given the
    // data module.
    TDM dm(ConfiguracaoVARN::ler(pasta + QStringLiteral("/VARN.INI")), Credenciais{});
    dm.conectar();
    dm.abrirCliente();
    TDMArqs arqs(dm.Conexao, ordemGeracao);
    arqs.setDM(&dm);
    Mes m;
    m.resultado = arqs.Gera_arquivos(QStringLiteral("MENSAL"), entidade, saida.path(), QStringLiteral("03"));
    m.log = arqs.CdsLog;
    for (const QString& nome : QDir(saida.path()).entryList(QDir::Files)) {
        QFile f(saida.filePath(nome));
        f.open(QIODevice::ReadOnly);
        QStringList linhas;
        // Empty pieces, such as the one after the final newline, are skipped; chopped(1) drops the
        // last byte of each line, the carriage return when lines end in CR LF. Latin-1 gives one
        // character per byte, so the widths checked later count bytes.
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty())
                linhas << QString::fromLatin1(l.chopped(1));
        m.arquivos.insert(nome, linhas);
    }
    return m;
}

// The record types of a file, each line checked against the file's length.
QSet<QString> tipos(const QStringList& linhas, int largura)
{
    QSet<QString> t;
    for (const QString& l : linhas) {
        // A line of the wrong width marks the case failed, but the loop goes on and its type is
        // still collected; the message shows the width and the first 40 characters.
        if (l.size() != largura)
            QTest::qFail(qPrintable(QStringLiteral("linha de %1 caracteres: %2").arg(l.size()).arg(l.left(40))),
                         __FILE__, __LINE__);
        // The first two characters are the record type; in a set, how many lines share a type does
        // not matter.
        t.insert(l.left(2));
    }
    return t;
}

} // namespace

class TesteDemoLicitacoes : public QObject {
    Q_OBJECT
    QTemporaryDir m_demo;
    // Built once in initTestCase and read by every later case except saude and camara, which run
    // their own entity.
    Mes m_prefeitura;

private Q_SLOTS:
    void initTestCase()
    {
        gerarDemo({m_demo.path(), 2017, 1, false});
        m_prefeitura = gerarMes(m_demo.path(), DemoEntidades::Prefeitura);
        // Without a finished run, every case that reads m_prefeitura would check empty files.
        QCOMPARE(m_prefeitura.resultado, ResultadoGeracao::Gerado);
    }

    void prefeituraSemProblemas_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("largura");
        QTest::addColumn<QSet<QString>>("registros");
        // Each row names a file, the exact width of all its lines, and the exact set of record
        // types, trailer 99 included.
        QTest::newRow("ABL") << "ABL0317.txt" << 1034 << QSet<QString>{"10", "11", "12", "13", "99"};
        QTest::newRow("RPL") << "RPL0317.txt" << 397 << QSet<QString>{"10", "20", "99"};
        QTest::newRow("HBL") << "HBL0317.txt" << 929 << QSet<QString>{"10", "11", "20", "99"};
        QTest::newRow("JGL") << "JGL0317.txt" << 329 << QSet<QString>{"10", "20", "30", "99"};
        QTest::newRow("HML") << "HML0317.txt" << 329 << QSet<QString>{"10", "20", "30", "99"};
        QTest::newRow("PRL") << "PRL0317.txt" << 338 << QSet<QString>{"10", "99"};
        QTest::newRow("ARP") << "ARP0317.txt" << 678 << QSet<QString>{"10", "11", "12", "20", "99"};
        QTest::newRow("DSI") << "DSI0317.txt" << 1046 << QSet<QString>{"10", "11", "12", "13", "14", "15", "99"};
    }
    void prefeituraSemProblemas()
    {
        QFETCH(QString, arquivo);
        QFETCH(int, largura);
        QFETCH(QSet<QString>, registros);
        // Comparing sets asks for every listed type and no other; the second check asks that
        // nothing at all was logged against the file.
        QCOMPARE(tipos(m_prefeitura.arquivos.value(arquivo), largura), registros);
        QCOMPARE(m_prefeitura.codigos(arquivo), QStringList());
    }

    // Every modality, every way of judging, works, a price registration and a public call.
    void aberturaDeTodoTipo()
    {
        QSet<QString> modalidades, naturezas, julgamentos, objetos, regimes;
        for (const QString& l : m_prefeitura.arquivos.value(QStringLiteral("ABL0317.txt")))
            if (l.startsWith(u"10")) {
                // The mid offsets start at 0, so mid(22, 1) is the 23rd character of a type 10
                // line.
                modalidades.insert(l.mid(22, 1));
                naturezas.insert(l.mid(33, 1));
                julgamentos.insert(l.mid(66, 1));
                objetos.insert(l.mid(67, 1));
                regimes.insert(l.mid(568, 1));
            }
        QCOMPARE(modalidades, (QSet<QString>{"1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(naturezas, (QSet<QString>{"1", "2", "3"}));
        QCOMPARE(julgamentos, (QSet<QString>{"1", "2", "3", "4"}));
        QCOMPARE(objetos, (QSet<QString>{"1", "2"}));
        // The regime only has to show both 1 and 0; other values would still pass.
        QVERIFY(regimes.contains(QStringLiteral("1")) && regimes.contains(QStringLiteral("0")));
        // The whole proposal, lots and items.
        QSet<QString> descricoes;
        for (const QString& l : m_prefeitura.arquivos.value(QStringLiteral("ABL0317.txt")))
            if (l.startsWith(u"11"))
                descricoes.insert(l.mid(38, 4));
        QVERIFY(descricoes.contains(QStringLiteral("Prop")));
        QVERIFY(descricoes.contains(QStringLiteral("LOTE")));
    }

    // Bidders of every kind: companies, an individual and a foreign supplier; some lose, one
    // appealed out of time; a price registration is homologated without award date.
    void julgamentoDeTodoTipo()
    {
        QSet<QString> documentos, renuncias;
        for (const QString& l : m_prefeitura.arquivos.value(QStringLiteral("HBL0317.txt")))
            if (l.startsWith(u"10")) {
                documentos.insert(l.mid(22, 1));
                renuncias.insert(l.mid(922, 1));
            }
        QCOMPARE(documentos, (QSet<QString>{"1", "2", "3"}));
        QCOMPARE(renuncias, (QSet<QString>{"1", "2"}));
        // Type 10 lines in JGL count the judged proposals, and those in HML count the winners.
        // There must be some winners, but fewer of them than proposals.
        const qsizetype propostas = m_prefeitura.arquivos.value(QStringLiteral("JGL0317.txt"))
                                        .filter(QRegularExpression(QStringLiteral("^10")))
                                        .size();
        const qsizetype vencedoras = m_prefeitura.arquivos.value(QStringLiteral("HML0317.txt"))
                                         .filter(QRegularExpression(QStringLiteral("^10")))
                                         .size();
        QVERIFY(vencedoras > 0 && vencedoras < propostas);
        bool semAdjudicacao = false;
        for (const QString& l : m_prefeitura.arquivos.value(QStringLiteral("HML0317.txt")))
            semAdjudicacao = semAdjudicacao || (l.startsWith(u"30") && l.mid(45, 8) == u"00000000");
        QVERIFY(semAdjudicacao);
    }

    // Exemptions and non-requirements with and without public call.
    void semLicitacaoDeTodoTipo()
    {
        QSet<QString> tipos;
        for (const QString& l : m_prefeitura.arquivos.value(QStringLiteral("DSI0317.txt")))
            if (l.startsWith(u"10"))
                tipos.insert(l.mid(22, 1));
        QCOMPARE(tipos, (QSet<QString>{"1", "2", "3"}));
    }

    void saude()
    {
        // A separate run for the health fund, made only for this case.
        const Mes saude = gerarMes(m_demo.path(), DemoEntidades::Saude);
        QCOMPARE(saude.codigos(QStringLiteral("ABL0317.txt")), QStringList{QStringLiteral("M.ABL.0010")});
        QCOMPARE(saude.codigos(QStringLiteral("ARP0317.txt")), QStringList{QStringLiteral("M.ARP.0001")});
        for (const char* arquivo :
             {"RPL0317.txt", "HBL0317.txt", "JGL0317.txt", "HML0317.txt", "PRL0317.txt", "DSI0317.txt"})
            QCOMPARE(saude.codigos(QString::fromLatin1(arquivo)), QStringList());
        // The adhesion is written, its validity as no date.
        const QStringList arp = saude.arquivos.value(QStringLiteral("ARP0317.txt"));
        // More than one line means the adhesion record is there beside the trailer; its first line
        // holds eight zeros at offset 153.
        QVERIFY(arp.size() > 1);
        QCOMPARE(arp.first().mid(153, 8), QStringLiteral("00000000"));
    }

    void camara()
    {
        const Mes camara = gerarMes(m_demo.path(), DemoEntidades::Camara);
        // Order counts here: the four codes must be logged in this sequence and be the only ones
        // for DSI.
        QCOMPARE(camara.codigos(QStringLiteral("DSI0317.txt")),
                 (QStringList{"L.DSI.0010", "L.DSI.0011", "L.DSI.0012", "L.DSI.0013"}));
        for (const char* arquivo :
             {"ABL0317.txt", "RPL0317.txt", "HBL0317.txt", "JGL0317.txt", "HML0317.txt", "PRL0317.txt", "ARP0317.txt"})
            QCOMPARE(camara.codigos(QString::fromLatin1(arquivo)), QStringList());
    }
};

// Runs the cases without a GUI application.
QTEST_GUILESS_MAIN(TesteDemoLicitacoes)
#include "tst_demo_licitacoes.moc"
