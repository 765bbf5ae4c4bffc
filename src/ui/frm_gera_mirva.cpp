#include "frm_gera_mirva.h"

#include "consulta.h"
#include "erros.h"
#include "excecoes.h"
#include "instalacao.h"
#include "listas.h"
#include "mensagem.h"
#include "quadro_relatorio.h"
#include "rel_previa.h"
#include "relatorio_erros.h"
#include "tdm.h"
#include "tdmarqs.h"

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
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The log of the run, as the error tab's grid shows it.
class ModeloLog : public QAbstractTableModel {
public:
    explicit ModeloLog(const std::vector<EntradaLog>& log, QObject* pai) : QAbstractTableModel(pai), m_log(log) {}

    int rowCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : static_cast<int>(m_log.size()); }
    int columnCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex& i, int papel) const override
    {
        if (papel != Qt::DisplayRole || i.row() >= static_cast<int>(m_log.size()))
            return {};
        const EntradaLog& e = m_log[i.row()];
        switch (i.column()) {
        case 0: return e.erro;
        case 1: return e.descricao;
        case 2: return e.arquivo;
        case 3: return e.linha;
        case 4: return e.tipo;
        }
        return {};
    }
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override
    {
        static const char* const titulos[] = {"Erro", "Descrição", "Arquivo", "Linha", "Tipo"};
        if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao < 5)
            return QString::fromUtf8(titulos[secao]);
        return QAbstractTableModel::headerData(secao, o, papel);
    }
    // The log grew or was emptied.
    void recarregar()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const std::vector<EntradaLog>& m_log;
};

namespace {

// The five states of a file in the list, as small coloured discs.
QIcon iconeEstado(EstadoArquivo estado)
{
    static const QColor cores[] = {QColor(200, 30, 30), QColor(30, 150, 50), QColor(40, 90, 200), QColor(150, 150, 150),
                                   QColor(230, 170, 0)};
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(cores[static_cast<int>(estado)]);
    pintor.setPen(Qt::NoPen);
    pintor.drawEllipse(2, 2, 12, 12);
    return QIcon(p);
}

QString chavePasta()
{
    return QStringLiteral("geracao/ultimaPasta");
}

} // namespace

TFrmGeraMirva::TFrmGeraMirva(TDM& dm, TDMArqs& arqs, QWidget* parent) : QWidget(parent), m_dm(dm), m_arqs(arqs)
{
    setWindowTitle(QStringLiteral("Geração dos Arquivos TXT"));
    auto* raiz = new QVBoxLayout(this);
    Abas = new QTabWidget(this);
    raiz->addWidget(Abas);

    // ---- "Geração de Arquivos"
    auto* aba1 = new QWidget;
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
    ComboTipo->setCurrentIndex(-1);
    ComboMes = new QComboBox(aba1);
    ComboMes->addItems(mesesDeReferencia());
    ComboMes->setCurrentIndex(-1);
    ComboMes->setEnabled(false);
    comboEntidade = new QComboBox(aba1);
    EdCaminho = new QLineEdit(aba1);
    BtnCaminho = new QToolButton(aba1);
    BtnCaminho->setText(QStringLiteral("..."));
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
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    botoes->addStretch();
    botoes->addWidget(BtnSair);
    l1->addLayout(botoes);

    lstArqs = new QTreeWidget(aba1);
    lstArqs->setRootIsDecorated(false);
    lstArqs->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Linhas"), QStringLiteral("Data"),
                              QStringLiteral("Tamanho"), QStringLiteral("Status")});
    lstArqs->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    l1->addWidget(lstArqs, 1);

    auto* legenda = new QHBoxLayout;
    const std::pair<EstadoArquivo, const char*> estados[] = {{EstadoArquivo::ComErros, "Dados incorretos"},
                                                             {EstadoArquivo::Sucesso, "Com Sucesso"},
                                                             {EstadoArquivo::ComAdvertencia, "Com Advertência"},
                                                             {EstadoArquivo::Preenchendo, "Sendo Preenchido"},
                                                             {EstadoArquivo::SemInformacao, "Nenhuma Informação"}};
    for (const auto& [estado, texto] : estados) {
        auto* icone = new QLabel(aba1);
        icone->setPixmap(iconeEstado(estado).pixmap(16, 16));
        legenda->addWidget(icone);
        legenda->addWidget(new QLabel(QString::fromUtf8(texto), aba1));
        legenda->addSpacing(12);
    }
    legenda->addStretch();
    LabContaErros = new QLabel(QStringLiteral("..."), aba1);
    legenda->addWidget(LabContaErros);
    l1->addLayout(legenda);

    auto* progresso = new QFormLayout;
    LabArqATU = new QLabel(QStringLiteral("Arquivo Atual"), aba1);
    LabRegAtu = new QLabel(QStringLiteral("Registro Atual"), aba1);
    ProgTotal = new QProgressBar(aba1);
    ProgParcial = new QProgressBar(aba1);
    ProgTotal->setValue(0);
    ProgParcial->setValue(0);
    progresso->addRow(LabArqATU, ProgTotal);
    progresso->addRow(LabRegAtu, ProgParcial);
    l1->addLayout(progresso);
    Abas->addTab(aba1, QStringLiteral("Geração de Arquivos"));

    // ---- "Log de Erros"
    auto* aba2 = new QWidget;
    auto* l2 = new QVBoxLayout(aba2);
    m_modeloLog = new ModeloLog(m_arqs.CdsLog, this);
    GridLog = new QTableView(aba2);
    GridLog->setModel(m_modeloLog);
    GridLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLog->setSelectionMode(QAbstractItemView::SingleSelection);
    GridLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    auto* linhaImprimir = new QHBoxLayout;
    linhaImprimir->addStretch();
    linhaImprimir->addWidget(BtnImprimir);
    l2->addLayout(linhaImprimir);
    Abas->addTab(aba2, QStringLiteral("Log de Erros"));

    connect(ComboTipo, &QComboBox::currentIndexChanged, this,
            [this](int i) { ComboMes->setEnabled(i == 1 || i == 2); });
    connect(BtnCaminho, &QToolButton::clicked, this, &TFrmGeraMirva::escolherPasta);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmGeraMirva::confirmar);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmGeraMirva::cancelar);
    connect(BtnSair, &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmGeraMirva::imprimir);
    connect(GridLog->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TFrmGeraMirva::mostrarDetalhe);
    connect(m_modeloLog, &QAbstractItemModel::modelReset, this, [this] {
        connect(GridLog->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &TFrmGeraMirva::mostrarDetalhe, Qt::UniqueConnection);
    });
    connect(Abas, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba == 1 && m_modeloLog->rowCount({}) > 0)
            GridLog->setCurrentIndex(m_modeloLog->index(0, 0));
    });
    // Only one of "Cancelar" and "Sair" is enabled at a time: Esc cancels a run, or closes the idle dialog.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        if (BtnCancel->isEnabled())
            BtnCancel->click();
        else if (BtnSair->isEnabled())
            BtnSair->click();
    });

    EdCaminho->setText(QSettings().value(chavePasta()).toString());
    preencherEntidades();
    Abas->setCurrentIndex(0);
}

