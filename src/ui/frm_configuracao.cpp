/*
 * A settings dialog edits the codes that link the system's records to the ones kept by m_cfg,
 * across five tabs built in the constructor before anything is loaded. Each grid tab keeps a QList
 * of records (m_entidades, m_unidades, m_deducoes, m_extras, m_restos) whose positions match the
 * rows of its ModeloGrade. Typing into an editable cell reaches the model's gravar callback and a
 * gravarCelula method, which checks the text, writes it through tentarGravar and then re-reads
 * that one row so the grid shows what was stored. F2 and F3 on a grid open pick lists through
 * eventFilter. The Responsáveis tab pairs a read-only list with a record form, and the m_editando
 * flag decides whether the form's rules run, whether moving in the list refills the form, and
 * whether the window may close.
 */
#include "frm_configuracao.h"

#include "campo_data.h"
#include "configuracao.h"
#include "erros.h"
#include "formato.h"
#include "funcoes.h"
#include "lista_codigos.h"
#include "mensagem.h"
#include "modelo_grade.h"
#include "modos_janela.h"
#include "municipios.h"
#include "pesquisas.h"
#include "tdm.h"
#include "teclas_entrada.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Column positions of the UG grid, in the order linhaUg fills the cells; UgCodigo (2) is the only
// column gravarCelulaUg saves.
enum ColunasUg { UgEmpresa, UgNome, UgCodigo };
// Column positions of the executing units' grid; UniCodigo (2) and UniTipo (3) are the two columns
// gravarCelulaUniExec saves.
enum ColunasUniExec { UniCodlo, UniNome, UniCodigo, UniTipo };
// Column positions of the extra grid; ExSubtipo (5) and ExSeq (6) are the only columns
// gravarCelulaExtra saves.
enum ColunasExtra { ExEntidade, ExFicha, ExPlano, ExDescricao, ExTipo, ExSubtipo, ExSeq };
// Only the last column of the remainders grid is named, because it is the only one saved; it is
// the eighth cell of linhaResto, so its position is 7.
enum ColunasResto { ReValorOriginal = 7 };

// A missing value gives an empty cell rather than a formatted zero.
QString valorOuVazio(const std::optional<Decimal>& v)
{
    return v ? Formato::valor(*v) : QString();
}

// The row key is the company number, and the cells follow the ColunasUg order.
ModeloGrade::Linha linhaUg(const EntidadeTribunal& e)
{
    return {e.empresa, {QString::number(e.empresa), e.nome, e.codaudesp}};
}

// The unit's codlo is the key; a unit with no codtce shows an empty Tipo cell.
ModeloGrade::Linha linhaUniExec(const UnidadeTribunal& u)
{
    return {u.codlo,
            {QString::number(u.codlo), u.nome, u.codaudesp, u.codtce ? QString::number(*u.codtce) : QString()}};
}

// The deduction's id is the row key; the value cell is empty when no value is stored.
ModeloGrade::Linha linhaDed(const DeducaoTribunal& d)
{
    return {d.id, {d.codreRef, d.descricao, valorOuVazio(d.valor), d.codTce}};
}

// An extra is named by both its entity and its extra number, so the key is a two-item
// QVariantList; releExtra looks the row up by the same pair.
ModeloGrade::Linha linhaExtra(const ExtraTribunal& x)
{
    return {QVariantList{x.empresa, x.extra},
            {QString::number(x.empresa), QString::number(x.extra), x.balcoTce, x.descricao, x.tipoTce, x.subtipoTce,
             x.seqTce}};
}

// Keyed by pkemp, with eight cells; the previous unit and the original value are empty when
// absent.
ModeloGrade::Linha linhaResto(const RestoTribunal& r)
{
    return {r.pkemp,
            {QString::number(r.nempg), QString::number(r.ano), r.codloAnt ? QString::number(*r.codloAnt) : QString(),
             r.cfproAnt, r.catecAnt, QString::number(r.ficha), Formato::valor(r.vadem), valorOuVazio(r.vaoriginal)}};
}

// The three responsibility flags are shown as "S" or "N".
ModeloGrade::Linha linhaResp(const Responsavel& p)
{
    auto sn = [](bool v) { return v ? QStringLiteral("S") : QStringLiteral("N"); };
    return {p.codigo, {p.nome, p.tipoResp, p.cargo, sn(p.respEmp), sn(p.respLiq), sn(p.respPag)}};
}

// Builds every grid the same way. Single-row selection lets each handler take currentIndex().row()
// as the one record it acts on.
QTableView* novaGrade(QWidget* pai, ModeloGrade* modelo)
{
    auto* g = new QTableView(pai);
    g->setModel(modelo);
    g->setItemDelegate(new DelegadoGrade(g));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // F2 belongs to the pick lists: a cell is edited by typing into it or by a double click.
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// The dialog heading is the label's font made bold and 3 points larger.
QLabel* titulo(const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    l->setFont(f);
    return l;
}

// The digits typed into a masked field, or nothing when only the mask is there.
QString mascarado(const QLineEdit* e)
{
    // For an untouched CPF field, text() still holds the mask's dots and dash. Checking the digits
    // makes it count as empty instead of storing that punctuation.
    return Peganumero(e->text()).isEmpty() ? QString() : e->text();
}

void selecionarItem(QComboBox* c, std::optional<int> numero)
{
    // Items are counted from 1 and indexes from 0. With 5 items, 3 selects index 2; 0, 6 or no
    // value clears the selection (index -1).
    c->setCurrentIndex(numero && *numero >= 1 && *numero <= c->count() ? *numero - 1 : -1);
}

std::optional<int> numeroDoItem(const QComboBox* c)
{
    // Inverse of selecionarItem: index 2 gives 3, and no selection gives no value.
    return c->currentIndex() < 0 ? std::nullopt : std::optional<int>(c->currentIndex() + 1);
}

QString textoDoItem(const QComboBox* c)
{
    // No selection gives an empty string, so an emptied list is stored as blank.
    return c->currentIndex() < 0 ? QString() : c->currentText();
}

// A write whose failure is told to the user: true when it landed.
bool tentarGravar(const std::function<void()>& escrita)
{
    // Every exception is caught, not only standard ones. Its text goes to the user and the caller
    // gets false, so it can re-read the row.
    try {
        escrita();
        return true;
    } catch (...) {
        uniMENSAGEM(QStringLiteral("Erro ao Gravar: ") + textoDaFalha(std::current_exception()), TipoMensagem::Erro);
        return false;
    }
}

// Each item is named by the entity and carries its company number as the code. The list starts
// with nothing chosen.
void preencherEntidades(ListaCodigos* lista, const QList<EntidadeTribunal>& entidades)
{
    lista->clear();
    for (const EntidadeTribunal& e : entidades)
        lista->adicionar(e.nome, e.empresa);
    lista->setCurrentIndex(-1);
}

} // namespace

