#include "espera_bloqueio.h"

#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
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

// Most writes of the module return well before this; only one that has not is looked at.
constexpr auto kPrimeiraOlhada = std::chrono::milliseconds(300);
// A write that has not moved for this long is told as waiting.
constexpr auto kAntesDoAviso = std::chrono::milliseconds(800);
// How often a running write is looked at again.
constexpr auto kEntreOlhadas = std::chrono::milliseconds(500);

// Everything the attachment has read, written or fetched since it opened. A statement that waits
// for a lock moves none of these; one that works moves them all the time.
const char* const kAtividade = R"(
select r.mon$record_seq_reads + r.mon$record_idx_reads + r.mon$record_inserts + r.mon$record_updates
       + r.mon$record_deletes + r.mon$record_backouts + r.mon$record_purges + r.mon$record_expunges
       + i.mon$page_fetches
  from mon$attachments a
  join mon$record_stats r on r.mon$stat_id = a.mon$stat_id
  join mon$io_stats i on i.mon$stat_id = a.mon$stat_id
 where a.mon$attachment_id = ?)";

} // namespace

void definirAvisoEspera(std::function<void(const QString&)> aviso)
{
    std::lock_guard trava(g_mutexAviso);
    g_aviso = std::move(aviso);
}

VigiaBloqueio::VigiaBloqueio(const QSqlDatabase& db, int limiteSegundos) : m_interruptor(db), m_limite(limiteSegundos)
{
    if (!m_interruptor.valido() || m_limite <= 0)
        return;
    // Read here, in the connection's thread; the watch's thread opens its own attachment with them.
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("select current_connection from rdb$database")) && q.next())
        m_anexo = q.value(0).toLongLong();
    m_base = db.databaseName();
    m_usuario = db.userName();
    m_senha = db.password();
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

std::optional<qint64> VigiaBloqueio::atividade()
{
    if (m_anexo == 0)
        return std::nullopt;
    if (m_conexaoMonitor.isEmpty()) {
        m_conexaoMonitor = QStringLiteral("vigia-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QSqlDatabase monitor = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_conexaoMonitor);
        monitor.setDatabaseName(m_base);
        monitor.setUserName(m_usuario);
        monitor.setPassword(m_senha);
        monitor.open();
    }
    QSqlDatabase monitor = QSqlDatabase::database(m_conexaoMonitor, false);
    if (!monitor.isOpen())
        return std::nullopt;
    // Each statement runs in a transaction of its own, so each sees a fresh snapshot.
    QSqlQuery q(monitor);
    q.prepare(QString::fromLatin1(kAtividade));
    q.addBindValue(m_anexo);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

void VigiaBloqueio::laco()
{
    using Relogio = std::chrono::steady_clock;
    std::unique_lock trava(m_mutex);
    while (!m_fim) {
        m_sinal.wait(trava, [this] { return m_fim || m_armado; });
        if (m_fim)
            break;
        const auto inicio = Relogio::now();
        if (m_sinal.wait_until(trava, inicio + kPrimeiraOlhada, [this] { return m_fim || !m_armado; }))
            continue;
        // Since when the write has not moved: from its start until it is seen moving.
        auto paradaDesde = inicio;
        bool avisado = false;
        trava.unlock();
        std::optional<qint64> anterior = atividade();
        trava.lock();
        while (!m_sinal.wait_for(trava, kEntreOlhadas, [this] { return m_fim || !m_armado; })) {
            trava.unlock();
            const std::optional<qint64> agora = atividade();
            const auto olhada = Relogio::now();
            if (agora && anterior && *agora != *anterior)
                paradaDesde = olhada;
            else if (!avisado && olhada - paradaDesde >= kAntesDoAviso) {
                avisar(
                    QStringLiteral("Aguardando outro usuário liberar os registros (até %1 segundos)...").arg(m_limite));
                avisado = true;
            }
            anterior = agora;
            trava.lock();
            if (m_fim || !m_armado)
                break;
            if (olhada - paradaDesde >= std::chrono::seconds(m_limite)) {
                m_disparou = true;
                m_interruptor.interromper();
                m_sinal.wait(trava, [this] { return m_fim || !m_armado; });
                break;
            }
        }
    }
    trava.unlock();
    if (!m_conexaoMonitor.isEmpty()) {
        QSqlDatabase::database(m_conexaoMonitor, false).close();
        QSqlDatabase::removeDatabase(m_conexaoMonitor);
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
