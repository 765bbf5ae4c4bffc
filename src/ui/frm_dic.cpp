/*
 * Implements the consolidated-debt register on JanelaCadastro. It builds bound fields and a side
 * panel of balance labels, loads m_dividas for the grid, shows, reads, checks and saves a Divida,
 * and fills lookup fields from search dialogs. The entity, unit and creditor fields are checked
 * against the database when focus leaves them. atualizarSaldo refreshes the balance panel from
 * lerSaldoDivida, for either the debt being edited or the selected row. lerCampos starts from
 * m_registro, so fields that have no widget keep the values of the record last shown.
 */
#include "frm_dic.h"

#include "campo_data.h"
#include "campo_valor.h"
#include "formato.h"
#include "mensagem.h"
#include "modos_janela.h"
#include "pesquisas.h"
#include "tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An unset number shows as empty text instead of a zero.
QString numero(std::optional<int> n)
{
    return n ? QString::number(*n) : QString();
}

// An absent amount shows as empty text; a present one is formatted by Formato.
QString valor(const ValorDigitado& v)
{
    return v.valor ? Formato::valor(*v.valor) : QString();
}

// Turns the debt types into the (code, description) pairs that preencherCodigos expects.
QList<std::pair<QString, QString>> itens(const QList<ItemTipo>& tipos)
{
    QList<std::pair<QString, QString>> r;
    for (const ItemTipo& t : tipos)
        r.append({t.codigo, t.descr});
    return r;
}

} // namespace

