#pragma once

#include "anexo.h"

// The comparisons of the budget with its execution up to the month.

// "Comparativo Receita": forecast against collection, by the levels of the revenue code.
ResultadoAnexo anexoComparativoReceita(const ContextoAnexo& c);

// "Comparativo Despesa": allocation, its changes and the commitments of the month and up to it,
// by the levels of the budget.
ResultadoAnexo anexoComparativoDespesa(const ContextoAnexo& c);

// Where a budget line's increases go: ordinary lines (an allocation, or none with credit "OR")
// under "SUPL/TRANSP", special and extraordinary credits (no allocation, credit "ES" or "EX")
// under "CRÉD.ESPEC.", so that each increase is counted once.
enum class ColunaAcrescimo { Suplementacao, CreditoEspecial, Nenhuma };
ColunaAcrescimo colunaDoAcrescimo(const Decimal& dotacao, const QString& credito);
