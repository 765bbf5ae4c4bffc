#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

// What the tests expect of a court file, built apart from the program's own formatting: each
// helper writes one field the way the court's layout describes it.

inline QString brancos(int n)
{
    return QString(n, u' ');
}

// A text field: cut to its width, filled with blanks on the right.
inline QString s(const QString& v, int n)
{
    return v.leftJustified(n, u' ', true);
}

// A number field: filled with zeros on the left (never cut).
inline QString n(qint64 v, int tamanho)
{
    return QString::number(v).rightJustified(tamanho, u'0');
}
inline QString n(const QString& digitos, int tamanho)
{
    return digitos.rightJustified(tamanho, u'0');
}

// An amount field from its text with two decimals ("1300,00", "-12,50"): zeros on the left, the
// minus sign in the first place.
inline QString v(const QString& valor, int tamanho = 13)
{
    if (valor.startsWith(u'-'))
        return u'-' + valor.mid(1).rightJustified(tamanho - 1, u'0');
    return valor.rightJustified(tamanho, u'0');
}

// The line number that closes every record.
inline QString seq(int linha)
{
    return n(linha, 6);
}

// The closing record of a file whose records are `tamanhoRegistro` long.
inline QString trailer(int tamanhoRegistro, int linha)
{
    return QStringLiteral("99") + brancos(tamanhoRegistro - 8) + seq(linha);
}

// One row for a test database: "insert into tabela (a, b) values (1, 'x');" from column and value
// pairs. Texts are quoted (quotes doubled), numbers written as they are, a null QVariant is null.
QString insercao(const QString& tabela, std::initializer_list<std::pair<const char*, QVariant>> colunas);
// The same for a row of default columns with the test's own over them (a column the defaults lack
// is added at the end).
using ColunasLinha = QList<std::pair<const char*, QVariant>>;
QString insercao(const QString& tabela, ColunasLinha padroes, const ColunasLinha& proprias);

// The municipality most tests start from: the client record (2017, municipality 0217, GO), the
// city hall (entity 1, court code 01, type 1) and the council (2, 02, type 2), and three units of
// the city hall: 1 GABINETE (01), 2 ADMINISTRAÇÃO (02), 5 FINANÇAS (05).
extern const char* const kMunicipioTeste;
