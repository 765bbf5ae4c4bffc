/*
 * Implements the shared register dialog: a ModeloGrade-backed grid lists the rows, a grid layout
 * beside it holds the record's fields, and a row of buttons drives the mode switch. inserir,
 * alterar and excluir act only in browse mode, and confirmar and cancelar only in edit mode.
 * Entering edit mode applies abilita to the whole dialog and leaving it applies desabilita. The
 * subclass hooks supply the reading, showing, saving and deleting of rows. reabrir reloads the
 * list and reselects a row, and a focus watcher runs per-field exit tests while editing.
 */
#include "janela_cadastro.h"

#include "campo_valor.h"
#include "erros.h"
#include "funcoes.h"
#include "mensagem.h"
#include "modos_janela.h"
#include "teclas_entrada.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

JanelaCadastro::~JanelaCadastro() = default;

JanelaCadastro::JanelaCadastro(TDM& dm, const QString& titulo, QList<ColunaGrade> colunas, QWidget* pai)
    : QDialog(pai)
    , m_dm(dm)
{
    setWindowTitle(GetBuildInfo(u"TRELM GO"));
    auto* layout = new QVBoxLayout(this);
    Titulo = new QLabel(titulo, this);
    QFont f = Titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    Titulo->setFont(f);
    layout->addWidget(Titulo);

    auto* meio = new QHBoxLayout;
    m_modelo = new ModeloGrade(std::move(colunas), this);
    Grade = new QTableView(this);
    Grade->setModel(m_modelo);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->verticalHeader()->hide();
    Grade->horizontalHeader()->setStretchLastSection(true);
    meio->addWidget(Grade, 3);
    auto* lateral = new QVBoxLayout;
    m_campos = new QGridLayout;
    lateral->addLayout(m_campos);
    m_lateral = new QVBoxLayout;
    lateral->addLayout(m_lateral);
    lateral->addStretch();
    meio->addLayout(lateral, 2);
    layout->addLayout(meio, 1);

    auto* botoes = new QHBoxLayout;
    auto botao = [&](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        // Enter belongs to the fields: it moves to the next one, never presses a default button.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BtnInserir = botao(QStringLiteral("&Inserir"), "BtnInserir");
    BtnAlterar = botao(QStringLiteral("&Alterar"), "BtnAlterar");
    BtnExcluir = botao(QStringLiteral("&Excluir"), "BtnExcluir");
    BtnOk = botao(QStringLiteral("&Confirmar"), "BtnOk");
    BtnCancel = botao(QStringLiteral("Cancela&r"), "BtnCancel");
    botoes->addStretch();
    BtnSair = botao(QStringLiteral("Sair (Esc)"), "BtnSair");
    layout->addLayout(botoes);

    connect(BtnInserir, &QPushButton::clicked, this, &JanelaCadastro::inserir);
    connect(BtnAlterar, &QPushButton::clicked, this, &JanelaCadastro::alterar);
    connect(BtnExcluir, &QPushButton::clicked, this, &JanelaCadastro::excluir);
    connect(BtnOk, &QPushButton::clicked, this, &JanelaCadastro::confirmar);
    connect(BtnCancel, &QPushButton::clicked, this, &JanelaCadastro::cancelar);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    // Clicks and keys alike move the current row.
    connect(Grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // While a record is being typed the fields hold the user's input, so a row change must not
        // overwrite them with the stored row.
        if (!m_editando)
            mostrarAtual();
    });
    new TeclasEntrada(this, BtnCancel, BtnSair);
    // The focus is watched application-wide because leaving a field is seen only as a pair of old
    // and new widgets; focoMudou keeps just the moves that matter here.
    connect(qApp, &QApplication::focusChanged, this, &JanelaCadastro::focoMudou);
    resize(1000, 600);
}

int JanelaCadastro::linhaAtual() const
{
    // An empty list gives -1. A list without a valid current index, as right after a model reset,
    // falls back to row 0: with 5 rows and current -1 the answer is 0.
    if (m_modelo->quantidade() == 0)
        return -1;
    const int l = Grade->currentIndex().row();
    return l >= 0 && l < m_modelo->quantidade() ? l : 0;
}

void JanelaCadastro::mostrarAtual()
{
    mostrarLinha(linhaAtual());
    aposMudarLinha();
}

