#include "espera_bloqueio.h"

#include <chrono>

namespace {

std::mutex g_mutexAviso;
std::function<void(const QString&)> g_aviso;

void avisar(const QString& texto)
{
    std::lock_guard trava(g_mutexAviso);
    if (g_aviso)
        g_aviso(texto);
}

// A write of the module changes few rows; one that has not returned after this long is waiting
// for a lock, not working.
constexpr auto kAntesDoAviso = std::chrono::milliseconds(800);

} // namespace

void definirAvisoEspera(std::function<void(const QString&)> aviso)
{
    std::lock_guard trava(g_mutexAviso);
    g_aviso = std::move(aviso);
}

VigiaBloqueio::VigiaBloqueio(const QSqlDatabase& db, int limiteSegundos) : m_interruptor(db), m_limite(limiteSegundos)
{
    if (m_interruptor.valido() && m_limite > 0)
        m_thread = std::thread([this] { laco(); });
}

VigiaBloqueio::~VigiaBloqueio()
{
    {
        std::lock_guard trava(m_mutex);
        m_fim = true;
    }
    m_sinal.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void VigiaBloqueio::laco()
{
    std::unique_lock trava(m_mutex);
    while (!m_fim) {
        m_sinal.wait(trava, [this] { return m_fim || m_armado; });
        if (m_fim)
            break;
        const auto inicio = std::chrono::steady_clock::now();
        if (m_sinal.wait_until(trava, inicio + kAntesDoAviso, [this] { return m_fim || !m_armado; }))
            continue;
        trava.unlock();
        avisar(QStringLiteral("Aguardando outro usuário liberar os registros (até %1 segundos)...").arg(m_limite));
        trava.lock();
        if (m_sinal.wait_until(trava, inicio + std::chrono::seconds(m_limite), [this] { return m_fim || !m_armado; }))
            continue;
        m_disparou = true;
        m_interruptor.interromper();
        m_sinal.wait(trava, [this] { return m_fim || !m_armado; });
    }
}

void VigiaBloqueio::vigiar(const std::function<void()>& escrever)
{
    if (!m_thread.joinable()) {
        escrever();
        return;
    }
    {
        std::lock_guard trava(m_mutex);
        m_armado = true;
        m_disparou = false;
    }
    m_sinal.notify_all();
    auto desarmar = [this] {
        std::lock_guard trava(m_mutex);
        m_armado = false;
        return m_disparou;
    };
    try {
        escrever();
    } catch (const ErroBanco& e) {
        const bool disparou = desarmar();
        m_sinal.notify_all();
        if (disparou && foiInterrompida(e))
            throw ErroBloqueio(
                QStringLiteral("Outro usuário está alterando os mesmos registros e não os liberou em %1 segundos.\r"
                               "Nada foi gravado: tente novamente quando ele terminar.")
                    .arg(m_limite));
        throw;
    }
    desarmar();
    m_sinal.notify_all();
}
