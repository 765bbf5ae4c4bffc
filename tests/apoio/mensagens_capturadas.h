#pragma once

#include "mensagem.h"

#include <QList>

// Captures every message box while it lives, so no test waits on a modal dialog. Questions are
// answered from `respostas` in order (No when it runs out).
class MensagensCapturadas : public Mensageiro {
public:
    MensagensCapturadas() { definirMensageiro(this); }
    ~MensagensCapturadas() override { definirMensageiro(nullptr); }

    void mostrar(const Mensagem& m) override { mostradas << m; }
    bool perguntar(const Mensagem& m) override
    {
        perguntas << m;
        return respostas.isEmpty() ? false : respostas.takeFirst();
    }

    QStringList textos() const
    {
        QStringList t;
        for (const Mensagem& m : mostradas)
            t << m.texto;
        return t;
    }

    QList<Mensagem> mostradas;
    QList<Mensagem> perguntas;
    QList<bool> respostas;
};
