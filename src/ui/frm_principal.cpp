/*
 * Builds the main window: a column of command buttons, an MDI area holding one child window at a
 * time, and a status bar with a scrolling name, date, time, exercise, supplier and version. Every
 * command starts disabled; `iniciar` connects to the database and, only when that works, wires and
 * enables the commands that have windows, recording them in `m_disponiveis`. While the generation
 * dialog reports a run, all commands are off and closing is held back: the run is stopped first,
 * and the window closes through `encerrarSemPerguntar` once the run reports its end.
 */
#include "frm_principal.h"

#include "erros.h"
#include "execucao_modal.h"
#include "formato.h"
#include "frm_anexos.h"
#include "frm_configuracao.h"
#include "frm_dcl.h"
#include "frm_dic.h"
#include "frm_dic_detalhe.h"
#include "frm_gera_mirva.h"
#include "frm_num_contabil.h"
#include "funcoes.h"
#include "inicializacao.h"
#include "instalacao.h"
#include "mensagem.h"
#include "ordem_geracao.h"
#include "tdm.h"
#include "tdmarqs.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The order fixes each panel's index in `m_status`; `PainelVersao` must stay last, as the
// constructor creates panels up to it.
enum PainelStatus { PainelTribunal, PainelData, PainelHora, PainelExercicio, PainelFornecedor, PainelVersao };

// Each command fills the column's width at a fixed height of at least 40 pixels.
QToolButton* novoComando(const QString& texto, QWidget* pai)
{
    auto* b = new QToolButton(pai);
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumHeight(40);
    return b;
}

} // namespace

TFrmPrincipalMIRVAGO::~TFrmPrincipalMIRVAGO() = default;

TFrmPrincipalMIRVAGO::TFrmPrincipalMIRVAGO(TDM& dm, QWidget* parent) : TFrmPrincipalMIRVAGO(dm, ordemGeracao, parent) {}

TFrmPrincipalMIRVAGO::TFrmPrincipalMIRVAGO(TDM& dm, TabelaOrdem ordem, QWidget* parent)
    : QMainWindow(parent)
    , m_dm(dm)
    , m_arqs(std::make_unique<TDMArqs>(QSqlDatabase(), ordem))
{
    setWindowTitle(QStringLiteral("TRELM GO"));
    resize(1100, 720);
    // A saved geometry, when there is one, replaces the 1100×720 size; `closeEvent` saves it
    // again.
    restoreGeometry(QSettings().value(QStringLiteral("janelas/principal")).toByteArray());

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);

    auto* grupo = new QGroupBox(QStringLiteral("MIRVA"), central);
    auto* coluna = new QVBoxLayout(grupo);
    // Each command with a letter of its own for Alt, none taken by the generation dialog's buttons.
    for (const char* texto : {"&Gerar TXT", "Con&figurações", "&Acerto Seq.Contábil", "Complemento &LRF", "Ane&xos",
                              "&Dívida Consolidada"}) {
        QToolButton* b = novoComando(QString::fromUtf8(texto), grupo);
        coluna->addWidget(b);
        m_comandos << b;
    }
    coluna->addStretch();
    // `m_comandos` holds only the six commands at this point, so the last one is "Dívida
    // Consolidada".
    QToolButton* divida = m_comandos.last();
    auto* menuDivida = new QMenu(divida);
    menuDivida->addAction(QStringLiteral("Cadastro Dívida"));
    menuDivida->addAction(QStringLiteral("Movimentação da Dívida"));
    divida->setMenu(menuDivida);
    // InstantPopup opens the menu on any click, so the button itself needs no `clicked` handler.
    divida->setPopupMode(QToolButton::InstantPopup);

    // A command whose window does not exist in this version is shown, but cannot be used.
    for (QToolButton* b : std::as_const(m_comandos))
        b->setEnabled(false);

    auto* direita = new QVBoxLayout;
    auto* topo = new QHBoxLayout;
    topo->addStretch();
    QToolButton* sairBotao = novoComando(QStringLiteral("&Sair"), central);
    sairBotao->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    sairBotao->setMinimumWidth(90);
    connect(sairBotao, &QToolButton::clicked, this, &TFrmPrincipalMIRVAGO::sair);
    topo->addWidget(sairBotao);
    // "Sair" is in `m_comandos`, so it too is disabled during a run, and in `m_disponiveis` from
    // the start, so before `iniciar` it is the only usable command.
    m_comandos << sairBotao;
    m_disponiveis.insert(sairBotao);
    direita->addLayout(topo);
    m_area = new QMdiArea(central);
    direita->addWidget(m_area, 1);

    layout->addWidget(grupo);
    layout->addLayout(direita, 1);
    setCentralWidget(central);

    for (int i = 0; i <= PainelVersao; ++i) {
        auto* l = new QLabel(this);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Only the name panel stretches; the others keep their natural width.
        statusBar()->addPermanentWidget(l, i == PainelTribunal ? 1 : 0);
        // The scrolling name takes what room is left, never widening the window past a small screen.
        if (i == PainelTribunal)
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_status << l;
    }
    m_nomeTribunal =
        QStringLiteral("ZOR - Sistema MIRVA - Prestação de Contas Mensal dos Municípios do Estado de Goiás     ");
    m_status[PainelFornecedor]->setText(instalacao().fornecedor.nome);

    auto mostrarHora = [this] {
        const QDateTime agora = QDateTime::currentDateTime();
        m_status[PainelData]->setText(Formato::longaData(agora.date()));
        m_status[PainelHora]->setText(agora.time().toString(QStringLiteral("h:mm:ss")));
    };
    auto* relogio = new QTimer(this);
    connect(relogio, &QTimer::timeout, this, mostrarHora);
    // One tick per second; the direct call fills date and time before the first tick.
    relogio->start(1000);
    mostrarHora();
    auto* rolagem = new QTimer(this);
    connect(rolagem, &QTimer::timeout, this, &TFrmPrincipalMIRVAGO::rolarNomeTribunal);
    // Every 200 ms the name moves one character to the left.
    rolagem->start(200);
    rolarNomeTribunal();
}

