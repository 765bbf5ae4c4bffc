#pragma once

#include "erros.h"
#include "interrupcao.h"

#include <QSqlDatabase>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Another user is changing rows that a write of ours must change. The write waits, telling the
// user so, at most the installation's limit (Instalacao::esperaBloqueio); then it stops with this
// error and, its transaction rolled back, nothing changes.
class ErroBloqueio : public ErroTrelm {
public:
    using ErroTrelm::ErroTrelm;
};

// What a waiting write shows: the command line prints it, the windows put it on screen. Called
// from a thread of its own.
void definirAvisoEspera(std::function<void(const QString&)> aviso);

// Watches the writes of one transaction on one connection: a write that has not returned after a
// moment is waiting for another user's lock, and is told; one that waits past the limit is
// interrupted.
class VigiaBloqueio {
public:
    VigiaBloqueio(const QSqlDatabase& db, int limiteSegundos);
    ~VigiaBloqueio();
    VigiaBloqueio(const VigiaBloqueio&) = delete;
    VigiaBloqueio& operator=(const VigiaBloqueio&) = delete;

    // Runs one write under watch. A write interrupted for waiting too long throws ErroBloqueio.
    void vigiar(const std::function<void()>& escrever);

private:
    void laco();

    Interruptor m_interruptor;
    int m_limite;
    std::mutex m_mutex;
    std::condition_variable m_sinal;
    bool m_armado = false;
    bool m_disparou = false;
    bool m_fim = false;
    std::thread m_thread;
};
