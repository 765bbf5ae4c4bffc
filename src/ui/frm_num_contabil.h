#pragma once

#include <QDialog>

class QComboBox;
class QProgressBar;
class QPushButton;
class TDM;

// "Acerto Seq.Contábil": numbers the accounting entries of an entity and a month.
class TFrmNumContabil : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNumContabil(TDM& dm, QWidget* parent = nullptr);

    QComboBox* ComboMes = nullptr;
    QComboBox* ComboEntidade = nullptr;
    QProgressBar* Progresso = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

    void confirmar();

private:
    void habilitar(bool sim);

    TDM& m_dm;
};
