/*
 * Implements the browse/edit switch for a whole form. percorrer walks the widget tree, classe
 * sorts each control into a kind, and the kRegras table gives, per kind, what browse (desabilita)
 * and edit (abilita) do to it given its integer tag. Controls are marked through dynamic
 * properties: a tag set by definirTag, and a column set by vincularCampo or vincularPesquisa. The
 * column is what separates the data-bound kinds from the plain ones. The colours come from
 * corCinza, corBranca and corFaceBotao, which ligarCampo also uses.
 */
#include "modos_janela.h"

#include "campo_data.h"
#include "grupo_opcoes.h"
#include "lista_codigos.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Dynamic property names; a widget without the tag property reads as tag 0 through tagDe.
const char* const kTag = "tag";
const char* const kCampo = "campo";
const char* const kPesquisa = "pesquisa";

// The kinds of control the modes tell apart.
enum class Classe {
    Nenhuma,        // a container: its children are walked instead
    Intocavel,      // "spHelpForm"
    CampoEdicao,    // data-aware text or masked field, combo box, number field
    CampoPesquisa,  // data-aware lookup combo box
    CampoData,      // data-aware date field
    SeletorData,    // plain date field
    CampoMemo,      // data-aware multi-line text
    Memo,           // plain multi-line text
    Edicao,         // plain text or masked field, number field
    CaixaCampo,     // data-aware check box
    Caixa,          // plain check box
    GrupoOpcoes,    // exclusive options
    Lista,          // plain combo box
    ListaCodigos,   // the styled combo box: a list of codes
    BotaoRapido,    // tool button
    Grade,          // table view
    BotaoConfirmar, // push buttons named BTNOK, BTAUX, BTNCANCEL (any letter case)
    Botao,          // any other push button
};

bool vinculado(const QWidget* w)
{
    // A widget counts as data-bound once it has been given a column, even an empty one, since the
    // property is then valid.
    return w->property(kCampo).isValid();
}

Classe classe(QWidget* w)
{
    // The tab bar's own scroll arrows are parts of the tab widget, not controls of the form.
    if (w->objectName() == u"spHelpForm" || qobject_cast<QTabBar*>(w))
        return Classe::Intocavel;
    const bool dado = vinculado(w);
    // The checks run from the more specific types down: ListaCodigos comes before QComboBox, and a
    // GrupoOpcoes is caught before a container would be walked.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        // Names are compared upper-cased, so "BtnOk" and "BtnCancel" match and the register
        // window's other buttons fall to Botao.
        const QString nome = b->objectName().toUpper();
        return nome == u"BTNOK" || nome == u"BTAUX" || nome == u"BTNCANCEL" ? Classe::BotaoConfirmar : Classe::Botao;
    }
    if (qobject_cast<QToolButton*>(w))
        return Classe::BotaoRapido;
    if (qobject_cast<QCheckBox*>(w))
        return dado ? Classe::CaixaCampo : Classe::Caixa;
    if (qobject_cast<::GrupoOpcoes*>(w))
        return Classe::GrupoOpcoes;
    if (qobject_cast<QAbstractItemView*>(w))
        return Classe::Grade;
    if (qobject_cast<::ListaCodigos*>(w))
        return Classe::ListaCodigos;
    if (qobject_cast<QComboBox*>(w)) {
        if (!dado)
            return Classe::Lista;
        return w->property(kPesquisa).toBool() ? Classe::CampoPesquisa : Classe::CampoEdicao;
    }
    // Tested before the spin box check, since QDateTimeEdit derives from QAbstractSpinBox and
    // would otherwise be treated as an Edicao.
    if (qobject_cast<::CampoData*>(w) || qobject_cast<QDateTimeEdit*>(w))
        return dado ? Classe::CampoData : Classe::SeletorData;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return dado ? Classe::CampoEdicao : Classe::Edicao;
    if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
        return dado ? Classe::CampoMemo : Classe::Memo;
    return Classe::Nenhuma;
}

