// The floor of a generation run: executes the statements a run recorded (TRELM_REGISTRO_SQL) on
// the same database and fetches every value of every row, formatting and writing nothing. Prints
// the rows fetched and the bytes fetched for the file that needed the most, the size of what a
// run must hold at once.
#include "conexao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: bench_baseline COMANDOS.jsonl\n");
        return 64;
    }
    QFile comandos(QString::fromLocal8Bit(argv[1]));
    if (!comandos.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "não foi possível ler %s\n", argv[1]);
        return 1;
    }
    // Each statement on the database it ran on: the exercise's and the shared reference one.
    QHash<QString, QSqlDatabase> bases;
    qint64 linhas = 0, executados = 0;
    // The bytes fetched for each file the run wrote: what it must hold to write the largest one.
    QHash<QString, qint64> bytesPorArquivo;
    for (const QByteArray& bruta : comandos.readAll().split('\n')) {
        if (bruta.trimmed().isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(bruta).object();
        const QString sql = o.value(QStringLiteral("sql")).toString();
        // Only readings (a reading may begin with its common table expressions): the run's own
        // writes would change the database under the next round.
        const QString inicio = sql.trimmed();
        if (!inicio.startsWith(QStringLiteral("select"), Qt::CaseInsensitive) &&
            !inicio.startsWith(QStringLiteral("with"), Qt::CaseInsensitive))
            continue;
        const QString base = o.value(QStringLiteral("base")).toString();
        if (!bases.contains(base))
            bases.insert(base,
                         abrirConexaoFirebird(QStringLiteral("baseline-%1").arg(bases.size()), base, lerCredenciais()));
        QElapsedTimer relogio;
        relogio.start();
        QSqlQuery q(bases.value(base));
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        q.prepare(sql);
        for (const QJsonValue& p : o.value(QStringLiteral("parametros")).toArray())
            q.addBindValue(p.toVariant());
        if (!q.exec()) {
            std::fprintf(stderr, "falhou: %s\n", qPrintable(sql));
            return 1;
        }
        ++executados;
        const int colunas = q.record().count();
        qint64 bytes = 0;
        while (q.next()) {
            ++linhas;
            for (int c = 0; c < colunas; ++c) {
                if (q.isNull(c)) {
                    bytes += 1;
                    continue;
                }
                const QVariant v = q.value(c);
                bytes += v.typeId() == QMetaType::QString ? v.toString().size() * 2 : 8;
            }
        }
        bytesPorArquivo[o.value(QStringLiteral("contexto")).toString()] += bytes;
        // TRELM_BASELINE_DETALHE lists each statement's time, the way to find the slow ones.
        if (qEnvironmentVariableIsSet("TRELM_BASELINE_DETALHE"))
            std::fprintf(stderr, "%6lld ms %s\n", relogio.elapsed(), qPrintable(sql.simplified().left(150)));
    }
    QString maiorArquivo;
    qint64 maiorResultado = 0;
    for (auto i = bytesPorArquivo.cbegin(); i != bytesPorArquivo.cend(); ++i)
        if (i.value() > maiorResultado) {
            maiorResultado = i.value();
            maiorArquivo = i.key();
        }
    std::printf("comandos %lld linhas %lld maior_arquivo_bytes %lld %s\n", executados, linhas, maiorResultado,
                qPrintable(maiorArquivo));
    return 0;
}
