#pragma once

#include "mensagem.h"

#include <QApplication>
#include <QIcon>

// Message boxes as real dialogs: each kind with its standard icon, the single button OK.
class MensageiroJanelas : public Mensageiro {
public:
    void mostrar(const Mensagem& m) override;
    bool perguntar(const Mensagem& m) override;
};

// The application: every exception that escapes an event handler goes to the application's
// exception handler, once it is installed.
class TrelmApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receptor, QEvent* evento) override;
};

// Qt's own texts (the standard buttons, the folder chooser, the print preview and the print dialog)
// in Brazilian Portuguese, as the rest of the program speaks. False when the translations are not
// installed: the program works all the same.
bool instalarTraducoes(QApplication& app);

// The program's own icon, for every window and the desktop's task bar.
QIcon iconeAplicacao();
