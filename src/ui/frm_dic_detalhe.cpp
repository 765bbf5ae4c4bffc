/*
 * Lets the user keep the monthly movements of the consolidated debts, each with a debt code, a
 * reference month, a movement type and a value. lerLinhas loads every movement into m_movimentos,
 * and the grid shows those rows in the same order. mostrarLinha copies the chosen movement into
 * m_registro and into the fields. lerCampos starts again from m_registro, so the values that have
 * no field stay as they were. gravarRegistroDigitado runs verificarMovimento on that result before
 * it saves, and it uses campo to put the focus on the field that a failed check names.
 */
#include "frm_dic_detalhe.h"

#include "campo_valor.h"
#include "listas.h"
#include "mensagem.h"
#include "modos_janela.h"
#include "pesquisas.h"
#include "tdm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

TFrmDicDetalhe::TFrmDicDetalhe(TDM& dm, QWidget* pai)
    : JanelaCadastro(
          dm, QStringLiteral("   MOVIMENTO DA DÍVIDA CONSOLIDADA"),
          {{QStringLiteral("Cód.Divida")}, {QStringLiteral("Descrição")}, {QStringLiteral("Mês Lançamento")}}, pai)
{
    EdtDivida = campoNumero(QStringLiteral("CODDIC"), 9);
    rotulo(QStringLiteral("Dívida"), EdtDivida, 0, 0);
    BtnPesqDivida = botaoPesquisa(QStringLiteral("Consulta tabela de Dívida"), 0, 1);

    ComboMes = campoLista(QStringLiteral("MESREF"));
    QList<std::pair<QString, QString>> meses;
    // Each month is paired as its first two characters with its full text. selecionarCodigo and
    // codigoEscolhido work through these codes in mostrar and lerCampos.
    for (const QString& m : mesesDeReferencia())
        meses.append({m.left(2), m});
    preencherCodigos(ComboMes, meses);
    rotulo(QStringLiteral("Mês Referência"), ComboMes, 1, 0, 2);

    ComboTipo = campoLista(QStringLiteral("TPDETALHE"));
    QList<std::pair<QString, QString>> tipos;
    for (const ItemTipo& t : tiposMovimento())
        tipos.append({t.codigo, t.descr});
    preencherCodigos(ComboTipo, tipos);
    rotulo(QStringLiteral("Tipo Lançamento"), ComboTipo, 2, 0, 2);

    EdtValor = new CampoValor(this);
    vincularCampo(EdtValor, QStringLiteral("VLRDETALHE"));
    rotulo(QStringLiteral("Valor"), EdtValor, 3, 0);

    connect(BtnPesqDivida, &QToolButton::clicked, this, &TFrmDicDetalhe::pesquisarDivida);
    // An empty debt field is let through here, and the check on save deals with it. A code that
    // matches no debt shows a message and returns false.
    testarAoSair(EdtDivida, [this] {
        const auto coddic = numeroDigitado(EdtDivida);
        if (!coddic || dividaExiste(m_dm.Conexao, *coddic))
            return true;
        ShowMessage(QStringLiteral("Dívida Inválida!!!"));
        return false;
    });

    desabilita(this);
    reabrir();
}

QWidget* TFrmDicDetalhe::campo(CampoMovimento c) const
{
    switch (c) {
    case CampoMovimento::Divida: return EdtDivida;
    case CampoMovimento::Mes: return ComboMes;
    case CampoMovimento::Tipo: return ComboTipo;
    case CampoMovimento::Valor: return EdtValor;
    }
    // Reached only with a value outside the four enumerators.
    return nullptr;
}

QList<ModeloGrade::Linha> TFrmDicDetalhe::lerLinhas()
{
    m_movimentos = lerMovimentos(m_dm.Conexao);
    QList<ModeloGrade::Linha> linhas;
    for (const MovimentoDivida& m : std::as_const(m_movimentos))
        linhas.append({m.id, {m.coddic ? QString::number(*m.coddic) : QString(), m.descricao, m.mesref}});
    return linhas;
}

void TFrmDicDetalhe::mostrar(const MovimentoDivida& m)
{
    m_registro = m;
    EdtDivida->setText(m.coddic ? QString::number(*m.coddic) : QString());
    selecionarCodigo(ComboMes, m.mesref);
    selecionarCodigo(ComboTipo, m.tpdetalhe);
    EdtValor->setValor(m.vlrdetalhe.valor);
}

void TFrmDicDetalhe::mostrarLinha(int linha)
{
    // A row out of range, such as -1 on an empty grid, shows a blank movement and also resets
    // m_registro.
    mostrar(linha >= 0 && linha < m_movimentos.size() ? m_movimentos[linha] : MovimentoDivida{});
}

MovimentoDivida TFrmDicDetalhe::lerCampos() const
{
    // Starting from m_registro keeps the id and the description that lerLinhas read, so a save
    // writes back the same movement.
    MovimentoDivida m = m_registro;
    m.coddic = numeroDigitado(EdtDivida);
    m.mesref = codigoEscolhido(ComboMes);
    m.tpdetalhe = codigoEscolhido(ComboTipo);
    m.vlrdetalhe = valorDigitado(EdtValor);
    return m;
}

void TFrmDicDetalhe::novoRegistro()
{
    MovimentoDivida m;
    // A new movement starts with a zero value instead of an empty one.
    m.vlrdetalhe = ValorDigitado::de(Decimal{});
    mostrar(m);
    EdtDivida->setFocus();
}

void TFrmDicDetalhe::editarRegistro()
{
    EdtDivida->setFocus();
}

std::optional<QVariant> TFrmDicDetalhe::gravarRegistroDigitado()
{
    const MovimentoDivida m = lerCampos();
    // The check returns the message and the field it is about. On a failure nothing is saved and
    // the focus goes to that field.
    if (const auto falha = verificarMovimento(m_dm.Conexao, m)) {
        ShowMessage(falha->mensagem);
        campo(falha->campo)->setFocus();
        return std::nullopt;
    }
    const auto id = gravarMovimento(m_dm.Conexao, m);
    // When gravarMovimento returns no id, this reports failure the same way as a failed check.
    if (!id)
        return std::nullopt;
    return QVariant(*id);
}

bool TFrmDicDetalhe::excluirLinha(int linha)
{
    return excluirMovimento(m_dm.Conexao, m_movimentos[linha].id);
}

void TFrmDicDetalhe::pesquisarDivida()
{
    // The :: prefix calls the global search function and not this member of the same name, which
    // would call itself.
    if (const auto coddic = ::pesquisarDivida(m_dm.Conexao, this)) {
        EdtDivida->setText(QString::number(*coddic));
        EdtDivida->setFocus();
    }
}