TFrmConfiguracao::~TFrmConfiguracao() = default;

// m_cfg works over the same connection the data module holds, which the responsible-people reads
// and writes also use.
TFrmConfiguracao::TFrmConfiguracao(TDM& dm, QWidget* pai) : QDialog(pai), m_dm(dm), m_cfg(dm.Conexao)
{
    setWindowTitle(GetBuildInfo(u"TRELM GO"));
    auto* layout = new QVBoxLayout(this);
    Titulo = titulo(QStringLiteral("   CONFIGURAÇÕES"), this);
    layout->addWidget(Titulo);
    Abas = new QTabWidget(this);
    Abas->addTab(criarGeral(), QStringLiteral("Geral"));
    Abas->addTab(criarDeducao(), QStringLiteral("Receita de Dedução"));
    Abas->addTab(criarExtra(), QStringLiteral("Tipo de Extra-Orçamentária"));
    Abas->addTab(criarResponsaveis(), QStringLiteral("Responsáveis"));
    Abas->addTab(criarRestos(), QStringLiteral("Restos à Pagar"));
    layout->addWidget(Abas, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    BtnSair->setAutoDefault(false);
    rodape->addWidget(BtnSair);
    layout->addLayout(rodape);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    // BtnCancel already exists here, because criarResponsaveis ran during the addTab calls above.
    new TeclasEntrada(this, BtnCancel, BtnSair);
    resize(1000, 680);

    // The whole window starts disabled, so the record form stays read-only until editar enables
    // it.
    desabilita(this);
    // carregarEntidades selects the first UG and loads its units, so the Geral tab opens filled.
    carregarMunicipios();
    carregarEntidades();
    // The entities are read once and put into all three filter lists.
    const QList<EntidadeTribunal> lista = m_cfg.entidades();
    for (ListaCodigos* l : {ComboEntidadeExtra, ComboEntidadeResp, ComboEntidadeResto})
        preencherEntidades(l, lista);
    // Deductions have no loader of their own: they are read only here, and afterwards one row at a
    // time through releDed.
    m_deducoes = m_cfg.deducoes();
    QList<ModeloGrade::Linha> linhas;
    for (const DeducaoTribunal& d : std::as_const(m_deducoes))
        linhas << linhaDed(d);
    m_ded->definirLinhas(linhas);
    carregarExtras();
    carregarRestos();
    // The client's own entity is preselected for the responsible people, when m_cfg knows it,
    // before their list is loaded.
    if (const auto empresa = m_cfg.entidadeDoCliente())
        ComboEntidadeResp->selecionarCodigo(*empresa);
    carregarResponsaveis();
    Abas->setCurrentIndex(0);
    // Index 1 of the inner tabs is the listing; index 0 is the Cadastro form.
    AbasResp->setCurrentIndex(1);

    // The lists are connected only after the first loads, so the preselection above does not load
    // the responsible people a second time.
    connect(ComboEntidadeExtra, &QComboBox::currentIndexChanged, this, &TFrmConfiguracao::carregarExtras);
    connect(ComboEntidadeResto, &QComboBox::currentIndexChanged, this, &TFrmConfiguracao::carregarRestos);
    // A lambda is used so the index the signal sends is dropped; no record is preferred and the
    // first row is selected.
    connect(ComboEntidadeResp, &QComboBox::currentIndexChanged, this, [this] { carregarResponsaveis(); });
}

// ---- the tabs --------------------------------------------------------------------------------

QWidget* TFrmConfiguracao::criarGeral()
{
    auto* aba = new QWidget;
    auto* layout = new QVBoxLayout(aba);
    auto* linha = new QHBoxLayout;
    ComboMunicipio = new QComboBox(aba);
    ComboMunicipio->setMinimumWidth(320);
    // Chosen in any mode: the client record is edited in place.
    vincularPesquisa(ComboMunicipio, QStringLiteral("COD_MUNIC"));
    // Tagged 99, like each of the three entity filter lists.
    definirTag(ComboMunicipio, 99);
    linha->addWidget(new QLabel(QStringLiteral("Código do Município"), aba));
    linha->addWidget(ComboMunicipio);
    linha->addStretch();
    layout->addLayout(linha);
    // activated fires only on a choice made by the user, so setCurrentIndex in carregarMunicipios
    // never writes a code.
    connect(ComboMunicipio, &QComboBox::activated, this, &TFrmConfiguracao::escolherMunicipio);

    auto* ug = new QGroupBox(QStringLiteral("Classificação de Unidade Gestora"), aba);
    auto* lu = new QVBoxLayout(ug);
    // Cod.ZOR is the only column marked true here, and it is the one column gravarCelulaUg saves.
    m_ug = new ModeloGrade(
        {{QStringLiteral("UG")}, {QStringLiteral("Nome")}, {QStringLiteral("Cod.ZOR"), true, TipoColuna::Codigo2}},
        this);
    // The callback gets the row, the column and the typed text, and returns whether the value was
    // stored.
    m_ug->gravar = [this](int l, int c, const QString& t) { return gravarCelulaUg(l, c, t); };
    GradeUg = novaGrade(ug, m_ug);
    lu->addWidget(GradeUg);
    layout->addWidget(ug, 1);
    // Moving to another UG reloads the executing units of that entity into the lower grid.
    connect(GradeUg->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFrmConfiguracao::carregarUnidades);

    auto* uni = new QGroupBox(QStringLiteral("Classificação de Unidades Executoras"), aba);
    auto* ln = new QVBoxLayout(uni);
    m_uni = new ModeloGrade({{QStringLiteral("Unid.Executora")},
                             {QStringLiteral("Nome")},
                             {QStringLiteral("Cod.ZOR"), true, TipoColuna::Codigo2},
                             {QStringLiteral("Tipo Unidade (F3)"), true, TipoColuna::TipoUnidade}},
                            this);
    m_uni->gravar = [this](int l, int c, const QString& t) { return gravarCelulaUniExec(l, c, t); };
    GradeUniExec = novaGrade(uni, m_uni);
    // The filter lets F3 on this grid open the unit-kind list (tipoDaUnidade).
    GradeUniExec->installEventFilter(this);
    ln->addWidget(GradeUniExec);
    layout->addWidget(uni, 1);
    return aba;
}

QWidget* TFrmConfiguracao::criarDeducao()
{
    auto* aba = new QWidget;
    auto* layout = new QVBoxLayout(aba);
    // No gravar callback is set, so the deduction code changes only through the F2 list in
    // codigoDaDeducao.
    m_ded = new ModeloGrade({{QStringLiteral("Receita VARN")},
                             {QStringLiteral("Descrição da Receita")},
                             {QStringLiteral("Valor"), false, TipoColuna::Valor, true},
                             {QStringLiteral("Código ZOR (F2)")}},
                            this);
    GradeDed = novaGrade(aba, m_ded);
    GradeDed->installEventFilter(this);
    layout->addWidget(GradeDed);
    return aba;
}

QWidget* TFrmConfiguracao::criarExtra()
{
    auto* aba = new QWidget;
    auto* layout = new QVBoxLayout(aba);
    auto* linha = new QHBoxLayout;
    ComboEntidadeExtra = new ListaCodigos(aba);
    definirTag(ComboEntidadeExtra, 99);
    BtnConfigurarAutomatico = new QPushButton(QStringLiteral("&Configurar Automático"), aba);
    BtnConfigurarAutomatico->setAutoDefault(false);
    linha->addWidget(new QLabel(QStringLiteral("Unidade Gestora"), aba));
    linha->addWidget(ComboEntidadeExtra, 1);
    linha->addWidget(BtnConfigurarAutomatico);
    layout->addLayout(linha);
    m_extra = new ModeloGrade({{QStringLiteral("Entidade")},
                               {QStringLiteral("Ficha Extra")},
                               {QStringLiteral("Plano PCASP")},
                               {QStringLiteral("Descrição")},
                               {QStringLiteral("Tipo Lançamento (F2)")},
                               {QStringLiteral("SubTipo (F3)"), true, TipoColuna::Codigo3},
                               {QStringLiteral("Desd.SubTipo"), true, TipoColuna::Codigo3}},
                              this);
    // Only the subtype columns are typed in; the launch type comes from the F2 list and the F3
    // subtype list.
    m_extra->gravar = [this](int l, int c, const QString& t) { return gravarCelulaExtra(l, c, t); };
    GradeExtra = novaGrade(aba, m_extra);
    GradeExtra->installEventFilter(this);
    layout->addWidget(GradeExtra);
    connect(BtnConfigurarAutomatico, &QPushButton::clicked, this, &TFrmConfiguracao::configurarAutomatico);
    return aba;
}

QWidget* TFrmConfiguracao::criarResponsaveis()
{
    auto* aba = new QWidget;
    auto* layout = new QVBoxLayout(aba);
    auto* linha = new QHBoxLayout;
    ComboEntidadeResp = new ListaCodigos(aba);
    definirTag(ComboEntidadeResp, 99);
    linha->addWidget(new QLabel(QStringLiteral("Unidade Gestora"), aba));
    linha->addWidget(ComboEntidadeResp, 1);
    layout->addLayout(linha);

    auto* botoes = new QHBoxLayout;
    // Each button is named after its field, is not an auto default (so Enter does not press it),
    // and is added to the button row.
    auto botao = [&](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, aba);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BtnInserir = botao(QStringLiteral("&Inserir"), "BtnInserir");
    BtnAlterar = botao(QStringLiteral("&Alterar"), "BtnAlterar");
    BtnExcluir = botao(QStringLiteral("&Excluir"), "BtnExcluir");
    BtnLocalizar = botao(QStringLiteral("&Localizar"), "BtnLocalizar");
    BtnImprimir = botao(QStringLiteral("Im&primir"), "BtnImprimir");
    BtnOk = botao(QStringLiteral("&Confirmar"), "BtnOk");
    BtnCancel = botao(QStringLiteral("Cancela&r"), "BtnCancel");
    botoes->addStretch();
    layout->addLayout(botoes);

    AbasResp = new QTabWidget(aba);
    AbasResp->addTab(criarCadastro(), QStringLiteral("Cadastro"));
    auto* lista = new QWidget;
    auto* ll = new QVBoxLayout(lista);
    m_resp = new ModeloGrade({{QStringLiteral("Nome do Responsável")},
                              {QStringLiteral("Tipo Responsável")},
                              {QStringLiteral("Cargo")},
                              {QStringLiteral("Resp.Emp.")},
                              {QStringLiteral("Resp.Liq.")},
                              {QStringLiteral("Resp.Pag.")}},
                             this);
    GradeResp = novaGrade(lista, m_resp);
    // The list is read-only; people are changed only through the Cadastro form, with Alterar and
    // Confirmar.
    GradeResp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ll->addWidget(GradeResp);
    AbasResp->addTab(lista, QStringLiteral("Listagem de Responsáveis"));
    layout->addWidget(AbasResp, 1);

    connect(BtnInserir, &QPushButton::clicked, this, &TFrmConfiguracao::inserirResponsavel);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmConfiguracao::alterarResponsavel);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmConfiguracao::confirmarResponsavel);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmConfiguracao::cancelarResponsavel);
    // "&Excluir", "&Localizar" and "Im&primir" do nothing in this register.
    connect(GradeResp->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // While a record is being edited, moving in the list leaves the typed fields
                // alone.
                if (!m_editando && atual.isValid())
                    mostrarResponsavel(m_responsaveis.value(atual.row()));
            });
    // A double click opens the form on the record that moving to the row has already shown.
    connect(GradeResp, &QTableView::doubleClicked, this, [this] { AbasResp->setCurrentIndex(0); });
    return aba;
}

