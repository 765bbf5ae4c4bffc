/*
 * Builds the statement listing each process of `processos` once per responsible of a phase who is
 * an individual, with the address columns appended.
 */
#include "responsavel_fase.h"

#include "endereco_licitacao.h"

QString sqlResponsaveisFase()
{
    return QStringLiteral(R"(
        select pr.*, r.nome_fase, f.insmf, f.nomefor, f.cargo, %1
          from processos pr
          join respfaselic r on r.numlic = pr.numlic
          join desfor f on f.codif = r.codif
         where f.codtip = '02'
         order by pr.numlic, r.nome_fase, r.codif)")
        .arg(colunasEnderecoPessoa());
}
