#include "frm_num_contabil.h"

#include "excecoes.h"
#include "funcoes.h"
#include "listas.h"
#include "mensagem.h"
#include "numeracao_contabil.h"
#include "tdm.h"
#include "trabalho_thread.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFrmNumContabil::TFrmNumContabil(TDM& dm, QWidget* parent) : QDialog(parent), m_dm(dm)
{
    setWindowTitle(GetBuildInfo(u"TRELM GO"));
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("   NÚMERO DE CONTROLE CONTÁBIL MIRVA"), this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    titulo->setFont(f);
    layout->addWidget(titulo);

    auto* form = new QFormLayout;
    ComboMes = new QComboBox(this);
    ComboMes->addItems(mesesDeReferencia());
    ComboMes->setCurrentIndex(-1);
    ComboEntidade = new QComboBox(this);
    for (const ItemEntidade& e : entidadesOferecidas(m_dm.Conexao))
        ComboEntidade->addItem(e.texto, e.codigo);
    ComboEntidade->setCurrentIndex(-1);
    form->addRow(QStringLiteral("Mês de Referência"), ComboMes);
    form->addRow(QStringLiteral("Entidade"), ComboEntidade);
    layout->addLayout(form);

    Progresso = new QProgressBar(this);
    Progresso->setValue(0);
    layout->addWidget(Progresso);

    auto* botoes = new QHBoxLayout;
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    layout->addLayout(botoes);
    BtnOk->setAutoDefault(false);
    BtnCancel->setAutoDefault(false);

    connect(BtnOk, &QPushButton::clicked, this, &TFrmNumContabil::confirmar);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A small window of fixed size, as its few choices need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_trabalho = new TrabalhoEmThread(this);
    ComboMes->setFocus();
}

TFrmNumContabil::~TFrmNumContabil()
{
    // Numbering still going (the program is ending) lands before the window it reports to goes.
    delete m_trabalho;
}

void TFrmNumContabil::reject()
{
    // The numbering runs to its end: the window stays until it has.
    if (!m_emAndamento)
        QDialog::reject();
}

void TFrmNumContabil::closeEvent(QCloseEvent* e)
{
    if (m_emAndamento)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void TFrmNumContabil::habilitar(bool sim)
{
    for (QWidget* w : std::initializer_list<QWidget*>{BtnOk, BtnCancel, ComboMes, ComboEntidade})
        w->setEnabled(sim);
}

void TFrmNumContabil::confirmar()
{
    if (ComboMes->currentIndex() < 0) {
        ShowMessage(QStringLiteral("Informe o Mês!!!"));
        return;
    }
    if (ComboEntidade->currentIndex() < 0) {
        ShowMessage(QStringLiteral("Informe a Entidade!!!"));
        return;
    }
    const int mes = ComboMes->currentIndex() + 1;
    const int entidade = ComboEntidade->currentData().toInt();
    try {
        if (const auto recusa = NumeracaoContabil(m_dm.Conexao).verificar(entidade, mes)) {
            ShowMessage(*recusa);
            return;
        }
    } catch (...) {
        AppException(std::current_exception());
        return;
    }
    habilitar(false);
    m_emAndamento = true;
    // The bar shows work going until the month's entries are counted, then one step per entry,
    // moved after each statement of the numbering.
    Progresso->setRange(0, 0);
    m_trabalho->iniciar(
        m_dm.Conexao.databaseName(), m_dm.credenciais(),
        [this, entidade, mes](const QSqlDatabase& conexao) {
            NumeracaoContabil(conexao).numerar(
                entidade, mes,
                [this](int lancamentos) {
                    m_trabalho->naJanela([this, lancamentos] {
                        Progresso->setRange(0, std::max(lancamentos, 1));
                        Progresso->setValue(0);
                    });
                },
                [this](int feitos) { m_trabalho->naJanela([this, feitos] { Progresso->setValue(feitos); }); });
        },
        [this](std::exception_ptr falha) { terminou(falha); });
}

void TFrmNumContabil::terminou(std::exception_ptr falha)
{
    m_emAndamento = false;
    if (falha) {
        // Nothing was numbered: the controls come back for another try.
        Progresso->setRange(0, 1);
        Progresso->setValue(0);
        habilitar(true);
        AppException(falha);
        Q_EMIT numeracaoTerminada();
        return;
    }
    // A month without entries has nothing to step through: its bar ends full all the same.
    Progresso->setValue(Progresso->maximum());
    ShowMessage(NumeracaoContabil::mensagemSucesso());
    habilitar(true);
    Q_EMIT numeracaoTerminada();
    accept();
}
