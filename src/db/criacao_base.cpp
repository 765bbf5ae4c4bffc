/*
 * Creates Firebird databases and applies schema scripts to them. `criarBaseFirebird` sends CREATE
 * DATABASE through the Firebird client API, which needs no open connection. Scripts embedded as
 * resources are listed by `scriptsEmbutidos` and read by `lerScriptEmbutido`. `comandosDoScript`
 * splits a script into statements, following quotes, comments and SET TERM. `aplicarScript` then
 * runs them, committing each structural statement on its own and grouping each run of data
 * statements into one transaction.
 */
#include "criacao_base.h"

#include "consulta.h"
#include "erros.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <ibase.h>

void criarBaseFirebird(const QString& caminho, const QString& usuario, const QString& senha)
{
    // Single quotes are doubled so that a path, user or password with an apostrophe stays inside
    // its literal.
    QString comando = QStringLiteral("CREATE DATABASE '%1'").arg(QString(caminho).replace(u'\'', QStringLiteral("''")));
    if (!usuario.isEmpty())
        comando += QStringLiteral(" USER '%1' PASSWORD '%2'")
                       .arg(QString(usuario).replace(u'\'', QStringLiteral("''")),
                            QString(senha).replace(u'\'', QStringLiteral("''")));
    comando += QStringLiteral(" PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252");
    const QByteArray sql = comando.toUtf8();

    ISC_STATUS_ARRAY status{};
    // Both handles start at zero, as execute_immediate expects for CREATE DATABASE; when it
    // succeeds, db holds an attachment to the new database.
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr)) {
        char buf[512];
        QString texto;
        const ISC_STATUS* p = status;
        // Each call advances p to the next message of the status vector; the messages are joined
        // with " - ".
        while (fb_interpret(buf, sizeof buf, &p))
            texto += (texto.isEmpty() ? QString() : QStringLiteral(" - ")) + QString::fromLocal8Bit(buf);
        // The statement holds the password: it is never part of the error.
        throw ErroBanco(texto, QString::number(isc_sqlcode(status)), {}, ErroBanco::Tipo::Conexao);
    }
    // The attachment made by the create is released; the status of the detach is not checked.
    isc_detach_database(status, &db);
}

QStringList comandosDoScript(const QString& script)
{
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    QString atual;
    // The statement text arrives without its terminator: "SET TERM ^ ;" is closed at ";" as "SET
    // TERM ^", capturing "^", and "SET TERM ; ^" later closes at "^" and restores ";".
    static const QRegularExpression setTerm(QStringLiteral(R"(^SET\s+TERM\s+(\S+?)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto fecharComando = [&] {
        const QString comando = atual.trimmed();
        atual.clear();
        if (comando.isEmpty())
            return;
        const auto m = setTerm.match(comando);
        if (m.hasMatch())
            terminador = m.captured(1); // "SET TERM ^ ;" ends with the old terminator
        else
            comandos << comando;
    };
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        if (c == u'\'') { // a string literal, quotes doubled inside
            const qsizetype fim = script.indexOf(u'\'', i + 1);
            qsizetype j = fim;
            // Example: in 'it''s', fim stops at the quote after "it"; the next character is also a
            // quote, so the search goes on and stops at the final quote, which ends the literal.
            while (j >= 0 && j + 1 < n && script[j + 1] == u'\'')
                j = script.indexOf(u'\'', j + 2);
            const qsizetype ate = j < 0 ? n : j + 1;
            atual += script.mid(i, ate - i);
            i = ate - 1;
        } else if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            const qsizetype fim = script.indexOf(u'\n', i);
            // Comments are dropped from the statements, not copied.
            i = (fim < 0 ? n : fim) - 1;
        } else if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            const qsizetype fim = script.indexOf(QStringLiteral("*/"), i + 2);
            i = (fim < 0 ? n : fim + 2) - 1;
        } else if (QStringView(script).mid(i).startsWith(terminador)) {
            i += terminador.size() - 1;
            fecharComando();
        } else {
            atual += c;
        }
    }
    // Text after the last terminator still becomes a statement.
    fecharComando();
    return comandos;
}

namespace {

// A statement of a schema script as it stands: the bodies of procedures and execute blocks name
// their variables ":ficha", which a prepared query would take for parameters of its own.
void executarComoEsta(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        falhaBanco(q.lastError(), sql);
}

} // namespace

void aplicarScript(QSqlDatabase& db, const QString& script)
{
    // DDL must be committed before the tables it creates can take rows, so each statement that
    // changes the structure is committed on its own; the rows of a script land together.
    const QStringList comandos = comandosDoScript(script);
    // EXECUTE BLOCK counts here so that it runs as it stands, keeping its ":name" variables away
    // from parameter binding.
    static const QRegularExpression ddl(
        QStringLiteral(R"(^\s*(CREATE|ALTER|DROP|RECREATE|DECLARE|COMMENT|GRANT|EXECUTE\s+BLOCK))"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList dados;
    auto gravarDados = [&] {
        if (dados.isEmpty())
            return;
        GuardaTransacao t(db);
        for (const QString& c : dados)
            executar(db, c);
        t.confirmar();
        dados.clear();
    };
    for (const QString& c : comandos) {
        if (ddl.match(c).hasMatch()) {
            // Pending data statements are written first, so that the script's order holds around
            // each structural change.
            gravarDados();
            GuardaTransacao t(db);
            executarComoEsta(db, c);
            t.confirmar();
        } else {
            dados << c;
        }
    }
    gravarDados();
}

QStringList scriptsEmbutidos(const QString& pasta)
{
    QDir dir(QStringLiteral(":/db/") + pasta);
    // Sorted by name, so the scripts of a folder apply in name order.
    QStringList nomes = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (QString& n : nomes)
        n = dir.filePath(n);
    return nomes;
}

QString lerScriptEmbutido(const QString& nome)
{
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroArquivo(QStringLiteral("Script não encontrado: %1").arg(nome));
    return QString::fromUtf8(f.readAll());
}
