#pragma once

#include "erros.h"
#include "interrupcao.h"

#include <QSqlDatabase>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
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

// Watches the writes of one transaction on one connection. A write that has not returned after a
// moment is looked at through Firebird's monitoring tables, from an attachment of the watch's own:
// while its connection keeps reading and changing records it is working, however long it takes
// (numbering a large month); when it stops moving it is waiting for another user's lock, and is
// told; one that waits past the limit is interrupted. Where the monitoring tables cannot be read,
// a write that outlasts the limit is taken as waiting.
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
    // What the watched connection has done so far (records and pages touched), or nothing when
    // it cannot be read. Only the watch's thread calls it.
    std::optional<qint64> atividade();

    Interruptor m_interruptor;
    int m_limite;
    qint64 m_anexo = 0;
    QString m_base;
    QString m_usuario;
    QString m_senha;
    QString m_conexaoMonitor;
    std::mutex m_mutex;
    std::condition_variable m_sinal;
    bool m_armado = false;
    bool m_disparou = false;
    bool m_fim = false;
    std::thread m_thread;
};
