/*
 * Base for pick dialogs: a bold title, a body layout for a subclass's controls, and a table
 * showing a QStandardItemModel through a sort/filter proxy. Subclasses fill the rows with
 * definirLinhas and may filter or sort the proxy. linhaEscolhida maps the grid's current proxy
 * index back to the source, so the answer is the row as it was given. A double click, Enter in the
 * grid or the "Confirmar" button all go through confirmar.
 */
#include "dialogo_escolha.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

DialogoEscolha::DialogoEscolha(const QString& titulo, QWidget* pai) : QDialog(pai)
{
    auto* layout = new QVBoxLayout(this);
    Titulo = new QLabel(titulo, this);
    QFont f = Titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    Titulo->setFont(f);
    layout->addWidget(Titulo);
    // The body layout sits between the title and the grid, so a subclass's controls appear above
    // the grid.
    m_corpo = new QVBoxLayout;
    layout->addLayout(m_corpo);

    m_modelo = new QStandardItemModel(this);
    m_visao = new QSortFilterProxyModel(this);
    m_visao->setSourceModel(m_modelo);
    Grade = new QTableView(this);
    Grade->setModel(m_visao);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->verticalHeader()->hide();
    Grade->horizontalHeader()->setStretchLastSection(true);
    // The filter lets eventFilter catch Enter before the table acts on it.
    Grade->installEventFilter(this);
    layout->addWidget(Grade, 1);
    connect(Grade, &QTableView::doubleClicked, this, &DialogoEscolha::confirmar);

    auto* botoes = new QHBoxLayout;
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    // Enter belongs to the grid and the search boxes, never to a default button.
    for (QPushButton* b : {BtnOk, BtnCancel})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    layout->addLayout(botoes);
    connect(BtnOk, &QPushButton::clicked, this, &DialogoEscolha::confirmar);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 420);
}

std::optional<int> DialogoEscolha::linhaEscolhida() const
{
    // For example, if the filter hides source rows 0 and 1, proxy row 0 maps back to source row 2.
    // With no current index the mapped index is invalid, and the result is nothing.
    const QModelIndex i = m_visao->mapToSource(Grade->currentIndex());
    if (!i.isValid())
        return std::nullopt;
    return i.row();
}

int DialogoEscolha::linhasVisiveis() const
{
    return m_visao->rowCount();
}

void DialogoEscolha::confirmar()
{
    accept();
}

void DialogoEscolha::definirLinhas(const QStringList& titulos, const QList<QList<QVariant>>& linhas)
{
    // clear() also drops the header labels, so they are set again right after it.
    m_modelo->clear();
    m_modelo->setHorizontalHeaderLabels(titulos);
    for (const QList<QVariant>& linha : linhas) {
        QList<QStandardItem*> itens;
        for (const QVariant& v : linha) {
            auto* item = new QStandardItem;
            item->setData(v, Qt::DisplayRole);
            item->setEditable(false);
            itens << item;
        }
        m_modelo->appendRow(itens);
    }
    Grade->resizeColumnsToContents();
    // After a reload the first visible row is current and selected, so Enter confirms it at once.
    irParaInicio();
}

void DialogoEscolha::irParaInicio()
{
    if (m_visao->rowCount() == 0) {
        // With no rows, the current index is cleared so linhaEscolhida cannot return a stale row.
        Grade->setCurrentIndex({});
        return;
    }
    Grade->setCurrentIndex(m_visao->index(0, 0));
    Grade->selectRow(0);
}

bool DialogoEscolha::eventFilter(QObject* alvo, QEvent* evento)
{
    if (alvo == Grade && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            confirmar();
            // Returning true consumes the key, so the table does not act on it too.
            return true;
        }
    }
    return QDialog::eventFilter(alvo, evento);
}
