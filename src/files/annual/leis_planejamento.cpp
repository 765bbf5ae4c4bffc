#include "leis_planejamento.h"

#include "tdmarqs.h"

void abrirLeiPlanejamento(TDMArqs& a, ConjuntoDados& lei, const QString& modulo)
{
    a.SQL(lei, QStringLiteral(R"(
        select first 1 p.id, p.lei, p.dtlei, p.anoini, p.anofim
          from ppa_cadastro p
         where p.modulo = :modulo and p.tipo_lanc = 'NV'
         order by p.id)"),
          {{QStringLiteral("modulo"), modulo}});
}