void TFrmPrincipalMIRVAGO::rolarNomeTribunal()
{
    // Rotates the text: at position 3, "ABCDEF" shows as "DEFABC"; after the last character the
    // modulo brings the position back to 0.
    m_posicaoRolagem = (m_posicaoRolagem + 1) % m_nomeTribunal.size();
    m_status[PainelTribunal]->setText(m_nomeTribunal.mid(m_posicaoRolagem) + m_nomeTribunal.left(m_posicaoRolagem));
}

bool TFrmPrincipalMIRVAGO::iniciar()
{
    try {
        // Only `ErroInicializacao` is caught here: it leaves every command but "Sair" disabled and
        // returns false; other exceptions reach the caller.
        conectarBase(m_dm);
        m_status[PainelExercicio]->setText(m_dm.cliente().MEXER);
        m_status[PainelVersao]->setText(GetBuildInfo());
        criarPerfilPcasp(m_dm);
    } catch (const ErroInicializacao& e) {
        // `simples()` chooses the plain message over the titled error box.
        if (e.simples())
            ShowMessage(e.texto());
        else
            MostrarMensagem(e.texto(), e.titulo(), TipoMensagem::Erro);
        return false;
    }
    setWindowTitle(GetBuildInfo(u"TRELM GO"));
    // The file module gets the connection only once it is open, and the data module along with it.
    m_arqs->setConexao(m_dm.Conexao);
    m_arqs->setDM(&m_dm);
    // `botao` compares with the `&` removed, so each text here must equal a label without its Alt
    // marker.
    disponibilizar(QStringLiteral("Gerar TXT"), [this] { abrirGeracao(); });
    disponibilizar(QStringLiteral("Anexos"), [this] { abrirFilha(new TfrmAnexos(m_dm)); });
    disponibilizar(QStringLiteral("Configurações"), [this] {
        TFrmConfiguracao janela(m_dm, this);
        janela.exec();
    });
    disponibilizar(QStringLiteral("Acerto Seq.Contábil"), [this] {
        TFrmNumContabil janela(m_dm, this);
        janela.exec();
    });
    disponibilizar(QStringLiteral("Complemento LRF"), [this] {
        TFrmDCL janela(m_dm, this);
        executarModal(janela);
    });
    // The debt's button only drops its menu down: its entries open the windows.
    QToolButton* divida = botao(QStringLiteral("Dívida Consolidada"));
    m_disponiveis.insert(divida);
    divida->setEnabled(true);
    // The menu was built with exactly two entries: 0 is "Cadastro Dívida", 1 is "Movimentação da
    // Dívida".
    const QList<QAction*> entradas = divida->menu()->actions();
    connect(entradas.value(0), &QAction::triggered, this, [this] {
        TFrmDIC janela(m_dm, this);
        executarModal(janela);
    });
    connect(entradas.value(1), &QAction::triggered, this, [this] {
        TFrmDicDetalhe janela(m_dm, this);
        executarModal(janela);
    });
    return true;
}

