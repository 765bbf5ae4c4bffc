/*
 * Implements the LRF complementary-data register on top of JanelaCadastro. The constructor builds
 * fields bound to column names, and lerLinhas loads m_complementos and turns each record into a
 * grid row through linhaDe. The editing hooks note which row and key are being changed.
 * gravarRegistroDigitado checks the typed record, saves it under the old key and keeps it in
 * m_gravado, which aposGravar then puts into the list and the grid without reading the table
 * again.
 */
#include "frm_dcl.h"

#include "campo_valor.h"
#include "listas.h"
#include "mensagem.h"
#include "modos_janela.h"
#include "pesquisas.h"
#include "tdm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace {

// Gives the record's key plus five cells in the grid's column order; an unset entity becomes an
// empty cell.
ModeloGrade::Linha linhaDe(const ComplementoLRF& c)
{
    return {c.chave(), {c.empresa ? QString::number(*c.empresa) : QString(), c.poder, c.orgao, c.unidade, c.mesref}};
}

} // namespace

TFrmDCL::TFrmDCL(TDM& dm, QWidget* pai)
    : JanelaCadastro(dm, QStringLiteral("   DADOS COMPLEMENTARES LRF"),
                     {{QStringLiteral("Entidade")},
                      {QStringLiteral("Poder")},
                      {QStringLiteral("Orgão")},
                      {QStringLiteral("Unidade")},
                      {QStringLiteral("Mês Referência")}},
                     pai)
{
    EdtEmpresa = campoNumero(QStringLiteral("EMPRESA"), 9);
    rotulo(QStringLiteral("Entidade"), EdtEmpresa, 0, 0);
    BtnPesqEmpresa = botaoPesquisa(QStringLiteral("Consulta tabela de Entidades"), 0, 1);

    // The parts of the unit take what tabunidade holds.
    EdtPoder = campoTexto(QStringLiteral("PODER"), 2);
    rotulo(QStringLiteral("Unidade Executora"), EdtPoder, 1, 0);
    EdtOrgao = campoTexto(QStringLiteral("ORGAO"), 2);
    rotulo(QString(), EdtOrgao, 1, 1);
    EdtUnidade = campoTexto(QStringLiteral("UNIDADE"), 3);
    rotulo(QString(), EdtUnidade, 1, 2);
    BtnPesqUnidade = botaoPesquisa(QStringLiteral("Consulta tabela de Unidade Executora"), 1, 3);

    ComboMes = campoLista(QStringLiteral("MESREF"));
    // Each entry becomes a (code, text) pair whose code is the entry's first two characters.
    QList<std::pair<QString, QString>> meses;
    for (const QString& m : mesesDeReferencia())
        meses.append({m.left(2), m});
    preencherCodigos(ComboMes, meses);
    rotulo(QStringLiteral("Mês Referência"), ComboMes, 2, 0, 3);

    // The two arrays run in step: rotulos[i] labels the field bound to column colunas[i].
    const char* const rotulos[kValoresLRF] = {"Sld. Atual Conc.Garantias", "Rec.Privatização",
                                              "Lqd.Incentivo Contrib.",    "Lqd.Incentivo Inst.Finan.",
                                              "RPNP. Incent.Contrib.",     "RPNP. Incent.Inst.Financ."};
    const char* const colunas[kValoresLRF] = {"VLCONCGARANTIA", "VLRECPRIVAT",       "VLINCCONTRIB",
                                              "VLINCCONCINST",  "VLINSCRPNINCCONTR", "VLINSCRPNINCINST"};
    for (int i = 0; i < kValoresLRF; ++i) {
        EdtValores[i] = new CampoValor(this);
        vincularCampo(EdtValores[i], QString::fromLatin1(colunas[i]));
        // Two values go on each row, each spanning two columns: i=0 lands at row 3 column 0, i=1
        // at row 3 column 2, and i=5 at row 5 column 2.
        rotulo(QString::fromUtf8(rotulos[i]), EdtValores[i], 3 + i / 2, (i % 2) * 2, 2);
    }

    connect(BtnPesqEmpresa, &QToolButton::clicked, this, &TFrmDCL::pesquisarEntidade);
    connect(BtnPesqUnidade, &QToolButton::clicked, this, &TFrmDCL::pesquisarUnidade);

    desabilita(this);
    reabrir();
}

QWidget* TFrmDCL::campo(const FalhaLRF& f) const
{
    switch (f.campo) {
    case CampoLRF::Empresa: return EdtEmpresa;
    case CampoLRF::Poder: return EdtPoder;
    case CampoLRF::Mes: return ComboMes;
    // The failure's valor index picks one of the six value fields.
    case CampoLRF::Valor: return EdtValores[int(f.valor)];
    }
    // Reached only for a value outside the listed cases.
    return nullptr;
}

