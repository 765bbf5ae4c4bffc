#include "inicializacao.h"

#include "erros.h"
#include "esquema_modulo.h"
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
    auto erroAoConectar = [&dm](const ErroTrelm& e) {
        return ErroInicializacao(QStringLiteral("Erro ao Conectar!!!\rErro: ") +
                                     semCredenciais(e.texto(), dm.credenciais()),
                                 QStringLiteral("TRELM GO"), true);
    };
    try {
        dm.conectar();
    } catch (const ErroTrelm& e) {
        throw erroAoConectar(e);
    }
    // Before anything is read: a database newer than the program is not touched at all.
    try {
        atualizarEsquemaModulo(dm.Conexao);
    } catch (const ErroEsquemaModulo& e) {
        dm.Conexao.close();
        throw ErroInicializacao(semCredenciais(e.texto(), dm.credenciais()), QStringLiteral("ERRO DE ESTRUTURA"),
                                false);
    } catch (const ErroTrelm& e) {
        throw erroAoConectar(e);
    }
    try {
        dm.abrirCliente();
    } catch (const ErroTrelm& e) {
        throw erroAoConectar(e);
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
