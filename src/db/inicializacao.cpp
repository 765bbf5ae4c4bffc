/*
 * Start-up steps, in the order the callers use them. arquivoVarnIni chooses the settings file.
 * criarDM reads the installation, validates VARN.INI and builds the data module. conectarBase
 * connects, brings the module's tables up to date and checks the client's exercise.
 * criarPerfilPcasp builds the chart-of-accounts profile. Each failure reaches the caller as
 * ErroInicializacao, which carries the user's text, the box title and whether the box is simple.
 */
#include "inicializacao.h"

#include "arquivo_ini.h"
#include "erro_sistema.h"
#include "erros.h"
#include "esquema_modulo.h"
#include "instalacao.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {

[[noreturn]] void configuracaoInvalida(const QString& texto)
{
    // Every configuration error shares this title and the simple box.
    throw ErroInicializacao(texto, QStringLiteral("Configuração do VARN"), true);
}

} // namespace

void validarVarnIni(const QString& arquivoIni)
{
    // The messages use the absolute name, so the user sees which file was looked at even when it
    // was given as a relative path.
    const QString nome = QFileInfo(arquivoIni).absoluteFilePath();
    if (!QFileInfo::exists(arquivoIni))
        configuracaoInvalida(QStringLiteral("O arquivo de configuração \"%1\" não foi encontrado.\r"
                                            "Informe o arquivo com --ini ou coloque o VARN.INI junto do programa.")
                                 .arg(nome));
    QFile f(arquivoIni);
    // errno is cleared so that a value left by an earlier call is not reported; when open fails
    // without setting errno, Qt's own error text is used.
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        configuracaoInvalida(QStringLiteral("O arquivo de configuração \"%1\" não pôde ser lido: %2.")
                                 .arg(nome, errno != 0 ? textoErroSistema(errno) : f.errorString()));
    const QByteArray bytes = f.readAll();
    // A file that holds only whitespace counts as empty.
    if (bytes.trimmed().isEmpty())
        configuracaoInvalida(QStringLiteral("O arquivo de configuração \"%1\" está vazio.").arg(nome));
    const ArquivoIni ini = ArquivoIni::ler(arquivoIni);
    if (!ini.temSecao(u"VARN"))
        configuracaoInvalida(QStringLiteral("O arquivo de configuração \"%1\" não tem a seção [VARN].").arg(nome));
    const QString ano = ini.valor(u"VARN", u"ANO", QString());
    if (ano.isEmpty())
        configuracaoInvalida(
            QStringLiteral(
                "O arquivo de configuração \"%1\" não informa o exercício: falta a chave ANO da seção [VARN].")
                .arg(nome));
    // Only the first four characters must be digits. "2017" and "2017-A" pass; "17" fails the size
    // check and "20X7" fails the digit check.
    const QString exercicio = ano.left(4);
    if (exercicio.size() != 4 ||
        !std::all_of(exercicio.cbegin(), exercicio.cend(), [](QChar c) { return c.isDigit(); }))
        configuracaoInvalida(QStringLiteral("O arquivo de configuração \"%1\" informa ANO=%2 na seção [VARN]: o "
                                            "exercício deve ter quatro dígitos (por exemplo ANO=2017).")
                                 .arg(nome, ano));
}

QString arquivoVarnIni(const QString& explicito)
{
    if (!explicito.isEmpty())
        return explicito;
    const QString pastaExecutavel = QCoreApplication::applicationDirPath() + u'/';
    // The file name is appended directly to whatever camIniUsuario returns for the executable's
    // folder.
    return camIniUsuario(QStringLiteral("VARN.INI"), false, pastaExecutavel) + QStringLiteral("VARN.INI");
}

std::unique_ptr<TDM> criarDM(const QString& arquivoIni)
{
    // The installation is set before the settings file is validated, so it is in place even when
    // VARN.INI is refused.
    definirInstalacao(Instalacao::ler(QCoreApplication::applicationDirPath() + u'/'));
    validarVarnIni(arquivoIni);
    return std::make_unique<TDM>(ConfiguracaoVARN::ler(arquivoIni), lerCredenciais());
}

void conectarBase(TDM& dm)
{
    auto erroAoConectar = [&dm](const ErroTrelm& e) {
        // Credentials are stripped before anything else. The embedded engine's refusal is replaced
        // by an explanation that names the exercise's database.
        QString motivo = semCredenciais(e.texto(), dm.credenciais());
        // The embedded engine gives a database file to one process at a time.
        if (motivo.contains(QStringLiteral("already opened with engine instance"), Qt::CaseInsensitive))
            motivo = QStringLiteral("a base de dados \"%1\" está aberta por outro programa. Sem servidor "
                                    "(chave Servidor do VARN.INI vazia), um só programa pode usá-la de cada vez; um "
                                    "servidor Firebird permite que vários usuários a compartilhem.")
                         .arg(caminhoBaseExercicio(dm.configuracao()));
        return ErroInicializacao(QStringLiteral("Erro ao Conectar!!!\rErro: ") + motivo, QStringLiteral("TRELM GO"),
                                 true);
    };
    try {
        dm.conectar();
    } catch (const ErroTrelm& e) {
        throw erroAoConectar(e);
    }
    // Before anything is read: a database newer than the program is not touched at all.
    try {
        // ErroEsquemaModulo derives from ErroTrelm, so its handler must come first; in the other
        // order a structure problem would be reported as "Erro ao Conectar!!!".
        atualizarEsquemaModulo(dm.Conexao);
    } catch (const ErroEsquemaModulo& e) {
        // The connection is closed so that a refused database is not used any further; this box is
        // not the simple one.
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
    // Every file name and every period of the module comes from the client record's exercise.
    const QString exercicio = dm.cliente().MEXER;
    if (exercicio.isEmpty())
        throw ErroInicializacao(QStringLiteral("O cadastro do cliente (tabela cadcli) não informa o exercício "
                                               "(coluna MEXER).\rInforme o exercício no cadastro do cliente."),
                                QStringLiteral("Erro na Base de Dados"), true);
    // Unlike ANO, MEXER must be exactly four digits: "2017-A" is refused here.
    if (exercicio.size() != 4 ||
        !std::all_of(exercicio.cbegin(), exercicio.cend(), [](QChar c) { return c.isDigit(); }))
        throw ErroInicializacao(QStringLiteral("O exercício do cadastro do cliente (coluna MEXER da tabela cadcli) é "
                                               "\"%1\", que não é um ano de quatro dígitos.")
                                    .arg(exercicio),
                                QStringLiteral("Erro na Base de Dados"), true);
}

void criarPerfilPcasp(TDM& dm)
{
    try {
        // Only ErroPcaspAusente is converted; any other exception from criarPerfil passes through
        // unchanged.
        dm.criarPerfil();
    } catch (const ErroPcaspAusente& e) {
        throw ErroInicializacao(e.texto(), QStringLiteral("Erro na Base de Dados"), false);
    }
}
