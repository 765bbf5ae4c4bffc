#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Creating the module's databases (the demo, the tests) and applying the schema files.

// Creates an empty Firebird database (dialect 3, WIN1252) at `caminho`, which may be a local path
// or "servidor/porta:caminho". Fails with ErroBanco when the file exists or the engine refuses.
void criarBaseFirebird(const QString& caminho, const QString& usuario = {}, const QString& senha = {});

// Statements of a schema script: separated by ";" or by the terminator that "SET TERM" chooses,
// so the same files run in isql. Comments ("--" lines and "/* */") are dropped.
QStringList comandosDoScript(const QString& script);

// Runs every statement of the script in one transaction.
void aplicarScript(QSqlDatabase& db, const QString& script);

// The scripts compiled into the program, in name order, of one folder of db/ ("suite", "pcasp",
// "module").
QStringList scriptsEmbutidos(const QString& pasta);
QString lerScriptEmbutido(const QString& nome);
