#pragma once

#include "execucao_modal.h"
#include "fornecedores.h"
#include "listas_tribunal.h"

#include <QSqlDatabase>
#include <QVariantMap>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

// The pick lists and search dialogs, opened modally: each returns the row the user chose, or
// nothing when the user cancelled.

std::optional<ItemTipo> escolherTipo(const QString& lista, QWidget* pai = nullptr);
std::optional<ReceitaFundeb> escolherReceitaFundeb(QWidget* pai = nullptr);
// The query's columns carry the grid's titles, one of them "Descrição"; its values are bound.
std::optional<QVariantMap> pesquisarTodos(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros,
                                          const QString& titulo = QStringLiteral("   PESQUISA"),
                                          QWidget* pai = nullptr);
std::optional<Fornecedor> pesquisarFornecedor(const QSqlDatabase& db, QWidget* pai = nullptr);

// The generic searches of the registers: an entity's code, the three parts of an executing unit's
// key (never one whose `poder` is 99), a debt's code. Nothing when the user cancelled or chose a
// row without key.
std::optional<int> pesquisarEntidade(const QSqlDatabase& db, QWidget* pai = nullptr);
struct UnidadeEscolhida {
    QString poder;
    QString orgao;
    QString unidade;
};
std::optional<UnidadeEscolhida> pesquisarUnidadeExecutora(const QSqlDatabase& db, QWidget* pai = nullptr);
std::optional<int> pesquisarDivida(const QSqlDatabase& db, QWidget* pai = nullptr);
