#pragma once

#include <QString>

// How the court classifies the fleet and its fuel: the two-digit codes of the vehicle and fuel
// files, from the texts and flags of the suite's fleet and stock registers. Texts are compared
// by Unicode case folding, trimmed, so that accents and letter case never decide a code.

struct TipoVeiculoTCE {
    QString tipo;    // tpVeiculo: 01 aircraft, 02 vessel, 03 vehicle, 04 machine, 99 other
    QString subtipo; // subTipoVeiculo
};

// The first rule that applies: the asset's account title (`conpla_tce.titco`) tells aircraft,
// vessels, vehicles and machines ("AERONAVES", "EMBARCAÇÕES", "VEÍCULOS", "TRAÇÃO MECÂNICA");
// otherwise the vehicle type's description (`veiculo_tipo.descricao_tip`) tells its kind, in the
// court's order ("compactador" before "compactador de mão", "retro escavadeira" before
// "escavadeira"); a vehicle that no rule knows is a car (03, 01).
TipoVeiculoTCE tipoVeiculoTCE(const QString& tituloConta, const QString& descricaoTipo);

// The ownership of a vehicle (`veiculo.vinculo`): "PRÓPRIO" 01, "LOCADO" 02, "CEDIDO" 03, and
// anything else 01.
QString situacaoVeiculoTCE(const QString& vinculo);

// The kind of a product (`cadest.tipopro`): 'C' fuel 01, 'L' lubricant 02, empty otherwise.
QString tipoCombustivelTCE(const QString& tipopro);

// The sub-type of a fuel (by `tipocomb`, then its description `disc1`) or of a lubricant (by its
// description); empty when no rule applies (an N field then reads zeros).
QString subTipoCombustivelTCE(const QString& tipopro, const QString& tipocomb, const QString& descricao);

// 02 for a vehicle whose use is measured in hours (`veiculo.horimetro` 'S'), 01 otherwise.
QString tipoDeslocamentoTCE(const QString& horimetro);
