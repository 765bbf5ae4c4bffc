/*
 * Runs and watches the generation of the TXT files. The user picks a type, a month when the type
 * needs one, an entity and a folder. confirmar checks those choices, saves them in QSettings and
 * starts ExecucaoGeracao with a callback that ends in fimDaExecucao. While the run goes on, a 50
 * ms timer reads its counters into the bars. The file list fills through the arquivo* methods.
 * m_emExecucao keeps a second start, the close and the idle resets out of a running generation.
 * When the run ends, the log copied from TDMArqs goes to the second tab, where it can be printed
 * or saved as a PDF.
 */
#include "frm_gera_mirva.h"

#include "consulta.h"
#include "erros.h"
#include "escolha_pasta.h"
#include "excecoes.h"
#include "execucao_geracao.h"
#include "instalacao.h"
#include "listas.h"
#include "mensagem.h"
#include "quadro_relatorio.h"
#include "rel_previa.h"
#include "relatorio_erros.h"
#include "tdm.h"
#include "tdmarqs.h"
#include "teclas_entrada.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

// The log of the last run, as the error tab's grid shows it: a copy taken when the run has stopped,
// so the grid never reads a log the run is still writing.
class ModeloLog : public QAbstractTableModel {
public:
    explicit ModeloLog(QObject* pai) : QAbstractTableModel(pai) {}

    const std::vector<EntradaLog>& entradas() const { return m_log; }
    // A model reset makes every view read the model again. The window also listens for modelReset
    // to redraw the detail boxes.
    void definir(std::vector<EntradaLog> log)
    {
        beginResetModel();
        m_log = std::move(log);
        endResetModel();
    }

    // The table is flat, so any valid parent has no rows and no columns.
    int rowCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : static_cast<int>(m_log.size()); }
    int columnCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex& i, int papel) const override
    {
        // Only display text is given. A row past the end of the log gets an empty value.
        if (papel != Qt::DisplayRole || i.row() >= static_cast<int>(m_log.size()))
            return {};
        const EntradaLog& e = m_log[i.row()];
        switch (i.column()) {
        case 0: return e.erro;
        case 1: return e.descricao;
        case 2: return e.arquivo;
        case 3: return e.linha;
        case 4: return nomeDoTipo(e.tipo);
        }
        return {};
    }
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override
    {
        static const char* const titulos[] = {"Erro", "Descrição", "Arquivo", "Linha", "Tipo"};
        // Sections 0 to 4 of the horizontal header get these titles. Any other section, and the
        // vertical row numbers, go to the base class.
        if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao < 5)
            return QString::fromUtf8(titulos[secao]);
        return QAbstractTableModel::headerData(secao, o, papel);
    }

    // The kind of an entry in words: the pre-checks are errors to the user as much as the others.
    static QString nomeDoTipo(const QString& tipo)
    {
        if (tipo == u"A")
            return QStringLiteral("Advertência");
        if (tipo == u"I")
            return QStringLiteral("Informação");
        if (tipo == u"E")
            return QStringLiteral("Erro");
        // An unknown kind is shown as it stands, so "X" stays "X".
        return tipo;
    }

private:
    std::vector<EntradaLog> m_log;
};

namespace {

// The five states of a file in the list, as discs drawn for the screen's pixel ratio, so they
// stay crisp on a high-density screen.
QIcon iconeEstado(EstadoArquivo estado)
{
    // The colours are indexed by the integer value of EstadoArquivo, so each of the five states
    // needs a colour at its own position.
    static const QColor cores[] = {QColor(200, 30, 30), QColor(30, 150, 50), QColor(40, 90, 200), QColor(150, 150, 150),
                                   QColor(230, 170, 0)};
    QIcon icone;
    // Pixmaps of 16, 32 and 48 pixels with ratios 1, 2 and 3 are all 16 logical pixels wide. QIcon
    // picks the one that suits the screen.
    for (const int escala : {1, 2, 3}) {
        QPixmap p(16 * escala, 16 * escala);
        p.setDevicePixelRatio(escala);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setBrush(cores[static_cast<int>(estado)]);
        pintor.setPen(Qt::NoPen);
        // A disc 12 pixels wide, set 2 pixels in from the edges of the 16 logical pixels.
        pintor.drawEllipse(QRectF(2, 2, 12, 12));
        pintor.end();
        icone.addPixmap(p);
    }
    return icone;
}

// The key of the last folder used. The constructor reads it and lembrarEscolhas writes it.
QString chavePasta()
{
    return QStringLiteral("geracao/ultimaPasta");
}

// The choices of the last run, beside the folder, in the program's one settings place.
QString chaveTipo()
{
    return QStringLiteral("geracao/tipo");
}
QString chaveMes()
{
    return QStringLiteral("geracao/mes");
}
QString chaveEntidade()
{
    return QStringLiteral("geracao/entidade");
}

// The idle texts of the two progress labels. emRepouso and fimDaExecucao put them back.
const char* const kArquivoAtual = "Arquivo Atual";
const char* const kRegistroAtual = "Registro Atual";

} // namespace