void JanelaCadastro::reabrir(const QVariant& chave)
{
    // Taken before the reload, because definirLinhas resets the model and the current index is
    // lost.
    const int anterior = Grade->currentIndex().row();
    const QList<ModeloGrade::Linha> linhas = lerLinhas();
    int atual = -1;
    if (chave.isValid())
        for (int i = 0; i < linhas.size() && atual < 0; ++i)
            if (linhas[i].chave == chave)
                atual = i;
    // A key that is not found, or no key at all, keeps the old position clamped into the new list:
    // row 7 of a list now 4 rows long gives row 3, and an old -1 gives 0.
    if (atual < 0 && !linhas.isEmpty())
        atual = std::clamp(anterior, 0, int(linhas.size()) - 1);
    {
        // The row is shown once, below, whatever the model's reset says meanwhile.
        const QSignalBlocker bloqueio(Grade->selectionModel());
        m_modelo->definirLinhas(linhas);
        if (atual >= 0) {
            Grade->setCurrentIndex(m_modelo->index(atual, 0));
            Grade->selectRow(atual);
        }
    }
    // Called after the signal blocker is gone, so mostrarLinha and aposMudarLinha see the final
    // row, or -1 for an empty list.
    mostrarAtual();
}

void JanelaCadastro::entrarEdicao()
{
    m_editando = true;
    abilita(this);
}

void JanelaCadastro::voltarNavegacao()
{
    m_editando = false;
    desabilita(this);
}

void JanelaCadastro::inserir()
{
    if (m_editando)
        return;
    // Edit mode comes first so the fields are already enabled when novoRegistro fills them and
    // focuses the first one.
    entrarEdicao();
    novoRegistro();
}

void JanelaCadastro::alterar()
{
    if (m_editando)
        return;
    if (linhaAtual() < 0) {
        ShowMessage(QStringLiteral("Não há registros para Alterar!!!"));
        return;
    }
    // The stored row is put back in the fields before they are enabled, so editing starts from the
    // row as kept.
    mostrarLinha(linhaAtual());
    entrarEdicao();
    editarRegistro();
}

void JanelaCadastro::excluir()
{
    if (m_editando)
        return;
    const int linha = linhaAtual();
    if (linha < 0) {
        ShowMessage(QStringLiteral("Não há registros para Excluir!!!"));
        return;
    }
    if (!Perguntar(QStringLiteral("Deseja realmente excluir o registro?"), QStringLiteral("Atenção")))
        return;
    // The key is read before the delete, so the refused row can still be found and reselected by
    // reabrir.
    const QVariant chave = m_modelo->linha(linha).chave;
    if (!excluirLinha(linha)) {
        // The refused row is still in the database: the list shows it again, and nothing of it
        // stays pending for the next save.
        reabrir(chave);
        return;
    }
    voltarNavegacao();
    // No key is passed after a successful delete, so the cursor keeps its position, clamped to the
    // now shorter list.
    reabrir();
    ShowMessage(QStringLiteral("Registro Excluído com Sucesso!!!"));
}

void JanelaCadastro::confirmar()
{
    if (!m_editando)
        return;
    std::optional<QVariant> chave;
    {
        // The checks move the focus to the field they name: they already tell what is wrong, and
        // the field left on the way is checked by them too, in its turn.
        const QScopedValueRollback semTestesDeSaida(m_testandoSaida, true);
        chave = gravarRegistroDigitado();
    }
    // Browse mode returns before aposGravar, so by default the reload selects the saved key with
    // the fields locked. aposTentarGravar runs on both outcomes, and the success message comes
    // only after the list shows the saved row.
    if (chave) {
        voltarNavegacao();
        aposGravar(*chave);
    }
    aposTentarGravar();
    if (chave)
        ShowMessage(QStringLiteral("Registro gravado com Sucesso!!!"));
}

void JanelaCadastro::cancelar()
{
    if (!m_editando)
        return;
    // What was typed is dropped: the list and the fields show the rows as they are kept.
    voltarNavegacao();
    // The key is taken before reabrir reloads; with an empty list the invalid key makes reabrir
    // keep the old position.
    reabrir(linhaAtual() >= 0 ? m_modelo->linha(linhaAtual()).chave : QVariant());
}

void JanelaCadastro::rotulo(const QString& texto, QWidget* campo, int linha, int coluna, int largura)
{
    auto* l = new QLabel(texto, this);
    l->setBuddy(campo);
    // Each logical row takes two grid rows, label above field: logical row 2 puts the label at
    // grid row 4 and the field at grid row 5.
    m_campos->addWidget(l, linha * 2, coluna, 1, largura);
    m_campos->addWidget(campo, linha * 2 + 1, coluna, 1, largura);
}

QToolButton* JanelaCadastro::botaoPesquisa(const QString& dica, int linha, int coluna)
{
    auto* b = new QToolButton(this);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    // Clicking it leaves the focus in the field, so the click is not seen as leaving the field and
    // no exit test runs.
    b->setFocusPolicy(Qt::NoFocus);
    // It sits on the field's grid row (linha * 2 + 1), in its own column.
    m_campos->addWidget(b, linha * 2 + 1, coluna);
    return b;
}

