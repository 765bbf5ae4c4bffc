/*
 * A single flag, set by verificaAppException and never cleared.
 */
#include "tratador_excecoes.h"

namespace {
bool g_tratadorInstalado = false;
}

void verificaAppException()
{
    g_tratadorInstalado = true;
}

bool tratadorInstalado()
{
    return g_tratadorInstalado;
}