QWidget* TFrmConfiguracao::criarCadastro()
{
    auto* aba = new QWidget;
    auto* grade = new QGridLayout(aba);
    int linha = 0;
    int coluna = 0;
    // Lays each label above its field in a four-column grid, so one row of fields takes two grid
    // rows. A field that would pass column 4 starts a new row. For example, Código (width 1) sits
    // at column 0, Tipo (2) at 1–2, CPF (1) at 3, and Nome (2) wraps to row 1, column 0.
    auto rotulo = [&](const QString& texto, QWidget* campo, int largura = 1) {
        if (coluna + largura > 4) {
            ++linha;
            coluna = 0;
        }
        auto* l = new QLabel(texto, aba);
        l->setBuddy(campo);
        grade->addWidget(l, linha * 2, coluna, 1, largura);
        grade->addWidget(campo, linha * 2 + 1, coluna, 1, largura);
        coluna += largura;
    };
    auto texto = [&](const char* nomeColuna, int tamanho) {
        auto* e = new QLineEdit(aba);
        e->setMaxLength(tamanho);
        vincularCampo(e, QString::fromLatin1(nomeColuna));
        return e;
    };
    auto mascara = [&](const char* nomeColuna, const char* mascaraTexto) {
        auto* e = new QLineEdit(aba);
        e->setInputMask(QString::fromLatin1(mascaraTexto));
        vincularCampo(e, QString::fromLatin1(nomeColuna));
        return e;
    };
    auto lista = [&](const char* nomeColuna, const QStringList& itens) {
        auto* c = new QComboBox(aba);
        c->addItems(itens);
        c->setCurrentIndex(-1);
        // The filter lets Delete or Backspace clear these lists (see eventFilter).
        c->installEventFilter(this);
        vincularCampo(c, QString::fromLatin1(nomeColuna));
        return c;
    };

    EdtCodigo = texto("CODIGO", 10);
    EdtCodigo->setReadOnly(true);
    rotulo(QStringLiteral("Código"), EdtCodigo);
    ComboTipo = lista("TIPO_RESP", tiposResponsavel());
    rotulo(QStringLiteral("Tipo de Responsável"), ComboTipo, 2);
    EdtCpf = mascara("CPF", "999.999.999-99;_");
    rotulo(QStringLiteral("CPF"), EdtCpf);
    EdtNome = texto("NOME", 60);
    rotulo(QStringLiteral("Nome"), EdtNome, 2);
    EdtCargo = texto("CARGO", 60);
    rotulo(QStringLiteral("Cargo"), EdtCargo, 2);
    EdtDataInicio = new CampoData(aba);
    vincularCampo(EdtDataInicio, QStringLiteral("DATA_INICIO"));
    rotulo(QStringLiteral("Dt. Inicio Cargo"), EdtDataInicio);
    EdtDataFim = new CampoData(aba);
    vincularCampo(EdtDataFim, QStringLiteral("DATA_FIM"));
    rotulo(QStringLiteral("Dt. Fim Cargo"), EdtDataFim);
    ComboEscolaridade = lista("ESCOLARIDADE", escolaridades());
    rotulo(QStringLiteral("Escolaridade"), ComboEscolaridade, 2);
    EdtEmail = texto("EMAIL", 100);
    rotulo(QStringLiteral("Email"), EdtEmail, 2);
    EdtCrc = texto("CRC", 11);
    rotulo(QStringLiteral("CRC"), EdtCrc);
    ComboUfCrc = lista("UF_CRC", unidadesFederacao());
    rotulo(QStringLiteral("UF CRC"), ComboUfCrc);
    EdtOab = texto("OAB", 8);
    rotulo(QStringLiteral("OAB"), EdtOab);
    ComboUfOab = lista("UFOAB", unidadesFederacao());
    rotulo(QStringLiteral("UF OAB"), ComboUfOab);
    ComboProvimento = lista("PROVIMENTO", provimentos());
    rotulo(QStringLiteral("Provimento"), ComboProvimento, 2);
    EdtCnpjTerc = mascara("CNPJ_EMPRESA_TERC", "99.999.999/9999-99;_");
    rotulo(QStringLiteral("CNPJ Empresa Terceirazada"), EdtCnpjTerc, 2);
    EdtRazaoTerc = texto("RAZAO_EMPRESA_TERC", 80);
    rotulo(QStringLiteral("Razão Social Empresa Terceirazada"), EdtRazaoTerc, 4);
    EdtEndereco = texto("ENDERECO", 60);
    rotulo(QStringLiteral("Logradouro"), EdtEndereco, 3);
    EdtNumero = texto("NUMERO", 11);
    rotulo(QStringLiteral("Número"), EdtNumero);
    EdtBairro = texto("BAIRRO", 40);
    rotulo(QStringLiteral("Bairro"), EdtBairro, 2);
    EdtCidade = texto("MUNICIPIO", 40);
    rotulo(QStringLiteral("Cidade Logradouro"), EdtCidade, 2);
    ComboUf = lista("ESTADO", unidadesFederacao());
    rotulo(QStringLiteral("UF Lograd."), ComboUf);
    EdtCep = mascara("CEP", "99999999;_");
    rotulo(QStringLiteral("CEP Logradouro"), EdtCep);
    EdtDdd = mascara("DDDFONE", "99;_");
    rotulo(QStringLiteral("DDD"), EdtDdd);
    EdtFone = mascara("FONE", "99999999;_");
    rotulo(QStringLiteral("Telefone"), EdtFone);
    ChkRespEmp = new QCheckBox(QStringLiteral("Responsável Empenho"), aba);
    ChkRespLiq = new QCheckBox(QStringLiteral("Responsável Liquidação"), aba);
    ChkRespPag = new QCheckBox(QStringLiteral("Responsável Pagamento"), aba);
    // The check boxes start their own row after the last field, with their own column counter.
    ++linha;
    int c = 0;
    for (auto [caixa, nomeColuna] :
         {std::pair{ChkRespEmp, "RESP_EMP"}, {ChkRespLiq, "RESP_LIQ"}, {ChkRespPag, "RESP_PAG"}}) {
        vincularCampo(caixa, QString::fromLatin1(nomeColuna));
        grade->addWidget(caixa, linha * 2, c++);
    }
    // The empty row below the check boxes takes the spare height and keeps the form at the top.
    grade->setRowStretch(linha * 2 + 1, 1);

    // The kind decides whether a provimento is allowed, and the provimento decides whether the
    // third-party company fields apply. Both handlers return at once outside editing.
    connect(ComboTipo, &QComboBox::currentIndexChanged, this, &TFrmConfiguracao::aplicarRegrasDoTipo);
    connect(ComboProvimento, &QComboBox::currentIndexChanged, this, &TFrmConfiguracao::aplicarRegrasDoProvimento);
    return aba;
}

