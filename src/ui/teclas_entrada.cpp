#include "teclas_entrada.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {

enum class Tipo { Campo, Lista, Opcao, Proprio };

// The editor of a grid's cell, which Esc gives its value back to.
bool editorDeCelula(QWidget* w, QWidget* janela)
{
    for (QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p))
            return true;
    return false;
}

// How a control answers the navigation keys.
Tipo tipo(QWidget* w, QWidget* janela)
{
    if (editorDeCelula(w, janela) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QTextEdit*>(w))
        return Tipo::Proprio;
    if (qobject_cast<QComboBox*>(w))
        return Tipo::Lista;
    if (qobject_cast<QRadioButton*>(w))
        return Tipo::Opcao;
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return Tipo::Campo;
    return Tipo::Proprio;
}

// The next (or previous) control of the window's tab order that can take the focus now. The chain
// is walked directly: a date field would take Tab for its own day, month and year.
void moverFoco(QWidget* atual, bool adiante)
{
    QWidget* w = atual;
    for (;;) {
        w = adiante ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == atual)
            return;
        if (w->window() == atual->window() && !w->focusProxy() && w->isEnabled() && w->isVisible() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(adiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool usavel(const QAbstractButton* b)
{
    return b && b->isEnabled() && b->isVisible();
}

} // namespace

TeclasEntrada::TeclasEntrada(QWidget* janela, QAbstractButton* cancelar, QAbstractButton* sair)
    : QObject(janela)
    , m_janela(janela)
    , m_cancelar(cancelar)
    , m_sair(sair)
{
    // The keys must be seen before the control with the focus acts on them, as the window's own
    // key preview would.
    qApp->installEventFilter(this);
}

TeclasEntrada::~TeclasEntrada()
{
    qApp->removeEventFilter(this);
}

bool TeclasEntrada::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(alvo);
    // Only the control with the focus, and only in this window: a key a control passes on to its
    // parents is not seen twice, and a dialog opened over the window keeps its own keys.
    if (!w || w != QApplication::focusWidget() || (w != m_janela && !m_janela->isAncestorOf(w)))
        return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->modifiers() & ~Qt::KeypadModifier)
        return false;
    const Tipo t = tipo(w, m_janela);
    switch (tecla->key()) {
    case Qt::Key_Escape:
        if (editorDeCelula(w, m_janela))
            return false;
        if (usavel(m_cancelar)) {
            m_cancelar->click();
            return true;
        }
        if (usavel(m_sair)) {
            m_sair->click();
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (t == Tipo::Campo || t == Tipo::Lista || t == Tipo::Opcao) {
            moverFoco(w, true);
            return true;
        }
        // Outside a dialog a button takes Enter only when it is a default one: here it always does.
        if (auto* botao = qobject_cast<QAbstractButton*>(w); botao && !qobject_cast<QCheckBox*>(w)) {
            botao->click();
            return true;
        }
        return false;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (t == Tipo::Campo) {
            moverFoco(w, tecla->key() == Qt::Key_Down);
            return true;
        }
        return false;
    default: return false;
    }
}