TFrmGeraMirva::~TFrmGeraMirva()
{
    m_arqs.setObservador(nullptr);
}

void TFrmGeraMirva::preencherEntidades()
{
    for (const ItemEntidade& e : entidadesOferecidas(m_dm.Conexao))
        comboEntidade->addItem(e.texto, e.codigo);
    comboEntidade->setCurrentIndex(-1);
}

void TFrmGeraMirva::escolherPasta()
{
    QFileDialog dlg(this, QStringLiteral("Selecione o caminho para Geração dos TXTs"), EdCaminho->text());
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("&Confirmar"));
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Cancela&r"));
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        EdCaminho->setText(QDir::toNativeSeparators(dlg.selectedFiles().first()) + QDir::separator());
}

void TFrmGeraMirva::habilitarEscolhas(bool habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{BtnOk, BtnSair, ComboTipo, comboEntidade, EdCaminho, BtnCaminho})
        w->setEnabled(habilitar);
    ComboMes->setEnabled(habilitar && (ComboTipo->currentIndex() == 1 || ComboTipo->currentIndex() == 2));
    BtnCancel->setEnabled(!habilitar);
}

void TFrmGeraMirva::confirmar()
{
    auto recusar = [](const QString& texto, QWidget* foco) {
        ShowMessage(texto);
        foco->setFocus();
    };
    if (ComboTipo->currentIndex() < 0)
        return recusar(QStringLiteral("Informe o \"Tipo de Geração\"!!!"), ComboTipo);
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
    const QString pathTxt =
        caminho.endsWith(u'/') || caminho.endsWith(QDir::separator()) ? caminho : caminho + QDir::separator();
    QSettings().setValue(chavePasta(), caminho);

    habilitarEscolhas(false);
    LabContaErros->setText(QStringLiteral("..."));
    m_emExecucao = true;
    Q_EMIT execucao(true);
    m_arqs.setObservador(this);
    m_modeloLog->recarregar();
    try {
        m_arqs.Gera_arquivos(tipoArq, entidade, pathTxt, tipoArq == u"LOA" ? QString() : ComboMes->currentText());
        if (m_arqs.ErrosGeral > 0)
            Abas->setCurrentIndex(1);
    } catch (...) {
        // A failure ends the run through the application's handler; the controls come back all the same.
        m_modeloLog->recarregar();
        AppException(std::current_exception());
    }
    m_arqs.setObservador(nullptr);
    m_modeloLog->recarregar();
    if (lstArqs->topLevelItemCount() > 0)
        lstArqs->scrollToItem(lstArqs->topLevelItem(0));
    habilitarEscolhas(true);
    m_emExecucao = false;
    Q_EMIT execucao(false);
    if (m_modeloLog->rowCount({}) > 0)
        GridLog->setCurrentIndex(m_modeloLog->index(0, 0));
}

