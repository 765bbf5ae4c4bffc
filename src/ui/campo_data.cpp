/*
 * A masked "dd/mm/yyyy" line edit counts as empty when only its separators remain. Reading goes
 * through Formato, and a text that is no valid date gives an invalid QDate instead of an
 * exception.
 */
#include "campo_data.h"

#include "erros.h"
#include "formato.h"

CampoData::CampoData(QWidget* pai) : QLineEdit(pai)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

bool CampoData::vazio() const
{
    return text().remove(u'/').trimmed().isEmpty();
}

QDate CampoData::data() const
{
    if (vazio())
        return {};
    try {
        return Formato::lerData(text());
    } catch (const ErroConversao&) {
        return {};
    }
}

void CampoData::setData(const QDate& d)
{
    setText(Formato::data(d));
}
