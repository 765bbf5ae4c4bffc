/*
 * Finds the installation's database credentials, opens Firebird connections with them, and creates
 * new databases from embedded scripts. lerCredenciais prefers the environment variables and falls
 * back to the file that arquivoCredenciais locates. abrirConexaoFirebird takes those credentials
 * and, when opening fails, passes the server's message through semCredenciais before throwing.
 * criarComScripts creates the file, opens a temporary named connection, applies each embedded
 * script of one folder, then closes and unregisters that connection.
 */
#include "conexao.h"

#include "consulta.h"
#include "criacao_base.h"
#include "erros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

QString arquivoCredenciais()
{
    // An explicit path wins over the XDG location even when no file exists there; lerCredenciais
    // then simply returns empty credentials.
    const QString explicito = qEnvironmentVariable("TRELM_DB_CREDENCIAIS");
    if (!explicito.isEmpty())
        return explicito;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Valmorra/credenciais.ini");
}

Credenciais lerCredenciais()
{
    // Either variable being set skips the file: with only TRELM_DB_USER set, the password stays
    // empty rather than being taken from the file.
    Credenciais c{qEnvironmentVariable("TRELM_DB_USER"), qEnvironmentVariable("TRELM_DB_PASSWORD")};
    if (!c.vazias())
        return c;
    QFile f(arquivoCredenciais());
    if (!f.exists())
        return c;
    // A password others can read is no secret: such a file is ignored.
    const auto outros =
        QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Write access for group or others disqualifies the file too, not only read access.
    if (f.permissions() & outros)
        return c;
    if (!f.open(QIODevice::ReadOnly))
        return c;
    // Each line is key=value. Keys compare without letter case, and unknown keys are ignored. A
    // line with no '=' or with nothing before it (igual of -1 or 0) is skipped, and a later line
    // for the same key overrides an earlier one.
    for (const QByteArray& bruta : f.readAll().split('\n')) {
        const QString linha = QString::fromUtf8(bruta).trimmed();
        const auto igual = linha.indexOf(u'=');
        if (igual <= 0)
            continue;
        const QString chave = linha.left(igual).trimmed().toLower();
        const QString valor = linha.mid(igual + 1).trimmed();
        if (chave == u"usuario")
            c.usuario = valor;
        else if (chave == u"senha")
            c.senha = valor;
    }
    return c;
}

QString semCredenciais(QString texto, const Credenciais& c)
{
    // The password is masked first, so a user name that occurs inside the password cannot break
    // the match and leave part of it visible. Copies in another letter case are masked as well.
    if (!c.senha.isEmpty())
        texto.replace(c.senha, QStringLiteral("****"), Qt::CaseInsensitive);
    if (!c.usuario.isEmpty())
        texto.replace(c.usuario, QStringLiteral("****"), Qt::CaseInsensitive);
    return texto;
}

QSqlDatabase abrirConexaoFirebird(const QString& nomeConexao, const QString& baseDados, const Credenciais& c)
{
    // A connection already registered under this name is reused without being opened, so a second
    // call re-targets it.
    QSqlDatabase db = QSqlDatabase::contains(nomeConexao)
                          ? QSqlDatabase::database(nomeConexao, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nomeConexao);
    if (!db.isValid())
        throw ErroBanco(QStringLiteral("O driver Firebird do Qt (QIBASE) não está instalado."), {}, {},
                        ErroBanco::Tipo::Conexao);
    // Closing first lets the new database name and credentials take effect on a reused connection.
    db.close();
    db.setDatabaseName(baseDados);
    db.setUserName(c.usuario);
    db.setPassword(c.senha);
    // The databases keep their text in WIN1252; the driver always attaches in UTF-8 and the
    // server translates both ways, so accented text arrives intact.
    if (!db.open()) {
        const QSqlError e = db.lastError();
        QString texto = e.databaseText().trimmed();
        if (texto.isEmpty())
            texto = e.driverText();
        // The password is cleared from the failed connection before throwing, so the registered
        // connection does not keep it.
        db.setPassword({});
        throw ErroBanco(semCredenciais(texto, c), e.nativeErrorCode(), {}, ErroBanco::Tipo::Conexao);
    }
    return db;
}

namespace {

void criarComScripts(const QString& caminho, const Credenciais& c, const QString& pasta)
{
    criarBaseFirebird(caminho, c.usuario, c.senha);
    // The name joins the file name with the address of the caller's argument, keeping it apart
    // from other connections while this one exists.
    const QString nome = QStringLiteral("criacao-") + QFileInfo(caminho).fileName() + u'-' +
                         QString::number(reinterpret_cast<quintptr>(&caminho));
    {
        QSqlDatabase db = abrirConexaoFirebird(nome, caminho, c);
        // Scripts are applied in the order scriptsEmbutidos returns them, all on the same
        // connection.
        for (const QString& script : scriptsEmbutidos(pasta))
            aplicarScript(db, lerScriptEmbutido(script));
        db.close();
    }
    // The inner block has already destroyed db, so no handle to this connection is alive when its
    // name is removed.
    QSqlDatabase::removeDatabase(nome);
}

} // namespace

void criarBaseSuite(const QString& caminho, const Credenciais& c)
{
    criarComScripts(caminho, c, QStringLiteral("suite"));
}

void criarBasePcasp(const QString& caminho, const Credenciais& c)
{
    criarComScripts(caminho, c, QStringLiteral("pcasp"));
}
