#pragma once

#include "conexao.h"

#include <QSqlDatabase>
#include <QString>

// A connection of its own to a database (the path another connection is attached to), with the
// installation's credentials, for work done on another thread: Qt gives a connection to the thread that opened
// it. Opened by the constructor in the calling thread, closed and forgotten by the destructor in
// that same thread.
class ConexaoPropria {
public:
    ConexaoPropria(const QString& baseDados, const Credenciais& credenciais);
    ~ConexaoPropria();
    ConexaoPropria(const ConexaoPropria&) = delete;
    ConexaoPropria& operator=(const ConexaoPropria&) = delete;

    const QSqlDatabase& db() const { return m_db; }

private:
    QString m_nome;
    QSqlDatabase m_db;
};
