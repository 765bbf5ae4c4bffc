#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The browse and edit modes of the data-entry windows. `desabilita` puts a window into browse mode
// (the record is shown; include, change, delete and leave are what the user can do) and `abilita`
// into edit mode (the record's fields and "&Confirmar"/"Cancela&r" work). Both walk every control
// of the window once and treat it by its kind and its tag:
//   - 99 keeps an input control usable in both modes;
//   - 98 enables an option group in browse mode and disables it in edit mode;
//   - 2 turns a button or a grid the other way round;
//   - 3 and 66 enable a button in edit mode, 66 also disables it in browse mode;
//   - 55 swaps a grid's two colours.
// A control the window binds to a column of its record is data-aware; the others are plain, and a
// plain text field is emptied by either switch. "spHelpForm" is never touched.
void desabilita(QWidget* form);
void abilita(QWidget* form);

// The integer tag the modes read (0 when none was set).
void definirTag(QWidget* w, int tag);
int tagDe(const QWidget* w);

// Binds a control to a column of the window's record, which makes it data-aware. A lookup shows
// the name of what the column holds a key of (a municipality, an entity).
void vincularCampo(QWidget* w, const QString& coluna);
void vincularPesquisa(QWidget* w, const QString& coluna);
QString campoVinculado(const QWidget* w);

// A field a rule of the record turns on or off while it is edited: white when it can be typed into,
// the colour of a button's face when it cannot.
void ligarCampo(QWidget* w, bool habilitado);

// Grey, the background of what cannot be typed into now; white, of what can.
QColor corCinza();
QColor corBranca();
// The colour of a button's face, the background of a grid that is not in use.
QColor corFaceBotao();
