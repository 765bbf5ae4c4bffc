#pragma once

#include "parametros_relatorio.h"

#include <QDialog>
#include <QSqlDatabase>

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Cadastro de Parametros": the switch that prints the signature block on the annexes and the
// three signatories' names, positions and tax numbers.
class TFrmParamAssGO : public QDialog {
    Q_OBJECT
public:
    explicit TFrmParamAssGO(QSqlDatabase db, QWidget* parent = nullptr);

    QCheckBox* ChkAssinar = nullptr;
    QLineEdit* EdtNome[3] = {};
    QLineEdit* EdtCargo[3] = {};
    QLineEdit* EdtCpf[3] = {};
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancela = nullptr;

    // "Ok": saves, then closes whether the database took the row or refused it (the refusal is
    // shown first).
    void ok();

private:
    void carregar();

    QSqlDatabase m_db;
    ParametrosRelatorio m_parametros;
};
