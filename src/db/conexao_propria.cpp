/*
 * Opens a connection under a name made unique by a random UUID; if opening throws, the name is
 * unregistered before rethrowing.
 */
#include "conexao_propria.h"

#include <QUuid>

ConexaoPropria::ConexaoPropria(const QString& baseDados, const Credenciais& credenciais)
    : m_nome(QStringLiteral("propria-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    try {
        m_db = abrirConexaoFirebird(m_nome, baseDados, credenciais);
    } catch (...) {
        QSqlDatabase::removeDatabase(m_nome);
        throw;
    }
}

ConexaoPropria::~ConexaoPropria()
{
    m_db.close();
    // The handle is reset before removeDatabase, so no copy of this connection remains in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nome);
}
