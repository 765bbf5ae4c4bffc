/*
 * Blocks the termination signals and hands them to one thread, which waits for them and runs the
 * registered interruption action. An atomic counter records every interruption, so
 * houveInterrupcao can see one and a second interruption ends the process. The action is swapped
 * under a mutex.
 */
#include "sinais.h"

#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <pthread.h>
#endif

namespace {

std::mutex g_mutex;
std::function<void()> g_aoInterromper;
std::atomic<int> g_interrupcoes = 0;

[[noreturn]] void terminar()
{
    std::fputs("Operação interrompida pelo usuário\n", stderr);
    std::fflush(stderr);
    // _Exit skips destructors and atexit handlers; 130 is the status of an interrupted run.
    std::_Exit(130);
}

void interromper()
{
    // fetch_add returns the count before the increment, so only the first interruption gets past
    // this test.
    if (g_interrupcoes.fetch_add(1) > 0)
        terminar();
    std::function<void()> f;
    {
        std::lock_guard trava(g_mutex);
        // A copy is taken under the lock and called outside it, so the action can run long and
        // setters are not held back meanwhile.
        f = g_aoInterromper;
    }
    if (!f)
        terminar();
    f();
}

} // namespace

void instalarTratamentoDeSinais()
{
#if defined(Q_OS_UNIX)
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGHUP);
    // The mask is inherited only by threads created after this call; on other platforms the
    // function does nothing.
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    std::thread([sinais] {
        for (;;) {
            int sinal = 0;
            if (sigwait(&sinais, &sinal) == 0)
                interromper();
        }
    }).detach();
#endif
}

void definirAoInterromper(std::function<void()> aoInterromper)
{
    std::lock_guard trava(g_mutex);
    g_aoInterromper = std::move(aoInterromper);
}

bool houveInterrupcao()
{
    return g_interrupcoes.load() > 0;
}
