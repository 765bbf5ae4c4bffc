/*
 * Builds the SQL and the row reading of a supplier's certificates. cteCertidoes picks one
 * certificate code per kind for each process, meeting and supplier, then joins back to `desforcrc`
 * for each code's details. colunasCertidoes lists the nine detail columns under a given alias, and
 * valoresCertidoes reads the same nine names from a row in the same order, so the two loops must
 * stay in step.
 */
#include "certidoes.h"

QString cteCertidoes()
{
    // The first CTE takes the lowest `codcrc` per kind, so a supplier with several matching
    // certificates keeps only one. The left joins keep a row whose kind is missing, with that
    // kind's columns null. It reads `processos_mes`, so it must follow the CTE that defines it.
    return QStringLiteral(R"(certidoes_tipo as (
            select v.numlic, v.sessao, v.codif,
                   min(case when upper(c.desccertidao) like '%INSS%' then c.codcrc end) as inss,
                   min(case when upper(c.desccertidao) like '%FGTS%' then c.codcrc end) as fgts,
                   min(case when upper(c.desccertidao) like '%NEGATIVA%' then c.codcrc end) as cndt
              from processos_mes pr
              join desforcrc_lic v on v.numlic = pr.numlic
              join desforcrc c on c.codcrc = v.codcrc
             group by v.numlic, v.sessao, v.codif),
        certidoes as (
            select t.numlic, t.sessao, t.codif, t.inss, t.fgts, t.cndt,
                   i.docnumcrc as inss_numero, i.dataemicrc as inss_emissao, i.datafim as inss_validade,
                   f.docnumcrc as fgts_numero, f.dataemicrc as fgts_emissao, f.datafim as fgts_validade,
                   n.docnumcrc as cndt_numero, n.dataemicrc as cndt_emissao, n.datafim as cndt_validade
              from certidoes_tipo t
              left join desforcrc i on i.codcrc = t.inss
              left join desforcrc f on f.codcrc = t.fgts
              left join desforcrc n on n.codcrc = t.cndt))");
}

QString colunasCertidoes(const QString& c)
{
    QStringList colunas;
    // Kind is the outer loop and field the inner one: with `c` "ct" the list runs "ct.inss_numero,
    // ct.inss_emissao, ct.inss_validade, ct.fgts_numero", and so on up to "ct.cndt_validade".
    for (const char* tipo : {"inss", "fgts", "cndt"})
        for (const char* campo : {"numero", "emissao", "validade"})
            colunas << QStringLiteral("%1.%2_%3").arg(c, QLatin1StringView(tipo), QLatin1StringView(campo));
    return colunas.join(QStringLiteral(", "));
}

ValoresBloco valoresCertidoes(const Linha& l)
{
    ValoresBloco v;
    for (const char* tipo : {"inss", "fgts", "cndt"})
        for (const char* campo : {"numero", "emissao", "validade"})
            v << l[QStringLiteral("%1_%2").arg(QLatin1StringView(tipo), QLatin1StringView(campo))].texto();
    return v;
}