TFrmDIC::TFrmDIC(TDM& dm, QWidget* pai)
    : JanelaCadastro(dm, QStringLiteral("   CADASTRO DÍVIDA CONSOLIDADA"),
                     {{QStringLiteral("Código")},
                      {QStringLiteral("Descrição")},
                      {QStringLiteral("Entidade")},
                      {QStringLiteral("Saldo Exerc. Anterior"), false, TipoColuna::Valor, true},
                      {QStringLiteral("Saldo Inicial"), false, TipoColuna::Valor, true}},
                     pai)
{
    // Made read-only for new and edited records; the code comes back from gravarDivida.
    EdtCodigo = campoTexto(QStringLiteral("CODDIC"), 10);
    rotulo(QStringLiteral("Código"), EdtCodigo, 0, 0);
    EdtEmpresa = campoNumero(QStringLiteral("EMPRESA"), 9);
    rotulo(QStringLiteral("Entidade"), EdtEmpresa, 0, 1);
    BtnPesqEmpresa = botaoPesquisa(QStringLiteral("Consulta tabela de Entidades"), 0, 2);

    // The parts of the unit take what tabunidade holds.
    EdtPoder = campoTexto(QStringLiteral("PODER"), 2);
    rotulo(QStringLiteral("Unidade Executora"), EdtPoder, 1, 0);
    EdtOrgao = campoTexto(QStringLiteral("ORGAO"), 2);
    rotulo(QString(), EdtOrgao, 1, 1);
    EdtUnidade = campoTexto(QStringLiteral("UNIDADE"), 3);
    rotulo(QString(), EdtUnidade, 1, 2);
    BtnPesqUnidade = botaoPesquisa(QStringLiteral("Consulta tabela de Unidade Executora"), 1, 3);

    ComboTipo = campoLista(QStringLiteral("TPLANCAMENTO"));
    preencherCodigos(ComboTipo, itens(tiposDivida()));
    rotulo(QStringLiteral("Tipo Dívida"), ComboTipo, 2, 0, 4);

    // Four digits are typed at most; a longer number the register already holds is shown and kept
    // whole, never cut to the field's width behind the user's back.
    EdtLei = campoNumero(QStringLiteral("LEI"), 9);
    // The pattern allows zero digits, so an empty field is also accepted while typing.
    EdtLei->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), EdtLei));
    rotulo(QStringLiteral("Lei"), EdtLei, 3, 0);
    EdtDataLei = new CampoData(this);
    vincularCampo(EdtDataLei, QStringLiteral("DTLEI"));
    rotulo(QStringLiteral("Data da Lei"), EdtDataLei, 3, 1);

    EdtCredor = campoNumero(QStringLiteral("CODIF"), 9);
    rotulo(QStringLiteral("Credor"), EdtCredor, 4, 0);
    BtnPesqCredor = botaoPesquisa(QStringLiteral("Consulta tabela de Credores"), 4, 1);

    EdtValorContrato = new CampoValor(this);
    vincularCampo(EdtValorContrato, QStringLiteral("VLCONTRATO"));
    rotulo(QStringLiteral("Valor Inicial da Dívida"), EdtValorContrato, 5, 0);
    EdtSaldoAnt = new CampoValor(this);
    vincularCampo(EdtSaldoAnt, QStringLiteral("VLSALDOANT"));
    rotulo(QStringLiteral("Saldo Exercício Anterior"), EdtSaldoAnt, 5, 1);

    EdtDescricao = campoTexto(QStringLiteral("DESCRICAO"), 255);
    rotulo(QStringLiteral("Descrição da Dívida"), EdtDescricao, 6, 0, 4);

    PainelSaldos = new QGroupBox(QStringLiteral("Saldos"), this);
    auto* saldos = new QFormLayout(PainelSaldos);
    // Each call adds one right-aligned, sunken label as a form row and returns it, so it can be
    // stored in its member.
    auto saldo = [&](const QString& texto) {
        auto* l = new QLabel(PainelSaldos);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setMinimumWidth(140);
        saldos->addRow(texto, l);
        return l;
    };
    LabSaldoAnt = saldo(QStringLiteral("Sld. Exerc.Ant:"));
    LabAmortizacao = saldo(QStringLiteral("Amortização:"));
    LabCancelamento = saldo(QStringLiteral("Cancelamento:"));
    LabEncampacao = saldo(QStringLiteral("Encampação:"));
    LabAtualizacao = saldo(QStringLiteral("Atualização:"));
    LabSaldoAtual = saldo(QStringLiteral("Saldo Atual:"));
    // The balance panel goes into the base window's side layout, next to the grid.
    m_lateral->addWidget(PainelSaldos);

    connect(BtnPesqEmpresa, &QToolButton::clicked, this, &TFrmDIC::pesquisarEntidade);
    connect(BtnPesqUnidade, &QToolButton::clicked, this, &TFrmDIC::pesquisarUnidade);
    connect(BtnPesqCredor, &QToolButton::clicked, this, &TFrmDIC::pesquisarCredor);
    // A double-click on a row starts editing it.
    connect(Grade, &QTableView::doubleClicked, this, &TFrmDIC::alterar);

    // A check returns true to let focus leave. A blank entity passes; only a typed number with no
    // matching entity is refused.
    testarAoSair(EdtEmpresa, [this] {
        const auto empresa = numeroDigitado(EdtEmpresa);
        if (!empresa || entidadeExiste(m_dm.Conexao, *empresa))
            return true;
        ShowMessage(QStringLiteral("Entidade Inválida!!!"));
        return false;
    });
    // The same check is attached to all three parts, and it runs only once all three are filled.
    // For example, "01", "02" and an empty unit pass, so the parts can be typed one at a time.
    for (QLineEdit* parte : {EdtPoder, EdtOrgao, EdtUnidade})
        testarAoSair(parte, [this] {
            const QString p = EdtPoder->text().trimmed();
            const QString o = EdtOrgao->text().trimmed();
            const QString u = EdtUnidade->text().trimmed();
            if (p.isEmpty() || o.isEmpty() || u.isEmpty() || unidadeExecutoraExiste(m_dm.Conexao, p, o, u))
                return true;
            ShowMessage(QStringLiteral("Unidade Executora Inválida!!!"));
            return false;
        });
    // As with the entity, a blank creditor passes and only an unknown code is refused.
    testarAoSair(EdtCredor, [this] {
        const auto codif = numeroDigitado(EdtCredor);
        if (!codif || credorExiste(m_dm.Conexao, *codif))
            return true;
        ShowMessage(QStringLiteral("Credor Inválido!!!"));
        return false;
    });

    desabilita(this);
    reabrir();
}

