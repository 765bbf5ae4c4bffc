#pragma once

#include <QString>

// How a commitment or a contract tells the court the way it was procured: the modality code and
// the legal basis of an exemption or an inexigibility.

// Whether a modality text names an exemption ("DISPENSA") or an inexigibility ("INEXIG"), whose
// legal basis the commitment or contract gives itself.
bool DispensaOuInexigibilidade(const QString& licit);

// Which file's table of modalities: they differ only in their first line, the modality that
// does not apply ("00"), which a commitment's text names by "OUTRO" and a contract's by
// "OUTRO NÃO APLICÁVEL".
enum class TabelaModalidade { Empenho, Contrato };

// The court's two-digit modality for a modality text (`despes.licit`, `contratos.modali`): the
// first pattern of the table the text contains wins, the modality that does not apply before all
// ("00"), then "MAT / SERV - CONVITE" "03" ... "DISPENSA" "10", "INEXIG" "11" and so on; empty
// when none is contained.
QString ModalidadeLicitacao(const QString& licit, TabelaModalidade tabela = TabelaModalidade::Empenho);

// Whether a process number or a legal-basis code reads as zero to the court: "0", "000000", or
// nothing at all (its N field is written as zeros just the same).
bool NumeroZerado(const QString& numero);

// The legal-basis code that a procurement's modality text (`cadlic.licit`) and article text
// (`cadlic.artigo_inciso`) give: for an exemption, the inciso named by the lowercase word
// "inciso" and its Roman numeral ("1" to "8", "10", ..., with inciso XVI giving "15"); for an
// inexigibility, "71" to "73" by inciso and "79" for the caput. Empty when no line applies.
QString CodigoFundamentoInciso(const QString& licit, const QString& artigoInciso);

// The text of a legal-basis code. The inciso codes of one digit ("1" to "8") name the same
// items as the two-digit codes of the text table ("01" to "08"), so they are looked up filled
// with a zero; the code written in the file keeps its own form.
QString TextoFundamentoLegal(const QString& codigo);
