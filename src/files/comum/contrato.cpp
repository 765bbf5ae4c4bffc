#include "contrato.h"

#include "funcoes.h"

QString NumeroContrato(const QString& contratonum, const QString& codigo)
{
    return Empty(contratonum) ? codigo.left(4) : contratonum;
}
