/*
 * Declares the court configuration dialog: a tabbed QDialog whose grids are backed by ModeloGrade
 * models, with lists of entities, units, deductions, extra-budget items, carried-over amounts and
 * responsible persons kept alongside them. The gravarCelula methods take an edited cell's row,
 * column and typed text and return a bool, and the rele methods take a row index. The
 * responsible-person record being shown is held in m_registro, and the m_editando flag is reported
 * by emEdicao.
 */
#pragma once

#include "configuracao_tribunal.h"
#include "responsaveis.h"

#include <QDialog>

// Forward declarations are enough because this header only holds pointers to these classes and a
// reference to TDM.
class ListaCodigos;
class CampoData;
class ModeloGrade;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TDM;

// "   CONFIGURAÇÕES": the court's codes of the municipality, the entities and their units, the FUNDEB
// deductions, the classification of the extra-budget accounts, the original value of carried-over
// commitments, and the register of the entities' responsible persons. The grids write each saved
// cell at once; the responsible persons are edited one record at a time, in browse and edit modes.
class TFrmConfiguracao : public QDialog {
    Q_OBJECT
public:
    // Keeps a reference to dm, so the TDM passed here must outlive the dialog.
    explicit TFrmConfiguracao(TDM& dm, QWidget* pai = nullptr);
    ~TFrmConfiguracao() override;

    QLabel* Titulo = nullptr;
    QTabWidget* Abas = nullptr;
    QPushButton* BtnSair = nullptr;

    // "Geral"
    QComboBox* ComboMunicipio = nullptr;
    QTableView* GradeUg = nullptr;
    QTableView* GradeUniExec = nullptr;
    // "Receita de Dedução"
    QTableView* GradeDed = nullptr;
    // "Tipo de Extra-Orçamentária"
    ListaCodigos* ComboEntidadeExtra = nullptr;
    QPushButton* BtnConfigurarAutomatico = nullptr;
    QTableView* GradeExtra = nullptr;
    // "Responsáveis"
    ListaCodigos* ComboEntidadeResp = nullptr;
    QPushButton* BtnInserir = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnLocalizar = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QTabWidget* AbasResp = nullptr;
    QTableView* GradeResp = nullptr;
    QLineEdit* EdtCodigo = nullptr;
    QComboBox* ComboTipo = nullptr;
    QLineEdit* EdtCpf = nullptr;
    QLineEdit* EdtNome = nullptr;
    QLineEdit* EdtCargo = nullptr;
    CampoData* EdtDataInicio = nullptr;
    CampoData* EdtDataFim = nullptr;
    QComboBox* ComboEscolaridade = nullptr;
    QLineEdit* EdtEmail = nullptr;
    QLineEdit* EdtCrc = nullptr;
    QComboBox* ComboUfCrc = nullptr;
    QLineEdit* EdtOab = nullptr;
    QComboBox* ComboUfOab = nullptr;
    QComboBox* ComboProvimento = nullptr;
    QLineEdit* EdtCnpjTerc = nullptr;
    QLineEdit* EdtRazaoTerc = nullptr;
    QLineEdit* EdtEndereco = nullptr;
    QLineEdit* EdtNumero = nullptr;
    QLineEdit* EdtBairro = nullptr;
    QLineEdit* EdtCidade = nullptr;
    QComboBox* ComboUf = nullptr;
    QLineEdit* EdtCep = nullptr;
    QLineEdit* EdtDdd = nullptr;
    QLineEdit* EdtFone = nullptr;
    QCheckBox* ChkRespEmp = nullptr;
    QCheckBox* ChkRespLiq = nullptr;
    QCheckBox* ChkRespPag = nullptr;
    // "Restos à Pagar"
    ListaCodigos* ComboEntidadeResto = nullptr;
    QTableView* GradeResto = nullptr;

    // These accessors hand out the dialog's own model pointers, which stay null until the dialog
    // assigns them.
    ModeloGrade* modeloUg() const { return m_ug; }
    ModeloGrade* modeloUniExec() const { return m_uni; }
    ModeloGrade* modeloDed() const { return m_ded; }
    ModeloGrade* modeloExtra() const { return m_extra; }
    ModeloGrade* modeloResto() const { return m_resto; }
    ModeloGrade* modeloResp() const { return m_resp; }

    void configurarAutomatico();
    void inserirResponsavel();
    void alterarResponsavel();
    void confirmarResponsavel();
    void cancelarResponsavel();
    // Reads m_editando, which starts false.
    bool emEdicao() const { return m_editando; }
    // The field of the record that a check names.
    QWidget* campo(CampoResponsavel c) const;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* criarGeral();
    QWidget* criarDeducao();
    QWidget* criarExtra();
    QWidget* criarResponsaveis();
    QWidget* criarCadastro();
    QWidget* criarRestos();

    void carregarMunicipios();
    void escolherMunicipio(int indice);
    void carregarEntidades();
    void carregarUnidades();
    void carregarExtras();
    void carregarRestos();
    // The selection defaults to none, so a caller that only reloads passes no argument.
    void carregarResponsaveis(std::optional<int> selecionar = std::nullopt);

    // Each takes the row and column of an edited cell and the text typed into it, and returns a
    // bool to its caller.
    bool gravarCelulaUg(int linha, int coluna, const QString& texto);
    bool gravarCelulaUniExec(int linha, int coluna, const QString& texto);
    bool gravarCelulaExtra(int linha, int coluna, const QString& texto);
    bool gravarCelulaResto(int linha, int coluna, const QString& texto);
    void releUg(int linha);
    void releUniExec(int linha);
    void releDed(int linha);
    void releExtra(int linha);
    void releResto(int linha);
    void tipoDaUnidade();
    void codigoDaDeducao();
    void tipoDoExtra();
    void subtipoDoExtra();

    void mostrarResponsavel(const Responsavel& r);
    Responsavel lerCampos() const;
    void aplicarRegrasDoTipo();
    void aplicarRegrasDoProvimento();
    void editar(const Responsavel& r);

    // A reference, not a copy: every query made by the dialog goes through the caller's TDM.
    TDM& m_dm;
    ConfiguracaoTribunal m_cfg;
    // Model pointers start null and are returned as they stand by the modelo accessors.
    ModeloGrade* m_ug = nullptr;
    ModeloGrade* m_uni = nullptr;
    ModeloGrade* m_ded = nullptr;
    ModeloGrade* m_extra = nullptr;
    ModeloGrade* m_resto = nullptr;
    ModeloGrade* m_resp = nullptr;
    QList<EntidadeTribunal> m_entidades;
    QList<UnidadeTribunal> m_unidades;
    QList<DeducaoTribunal> m_deducoes;
    QList<ExtraTribunal> m_extras;
    QList<RestoTribunal> m_restos;
    QList<Responsavel> m_responsaveis;
    // The responsible-person record the dialog works on, kept apart from the m_responsaveis list.
    Responsavel m_registro;
    bool m_editando = false;
};
