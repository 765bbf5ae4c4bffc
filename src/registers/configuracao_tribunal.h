#pragma once

#include "decimal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <exception>
#include <optional>

// The court's codes kept in the suite's own tables: the municipality, the entities, the budget units,
// the FUNDEB deductions, the extra-budget accounts and the original value of carried-over
// commitments. Each change is written at once, in a transaction of its own, and touches only its
// column of its row; failures are thrown (ErroBanco, ErroTrelm).

// An entity ("Unidade Gestora") and its court code.
struct EntidadeTribunal {
    int empresa = 0;
    QString nome;
    QString codaudesp;
};

// A budget unit ("Unidade Executora"), its court code and its classification (list "04").
struct UnidadeTribunal {
    int codlo = 0;
    QString poder;
    QString orgao;
    QString unidade;
    QString nome;
    QString codaudesp;
    std::optional<int> codtce;
};

// A FUNDEB revenue deduction and the court's code of it.
struct DeducaoTribunal {
    int id = 0;
    QString codreRef;
    QString descricao; // the name of the revenue it deducts from
    std::optional<Decimal> valor;
    QString codTce;
};

// An extra-budget account and its court classification.
struct ExtraTribunal {
    int empresa = 0;
    int extra = 0;
    QString balcoTce;
    QString descricao;
    QString tipoTce;
    QString subtipoTce;
    QString seqTce;
    bool configurada() const { return !tipoTce.isEmpty() || !subtipoTce.isEmpty() || !seqTce.isEmpty(); }
};

// A commitment carried over from earlier exercises and its original value.
struct RestoTribunal {
    int pkemp = 0;
    int empresa = 0;
    int nempg = 0;
    int ano = 0;
    std::optional<int> codloAnt;
    QString cfproAnt;
    QString catecAnt;
    int ficha = 0;
    Decimal vadem;
    std::optional<Decimal> vaoriginal;
};

// The columns of an extra-budget account's court classification.
enum class ClassificacaoExtra { Tipo, Subtipo, Desdobramento };

// A court code as the configuration keeps it: digits only, filled with zeros on the left to its
// width ("1" is kept as "01"); an empty text is no code (null). Anything else, or more digits than
// the width, is refused (ErroConversao).
std::optional<QString> codigoTribunal(const QString& texto, int casas);
// Two court codes are the same code when they are the same number ("1" and "01").
bool mesmoCodigo(const QString& a, const QString& b);

// The text that tells why a write failed, as the error translator puts it.
QString textoDaFalha(std::exception_ptr falha);

class ConfiguracaoTribunal {
public:
    explicit ConfiguracaoTribunal(QSqlDatabase db) : m_db(std::move(db)) {}

    // cadcli
    QString codigoMunicipio() const;
    void gravarCodigoMunicipio(const QString& codigo) const;
    // The entity the installation works for; when the client record names none (or one that does
    // not exist), the first entity by name. Nothing when there are no entities.
    std::optional<int> entidadeDoCliente() const;

    // tabempresa, every entity by name.
    QList<EntidadeTribunal> entidades() const;
    std::optional<EntidadeTribunal> entidade(int empresa) const;
    // Another entity that already has the court code.
    std::optional<EntidadeTribunal> titularDoCodigoEntidade(int empresa, const QString& codigo) const;
    // Writes the court code (already a court code: see codigoTribunal).
    void gravarCodigoEntidade(int empresa, const std::optional<QString>& codigo) const;

    // tabunidade: the units an entity uses in its budget expenditure and revenue, its plan's actions,
    // its carried-over commitments and its bank accounts.
    QList<UnidadeTribunal> unidades(int empresa) const;
    std::optional<UnidadeTribunal> unidade(int codlo) const;
    // Another unit with the court code that has budget expenditure of the entity: only there would
    // two units of the entity be mistaken for each other.
    std::optional<UnidadeTribunal> titularDoCodigoUnidade(int empresa, int codlo, const QString& codigo) const;
    void gravarCodigoUnidade(int codlo, const std::optional<QString>& codigo) const;
    void gravarTipoUnidade(int codlo, std::optional<int> tipo) const;

    // recorc_deducoes
    QList<DeducaoTribunal> deducoes() const;
    std::optional<DeducaoTribunal> deducao(int id) const;
    void gravarCodigoDeducao(int id, const QString& codigo) const;

    // extra: the accounts of every entity with revenue or commitments, beyond the transfers between
    // entities and the carried-over commitments, by number.
    QList<ExtraTribunal> extras() const;
    std::optional<ExtraTribunal> extra(int empresa, int numero) const;
    void gravarClassificacaoExtra(int empresa, int numero, ClassificacaoExtra coluna,
                                  const std::optional<QString>& valor) const;
    // Classifies, in one transaction, the accounts of `linhas` (in their order) that have no
    // classification yet and whose court account begins with "218810": the court's fixed subtypes
    // for its own accounts, and for the others the subtypes that follow the greatest one any
    // "218810" account has, from "005" on. Returns the accounts it classified; nothing is written
    // when any write fails.
    QList<ExtraTribunal> configurarAutomatico(const QList<ExtraTribunal>& linhas) const;

    // despes of the "3211" lines
    QList<RestoTribunal> restos() const;
    std::optional<RestoTribunal> resto(int pkemp) const;
    void gravarValorOriginal(int pkemp, const std::optional<Decimal>& valor) const;

private:
    QSqlDatabase m_db;
};