void TFrmPrincipalMIRVAGO::abrirGeracao()
{
    // Created without a parent: `abrirFilha` places it in the MDI area, which then owns it.
    auto* dialogo = new TFrmGeraMirva(m_dm, *m_arqs);
    connect(dialogo, &TFrmGeraMirva::execucao, this, [this](bool emAndamento) {
        // Mirrors the dialog's run state; when a run ends after an exit was asked for, the exit is
        // queued on the event loop instead of running inside the signal.
        m_emExecucao = emAndamento;
        setComandosHabilitados(!emAndamento);
        if (!emAndamento && m_encerrarAoParar)
            QTimer::singleShot(0, this, &TFrmPrincipalMIRVAGO::encerrarSemPerguntar);
    });
    abrirFilha(dialogo);
}

QToolButton* TFrmPrincipalMIRVAGO::botao(const QString& texto) const
{
    // The first button whose label, without `&`, equals the text; null when none does.
    for (QToolButton* b : m_comandos)
        if (QString(b->text()).remove(u'&') == texto)
            return b;
    return nullptr;
}

QString TFrmPrincipalMIRVAGO::textoStatus(int painel) const
{
    // `value` gives null for an index outside the list, so any panel number is answered, with an
    // empty text.
    return m_status.value(painel) ? m_status[painel]->text() : QString();
}

void TFrmPrincipalMIRVAGO::setComandosHabilitados(bool habilitados)
{
    for (QToolButton* b : std::as_const(m_comandos))
        b->setEnabled(habilitados && m_disponiveis.contains(b));
}

void TFrmPrincipalMIRVAGO::disponibilizar(const QString& texto, const std::function<void()>& acao)
{
    QToolButton* b = botao(texto);
    m_disponiveis.insert(b);
    b->setEnabled(true);
    // Each call adds one more connection to `clicked`, so a second call for the same button would
    // run both actions.
    connect(b, &QToolButton::clicked, this, acao);
}

void TFrmPrincipalMIRVAGO::abrirFilha(QWidget* janela)
{
    // Swapping child windows without flicker: nothing repaints until the new one is in place.
    setUpdatesEnabled(false);
    // Only one child at a time: the one showing is closed and deleted before the new one is added.
    if (m_filha) {
        m_filha->close();
        delete m_filha;
    }
    // Both the widget and its frame delete themselves on close, so a child closed by its frame is
    // freed.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    m_filha = m_area->addSubWindow(janela);
    m_filha->setAttribute(Qt::WA_DeleteOnClose);
    m_filha->showMaximized();
    setUpdatesEnabled(true);
}

void TFrmPrincipalMIRVAGO::sair()
{
    // During a run "Sair" goes through `closeEvent`, which offers to cancel the run.
    if (m_emExecucao) {
        close();
        return;
    }
    // "Sair" first closes a child that is showing; the question to quit comes only when none is.
    if (m_filha && m_filha->isVisible()) {
        m_filha->close();
        return;
    }
    if (Perguntar(QStringLiteral("Deseja realmente finalizar o Módulo ZOR-GO?"), QStringLiteral("Atenção"))) {
        m_saidaConfirmada = true;
        close();
    }
}

void TFrmPrincipalMIRVAGO::encerrarSemPerguntar()
{
    if (m_emExecucao) {
        // With this flag set, the handler of `execucao(false)` queues this method again; on that
        // second pass no run is going, so the window closes.
        m_encerrarAoParar = true;
        // When the generation dialog is the current child it stops its own run; otherwise the file
        // module is told to cancel.
        if (auto* geracao = m_filha ? qobject_cast<TFrmGeraMirva*>(m_filha->widget()) : nullptr)
            geracao->interromper();
        else
            m_arqs->Cancelar();
        return;
    }
    m_saidaConfirmada = true;
    close();
}

void TFrmPrincipalMIRVAGO::closeEvent(QCloseEvent* e)
{
    // The geometry is saved on every close attempt, refused ones included.
    QSettings().setValue(QStringLiteral("janelas/principal"), saveGeometry());
    if (m_saidaConfirmada) {
        e->accept();
        return;
    }
    // Closing during a run offers to cancel it; the module ends once the run has stopped.
    if (m_emExecucao) {
        e->ignore();
        // Once an exit is pending, further close attempts are ignored without asking again until
        // the run ends.
        if (!m_encerrarAoParar && Perguntar(QStringLiteral("A geração dos arquivos está em andamento. Deseja "
                                                           "cancelá-la e finalizar o Módulo ZOR-GO?"),
                                            QStringLiteral("Atenção")))
            encerrarSemPerguntar();
        return;
    }
    // Closing the window by its frame asks the same question as "Sair".
    e->ignore();
    if (Perguntar(QStringLiteral("Deseja realmente finalizar o Módulo ZOR-GO?"), QStringLiteral("Atenção"))) {
        m_saidaConfirmada = true;
        // Reached only after "yes": `m_saidaConfirmada` keeps later close events from asking
        // again.
        e->accept();
    }
}
