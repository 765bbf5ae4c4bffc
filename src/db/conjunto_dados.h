#pragma once

#include "decimal.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <bit>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class ConjuntoDados;

// The values of a column as the rows are fetched, in blocks of a fixed size: growing never
// moves what is kept (a month's journal fills columns of a few hundred thousand values).
template <typename T> class Blocos {
public:
    Blocos() = default;
    Blocos(Blocos&&) noexcept = default;
    Blocos& operator=(Blocos&&) noexcept = default;
    Blocos(const Blocos& outro) : m_tamanho(outro.m_tamanho)
    {
        std::size_t restam = m_tamanho;
        for (const auto& b : outro.m_blocos) {
            const std::size_t n = std::min(restam, kTamanho);
            m_blocos.emplace_back(new T[kTamanho]);
            std::copy(b.get(), b.get() + n, m_blocos.back().get());
            restam -= n;
        }
    }
    Blocos& operator=(const Blocos& outro)
    {
        if (this != &outro)
            *this = Blocos(outro);
        return *this;
    }
    ~Blocos() = default;

    void push_back(T v)
    {
        if ((m_tamanho & kMascara) == 0)
            m_blocos.emplace_back(new T[kTamanho]);
        m_blocos.back()[m_tamanho & kMascara] = v;
        ++m_tamanho;
    }
    T operator[](std::size_t i) const { return m_blocos[i >> kBits][i & kMascara]; }
    std::size_t size() const { return m_tamanho; }
    bool empty() const { return m_tamanho == 0; }
    T back() const { return (*this)[m_tamanho - 1]; }

private:
    static constexpr int kBits = 12;
    static constexpr std::size_t kTamanho = std::size_t(1) << kBits;
    static constexpr std::size_t kMascara = kTamanho - 1;
    std::vector<std::unique_ptr<T[]>> m_blocos;
    std::size_t m_tamanho = 0;
};

// One value of the current row: typed, and as the text the process format gives.
class Campo {
public:
    Campo(const ConjuntoDados* cds, int coluna, int linha) : m_cds(cds), m_coluna(coluna), m_linha(linha) {}

    bool isNull() const;
    QString texto() const; // "" for null; dates "dd/mm/yyyy", numbers with ","
    operator QString() const { return texto(); }
    qint64 inteiro() const; // 0 for null or text that is no integer
    Decimal decimal() const;
    double real() const;
    QDate data() const;
    QVariant variante() const; // for binding the value as a parameter
    // A text column's value where the dataset keeps it, without a copy ("" for null), valid while
    // the dataset stays open; nothing for a column of another type, whose text texto() makes.
    std::optional<QStringView> vista() const;
    // The dataset and column it comes from (the column's type: conjunto().tipo(coluna())).
    const ConjuntoDados& conjunto() const { return *m_cds; }
    int coluna() const { return m_coluna; }

private:
    friend class ConjuntoDados;
    const ConjuntoDados* m_cds;
    int m_coluna;
    int m_linha;
};

class Linha {
public:
    Linha(const ConjuntoDados* cds, int linha) : m_cds(cds), m_linha(linha) {}
    Campo operator[](QAnyStringView nome) const;
    Campo operator[](int coluna) const { return Campo(m_cds, coluna, m_linha); }
    int indice() const { return m_linha; }

private:
    const ConjuntoDados* m_cds;
    int m_linha;
};

// A value to filter on: anything a column can hold, or another dataset's field.
class ValorFiltro {
public:
    ValorFiltro(const Campo& c) : m_valor(c.variante()) {}
    ValorFiltro(const QString& s) : m_valor(s) {}
    ValorFiltro(const char* s) : m_valor(QString::fromUtf8(s)) {}
    ValorFiltro(qint64 v) : m_valor(v) {}
    ValorFiltro(int v) : m_valor(qint64(v)) {}
    ValorFiltro(const QDate& d) : m_valor(d) {}
    ValorFiltro(std::nullptr_t) {}
    ValorFiltro(const QVariant& v) : m_valor(v) {}
    const QVariant& valor() const { return m_valor; }

private:
    QVariant m_valor;
};

// The in-memory dataset of the generators: every row of a query fetched once, kept by column,
// walked forward, and narrowed by equality filters that an index built once per set of key
// columns serves, so N headers over M details cost about N + M.
class ConjuntoDados {
public:
    enum class Tipo { Texto, Inteiro, Decimal, Real, Data, Hora, DataHora };

    explicit ConjuntoDados(QString nome = QStringLiteral("CdsSql")) : m_nome(std::move(nome)) {}

    const QString& nome() const { return m_nome; }

    // Runs the query and fetches every row. `aCada` is called every few thousand rows; when it
    // returns false the fetch stops where it is (the caller is cancelling).
    void abrir(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros = {},
               const std::function<bool()>& aCada = {});
    // The same, with values bound by name (":entidade").
    void abrir(const QSqlDatabase& db, const QString& sql, const QVariantMap& parametros,
               const std::function<bool()>& aCada = {});
    void fechar(); // also clears the filter
    bool aberto() const { return m_aberto; }

