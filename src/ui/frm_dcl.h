#pragma once

#include "complemento_lrf.h"
#include "janela_cadastro.h"

class CampoValor;

// "   DADOS COMPLEMENTARES LRF": the six fiscal-responsibility amounts of each entity, executing
// unit and month.
class TFrmDCL : public JanelaCadastro {
    Q_OBJECT
public:
    explicit TFrmDCL(TDM& dm, QWidget* pai = nullptr);

    QLineEdit* EdtEmpresa = nullptr;
    QToolButton* BtnPesqEmpresa = nullptr;
    QLineEdit* EdtPoder = nullptr;
    QLineEdit* EdtOrgao = nullptr;
    QLineEdit* EdtUnidade = nullptr;
    QToolButton* BtnPesqUnidade = nullptr;
    QComboBox* ComboMes = nullptr;
    CampoValor* EdtValores[kValoresLRF] = {};

    QWidget* campo(const FalhaLRF& f) const;
    const QList<ComplementoLRF>& complementos() const { return m_complementos; }

    void pesquisarEntidade();
    void pesquisarUnidade();

protected:
    QList<ModeloGrade::Linha> lerLinhas() override;
    void mostrarLinha(int linha) override;
    void novoRegistro() override;
    void editarRegistro() override;
    std::optional<QVariant> gravarRegistroDigitado() override;
    bool excluirLinha(int linha) override;
    void aposGravar(const QVariant& chave) override;

private:
    void mostrar(const ComplementoLRF& c);
    ComplementoLRF lerCampos() const;

    QList<ComplementoLRF> m_complementos;
    QVariant m_chaveAnterior; // the key of the row being changed; null for a new one
    int m_linhaEditada = -1;
    ComplementoLRF m_gravado;
};
