#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

// The keys of a data-entry window: Enter and the Down arrow go to the next control, the Up arrow to
// the previous one, and Esc runs "Cancela&r" while it is enabled, else "Sair (Esc)".
//   - In a closed drop-down list the arrows keep choosing its items; Enter moves on.
//   - Multi-line texts and grids (and a grid's cell being edited) keep their own keys.
//   - Enter on a button presses it.
// Lives as long as the window it is given to.
class TeclasEntrada : public QObject {
    Q_OBJECT
public:
    TeclasEntrada(QWidget* janela, QAbstractButton* cancelar, QAbstractButton* sair);
    ~TeclasEntrada() override;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QWidget* m_janela;
    QPointer<QAbstractButton> m_cancelar;
    QPointer<QAbstractButton> m_sair;
};
