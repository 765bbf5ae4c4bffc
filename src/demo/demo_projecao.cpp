// The budget guidelines' projection of the coming years. The installation's main entity is the
// city hall, no autarchy, so its projection stays home.
#include "demo.h"

void demoProjecao(Demo& d)
{
    QList<QVariantList> anos;
    for (int ano = 0; ano < 3; ++ano) {
        const qint64 receita = (48'000'000 + 2'500'000 * ano) * qint64(d.escala);
        const qint64 despesa = (47'200'000 + 2'600'000 * ano) * qint64(d.escala);
        anos.append(QVariantList{d.exercicio + 1 + ano, QString::number(receita), QString::number(despesa),
                                 QString::number(receita - despesa)});
    }
    d.inserir(QStringLiteral("ldo_projecao"), {"exer", "repre", "depre", "rspre"}, anos);
}
