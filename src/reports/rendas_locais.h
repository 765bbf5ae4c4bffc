#pragma once

#include "anexo.h"

// "Rendas Locais": the month's collections of the entity's own revenue, by revenue code.

// The revenue codes taken, as prefixes of the stored code, by revenue classification.
QStringList prefixosRendasLocais(bool novoEmentario);

ResultadoAnexo anexoRendasLocais(const ContextoAnexo& c);
