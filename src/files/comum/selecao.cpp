#include "selecao.h"

QString sqlUniao(const QStringList& ramos, const QString& ordem)
{
    return QStringLiteral("select * from (\n") + ramos.join(QStringLiteral("\n        union all\n")) +
           QStringLiteral("\n        ) order by ") + ordem;
}
