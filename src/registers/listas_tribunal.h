#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The court's code lists that the configuration offers to pick from.

// One code of a list and what it means.
struct ItemTipo {
    QString codigo;
    QString descr;
};

// The list of that number: "01" and "03" the entry types of extra-budget accounts, "02" the
// subtypes of the "218810" accounts, "04" the classification of budget units. Any other number
// has no rows.
QList<ItemTipo> itensTipos(QStringView lista);

// A row of the court's FUNDEB revenue deductions. Rows of `TIPO` "S" are group headings, never
// offered; the code keeps its dots, as the configuration stores it.
struct ReceitaFundeb {
    QString CODRE;
    QString NOMRE;
    QString TIPO;
    bool escolhivel() const { return TIPO == u"A"; }
};

const QList<ReceitaFundeb>& receitasFundeb();
