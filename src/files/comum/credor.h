#pragma once

#include "conjunto_dados.h"
#include "leiaute.h"
#include "tdmarqs.h"

#include <QString>

// How the court tells a creditor (`desfor`): its kind and its document. The commitment,
// liquidation, payment-order and contract files write them alike.

// "3" for a foreign creditor (`estrangeiro` = "S"); otherwise "2" for `codtip` "01" and "1" for
// `codtip` "02"; empty for any other creditor (an N field then reads "0").
QString TipoCredor(const QString& estrangeiro, const QString& codtip);

// The digits of the foreign document (`estrangeiro_doc`) of a foreign creditor, of the tax
// number (`insmf`) of any other.
QString DocumentoCredor(const QString& estrangeiro, const QString& estrangeiroDoc, const QString& insmf);

// The creditor as the files write it: its name, kind and document.
const BlocoLeiaute& blocoCredor();
// Its values, from a row with the `desfor` columns "nome", "estrangeiro", "estrangeiro_doc",
// "codtip" and "insmf".
ValoresBloco valoresCredor(const Linha& l);
