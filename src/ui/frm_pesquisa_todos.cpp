/*
 * Shows any query's rows in the choice grid and narrows them by the "Descrição" column. `abrir`
 * runs the query, uses the column names as titles and keeps, for each row, both the display texts
 * and a map of raw values; `filtrar` filters the view on that column; `escolhida` returns the map
 * of the chosen row.
 */
#include "frm_pesquisa_todos.h"

#include "conjunto_dados.h"
#include "erros.h"
#include "funcoes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>

TFrmPesquisaTodos::TFrmPesquisaTodos(QWidget* pai) : DialogoEscolha(QStringLiteral("   PESQUISA"), pai)
{
    setWindowTitle(GetBuildInfo(u"TRELM GO"));
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Descrição"), this);
    EdtDescricao = new QLineEdit(this);
    rotulo->setBuddy(EdtDescricao);
    BtnPesquisa = new QToolButton(this);
    BtnPesquisa->setText(QStringLiteral("Pesquisar"));
    linha->addWidget(rotulo);
    linha->addWidget(EdtDescricao, 1);
    linha->addWidget(BtnPesquisa);
    m_corpo->addLayout(linha);
    // Letter case counts: "agua" does not match "AGUA".
    m_visao->setFilterCaseSensitivity(Qt::CaseSensitive);

    connect(BtnPesquisa, &QToolButton::clicked, this, &TFrmPesquisaTodos::filtrar);
    connect(EdtDescricao, &QLineEdit::returnPressed, this, [this] {
        filtrar();
        // Focus moves to the grid only when something matched; an empty result leaves the cursor
        // in the search box.
        if (linhasVisiveis() > 0)
            Grade->setFocus();
    });
}

void TFrmPesquisaTodos::setTitulo(const QString& titulo)
{
    Titulo->setText(titulo);
}

void TFrmPesquisaTodos::abrir(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros)
{
    ConjuntoDados cds(QStringLiteral("CDS"));
    cds.abrir(db, sql, parametros);
    QStringList titulos;
    int descricao = -1;
    for (int c = 0; c < cds.colunas(); ++c) {
        titulos << cds.nomeColuna(c);
        // The title comparison ignores case, so "DESCRIÇÃO" counts too; with two such columns the
        // later one is used.
        if (cds.nomeColuna(c).compare(u"Descrição", Qt::CaseInsensitive) == 0)
            descricao = c;
    }
    // Thrown before `m_valores` is cleared, so the rows already listed stay as they were.
    if (descricao < 0)
        throw ErroTrelm(QStringLiteral("A pesquisa não tem a coluna \"Descrição\"."));
    m_valores.clear();
    QList<QList<QVariant>> linhas;
    for (const Linha l : cds) {
        QVariantMap valores;
        QList<QVariant> textos;
        for (int c = 0; c < cds.colunas(); ++c) {
            // Keys are column titles: of two columns with the same name, only the later value is
            // kept.
            valores.insert(titulos[c], l[c].variante());
            textos << l[c].texto();
        }
        m_valores << valores;
        linhas << textos;
    }
    m_visao->setFilterKeyColumn(descricao);
    definirLinhas(titulos, linhas);
}

void TFrmPesquisaTodos::filtrar()
{
    const QString texto = EdtDescricao->text();
    // A fixed string is matched as it is: no character of the user's text is a wildcard.
    m_visao->setFilterFixedString(texto.trimmed().isEmpty() ? QString() : texto);
    irParaInicio();
}

std::optional<QVariantMap> TFrmPesquisaTodos::escolhida() const
{
    const auto linha = linhaEscolhida();
    if (!linha)
        return std::nullopt;
    return m_valores.value(*linha);
}
