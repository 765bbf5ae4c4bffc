#pragma once

#include "dialogo_escolha.h"
#include "listas_tribunal.h"

// The court's FUNDEB revenue deductions to pick from: only the rows of `TIPO` "A", never a
// group heading.
class TFrmLocRecFundeb : public DialogoEscolha {
    Q_OBJECT
public:
    explicit TFrmLocRecFundeb(QWidget* pai = nullptr);

    // The chosen deduction, its code with the dots, or nothing.
    std::optional<ReceitaFundeb> escolhida() const;

private:
    QList<ReceitaFundeb> m_receitas;
};
