/*
 * Creates, without showing it, a Qt (non-native) file dialog that picks folders only, with
 * "Confirmar" and "Cancelar" button labels. The caller owns and shows it.
 */
#include "escolha_pasta.h"

#include <QFileDialog>

QFileDialog* novaEscolhaPasta(QWidget* pai, const QString& titulo, const QString& inicial)
{
    auto* dlg = new QFileDialog(pai, titulo, inicial);
    dlg->setFileMode(QFileDialog::Directory);
    dlg->setOption(QFileDialog::ShowDirsOnly);
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    dlg->setLabelText(QFileDialog::Accept, QStringLiteral("&Confirmar"));
    dlg->setLabelText(QFileDialog::Reject, QStringLiteral("Cancela&r"));
    return dlg;
}
