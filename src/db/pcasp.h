#pragma once

#include "conjunto_dados.h"

#include <QString>
#include <memory>

// Which state's standard plans apply to the client, and whether the revenue classification of
// 2018 is in force: the chart-of-accounts profile of the client's state and exercise.

enum class TPCASPUF {
    UfAC,
    UfAL,
    UfAM,
    UfAP,
    UfBA,
    UfCE,
    UfDF,
    UfES,
    UfGO,
    UfMA,
    UfMG,
    UfMS,
    UfMT,
    UfPA,
    UfPB,
    UfPE,
    UfPI,
    UfPR,
    UfRJ,
    UfRN,
    UfRO,
    UfRR,
    UfRS,
    UfSC,
    UfSE,
    UfSP,
    UfTO
};

// How the profile reads: the shared reference database (opened anew for each call) or the
// suite's database.
class IPCASPDataAccess {
public:
    virtual ~IPCASPDataAccess() = default;
    // A reading of the reference database, its values bound by name.
    virtual std::unique_ptr<ConjuntoDados> getData(const QString& sql, const QVariantMap& parametros = {}) = 0;
    virtual std::unique_ptr<ConjuntoDados> getDataVARN(const QString& sql) = 0;
};

class IPCASP {
public:
    virtual ~IPCASP() = default;
    virtual bool getEstadoUtilizaPcasp() = 0;
    virtual bool getEstadoUtilizaPlanoPadrao() const = 0;
    virtual QString getReceitaUFPadrao() const = 0;
    virtual QString getDespesaUFPadrao() const = 0;
    virtual QString getPlanoUFPadrao() const = 0;
    virtual bool getNovoEmentarioReceita() const = 0;
};

class TPCASP : public IPCASP {
public:
    // Reads the client's PCASP flag and the state's row of ESTADOS_PCASP. Query failures and an
    // exercise that is no number propagate to the caller.
    TPCASP(const QString& estado, std::shared_ptr<IPCASPDataAccess> dataAccess, const QString& exercicio);

    bool getEstadoUtilizaPcasp() override;
    bool getEstadoUtilizaPlanoPadrao() const override { return FUtilizaPlanoPadrao; }
    QString getReceitaUFPadrao() const override { return F_UF_RECEITA; }
    QString getDespesaUFPadrao() const override { return F_UF_DESPESA; }
    QString getPlanoUFPadrao() const override { return F_UF_PLANO; }
    bool getNovoEmentarioReceita() const override;

private:
    int exercicioNumero() const;

    QString FEstado;
    QString FExercicio;
    std::shared_ptr<IPCASPDataAccess> FDataAccess;
    bool FPCASPAtivo = false;
    bool FCunsultaUtilizaPcasp = true;
    bool FUtilizaPcasp = false;
    QString F_UF_RECEITA, F_UF_DESPESA, F_UF_PLANO;
    bool FUtilizaPlanoPadrao = false;
};

class TDM;

// Reads through the main data module's two connections.
class TPCASPDataVARN : public IPCASPDataAccess {
public:
    explicit TPCASPDataVARN(TDM& dm) : m_dm(dm) {}
    std::unique_ptr<ConjuntoDados> getData(const QString& sql, const QVariantMap& parametros = {}) override;
    std::unique_ptr<ConjuntoDados> getDataVARN(const QString& sql) override;

private:
    TDM& m_dm;
};

// The answer of the profile the main data module holds: whether the 2018 revenue summary applies.
bool NovoEmentario();