QWidget* TFrmConfiguracao::criarRestos()
{
    auto* aba = new QWidget;
    auto* layout = new QVBoxLayout(aba);
    auto* linha = new QHBoxLayout;
    ComboEntidadeResto = new ListaCodigos(aba);
    definirTag(ComboEntidadeResto, 99);
    linha->addWidget(new QLabel(QStringLiteral("Unidade Gestora"), aba));
    linha->addWidget(ComboEntidadeResto, 1);
    layout->addLayout(linha);
    // Only Valor Original is marked true, the one column gravarCelulaResto saves.
    m_resto = new ModeloGrade({{QStringLiteral("N.Empenho"), false, TipoColuna::Texto, true},
                               {QStringLiteral("Ano Emp.")},
                               {QStringLiteral("Unidade")},
                               {QStringLiteral("Funcional")},
                               {QStringLiteral("Categoria")},
                               {QStringLiteral("Ficha"), false, TipoColuna::Texto, true},
                               {QStringLiteral("Valor Resto"), false, TipoColuna::Valor, true},
                               {QStringLiteral("Valor Original"), true, TipoColuna::Valor, true}},
                              this);
    m_resto->gravar = [this](int l, int c, const QString& t) { return gravarCelulaResto(l, c, t); };
    GradeResto = novaGrade(aba, m_resto);
    layout->addWidget(GradeResto);
    return aba;
}

// ---- "Geral" ---------------------------------------------------------------------------------

