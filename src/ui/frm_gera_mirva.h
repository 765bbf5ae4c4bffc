#pragma once

#include "observador.h"

#include <QWidget>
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
class TDM;
class TDMArqs;
class ModeloLog;

// The generation dialog: run type, month, entity and output folder; the file list while the run
// goes; the error log afterwards, with its printed report.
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

    void confirmar();
    void cancelar();
    void imprimir();

Q_SIGNALS:
    // A run starts (true) or ends (false): nothing else in the main window may start meanwhile.
    void execucao(bool emAndamento);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // ObservadorGeracao
    void inicioGeracao(int totalArquivos) override;
    void arquivoAberto(const LinhaArquivo& linha) override;
    void totalRegistros(int total) override;
    void linhaGravada(int qtdLinha) override;
    void arquivoFechado(const LinhaArquivo& linha) override;
    void arquivoIndisponivel(const QString& arquivo) override;
    void entradaLog(const EntradaLog& entrada, const QString& textoContaErros) override;
    void mostrarLogErros() override;
    void pulso() override;

    void preencherEntidades();
    void escolherPasta();
    void habilitarEscolhas(bool habilitar);
    void mostrarDetalhe();

    TDM& m_dm;
    TDMArqs& m_arqs;
    ModeloLog* m_modeloLog = nullptr;
    QTreeWidgetItem* m_itemAtual = nullptr;
    bool m_emExecucao = false;
    int m_linhasAtuais = 0;
};
