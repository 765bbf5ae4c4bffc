#pragma once

#include "conexao.h"

#include <QObject>
#include <QSqlDatabase>
#include <exception>
#include <functional>

class QThread;

// Long work a window starts (a generation run, the numbering of a month) runs here, on a thread of
// its own over a connection of its own, so the window keeps repainting and answering: Qt gives a
// connection only to the thread that opened it. The end, with the failure that ended the work if
// any, is told on the window's thread. One piece of work at a time.
class TrabalhoEmThread : public QObject {
    Q_OBJECT
public:
    using Trabalho = std::function<void(const QSqlDatabase& conexao)>;
    using Fim = std::function<void(std::exception_ptr falha)>;

    explicit TrabalhoEmThread(QObject* pai = nullptr);
    // Waits for work still going: whoever owns it asks it to stop first.
    ~TrabalhoEmThread() override;

    // `baseDados` is what the window's connection is attached to (its database name).
    void iniciar(const QString& baseDados, const Credenciais& credenciais, Trabalho trabalho, Fim fim);
    bool emAndamento() const { return m_thread != nullptr; }

    // Called from the work's thread: runs `f` on the window's thread, after what was sent before;
    // dropped if this object is gone by then.
    void naJanela(std::function<void()> f);

private:
    void terminou();

    QThread* m_thread = nullptr;
    std::exception_ptr m_falha;
    Fim m_fim;
    bool m_encerrando = false;
};
