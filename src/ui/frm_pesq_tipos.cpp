/*
 * Lists the court code list named by `tipo`, read anew each time the dialog is shown.
 */
#include "frm_pesq_tipos.h"

TFrmPesqTipos::TFrmPesqTipos(QWidget* pai) : DialogoEscolha(QStringLiteral("  Tipos"), pai)
{
    setWindowTitle(QStringLiteral("Pesquisa Tipos"));
}

void TFrmPesqTipos::showEvent(QShowEvent* e)
{
    // Read here and not in the constructor, so a `tipo` set after construction, or changed between
    // showings, takes effect.
    m_itens = itensTipos(tipo);
    QList<QList<QVariant>> linhas;
    for (const ItemTipo& i : std::as_const(m_itens))
        linhas.append({i.codigo, i.descr});
    definirLinhas({QStringLiteral("Código"), QStringLiteral("Descrição")}, linhas);
    DialogoEscolha::showEvent(e);
}

std::optional<ItemTipo> TFrmPesqTipos::escolhido() const
{
    const auto linha = linhaEscolhida();
    if (!linha)
        return std::nullopt;
    return m_itens.value(*linha);
}
