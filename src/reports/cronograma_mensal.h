#pragma once

#include "anexo.h"

#include <array>

// "Cronograma Mensal": the monthly forecast of revenue and expense against what was realised, in
// three blocks of four months.

struct LinhaCronograma {
    int tp = 0;          // the order: headings 1, 10, 20, 90; data rows their code's first digits
    QString nome;        // the title printed
    bool titulo = false; // a heading: no amounts
    std::array<Decimal, 12> orcada{};
    std::array<Decimal, 12> realizada{};
};

struct TabelasCronograma {
    std::vector<LinhaCronograma> receitas; // data rows and deductions, with their headings, by TP
    std::vector<LinhaCronograma> despesas;
};
TabelasCronograma tabelasCronograma(const ContextoAnexo& c);

// The ordering key of a code's first two characters: their digits ("9." gives 9, "95" 95).
int tpDoPrefixo(const QString& prefixo);

ResultadoAnexo anexoCronogramaMensal(const ContextoAnexo& c);
