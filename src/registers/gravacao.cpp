#include "gravacao.h"

#include "consulta.h"
#include "erros.h"
#include "mensagem.h"
#include "tdm.h"
#include "traducao_erros.h"

namespace {

// A statement that never reached the database, or a database that went away, is no refused row:
// the translator of refused rows would blame the data for it.
bool conexaoPerdida(const ErroBanco& e)
{
    if (e.tipo() == ErroBanco::Tipo::Conexao || e.codigo() == u"-902")
        return true;
    for (const char* fragmento : {"connection lost", "connection shutdown", "Unable to complete network request",
                                  "Error reading data from the connection", "Error writing data to the connection"})
        if (e.texto().contains(QLatin1StringView(fragmento), Qt::CaseInsensitive))
            return true;
    return false;
}

QString semSegredos(const QString& texto)
{
    const TDM* dm = TDM::instancia();
    return dm ? semCredenciais(texto, dm->credenciais()) : texto;
}

} // namespace

QString mensagemFalhaGravacao(OperacaoGravacao operacao, const QString& erro)
{
    return (operacao == OperacaoGravacao::Excluir ? QStringLiteral("Erro ao Excluir!!!")
                                                  : QStringLiteral("Erro ao Gravar!!!")) +
           QStringLiteral("\rErro: ") + semSegredos(erro);
}

bool gravarRegistro(const QSqlDatabase& db, OperacaoGravacao operacao, const std::function<void()>& escritas)
{
    bool recusada = false;
    QString motivo;
    try {
        GuardaTransacao transacao(db);
        try {
            escritas();
        } catch (const ErroBanco& e) {
            if (e.comando().isEmpty() || conexaoPerdida(e))
                throw;
            recusada = true;
            motivo = e.texto();
        }
        if (!recusada) {
            transacao.confirmar();
            return true;
        }
    } catch (const ErroTrelm& e) {
        uniMENSAGEM(mensagemFalhaGravacao(operacao, e.texto()), TipoMensagem::Erro);
        return false;
    } catch (const std::exception& e) {
        uniMENSAGEM(mensagemFalhaGravacao(operacao, QString::fromLocal8Bit(e.what())), TipoMensagem::Erro);
        return false;
    }
    // The guard has rolled the transaction back by now: the user reads why only once nothing of
    // the record is left pending on the shared connection.
    Tratar_Erro(motivo);
    return false;
}
