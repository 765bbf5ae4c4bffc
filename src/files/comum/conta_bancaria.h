#pragma once

#include "leiaute.h"
#include "tdmarqs.h"

#include <QString>

// The court's key of a bank account: banco, agencia, conta, dvconta and tipoconta, derived from a
// sub-account's court account code (`descon_detalhe.balco_tce`) and from its account (`descon`).
// Cash, the court-listed linked deposits and the other "114" and "111115003" accounts are known
// to the court by fixed banks (999, 888, 777), not by the account's own bank details.
//
// Each value is an SQL expression, so that a query can select, group and filter by the key; the
// values are text (or null when the account's own detail is missing) and are written as the
// court's fields: banco N 3, agencia N 4, conta N 12, dvconta S 1 (or N 1), tipoconta N 2.
struct ChaveContaTCE {
    QString banco;
    QString agencia;
    QString conta;
    QString dvconta;
    QString tipoconta;

    // The five expressions for a select list, named "banco", "agencia", "conta", "dvconta" and
    // "tipoconta" followed by `sufixo` ("bancoOrigem" ... for `sufixo` "Origem"). A query that
    // groups by the key groups by these five columns.
    QString colunas(const QString& sufixo = {}) const;
};

// The key of the sub-account of alias `detalhe` (a `descon_detalhe` row) and of its account of
// alias `conta` (the `descon` row of the same `conta`). The first of these rules that applies
// gives banco, agencia, conta and dvconta:
//   balco_tce begins with "1111101"                          999, 9999, 999999999999, 9
//   balco_tce is 114110901, 114110902, 114111201, 114111301
//             or 111115001                                   888, 8888, balco_tce, 8
//   balco_tce begins with "114" or with "111115003"          777, 7777, balco_tce, 7
//   anything else (a missing balco_tce too)                  the account's banco, agencia_xml,
//                                                            conta_xml and dv_conta_xml
// tipoconta follows sqlTipoContaTCE.
//
// What the last rule gives when the account lacks a detail (null or empty): the missing value,
// or, as the bank-account file groups and matches accounts, "0" for the agency and the account
// number and "-1" for the check digit.
enum class DadosAusentes { Nulos, Padroes };
ChaveContaTCE sqlChaveContaTCE(const QString& detalhe = QStringLiteral("dd"),
                               const QString& conta = QStringLiteral("c"),
                               DadosAusentes ausentes = DadosAusentes::Nulos);

// The court's two-digit account type of the court account code `balcoTce` (an SQL expression):
// the code of the first listed prefix the account code begins with, so the longer prefixes
// listed before a shorter one win ("114110904" is "05" though it begins with "1141109", "02");
// "01" when none applies or the code is missing.
QString sqlTipoContaTCE(const QString& balcoTce);

// The key's five fields as the files write them, and their values from a row with the columns of
// ChaveContaTCE::colunas(sufixo): banco N 3, agencia N 4, conta N 12, dvconta S 1, tipoconta N 2.
const BlocoLeiaute& blocoContaTCE();
// The key's five values of a row, in the order of blocoContaTCE(). A key selected with
// DadosAusentes::Padroes writes the check digit it lacks ("-1") as a blank, as the bank-account
// file does, so that every file names an account as that file does.
ValoresBloco valoresContaTCE(const Linha& l, const QString& sufixo = {}, DadosAusentes ausentes = DadosAusentes::Nulos);
