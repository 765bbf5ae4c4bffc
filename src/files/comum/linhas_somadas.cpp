#include "linhas_somadas.h"

#include "ordem_banco.h"

#include <algorithm>

namespace {

std::vector<int> posicoes(const ConjuntoDados& cds, const QStringList& nomes)
{
    std::vector<int> p;
    for (const QString& nome : nomes)
        p.push_back(cds.coluna(nome));
    return p;
}

// What a row's columns hold, as one text that equals another's when the database takes the
// columns as equal (a text's trailing blanks do not count).
QString chaveDeGrupo(const ConjuntoDados& cds, const std::vector<int>& colunas, int linha)
{
    QString k;
    for (const int c : colunas) {
        const Campo campo(&cds, c, linha);
        QString parte;
        if (campo.isNull())
            parte = QStringLiteral("\x01");
        else if (const auto vista = campo.vista()) {
            QStringView v = *vista;
            while (!v.isEmpty() && v.back() == u' ')
                v.chop(1);
            parte = v.toString();
        } else
            parte = campo.texto();
        k += QString::number(parte.size()) + u':' + parte;
    }
    return k;
}

// The values of `colunas` of a row, for looking up the groups that hold the same.
QString chaveDeBusca(const Linha& linha, const QStringList& colunas)
{
    QString k;
    for (const QString& c : colunas) {
        const Campo campo = linha[c];
        const QString parte = campo.isNull() ? QStringLiteral("\x01") : campo.texto();
        k += QString::number(parte.size()) + u':' + parte;
    }
    return k;
}

} // namespace

std::optional<LinhasSomadas> LinhasSomadas::somar(const ConjuntoDados& linhas, const Agrupamento& agrupamento)
{
    const std::vector<int> colunas = posicoes(linhas, agrupamento.colunas);
    const int valor = linhas.coluna(u"valor");

    // Each group by its first row, with the sum of the rows' values; a group whose values are all
    // null has no sum, and the database's "having" leaves it out.
    struct Soma {
        int linha;
        Decimal valor;
        bool temValor;
    };
    std::vector<Soma> somas;
    QHash<QString, std::size_t> grupoDe;
    for (int l = 0; l < linhas.quantidade(); ++l) {
        if (!agrupamento.entra(Linha(&linhas, l)))
            continue;
        const QString k = chaveDeGrupo(linhas, colunas, l);
        auto it = grupoDe.constFind(k);
        if (it == grupoDe.constEnd()) {
            it = grupoDe.insert(k, somas.size());
            somas.push_back({l, Decimal{}, false});
        }
        Soma& s = somas[*it];
        const Campo v(&linhas, valor, l);
        if (!v.isNull()) {
            s.valor = s.valor + v.decimal();
            s.temValor = true;
        }
    }

    LinhasSomadas r;
    const bool anulacao = agrupamento.sentido == Sentido::Anulacao;
    for (const Soma& s : somas) {
        if (!s.temValor)
            continue;
        const Decimal centavos = s.valor.arredondado(2);
        if (anulacao ? centavos.negativo() : !centavos.negativo() && !centavos.zero())
            r.m_grupos.push_back({Linha(&linhas, s.linha), anulacao ? -s.valor : s.valor});
    }

    // Groups alike in the order are put apart by the columns they are looked up by; those alike in
    // both would meet in one lookup, in an order only the database knows.
    const std::vector<int> ordem = posicoes(linhas, agrupamento.ordem + agrupamento.chave);
    const auto comparar = [&](const Grupo& a, const Grupo& b) {
        for (const int c : ordem)
            if (const int d = compararValores(Campo(&linhas, c, a.linha.indice()), Campo(&linhas, c, b.linha.indice()));
                d != 0)
                return d;
        return 0;
    };
    std::sort(r.m_grupos.begin(), r.m_grupos.end(), [&](const Grupo& a, const Grupo& b) { return comparar(a, b) < 0; });
    for (std::size_t i = 1; i < r.m_grupos.size(); ++i)
        if (comparar(r.m_grupos[i - 1], r.m_grupos[i]) == 0)
            return std::nullopt;
    return r;
}

LinhasSomadas LinhasSomadas::doBanco(const ConjuntoDados& somadas)
{
    LinhasSomadas r;
    const int valor = somadas.coluna(u"valor");
    for (int l = 0; l < somadas.quantidade(); ++l)
        r.m_grupos.push_back({Linha(&somadas, l), Campo(&somadas, valor, l).decimal()});
    return r;
}

const std::vector<LinhasSomadas::Grupo>& LinhasSomadas::comOsMesmos(const Linha& linha, const QStringList& colunas)
{
    if (colunas != m_colunasIndice || (m_indice.isEmpty() && !m_grupos.empty())) {
        m_indice.clear();
        m_colunasIndice = colunas;
        for (const Grupo& g : m_grupos)
            m_indice[chaveDeBusca(g.linha, colunas)].push_back(g);
    }
    static const std::vector<Grupo> nenhum;
    const auto it = m_indice.constFind(chaveDeBusca(linha, colunas));
    return it == m_indice.constEnd() ? nenhum : it.value();
}
