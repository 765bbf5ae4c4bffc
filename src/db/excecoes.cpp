/*
 * Turns exceptions and Tratar_Erro messages into Portuguese message boxes, and passes every text
 * through limpo, which strips the database credentials whenever a data module exists. AppException
 * takes from traduzirExcecao both the boxes and whether to reconnect. Tratar_Erro uses
 * traduzirTratarErro with a reader that opens short-lived connections of its own, and it may end
 * the program through encerrarPrograma. The tests can replace how the program ends through
 * definirEncerramento.
 */
#include "excecoes.h"

#include "conexao.h"
#include "consulta.h"
#include "erros.h"
#include "instalacao.h"
#include "tdm.h"
#include "traducao_erros.h"

#include <QCoreApplication>
#include <QUuid>
#include <cstdlib>

namespace {

std::function<void()> g_encerrar;

// Texts on screen never carry the database credentials, whatever the driver wrote.
QString limpo(const QString& texto)
{
    const TDM* dm = TDM::instancia();
    // When no data module instance exists, the text is shown unchanged.
    return dm ? semCredenciais(texto, dm->credenciais()) : texto;
}

void mostrar(const QList<Caixa>& caixas)
{
    for (const Caixa& c : caixas) {
        QCoreApplication::processEvents();
        MostrarMensagem(limpo(c.texto), c.titulo, c.tipo);
    }
}

// The two readings of Tratar_Erro, each on a connection of its own to the exercise's database.
class LeitorSeparado : public LeitorTratarErro {
public:
    std::optional<QStringList> parametrosDesconto() override
    {
        return ler([](const QSqlDatabase& db) {
            QStringList valores;
            // The two parameters are read in this order. A parameter without a row gives an empty
            // string in its place, so the list always has two entries.
            for (const char* parametro : {"RECEITA_DETALHE", "CTA_PAG_DESCO"}) {
                QSqlQuery q = executar(
                    db, QStringLiteral("select valor from config_varn where modulo = 'CONTAS' and parametro = ?"),
                    {QString::fromLatin1(parametro)});
                valores << (q.next() ? q.value(0).toString() : QString());
            }
            return valores;
        });
    }
    std::optional<QStringList> bloqueio() override
    {
        return ler([](const QSqlDatabase& db) {
            // Only the first row of cadcli is read. No row gives an empty list, which differs from
            // nullopt, the sign that the reading itself failed.
            QSqlQuery q = executar(db, QStringLiteral("select bloqbanco, bloqnome, bloqmsg from cadcli"));
            QStringList r;
            if (q.next())
                r << q.value(0).toString() << q.value(1).toString() << q.value(2).toString();
            return r;
        });
    }

private:
    template <typename F> std::optional<QStringList> ler(F leitura)
    {
        const TDM* dm = TDM::instancia();
        if (!dm)
            return std::nullopt;
        // A unique name keeps this connection apart from the main one and from any other reading.
        // db lives inside the try block, so it is destroyed before removeDatabase runs, as Qt
        // requires.
        const QString nome = QStringLiteral("tratar-erro-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        std::optional<QStringList> r;
        try {
            QSqlDatabase db = abrirConexaoFirebird(nome, caminhoBaseExercicio(dm->configuracao()), dm->credenciais());
            r = leitura(db);
            db.close();
        } catch (const ErroTrelm&) {
            r.reset();
        }
        QSqlDatabase::removeDatabase(nome);
        return r;
    }
};

} // namespace

void AppException(std::exception_ptr e)
{
    try {
        const Traducao t = traduzirExcecao(e, instalacao());
        mostrar(t.caixas);
        // Reconnection happens only when the translation asks for it, and only after every box has
        // been shown.
        if (t.reconectar) {
            if (TDM* dm = TDM::instancia())
                dm->reconectar();
        }
    } catch (...) {
        // The handler itself never fails: a reconnection that does not work is the next
        // operation's error to report.
    }
}

bool Tratar_Erro(const QString& msg)
{
    // The flag is declared outside the try, so a request to end that was set before a failure
    // still ends the program.
    bool encerrar = false;
    try {
        LeitorSeparado leitor;
        mostrar(traduzirTratarErro(msg, leitor, encerrar));
    } catch (...) {
        MostrarMensagem(QStringLiteral("Ocorreram Problemas...\r") + limpo(msg), QStringLiteral("Atenção"),
                        TipoMensagem::Aviso);
    }
    if (encerrar)
        encerrarPrograma();
    return true;
}

void definirEncerramento(std::function<void()> encerrar)
{
    g_encerrar = std::move(encerrar);
}

void encerrarPrograma()
{
    if (g_encerrar) {
        g_encerrar();
        return;
    }
    // Without a replacement, the exit code is 3. QCoreApplication::exit ends the event loop when
    // an application object exists; otherwise the process ends at once.
    if (QCoreApplication::instance())
        QCoreApplication::exit(3);
    else
        std::exit(3);
}
