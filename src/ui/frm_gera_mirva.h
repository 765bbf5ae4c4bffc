#pragma once

#include "observador.h"

#include "tdmarqs.h"

#include <QWidget>
#include <exception>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QTimer;
class TDM;
class ModeloLog;
class ExecucaoGeracao;

// The generation dialog: run type, month, entity and output folder; the file list while the run
// goes; the error log afterwards, with its printed report. The run works on a thread of its own:
// the dialog repaints, moves its bars and answers "Cancelar" while a query is still running.
class TFrmGeraMirva : public QWidget, public ObservadorGeracao {
    Q_OBJECT
public:
    TFrmGeraMirva(TDM& dm, TDMArqs& arqs, QWidget* parent = nullptr);
    ~TFrmGeraMirva() override;

    bool emExecucao() const { return m_emExecucao; }

    // The controls, by the names the module gives them.
    QComboBox* ComboTipo = nullptr;
    QComboBox* ComboMes = nullptr;
    QComboBox* comboEntidade = nullptr;
    QLineEdit* EdCaminho = nullptr;
    QToolButton* BtnCaminho = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnPdf = nullptr;
    QLabel* LabSituacao = nullptr;
    QTreeWidget* lstArqs = nullptr;
    QLabel* LabContaErros = nullptr;
    QLabel* LabArqATU = nullptr;
    QLabel* LabRegAtu = nullptr;
    QProgressBar* ProgTotal = nullptr;
    QProgressBar* ProgParcial = nullptr;
    QTabWidget* Abas = nullptr;
    QTableView* GridLog = nullptr;
    QPlainTextEdit* MemoProblema = nullptr;
    QPlainTextEdit* MemoSolucao = nullptr;

    // Starts the run after the checks of the choices; the run goes on after this returns, and
    // `execucao(false)` tells when it has stopped.
    void confirmar();
    void cancelar();
    // Stops a run without a word: the program is ending.
    void interromper();
    void imprimir();
    // The error report written straight to a PDF file, under a name proposed in the output folder.
    void salvarPdf();
    // "ERROS-0317-0001.pdf": the month, the exercise and the entity of the run.
    QString nomePdfSugerido() const;

Q_SIGNALS:
    // A run starts (true) or ends (false): nothing else in the main window may start meanwhile.
    void execucao(bool emAndamento);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // ObservadorGeracao
    void inicioGeracao(int totalArquivos) override;
    void arquivoAberto(const LinhaArquivo& linha) override;
    void arquivoFechado(const LinhaArquivo& linha) override;
    void arquivoIndisponivel(const QString& arquivo) override;
    void mostrarLogErros() override;

    void preencherEntidades();
    void escolherPasta();
    void habilitarEscolhas(bool habilitar);
    void mostrarDetalhe();
    void fimDaExecucao(ResultadoGeracao resultado, std::exception_ptr falha);
    void atualizarProgresso();
    // The labels and bars as they stand before any run.
    void emRepouso();
    void lembrarEscolhas();
    void restaurarEscolhas();
    void fecharJanela();

    TDM& m_dm;
    TDMArqs& m_arqs;
    ModeloLog* m_modeloLog = nullptr;
    QTreeWidgetItem* m_itemAtual = nullptr;
    QTimer* m_relogioProgresso = nullptr;
    bool m_emExecucao = false;
    bool m_fecharAoParar = false;
    QString m_entidadeDoLog;
    QString m_mesDoLog;
    int m_codigoEntidadeDoLog = 0;
    // Last: destroyed first, while the dialog it reports to is whole.
    std::unique_ptr<ExecucaoGeracao> m_execucao;
};
