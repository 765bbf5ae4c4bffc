/*
 * A window listing the annexes to print. The entity and month filters start unselected. Clicking a
 * row, or pressing Enter on it, calls clicar, which checks the filters and whether the annex is
 * available, ticks the row, and builds the annex behind a wait window. It then shows any warning
 * and opens a preview whose PDF is named for the annex, entity and month. "Assinatura" opens the
 * signature parameters dialog, and "Sair" or Esc closes the window.
 */
#include "frm_anexos.h"

#include "excecoes.h"
#include "frm_aguarde_vista.h"
#include "frm_param_ass.h"
#include "listas.h"
#include "mensagem.h"
#include "quadro_relatorio.h"
#include "rel_anexos.h"
#include "rel_previa.h"
#include "tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <optional>

TfrmAnexos::TfrmAnexos(TDM& dm, QWidget* parent) : QWidget(parent), m_dm(dm)
{
    setWindowTitle(QStringLiteral("Anexos"));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("   ANEXOS"), this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    raiz->addWidget(titulo);

    auto* filtros = new QFormLayout;
    comboEntidade = new QComboBox(this);
    // The item data holds the entity code that clicar reads back, and the text is what is shown.
    for (const ItemEntidade& e : entidadesOferecidas(m_dm.Conexao))
        comboEntidade->addItem(e.texto, e.codigo);
    // An index of -1 leaves nothing chosen, so clicar refuses to build until both filters are
    // picked.
    comboEntidade->setCurrentIndex(-1);
    ComboMes = new QComboBox(this);
    ComboMes->addItems(mesesDeReferencia());
    ComboMes->setCurrentIndex(-1);
    filtros->addRow(QStringLiteral("Entidade"), comboEntidade);
    filtros->addRow(QStringLiteral("Mês de Referência"), ComboMes);
    raiz->addLayout(filtros);

    lstRelatorios = new QTreeWidget(this);
    lstRelatorios->setRootIsDecorated(false);
    lstRelatorios->setHeaderLabels({QStringLiteral("DEMONSTRATIVO")});
    lstRelatorios->header()->setSectionResizeMode(QHeaderView::Stretch);
    for (const Anexo& a : anexos()) {
        // Rows follow the order of anexos(), so a row's top-level index is its position in that
        // list, which clicar relies on.
        auto* item = new QTreeWidgetItem(lstRelatorios, {a.legendaTexto()});
        // The ticks mark what was printed in this window; the user does not set them.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(0, Qt::Unchecked);
    }
    raiz->addWidget(lstRelatorios, 1);

    auto* botoes = new QHBoxLayout;
    BtnAssinatura = new QPushButton(QStringLiteral("Assinatura"), this);
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    botoes->addWidget(BtnAssinatura);
    botoes->addStretch();
    botoes->addWidget(BtnSair);
    raiz->addLayout(botoes);

    connect(lstRelatorios, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { clicar(lstRelatorios->indexOfTopLevelItem(item)); });
    for (const auto tecla : {Qt::Key_Return, Qt::Key_Enter}) {
        // As a widget shortcut, Enter acts only while the list has focus.
        auto* enter = new QShortcut(QKeySequence(tecla), lstRelatorios);
        enter->setContext(Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, [this] {
            if (QTreeWidgetItem* item = lstRelatorios->currentItem())
                clicar(lstRelatorios->indexOfTopLevelItem(item));
        });
    }
    connect(BtnAssinatura, &QPushButton::clicked, this, &TfrmAnexos::assinatura);
    connect(BtnSair, &QPushButton::clicked, this, [this] {
        // Inside an MDI area the sub-window is closed, taking this widget with it. Otherwise the
        // widget closes itself.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc works while focus is anywhere inside this window.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, BtnSair, &QPushButton::click);
}

void TfrmAnexos::clicar(int posicao)
{
    const auto lista = anexos();
    // A position outside the list, such as -1 for an item that is not top-level, is ignored.
    if (posicao < 0 || posicao >= static_cast<int>(lista.size()))
        return;
    if (comboEntidade->currentIndex() < 0 || ComboMes->currentIndex() < 0) {
        uniMENSAGEM(QStringLiteral("Selecione os filtros."), TipoMensagem::Informacao);
        return;
    }
    const Anexo& anexo = lista[static_cast<size_t>(posicao)];
    if (!anexo.montar) {
        uniMENSAGEM(QStringLiteral("Relatório não disponível nesta versão."), TipoMensagem::Informacao);
        return;
    }
    // The row is ticked before the build, so it stays ticked even if the build then fails.
    lstRelatorios->topLevelItem(posicao)->setCheckState(0, Qt::Checked);

    const int entidade = comboEntidade->currentData().toInt();
    // The month number is the combo's position plus one, so the list's order must be the months'
    // order.
    const int mes = ComboMes->currentIndex() + 1;
    std::optional<ResultadoAnexo> resultado;
    {
        // The wait window goes away before anything else is shown, whatever happens meanwhile.
        auto aguarde = std::make_unique<TfrmAguardeVista>(this);
        aguarde->mostrar(QStringLiteral("Aguarde...\nGerando Relatório..."));
        try {
            resultado = montarAnexo(m_dm, anexo, entidade, comboEntidade->currentText(), mes);
        } catch (...) {
            // The wait window is destroyed before the error is reported. On success, the end of
            // the block destroys it.
            aguarde.reset();
            AppException(std::current_exception());
            return;
        }
    }
    // Here resultado is always set, because the only failure path returned.
    if (!resultado->aviso.isEmpty())
        uniMENSAGEM(resultado->aviso, TipoMensagem::Informacao);
    const QuadroRelatorio relatorio(std::move(resultado->modelo));
    mostrarPrevia(this, relatorio,
                  pdfNaPastaDosRelatorios(nomePdfAnexo(anexo, entidade, mes, m_dm.cliente().MEXER.toInt())));
}

void TfrmAnexos::assinatura()
{
    TFrmParamAssGO dialogo(m_dm.Conexao, this);
    dialogo.exec();
}
