#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The court's files are Windows-1252 text, one byte a character. A text goes into a field as the
// file will hold it, so that a field's width counts the characters actually written.

// Whether a text is written as it stands: in composed form, every character one Windows-1252
// holds at its own number (ASCII and Latin-1 letters), so that textoGravavel leaves it alone.
bool gravavelComoEsta(QStringView texto);

// The text in canonical composed form (NFC: "E" + combining acute is "É"), each character
// Windows-1252 cannot hold replaced by one "?" (an emoji, a CJK ideograph: one "?" each).
QString textoGravavel(QStringView texto);

// The bytes of a text, one per character; a character Windows-1252 cannot hold gives "?".
QByteArray paraWindows1252(QStringView texto);
