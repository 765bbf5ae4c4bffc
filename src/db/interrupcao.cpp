/*
 * Wraps Firebird's fb_cancel_operation. The constructor takes the attachment handle from the Qt
 * driver, interromper cancels what that attachment is running, and foiInterrompida recognizes the
 * resulting error by its text.
 */
#include "interrupcao.h"

#include "erros.h"

#include <QSqlDriver>
#include <QVariant>
#include <ibase.h>

Interruptor::Interruptor(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return;
    const QVariant h = db.driver()->handle();
    // The driver hands its attachment as Firebird's handle type, an unsigned integer.
    if (h.isValid() && h.canConvert<unsigned>())
        m_handle = h.value<unsigned>();
}

void Interruptor::interromper() const
{
    if (m_handle == 0)
        return;
    ISC_STATUS_ARRAY status;
    isc_db_handle handle = m_handle;
    fb_cancel_operation(status, &handle, fb_cancel_raise);
}

bool foiInterrompida(const ErroBanco& e)
{
    return e.texto().contains(QStringLiteral("operation was cancelled"), Qt::CaseInsensitive);
}
