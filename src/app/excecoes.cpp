/*
 * Turns any exception into an "Atenção" box: a silent cancellation shows nothing, ErroTrelm and
 * standard exceptions show their text after a fixed heading, and anything else shows the heading
 * alone.
 */
#include "excecoes.h"

#include "erros.h"
#include "mensagem.h"

void AppException(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const CancelamentoSilencioso&) {
    } catch (const ErroTrelm& erro) {
        MostrarMensagem(QStringLiteral("O seguinte erro ocorreu...\rErro:") + erro.texto(), QStringLiteral("Atenção"),
                        TipoMensagem::Informacao);
    } catch (const std::exception& erro) {
        MostrarMensagem(QStringLiteral("O seguinte erro ocorreu...\rErro:") + QString::fromLocal8Bit(erro.what()),
                        QStringLiteral("Atenção"), TipoMensagem::Informacao);
    } catch (...) {
        MostrarMensagem(QStringLiteral("O seguinte erro ocorreu...\rErro:"), QStringLiteral("Atenção"), TipoMensagem::Informacao);
    }
}
