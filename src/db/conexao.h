#pragma once

#include <QSqlDatabase>
#include <QString>

// The database user and password of the installation. They come from the environment
// (TRELM_DB_USER, TRELM_DB_PASSWORD) or from a credentials file that only its owner can read;
// the embedded engine needs neither. They are never shown, logged or written.
struct Credenciais {
    QString usuario;
    QString senha;
    bool vazias() const { return usuario.isEmpty() && senha.isEmpty(); }
};

// Where the credentials file lives: $XDG_CONFIG_HOME (or ~/.config) + "/Valmorra/credenciais.ini",
// or the file named by TRELM_DB_CREDENCIAIS.
QString arquivoCredenciais();
Credenciais lerCredenciais();

// Removes the user name and password from a text that is about to be shown or printed.
QString semCredenciais(QString texto, const Credenciais& c);

// Opens (creating it under `nomeConexao`) a connection through Firebird's driver: SQL dialect 3,
// text columns in WIN1252. `baseDados` is a local file (embedded engine) or "servidor:caminho".
// Fails with ErroBanco, whose text never holds the credentials.
QSqlDatabase abrirConexaoFirebird(const QString& nomeConexao, const QString& baseDados, const Credenciais& c);

// Creates a database with the schema the module expects of the suite (or of the shared PCASP
// reference database), empty of rows.
void criarBaseSuite(const QString& caminho, const Credenciais& c = {});
void criarBasePcasp(const QString& caminho, const Credenciais& c = {});
