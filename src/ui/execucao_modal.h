#pragma once

#include <functional>

class QDialog;

// Who answers a modal dialog: by default the user, in the dialog's own modal loop. Tests install
// a responder that is handed the dialog, already shown, and acts on it as a user would (choosing
// a row, pressing a button), so that nothing waits in a modal loop. An empty function restores the
// user.
using RespostaDialogo = std::function<void(QDialog&)>;
void definirRespostaDialogo(RespostaDialogo resposta);
// Shows the dialog modally and gives its result.
int executarModal(QDialog& dialogo);
