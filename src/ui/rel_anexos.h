#pragma once

#include "anexo.h"

class TDM;

// What the annex window and the command line do alike to prepare an annex: the entity and month
// chosen, the exercise of the client record, the revenue classification of the client's profile,
// and, as the last step before printing, the signatories (when the switch says so) and the logo.
ResultadoAnexo montarAnexo(TDM& dm, const Anexo& anexo, int entidade, const QString& textoEntidade, int mes);

// The PDF's proposed name: "rendas-locais-0001-032017.pdf".
QString nomePdfAnexo(const Anexo& anexo, int entidade, int mes, int exercicio);