void pintar(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

void limpar(QWidget* w)
{
    // Only the content is emptied: a combo box keeps its items and loses just its choice.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->clear();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->clear();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->clear();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->clear();
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(-1);
}

void somenteLeitura(QWidget* w, bool sim)
{
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(sim);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setReadOnly(sim);
}

// What a mode does to one control: enable it or not, paint it, empty it.
void ligar(QWidget* w, bool habilitado, const QColor& cor)
{
    w->setEnabled(habilitado);
    pintar(w, cor);
}

using Acao = void (*)(QWidget* w, int tag);

struct Regra {
    Classe classe;
    Acao navegacao; // desabilita
    Acao edicao;    // abilita
};

// The two modes, one row per kind of control.
const Regra kRegras[] = {
    {Classe::CampoEdicao, [](QWidget* w, int) { ligar(w, false, corCinza()); },
     [](QWidget* w, int) { ligar(w, true, corBranca()); }},
    {Classe::SeletorData, [](QWidget* w, int) { ligar(w, false, corCinza()); },
     [](QWidget* w, int) { ligar(w, true, corBranca()); }},
    {Classe::CampoPesquisa,
     [](QWidget* w, int tag) {
         // Tag 99 exempts the control from both modes, leaving it as it was.
         if (tag != 99)
             ligar(w, false, corCinza());
     },
     [](QWidget* w, int tag) {
         if (tag != 99)
             ligar(w, true, corBranca());
     }},
    {Classe::CampoData,
     [](QWidget* w, int tag) {
         if (tag != 99)
             ligar(w, false, corCinza());
     },
     [](QWidget* w, int tag) {
         if (tag != 99)
             ligar(w, true, corBranca());
     }},
    {Classe::CampoMemo,
     [](QWidget* w, int) {
         somenteLeitura(w, true);
         pintar(w, corCinza());
     },
     [](QWidget* w, int) {
         somenteLeitura(w, false);
         pintar(w, corBranca());
     }},
    {Classe::Memo,
     [](QWidget* w, int tag) {
         // Plain fields are emptied on each switch, in both directions, unless their tag is 99.
         if (tag == 99)
             return;
         ligar(w, false, corCinza());
         limpar(w);
     },
     [](QWidget* w, int tag) {
         if (tag == 99)
             return;
         ligar(w, true, corBranca());
         limpar(w);
     }},
    {Classe::Edicao,
     [](QWidget* w, int) {
         ligar(w, false, corCinza());
         limpar(w);
     },
     [](QWidget* w, int) {
         ligar(w, true, corBranca());
         limpar(w);
     }},
    {Classe::Caixa,
     [](QWidget* w, int tag) {
         if (tag != 99)
             w->setEnabled(false);
     },
     [](QWidget* w, int tag) {
         if (tag != 99)
             w->setEnabled(true);
     }},
    {Classe::CaixaCampo,
     [](QWidget* w, int tag) {
         if (tag != 99)
             w->setEnabled(false);
     },
     [](QWidget* w, int) { w->setEnabled(true); }},
    {Classe::GrupoOpcoes,
     [](QWidget* w, int tag) {
         // Tag 98 reverses the usual pattern: enabled while browsing and disabled while editing.
         // Other tags, except 99 which is left alone, are enabled only in edit mode.
         if (tag == 98)
             w->setEnabled(true);
         else if (tag != 99)
             w->setEnabled(false);
     },
     [](QWidget* w, int tag) { w->setEnabled(tag != 98); }},
    {Classe::Lista,
     [](QWidget* w, int tag) {
         if (tag == 99)
             return;
         ligar(w, false, corCinza());
         limpar(w);
     },
     [](QWidget* w, int tag) {
         // A plain list keeps its choice on entering edit mode; only browse mode empties it.
         if (tag != 99)
             ligar(w, true, corBranca());
     }},
    {Classe::ListaCodigos,
     [](QWidget* w, int tag) {
         // With tag 99 this list is enabled and white while browsing and disabled and grey while
         // editing. Other tags follow the usual field pattern and are emptied on returning to
         // browse.
         if (tag == 99) {
             ligar(w, true, corBranca());
             return;
         }
         ligar(w, false, corCinza());
         limpar(w);
     },
     [](QWidget* w, int tag) { ligar(w, tag != 99, tag == 99 ? corCinza() : corBranca()); }},
    {Classe::BotaoRapido, [](QWidget* w, int tag) { w->setEnabled(tag == 99); },
     [](QWidget* w, int) { w->setEnabled(true); }},
    {Classe::Grade,
     [](QWidget* w, int tag) {
         // Tag 2 inverts when the grid is in use, and tag 55 swaps its colours. Browse with tag 0:
         // in use and white. Browse with tag 55: in use with the button face. Edit with tag 0:
         // disabled with the button face.
         const bool emUso = tag != 2;
         const bool trocadas = tag == 55;
         ligar(w, emUso, emUso != trocadas ? corBranca() : corFaceBotao());
     },
     [](QWidget* w, int tag) {
         const bool emUso = tag == 2;
         const bool trocadas = tag == 55;
         ligar(w, emUso, emUso != trocadas ? corBranca() : corFaceBotao());
     }},
    {Classe::BotaoConfirmar, [](QWidget* w, int tag) { w->setEnabled(tag == 2); },
     [](QWidget* w, int tag) { w->setEnabled(tag != 2); }},
    {Classe::Botao, [](QWidget* w, int tag) { w->setEnabled(tag != 2 && tag != 66); },
     [](QWidget* w, int tag) { w->setEnabled(tag == 2 || tag == 3 || tag == 66); }},
};

// A linear search of the table; a kind with no row, such as Intocavel, gets nullptr and is left
// untouched.
const Regra* regra(Classe c)
{
    for (const Regra& r : kRegras)
        if (r.classe == c)
            return &r;
    return nullptr;
}

// Every control of the form once: a control is treated as a whole, a container through its
// children (so the parts a combo box or a grid is made of are never treated on their own).
void percorrer(QWidget* pai, bool edicao)
{
    const auto filhos = pai->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : filhos) {
        // Separate windows parented to the form, such as dialogs, keep their own state.
        if (w->isWindow())
            continue;
        const Classe c = classe(w);
        if (c == Classe::Nenhuma) {
            // Only Nenhuma controls are walked into, so the children of an Intocavel widget are
            // skipped too.
            percorrer(w, edicao);
            continue;
        }
        if (const Regra* r = regra(c))
            (edicao ? r->edicao : r->navegacao)(w, tagDe(w));
    }
}

} // namespace

void desabilita(QWidget* form)
{
    percorrer(form, false);
}

void abilita(QWidget* form)
{
    percorrer(form, true);
}

void ligarCampo(QWidget* w, bool habilitado)
{
    // Outside the mode table: a disabled field gets the button-face colour, not the browse grey.
    ligar(w, habilitado, habilitado ? corBranca() : corFaceBotao());
}

void definirTag(QWidget* w, int tag)
{
    w->setProperty(kTag, tag);
}

int tagDe(const QWidget* w)
{
    return w->property(kTag).toInt();
}

void vincularCampo(QWidget* w, const QString& coluna)
{
    w->setProperty(kCampo, coluna);
}

void vincularPesquisa(QWidget* w, const QString& coluna)
{
    w->setProperty(kCampo, coluna);
    w->setProperty(kPesquisa, true);
}

QString campoVinculado(const QWidget* w)
{
    return w->property(kCampo).toString();
}

QColor corCinza()
{
    return QColor(232, 232, 232);
}

QColor corBranca()
{
    return QColor(Qt::white);
}

QColor corFaceBotao()
{
    // Read from the application palette at each call, so it follows the current style.
    return QApplication::palette().color(QPalette::Button);
}
