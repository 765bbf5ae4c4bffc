#pragma once

#include "anexo.h"

// The listings of the month: payments, personnel commitments, commitments and the extra-budget
// revenue and expense.

// "Listagem de Pagamentos": the month's payments of budget and carried-over lines, one row per
// line, commitment, creditor, payment date and commitment date.
ResultadoAnexo anexoListagemPagamentos(const ContextoAnexo& c);

// "Analítico de Pagamento (Pessoal)": the month's personnel commitments (classification "3.1"
// or tied to a payroll), with the payroll they pay.
ResultadoAnexo anexoPagamentoPessoal(const ContextoAnexo& c);

// "Relação de Empenhos": the month's commitments, split into what was liquidated in the month and
// what was not.
ResultadoAnexo anexoRelacaoEmpenhos(const ContextoAnexo& c);

// "Relação Receita e Despesas Extras": what each extra-budget account received and paid in the
// month.
ResultadoAnexo anexoReceitasDespesasExtras(const ContextoAnexo& c);
