/*
 * Produces the local revenue annex. It picks the revenue code prefixes for the classification in
 * use, turns each into a bound "starting with" condition, and ORs them into one query. The query
 * sums the month's collections per code, and the report shows them with a total row.
 */
#include "rendas_locais.h"

#include "conjunto_dados.h"

QStringList prefixosRendasLocais(bool novoEmentario)
{
    // The new classification replaces 113 with finer 1130 and 1138 codes and adds 1332.01.2.1. The
    // other prefixes are the same in both lists.
    if (novoEmentario)
        return {QStringLiteral("111"),         QStringLiteral("112"),         QStringLiteral("1130.00.1.1"),
                QStringLiteral("1138.01.1.1"), QStringLiteral("1138.02.1.1"), QStringLiteral("1138.03.1.1"),
                QStringLiteral("1138.04.1.1"), QStringLiteral("1138.99.1.0"), QStringLiteral("1332.01.2.1"),
                QStringLiteral("122"),         QStringLiteral("131"),         QStringLiteral("133"),
                QStringLiteral("139"),         QStringLiteral("136"),         QStringLiteral("14"),
                QStringLiteral("15"),          QStringLiteral("16"),          QStringLiteral("19"),
                QStringLiteral("22")};
    return {QStringLiteral("111"), QStringLiteral("112"), QStringLiteral("113"), QStringLiteral("122"),
            QStringLiteral("131"), QStringLiteral("133"), QStringLiteral("139"), QStringLiteral("136"),
            QStringLiteral("14"),  QStringLiteral("15"),  QStringLiteral("16"),  QStringLiteral("19"),
            QStringLiteral("22")};
}

ResultadoAnexo anexoRendasLocais(const ContextoAnexo& c)
{
    // One condition per prefix of the list, each prefix a bound value.
    const QStringList prefixos = prefixosRendasLocais(c.novoEmentario);
    // This starts from the context's parameters, which supply :entidade and :mes, and the prefix
    // values are added alongside them.
    Parametros p = c.parametros();
    QStringList condicoes;
    for (qsizetype i = 0; i < prefixos.size(); ++i) {
        // For example, three prefixes give conditions on :prefixo0, :prefixo1 and :prefixo2,
        // joined with " or ". The surrounding parentheses keep the alternatives from binding
        // looser than the other "and" clauses.
        condicoes << QStringLiteral("r.codre starting with :prefixo%1").arg(i);
        p.insert(QStringLiteral("prefixo%1").arg(i), prefixos[i]);
    }
    ConjuntoDados cds;
    // max(t.nomre) gives one name per code group. The left join keeps codes that are missing from
    // rectab, whose name then comes back empty.
    cds.abrir(c.db,
              QStringLiteral(R"(
        select r.codre as codigo, max(t.nomre) as especificacao, sum(l.varec) as valor
          from receit l
          join recdis r on r.ficha = l.ficha
          left join rectab t on t.codre = r.codre
         where r.empresa = :entidade and r.extra = 'N'
           and extract(month from l.dtlan) = :mes
           and ()") +
                  condicoes.join(QStringLiteral(" or ")) + QStringLiteral(R"()
         group by r.codre
         order by r.codre)"),
              p);

    ResultadoAnexo r{modeloAnexo(c, QStringLiteral("QUADRO RENDAS LOCAIS ")), {}};
    SecaoRelatorio s;
    s.colunas = {
        {QStringLiteral("Código"), 18, Alinhamento::Esquerda, false, false},
        {QStringLiteral("ESPECIFICAÇÕES"), 62, Alinhamento::Esquerda, false, true},
        {QStringLiteral("VALOR"), 20, Alinhamento::Direita, true, false},
    };
    s.rotuloResumo = QStringLiteral("TOTAL");
    for (const Linha l : cds)
        s.linhas.push_back({{}, {l["codigo"].texto(), l["especificacao"].texto(), l["valor"].decimal()}});
    r.modelo.secoes.push_back(std::move(s));
    return r;
}
