#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The folder chooser of the output folder: Qt's own dialog rather than the desktop's, so that it
// speaks Portuguese with the program's translations whatever the desktop's language, folders only,
// its buttons the program's "Confirmar" and "Cancelar". Not yet shown; the caller owns it.
QFileDialog* novaEscolhaPasta(QWidget* pai, const QString& titulo, const QString& inicial);
