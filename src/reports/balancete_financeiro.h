#pragma once

#include "anexo.h"

#include <optional>

// "Balancete Financeiro": the entity's receipts and expenditures before the month, in it and
// accumulated, budget and extra-budget, with the cash balances that open and close them, in two
// columns side by side.

// One row of either column.
struct LinhaBalancete {
    QString grupo;  // "->" for the movement, or the balance's group
    QString grupo2; // "ORÇAMENTÁRIA" or "EXTRA-ORÇAMENTÁRIA"
    QString grupo3; // the subsection
    QString codigo;
    QString nome;
    std::optional<Decimal> anterior;
    std::optional<Decimal> mes;
    std::optional<Decimal> total;
};

// The two columns of the statement, as assembled.
struct ColunasBalancete {
    std::vector<LinhaBalancete> receitas;
    std::vector<LinhaBalancete> despesas;
    // The revenue titles missing from the revenue table ("1100.00.00.00"), in code order.
    QStringList titulosAusentes;
};
ColunasBalancete colunasBalancete(const ContextoAnexo& c);

// The message that lists the missing titles (empty when none is missing).
QString mensagemTitulosAusentes(const QStringList& titulos);

// The title code of a revenue code's first two characters in the exercise's classification.
QString tituloDaReceita(const QString& prefixo, bool novoEmentario);

// The shorter column gets empty movement rows of `secao` until the receipts, with `folga` rows
// more, are as many as the expenditures.
void alinharColunas(std::vector<LinhaBalancete>& receitas, std::vector<LinhaBalancete>& despesas, int folga,
                    const QString& secao);

ResultadoAnexo anexoBalanceteFinanceiro(const ContextoAnexo& c);
