#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

// What a data-entry window's "&Confirmar" or "&Excluir" does to its record.
enum class OperacaoGravacao { Gravar, Excluir };

// The one way the data-entry windows write a record: `escritas` runs its bound statements on `db`
// inside one transaction, which is committed when they all succeed. A statement the database
// refuses is reported by Tratar_Erro with the database's own text; any other failure (the commit,
// a lost connection, a fault of the program) shows "Erro ao Gravar!!!" (or "Erro ao Excluir!!!")
// with its text. Whatever happens, nothing is left half written and no transaction stays open on
// the shared connection. True only when everything landed.
bool gravarRegistro(const QSqlDatabase& db, OperacaoGravacao operacao, const std::function<void()>& escritas);

// The message of a write that failed for another reason than a refused row.
QString mensagemFalhaGravacao(OperacaoGravacao operacao, const QString& erro);
