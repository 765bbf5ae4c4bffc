#include "campo_valor.h"

#include "erros.h"
#include "formato.h"

namespace {

constexpr int kDigitosInteiros = 13;

} // namespace

QValidator::State ValidadorValor::validate(QString& entrada, int&) const
{
    const QStringView t = QStringView(entrada).trimmed();
    int digitosInteiros = 0;
    int casas = 0;
    bool virgula = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'-' && i == 0)
            continue;
        if (c == u',' && !virgula) {
            virgula = true;
        } else if (c == u'.' && !virgula) {
            // thousands marks: their grouping is judged once the text is whole
        } else if (c >= u'0' && c <= u'9') {
            if (virgula)
                ++casas;
            else
                ++digitosInteiros;
        } else {
            return Invalid;
        }
    }
    if (casas > 2 || digitosInteiros > kDigitosInteiros)
        return Invalid;
    try {
        Formato::lerValor(t);
        return Acceptable;
    } catch (const ErroConversao&) {
        return Intermediate;
    }
}

void ValidadorValor::fixup(QString& entrada) const
{
    try {
        entrada = Formato::valor(Formato::lerValor(entrada));
    } catch (const ErroConversao&) {
        // "1.23" stays as typed: the field tells it is no amount when it is read.
    }
}

CampoValor::CampoValor(QWidget* pai) : QLineEdit(pai)
{
    setValidator(new ValidadorValor(this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::optional<Decimal> CampoValor::valor() const
{
    if (text().trimmed().isEmpty())
        return std::nullopt;
    return Formato::lerValor(text());
}

void CampoValor::setValor(const std::optional<Decimal>& v)
{
    setText(v ? Formato::valor(*v) : QString());
}

void CampoValor::focusOutEvent(QFocusEvent* e)
{
    // Leaving the field shows the amount as it will be kept: "1234,5" becomes "1.234,50".
    QString t = text();
    if (!t.trimmed().isEmpty()) {
        validator()->fixup(t);
        if (t != text())
            setText(t);
    }
    QLineEdit::focusOutEvent(e);
}
