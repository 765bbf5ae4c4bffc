#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The suite's suppliers (`desfor`) as the supplier search lists them.
struct Fornecedor {
    int codigo = 0;
    QString nome;
    QString nomeFantasia;
    QString cidade;
};

enum class CampoPesquisaFornecedor { Codigo, RazaoSocial, NomeFantasia };
enum class FiltroPesquisa { ComecaCom, Contem };

// The suppliers that match the typed text, ordered by name; a blank text lists them all. By code
// the text is a pattern of its own (the user's wildcards "%" and "_" work); by name or trade name
// the name begins with the text, or contains it, the database putting both sides in upper case
// alike. The text only ever reaches the statement as a bound value.
QList<Fornecedor> pesquisarFornecedores(const QSqlDatabase& db, CampoPesquisaFornecedor campo, FiltroPesquisa filtro,
                                        const QString& texto);
