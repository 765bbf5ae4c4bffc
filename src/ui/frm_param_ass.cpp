/*
 * Edits the report parameters row: a switch for the signature block and three signatory groups of
 * name, position and tax number. `carregar` runs once from the constructor and keeps the row it
 * read in `m_parametros`. `ok` starts from that copy and changes only what the dialog shows, so
 * every other field of the row is written back as it was read.
 */
#include "frm_param_ass.h"

#include "erros.h"
#include "excecoes.h"
#include "funcoes.h"
#include "traducao_erros.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A tax number with no digit typed is saved empty, not as the mask's bare dots and dash.
QString cpfDigitado(const QLineEdit* e)
{
    if (Peganumero(e->text()).isEmpty())
        return {};
    // `displayText()` keeps the mask's layout with `_` in each untyped position; those become
    // spaces, so a partly typed "123.4__.___-__" is saved as "123.4  .   -  ".
    return e->displayText().replace(u'_', u' ');
}

} // namespace

TFrmParamAssGO::TFrmParamAssGO(QSqlDatabase db, QWidget* parent) : QDialog(parent), m_db(std::move(db))
{
    setWindowTitle(QStringLiteral("Cadastro de Parametros"));
    auto* raiz = new QVBoxLayout(this);
    ChkAssinar = new QCheckBox(QStringLiteral("Marque esse Opção para Mostrar Assinaturas nos Anexos."), this);
    raiz->addWidget(ChkAssinar);
    for (int i = 0; i < 3; ++i) {
        auto* grupo = new QGroupBox(QStringLiteral("Assinatura %1").arg(i + 1), this);
        auto* form = new QFormLayout(grupo);
        EdtNome[i] = new QLineEdit(grupo);
        EdtNome[i]->setMaxLength(60);
        EdtCargo[i] = new QLineEdit(grupo);
        EdtCargo[i]->setMaxLength(60);
        EdtCpf[i] = new QLineEdit(grupo);
        // Eleven digits in the 000.000.000-00 layout; `_` is shown in each position not yet typed.
        EdtCpf[i]->setInputMask(QStringLiteral("999.999.999-99;_"));
        form->addRow(QStringLiteral("Nome"), EdtNome[i]);
        form->addRow(QStringLiteral("Cargo"), EdtCargo[i]);
        form->addRow(QStringLiteral("CPF"), EdtCpf[i]);
        raiz->addWidget(grupo);
    }
    auto* botoes = new QHBoxLayout;
    BtnOk = new QPushButton(QStringLiteral("Ok"), this);
    BtnCancela = new QPushButton(QStringLiteral("Cancela"), this);
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancela);
    raiz->addLayout(botoes);
    BtnOk->setDefault(true);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmParamAssGO::ok);
    connect(BtnCancela, &QPushButton::clicked, this, &QDialog::reject);
    carregar();
}

void TFrmParamAssGO::carregar()
{
    try {
        m_parametros = abrirParametrosRelatorio(m_db);
    } catch (const ErroBanco& e) {
        // The row could not be created: the dialog shows what it could read, and "Ok" tries again.
        Tratar_Erro(e.texto());
        // Without this second read the fields would stay empty even when part of the row exists.
        m_parametros = lerParametrosRelatorio(m_db);
    }
    ChkAssinar->setChecked(m_parametros.assinar());
    for (size_t i = 0; i < 3; ++i) {
        EdtNome[i]->setText(m_parametros.signatarios[i].nome);
        EdtCargo[i]->setText(m_parametros.signatarios[i].cargo);
        EdtCpf[i]->setText(m_parametros.signatarios[i].cpf);
    }
}

void TFrmParamAssGO::ok()
{
    ParametrosRelatorio p = m_parametros;
    // The switch is stored as the letter "S" or "N", not as a boolean.
    p.assinar577 = ChkAssinar->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    for (size_t i = 0; i < 3; ++i)
        p.signatarios[i] = {EdtNome[i]->text(), EdtCargo[i]->text(), cpfDigitado(EdtCpf[i])};
    try {
        gravarParametrosRelatorio(m_db, p);
        // Reading back after the write makes `m_parametros` hold what the database now has, not
        // what was typed.
        m_parametros = lerParametrosRelatorio(m_db);
        BtnCancela->setText(QStringLiteral("Fechar"));
        accept();
    } catch (const ErroBanco& e) {
        Tratar_Erro(e.texto());
        // A refused write still closes the dialog, as rejected, once the error has been shown.
        reject();
    }
}
