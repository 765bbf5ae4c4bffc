#pragma once

#include "demo.h"

#include <QHash>
#include <QVariant>

// What a journal movement points at, by journal column (`condia_tce`): the columns the court file
// type of the movement builds its document key from. The columns it does not name stay null.
using Documento = QHash<QString, QVariant>;

// `a` with the columns `b` names replaced by b's.
Documento unir(Documento a, const Documento& b);

class Lancamento;

// The journal's movements, inserted as they are made.
class Diario {
public:
    explicit Diario(Demo& d);

    // An entry: every movement of it shares its entity, date, kind, event and key, so the
    // numbering makes it one control number.
    Lancamento novo(int ug, const QDate& data, int ie, const QString& evento, const QString& chave,
                    const QString& historico);
    // Writes the movements not yet written.
    void gravar() { m_insercao.gravar(); }

private:
    friend class Lancamento;

    Demo& m_d;
    Insercao m_insercao;
};

class Lancamento {
public:
    Lancamento(Diario& diario, QVariantList entrada) : m_diario(diario), m_entrada(std::move(entrada)) {}

    // One side of a pair: the account, its group, the court file type ("" for none), the
    // document the movement points at and the history code.
    Lancamento& debito(int grupo, const QString& balco, qint64 valor, const QString& tipo = {},
                       const Documento& doc = {}, const char* histo = nullptr)
    {
        return movimento(grupo, balco, valor, 0, tipo, doc, histo);
    }
    Lancamento& credito(int grupo, const QString& balco, qint64 valor, const QString& tipo = {},
                        const Documento& doc = {}, const char* histo = nullptr)
    {
        return movimento(grupo, balco, 0, valor, tipo, doc, histo);
    }
    // A debit and a credit of one amount, both of the type and the document.
    Lancamento& par(int grupo, const QString& debitado, const QString& creditado, qint64 valor,
                    const QString& tipo = {}, const Documento& doc = {}, const char* histo = nullptr)
    {
        return debito(grupo, debitado, valor, tipo, doc, histo).credito(grupo, creditado, valor, tipo, doc, histo);
    }

private:
    Lancamento& movimento(int grupo, const QString& balco, qint64 debit, qint64 credi, const QString& tipo,
                          const Documento& doc, const char* histo);

    Diario& m_diario;
    QVariantList m_entrada;
};
