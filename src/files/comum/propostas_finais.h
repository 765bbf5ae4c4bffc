#pragma once

#include <QString>

// The final result of each supplier's proposal for the whole, a lot or an item of the month's
// processes (`cadpro_final`, with its proposal `cadpro_proposta` and status row `cadpro_status` of
// the meeting it was last judged in, the supplier taking part in that meeting), read as the
// judging criterion reads the status rows:
//   - judged globally: a status row with neither item nor lot is the whole proposal (lot "1",
//     "Proposta para todos os itens"), one with a lot and no item that lot (its description);
//     quantity 1, unit "01";
//   - judged otherwise: a status row with an item is that item (its lot, else the status row's
//     number; the product's description; the proposal's quantity; its unit's court code, else
//     "01").

// Which proposals: all of them, or only the winners (`subem` 1).
enum class PropostasFinais { Todas, Vencedoras };

// The common table expression, after those of sqlComProcessos, `propostas_finais`: numlic, sessao
// (the meeting of the final result), codif, nrolote, nroitem (the status row's `itemp`),
// descricao, vaunf (final unit price), percf (final discount), quantidade, unidade.
QString ctePropostasFinais(PropostasFinais quais);
