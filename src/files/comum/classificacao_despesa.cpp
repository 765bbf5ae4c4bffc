/*
 * Builds select-list expressions for the court's expense classification and writes them as a
 * record block. classificacaoDaDotacao and classificacaoAnterior give the same five column names
 * from different sources, and colunas turns either one into "expressao as nome".
 * valoresClassificacao reads those five names plus "codorgao" and "codunidade", which the query
 * must select separately, in the order of blocoClassificacaoDespesa.
 */
#include "classificacao_despesa.h"

#include <QStringList>

ClassificacaoDespesa classificacaoDaDotacao(const QString& d, const QString& p)
{
    return {
        {QStringLiteral("programa"), d + QStringLiteral(".programa")},
        {QStringLiteral("funcao"), d + QStringLiteral(".funcao")},
        {QStringLiteral("subfuncao"), d + QStringLiteral(".subfuncao")},
        {QStringLiteral("projativ"), d + QStringLiteral(".projativ")},
        {QStringLiteral("elementodespesa"),
         QStringLiteral("coalesce(%1.categoria, '') || coalesce(%1.grupo, '') || coalesce(%1.modalidade, '') || "
                        "coalesce(%1.elemento, '') || coalesce(%1.desdobro, '')")
             .arg(p)},
    };
}

ClassificacaoDespesa classificacaoAnterior(const QString& p)
{
    // SQL substring is 1-based. For cfpro_ant "04.122.0002.2004", cfpro(1, 2) gives "04", cfpro(4,
    // 3) gives "122", cfpro(8, 4) gives "0002" and cfpro(13, 4) gives "2004", skipping the dots.
    auto cfpro = [&](int de, int tamanho) {
        return QStringLiteral("substring(%1.cfpro_ant from %2 for %3)").arg(p).arg(de).arg(tamanho);
    };
    return {
        {QStringLiteral("programa"), cfpro(8, 4)},
        {QStringLiteral("funcao"), cfpro(1, 2)},
        {QStringLiteral("subfuncao"), cfpro(4, 3)},
        {QStringLiteral("projativ"), cfpro(13, 4)},
        {QStringLiteral("elementodespesa"),
         QStringLiteral("substring(%1.catec_ant from 1 for 1) || substring(%1.catec_ant from 3 for 1) || "
                        "substring(%1.catec_ant from 5 for 2) || substring(%1.catec_ant from 8 for 2) || "
                        "substring(%1.catec_ant from 11 for 2)")
             .arg(p)},
    };
}

QString colunas(const ClassificacaoDespesa& c)
{
    QStringList l;
    for (const ColunaClassificacao& coluna : c)
        l << coluna.expressao + QStringLiteral(" as ") + coluna.nome;
    return l.join(QStringLiteral(", "));
}

// clang-format off
const BlocoLeiaute& blocoClassificacaoDespesa()
{
    using namespace leiaute;
    // The field order must match the value order in valoresClassificacao, since the values are
    // paired with the fields by position.
    static const BlocoLeiaute b{
        {"CodPrograma",     N, 4},
        {"CodOrgao",        N, 2},
        {"CodUnidade",      N, 2},
        {"CodFuncao",       N, 2},
        {"CodSubFuncao",    N, 3},
        {"NroProjativ",     N, 4},
        {"ElementoDespesa", N, 8},
    };
    return b;
}
// clang-format on

ValoresBloco valoresClassificacao(const Linha& l)
{
    return {l["programa"],  l["codorgao"], l["codunidade"],     l["funcao"],
            l["subfuncao"], l["projativ"], l["elementodespesa"]};
}
