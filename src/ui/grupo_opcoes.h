#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A titled group of exclusive options, one of them always chosen: the browse/edit switch treats it
// as one control, whatever its buttons.
class GrupoOpcoes : public QGroupBox {
    Q_OBJECT
public:
    GrupoOpcoes(const QString& titulo, const QStringList& opcoes, QWidget* pai = nullptr);

    int itemIndex() const;
    void setItemIndex(int i);
    QRadioButton* opcao(int i) const;
    int quantidade() const;

Q_SIGNALS:
    void escolhida(int i);

private:
    QButtonGroup* m_grupo;
};
