/*
 * Gives each test its own copy of a template database in a temporary folder, opened on a uniquely
 * named connection that the destructor closes and removes.
 */
#include "base_teste.h"

#include "base_modelo.h"
#include "conexao.h"
#include "criacao_base.h"

#include <QTest>
#include <QUuid>

BaseTeste::BaseTeste(Esquema esquema)
{
    m_caminho = m_dir.filePath(QStringLiteral("teste.fdb"));
    copiarBaseModelo(esquema == Esquema::Suite ? ModeloBase::Suite : ModeloBase::Firebird, m_caminho);
    m_conexao = QStringLiteral("teste-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_db = abrirConexaoFirebird(m_conexao, m_caminho, {});
}

BaseTeste::~BaseTeste()
{
    m_db.close();
    // The handle is released before removeDatabase, since Qt warns when a connection is removed
    // while a QSqlDatabase object still refers to it.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_conexao);
}

void BaseTeste::sql(const QString& script)
{
    aplicarScript(m_db, script);
}