TFrmGeraMirva::TFrmGeraMirva(TDM& dm, TDMArqs& arqs, QWidget* parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_arqs(arqs)
    , m_execucao(std::make_unique<ExecucaoGeracao>(dm, arqs, *this))
{
    setWindowTitle(QStringLiteral("Geração dos Arquivos TXT"));
    auto* raiz = new QVBoxLayout(this);
    Abas = new QTabWidget(this);
    raiz->addWidget(Abas);

    // ---- "Geração de Arquivos", scrolled on a screen too small for it
    auto* rolagem = new QScrollArea;
    // With a resizable widget the tab fills the area, and scroll bars appear only when the window
    // is smaller than the form.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* aba1 = new QWidget;
    rolagem->setWidget(aba1);
    auto* l1 = new QVBoxLayout(aba1);
    auto* titulo = new QLabel(QStringLiteral("   GERAÇÃO DOS ARQUIVOS TXT"), aba1);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    l1->addWidget(titulo);

    auto* form = new QFormLayout;
    ComboTipo = new QComboBox(aba1);
    ComboTipo->addItems({QStringLiteral("PPA - LDO - LOA"), QStringLiteral("BALANCETES"), QStringLiteral("FOLHA")});
    // No type is chosen at the start, and confirmar refuses index -1.
    ComboTipo->setCurrentIndex(-1);
    ComboMes = new QComboBox(aba1);
    ComboMes->addItems(mesesDeReferencia());
    ComboMes->setCurrentIndex(-1);
    // The month stays off until a type that needs one is chosen.
    ComboMes->setEnabled(false);
    comboEntidade = new QComboBox(aba1);
    EdCaminho = new QLineEdit(aba1);
    BtnCaminho = new QToolButton(aba1);
    BtnCaminho->setText(QStringLiteral("..."));
    BtnCaminho->setToolTip(QStringLiteral("Selecione o caminho para Geração dos TXTs"));
    auto* linhaCaminho = new QHBoxLayout;
    linhaCaminho->addWidget(EdCaminho);
    linhaCaminho->addWidget(BtnCaminho);
    form->addRow(QStringLiteral("Tipo de Arquivos"), ComboTipo);
    form->addRow(QStringLiteral("Mês de Referência"), ComboMes);
    form->addRow(QStringLiteral("Entidade"), comboEntidade);
    form->addRow(QStringLiteral("Caminho de Geração dos Arquivos"), linhaCaminho);
    l1->addLayout(form);

    auto* botoes = new QHBoxLayout;
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), aba1);
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), aba1);
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), aba1);
    BtnCancel->setEnabled(false);
    LabSituacao = new QLabel(aba1);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    botoes->addSpacing(12);
    botoes->addWidget(LabSituacao);
    botoes->addStretch();
    botoes->addWidget(BtnSair);
    l1->addLayout(botoes);

    lstArqs = new QTreeWidget(aba1);
    lstArqs->setRootIsDecorated(false);
    lstArqs->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Linhas"), QStringLiteral("Data"),
                              QStringLiteral("Tamanho"), QStringLiteral("Status")});
    lstArqs->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstArqs->setMinimumHeight(120);
    // A stretch factor of 1 gives the file list all the spare height.
    l1->addWidget(lstArqs, 1);

    auto* legenda = new QHBoxLayout;
    const std::pair<EstadoArquivo, const char*> estados[] = {{EstadoArquivo::ComErros, "Dados incorretos"},
                                                             {EstadoArquivo::Sucesso, "Com Sucesso"},
                                                             {EstadoArquivo::ComAdvertencia, "Com Advertência"},
                                                             {EstadoArquivo::Preenchendo, "Sendo Preenchido"},
                                                             {EstadoArquivo::SemInformacao, "Nenhuma Informação"}};
    for (const auto& [estado, texto] : estados) {
        auto* icone = new QLabel(aba1);
        // The pixmap is drawn at this window's pixel ratio so the legend matches the icons in the
        // list.
        icone->setPixmap(iconeEstado(estado).pixmap(QSize(16, 16), devicePixelRatioF()));
        legenda->addWidget(icone);
        legenda->addWidget(new QLabel(QString::fromUtf8(texto), aba1));
        legenda->addSpacing(12);
    }
    legenda->addStretch();
    LabContaErros = new QLabel(QStringLiteral("..."), aba1);
    legenda->addWidget(LabContaErros);
    l1->addLayout(legenda);

    // Each label above its bar, never beside it: a long file name must not push the bars about.
    LabArqATU = new QLabel(aba1);
    LabRegAtu = new QLabel(aba1);
    for (QLabel* rotulo : {LabArqATU, LabRegAtu})
        rotulo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ProgTotal = new QProgressBar(aba1);
    ProgParcial = new QProgressBar(aba1);
    l1->addWidget(LabArqATU);
    l1->addWidget(ProgTotal);
    l1->addWidget(LabRegAtu);
    l1->addWidget(ProgParcial);
    Abas->addTab(rolagem, QStringLiteral("Geração de Arquivos"));

    // ---- "Log de Erros"
    auto* aba2 = new QWidget;
    auto* l2 = new QVBoxLayout(aba2);
    m_modeloLog = new ModeloLog(this);
    GridLog = new QTableView(aba2);
    GridLog->setModel(m_modeloLog);
    GridLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLog->setSelectionMode(QAbstractItemView::SingleSelection);
    GridLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The description column takes up the width that the other columns leave.
    GridLog->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    l2->addWidget(GridLog, 2);
    auto* detalhes = new QHBoxLayout;
    auto* grupoProblema = new QGroupBox(QStringLiteral("Detalhe do Erro"), aba2);
    auto* grupoSolucao = new QGroupBox(QStringLiteral("Solução"), aba2);
    MemoProblema = new QPlainTextEdit(grupoProblema);
    MemoSolucao = new QPlainTextEdit(grupoSolucao);
    MemoProblema->setReadOnly(true);
    MemoSolucao->setReadOnly(true);
    (new QVBoxLayout(grupoProblema))->addWidget(MemoProblema);
    (new QVBoxLayout(grupoSolucao))->addWidget(MemoSolucao);
    detalhes->addWidget(grupoProblema);
    detalhes->addWidget(grupoSolucao);
    l2->addLayout(detalhes, 1);
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), aba2);
    BtnPdf = new QPushButton(QStringLiteral("Salvar &PDF"), aba2);
    BtnPdf->setToolTip(QStringLiteral("Grava o relatório de erros num arquivo PDF"));
    auto* linhaImprimir = new QHBoxLayout;
    linhaImprimir->addStretch();
    linhaImprimir->addWidget(BtnPdf);
    linhaImprimir->addWidget(BtnImprimir);
    l2->addLayout(linhaImprimir);
    Abas->addTab(aba2, QStringLiteral("Log de Erros"));

    m_relogioProgresso = new QTimer(this);
    // The run's counters are polled rather than pushed: each 50 ms tick reads them in
    // atualizarProgresso, about twenty times a second.
    m_relogioProgresso->setInterval(50);
    connect(m_relogioProgresso, &QTimer::timeout, this, &TFrmGeraMirva::atualizarProgresso);

    connect(ComboTipo, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Indexes 1 (BALANCETES) and 2 (FOLHA) need a month, and 0 (PPA - LDO - LOA) does not. The
        // bars are reset only when no run is going.
        ComboMes->setEnabled(i == 1 || i == 2);
        if (!m_emExecucao)
            emRepouso();
    });
    connect(BtnCaminho, &QToolButton::clicked, this, &TFrmGeraMirva::escolherPasta);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmGeraMirva::confirmar);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmGeraMirva::cancelar);
    connect(BtnSair, &QPushButton::clicked, this, &TFrmGeraMirva::fecharJanela);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmGeraMirva::imprimir);
    connect(BtnPdf, &QPushButton::clicked, this, &TFrmGeraMirva::salvarPdf);
    connect(GridLog->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TFrmGeraMirva::mostrarDetalhe);
    // After each reset the connection is made again with Qt::UniqueConnection, which adds nothing
    // when it already exists. The detail boxes are also redrawn, because the log under the current
    // row has changed.
    connect(m_modeloLog, &QAbstractItemModel::modelReset, this, [this] {
        connect(GridLog->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &TFrmGeraMirva::mostrarDetalhe, Qt::UniqueConnection);
        mostrarDetalhe();
    });
    connect(Abas, &QTabWidget::currentChanged, this, [this](int aba) {
        // Opening the log tab selects the first entry so the detail boxes are not empty.
        if (aba == 1 && m_modeloLog->rowCount({}) > 0)
            GridLog->setCurrentIndex(m_modeloLog->index(0, 0));
    });
    // Enter and the arrows move through the choices; Esc cancels a run, or closes the idle dialog
    // (only one of the two buttons is enabled at a time), and leaves an open drop-down list alone.
    new TeclasEntrada(this, BtnCancel, BtnSair);

    // The entities must be listed before restaurarEscolhas, which looks an entity up by its code.
    // Restoring the type fires the handler above, which turns the month on or off.
    emRepouso();
    EdCaminho->setText(QSettings().value(chavePasta()).toString());
    preencherEntidades();
    restaurarEscolhas();
    Abas->setCurrentIndex(0);
    ComboTipo->setFocus();
}

