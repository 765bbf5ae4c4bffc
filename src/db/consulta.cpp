/*
 * Every statement of the module goes through one path: `executar` prepares a forward-only,
 * high-precision query, binds values by position and executes it, and named parameters are first
 * rewritten to "?" by `comandoPosicional`. A statement that does not start with select or with
 * counts as a write, and it executes under the lock watch of the `GuardaTransacao` registered for
 * its connection in the current thread. Guards add themselves to a per-thread table keyed by
 * connection name and leave it when destroyed. When TRELM_REGISTRO_SQL names a file, each
 * statement is appended there as one JSON line before it runs.
 */
#include "consulta.h"

#include "erros.h"
#include "espera_bloqueio.h"
#include "instalacao.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>

[[noreturn]] void falhaBanco(const QSqlError& erro, const QString& comando)
{
    // The server's own text is preferred; the driver's text is used only when the server gave
    // none.
    QString texto = erro.databaseText().trimmed();
    if (texto.isEmpty())
        texto = erro.driverText().trimmed();
    // Error types other than these three become Desconhecido.
    ErroBanco::Tipo tipo = ErroBanco::Tipo::Desconhecido;
    switch (erro.type()) {
    case QSqlError::ConnectionError: tipo = ErroBanco::Tipo::Conexao; break;
    case QSqlError::StatementError: tipo = ErroBanco::Tipo::Comando; break;
    case QSqlError::TransactionError: tipo = ErroBanco::Tipo::Transacao; break;
    default: break;
    }
    throw ErroBanco(texto, erro.nativeErrorCode(), comando, tipo);
}

namespace {
// A plain global, not per thread: every logged line carries whatever `contextoDoRegistro` set
// last, until it is set again.
QString g_contexto;
}

void contextoDoRegistro(const QString& contexto)
{
    g_contexto = contexto;
}

void registrarComando(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros)
{
    // Static, so the environment is read once on the first call and later changes are ignored; an
    // empty value turns logging off.
    static const QString destino = qEnvironmentVariable("TRELM_REGISTRO_SQL");
    if (destino.isEmpty())
        return;
    QFile f(destino);
    // A log file that cannot be opened only skips the line; logging never makes a statement fail.
    if (!f.open(QIODevice::Append))
        return;
    QJsonObject o{{QStringLiteral("contexto"), g_contexto},
                  {QStringLiteral("base"), db.databaseName()},
                  {QStringLiteral("sql"), sql},
                  {QStringLiteral("parametros"), QJsonArray::fromVariantList(parametros)}};
    // The file is opened and closed again for every statement, one compact object per line.
    f.write(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
}

namespace {

// A statement that changes rows, as opposed to one that only reads them.
bool escreve(const QString& sql)
{
    // Example: "  SELECT a FROM t" trims and lowers to "select a", so it is a read; a statement
    // that begins with "(" or a comment counts as a write.
    const QString inicio = sql.trimmed().left(8).toLower();
    return !inicio.startsWith(u"select") && !inicio.startsWith(u"with");
}

// Keyed by connection name and per thread: a guard is found only from the thread that created it.
thread_local QHash<QString, GuardaTransacao*> g_guardas;

} // namespace

namespace {

// Binds the values in order and executes; a write waits under the lock watch of its transaction.
void executarPreparada(const QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& parametros)
{
    for (qsizetype i = 0; i < parametros.size(); ++i)
        q.bindValue(int(i), parametros[i]);
    auto exec = [&] {
        if (!q.exec())
            falhaBanco(q.lastError(), sql);
    };
    // Reads, and writes with no guard open on the connection, execute directly.
    GuardaTransacao* guarda = escreve(sql) ? GuardaTransacao::ativa(db) : nullptr;
    if (guarda)
        guarda->vigia().vigiar(exec);
    else
        exec();
}

} // namespace

QSqlQuery executar(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros)
{
    registrarComando(db, sql, parametros);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(sql))
        falhaBanco(q.lastError(), sql);
    executarPreparada(db, q, sql, parametros);
    return q;
}

void executarDeNovo(const QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& parametros)
{
    registrarComando(db, sql, parametros);
    executarPreparada(db, q, sql, parametros);
}

ComandoPosicional comandoPosicional(const QString& sql, const Parametros& parametros)
{
    ComandoPosicional c;
    c.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    auto identificador = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'_'; };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = sql[i];
        // A doubled quote such as 'it''s' is copied as two pieces, 'it' and then 's', so the text
        // comes out unchanged either way; an unclosed quote copies the rest of the text.
        if (ch == u'\'' || ch == u'"') {
            // A quoted literal or identifier, its doubled quotes included.
            const qsizetype fim = sql.indexOf(ch, i + 1);
            const qsizetype ate = fim < 0 ? n : fim + 1;
            c.sql += QStringView(sql).mid(i, ate - i);
            i = ate - 1;
        } else if (ch == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype fim = sql.indexOf(u'\n', i);
            const qsizetype ate = fim < 0 ? n : fim;
            c.sql += QStringView(sql).mid(i, ate - i);
            i = ate - 1;
        } else if (ch == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype ate = fim < 0 ? n : fim + 2;
            c.sql += QStringView(sql).mid(i, ate - i);
            i = ate - 1;
        } else if (ch == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            qsizetype fim = i + 1;
            while (fim < n && identificador(sql[fim]))
                ++fim;
            const QString nome = sql.mid(i + 1, fim - i - 1);
            const auto valor = parametros.constFind(nome);
            // A name missing from the map raises instead of binding a null.
            if (valor == parametros.cend())
                throw ErroTrelm(QStringLiteral("O comando usa o parâmetro :%1, que não recebeu valor.").arg(nome));
            c.sql += u'?';
            c.valores << *valor;
            i = fim - 1;
        } else {
            c.sql += ch;
        }
    }
    return c;
}

QSqlQuery executar(const QSqlDatabase& db, const QString& sql, const Parametros& parametros)
{
    const ComandoPosicional c = comandoPosicional(sql, parametros);
    return executar(db, c.sql, c.valores);
}

GuardaTransacao::GuardaTransacao(QSqlDatabase db) : m_db(std::move(db))
{
    // On failure nothing is registered, and the destructor does not roll back because m_aberta
    // stays false.
    if (!m_db.transaction())
        falhaBanco(m_db.lastError());
    m_aberta = true;
    // Replaces any guard already registered under the same connection name; the destructor removes
    // only its own entry.
    g_guardas.insert(m_db.connectionName(), this);
}

GuardaTransacao::~GuardaTransacao()
{
    if (g_guardas.value(m_db.connectionName()) == this)
        g_guardas.remove(m_db.connectionName());
    // Only an unconfirmed transaction is rolled back; the result of rollback is not checked.
    if (m_aberta)
        m_db.rollback();
}

void GuardaTransacao::confirmar()
{
    if (!m_db.commit())
        falhaBanco(m_db.lastError());
    // The entry stays in the table until destruction, so writes after the commit still go through
    // the watch.
    m_aberta = false;
}

GuardaTransacao* GuardaTransacao::ativa(const QSqlDatabase& db)
{
    return g_guardas.value(db.connectionName());
}

VigiaBloqueio& GuardaTransacao::vigia()
{
    // Created on the first write that needs it, with the installation's wait limit.
    if (!m_vigia)
        m_vigia = std::make_unique<VigiaBloqueio>(m_db, instalacao().esperaBloqueio);
    return *m_vigia;
}
