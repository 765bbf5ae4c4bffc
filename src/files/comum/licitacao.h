#pragma once

#include <QString>

// How a commitment or a contract tells the court the way it was procured: the modality code and
// the legal basis of an exemption or an inexigibility.

// The court's two-digit modality for a modality text (`despes.licit`, `contratos.modali`): the
// first pattern the text contains wins, "OUTRO" before all ("00"), "DISPENSA" "10", "INEXIG"
// "11" and so on; empty when none is contained.
QString ModalidadeLicitacao(const QString& licit);

// The legal-basis code that a procurement's modality text (`cadlic.licit`) and article text
// (`cadlic.artigo_inciso`) give: for an exemption, the inciso named by the lowercase word
// "inciso" and its Roman numeral ("1" to "8", "10", ..., with inciso XVI giving "15"); for an
// inexigibility, "71" to "73" by inciso and "79" for the caput. Empty when no line applies.
QString CodigoFundamentoInciso(const QString& licit, const QString& artigoInciso);

// The text of a legal-basis code. The inciso codes of one digit ("1" to "8") name the same
// items as the two-digit codes of the text table ("01" to "08"), so they are looked up filled
// with a zero; the code written in the file keeps its own form.
QString TextoFundamentoLegal(const QString& codigo);
