/*
 * Builds the expressions that pick each process's first publication. `publicacao_codigo` takes the
 * lowest code per process, optionally among notice publications only, and `primeira_publicacao`
 * joins back to read that publication's date and kind.
 */
#include "publicacao_licitacao.h"

QString ctePrimeiraPublicacao(Publicacao qual)
{
    return QStringLiteral(R"(publicacao_codigo as (
            select p.numlic, min(p.codpubl) as codpubl
              from processos_mes pr
              join publiclic p on p.numlic = pr.numlic
             %1
             group by p.numlic),
        primeira_publicacao as (
            select c.numlic, p.dtpub, p.tipopubl
              from publicacao_codigo c
              join publiclic p on p.numlic = c.numlic and p.codpubl = c.codpubl))")
        .arg(qual == Publicacao::Edital ? QStringLiteral("where p.edital = 'S'") : QString());
}
