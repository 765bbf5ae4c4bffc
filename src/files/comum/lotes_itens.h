#pragma once

#include <QString>

// What a process puts out to bid, as its last meeting left it: the whole proposal, each lot or each
// item, with the estimated prices the purchasing module quoted.

// The common table expressions, after those of sqlComProcessos, that end with `lotes_itens`, one
// row per status row of the process's last meeting that the judging criterion reads:
//   - judged globally: a status row with neither item nor lot stands for the whole (one row per lot
//     of the process's items, "1" for items without lot, valued at the sum of all its items'
//     estimated prices), one with a lot and no item for that lot (valued at the sum of the lot's);
//     quantity 1, unit "01";
//   - judged otherwise: a status row with an item stands for it, at its estimated price and
//     quantity, its lot (else the status row's number) and its unit's court code (else "01").
// Columns: numlic, sessao, nrolote, nroitem (the status row's `itemp`), dtcotacao (the date of the
// first purchase request of its items: lowest `id_cadorc`), dscitem, valor, quantidade, unidade.
QString cteLotesOuItens();

// The order the records of lots and items are written in: meeting, lot, item.
QString ordemLotesOuItens(const QString& alias = {});
