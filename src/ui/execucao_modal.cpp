/*
 * Routes modal dialogs either to exec or to a responder held in this file, which tests install.
 */
#include "execucao_modal.h"

#include <QDialog>

namespace {

RespostaDialogo g_resposta;

} // namespace

void definirRespostaDialogo(RespostaDialogo resposta)
{
    g_resposta = std::move(resposta);
}

int executarModal(QDialog& dialogo)
{
    if (!g_resposta)
        return dialogo.exec();
    // The result is preset to Rejected, so a responder that presses nothing yields a cancel.
    dialogo.setResult(QDialog::Rejected);
    dialogo.show();
    g_resposta(dialogo);
    const int resultado = dialogo.result();
    dialogo.hide();
    return resultado;
}
