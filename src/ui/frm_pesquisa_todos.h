#pragma once

#include "dialogo_escolha.h"

#include <QSqlDatabase>
#include <QVariantMap>

class QLineEdit;
class QToolButton;

// The generic search: the rows of the caller's query, whose columns carry the grid's titles (one
// of them "Descrição"), narrowed to those whose "Descrição" contains the typed text.
class TFrmPesquisaTodos : public DialogoEscolha {
    Q_OBJECT
public:
    explicit TFrmPesquisaTodos(QWidget* pai = nullptr);

    QLineEdit* EdtDescricao = nullptr;
    QToolButton* BtnPesquisa = nullptr;

    // Runs the query (values bound) and lists its rows. A query without a "Descrição" column is a
    // fault of the caller (ErroTrelm).
    void abrir(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros = {});
    void setTitulo(const QString& titulo);

    // Keeps the rows whose "Descrição" contains the typed text exactly as typed (letter case and
    // accents count, "%" and "_" are plain characters); a blank text shows every row.
    void filtrar();

    // The chosen row's values by column title, or nothing.
    std::optional<QVariantMap> escolhida() const;

private:
    QList<QVariantMap> m_valores;
};
