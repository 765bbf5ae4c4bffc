// The floor of a generation run, two ways:
//   bench_baseline COMANDOS.jsonl
//     executes the statements a run recorded (TRELM_REGISTRO_SQL) on the same database and
//     fetches every value of every row, formatting and writing nothing. Prints, for each file of
//     the run in its order, its statements, rows, bytes fetched and time ("arquivo" lines; "-" is
//     what the run read before its first file), then the rows fetched and the bytes fetched for the
//     file that needed the most, the size of what a run must hold.
//   bench_baseline --limite CONSULTAS.sql BASE.FDB ENTIDADE ANO MES
//     executes a fixed set of statements of our own (bench/limite.sql) that read each movement
//     table's rows of the month once through its date index: what no run of the month can beat.
#include "conexao.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

namespace {

struct Resultado {
    qint64 comandos = 0;
    qint64 linhas = 0;
    qint64 bytes = 0;
    qint64 nanossegundos = 0;
};

// Executes one reading and fetches every value of every row; the bytes counted are what an
// in-memory copy of the rows would hold (texts as UTF-16, 8 bytes for any other value).
bool executar(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros, Resultado& r)
{
    QElapsedTimer relogio;
    relogio.start();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    q.prepare(sql);
    for (const QVariant& p : parametros)
        q.addBindValue(p);
    if (!q.exec()) {
        std::fprintf(stderr, "falhou: %s\n", qPrintable(sql));
        return false;
    }
    const int colunas = q.record().count();
    qint64 linhas = 0;
    while (q.next()) {
        ++linhas;
        for (int c = 0; c < colunas; ++c) {
            if (q.isNull(c)) {
                r.bytes += 1;
                continue;
            }
            const QVariant v = q.value(c);
            r.bytes += v.typeId() == QMetaType::QString ? v.toString().size() * 2 : 8;
        }
    }
    ++r.comandos;
    r.linhas += linhas;
    r.nanossegundos += relogio.nsecsElapsed();
    // TRELM_BASELINE_DETALHE lists each statement's time and rows, the way to find the slow ones.
    if (qEnvironmentVariableIsSet("TRELM_BASELINE_DETALHE"))
        std::fprintf(stderr, "%6lld ms %7lld linhas %s\n", relogio.elapsed(), linhas,
                     qPrintable(sql.simplified().left(150)));
    return true;
}

int replay(const char* arquivo)
{
    QFile comandos(QString::fromLocal8Bit(arquivo));
    if (!comandos.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "não foi possível ler %s\n", arquivo);
        return 1;
    }
    // Each statement on the database it ran on: the exercise's and the shared reference one.
    QHash<QString, QSqlDatabase> bases;
    qint64 linhas = 0, executados = 0;
    // What each file the run wrote cost, in the run's order; the bytes fetched for the largest are
    // what the run must hold to write it.
    QStringList arquivos;
    QHash<QString, Resultado> porArquivo;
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
        const QString contexto = o.value(QStringLiteral("contexto")).toString();
        if (!porArquivo.contains(contexto))
            arquivos << contexto;
        Resultado& r = porArquivo[contexto];
        const qint64 antes = r.linhas;
        if (!executar(bases.value(base), sql, o.value(QStringLiteral("parametros")).toArray().toVariantList(), r))
            return 1;
        ++executados;
        linhas += r.linhas - antes;
    }
    QString maiorArquivo;
    qint64 maiorResultado = 0;
    for (const QString& nome : std::as_const(arquivos)) {
        const Resultado r = porArquivo.value(nome);
        std::printf("arquivo %s comandos %lld linhas %lld bytes %lld ms %.1f\n",
                    nome.isEmpty() ? "-" : qPrintable(nome), r.comandos, r.linhas, r.bytes,
                    static_cast<double>(r.nanossegundos) / 1e6);
        if (r.bytes > maiorResultado) {
            maiorResultado = r.bytes;
            maiorArquivo = nome;
        }
    }
    std::printf("comandos %lld linhas %lld maior_arquivo_bytes %lld %s\n", executados, linhas, maiorResultado,
                qPrintable(maiorArquivo));
    return 0;
}

int limite(const char* arquivo, const char* base, int entidade, int ano, int mes)
{
    QFile consultas(QString::fromLocal8Bit(arquivo));
    if (!consultas.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "não foi possível ler %s\n", arquivo);
        return 1;
    }
    const QDate inicioMes(ano, mes, 1);
    const QHash<QString, QVariant> valores{{QStringLiteral("entidade"), entidade},
                                           {QStringLiteral("inicioExercicio"), QDate(ano, 1, 1)},
                                           {QStringLiteral("inicioMes"), inicioMes},
                                           {QStringLiteral("fimMes"), inicioMes.addMonths(1).addDays(-1)}};
    QString texto;
    for (const QString& linha : QString::fromUtf8(consultas.readAll()).split(u'\n'))
        if (!linha.trimmed().startsWith(QStringLiteral("--")))
            texto += linha + u'\n';
    const QSqlDatabase db =
        abrirConexaoFirebird(QStringLiteral("limite"), QString::fromLocal8Bit(base), lerCredenciais());
    static const QRegularExpression nome(QStringLiteral(":([A-Za-z]+)"));
    Resultado r;
    qint64 executados = 0;
    for (const QString& bruta : texto.split(QRegularExpression(QStringLiteral(";\\s*\n")))) {
        QString sql = bruta.trimmed();
        if (sql.isEmpty())
            continue;
        // Named values become positional ones, in the order the statement names them.
        QVariantList parametros;
        for (auto m = nome.globalMatch(sql); m.hasNext();) {
            const QString n = m.next().captured(1);
            if (!valores.contains(n)) {
                std::fprintf(stderr, "valor desconhecido :%s\n", qPrintable(n));
                return 1;
            }
            parametros << valores.value(n);
        }
        sql.replace(nome, QStringLiteral("?"));
        if (!executar(db, sql, parametros, r))
            return 1;
        ++executados;
    }
    std::printf("comandos %lld linhas %lld bytes %lld\n", executados, r.linhas, r.bytes);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2)
        return replay(argv[1]);
    if (argc == 7 && qstrcmp(argv[1], "--limite") == 0)
        return limite(argv[2], argv[3], QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt(),
                      QByteArray(argv[6]).toInt());
    std::fprintf(stderr, "uso: bench_baseline COMANDOS.jsonl\n"
                         "     bench_baseline --limite CONSULTAS.sql BASE.FDB ENTIDADE ANO MES\n");
    return 64;
}
