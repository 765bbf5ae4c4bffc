#pragma once

#include "divida_consolidada.h"
#include "janela_cadastro.h"

class CampoData;
class CampoValor;
class QGroupBox;

// "   CADASTRO DÍVIDA CONSOLIDADA": the consolidated debts, each with its law, creditor and
// values, and the balance of the debt under the cursor over every month of its movements.
class TFrmDIC : public JanelaCadastro {
    Q_OBJECT
public:
    explicit TFrmDIC(TDM& dm, QWidget* pai = nullptr);

    QLineEdit* EdtCodigo = nullptr;
    QLineEdit* EdtEmpresa = nullptr;
    QToolButton* BtnPesqEmpresa = nullptr;
    QLineEdit* EdtPoder = nullptr;
    QLineEdit* EdtOrgao = nullptr;
    QLineEdit* EdtUnidade = nullptr;
    QToolButton* BtnPesqUnidade = nullptr;
    QComboBox* ComboTipo = nullptr;
    QLineEdit* EdtLei = nullptr;
    CampoData* EdtDataLei = nullptr;
    QLineEdit* EdtCredor = nullptr;
    QToolButton* BtnPesqCredor = nullptr;
    CampoValor* EdtValorContrato = nullptr;
    CampoValor* EdtSaldoAnt = nullptr;
    QLineEdit* EdtDescricao = nullptr;

    // "Saldos"
    QGroupBox* PainelSaldos = nullptr;
    QLabel* LabSaldoAnt = nullptr;
    QLabel* LabAmortizacao = nullptr;
    QLabel* LabCancelamento = nullptr;
    QLabel* LabEncampacao = nullptr;
    QLabel* LabAtualizacao = nullptr;
    QLabel* LabSaldoAtual = nullptr;

    // The field a check names.
    QWidget* campo(CampoDivida c) const;
    const QList<Divida>& dividas() const { return m_dividas; }

    void pesquisarEntidade();
    void pesquisarUnidade();
    void pesquisarCredor();
    // Reads the balance of the debt of the current row (none when there is none).
    void atualizarSaldo();

protected:
    QList<ModeloGrade::Linha> lerLinhas() override;
    void mostrarLinha(int linha) override;
    void novoRegistro() override;
    void editarRegistro() override;
    std::optional<QVariant> gravarRegistroDigitado() override;
    bool excluirLinha(int linha) override;
    void aposTentarGravar() override { atualizarSaldo(); }
    void aposMudarLinha() override { atualizarSaldo(); }

private:
    void mostrar(const Divida& d);
    Divida lerCampos() const;
    void mostrarSaldo(const std::optional<SaldoDivida>& s);

    QList<Divida> m_dividas;
    Divida m_registro;
};
