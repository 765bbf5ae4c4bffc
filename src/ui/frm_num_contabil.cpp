#include "frm_num_contabil.h"

#include "excecoes.h"
#include "funcoes.h"
#include "listas.h"
#include "mensagem.h"
#include "numeracao_contabil.h"
#include "tdm.h"

#include <QApplication>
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
    const NumeracaoContabil numeracao(m_dm.Conexao);
    try {
        if (const auto recusa = numeracao.verificar(entidade, mes)) {
            ShowMessage(*recusa);
            return;
        }
        habilitar(false);
        numeracao.numerar(
            entidade, mes,
            [this](int total) {
                Progresso->setRange(0, std::max(total, 1));
                Progresso->setValue(0);
            },
            [this](int feitos) {
                Progresso->setValue(feitos);
                if (feitos % 50 == 0)
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
    } catch (...) {
        // Nothing was numbered: the controls come back for another try.
        habilitar(true);
        AppException(std::current_exception());
        return;
    }
    ShowMessage(NumeracaoContabil::mensagemSucesso());
    habilitar(true);
    accept();
}
