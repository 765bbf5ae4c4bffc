#pragma once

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

// Who answers a modal dialog: by default the user, in the dialog's own modal loop. Tests install
// a responder that is handed the dialog, already shown, and acts on it as a user would (choosing
// a row, pressing a button), so that nothing waits in a modal loop. An empty function restores the
// user.
using RespostaDialogo = std::function<void(QDialog&)>;
void definirRespostaDialogo(RespostaDialogo resposta);
// Shows the dialog modally and gives its result.
int executarModal(QDialog& dialogo);
