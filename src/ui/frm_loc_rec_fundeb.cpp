/*
 * Lists the FUNDEB revenues that `escolhivel()` accepts, each as code and name, and returns the
 * one picked.
 */
#include "frm_loc_rec_fundeb.h"

#include "funcoes.h"

TFrmLocRecFundeb::TFrmLocRecFundeb(QWidget* pai) : DialogoEscolha(QStringLiteral("   RECEITAS FUNDEB ZOR/GO"), pai)
{
    setWindowTitle(GetBuildInfo(u"TRELM GO"));
    QList<QList<QVariant>> linhas;
    for (const ReceitaFundeb& r : receitasFundeb()) {
        if (!r.escolhivel())
            continue;
        m_receitas << r;
        linhas.append({r.CODRE, r.NOMRE});
    }
    definirLinhas({QStringLiteral("Código"), QStringLiteral("Descrição")}, linhas);
}

std::optional<ReceitaFundeb> TFrmLocRecFundeb::escolhida() const
{
    const auto linha = linhaEscolhida();
    if (!linha)
        return std::nullopt;
    // `m_receitas` was filled in the same order as the rows given to `definirLinhas`, so the
    // chosen row index picks its revenue; an index outside the list gives a default-constructed
    // one.
    return m_receitas.value(*linha);
}
