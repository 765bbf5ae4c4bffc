#pragma once

#include "decimal.h"

#include <QLineEdit>
#include <QValidator>
#include <optional>

// What an amount field lets the user type: the amount format "#,0.00" and nothing else, letters
// never; a text on its way to an amount ("1.", "-", "12,") is allowed while typing.
class ValidadorValor : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& entrada, int& posicao) const override;
    void fixup(QString& entrada) const override;
};

// An amount typed and shown as "1.234,56", read exactly, whatever the machine's locale. Amounts of
// the suite's NUMERIC(15,2) columns: up to thirteen digits before the decimal mark.
class CampoValor : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoValor(QWidget* pai = nullptr);

    // The typed amount; nothing when the field is empty. A text that is no whole amount yet
    // ("1.23") raises ErroConversao.
    std::optional<Decimal> valor() const;
    void setValor(const std::optional<Decimal>& v);

protected:
    void focusOutEvent(QFocusEvent* e) override;
};
