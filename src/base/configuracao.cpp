/*
 * Turns the VARN section of a settings file into a ConfiguracaoVARN and builds database folders
 * and file names from it. de reads every key with a default, and several defaults come from keys
 * read earlier, so the reading order matters. CaminhoDB's server mode (non-empty Servidor)
 * prefixes "server:" and uses the server's separator. Local mode uses this machine's separator.
 * camIniUsuario decides whether the settings come from the executable's folder or from a per-user
 * copy.
 */
#include "configuracao.h"

#include "arquivo_ini.h"
#include "funcoes.h"
#include "tratador_excecoes.h"

#include <QDir>
#include <QFile>

namespace {

const QString kSecao = QStringLiteral("VARN");

// The beginning of `x` up to and including the first "VARN_8" in any letter case, or all of `x`.
// Windows file systems take the folder in any case and the suite writes it "VARN_8"; a
// case-sensitive file system only finds it as it was written.
QString ateVarn8(const QString& x, bool manterCaixa)
{
    const QString marca = QStringLiteral("VARN_8");
    const auto i = x.indexOf(marca, 0, Qt::CaseInsensitive);
    if (i < 0)
        return x;
    // Example: "C:\Dados\varn_8\x" gives "C:\Dados\VARN_8" when case is not kept, and
    // "C:\Dados\varn_8" when it is.
    return x.left(i) + (manterCaixa ? x.mid(i, marca.size()) : marca);
}

QString comTabdef(const QString& base, QChar sep)
{
    // Example: "D:\VARN_8" with '\' becomes "D:\VARN_8\TABDEF\"; the separator is added only when
    // the base lacks it.
    if (base.endsWith(sep))
        return base + QStringLiteral("TABDEF") + sep;
    return base + sep + QStringLiteral("TABDEF") + sep;
}

} // namespace

ConfiguracaoVARN ConfiguracaoVARN::de(const ArquivoIni& ini)
{
    ConfiguracaoVARN c;
    c.terminalServices = ini.valor(kSecao, u"TERMINAL_SERVICES", c.terminalServices);
    c.ano = ini.valor(kSecao, u"ANO", {});
    c.dll = ini.valor(kSecao, u"DLL", c.dll);
    c.servidor = ini.valor(kSecao, u"Servidor", {});
    // Read after servidor because its default is the Servidor value just read.
    c.servidorTabdef = ini.valor(kSecao, u"ServidorTABDEF", c.servidor);
    c.soServidor = ini.valor(kSecao, u"SO_Servidor", c.soServidor);
    c.caminhoBaseDados = ini.valor(kSecao, u"Caminho_Base_Dados", {});
    c.diretorioServidor = ini.valor(kSecao, u"Diretorio_Servidor", {});
    const bool servidorLinux = c.modoServidor() && c.soServidor == u"LINUX";
    // Case is kept where the path is resolved on a case-sensitive file system: a Linux server, or
    // local mode on Unix.
    const bool manterCaixa = servidorLinux || (!c.modoServidor() && sistemaLocal() == SistemaLocal::Unix);
    c.caminhoBaseDadosTabdef =
        ini.valor(kSecao, u"Caminho_Base_Dados_TABDEF", ateVarn8(c.caminhoBaseDados, manterCaixa));
    c.diretorioServidorTabdef = ini.valor(kSecao, u"Diretorio_Servidor_TABDEF", c.diretorioServidor);
    return c;
}

ConfiguracaoVARN ConfiguracaoVARN::ler(const QString& arquivoIni)
{
    return de(ArquivoIni::ler(arquivoIni));
}

SistemaLocal sistemaLocal()
{
#ifdef Q_OS_WIN
    return SistemaLocal::Windows;
#else
    return SistemaLocal::Unix;
#endif
}

QString CaminhoDB(const ConfiguracaoVARN& cfg, QStringView tipo, SistemaLocal local)
{
    const QChar sepLocal = local == SistemaLocal::Windows ? u'\\' : u'/';
    const bool caixaLocal = local == SistemaLocal::Unix;
    if (cfg.modoServidor()) {
        // Exactly "LINUX": the suite writes it so; any other text is a Windows server.
        const QChar sep = cfg.soServidor == u"LINUX" ? u'/' : u'\\';
        if (tipo == u"B")
            return cfg.servidor + u':' + cfg.caminhoBaseDados + QStringLiteral("ARQ") + cfg.ano + sep;
        if (tipo == u"TB") {
            const QString& base = cfg.caminhoBaseDadosTabdef;
            // Only a trailing backslash is checked. Example: "srv", base "/dados/VARN_8", Linux
            // gives "srv:/dados/VARN_8/TABDEF/".
            return cfg.servidorTabdef + u':' + base + (base.endsWith(u'\\') ? QString() : QString(sep)) +
                   QStringLiteral("TABDEF") + sep;
        }
        if (tipo == u"TD")
            return comTabdef(ateVarn8(cfg.diretorioServidorTabdef, caixaLocal), sepLocal);
        // Any kind other than "B", "TB" or "TD" gives an empty string, in both modes.
        return {};
    }
    if (tipo == u"B")
        return cfg.caminhoBaseDados + QStringLiteral("ARQ") + cfg.ano + sepLocal;
    if (tipo == u"TB" || tipo == u"TD")
        return comTabdef(ateVarn8(cfg.caminhoBaseDados, caixaLocal), sepLocal);
    return {};
}

QString caminhoBaseExercicio(const ConfiguracaoVARN& cfg, SistemaLocal local)
{
    return CaminhoDB(cfg, u"B", local) + QStringLiteral("VARN") + cfg.exercicio() + QStringLiteral(".FDB");
}

QString caminhoBasePcasp(const ConfiguracaoVARN& cfg, SistemaLocal local)
{
    return CaminhoDB(cfg, u"TB", local) + QStringLiteral("TCE_PCASP.FDB");
}

QString pastaUsuario()
{
    const QString appdata = GetEnvVarValue(QStringLiteral("APPDATA"));
    if (!appdata.trimmed().isEmpty()) {
        // The separator follows the style the APPDATA value already uses.
        const QChar sep = appdata.contains(u'/') ? u'/' : u'\\';
        return appdata + sep + QStringLiteral("Valmorra") + sep + QStringLiteral("VARN_8") + sep;
    }
    QString base = GetEnvVarValue(QStringLiteral("XDG_CONFIG_HOME"));
    if (base.trimmed().isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Valmorra/VARN_8/");
}

QString camIniUsuario(const QString& arqIni, bool substituir, const QString& pastaExecutavel)
{
    // The exception handler is in place before the first connection.
    verificaAppException();
    const QString usuario = pastaUsuario();
    const ArquivoIni ini = ArquivoIni::ler(pastaExecutavel + arqIni);
    // Any value other than "S" after trimming keeps the executable's folder; this includes a
    // missing key or an unreadable file.
    if (ini.valor(kSecao, u"TERMINAL_SERVICES", QStringLiteral("N")).trimmed() != u"S")
        return pastaExecutavel;
    const QString copia = usuario + arqIni;
    // The copy is made only when replacement is asked for or no copy exists yet. A failure to
    // create the folder or to copy falls back to the executable's folder.
    if (substituir || !QFile::exists(copia)) {
        if (!QDir().mkpath(usuario))
            return pastaExecutavel;
        if (substituir)
            QFile::remove(copia);
        if (!QFile::copy(pastaExecutavel + arqIni, copia))
            return pastaExecutavel;
    }
    return QFile::exists(copia) ? usuario : pastaExecutavel;
}