QList<ModeloGrade::Linha> TFrmDCL::lerLinhas()
{
    // The cache is replaced wholesale, so grid row i always shows m_complementos[i].
    m_complementos = lerComplementos(m_dm.Conexao);
    QList<ModeloGrade::Linha> linhas;
    for (const ComplementoLRF& c : std::as_const(m_complementos))
        linhas.append(linhaDe(c));
    return linhas;
}

void TFrmDCL::mostrar(const ComplementoLRF& c)
{
    EdtEmpresa->setText(c.empresa ? QString::number(*c.empresa) : QString());
    EdtPoder->setText(c.poder);
    EdtOrgao->setText(c.orgao);
    EdtUnidade->setText(c.unidade);
    selecionarCodigo(ComboMes, c.mesref);
    for (int i = 0; i < kValoresLRF; ++i)
        EdtValores[i]->setValor(c.valores[i].valor);
}

void TFrmDCL::mostrarLinha(int linha)
{
    // An out-of-range row, such as -1 on an empty grid, shows a blank record.
    mostrar(linha >= 0 && linha < m_complementos.size() ? m_complementos[linha] : ComplementoLRF{});
}

ComplementoLRF TFrmDCL::lerCampos() const
{
    ComplementoLRF c;
    c.empresa = numeroDigitado(EdtEmpresa);
    c.poder = EdtPoder->text().trimmed();
    c.orgao = EdtOrgao->text().trimmed();
    c.unidade = EdtUnidade->text().trimmed();
    c.mesref = codigoEscolhido(ComboMes);
    for (int i = 0; i < kValoresLRF; ++i)
        c.valores[i] = valorDigitado(EdtValores[i]);
    return c;
}

void TFrmDCL::novoRegistro()
{
    // A null previous key marks a new record, and -1 makes aposGravar append instead of replace.
    m_chaveAnterior = QVariant();
    m_linhaEditada = -1;
    mostrar(ComplementoLRF{});
    EdtEmpresa->setFocus();
}

void TFrmDCL::editarRegistro()
{
    // Assumes a valid current row, since it indexes m_complementos directly. The key is taken
    // before any field changes, so the save can find the stored row even if key fields are edited.
    m_linhaEditada = linhaAtual();
    m_chaveAnterior = m_complementos[m_linhaEditada].chave();
    EdtEmpresa->setFocus();
}

std::optional<QVariant> TFrmDCL::gravarRegistroDigitado()
{
    const ComplementoLRF c = lerCampos();
    // On a failed check the message is shown, focus moves to the offending field and the empty
    // result stops the save.
    if (const auto falha = verificarComplemento(m_dm.Conexao, c)) {
        ShowMessage(falha->mensagem);
        campo(*falha)->setFocus();
        return std::nullopt;
    }
    if (!gravarComplemento(m_dm.Conexao, c, m_chaveAnterior))
        return std::nullopt;
    // Kept so aposGravar can update the list without querying again.
    m_gravado = c;
    return c.chave();
}

void TFrmDCL::aposGravar(const QVariant&)
{
    // The list is not read again: the saved row takes its place in it, a new one at its end.
    int linha = m_linhaEditada;
    // Editing row 2 replaces just row 2 in place; a new record (row -1) is appended, the whole
    // model is rebuilt and the last row is selected.
    if (linha >= 0 && linha < m_complementos.size()) {
        m_complementos[linha] = m_gravado;
        modelo()->substituirLinha(linha, linhaDe(m_gravado));
    } else {
        m_complementos.append(m_gravado);
        QList<ModeloGrade::Linha> linhas;
        for (const ComplementoLRF& c : std::as_const(m_complementos))
            linhas.append(linhaDe(c));
        modelo()->definirLinhas(linhas);
        linha = int(m_complementos.size()) - 1;
    }
    Grade->setCurrentIndex(modelo()->index(linha, 0));
    Grade->selectRow(linha);
    mostrarAtual();
}

bool TFrmDCL::excluirLinha(int linha)
{
    // The row must be valid, since m_complementos is indexed unchecked.
    return excluirComplemento(m_dm.Conexao, m_complementos[linha].chave());
}

void TFrmDCL::pesquisarEntidade()
{
    // The global qualifier is needed because this member function has the same name.
    if (const auto empresa = ::pesquisarEntidade(m_dm.Conexao, this)) {
        EdtEmpresa->setText(QString::number(*empresa));
        EdtEmpresa->setFocus();
    }
}

void TFrmDCL::pesquisarUnidade()
{
    // All three unit parts are filled together from the one chosen unit.
    if (const auto u = pesquisarUnidadeExecutora(m_dm.Conexao, this)) {
        EdtPoder->setText(u->poder);
        EdtOrgao->setText(u->orgao);
        EdtUnidade->setText(u->unidade);
        EdtPoder->setFocus();
    }
}
