#pragma once

#include "conjunto_dados.h"
#include "tdmarqs.h"

#include <QString>

// The certificates a supplier presented in a meeting of a process (`desforcrc` linked through
// `desforcrc_lic`), by kind: the first linked one (lowest `codcrc`) whose description holds
// "INSS", "FGTS" or "NEGATIVA" (labour debts), in any case. One description may hold two words
// and serve both kinds.

// The common table expression, after those of sqlComProcessos, `certidoes`: one row per process,
// meeting and supplier with a certificate linked (numlic, sessao, codif), the code of each kind's
// (inss, fgts, cndt; null for none) and its number, issue and validity dates (inss_numero,
// inss_emissao, inss_validade, and likewise fgts_ and cndt_).
QString cteCertidoes();

// Their columns in a select list, from `certidoes` of alias `c`.
QString colunasCertidoes(const QString& c = QStringLiteral("ct"));
// Number, issue and validity of the INSS, FGTS and labour-debt certificates, in this order; a
// missing one gives an empty number and no dates.
ValoresBloco valoresCertidoes(const Linha& l);
