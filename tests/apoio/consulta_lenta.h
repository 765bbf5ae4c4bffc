#pragma once

#include "arquivo_geracao.h"

class AmbienteTeste;

// A query that keeps the database busy for as long as it is asked to, as a heavy month does: it
// counts its start and its end in two sequences, which are outside any transaction, so a test sees
// from its own connection that the query is running and whether it ever reached its end.
extern const char* const kConsultaLenta;

// The payroll run with a single generator whose main query is that slow one (a minute long).
QList<ArquivoGeracao> ordemLenta(const QString& tipoArq);

// The value of one of the two sequences, read on the test's own connection.
qint64 sequencia(AmbienteTeste& amb, const char* nome);