TFrmGeraMirva::~TFrmGeraMirva()
{
    // A run still going (the program is ending) stops before the dialog it reports to goes.
    m_execucao.reset();
}

void TFrmGeraMirva::preencherEntidades()
{
    for (const ItemEntidade& e : entidadesOferecidas(m_dm.Conexao))
        comboEntidade->addItem(e.texto, e.codigo);
    // No entity is chosen until the user picks one or restaurarEscolhas finds the stored one.
    comboEntidade->setCurrentIndex(-1);
}

void TFrmGeraMirva::restaurarEscolhas()
{
    const QSettings cfg;
    const int tipo = cfg.value(chaveTipo(), -1).toInt();
    // A stored index is used only when it is within range, so a value that no longer fits is
    // ignored. The default of -1 leaves the choice empty.
    if (tipo >= 0 && tipo < ComboTipo->count())
        ComboTipo->setCurrentIndex(tipo);
    const int mes = cfg.value(chaveMes(), -1).toInt();
    if (mes >= 0 && mes < ComboMes->count())
        ComboMes->setCurrentIndex(mes);
    if (cfg.contains(chaveEntidade()))
        comboEntidade->setCurrentIndex(comboEntidade->findData(cfg.value(chaveEntidade()).toInt()));
}

void TFrmGeraMirva::lembrarEscolhas()
{
    QSettings cfg;
    cfg.setValue(chavePasta(), EdCaminho->text());
    cfg.setValue(chaveTipo(), ComboTipo->currentIndex());
    // The month is stored only when one is chosen, so a LOA run keeps the month stored before it.
    if (ComboMes->currentIndex() >= 0)
        cfg.setValue(chaveMes(), ComboMes->currentIndex());
    // The entity is stored by its code, not by its index, so it is still found when the list order
    // changes.
    cfg.setValue(chaveEntidade(), comboEntidade->currentData().toInt());
}

