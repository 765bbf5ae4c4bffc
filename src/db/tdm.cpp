/*
 * Holds the process's main data module. The first TDM built becomes the one TDM::instancia
 * returns, and each later one gets uniquely named Qt connections. conectar opens the exercise
 * database, abrirCliente loads the client row, and criarPerfil then builds the PCASP profile from
 * that row. conectarPCASP probes and opens the shared reference database on demand.
 */
#include "tdm.h"

#include "consulta.h"
#include "erros.h"
#include "pcasp.h"

#include <QSqlError>
#include <QUuid>

namespace {
TDM* g_instancia = nullptr;
}

TDM::TDM(ConfiguracaoVARN cfg, Credenciais credenciais) : m_cfg(std::move(cfg)), m_credenciais(std::move(credenciais))
{
    // Several data modules live side by side in the tests: each gets connections of its own.
    const QString sufixo = g_instancia ? QUuid::createUuid().toString(QUuid::WithoutBraces) : QString();
    m_nomeConexao = QStringLiteral("Conexao") + sufixo;
    m_nomePcasp = QStringLiteral("ConexaoPCASP") + sufixo;
    if (!g_instancia)
        g_instancia = this;
}

TDM::~TDM()
{
    // The profile is dropped first because its data access holds a reference to this module.
    PCASP_OBJ.reset();
    Conexao.close();
    ConexaoPCASP.close();
    // The handles are cleared before removeDatabase because Qt expects no QSqlDatabase copy of a
    // connection to remain when it is removed.
    Conexao = QSqlDatabase();
    ConexaoPCASP = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nomeConexao);
    QSqlDatabase::removeDatabase(m_nomePcasp);
    if (g_instancia == this)
        g_instancia = nullptr;
}

TDM* TDM::instancia()
{
    return g_instancia;
}

void TDM::conectar()
{
    Conexao = abrirConexaoFirebird(m_nomeConexao, caminhoBaseExercicio(m_cfg), m_credenciais);
}

void TDM::reconectar()
{
    Conexao.close();
    conectar();
}

bool TDM::StatusConexao(const QString& caminho, const QString& tipo) const
{
    // The probe resolves the server-side folder: "TD" becomes "TB".
    QString tipoSonda = tipo;
    const auto d = tipoSonda.indexOf(u'D');
    if (d >= 0)
        tipoSonda[d] = u'B';
    const QString nome = QStringLiteral("sonda-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = true;
    try {
        QSqlDatabase db = abrirConexaoFirebird(nome, CaminhoDB(m_cfg, tipoSonda) + caminho, m_credenciais);
        db.close();
    } catch (const ErroBanco&) {
        ok = false;
    }
    // The probe's connection is removed whether or not it opened. Only ErroBanco counts as a
    // failed probe; other exceptions pass to the caller.
    QSqlDatabase::removeDatabase(nome);
    return ok;
}

QSqlDatabase TDM::conectarPCASP()
{
    desconectarPCASP();
    const QString arquivo = QStringLiteral("TCE_PCASP.FDB");
    // Probing with "TD" resolves to the same "TB" folder that the connection opened below uses.
    if (!StatusConexao(arquivo, QStringLiteral("TD")))
        throw ErroPcaspAusente(QStringLiteral("Base de Dados do PCASP (") + arquivo +
                               QStringLiteral(") não encontrada na pasta TABDEF!!! O Sistema será finalizado."));
    ConexaoPCASP = abrirConexaoFirebird(m_nomePcasp, CaminhoDB(m_cfg, u"TB") + arquivo, m_credenciais);
    return ConexaoPCASP;
}

void TDM::desconectarPCASP()
{
    if (ConexaoPCASP.isValid())
        ConexaoPCASP.close();
}

TDM::Cliente TDM::lerCliente(const QSqlDatabase& db)
{
    QSqlQuery q = executar(db, QStringLiteral("select * from cadcli"));
    Cliente c;
    // Only the first row is read; an empty table leaves every field empty.
    if (q.next()) {
        c.MEXER = q.value(QStringLiteral("MEXER")).toString().trimmed();
        c.COD_MUNIC = q.value(QStringLiteral("COD_MUNIC")).toString();
        c.EST = q.value(QStringLiteral("EST")).toString().trimmed();
    }
    return c;
}

const TDM::Cliente& TDM::abrirCliente()
{
    qrCliente = lerCliente(Conexao);
    return qrCliente;
}

void TDM::criarPerfil()
{
    // Needs abrirCliente first: while MEXER is still empty, the TPCASP constructor throws
    // ErroConversao.
    PCASP_OBJ = std::make_shared<TPCASP>(qrCliente.EST, std::make_shared<TPCASPDataVARN>(*this), qrCliente.MEXER);
}
