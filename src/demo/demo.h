#pragma once

#include "conjunto_dados.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <functional>

// The demo municipality: a fictional town of the state of GO with its suite database and the
// shared chart-of-accounts database, for trying the module and for the benchmarks.

struct OpcoesDemo {
    QString pasta;
    int exercicio = 2017;
    int escala = 1;
    bool substituir = false;
};

// Writes pasta/VARN.INI (local mode) and the two databases. Refuses (ErroTrelm) when the
// databases exist and `substituir` is off. Same options, same contents.
void gerarDemo(const OpcoesDemo& opcoes);

// A deterministic sequence of numbers, the same on every machine.
class Aleatorio {
public:
    explicit Aleatorio(std::uint64_t semente) : m_estado(semente) {}
    std::uint64_t proximo();
    int entre(int minimo, int maximo); // both included
    bool chance(int porCento) { return entre(1, 100) <= porCento; }

private:
    std::uint64_t m_estado;
};

// What each part of the demo gets to fill its tables.
class Demo {
public:
    Demo(QSqlDatabase conexao, int ano, int fator) : db(std::move(conexao)), exercicio(ano), escala(fator) {}

    QSqlDatabase db;
    QString pasta; // the demo's folder: VARN.INI, ARQ<ano>/ and TABDEF/
    const int exercicio;
    const int escala;
    Aleatorio rng{20170101};

    // How many times a month the city hall and the other entities make their rounds of purchases:
    // at scale 1 a small town, a few thousand commitments a year.
    int rodadasDeCompras() const { return 10 * escala; }

    // Inserts rows through one prepared statement, all in one transaction.
    void inserir(const QString& tabela, const QStringList& colunas, const QList<QVariantList>& linhas);
    // Runs one statement that changes rows of an earlier part, in a transaction of its own.
    void executar(const QString& sql, const QVariantList& parametros = {});
    QDate data(int mes, int dia) const;
    // A key not used before in this demo, for tables whose key the suite numbers itself.
    int proximoId(const QString& sequencia);
    // Calls `faixa` with ranges of the integer key `coluna` of `tabela` (fixed names of ours), in
    // order, from its least value to its greatest: a part that walks a large table in key order
    // reads it a piece at a time instead of holding the year.
    void porFaixas(const QString& tabela, const QString& coluna, const std::function<void(qint64, qint64)>& faixa);

private:
    QHash<QString, int> m_sequencias;
};

// Rows of one table written as they are made, a few thousand at a time, each batch in a
// transaction of its own: a demo of a large scale never holds a year of rows in memory, nor the
// engine a transaction of millions of them. The rows reach the table in the order given;
// `gravar` writes the last batch and must be called once the rows are all given.
class Insercao {
public:
    Insercao(Demo& d, QString tabela, QStringList colunas)
        : m_d(d)
        , m_tabela(std::move(tabela))
        , m_colunas(std::move(colunas))
    {
    }

    void inserir(QVariantList linha);
    void gravar();

private:
    Demo& m_d;
    const QString m_tabela;
    const QStringList m_colunas;
    QList<QVariantList> m_linhas;
};

// The entities of the demo, by code.
namespace DemoEntidades {
constexpr int Prefeitura = 1;
constexpr int Camara = 2;
constexpr int Saude = 3;
constexpr int Fundeb = 4;
constexpr int Previdencia = 5; // merged into the city hall: never offered
} // namespace DemoEntidades

// A resource source in the suite's three parts (db/suite/020_orcamento.sql): group, 1 digit; code,
// 2 digits; link group, 3 digits. Budget lines, their commitments and the bank sub-accounts that
// receive and pay their money carry one of these.
struct FonteDemo {
    const char* fongrupo;
    const char* foncodigo;
    const char* vingrupo;

    // The same source's money of earlier exercises: group 2, code and link group kept.
    constexpr FonteDemo exercicioAnterior() const { return {"2", foncodigo, vingrupo}; }
};

// The demo's resource sources. Their link groups are ones the court accepts, some of them of 500
// and above.
namespace DemoFontes {
constexpr FonteDemo Livres{"1", "00", "000"};   // "Fonte" 100: ordinary resources
constexpr FonteDemo Educacao{"1", "01", "000"}; // 101: maintenance of education
constexpr FonteDemo Saude{"1", "02", "500"};    // 102: health actions and services
constexpr FonteDemo Fundeb60{"1", "18", "510"}; // 118: FUNDEB, teachers' pay
constexpr FonteDemo Fundeb40{"1", "19", "511"}; // 119: FUNDEB, other expenses
} // namespace DemoFontes

// The demo's creditors, by code.
namespace DemoCredores {
constexpr int Papelaria = 1;
constexpr int Construtora = 2;
constexpr int Consultor = 3;
constexpr int Artista = 4;
constexpr int Estrangeiro = 5;
constexpr int Leiloeiro = 6;
constexpr int Distribuidora = 7;
constexpr int Folha = 8; // the payroll
constexpr int Banco = 9;
constexpr int Inss = 10;
constexpr int ReceitaFederal = 11;
constexpr int CamaraMunicipal = 12; // the council, paid the city hall's transfers
constexpr int FundoFundeb = 13;
constexpr int Posto = 14; // the filling station that fuels the fleet
} // namespace DemoCredores
