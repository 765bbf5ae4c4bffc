#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;
class QTreeWidget;
class TDM;

// The annex window: the entity and the month, and the list of the monthly annex reports; a click
// on a report prepares it (with the wait window on screen) and shows it in the preview.
class TfrmAnexos : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAnexos(TDM& dm, QWidget* parent = nullptr);

    QComboBox* comboEntidade = nullptr;
    QComboBox* ComboMes = nullptr;
    QTreeWidget* lstRelatorios = nullptr; // "DEMONSTRATIVO", one checkable item per annex
    QPushButton* BtnAssinatura = nullptr;
    QPushButton* BtnSair = nullptr;

    // A click on the report at `posicao` of the list.
    void clicar(int posicao);
    // "Assinatura": the signatories' dialog.
    void assinatura();

private:
    TDM& m_dm;
};
