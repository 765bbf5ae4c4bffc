/*
 * Opens each pick list or search dialog modally and turns a cancelled dialog into an empty result.
 * `pesquisarTodos` is the generic grid search: it runs the given query before the dialog is shown
 * and returns the chosen row as a map keyed by the query's column aliases. The entity, executing
 * unit and debt searches are built on it with a fixed query each, then read their key back from
 * the row under the same alias the query gave it.
 */
#include "pesquisas.h"

#include "frm_loc_rec_fundeb.h"
#include "frm_pesq_fornecedor.h"
#include "frm_pesq_tipos.h"
#include "frm_pesquisa_todos.h"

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

// The query is opened before the dialog runs, so the grid already holds its rows when the user
// sees it.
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

namespace {

// Reads a whole-number key from a chosen row. With no row, `ok` stays false and the result is
// empty. A value is trimmed before conversion, so " 12 " gives 12, while "" or "12a" gives
// nothing.
std::optional<int> codigoDe(const std::optional<QVariantMap>& r, const QString& coluna)
{
    bool ok = false;
    const int codigo = r ? r->value(coluna).toString().trimmed().toInt(&ok) : 0;
    return ok ? std::optional<int>(codigo) : std::nullopt;
}

} // namespace

std::optional<int> pesquisarEntidade(const QSqlDatabase& db, QWidget* pai)
{
    // The second argument must equal the alias in the query ("Entidade"), since the row's keys are
    // those aliases.
    return codigoDe(pesquisarTodos(db,
                                   QStringLiteral("select empresa as \"Entidade\", nome as \"Descrição\" "
                                                  "from tabempresa order by nome"),
                                   {}, QStringLiteral("   PESQUISA ENTIDADES "), pai),
                    QStringLiteral("Entidade"));
}

std::optional<UnidadeEscolhida> pesquisarUnidadeExecutora(const QSqlDatabase& db, QWidget* pai)
{
    // Rows whose `poder` is '99' are filtered out by the query itself, so they never reach the
    // grid.
    const auto r = pesquisarTodos(db,
                                  QStringLiteral("select poder as \"Poder\", orgao as \"Orgão\", "
                                                 "unidade as \"Unidade\", nome as \"Descrição\" "
                                                 "from tabunidade where poder <> '99' order by nome"),
                                  {}, QStringLiteral("   PESQUISA UNIDADE EXECUTORA "), pai);
    if (!r)
        return std::nullopt;
    // The map keys are the query's aliases, including the accented "Orgão".
    UnidadeEscolhida u{r->value(QStringLiteral("Poder")).toString().trimmed(),
                       r->value(QStringLiteral("Orgão")).toString().trimmed(),
                       r->value(QStringLiteral("Unidade")).toString().trimmed()};
    // Only a row with all three parts blank is refused. A row with just `unidade` filled is still
    // returned.
    if (u.poder.isEmpty() && u.orgao.isEmpty() && u.unidade.isEmpty())
        return std::nullopt;
    return u;
}

std::optional<int> pesquisarDivida(const QSqlDatabase& db, QWidget* pai)
{
    // Codes are listed newest first, since the query sorts by `coddic` descending.
    return codigoDe(pesquisarTodos(db,
                                   QStringLiteral("select coddic as \"Cód.Dívida\", descricao as \"Descrição\" "
                                                  "from zorgo_dic order by coddic desc"),
                                   {}, QStringLiteral("   PESQUISA DÍVIDA "), pai),
                    QStringLiteral("Cód.Dívida"));
}