void TFrmConfiguracao::carregarMunicipios()
{
    // The municipality file sits in the TD database folder; duplicate entries are merged, and each
    // item carries its code as data.
    const QString arquivo = CaminhoDB(m_dm.configuracao(), u"TD") + arquivoMunicipios();
    ComboMunicipio->clear();
    for (const Municipio& m : municipiosDistintos(lerMunicipios(arquivo)))
        ComboMunicipio->addItem(m.Municipio, m.CodMunicipio);
    const QString atual = m_cfg.codigoMunicipio();
    int indice = -1;
    // If the code matches more than one item, the last match is selected.
    for (int i = 0; i < ComboMunicipio->count(); ++i)
        if (mesmoCodigo(ComboMunicipio->itemData(i).toString(), atual))
            indice = i;
    // A code the list does not know (or no list at all) is still shown, not hidden as empty.
    if (indice < 0 && !atual.trimmed().isEmpty()) {
        ComboMunicipio->insertItem(0, atual, atual);
        indice = 0;
    }
    // With no stored code, the index stays -1 and nothing is selected.
    ComboMunicipio->setCurrentIndex(indice);
}

void TFrmConfiguracao::escolherMunicipio(int indice)
{
    // The choice is stored at once. If the write fails, the list is reloaded, so it goes back to
    // the stored code.
    const QString codigo = ComboMunicipio->itemData(indice).toString();
    if (!tentarGravar([&] { m_cfg.gravarCodigoMunicipio(codigo); }))
        carregarMunicipios();
}

void TFrmConfiguracao::carregarEntidades()
{
    // Row i of m_ug is m_entidades[i]; the write methods depend on that order.
    m_entidades = m_cfg.entidades();
    QList<ModeloGrade::Linha> linhas;
    for (const EntidadeTribunal& e : std::as_const(m_entidades))
        linhas << linhaUg(e);
    m_ug->definirLinhas(linhas);
    // Selecting row 0 fires currentRowChanged and loads the units. The explicit call below covers
    // an empty list or a row that did not change.
    if (!linhas.isEmpty())
        GradeUg->setCurrentIndex(m_ug->index(0, UgCodigo));
    carregarUnidades();
}

void TFrmConfiguracao::carregarUnidades()
{
    // With no current UG, the row is -1 and the unit grid is emptied.
    const int linha = GradeUg->currentIndex().row();
    m_unidades = linha >= 0 && linha < m_entidades.size() ? m_cfg.unidades(m_entidades[linha].empresa)
                                                          : QList<UnidadeTribunal>{};
    QList<ModeloGrade::Linha> linhas;
    for (const UnidadeTribunal& u : std::as_const(m_unidades))
        linhas << linhaUniExec(u);
    m_uni->definirLinhas(linhas);
}

void TFrmConfiguracao::releUg(int linha)
{
    // The row is re-read by company number; if the entity is no longer found, the row keeps its
    // old cells.
    if (const auto e = m_cfg.entidade(m_entidades[linha].empresa)) {
        m_entidades[linha] = *e;
        m_ug->substituirLinha(linha, linhaUg(*e));
    }
}

bool TFrmConfiguracao::gravarCelulaUg(int linha, int coluna, const QString& texto)
{
    if (coluna != UgCodigo)
        return false;
    // A copy is taken because releUg overwrites m_entidades[linha].
    const EntidadeTribunal e = m_entidades[linha];
    std::optional<QString> codigo;
    try {
        // Text that cannot be turned into a code throws ErroConversao, and the cell goes back to
        // the stored value. No code at all is still written below, clearing the stored one.
        codigo = codigoTribunal(texto, 2);
    } catch (const ErroConversao&) {
        releUg(linha);
        return false;
    }
    if (codigo) {
        // The code may belong to one entity only. If another entity already has it, the user is
        // told which one and nothing is written.
        if (const auto titular = m_cfg.titularDoCodigoEntidade(e.empresa, *codigo)) {
            uniMENSAGEM(QStringLiteral("Código do ZOR ja informado para a Unidade Gestora \"%1-%2\"!")
                            .arg(titular->empresa)
                            .arg(titular->nome),
                        TipoMensagem::Aviso);
            releUg(linha);
            return false;
        }
    }
    // The row is re-read after a failed write and after a good one, so the cell shows the code as
    // it was stored.
    const bool gravou = tentarGravar([&] { m_cfg.gravarCodigoEntidade(e.empresa, codigo); });
    releUg(linha);
    return gravou;
}

void TFrmConfiguracao::releUniExec(int linha)
{
    if (const auto u = m_cfg.unidade(m_unidades[linha].codlo)) {
        m_unidades[linha] = *u;
        m_uni->substituirLinha(linha, linhaUniExec(*u));
    }
}

bool TFrmConfiguracao::gravarCelulaUniExec(int linha, int coluna, const QString& texto)
{
    // The unit is copied before any re-read. The current UG row must still be valid, because the
    // duplicate check is limited to that company.
    const UnidadeTribunal u = m_unidades[linha];
    const int linhaUg = GradeUg->currentIndex().row();
    if (linhaUg < 0 || linhaUg >= m_entidades.size())
        return false;
    const int empresa = m_entidades[linhaUg].empresa;
    bool gravou = false;
    if (coluna == UniCodigo) {
        std::optional<QString> codigo;
        try {
            codigo = codigoTribunal(texto, 2);
        } catch (const ErroConversao&) {
            releUniExec(linha);
            return false;
        }
        if (codigo) {
            // The duplicate check leaves this unit out (u.codlo), so keeping its own code is not
            // reported as taken.
            if (const auto titular = m_cfg.titularDoCodigoUnidade(empresa, u.codlo, *codigo)) {
                uniMENSAGEM(QStringLiteral("Código do ZOR ja informado para a Unidade Executora \"%1-%2\"!")
                                .arg(titular->codlo)
                                .arg(titular->nome),
                            TipoMensagem::Aviso);
                releUniExec(linha);
                return false;
            }
        }
        gravou = tentarGravar([&] { m_cfg.gravarCodigoUnidade(u.codlo, codigo); });
    } else if (coluna == UniTipo) {
        // A blank cell clears the unit kind; any other text is stored as a number.
        const QString t = texto.trimmed();
        gravou = tentarGravar(
            [&] { m_cfg.gravarTipoUnidade(u.codlo, t.isEmpty() ? std::nullopt : std::optional<int>(t.toInt())); });
    }
    // Any other column writes nothing and returns false, but the row is still re-read.
    releUniExec(linha);
    return gravou;
}

void TFrmConfiguracao::tipoDaUnidade()
{
    const int linha = GradeUniExec->currentIndex().row();
    if (linha < 0 || linha >= m_unidades.size())
        return;
    // List "04" holds the unit kinds. A blank choice or a cancel writes nothing. The row is
    // re-read even if the write failed.
    const auto item = escolherTipo(QStringLiteral("04"), this);
    if (!item || item->codigo.trimmed().isEmpty())
        return;
    tentarGravar([&] { m_cfg.gravarTipoUnidade(m_unidades[linha].codlo, item->codigo.toInt()); });
    releUniExec(linha);
}

