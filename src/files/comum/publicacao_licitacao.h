#pragma once

#include <QString>

// The first publication of each of the month's processes (lowest `codpubl`): of any kind, or the
// first marked as the notice's (`edital` "S").
enum class Publicacao { Qualquer, Edital };

// The common table expressions, after those of sqlComProcessos, that end with
// `primeira_publicacao`: numlic, dtpub, tipopubl (where it was published).
QString ctePrimeiraPublicacao(Publicacao qual);