    int colunas() const { return static_cast<int>(m_colunas.size()); }
    int coluna(QAnyStringView nome) const; // throws ErroCampo naming the dataset and the field
    QString nomeColuna(int c) const { return m_colunas[c].nome; }
    Tipo tipo(int c) const { return m_colunas[c].tipo; }

    // Rows of the current view (all rows, or those that pass the filter).
    int quantidade() const { return m_filtrado ? static_cast<int>(m_visao->size()) : m_total; }
    bool vazio() const { return quantidade() == 0; }
    Linha linha(int i) const
    {
        if (m_lidas && i >= *m_lidas)
            *m_lidas = i + 1;
        return Linha(this, m_filtrado ? (*m_visao)[i] : i);
    }
    Linha operator[](int i) const { return linha(i); }
    Linha primeira() const { return linha(0); }

    // Keeps only the rows whose columns equal the values, compared as values of the column's
    // type (a text column against a text, a number against a number, a date against a date);
    // null equals only null.
    void filtrar(std::initializer_list<QAnyStringView> colunas, std::initializer_list<ValorFiltro> valores);
    void limparFiltro();

    // How far the rows have been walked: `lidas` receives the greatest row number reached (from 1)
    // until the dataset is opened again or closed. The run's row progress bar follows its main
    // query this way.
    void acompanharLeitura(int* lidas) { m_lidas = lidas; }

    class iterator {
    public:
        iterator(const ConjuntoDados* c, int i) : m_c(c), m_i(i) {}
        Linha operator*() const { return m_c->linha(m_i); }
        iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator!=(const iterator& o) const { return m_i != o.m_i; }

    private:
        const ConjuntoDados* m_c;
        int m_i;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, quantidade()); }

private:
    friend class Campo;
    struct Coluna {
        QString nome;
        Tipo tipo = Tipo::Texto;
        int casas = 0;
        int largura = -1; // CHAR(n): n characters
        // A bit a row, set where the row's value is null; only the other rows keep a value, in
        // row order: a month's rows leave most of their document columns null.
        std::vector<quint64> nulos;
        std::vector<quint32> antes; // how many values the rows before each block of 64 keep
        quint32 valores = 0;
        // Inteiro, Decimal mantissa, Data (julian day), Hora and DataHora (ms): four bytes a value
        // while every value fits in them, eight for all from the first that does not.
        Blocos<qint32> inteiros32;
        Blocos<qint64> inteiros64;
        bool largos = false;
        Blocos<double> reais;
        // Texto: each distinct text once, in `texto`, where `trechos` says; each value is the
        // number of its text. A month's rows repeat few texts in most columns (units, codes,
        // an entry's history on each of its rows).
        Blocos<quint32> textos;
        std::vector<std::pair<quint32, quint32>> trechos;
        std::vector<char16_t> texto;
        // While the rows are fetched: the texts by hash (open addressing, text number + 1).
        std::vector<quint32> tabelaTextos;

        bool nulo(int linha) const { return (nulos[linha >> 6] >> (linha & 63)) & 1; }
        // The place of a row's value among the values kept.
        std::size_t posicao(int linha) const
        {
            const quint64 anteriores = ~nulos[linha >> 6] & ((quint64(1) << (linha & 63)) - 1);
            return antes[linha >> 6] + static_cast<std::size_t>(std::popcount(anteriores));
        }
        qint64 inteiro(int linha) const
        {
            const std::size_t p = posicao(linha);
            return largos ? inteiros64[p] : inteiros32[p];
        }
        double real(int linha) const { return reais[posicao(linha)]; }
        QStringView trecho(quint32 numero) const
        {
            const auto [inicio, fim] = trechos[numero];
            return QStringView(texto.data() + inicio, fim - inicio);
        }
        QStringView vista(int linha) const { return trecho(textos[posicao(linha)]); }

        void guardarInteiro(qint64 v);
        void guardarTexto(QStringView s, const QString& conjunto);
        void indexarTextos(std::size_t tamanho);
    };

    void indexarNomes();

    QString chave(int linha, const std::vector<int>& colunas) const;
    QString chave(const std::vector<int>& colunas, std::initializer_list<ValorFiltro> valores) const;
    QString chaveValor(int coluna, const QVariant& v, bool& valido) const;
    QString chaveCelula(int coluna, int linha) const;

    QString m_nome;
    bool m_aberto = false;
    int m_total = 0;
    std::vector<Coluna> m_colunas;
    // The columns by name, letter case aside, so that a field named on every row is found at
    // once: an open-addressing table of (hash of the name, column + 1).
    std::vector<std::pair<std::size_t, int>> m_nomes;

    // One index per set of key columns, built on first use and kept until the dataset closes.
    std::vector<std::pair<std::vector<int>, QHash<QString, std::vector<int>>>> m_indices;
    bool m_filtrado = false;
    const std::vector<int>* m_visao = nullptr;
    int* m_lidas = nullptr;
};