// ---- "Receita de Dedução" --------------------------------------------------------------------

void TFrmConfiguracao::releDed(int linha)
{
    // Same re-read as the other grids, here by the deduction id.
    if (const auto d = m_cfg.deducao(m_deducoes[linha].id)) {
        m_deducoes[linha] = *d;
        m_ded->substituirLinha(linha, linhaDed(*d));
    }
}

void TFrmConfiguracao::codigoDaDeducao()
{
    const int linha = GradeDed->currentIndex().row();
    if (linha < 0 || linha >= m_deducoes.size())
        return;
    const auto receita = escolherReceitaFundeb(this);
    if (!receita)
        return;
    // The chosen revenue's CODRE becomes the deduction's code.
    tentarGravar([&] { m_cfg.gravarCodigoDeducao(m_deducoes[linha].id, receita->CODRE); });
    releDed(linha);
}

// ---- "Tipo de Extra-Orçamentária" ------------------------------------------------------------

void TFrmConfiguracao::carregarExtras()
{
    // With no entity chosen, every entity's extras are shown. m_extras is rebuilt so its order
    // matches the grid rows.
    const auto empresa = ComboEntidadeExtra->codigo();
    m_extras.clear();
    QList<ModeloGrade::Linha> linhas;
    for (const ExtraTribunal& x : m_cfg.extras()) {
        if (empresa && x.empresa != *empresa)
            continue;
        m_extras << x;
        linhas << linhaExtra(x);
    }
    m_extra->definirLinhas(linhas);
}

void TFrmConfiguracao::releExtra(int linha)
{
    // An extra is re-read by its entity and extra number together.
    if (const auto x = m_cfg.extra(m_extras[linha].empresa, m_extras[linha].extra)) {
        m_extras[linha] = *x;
        m_extra->substituirLinha(linha, linhaExtra(*x));
    }
}

bool TFrmConfiguracao::gravarCelulaExtra(int linha, int coluna, const QString& texto)
{
    if (coluna != ExSubtipo && coluna != ExSeq)
        return false;
    const ExtraTribunal x = m_extras[linha];
    std::optional<QString> valor;
    try {
        // Subtype codes are checked with a length of 3, unlike the 2 used for the Cod.ZOR columns.
        valor = codigoTribunal(texto, 3);
    } catch (const ErroConversao&) {
        releExtra(linha);
        return false;
    }
    // Column 5 is saved as the subtype and column 6 as the subtype's breakdown.
    const auto classificacao = coluna == ExSubtipo ? ClassificacaoExtra::Subtipo : ClassificacaoExtra::Desdobramento;
    const bool gravou = tentarGravar([&] { m_cfg.gravarClassificacaoExtra(x.empresa, x.extra, classificacao, valor); });
    releExtra(linha);
    return gravou;
}

void TFrmConfiguracao::tipoDoExtra()
{
    const int linha = GradeExtra->currentIndex().row();
    if (linha < 0 || linha >= m_extras.size())
        return;
    const ExtraTribunal x = m_extras[linha];
    // Plan accounts starting with 2188101 get type list "01", and all others get list "03".
    const auto item =
        escolherTipo(x.balcoTce.startsWith(u"2188101") ? QStringLiteral("01") : QStringLiteral("03"), this);
    if (!item || item->codigo.trimmed().isEmpty())
        return;
    tentarGravar([&] { m_cfg.gravarClassificacaoExtra(x.empresa, x.extra, ClassificacaoExtra::Tipo, item->codigo); });
    releExtra(linha);
}

void TFrmConfiguracao::subtipoDoExtra()
{
    const int linha = GradeExtra->currentIndex().row();
    if (linha < 0 || linha >= m_extras.size())
        return;
    const ExtraTribunal x = m_extras[linha];
    // The subtype list is offered only for plan accounts starting with 218810. This includes the
    // 2188101 accounts that get list "01" for their type.
    if (!x.balcoTce.startsWith(u"218810")) {
        ShowMessage(QStringLiteral("Esta opção é permitida apenas para Extra com Plano de Contas 218810xx!!!"));
        return;
    }
    const auto item = escolherTipo(QStringLiteral("02"), this);
    if (!item || item->codigo.trimmed().isEmpty())
        return;
    tentarGravar(
        [&] { m_cfg.gravarClassificacaoExtra(x.empresa, x.extra, ClassificacaoExtra::Subtipo, item->codigo); });
    releExtra(linha);
}

void TFrmConfiguracao::configurarAutomatico()
{
    try {
        // Works on the extras now shown, so the entity filter limits what is set up.
        m_cfg.configurarAutomatico(m_extras);
    } catch (...) {
        // The failure text is taken first; the grid is then reloaded, so it shows whatever part of
        // the setup was stored.
        const QString falha = textoDaFalha(std::current_exception());
        carregarExtras();
        uniMENSAGEM(QStringLiteral("Erro ao Gravar: ") + falha, TipoMensagem::Erro);
        return;
    }
    carregarExtras();
    // After a good run the first row is selected, so the user sees the result from the top.
    if (m_extra->quantidade() > 0)
        GradeExtra->setCurrentIndex(m_extra->index(0, 0));
    ShowMessage(QStringLiteral("Configuração Automática efetuada com sucesso!!!"));
}

// ---- "Restos à Pagar" ------------------------------------------------------------------------

void TFrmConfiguracao::carregarRestos()
{
    // Same filtering as carregarExtras: no entity chosen shows every remainder, and m_restos
    // follows the grid rows.
    const auto empresa = ComboEntidadeResto->codigo();
    m_restos.clear();
    QList<ModeloGrade::Linha> linhas;
    for (const RestoTribunal& r : m_cfg.restos()) {
        if (empresa && r.empresa != *empresa)
            continue;
        m_restos << r;
        linhas << linhaResto(r);
    }
    m_resto->definirLinhas(linhas);
}

void TFrmConfiguracao::releResto(int linha)
{
    if (const auto r = m_cfg.resto(m_restos[linha].pkemp)) {
        m_restos[linha] = *r;
        m_resto->substituirLinha(linha, linhaResto(*r));
    }
}

bool TFrmConfiguracao::gravarCelulaResto(int linha, int coluna, const QString& texto)
{
    // Only the original value can be typed; the other columns come from the stored records.
    if (coluna != ReValorOriginal)
        return false;
    std::optional<Decimal> valor;
    // A blank cell stores no value; only non-blank text is parsed.
    if (!texto.trimmed().isEmpty()) {
        try {
            valor = Formato::lerValor(texto);
        } catch (const ErroConversao&) {
            ShowMessage(QStringLiteral("Número inválido favor redigitá-lo!"));
            releResto(linha);
            return false;
        }
    }
    // The key is read from m_restos before releResto replaces the entry.
    const bool gravou = tentarGravar([&] { m_cfg.gravarValorOriginal(m_restos[linha].pkemp, valor); });
    releResto(linha);
    return gravou;
}

