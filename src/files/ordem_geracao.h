#pragma once

#include "arquivo_geracao.h"

// Every file the court receives, of the run type, in calling order.
QList<ArquivoGeracao> ordemGeracao(const QString& tipoArq);
