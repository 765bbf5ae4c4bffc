#pragma once

#include "conjunto_dados.h"
#include "tdmarqs.h"

#include <QString>

// How the procurement files identify a bidder or a partner (`desfor`): by its registration kind
// `codtip` alone, so a foreign supplier registered as a company ("01") is a company. The
// commitment files' creditor rule, which looks at the foreign flag first, does not apply here.

// "2" for a company (`codtip` "01"), "1" for an individual ("02"), "3" for any other.
QString TipoDocumentoLicitante(const QString& codtip);
// Its tax number (`insmf`) for a company or an individual, the foreign document
// (`estrangeiro_doc`) for any other; the files write its digits.
QString DocumentoLicitante(const QString& codtip, const QString& insmf, const QString& estrangeiroDoc);

// The columns the document needs, from the `desfor` row of alias `f`, named with `prefixo`:
// codtip, insmf, estrangeiro_doc.
QString colunasDocumentoLicitante(const QString& f = QStringLiteral("f"), const QString& prefixo = {});
// Type and number, from a row with those columns.
ValoresBloco valoresDocumentoLicitante(const Linha& l, const QString& prefixo = {});
