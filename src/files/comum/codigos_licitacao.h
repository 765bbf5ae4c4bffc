#pragma once

#include <QString>

// The court's codes for what the purchasing module keeps as its own texts. Every code is a single
// digit; a text the table does not list takes the table's last line.

// The modality of a bidding (`cadlicitacao.modlic`): "1" invitation ("CCO2", "CCO5"), "2" price
// taking ("TOM3", "TOM6"), "3" competition ("CON4", "CON7"), "4" contest ("CS01"), "5" in-person
// auction ("PP01"), "6" electronic auction ("PE01"), "7" public sale ("LEIL"), else "0".
QString CodigoModalidadeLicitacao(const QString& modlic);

// Whether the modality is an invitation, whose invited suppliers the opening file counts.
bool ModalidadeConvite(const QString& modlic);

// How the procedure is carried out: "2" a price registration (`cadlic.registropreco` "S") before
// "3" a public call (`cadlicitacao.chamadapub` "S"), else "1".
QString NaturezaProcedimento(const QString& registroPreco, const QString& chamadaPublica);

// The judging type of a criterion text (`cadlic.discr7`), compared exactly as the purchasing
// module writes it: "1" lowest price, "2" best technique, "3" technique and price, "4" discounts,
// surcharges and highest price, each unit or global; "0" for any other text.
QString TipoLicitacao(const QString& criterio);

// The works execution regime of an item's execution type (`cadprolic.tipoexecucao`): "1" to "5"
// for the global-price, unit-price, integral contracts, the task and the direct execution; "0" for
// any other.
QString RegimeExecucaoObras(const QString& tipoExecucao);

// The number a phase's name begins with ("2 - Adjudicação" gives "2"): the digits among its first
// two characters as an integer, "0" without any. "10 - ..." gives "10", too wide for its field:
// the record writer reports it rather than cut it.
QString TipoResponsabilidade(const QString& nomeFase);

// A member's role in the commission (`membros.cargo`, trimmed): "1" auctioneer, "2" member, "3"
// president, "4" secretary, "5" designated servant, "6" auctioneer of an auction; any other role
// counts as a member ("2").
QString CodigoAtribuicao(const QString& cargo);

// The nature of a member's post (`membros.cargotp`, trimmed): "1" permanent, "2" temporary, "3"
// commissioned, "5" political agent, "6" any other.
QString NaturezaCargo(const QString& cargoTipo);

// The kind of a legal opinion (`parecerlic.parecer`, trimmed): "T" "1", "E" "2", "J" "3", "O" "4";
// any other, or none, "1".
QString TipoParecer(const QString& parecer);

// The modality of the bidding a price-registration adhesion comes from: "1" competition ("CON4",
// "CON7"), "2" auction ("PP01", "PE01"), else "0".
QString CodigoModalidadeAdesao(const QString& modlic);

// The kind of a purchase without bidding, from its modality and public-call flag
// (`cadlicitacao.chamadapub`, null read as "N"): "1" exemption ("DI01", "DI02"), "2"
// non-requirement ("IN01"), "3" non-requirement by public call, "4" exemption by public call;
// "0" for any other combination.
QString TipoProcessoDispensa(const QString& modlic, const QString& chamadaPublica);
