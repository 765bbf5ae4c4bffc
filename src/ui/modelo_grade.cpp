/*
 * Implements the grid model and its cell editor. Rows are replaced wholesale with definirLinhas,
 * which resets the model, or one at a time with substituirLinha, and the model stores only what
 * these are given. An edit reaches setData, which hands the changed text to the gravar callback.
 * DelegadoGrade picks each cell's editor from its column's TipoColuna.
 */
#include "modelo_grade.h"

#include "campo_valor.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

ModeloGrade::ModeloGrade(QList<ColunaGrade> colunas, QObject* pai)
    : QAbstractTableModel(pai)
    , m_colunas(std::move(colunas))
{
}

void ModeloGrade::definirLinhas(const QList<Linha>& linhas)
{
    beginResetModel();
    m_linhas = linhas;
    endResetModel();
}

void ModeloGrade::substituirLinha(int i, const Linha& linha)
{
    // An out-of-range index is ignored, so replacing a row after the list shrank changes nothing.
    if (i < 0 || i >= quantidade())
        return;
    m_linhas[i] = linha;
    // Only this row's cells, first to last column, are reported as changed, so views keep their
    // selection and current index.
    Q_EMIT dataChanged(index(i, 0), index(i, columnCount() - 1));
}

int ModeloGrade::rowCount(const QModelIndex& pai) const
{
    // A flat table: any valid parent has no children.
    return pai.isValid() ? 0 : quantidade();
}

int ModeloGrade::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(m_colunas.size());
}

QVariant ModeloGrade::data(const QModelIndex& i, int papel) const
{
    if (!i.isValid())
        return {};
    switch (papel) {
    case Qt::DisplayRole:
    // value() gives an empty QVariant for a column the row has no text for, so a row shorter than
    // the column list shows blanks.
    case Qt::EditRole: return m_linhas[i.row()].valores.value(i.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_colunas[i.column()].aDireita ? Qt::AlignRight | Qt::AlignVCenter
                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ModeloGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao < m_colunas.size())
        return m_colunas[secao].titulo;
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

Qt::ItemFlags ModeloGrade::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (i.isValid() && m_colunas[i.column()].editavel)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloGrade::setData(const QModelIndex& i, const QVariant& valor, int papel)
{
    if (!i.isValid() || papel != Qt::EditRole || !m_colunas[i.column()].editavel || !gravar)
        return false;
    const QString texto = valor.toString();
    // A cell left as it was is no change to write.
    if (texto.trimmed() == data(i, Qt::EditRole).toString().trimmed())
        return false;
    // The model is not updated here; the result is gravar's, and the new text appears only when
    // gravar puts the row back with substituirLinha.
    return gravar(i.row(), i.column(), texto);
}

QWidget* DelegadoGrade::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& i) const
{
    const auto* modelo = qobject_cast<const ModeloGrade*>(i.model());
    // Cells of other models get the default editor.
    if (!modelo)
        return QStyledItemDelegate::createEditor(pai, opcao, i);
    auto validador = [](const char* padrao, QObject* dono) {
        return new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(padrao)), dono);
    };
    switch (modelo->coluna(i.column()).tipo) {
    case TipoColuna::Valor: return new CampoValor(pai);
    case TipoColuna::Codigo2: {
        auto* e = new QLineEdit(pai);
        // The cell may be emptied or hold one or two digits.
        e->setValidator(validador("\\d{0,2}", e));
        return e;
    }
    case TipoColuna::Codigo3: {
        auto* e = new QLineEdit(pai);
        e->setValidator(validador("\\d{0,3}", e));
        return e;
    }
    case TipoColuna::TipoUnidade: {
        auto* e = new QLineEdit(pai);
        // Accepts nothing or 1 to 14: "7" and "14" pass, while "0" and "15" do not.
        e->setValidator(validador("([1-9]|1[0-4])?", e));
        return e;
    }
    case TipoColuna::Texto: break;
    }
    return QStyledItemDelegate::createEditor(pai, opcao, i);
}