// ---- "Responsáveis" --------------------------------------------------------------------------

void TFrmConfiguracao::carregarResponsaveis(std::optional<int> selecionar)
{
    // With no entity chosen, the list is empty and the form is cleared.
    const auto empresa = ComboEntidadeResp->codigo();
    m_responsaveis = empresa ? lerResponsaveis(m_dm.Conexao, *empresa) : QList<Responsavel>{};
    QList<ModeloGrade::Linha> linhas;
    // The first row is the default. selecionar picks the record with that code instead, for
    // example the one just saved by confirmarResponsavel.
    int atual = m_responsaveis.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_responsaveis.size(); ++i) {
        linhas << linhaResp(m_responsaveis[i]);
        if (selecionar && m_responsaveis[i].codigo == *selecionar)
            atual = i;
    }
    m_resp->definirLinhas(linhas);
    if (atual >= 0) {
        GradeResp->setCurrentIndex(m_resp->index(atual, 0));
        mostrarResponsavel(m_responsaveis[atual]);
    } else {
        // An empty Responsavel clears every field of the form.
        mostrarResponsavel(Responsavel{});
    }
}

void TFrmConfiguracao::mostrarResponsavel(const Responsavel& r)
{
    // The shown record is kept whole, so lerCampos starts from it and keeps the fields the form
    // does not show, such as empresa and codigo.
    m_registro = r;
    // A code of zero shows as an empty field.
    EdtCodigo->setText(r.codigo ? QString::number(r.codigo) : QString());
    int tipo = -1;
    // The stored kind is matched to the list by its first letter. If several items start with that
    // letter, the last one wins; an empty kind leaves nothing selected.
    for (int i = 0; i < ComboTipo->count(); ++i)
        if (!r.tipoResp.isEmpty() && ComboTipo->itemText(i).startsWith(r.tipoResp.trimmed().left(1)))
            tipo = i;
    ComboTipo->setCurrentIndex(tipo);
    EdtCpf->setText(r.cpf);
    EdtNome->setText(r.nome);
    EdtCargo->setText(r.cargo);
    // The ternary is used only for its calls: a missing date clears the field.
    r.dataInicio ? EdtDataInicio->setData(*r.dataInicio) : EdtDataInicio->clear();
    r.dataFim ? EdtDataFim->setData(*r.dataFim) : EdtDataFim->clear();
    selecionarItem(ComboEscolaridade, r.escolaridade);
    EdtEmail->setText(r.email);
    EdtCrc->setText(r.crc);
    // A UF that is not in the list gives -1 and clears the selection.
    ComboUfCrc->setCurrentIndex(ComboUfCrc->findText(r.ufCrc));
    EdtOab->setText(r.oab);
    ComboUfOab->setCurrentIndex(ComboUfOab->findText(r.ufOab));
    selecionarItem(ComboProvimento, r.provimento);
    EdtCnpjTerc->setText(r.cnpjEmpresaTerc);
    EdtRazaoTerc->setText(r.razaoEmpresaTerc);
    EdtEndereco->setText(r.endereco);
    EdtNumero->setText(r.numero);
    EdtBairro->setText(r.bairro);
    EdtCidade->setText(r.municipio);
    ComboUf->setCurrentIndex(ComboUf->findText(r.estado));
    // Only the digits are put back, so the input mask places them in its own separators.
    EdtCep->setText(Peganumero(r.cep));
    EdtDdd->setText(Peganumero(r.dddFone));
    EdtFone->setText(Peganumero(r.fone));
    ChkRespEmp->setChecked(r.respEmp);
    ChkRespLiq->setChecked(r.respLiq);
    ChkRespPag->setChecked(r.respPag);
}

Responsavel TFrmConfiguracao::lerCampos() const
{
    Responsavel r = m_registro;
    // The suite's own wording of the kind is kept while the kind stays the same.
    const QString tipo = textoDoItem(ComboTipo);
    // Suppose the stored kind starts with "A" and the list item chosen also starts with "A": the
    // stored wording is kept. If an item starting with "B" is chosen, its text replaces it. With
    // nothing chosen, the kind becomes empty.
    r.tipoResp = !tipo.isEmpty() && tipo.left(1) == m_registro.tipoResp.trimmed().left(1) ? m_registro.tipoResp : tipo;
    r.cpf = mascarado(EdtCpf);
    r.nome = EdtNome->text().trimmed();
    r.cargo = EdtCargo->text().trimmed();
    r.dataInicio = EdtDataInicio->vazio() ? std::nullopt : std::optional<QDate>(EdtDataInicio->data());
    r.dataFim = EdtDataFim->vazio() ? std::nullopt : std::optional<QDate>(EdtDataFim->data());
    r.escolaridade = numeroDoItem(ComboEscolaridade);
    r.email = EdtEmail->text().trimmed();
    r.crc = EdtCrc->text().trimmed();
    r.ufCrc = textoDoItem(ComboUfCrc);
    r.oab = EdtOab->text().trimmed();
    r.ufOab = textoDoItem(ComboUfOab);
    // The provimento is kept only for kinds that allow one. Since terceirizada depends on it, a
    // kind without provimento also drops the third-party CNPJ and name.
    r.provimento = provimentoPermitido(r.tipoResp) ? numeroDoItem(ComboProvimento) : std::nullopt;
    const bool terceirizada = empresaTerceirizada(r.provimento);
    r.cnpjEmpresaTerc = terceirizada ? mascarado(EdtCnpjTerc) : QString();
    r.razaoEmpresaTerc = terceirizada ? EdtRazaoTerc->text().trimmed() : QString();
    r.endereco = EdtEndereco->text().trimmed();
    r.numero = EdtNumero->text().trimmed();
    r.bairro = EdtBairro->text().trimmed();
    r.municipio = EdtCidade->text().trimmed();
    r.estado = textoDoItem(ComboUf);
    r.cep = mascarado(EdtCep);
    r.dddFone = mascarado(EdtDdd);
    r.fone = mascarado(EdtFone);
    r.respEmp = ChkRespEmp->isChecked();
    r.respLiq = ChkRespLiq->isChecked();
    r.respPag = ChkRespPag->isChecked();
    return r;
}

void TFrmConfiguracao::aplicarRegrasDoTipo()
{
    // Outside editing, the form only shows records, so the rules neither clear nor enable fields.
    if (!m_editando)
        return;
    // No kind chosen yet counts as allowed, so the provimento list stays open while a new record
    // is filled in.
    const bool permitido = ComboTipo->currentIndex() < 0 || provimentoPermitido(ComboTipo->currentText());
    if (!permitido)
        ComboProvimento->setCurrentIndex(-1);
    ligarCampo(ComboProvimento, permitido);
    // The third-party fields are then brought in line with the provimento as it now stands.
    aplicarRegrasDoProvimento();
}

