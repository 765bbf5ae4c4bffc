/*
 * Builds the supplier search on the `DialogoEscolha` grid: two option groups choose the field and
 * the match mode, a line edit holds the text, and each search replaces `m_fornecedores` and the
 * grid rows together, in the same order. The constructor runs one search at once, so the dialog
 * opens with the result for an empty text. Sorting happens only in the view `m_visao`, and
 * `escolhido` maps the chosen row back into `m_fornecedores`.
 */
#include "frm_pesq_fornecedor.h"

#include "funcoes.h"
#include "grupo_opcoes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QValidator>

namespace {

// What is typed in the search box is seen in upper case at once, as the search compares it.
class ValidadorMaiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& entrada, int&) const override
    {
        // Upper-casing in place changes what the field shows; returning Acceptable means no
        // keystroke is ever refused.
        entrada = entrada.toUpper();
        return Acceptable;
    }
};

} // namespace

TFrmPesqFornecedor::TFrmPesqFornecedor(const QSqlDatabase& db, QWidget* pai)
    : DialogoEscolha(QStringLiteral("   PESQUISA FORNECEDOR"), pai)
    , m_db(db)
{
    setWindowTitle(GetBuildInfo(u"Contas"));
    auto* opcoes = new QHBoxLayout;
    OpcoesPesquisa = new GrupoOpcoes(
        QStringLiteral("Opções de Pesquisa"),
        {QStringLiteral("&1- Código"), QStringLiteral("&2- Razão Social"), QStringLiteral("&3- Nome Fantasia")}, this);
    Filtro = new GrupoOpcoes(QStringLiteral("Filtro"), {QStringLiteral("&4- Começa com"), QStringLiteral("&5- Contém")},
                             this);
    opcoes->addWidget(OpcoesPesquisa);
    opcoes->addWidget(Filtro);
    opcoes->addStretch();
    m_corpo->addLayout(opcoes);
    auto* linha = new QHBoxLayout;
    EdtPesquisa = new QLineEdit(this);
    EdtPesquisa->setValidator(new ValidadorMaiusculas(EdtPesquisa));
    BtnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    BtnPesquisar->setAutoDefault(false);
    linha->addWidget(EdtPesquisa, 1);
    linha->addWidget(BtnPesquisar);
    m_corpo->addLayout(linha);

    // A code is no text to begin with or contain: the filter only means something for names.
    Filtro->setEnabled(false);
    // Index 0 is "Código": the filter group is off only while it is chosen.
    connect(OpcoesPesquisa, &GrupoOpcoes::escolhida, this, [this](int i) { Filtro->setEnabled(i != 0); });
    connect(Filtro, &GrupoOpcoes::escolhida, this, [this] { EdtPesquisa->setFocus(); });
    connect(BtnPesquisar, &QPushButton::clicked, this, &TFrmPesqFornecedor::pesquisar);
    connect(EdtPesquisa, &QLineEdit::returnPressed, this, &TFrmPesqFornecedor::pesquisar);

    Grade->horizontalHeader()->setSectionsClickable(true);
    connect(Grade->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFrmPesqFornecedor::ordenarPor);
    resize(760, 480);
    // Runs after the connections and header setup, so the first list is in the grid when the
    // dialog appears.
    pesquisar();
}

void TFrmPesqFornecedor::pesquisar()
{
    // The option index is cast straight to the enum, so the order of the three labels must follow
    // the order of `CampoPesquisaFornecedor`.
    const auto campo = static_cast<CampoPesquisaFornecedor>(OpcoesPesquisa->itemIndex());
    // Only index 1 means "Contém"; any other index, no choice included, means "Começa com".
    const auto filtro = Filtro->itemIndex() == 1 ? FiltroPesquisa::Contem : FiltroPesquisa::ComecaCom;
    m_fornecedores = pesquisarFornecedores(m_db, campo, filtro, EdtPesquisa->text());
    QList<QList<QVariant>> linhas;
    for (const Fornecedor& f : std::as_const(m_fornecedores))
        linhas.append({f.codigo, f.nome, f.nomeFantasia, f.cidade});
    // The list comes ordered by name: an earlier sort by a title is undone.
    m_visao->sort(-1);
    definirLinhas(
        {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Nome Fantasia"), QStringLiteral("Cidade")},
        linhas);
    Grade->setFocus();
}

void TFrmPesqFornecedor::ordenarPor(int coluna)
{
    // Every click sorts ascending: a second click on the same title does not reverse the order.
    m_visao->sort(coluna, Qt::AscendingOrder);
    irParaInicio();
}

std::optional<Fornecedor> TFrmPesqFornecedor::escolhido() const
{
    const auto linha = linhaEscolhida();
    if (!linha)
        return std::nullopt;
    // An index outside `m_fornecedores` gives a default-constructed supplier.
    return m_fornecedores.value(*linha);
}
