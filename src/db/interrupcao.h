#pragma once

#include <QSqlDatabase>
#include <QString>

class ErroBanco;

// What a connection is running, interrupted from any thread: the statement fails at once with
// Firebird's "operation was cancelled" and the connection stays usable. Made in the connection's
// own thread, where Qt lets it be touched; `interromper` may then be called from any other.
class Interruptor {
public:
    Interruptor() = default;
    explicit Interruptor(const QSqlDatabase& db);
    // False when the connection is closed or not Firebird's.
    bool valido() const { return m_handle != 0; }
    void interromper() const;

private:
    unsigned m_handle = 0;
};

// Whether a statement failed because it was interrupted.
bool foiInterrompida(const ErroBanco& e);