QWidget* TFrmDIC::campo(CampoDivida c) const
{
    switch (c) {
    case CampoDivida::Empresa: return EdtEmpresa;
    // Poder stands for the whole executing unit when a check names it.
    case CampoDivida::Poder: return EdtPoder;
    case CampoDivida::Lei: return EdtLei;
    case CampoDivida::DataLei: return EdtDataLei;
    case CampoDivida::Credor: return EdtCredor;
    case CampoDivida::ValorContrato: return EdtValorContrato;
    case CampoDivida::SaldoAnterior: return EdtSaldoAnt;
    case CampoDivida::Descricao: return EdtDescricao;
    }
    return nullptr;
}

QList<ModeloGrade::Linha> TFrmDIC::lerLinhas()
{
    // Each row is keyed by coddic; the shown columns are code, description, entity, previous-year
    // balance and contract value.
    m_dividas = lerDividas(m_dm.Conexao);
    QList<ModeloGrade::Linha> linhas;
    for (const Divida& d : std::as_const(m_dividas))
        linhas.append(
            {d.coddic,
             {QString::number(d.coddic), d.descricao, numero(d.empresa), valor(d.vlsaldoant), valor(d.vlcontrato)}});
    return linhas;
}

void TFrmDIC::mostrar(const Divida& d)
{
    // Stored so lerCampos can start from this record and keep its coddic.
    m_registro = d;
    EdtCodigo->setText(QString::number(d.coddic));
    EdtEmpresa->setText(numero(d.empresa));
    EdtPoder->setText(d.poder);
    EdtOrgao->setText(d.orgao);
    EdtUnidade->setText(d.unidade);
    selecionarCodigo(ComboTipo, d.tplancamento);
    EdtLei->setText(numero(d.lei));
    // An absent or invalid date clears the field instead of showing a date.
    d.dtlei&& d.dtlei->isValid() ? EdtDataLei->setData(*d.dtlei) : EdtDataLei->clear();
    EdtCredor->setText(numero(d.codif));
    EdtValorContrato->setValor(d.vlcontrato.valor);
    EdtSaldoAnt->setValor(d.vlsaldoant.valor);
    EdtDescricao->setText(d.descricao);
}

void TFrmDIC::mostrarLinha(int linha)
{
    if (linha >= 0 && linha < m_dividas.size()) {
        mostrar(m_dividas[linha]);
        return;
    }
    // mostrar always writes a number into the code field, so it is cleared afterwards to leave it
    // blank when the row is out of range.
    mostrar(Divida{});
    EdtCodigo->clear();
}

Divida TFrmDIC::lerCampos() const
{
    // Starting from m_registro carries coddic and any field without a widget into the record to
    // save.
    Divida d = m_registro;
    d.empresa = numeroDigitado(EdtEmpresa);
    d.poder = EdtPoder->text().trimmed();
    d.orgao = EdtOrgao->text().trimmed();
    d.unidade = EdtUnidade->text().trimmed();
    d.tplancamento = codigoEscolhido(ComboTipo);
    d.lei = numeroDigitado(EdtLei);
    // An empty date field becomes an unset date.
    d.dtlei = EdtDataLei->vazio() ? std::nullopt : std::optional<QDate>(EdtDataLei->data());
    d.codif = numeroDigitado(EdtCredor);
    d.vlcontrato = valorDigitado(EdtValorContrato);
    d.vlsaldoant = valorDigitado(EdtSaldoAnt);
    d.descricao = EdtDescricao->text().trimmed();
    return d;
}

