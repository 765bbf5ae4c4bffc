#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

// What the pick lists and search dialogs share: a title, a grid of rows to pick from and the
// buttons "&Confirmar" and "Cancela&r". A double click or Enter in the grid confirms like
// "&Confirmar"; Esc cancels.
class DialogoEscolha : public QDialog {
    Q_OBJECT
public:
    DialogoEscolha(const QString& titulo, QWidget* pai);

    QLabel* Titulo = nullptr;
    QTableView* Grade = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

    // The row of the grid's current line, as the rows were given (whatever the grid's order or
    // filter), or nothing.
    std::optional<int> linhaEscolhida() const;
    // The rows the grid shows now.
    int linhasVisiveis() const;
    void confirmar();

protected:
    // The rows, one list of cells each, under the given column titles.
    void definirLinhas(const QStringList& titulos, const QList<QList<QVariant>>& linhas);
    // Selects the first row shown (none when there is none).
    void irParaInicio();
    bool eventFilter(QObject* alvo, QEvent* evento) override;

    QStandardItemModel* m_modelo = nullptr;
    QSortFilterProxyModel* m_visao = nullptr;
    QVBoxLayout* m_corpo = nullptr; // the controls above the grid go here
};
