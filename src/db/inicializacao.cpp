#include "inicializacao.h"

#include "erros.h"
#include "instalacao.h"

#include <QCoreApplication>

QString arquivoVarnIni(const QString& explicito)
{
    if (!explicito.isEmpty())
        return explicito;
    const QString pastaExecutavel = QCoreApplication::applicationDirPath() + u'/';
    return camIniUsuario(QStringLiteral("VARN.INI"), false, pastaExecutavel) + QStringLiteral("VARN.INI");
}

std::unique_ptr<TDM> criarDM(const QString& arquivoIni)
{
    definirInstalacao(Instalacao::ler(QCoreApplication::applicationDirPath() + u'/'));
    return std::make_unique<TDM>(ConfiguracaoVARN::ler(arquivoIni), lerCredenciais());
}

void conectarBase(TDM& dm)
{
    try {
        dm.conectar();
        dm.abrirCliente();
    } catch (const ErroTrelm& e) {
        throw ErroInicializacao(QStringLiteral("Erro ao Conectar!!!\rErro: ") +
                                    semCredenciais(e.texto(), dm.credenciais()),
                                QStringLiteral("TRELM GO"), true);
    }
}

void criarPerfilPcasp(TDM& dm)
{
    try {
        dm.criarPerfil();
    } catch (const ErroPcaspAusente& e) {
        throw ErroInicializacao(e.texto(), QStringLiteral("Erro na Base de Dados"), false);
    }
}
