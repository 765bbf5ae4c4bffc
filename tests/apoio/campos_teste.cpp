/*
 * Builds insert statements for test rows from column and value pairs. One overload renders the
 * pairs as given. The other first lays the test's own columns over a list of defaults. Both end in
 * the same renderer.
 */
#include "campos_teste.h"

#include <algorithm>

#include <QDate>

namespace {

// Renders each value by its type. A null QVariant becomes null. A QDate becomes a quoted ISO date.
// A QString or QByteArray is quoted with single quotes doubled. Anything else is written as its
// toString text. For example {"nome", "D'ÁGUA"} gives 'D''ÁGUA' and {"valor", 12.5} gives 12.5.
QString insercaoDe(const QString& tabela, const ColunasLinha& colunas)
{
    QStringList nomes;
    QStringList valores;
    for (const auto& [nome, valor] : colunas) {
        nomes << QString::fromUtf8(nome);
        if (valor.isNull())
            valores << QStringLiteral("null");
        else if (valor.typeId() == QMetaType::QDate)
            valores << u'\'' + valor.toDate().toString(Qt::ISODate) + u'\'';
        else if (valor.typeId() == QMetaType::QString || valor.typeId() == QMetaType::QByteArray)
            valores << u'\'' + valor.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        else
            valores << valor.toString();
    }
    return QStringLiteral("insert into %1 (%2) values (%3);\n")
        .arg(tabela, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

} // namespace

QString insercao(const QString& tabela, std::initializer_list<std::pair<const char*, QVariant>> colunas)
{
    return insercaoDe(tabela, ColunasLinha(colunas));
}

// padroes is taken by value so it can be edited in place. A column already present keeps its
// position and takes the new value; a new column is appended. For example, defaults (a=1, b=2)
// with own (b=5, c=7) give columns a, b, c with values 1, 5, 7.
QString insercao(const QString& tabela, ColunasLinha padroes, const ColunasLinha& proprias)
{
    for (const auto& [coluna, valor] : proprias) {
        auto it =
            std::find_if(padroes.begin(), padroes.end(), [&](const auto& c) { return qstrcmp(c.first, coluna) == 0; });
        if (it != padroes.end())
            it->second = valor;
        else
            padroes.append({coluna, valor});
    }
    return insercaoDe(tabela, padroes);
}

const char* const kMunicipioTeste = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA MUNICIPAL', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'CAMARA MUNICIPAL', 2, '02');
    insert into tabunidade (codlo, nome, codaudesp) values (1, 'GABINETE', '01');
    insert into tabunidade (codlo, nome, codaudesp) values (2, 'ADMINISTRAÇÃO', '02');
    insert into tabunidade (codlo, nome, codaudesp) values (5, 'FINANÇAS', '05');
)";
