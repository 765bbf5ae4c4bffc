/*
 * Builds a throwaway installation in the temporary folder: the exercise's folder and suite
 * database, the optional PCASP database, and a VARN.INI pointing at the folder. The data module is
 * opened lazily.
 */
#include "ambiente_teste.h"

#include "base_modelo.h"
#include "conexao.h"
#include "criacao_base.h"

#include <QDir>
#include <QFile>

AmbienteTeste::AmbienteTeste(int exercicio, bool comPcasp) : m_exercicio(exercicio)
{
    QDir().mkpath(pasta() + QStringLiteral("ARQ%1").arg(exercicio));
    copiarBaseModelo(ModeloBase::Suite, baseSuite());
    if (comPcasp) {
        QDir().mkpath(pasta() + QStringLiteral("TABDEF"));
        copiarBaseModelo(ModeloBase::Pcasp, basePcasp());
    }
    QFile ini(arquivoIni());
    ini.open(QIODevice::WriteOnly);
    // `pasta()` ends with '/', so the path is written ready to join.
    ini.write(QStringLiteral("[VARN]\nANO=%1\nCaminho_Base_Dados=%2\n").arg(exercicio).arg(pasta()).toUtf8());
}

QString AmbienteTeste::baseSuite() const
{
    return pasta() + QStringLiteral("ARQ%1/VARN%1.FDB").arg(m_exercicio);
}

TDM& AmbienteTeste::dm()
{
    // The module is created on first use, and again after `liberar`.
    if (!m_dm) {
        m_dm = std::make_unique<TDM>(ConfiguracaoVARN::ler(arquivoIni()), Credenciais{});
        m_dm->conectar();
        m_dm->abrirCliente();
    }
    return *m_dm;
}

void AmbienteTeste::sql(const QString& script)
{
    aplicarScript(dm().Conexao, script);
    // The client record is reread so that changes made by the script are seen.
    dm().abrirCliente();
}
