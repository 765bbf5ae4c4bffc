/*
 * Builds the supplier search statement from the chosen field and filter, binds the trimmed text as
 * its only parameter, and maps each desfor row onto a Fornecedor.
 */
#include "fornecedores.h"

#include "conjunto_dados.h"

QList<Fornecedor> pesquisarFornecedores(const QSqlDatabase& db, CampoPesquisaFornecedor campo, FiltroPesquisa filtro,
                                        const QString& texto)
{
    // Because the text is trimmed first, text made only of spaces lists every supplier, just like
    // empty text.
    const QString procurado = texto.trimmed();
    QString condicao;
    QVariantList parametros;
    if (!procurado.isEmpty()) {
        switch (campo) {
        case CampoPesquisaFornecedor::Codigo:
            // The code is cast to text so that LIKE can apply; no "%" is added, so "12" finds only
            // code 12.
            condicao = QStringLiteral("where cast(codif as varchar(10)) like ?");
            parametros << procurado;
            break;
        case CampoPesquisaFornecedor::RazaoSocial:
        case CampoPesquisaFornecedor::NomeFantasia:
            condicao = campo == CampoPesquisaFornecedor::RazaoSocial
                           ? QStringLiteral("where upper(nome) like upper(?)")
                           : QStringLiteral("where upper(nom_fant) like upper(?)");
            // With ComecaCom, "abc" becomes "abc%"; with Contem, it becomes "%abc%".
            parametros << QString((filtro == FiltroPesquisa::Contem ? QStringLiteral("%") : QString()) + procurado +
                                  QStringLiteral("%"));
            break;
        }
    }
    ConjuntoDados cds(QStringLiteral("Desfor"));
    cds.abrir(db,
              QStringLiteral("select codif, nome, nom_fant, cepci from desfor %1 order by nome, codif").arg(condicao),
              parametros);
    QList<Fornecedor> r;
    r.reserve(cds.quantidade());
    for (const Linha l : cds)
        r.append({int(l["codif"].inteiro()), l["nome"].texto(), l["nom_fant"].texto(), l["cepci"].texto()});
    return r;
}
