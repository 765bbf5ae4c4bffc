#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

// Every statement of the module runs through here: prepared, with bound values, and on failure
// an ErroBanco that carries the driver's text, Firebird's code and the statement.

// Prepares and executes `sql` with `parametros` bound in order. The query reads forward only,
// with NUMERIC values as exact text.
QSqlQuery executar(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros = {});

// Executes once more a query `executar` prepared for `sql`, with new values in the same order: a
// statement run once per row is prepared once.
void executarDeNovo(const QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& parametros);

// Values bound by name: ":entidade" in a statement takes the value of "entidade". A name may
// appear any number of times; one the statement names and the map lacks is a fault of the
// program (ErroTrelm), never an empty value.
using Parametros = QVariantMap;

// `sql` with its named parameters turned into "?" and their values in order, for the driver,
// which binds by position. Text inside quotes and comments is left as it is.
struct ComandoPosicional {
    QString sql;
    QVariantList valores;
};
ComandoPosicional comandoPosicional(const QString& sql, const Parametros& parametros);

QSqlQuery executar(const QSqlDatabase& db, const QString& sql, const Parametros& parametros);

// Raises the ErroBanco for a failed query or connection.
[[noreturn]] void falhaBanco(const QSqlError& erro, const QString& comando = {});

class VigiaBloqueio;

// Rolls back on destruction unless committed: every write of the module lands whole or not at all.
// While it lives, the writes executed on its connection wait at most the installation's limit for
// rows another user holds (ErroBloqueio), telling the user they wait.
class GuardaTransacao {
public:
    explicit GuardaTransacao(QSqlDatabase db);
    ~GuardaTransacao();
    GuardaTransacao(const GuardaTransacao&) = delete;
    GuardaTransacao& operator=(const GuardaTransacao&) = delete;
    void confirmar();

    // The guard open on a connection of this thread, if any.
    static GuardaTransacao* ativa(const QSqlDatabase& db);
    VigiaBloqueio& vigia();

private:
    QSqlDatabase m_db;
    bool m_aberta = false;
    std::unique_ptr<VigiaBloqueio> m_vigia;
};

// Statement log, on request (TRELM_REGISTRO_SQL names a file): the benchmark replays exactly the
// statements a run executed.
void registrarComando(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros);
// What the statements logged from now on are for (the file a run is writing).
void contextoDoRegistro(const QString& contexto);
