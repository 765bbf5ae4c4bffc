/*
 * Gives one tabunidade row per poder, orgao and unidade, with its lowest codaudesp.
 */
#include "unidades_loa.h"

QString sqlUnidadePorCodigos()
{
    return QStringLiteral("(select poder, orgao, unidade, min(codaudesp) as codaudesp "
                          "from tabunidade group by poder, orgao, unidade)");
}