QLineEdit* JanelaCadastro::campoNumero(const QString& coluna, int digitos)
{
    auto* e = new QLineEdit(this);
    e->setMaxLength(digitos);
    // Only digits or nothing pass, and the maximum length caps their count: with 3 digits, "042"
    // is taken while "a1" and a fourth digit are refused.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    // Binding the field to a column makes the mode switch treat it as a record field, grey and
    // disabled in browse mode.
    vincularCampo(e, coluna);
    return e;
}

QLineEdit* JanelaCadastro::campoTexto(const QString& coluna, int tamanho)
{
    auto* e = new QLineEdit(this);
    e->setMaxLength(tamanho);
    vincularCampo(e, coluna);
    return e;
}

QComboBox* JanelaCadastro::campoLista(const QString& coluna)
{
    auto* c = new QComboBox(this);
    vincularCampo(c, coluna);
    // The window filters this list's keys so that Delete or Backspace can empty it, as eventFilter
    // does.
    c->installEventFilter(this);
    return c;
}

void JanelaCadastro::testarAoSair(QWidget* campo, std::function<bool()> teste)
{
    // One test per field: registering the same field again replaces its earlier test.
    m_testesSaida.insert(campo, std::move(teste));
}

void JanelaCadastro::focoMudou(QWidget* anterior, QWidget* atual)
{
    // The focus the test itself moves (to the message, back to the field) is no leaving.
    if (m_testandoSaida || !m_editando || !anterior || !atual || !m_testesSaida.contains(anterior))
        return;
    // The isAncestorOf check stops a move into another window, such as a message box, from
    // counting as leaving the field.
    if (atual == BtnOk || atual == BtnCancel || !isAncestorOf(atual))
        return;
    m_testandoSaida = true;
    // On failure the focus goes back to the field; the flag raised just before keeps that setFocus
    // from running the same test again.
    if (!m_testesSaida.value(anterior)())
        anterior->setFocus();
    m_testandoSaida = false;
}

bool JanelaCadastro::eventFilter(QObject* alvo, QEvent* evento)
{
    // A list of the record is emptied as a text field is, with Delete or Backspace.
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (auto* c = qobject_cast<QComboBox*>(alvo);
            c && c->isEnabled() && (tecla == Qt::Key_Delete || tecla == Qt::Key_Backspace)) {
            // Index -1 is the empty state that preencherCodigos leaves and codigoEscolhido reads
            // as an empty code; the key is consumed so the combo box does not also act on it.
            c->setCurrentIndex(-1);
            return true;
        }
    }
    return QDialog::eventFilter(alvo, evento);
}

void preencherCodigos(QComboBox* c, const QList<std::pair<QString, QString>>& itens)
{
    c->clear();
    for (const auto& [codigo, texto] : itens)
        c->addItem(texto, codigo);
    // Nothing starts chosen, so a new record's list stays empty until the user picks an item or
    // selecionarCodigo sets one.
    c->setCurrentIndex(-1);
}

void selecionarCodigo(QComboBox* c, const QString& codigo)
{
    // A blank or whitespace-only code means no choice, not an item with an empty code.
    if (codigo.trimmed().isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    int i = c->findData(codigo);
    // An unknown code is appended with the code as both text and data: on a list that lacks "17",
    // selecionarCodigo(c, "17") adds "17" and chooses it, so codigoEscolhido returns "17" on save.
    if (i < 0) {
        c->addItem(codigo, codigo);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

QString codigoEscolhido(const QComboBox* c)
{
    // The item's data is read, never its text, so the description shown does not affect the code
    // saved.
    return c->currentIndex() < 0 ? QString() : c->currentData().toString();
}

std::optional<int> numeroDigitado(const QLineEdit* e)
{
    bool ok = false;
    // Surrounding spaces are ignored: " 42 " gives 42, while an empty or non-numeric text fails
    // toInt and gives nothing.
    const int n = e->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

void campoSomenteLeitura(QWidget* w)
{
    // The field is both disabled and painted with the grey of the browse mode, so it looks like
    // the other locked fields.
    w->setEnabled(false);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, corCinza());
    w->setPalette(p);
}

ValorDigitado valorDigitado(const CampoValor* c)
{
    try {
        const auto v = c->valor();
        return v ? ValorDigitado::de(*v) : ValorDigitado{};
    } catch (const ErroConversao&) {
        return {std::nullopt, true};
    }
}
