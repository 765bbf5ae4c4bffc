#include "pesquisas.h"

#include "frm_loc_rec_fundeb.h"
#include "frm_pesq_fornecedor.h"
#include "frm_pesq_tipos.h"
#include "frm_pesquisa_todos.h"

namespace {

RespostaDialogo g_resposta;

} // namespace

void definirRespostaDialogo(RespostaDialogo resposta)
{
    g_resposta = std::move(resposta);
}

int executarModal(QDialog& dialogo)
{
    if (!g_resposta)
        return dialogo.exec();
    dialogo.setResult(QDialog::Rejected);
    dialogo.show();
    g_resposta(dialogo);
    const int resultado = dialogo.result();
    dialogo.hide();
    return resultado;
}

std::optional<ItemTipo> escolherTipo(const QString& lista, QWidget* pai)
{
    TFrmPesqTipos dlg(pai);
    dlg.tipo = lista;
    if (executarModal(dlg) != QDialog::Accepted)
        return std::nullopt;
    return dlg.escolhido();
}

std::optional<ReceitaFundeb> escolherReceitaFundeb(QWidget* pai)
{
    TFrmLocRecFundeb dlg(pai);
    if (executarModal(dlg) != QDialog::Accepted)
        return std::nullopt;
    return dlg.escolhida();
}

std::optional<QVariantMap> pesquisarTodos(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros,
                                          const QString& titulo, QWidget* pai)
{
    TFrmPesquisaTodos dlg(pai);
    dlg.setTitulo(titulo);
    dlg.abrir(db, sql, parametros);
    if (executarModal(dlg) != QDialog::Accepted)
        return std::nullopt;
    return dlg.escolhida();
}

std::optional<Fornecedor> pesquisarFornecedor(const QSqlDatabase& db, QWidget* pai)
{
    TFrmPesqFornecedor dlg(db, pai);
    if (executarModal(dlg) != QDialog::Accepted)
        return std::nullopt;
    return dlg.escolhido();
}
