#pragma once

#include <QString>
#include <QStringList>

// Expected output committed beside the tests, one line per line: what a report says, as text.
// With TRELM_REGRAVAR_ESPERADOS=1 in the environment the file is written instead of compared,
// for a change of output made on purpose (and read before it is committed).

// An empty text when `linhas` are the file's lines; otherwise where they first differ.
QString diferencaDoEsperado(const QStringList& linhas, const QString& arquivo);
