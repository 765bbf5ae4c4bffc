#pragma once

#include "conjunto_dados.h"
#include "decimal.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Whether the groups of a selection are payments, whose sum to the cent is above zero, or
// annulments, whose sum is below zero and which are reported with the sign inverted.
enum class Sentido { Pagamento, Anulacao };

// How a selection sums the value ("valor") of its rows:
//   select <colunas>, sum(valor) as valor ... group by <colunas>
//   having cast(sum(valor) as numeric(15, 2)) > 0 order by <ordem>
// (an annulment: "-sum(valor)" and "< 0"), over the rows `entra` takes. Its groups are then looked
// up by the columns `chave`, or walked in order when there are none.
struct Agrupamento {
    std::function<bool(const Linha&)> entra;
    QStringList colunas;
    Sentido sentido = Sentido::Pagamento;
    QStringList ordem;
    QStringList chave;
};

// The groups of such a selection, in its order: each with the columns of one of its rows (those
// it is grouped by are alike in all of them) and the sum.
class LinhasSomadas {
public:
    struct Grupo {
        Linha linha;
        Decimal valor;
    };

    // Sums the rows of `linhas` as the database sums and orders them, so that several selections
    // over the same rows read them once. The database's order among groups alike in every column
    // of the order is its sort's own, which nothing outside the database knows: when two such
    // groups would be looked up (or walked) together, there are no groups, and the caller asks the
    // database.
    static std::optional<LinhasSomadas> somar(const ConjuntoDados& linhas, const Agrupamento& agrupamento);
    // The groups the database gave, one a row of `somadas`, the sum in its column "valor".
    static LinhasSomadas doBanco(const ConjuntoDados& somadas);

    std::vector<Grupo>::const_iterator begin() const { return m_grupos.begin(); }
    std::vector<Grupo>::const_iterator end() const { return m_grupos.end(); }
    bool vazio() const { return m_grupos.empty(); }

    // The groups whose columns `colunas` hold the values that those of `linha` (a row of another
    // selection, with columns of the same names) hold, in order.
    const std::vector<Grupo>& comOsMesmos(const Linha& linha, const QStringList& colunas);

private:
    std::vector<Grupo> m_grupos;
    QStringList m_colunasIndice;
    QHash<QString, std::vector<Grupo>> m_indice;
};
