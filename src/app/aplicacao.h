#pragma once

#include "mensagem.h"

// Message boxes as real dialogs: each kind with its standard icon, the single button OK.
class MensageiroJanelas : public Mensageiro {
public:
    void mostrar(const Mensagem& m) override;
    bool perguntar(const Mensagem& m) override;
};