void TFrmGeraMirva::escolherPasta()
{
    // The unique_ptr deletes the dialog after exec.
    const std::unique_ptr<QFileDialog> dlg(
        novaEscolhaPasta(this, QStringLiteral("Selecione o caminho para Geração dos TXTs"), EdCaminho->text()));
    if (dlg->exec() == QDialog::Accepted && !dlg->selectedFiles().isEmpty())
        EdCaminho->setText(QDir::toNativeSeparators(dlg->selectedFiles().first()) + QDir::separator());
}

void TFrmGeraMirva::habilitarEscolhas(bool habilitar)
{
    // All the choice widgets switch together. Cancel takes the opposite state, so only one of
    // Cancel and Sair is enabled at a time.
    for (QWidget* w : std::initializer_list<QWidget*>{BtnOk, BtnSair, ComboTipo, comboEntidade, EdCaminho, BtnCaminho,
                                                      BtnImprimir, BtnPdf})
        w->setEnabled(habilitar);
    // The month follows the same rule as in the type handler: it is on only for types 1 and 2.
    ComboMes->setEnabled(habilitar && (ComboTipo->currentIndex() == 1 || ComboTipo->currentIndex() == 2));
    BtnCancel->setEnabled(!habilitar);
}

void TFrmGeraMirva::emRepouso()
{
    LabArqATU->setText(QString::fromUtf8(kArquivoAtual));
    LabRegAtu->setText(QString::fromUtf8(kRegistroAtual));
    // A range of 0 to 1 at value 0 shows an empty bar, where a range of 0 to 0 would show a busy
    // bar.
    ProgTotal->setRange(0, 1);
    ProgTotal->setValue(0);
    ProgParcial->setRange(0, 1);
    ProgParcial->setValue(0);
    LabSituacao->clear();
}

