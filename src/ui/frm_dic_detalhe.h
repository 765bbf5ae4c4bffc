/*
 * Declares the window for the movements of the consolidated debts. The field pointers are public,
 * and campo maps a check's field to its widget. The window fills the JanelaCadastro hooks.
 * m_movimentos holds the grid's rows index for index, and m_registro is the movement now on
 * screen.
 */
#pragma once

#include "divida_consolidada.h"
#include "janela_cadastro.h"

class CampoValor;

// "   MOVIMENTO DA DÍVIDA CONSOLIDADA": the movements of the consolidated debts, month by month.
class TFrmDicDetalhe : public JanelaCadastro {
    Q_OBJECT
public:
    explicit TFrmDicDetalhe(TDM& dm, QWidget* pai = nullptr);

    QLineEdit* EdtDivida = nullptr;
    QToolButton* BtnPesqDivida = nullptr;
    QComboBox* ComboMes = nullptr;
    QComboBox* ComboTipo = nullptr;
    CampoValor* EdtValor = nullptr;

    QWidget* campo(CampoMovimento c) const;
    const QList<MovimentoDivida>& movimentos() const { return m_movimentos; }

    void pesquisarDivida();

protected:
    QList<ModeloGrade::Linha> lerLinhas() override;
    void mostrarLinha(int linha) override;
    void novoRegistro() override;
    void editarRegistro() override;
    std::optional<QVariant> gravarRegistroDigitado() override;
    bool excluirLinha(int linha) override;

private:
    void mostrar(const MovimentoDivida& m);
    MovimentoDivida lerCampos() const;

    QList<MovimentoDivida> m_movimentos;
    MovimentoDivida m_registro;
};
