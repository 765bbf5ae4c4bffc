#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// A real embedded Firebird database in a temporary folder, made from the project's schema files
// (or empty), for one test. Rows are added with plain SQL; the folder goes away with the object.
class BaseTeste {
public:
    enum class Esquema { Vazio, Suite };
    explicit BaseTeste(Esquema esquema = Esquema::Suite);
    ~BaseTeste();
    BaseTeste(const BaseTeste&) = delete;
    BaseTeste& operator=(const BaseTeste&) = delete;

    QSqlDatabase& db() { return m_db; }
    QString pasta() const { return m_dir.path(); }
    QString caminho() const { return m_caminho; }
    // Runs statements separated by ";" (a script), all in one transaction.
    void sql(const QString& script);

private:
    QTemporaryDir m_dir;
    QString m_caminho;
    QString m_conexao;
    QSqlDatabase m_db;
};
