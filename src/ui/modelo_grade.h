#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <functional>

// What a grid's column holds, which decides how a cell of it is typed.
enum class TipoColuna {
    Texto,
    Codigo2,     // a court code of one or two digits
    Codigo3,     // a court code of up to three digits
    TipoUnidade, // a unit classification, 1 to 14
    Valor,       // an amount, "1.234,56"
};

struct ColunaGrade {
    QString titulo;
    bool editavel = false;
    TipoColuna tipo = TipoColuna::Texto;
    bool aDireita = false;
};

// The rows of a configuration grid, each with the key of the row it shows. A cell the user saves
// goes to `gravar`, which writes it and puts the row as it now is with substituirLinha; the model
// never keeps a value that was not written.
class ModeloGrade : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Linha {
        QVariant chave;
        QStringList valores;
    };

    ModeloGrade(QList<ColunaGrade> colunas, QObject* pai = nullptr);

    void definirLinhas(const QList<Linha>& linhas);
    void substituirLinha(int i, const Linha& linha);
    const Linha& linha(int i) const { return m_linhas[i]; }
    int quantidade() const { return static_cast<int>(m_linhas.size()); }
    const ColunaGrade& coluna(int c) const { return m_colunas[c]; }

    // Writes a cell the user changed; true when it was written.
    std::function<bool(int linha, int coluna, const QString& texto)> gravar;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& valor, int papel) override;

private:
    QList<ColunaGrade> m_colunas;
    QList<Linha> m_linhas;
};

// The editor of a cell by its column's kind: only digits in a code, up to its width; a unit
// classification of the court's list; an amount in the amount format.
class DelegadoGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& i) const override;
};
