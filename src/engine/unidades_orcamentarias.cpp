/*
 * Returns the statement as plain text with no bound values, so a caller can nest it as a subquery,
 * as UOC_LOA does inside its own select.
 */
#include "unidades_orcamentarias.h"

QString sqlUnidadesOrcamentarias()
{
    // Units are joined back to tabunidade on power, organ and unit codes, so each row of
    // tabunidade with those codes is listed, not just the codlo the line names.
    return QStringLiteral(R"(
        select distinct d.empresa, u.codlo, 1 as parte
          from desdis d
          join tabunidade ud on ud.codlo = d.codlo
          join tabunidade u on u.poder = ud.poder and u.orgao = ud.orgao and u.unidade = ud.unidade
          left join ppa_acoes a on a.poder = ud.poder and a.orgao = ud.orgao and a.unidade = ud.unidade
         where d.extra = 'N' and a.id is null
        union all
        select distinct a.empresa, u.codlo, 2 as parte
          from ppa_acoes a
          join tabunidade u on u.poder = a.poder and u.orgao = a.orgao and u.unidade = a.unidade)");
}
