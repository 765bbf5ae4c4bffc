#pragma once

#include "campos_registro.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// The fiscal-responsibility complement (`zorgo_DCL`): six amounts per entity, executing unit and
// month, which the DCL file reports.

// The six amounts, in the order the window shows and checks them.
enum class ValorLRF { ConcGarantia, RecPrivat, IncContrib, IncConcInst, InscRpnIncContr, InscRpnIncInst };
constexpr int kValoresLRF = 6;

struct ComplementoLRF {
    std::optional<int> empresa;
    QString poder;
    QString orgao;
    QString unidade;
    QString mesref; // "01".."12", empty for none
    ValorDigitado valores[kValoresLRF];

    // The row's key: entity, unit and month.
    QVariant chave() const;
};

// The name the checks give an amount: "Receita de Privatização"...
QString nomeValorLRF(ValorLRF v);

enum class CampoLRF { Empresa, Poder, Mes, Valor };

struct FalhaLRF {
    CampoLRF campo;
    QString mensagem;
    ValorLRF valor = ValorLRF::ConcGarantia; // the amount, when the field is one
};

std::optional<FalhaLRF> verificarComplemento(const QSqlDatabase& db, const ComplementoLRF& c);

// Every row, by month.
QList<ComplementoLRF> lerComplementos(const QSqlDatabase& db);

// Saves the row through the save routine: a new one when `chaveAnterior` is null, else the row
// read under that key (whose key may have been changed). A key another row has is refused by the
// database.
bool gravarComplemento(const QSqlDatabase& db, const ComplementoLRF& c, const QVariant& chaveAnterior);
bool excluirComplemento(const QSqlDatabase& db, const QVariant& chave);
