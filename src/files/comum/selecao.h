#pragma once

#include <QString>
#include <QStringList>

// Branches of one selection joined with "union all" and ordered as the records are written
// (`ordem`: the columns of the "order by").
QString sqlUniao(const QStringList& ramos, const QString& ordem);