void TFrmGeraMirva::confirmar()
{
    if (m_emExecucao)
        return;
    // Shows the message and puts the focus on the field at fault. The calls below return its void
    // result to end confirmar.
    auto recusar = [](const QString& texto, QWidget* foco) {
        ShowMessage(texto);
        foco->setFocus();
    };
    if (ComboTipo->currentIndex() < 0)
        return recusar(QStringLiteral("Informe o \"Tipo de Geração\"!!!"), ComboTipo);
    // Follows the order of ComboTipo: 0 gives LOA, 1 gives MENSAL and 2 gives FOLHA. The index is
    // at least 0 here.
    static const char* const tipos[] = {"LOA", "MENSAL", "FOLHA"};
    const QString tipoArq = QString::fromLatin1(tipos[ComboTipo->currentIndex()]);
    if (tipoArq != u"LOA" && ComboMes->currentIndex() < 0)
        return recusar(QStringLiteral("Informe o \"Mês de Referência\"!!!"), ComboMes);
    if (comboEntidade->currentIndex() < 0)
        return recusar(QStringLiteral("Informe a Entidade!!!"), comboEntidade);
    const int entidade = comboEntidade->currentData().toInt();
    const QString caminho = EdCaminho->text();
    if (caminho.trimmed().isEmpty())
        return recusar(QStringLiteral("Informe o caminho de Geração dos Arquivos!!!"), EdCaminho);
    if (!QDir(caminho).exists())
        return recusar(QStringLiteral("Caminho selecionado não é válido!!!"), EdCaminho);
    // Ensures a final separator, so D:/saida becomes D:/saida plus the native separator, while
    // D:/saida/ is kept as it is.
    const QString pathTxt =
        caminho.endsWith(u'/') || caminho.endsWith(QDir::separator()) ? caminho : caminho + QDir::separator();
    // The choices are saved before the run starts, whatever its outcome.
    lembrarEscolhas();

    habilitarEscolhas(false);
    emRepouso();
    LabContaErros->setText(QStringLiteral("..."));
    m_itemAtual = nullptr;
    // From here on, m_emExecucao blocks a second confirmar, makes closeEvent ask before closing
    // and keeps the type handler from resetting the bars.
    m_emExecucao = true;
    m_fecharAoParar = false;
    // The entity and month are captured now, so the report and the PDF name describe this run even
    // if the combos change later.
    m_entidadeDoLog = comboEntidade->currentText();
    m_codigoEntidadeDoLog = entidade;
    // A LOA run has no month and stores an empty one.
    m_mesDoLog = tipoArq == u"LOA" ? QString() : ComboMes->currentText();
    Q_EMIT execucao(true);
    m_modeloLog->definir({});
    m_relogioProgresso->start();
    m_execucao->iniciar(
        tipoArq, entidade, pathTxt, m_mesDoLog,
        [this](ResultadoGeracao resultado, std::exception_ptr falha) { fimDaExecucao(resultado, falha); });
}

