/*
 * Builds a titled box of radio buttons whose ids are their positions in the list, so the chosen
 * index, the button lookup and the escolhida signal all use the same numbers. The first option
 * starts chosen. A click and a setItemIndex call with a known index both report the choice through
 * escolhida.
 */
#include "grupo_opcoes.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

GrupoOpcoes::GrupoOpcoes(const QString& titulo, const QStringList& opcoes, QWidget* pai)
    : QGroupBox(titulo, pai)
    , m_grupo(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < opcoes.size(); ++i) {
        auto* b = new QRadioButton(opcoes[i], this);
        m_grupo->addButton(b, i);
        layout->addWidget(b);
    }
    if (!opcoes.isEmpty())
        m_grupo->button(0)->setChecked(true);
    connect(m_grupo, &QButtonGroup::idClicked, this, &GrupoOpcoes::escolhida);
}

int GrupoOpcoes::itemIndex() const
{
    return m_grupo->checkedId();
}

void GrupoOpcoes::setItemIndex(int i)
{
    if (QAbstractButton* b = m_grupo->button(i)) {
        b->setChecked(true);
        Q_EMIT escolhida(i);
    }
}

QRadioButton* GrupoOpcoes::opcao(int i) const
{
    return qobject_cast<QRadioButton*>(m_grupo->button(i));
}

int GrupoOpcoes::quantidade() const
{
    return static_cast<int>(m_grupo->buttons().size());
}
