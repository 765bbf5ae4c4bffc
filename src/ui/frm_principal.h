#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

class QLabel;
class QMdiArea;
class QToolButton;
class TDM;
class TDMArqs;

// The module's main window: the "MIRVA" commands on the left, the child windows in the middle,
// "Sair" at the top right and the status bar below.
class TFrmPrincipalMIRVAGO : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmPrincipalMIRVAGO(TDM& dm, QWidget* parent = nullptr);
    ~TFrmPrincipalMIRVAGO() override;

    // The first showing: connects, reads the client record, creates the chart-of-accounts
    // profile and sets the caption. On failure shows why and returns false: the program ends.
    bool iniciar();

    // While a run goes nothing else may start.
    void setComandosHabilitados(bool habilitados);

    // "Sair": closes the open child window, or asks whether to end the module.
    void sair();
    // A desktop logging out (a termination signal): closes as "Sair" does, without the question; a
    // run in progress is cancelled first and the window closes when it has stopped.
    void encerrarSemPerguntar();

    QToolButton* botao(const QString& texto) const;
    QMdiSubWindow* janelaFilha() const { return m_filha; }
    QString textoStatus(int painel) const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void abrirFilha(QWidget* janela);
    void abrirGeracao();
    void disponibilizar(const QString& texto, const std::function<void()>& acao);
    void rolarNomeTribunal();

    TDM& m_dm;
    std::unique_ptr<TDMArqs> m_arqs;
    bool m_emExecucao = false;
    QMdiArea* m_area = nullptr;
    QPointer<QMdiSubWindow> m_filha;
    QList<QToolButton*> m_comandos;
    QSet<QToolButton*> m_disponiveis; // commands whose window exists
    QList<QLabel*> m_status;
    QString m_nomeTribunal;
    int m_posicaoRolagem = 0;
    bool m_saidaConfirmada = false;
    bool m_encerrarAoParar = false;
};