void TFrmGeraMirva::fimDaExecucao(ResultadoGeracao resultado, std::exception_ptr falha)
{
    m_relogioProgresso->stop();
    m_modeloLog->definir(m_arqs.CdsLog);
    // The count is shown only when there are errors. Otherwise the label keeps the "..." that
    // confirmar set.
    if (m_arqs.ErrosGeral > 0)
        LabContaErros->setText(TDMArqs::textoContaErros(m_arqs.ErrosGeral));
    if (falha) {
        // A failure ends the run through the application's handler; the controls come back all the same.
        AppException(falha);
    } else if (resultado == ResultadoGeracao::Gerado && m_arqs.ErrosGeral > 0) {
        Abas->setCurrentIndex(1);
    }
    if (lstArqs->topLevelItemCount() > 0)
        lstArqs->scrollToItem(lstArqs->topLevelItem(0));
    LabArqATU->setText(QString::fromUtf8(kArquivoAtual));
    LabRegAtu->setText(QString::fromUtf8(kRegistroAtual));
    // A run counts as cancelled when it reports Cancelado or when a cancel was requested, even if
    // it reported another result.
    const bool cancelada = resultado == ResultadoGeracao::Cancelado || m_execucao->cancelamentoPedido();
    // The full bar is shown only after a clean completion. Any other end resets to idle, and a
    // cancel also says so.
    if (resultado == ResultadoGeracao::Gerado && !falha && !cancelada) {
        ProgParcial->setRange(0, 1);
        ProgParcial->setValue(1);
    } else {
        emRepouso();
        if (cancelada)
            LabSituacao->setText(QStringLiteral("Geração cancelada"));
    }
    habilitarEscolhas(true);
    m_emExecucao = false;
    m_itemAtual = nullptr;
    Q_EMIT execucao(false);
    if (m_modeloLog->rowCount({}) > 0)
        GridLog->setCurrentIndex(m_modeloLog->index(0, 0));
    if (cancelada)
        BtnOk->setFocus();
    // A close that was put off in closeEvent happens here. m_emExecucao is now false, so
    // closeEvent accepts it.
    if (m_fecharAoParar)
        fecharJanela();
}

void TFrmGeraMirva::cancelar()
{
    // Does nothing when idle.
    if (!m_emExecucao)
        return;
    // The running statement is interrupted now; the run stops while the message is read.
    m_execucao->cancelar();
    ShowMessage(QStringLiteral("Operação Cancelada pelo Usuário!!!"));
}

void TFrmGeraMirva::interromper()
{
    // Stops the run without the message that cancelar shows, and does nothing when idle.
    if (m_emExecucao)
        m_execucao->cancelar();
}

QString TFrmGeraMirva::nomePdfSugerido() const
{
    // ERROS- plus the first two characters of the month, the last two of MEXER and the entity code
    // padded to four digits. A month starting "03", a MEXER ending "24" and entity 7 give
    // ERROS-0324-0007.pdf.
    const QString nome = QStringLiteral("ERROS-%1%2-%3.pdf")
                             .arg(m_mesDoLog.left(2), m_dm.cliente().MEXER.right(2))
                             .arg(m_codigoEntidadeDoLog, 4, 10, QChar(u'0'));
    // The file goes into the folder now typed in the field, which may differ from the run's
    // folder.
    return QDir(EdCaminho->text()).filePath(nome);
}

void TFrmGeraMirva::imprimir()
{
    // Built from the copied log and the entity and month captured by confirmar.
    const QuadroRelatorio relatorio(
        modeloRelatorioErros(m_modeloLog->entradas(), m_entidadeDoLog, m_mesDoLog, instalacao().fornecedor.nome));
    mostrarPrevia(this, relatorio, nomePdfSugerido());
}

void TFrmGeraMirva::salvarPdf()
{
    const QuadroRelatorio relatorio(
        modeloRelatorioErros(m_modeloLog->entradas(), m_entidadeDoLog, m_mesDoLog, instalacao().fornecedor.nome));
    salvarRelatorioPdf(this, relatorio, nomePdfSugerido());
}

void TFrmGeraMirva::mostrarDetalhe()
{
    const std::vector<EntradaLog>& log = m_modeloLog->entradas();
    const int linha = GridLog->currentIndex().row();
    // When there is no current row, or the row is out of range, the boxes are cleared.
    const bool valida = linha >= 0 && linha < static_cast<int>(log.size());
    MemoProblema->setPlainText(valida ? log[linha].problema : QString());
    MemoSolucao->setPlainText(valida ? log[linha].solucao : QString());
}

