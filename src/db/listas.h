#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The choices the windows offer: the months of reference and the entities.

// "01 - JANEIRO" .. "12 - DEZEMBRO".
QStringList mesesDeReferencia();

// An entity as the lists show it ("0001-PREFEITURA ...") with its own code, never read back from
// the text.
struct ItemEntidade {
    QString texto;
    int codigo;
};

// The entities not merged into another, ordered by name.
QList<ItemEntidade> entidadesOferecidas(const QSqlDatabase& db);