void TFrmDIC::novoRegistro()
{
    Divida d;
    // The two value fields start at zero instead of empty.
    d.vlcontrato = ValorDigitado::de(Decimal{});
    d.vlsaldoant = ValorDigitado::de(Decimal{});
    mostrar(d);
    campoSomenteLeitura(EdtCodigo);
    // The new debt has no balance yet.
    mostrarSaldo(lerSaldoDivida(m_dm.Conexao, -1));
    EdtEmpresa->setFocus();
}

void TFrmDIC::editarRegistro()
{
    campoSomenteLeitura(EdtCodigo);
    EdtEmpresa->setFocus();
}

std::optional<QVariant> TFrmDIC::gravarRegistroDigitado()
{
    const Divida d = lerCampos();
    if (const auto falha = verificarDivida(m_dm.Conexao, d)) {
        ShowMessage(falha->mensagem);
        campo(falha->campo)->setFocus();
        return std::nullopt;
    }
    // An empty result means the save failed, and the save is stopped.
    const auto codigo = gravarDivida(m_dm.Conexao, d);
    if (!codigo)
        return std::nullopt;
    // The new or existing code becomes the key handed back to the base class, matching the grid's
    // coddic row keys.
    return QVariant(*codigo);
}

bool TFrmDIC::excluirLinha(int linha)
{
    // The row must be valid, since m_dividas is indexed unchecked.
    return excluirDivida(m_dm.Conexao, m_dividas[linha].coddic);
}

void TFrmDIC::atualizarSaldo()
{
    // While editing, a record whose coddic is 0 (one not yet saved) asks for -1, and one with
    // coddic 17 asks for 17. While browsing, the selected row's code is used, and with no
    // selection it asks for -1.
    int coddic = -1;
    if (m_editando)
        coddic = m_registro.coddic == 0 ? -1 : m_registro.coddic;
    else if (const int l = linhaAtual(); l >= 0)
        coddic = m_dividas[l].coddic;
    mostrarSaldo(lerSaldoDivida(m_dm.Conexao, coddic));
}

void TFrmDIC::mostrarSaldo(const std::optional<SaldoDivida>& s)
{
    // With no balance, every label is blanked instead of showing zero.
    auto texto = [&](const Decimal& v) { return s ? Formato::valor(v) : QString(); };
    // The previous balance is optional on its own, so it may be blank even when the other figures
    // are shown.
    LabSaldoAnt->setText(s && s->saldoAnt ? Formato::valor(*s->saldoAnt) : QString());
    LabAmortizacao->setText(texto(s ? s->amortizacao : Decimal{}));
    LabCancelamento->setText(texto(s ? s->cancelamento : Decimal{}));
    LabEncampacao->setText(texto(s ? s->encampacao : Decimal{}));
    LabAtualizacao->setText(texto(s ? s->atualizacao : Decimal{}));
    LabSaldoAtual->setText(texto(s ? s->saldoAtual : Decimal{}));
}

void TFrmDIC::pesquisarEntidade()
{
    // The global qualifier is needed because this member function has the same name.
    if (const auto empresa = ::pesquisarEntidade(m_dm.Conexao, this)) {
        EdtEmpresa->setText(QString::number(*empresa));
        EdtEmpresa->setFocus();
    }
}

void TFrmDIC::pesquisarUnidade()
{
    if (const auto u = pesquisarUnidadeExecutora(m_dm.Conexao, this)) {
        EdtPoder->setText(u->poder);
        EdtOrgao->setText(u->orgao);
        EdtUnidade->setText(u->unidade);
        EdtPoder->setFocus();
    }
}

void TFrmDIC::pesquisarCredor()
{
    const auto f = pesquisarFornecedor(m_dm.Conexao, this);
    // A cancelled search, or a supplier with code 0, leaves the creditor field unchanged.
    if (!f || f->codigo == 0)
        return;
    EdtCredor->setText(QString::number(f->codigo));
    EdtCredor->setFocus();
}