void TFrmGeraMirva::fecharJanela()
{
    // Inside an MDI subwindow the subwindow is closed, otherwise this widget is.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void TFrmGeraMirva::closeEvent(QCloseEvent* e)
{
    if (!m_emExecucao) {
        e->accept();
        return;
    }
    // Closing during a run offers to cancel it; the window closes once the run has stopped.
    e->ignore();
    // A close that is already waiting for the run to stop does not ask again.
    if (m_fecharAoParar)
        return;
    if (Perguntar(QStringLiteral("A geração dos arquivos está em andamento. Deseja cancelá-la?"),
                  QStringLiteral("Atenção"))) {
        // The flag is set before the cancel, so fimDaExecucao closes the window once the run ends.
        m_fecharAoParar = true;
        m_execucao->cancelar();
    }
}

// ---- progress of the run

void TFrmGeraMirva::atualizarProgresso()
{
    const int total = m_execucao->totalRegistros();
    if (total < 0) {
        // The file's rows are not counted yet: the bar says it is working.
        ProgParcial->setRange(0, 0);
    } else {
        // A minimum of 1 keeps a file with no rows from getting a busy 0..0 bar. The value is
        // capped at the maximum.
        ProgParcial->setRange(0, std::max(total, 1));
        ProgParcial->setValue(std::min(m_execucao->registrosLidos(), ProgParcial->maximum()));
    }
    // The record label changes only while a file is open.
    if (const int linhas = m_execucao->linhasGravadas(); linhas > 0 && m_itemAtual)
        LabRegAtu->setText(QStringLiteral("Registro %1").arg(linhas));
    if (const int erros = m_execucao->errosEncontrados(); erros > 0)
        LabContaErros->setText(TDMArqs::textoContaErros(erros));
}

void TFrmGeraMirva::inicioGeracao(int totalArquivos)
{
    lstArqs->clear();
    m_itemAtual = nullptr;
    // The total bar counts files. arquivoFechado and arquivoIndisponivel each add one.
    ProgTotal->setRange(0, totalArquivos);
    ProgTotal->setValue(0);
}

void TFrmGeraMirva::arquivoAberto(const LinhaArquivo& linha)
{
    // The new item stays current until arquivoFechado fills its columns and lets it go.
    m_itemAtual = new QTreeWidgetItem(lstArqs, {linha.arquivo});
    m_itemAtual->setIcon(0, iconeEstado(linha.estado));
    lstArqs->scrollToItem(m_itemAtual);
    LabArqATU->setText(QStringLiteral("Gerando o Arquivo \"%1\" ").arg(linha.arquivo));
    LabRegAtu->setText(QStringLiteral("Iniciando Registro... "));
}

void TFrmGeraMirva::arquivoFechado(const LinhaArquivo& linha)
{
    // The file counts toward the total bar even when there is no current item to fill.
    ProgTotal->setValue(ProgTotal->value() + 1);
    if (!m_itemAtual)
        return;
    m_itemAtual->setText(1, linha.linhas);
    m_itemAtual->setText(2, linha.data);
    m_itemAtual->setText(3, linha.tamanho);
    m_itemAtual->setText(4, linha.status);
    m_itemAtual->setIcon(0, iconeEstado(linha.estado));
    // The state is kept as an integer under Qt::UserRole. Unavailable files get -1 there.
    m_itemAtual->setData(0, Qt::UserRole, static_cast<int>(linha.estado));
    m_itemAtual = nullptr;
    ProgParcial->setRange(0, 1);
    ProgParcial->setValue(1);
}

void TFrmGeraMirva::arquivoIndisponivel(const QString& arquivo)
{
    ProgTotal->setValue(ProgTotal->value() + 1);
    auto* item = new QTreeWidgetItem(
        lstArqs, {arquivo, QString(), QString(), QString(), QStringLiteral("NÃO DISPONÍVEL NESTA VERSÃO")});
    // -1 is outside the five states and marks a file that was not generated. Its name and status
    // are greyed.
    item->setData(0, Qt::UserRole, -1);
    item->setForeground(0, QColor(120, 120, 120));
    item->setForeground(4, QColor(120, 120, 120));
}

void TFrmGeraMirva::mostrarLogErros()
{
    // The pre-checks stopped the run: the log is what the user must read now.
    Abas->setCurrentIndex(1);
}