void TFrmGeraMirva::cancelar()
{
    if (!m_emExecucao)
        return;
    QCoreApplication::processEvents();
    m_arqs.Cancelar();
    ShowMessage(QStringLiteral("Operação Cancelada pelo Usuário!!!"));
}

void TFrmGeraMirva::imprimir()
{
    const QString mes = ComboMes->isEnabled() ? ComboMes->currentText() : QString();
    const QuadroRelatorio relatorio(
        modeloRelatorioErros(m_arqs.CdsLog, comboEntidade->currentText(), mes, instalacao().fornecedor.nome));
    // "ERROS-0317-0001.pdf" in the output folder: the month, the exercise and the entity of the run.
    const QString nome = QStringLiteral("ERROS-%1%2-%3.pdf")
                             .arg(mes.left(2), m_arqs.Exerc.right(2))
                             .arg(comboEntidade->currentData().toInt(), 4, 10, QChar(u'0'));
    mostrarPrevia(this, relatorio, QDir(EdCaminho->text()).filePath(nome));
}

void TFrmGeraMirva::mostrarDetalhe()
{
    const int linha = GridLog->currentIndex().row();
    const bool valida = linha >= 0 && linha < static_cast<int>(m_arqs.CdsLog.size());
    MemoProblema->setPlainText(valida ? m_arqs.CdsLog[linha].problema : QString());
    MemoSolucao->setPlainText(valida ? m_arqs.CdsLog[linha].solucao : QString());
}

void TFrmGeraMirva::closeEvent(QCloseEvent* e)
{
    // A run in progress is cancelled with "Cancelar", never by closing its window.
    if (m_emExecucao)
        e->ignore();
    else
        e->accept();
}

// ---- progress of the run

void TFrmGeraMirva::inicioGeracao(int totalArquivos)
{
    lstArqs->clear();
    m_itemAtual = nullptr;
    ProgTotal->setRange(0, totalArquivos);
    ProgTotal->setValue(0);
}

void TFrmGeraMirva::arquivoAberto(const LinhaArquivo& linha)
{
    ProgParcial->setValue(0);
    ProgTotal->setValue(ProgTotal->value() + 1);
    m_itemAtual = new QTreeWidgetItem(lstArqs, {linha.arquivo});
    m_itemAtual->setIcon(0, iconeEstado(linha.estado));
    lstArqs->scrollToItem(m_itemAtual);
    LabArqATU->setText(QStringLiteral("Gerando o Arquivo \"%1\" ").arg(linha.arquivo));
    LabRegAtu->setText(QStringLiteral("Iniciando Registro... "));
    m_linhasAtuais = 0;
}

void TFrmGeraMirva::totalRegistros(int total)
{
    ProgParcial->setRange(0, std::max(total, 1));
    ProgParcial->setValue(0);
}

void TFrmGeraMirva::linhaGravada(int qtdLinha)
{
    m_linhasAtuais = qtdLinha;
}

void TFrmGeraMirva::arquivoFechado(const LinhaArquivo& linha)
{
    if (!m_itemAtual)
        return;
    m_itemAtual->setText(1, linha.linhas);
    m_itemAtual->setText(2, linha.data);
    m_itemAtual->setText(3, linha.tamanho);
    m_itemAtual->setText(4, linha.status);
    m_itemAtual->setIcon(0, iconeEstado(linha.estado));
    m_itemAtual->setData(0, Qt::UserRole, static_cast<int>(linha.estado));
    ProgParcial->setValue(ProgParcial->maximum());
}

void TFrmGeraMirva::arquivoIndisponivel(const QString& arquivo)
{
    ProgTotal->setValue(ProgTotal->value() + 1);
    auto* item = new QTreeWidgetItem(
        lstArqs, {arquivo, QString(), QString(), QString(), QStringLiteral("NÃO DISPONÍVEL NESTA VERSÃO")});
    item->setData(0, Qt::UserRole, -1);
    item->setForeground(0, QColor(120, 120, 120));
    item->setForeground(4, QColor(120, 120, 120));
}

void TFrmGeraMirva::entradaLog(const EntradaLog&, const QString& textoContaErros)
{
    if (m_arqs.ErrosGeral > 0) {
        LabContaErros->setText(textoContaErros);
        LabContaErros->repaint();
    }
}

void TFrmGeraMirva::mostrarLogErros()
{
    m_modeloLog->recarregar();
    Abas->setCurrentIndex(1);
}

void TFrmGeraMirva::pulso()
{
    ProgParcial->setValue(std::min(m_linhasAtuais, ProgParcial->maximum()));
    if (m_linhasAtuais > 0)
        LabRegAtu->setText(QStringLiteral("Registro %1").arg(m_linhasAtuais));
    QCoreApplication::processEvents();
}
