#pragma once

#include "anexo.h"

// What the entity still owes: the commitments of the exercise ("Despesa a Pagar") and those
// carried over from earlier exercises ("Relação de Restos a Pagar").

ResultadoAnexo anexoDespesaAPagar(const ContextoAnexo& c);
ResultadoAnexo anexoRestosAPagar(const ContextoAnexo& c);

// What was paid of a carried-over commitment, split between what was inscribed as processed and
// as not processed: a payment beyond one part moves to the other while the other has room, the
// processed part first. Commitments with nothing inscribed keep their payments as they are.
struct PagamentosDoResto {
    Decimal processado;  // inscribed as processed
    Decimal nprocessado; // inscribed as not processed
    Decimal pagop;       // paid of the processed part
    Decimal pagonp;      // paid of the not processed part
};
PagamentosDoResto redistribuirPagamentos(PagamentosDoResto r);

// The absolute value of an amount: the balances of these annexes are printed without sign.
Decimal valorAbsoluto(const Decimal& d);
