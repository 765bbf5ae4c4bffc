// The golden month: the demo's March for entities 1 to 4, monthly and payroll runs, written by
// the program and compared byte for byte with the files committed under tests/golden/
// (tests/golden/regenerar writes them anew, on purpose).

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both paths come from macros the build supplies; QStringLiteral needs them to be string literals.
QString programa() { return QStringLiteral(TRELM_PROGRAMA); }
QString pastaGolden() { return QStringLiteral(TRELM_DIR_GOLDEN); }

// Runs the program with stdout and stderr merged and waits up to 120 s. It returns -1 on a timeout
// or a crash and the exit code otherwise. The output is stored only when a string is passed.
int executar(const QStringList& argumentos, QString* saida = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa(), argumentos);
    if (!p.waitForFinished(120000))
        return -1;
    if (saida)
        *saida = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// IDE's first record carries the day the files were generated; the rest of it is golden.
QByteArray semDataGeracao(const QString& nome, QByteArray bytes)
{
    // The 8 bytes from offset 14 hold the generation date, so they are masked with the same text
    // on both sides. The size check of 22 (14 + 8) keeps the replacement inside the data. The name
    // matches whatever its case.
    if (nome.compare(QStringLiteral("IDE.TXT"), Qt::CaseInsensitive) == 0 && bytes.size() >= 22)
        bytes.replace(14, 8, "dd/mm/aa");
    return bytes;
}

// The first line where two files part, for a message that shows what changed.
QString primeiraDiferenca(const QByteArray& esperado, const QByteArray& obtido)
{
    // Lines past the end of the shorter file come back empty from value(), so a missing or extra
    // line shows up as a difference against an empty line. The line number given is counted from
    // 1.
    const QList<QByteArray> a = esperado.split('\n');
    const QList<QByteArray> b = obtido.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = a.value(i);
        const QByteArray y = b.value(i);
        if (x != y)
            return QStringLiteral("linha %1\n  esperada: %2\n  obtida:   %3")
                .arg(i + 1)
                .arg(QString::fromLatin1(x.trimmed()), QString::fromLatin1(y.trimmed()));
    }
    return QStringLiteral("(tamanhos diferentes)");
}

} // namespace

class TesteGolden : public QObject {
    Q_OBJECT

    QTemporaryDir m_demo;

private Q_SLOTS:
    // The demo is built once; every row reads its VARN.INI, so a failure here stops the whole
    // suite.
    void initTestCase()
    {
        QString saida;
        QCOMPARE(executar({QStringLiteral("demo"), QStringLiteral("--pasta"), m_demo.path()}, &saida), 0);
    }

    void mesDourado_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("entidade");
        // Eight rows, named like "MENSAL-1" through "FOLHA-4".
        for (const char* tipo : {"MENSAL", "FOLHA"})
            for (int entidade = 1; entidade <= 4; ++entidade)
                QTest::addRow("%s-%d", tipo, entidade) << QString::fromLatin1(tipo) << entidade;
    }

    void mesDourado()
    {
        QFETCH(QString, tipo);
        QFETCH(int, entidade);
        // For example, FOLHA and 2 give <golden>/FOLHA-03/entidade-2.
        const QString esperada = pastaGolden() + QStringLiteral("/%1-03/entidade-%2").arg(tipo).arg(entidade);
        QTemporaryDir saida;
        QString texto;
        const int status = executar({QStringLiteral("gerar"), QStringLiteral("--tipo"), tipo, QStringLiteral("--mes"),
                                     QStringLiteral("03"), QStringLiteral("--entidade"), QString::number(entidade),
                                     QStringLiteral("--saida"), saida.path(), QStringLiteral("--ini"),
                                     m_demo.filePath(QStringLiteral("VARN.INI")), QStringLiteral("--log"),
                                     saida.filePath(QStringLiteral("log.csv"))},
                                    &texto);
        // 0 and 1 are both accepted; the golden status file then fixes which of the two this
        // entity must give.
        QVERIFY2(status == 0 || status == 1, qPrintable(texto));
        QCOMPARE(QString::number(status), QString::fromLatin1(ler(esperada + QStringLiteral("/status")).trimmed()));

        // The status file exists only in the golden folder, so it is dropped before the names are
        // compared. log.csv is written into the output folder, so it is compared like the other
        // files.
        QStringList arquivosEsperados = QDir(esperada).entryList(QDir::Files);
        arquivosEsperados.removeAll(QStringLiteral("status"));
        QCOMPARE(QDir(saida.path()).entryList(QDir::Files), arquivosEsperados);
        for (const QString& nome : arquivosEsperados) {
            const QByteArray e = semDataGeracao(nome, ler(esperada + u'/' + nome));
            const QByteArray o = semDataGeracao(nome, ler(saida.filePath(nome)));
            // A failure names the file and its first differing line.
            QVERIFY2(e == o, qPrintable(nome + QStringLiteral(": ") + primeiraDiferenca(e, o)));
        }
    }
};

QTEST_GUILESS_MAIN(TesteGolden)
#include "tst_golden.moc"
