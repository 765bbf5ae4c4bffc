#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

// The court's control number of the accounting entries of one entity and one month: every row of
// an entry gets the same number, consecutive entries consecutive numbers, going on from the
// greatest number of the month before.
class NumeracaoContabil {
public:
    explicit NumeracaoContabil(QSqlDatabase db) : m_db(std::move(db)) {}

    // Why the month cannot be numbered now (the ledger not posted up to it, the journal locked
    // after it), or nothing.
    std::optional<QString> verificar(int entidade, int mes) const;

    // Numbers the month in one transaction: all of it lands, or nothing changes. Calls
    // `inicio` with the number of entries, then `passo` with the entries numbered so far after
    // each statement, the last time with all of them, before the transaction is committed: what
    // `passo` throws stops the numbering and changes nothing. Returns the number of entries
    // numbered; database failures are thrown.
    int numerar(int entidade, int mes, const std::function<void(int)>& inicio = {},
                const std::function<void(int)>& passo = {}) const;

    static QString mensagemSucesso()
    {
        return QStringLiteral("Acerto de Sequencial do Lançamento efetuado com sucesso!!!");
    }

private:
    QSqlDatabase m_db;
};
