#pragma once

#include <QComboBox>
#include <optional>

// A list whose items carry a code of their own (the entity lists): the code is never read back
// from the item's text. The browse/edit switch treats it as the styled combo box: with tag 99 it
// is what the user chooses in browse mode and is locked while a record is edited.
class ListaCodigos : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void adicionar(const QString& texto, int codigo) { addItem(texto, codigo); }
    // The chosen item's code, or nothing.
    std::optional<int> codigo() const
    {
        if (currentIndex() < 0)
            return std::nullopt;
        return currentData().toInt();
    }
    // Chooses the item of the code; no item is chosen when none has it.
    void selecionarCodigo(int codigo) { setCurrentIndex(findData(codigo)); }
};
