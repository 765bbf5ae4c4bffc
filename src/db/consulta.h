#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Every statement of the module runs through here: prepared, with bound values, and on failure
// an ErroBanco that carries the driver's text, Firebird's code and the statement.

// Prepares and executes `sql` with `parametros` bound in order. The query reads forward only,
// with NUMERIC values as exact text.
QSqlQuery executar(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros = {});

// Raises the ErroBanco for a failed query or connection.
[[noreturn]] void falhaBanco(const QSqlError& erro, const QString& comando = {});

// Rolls back on destruction unless committed: every write of the module lands whole or not at all.
class GuardaTransacao {
public:
    explicit GuardaTransacao(QSqlDatabase db);
    ~GuardaTransacao();
    GuardaTransacao(const GuardaTransacao&) = delete;
    GuardaTransacao& operator=(const GuardaTransacao&) = delete;
    void confirmar();

private:
    QSqlDatabase m_db;
    bool m_aberta = false;
};

// Statement log, on request (TRELM_REGISTRO_SQL names a file): the benchmark replays exactly the
// statements a run executed.
void registrarComando(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros);
// What the statements logged from now on are for (the file a run is writing).
void contextoDoRegistro(const QString& contexto);
