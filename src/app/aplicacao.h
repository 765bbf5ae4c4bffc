#pragma once

#include "mensagem.h"

#include <QApplication>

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
