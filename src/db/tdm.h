#pragma once

#include "conexao.h"
#include "configuracao.h"
#include "erros.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

class IPCASP;

// The shared chart-of-accounts database is not where the settings say it is.
class ErroPcaspAusente : public ErroTrelm {
public:
    using ErroTrelm::ErroTrelm;
};

// The main data module: the two database connections, the client record and the
// chart-of-accounts profile, living from start-up to the end of the process.
class TDM {
public:
    TDM(ConfiguracaoVARN cfg, Credenciais credenciais);
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    static TDM* instancia();

    // The client record "select * from cadcli".
    struct Cliente {
        QString MEXER;
        QString COD_MUNIC;
        QString EST;
    };

    const ConfiguracaoVARN& configuracao() const { return m_cfg; }
    const Credenciais& credenciais() const { return m_credenciais; }

    // Connects the suite's database of the exercise; failures raise ErroBanco (never holding
    // the credentials).
    void conectar();
    void reconectar();
    // Connects the shared reference database after probing it; raises ErroPcaspAusente with
    // the message the user must read when it is not there.
    QSqlDatabase conectarPCASP();
    void desconectarPCASP();
    bool StatusConexao(const QString& caminho, const QString& tipo) const;

    // (Re)reads the client record.
    const Cliente& abrirCliente();
    const Cliente& cliente() const { return qrCliente; }

    void criarPerfil();

    QSqlDatabase Conexao;
    QSqlDatabase ConexaoPCASP;
    Cliente qrCliente;
    std::shared_ptr<IPCASP> PCASP_OBJ;

    // The client record as `db` reads it now: a run on its own connection reads it there.
    static Cliente lerCliente(const QSqlDatabase& db);

private:
    ConfiguracaoVARN m_cfg;
    Credenciais m_credenciais;
    QString m_nomeConexao;
    QString m_nomePcasp;
};
