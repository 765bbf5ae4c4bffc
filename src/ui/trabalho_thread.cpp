/*
 * Runs one piece of work on its own thread over a connection that thread opens itself. `iniciar`
 * starts the thread. Its `finished` signal is queued back to this object, where `terminou` deletes
 * the thread and calls the end callback with any stored exception. `naJanela` queues calls onto
 * this object's thread. The destructor waits for the work.
 */
#include "trabalho_thread.h"

#include "conexao_propria.h"

#include <QCoreApplication>
#include <QThread>

TrabalhoEmThread::TrabalhoEmThread(QObject* pai) : QObject(pai) {}

TrabalhoEmThread::~TrabalhoEmThread()
{
    if (!m_thread)
        return;
    // What the work still sends no longer reaches the window being destroyed; but the work may be
    // waiting on a message the window's thread must show: keep serving it.
    m_encerrando = true;
    // Disconnecting keeps `terminou` from being queued onto an object that is being destroyed.
    disconnect(m_thread, nullptr, this, nullptr);
    // Waits in 20 ms steps, processing events other than user input between them.
    while (!m_thread->wait(20))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    delete m_thread;
}

void TrabalhoEmThread::iniciar(const QString& baseDados, const Credenciais& credenciais, Trabalho trabalho, Fim fim)
{
    // A second start while work is running is ignored.
    if (m_thread)
        return;
    m_falha = nullptr;
    m_fim = std::move(fim);
    // The connection is opened inside the thread and closed when `conexao` leaves scope. Every
    // exception is caught and stored in `m_falha`.
    m_thread = QThread::create([this, baseDados, credenciais, trabalho = std::move(trabalho)] {
        try {
            const ConexaoPropria conexao(baseDados, credenciais);
            trabalho(conexao.db());
        } catch (...) {
            m_falha = std::current_exception();
        }
    });
    // The queued connection makes `terminou` run on this object's thread, not the worker's.
    connect(m_thread, &QThread::finished, this, &TrabalhoEmThread::terminou, Qt::QueuedConnection);
    m_thread->start();
}

void TrabalhoEmThread::terminou()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // Both members are cleared before `fim` runs, so `fim` may start new work.
    const Fim fim = std::exchange(m_fim, {});
    const std::exception_ptr falha = std::exchange(m_falha, nullptr);
    if (fim)
        fim(falha);
}

void TrabalhoEmThread::naJanela(std::function<void()> f)
{
    QMetaObject::invokeMethod(
        this,
        [this, f = std::move(f)] {
            if (!m_encerrando)
                f();
        },
        Qt::QueuedConnection);
}