void TFrmConfiguracao::aplicarRegrasDoProvimento()
{
    if (!m_editando)
        return;
    // A disabled provimento list counts as no third-party company, whatever item it still shows.
    const bool terceirizada = ComboProvimento->isEnabled() && empresaTerceirizada(numeroDoItem(ComboProvimento));
    if (!terceirizada) {
        EdtCnpjTerc->clear();
        EdtRazaoTerc->clear();
    }
    ligarCampo(EdtCnpjTerc, terceirizada);
    ligarCampo(EdtRazaoTerc, terceirizada);
}

void TFrmConfiguracao::editar(const Responsavel& r)
{
    // The record is shown while m_editando is still false, so the list signals fired by filling
    // the form do not apply the rules halfway.
    mostrarResponsavel(r);
    abilita(this);
    m_editando = true;
    // abilita enables the whole window, and the code field is then turned off again: its value
    // comes from gravarResponsavel.
    EdtCodigo->setEnabled(false);
    // The rules run after abilita and after m_editando is set, so they can turn off the fields
    // that do not apply to this record.
    aplicarRegrasDoTipo();
    AbasResp->setCurrentIndex(0);
    // Tab 3 is Responsáveis, so editing can start from any tab.
    Abas->setCurrentIndex(3);
    ComboTipo->setFocus();
}

void TFrmConfiguracao::inserirResponsavel()
{
    // A new record belongs to the chosen entity, so there must be one; its empresa is set before
    // editing starts.
    const auto empresa = ComboEntidadeResp->codigo();
    if (!empresa) {
        ShowMessage(QStringLiteral("Informe a Unidade Gestora!!!"));
        return;
    }
    Responsavel novo;
    novo.empresa = *empresa;
    editar(novo);
}

void TFrmConfiguracao::alterarResponsavel()
{
    const int linha = GradeResp->currentIndex().row();
    if (linha < 0 || linha >= m_responsaveis.size()) {
        ShowMessage(QStringLiteral("Nenhum Responsável selecionado!!!"));
        return;
    }
    editar(m_responsaveis[linha]);
}

// Maps the field named by a validation failure to its widget, so confirmarResponsavel can put the
// focus there; values outside the switch give nullptr.
QWidget* TFrmConfiguracao::campo(CampoResponsavel c) const
{
    using C = CampoResponsavel;
    switch (c) {
    case C::Tipo: return ComboTipo;
    case C::Cpf: return EdtCpf;
    case C::Nome: return EdtNome;
    case C::Cargo: return EdtCargo;
    case C::DataInicio: return EdtDataInicio;
    case C::DataFim: return EdtDataFim;
    case C::Escolaridade: return ComboEscolaridade;
    case C::Email: return EdtEmail;
    case C::Crc: return EdtCrc;
    case C::UfCrc: return ComboUfCrc;
    case C::Oab: return EdtOab;
    case C::UfOab: return ComboUfOab;
    case C::Provimento: return ComboProvimento;
    case C::CnpjTerc: return EdtCnpjTerc;
    case C::RazaoTerc: return EdtRazaoTerc;
    case C::Endereco: return EdtEndereco;
    case C::Numero: return EdtNumero;
    case C::Bairro: return EdtBairro;
    case C::Cep: return EdtCep;
    case C::Municipio: return EdtCidade;
    case C::Estado: return ComboUf;
    case C::Ddd: return EdtDdd;
    case C::Fone: return EdtFone;
    }
    return nullptr;
}

void TFrmConfiguracao::confirmarResponsavel()
{
    if (!m_editando)
        return;
    const Responsavel r = lerCampos();
    // The check looks at the fields as typed. On failure the user sees its message, the named
    // field gets the focus, and editing goes on.
    if (const auto falha = verificarResponsavel(r)) {
        ShowMessage(falha->mensagem);
        campo(falha->campo)->setFocus();
        return;
    }
    // No code back means the record was not saved; the form stays in editing with what was typed.
    const auto codigo = gravarResponsavel(m_dm.Conexao, r);
    if (!codigo)
        return;
    m_editando = false;
    desabilita(this);
    AbasResp->setCurrentIndex(1);
    // The list is reloaded and the saved record is selected by its code, which for an insert is
    // the new code.
    carregarResponsaveis(*codigo);
    ShowMessage(QStringLiteral("Registro gravado com Sucesso!!!"));
}

void TFrmConfiguracao::cancelarResponsavel()
{
    // The flag is cleared before the form is refilled, so the rules do not run on the record being
    // shown.
    m_editando = false;
    desabilita(this);
    AbasResp->setCurrentIndex(1);
    // What was typed is dropped: the list shows the records as they are kept.
    const int linha = GradeResp->currentIndex().row();
    mostrarResponsavel(linha >= 0 && linha < m_responsaveis.size() ? m_responsaveis[linha] : Responsavel{});
}

// ---- keys and closing ------------------------------------------------------------------------

bool TFrmConfiguracao::eventFilter(QObject* alvo, QEvent* evento)
{
    // Only key presses are looked at; every other event goes on to QDialog.
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(alvo, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Each pick-list key is handled only on its own grid, and the key is consumed so the grid does
    // not act on it too.
    if (alvo == GradeUniExec && tecla->key() == Qt::Key_F3) {
        tipoDaUnidade();
        return true;
    }
    if (alvo == GradeDed && tecla->key() == Qt::Key_F2) {
        codigoDaDeducao();
        return true;
    }
    if (alvo == GradeExtra && tecla->key() == Qt::Key_F2) {
        tipoDoExtra();
        return true;
    }
    if (alvo == GradeExtra && tecla->key() == Qt::Key_F3) {
        subtipoDoExtra();
        return true;
    }
    // A list of the record is emptied as a text field is, with Delete or Backspace.
    if (auto* c = qobject_cast<QComboBox*>(alvo);
        c && c->isEnabled() && (tecla->key() == Qt::Key_Delete || tecla->key() == Qt::Key_Backspace)) {
        c->setCurrentIndex(-1);
        return true;
    }
    return QDialog::eventFilter(alvo, evento);
}

void TFrmConfiguracao::closeEvent(QCloseEvent* e)
{
    // A record being edited is confirmed or cancelled, never dropped by closing the window.
    if (m_editando) {
        e->ignore();
        ShowMessage(QStringLiteral("Confirme ou cancele o Responsável em edição!!!"));
        return;
    }
    // A cell still being typed is saved as the grid's own leaving would.
    if (QWidget* foco = focusWidget())
        foco->clearFocus();
    QDialog::closeEvent(e);
}
