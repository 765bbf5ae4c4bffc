#pragma once

#include "dialogo_escolha.h"
#include "listas_tribunal.h"

// "Pesquisa Tipos": one of the court's code lists, the one whose number `tipo` holds when the
// dialog is shown.
class TFrmPesqTipos : public DialogoEscolha {
    Q_OBJECT
public:
    explicit TFrmPesqTipos(QWidget* pai = nullptr);

    QString tipo;

    // The chosen code, or nothing.
    std::optional<ItemTipo> escolhido() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QList<ItemTipo> m_itens;
};
