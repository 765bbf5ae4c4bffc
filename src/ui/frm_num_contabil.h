#pragma once

#include <QDialog>
#include <exception>

class QComboBox;
class QProgressBar;
class QPushButton;
class TDM;
class TrabalhoEmThread;

// "Acerto Seq.Contábil": numbers the accounting entries of an entity and a month. The numbering
// works on a thread of its own: the window repaints and its bar moves while the database works.
class TFrmNumContabil : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNumContabil(TDM& dm, QWidget* parent = nullptr);
    ~TFrmNumContabil() override;

    QComboBox* ComboMes = nullptr;
    QComboBox* ComboEntidade = nullptr;
    QProgressBar* Progresso = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

    // Starts the numbering after the checks; `numeracaoTerminada` tells when it has stopped.
    void confirmar();
    bool emAndamento() const { return m_emAndamento; }

Q_SIGNALS:
    void numeracaoTerminada();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void habilitar(bool sim);
    void terminou(std::exception_ptr falha);

    TDM& m_dm;
    bool m_emAndamento = false;
    TrabalhoEmThread* m_trabalho = nullptr;
};
