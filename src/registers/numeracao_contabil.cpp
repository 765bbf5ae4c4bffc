#include "numeracao_contabil.h"

#include "conjunto_dados.h"
#include "consulta.h"
#include "erros.h"
#include "formato.h"

#include <QSqlError>
#include <algorithm>
#include <vector>

std::optional<QString> NumeracaoContabil::verificar(int entidade, int mes) const
{
    ConjuntoDados cds(QStringLiteral("CdsAux"));
    cds.abrir(m_db, QStringLiteral("select trava, travadiario from tabempresa where empresa = ?"), {entidade});
    if (cds.vazio())
        return QStringLiteral("Entidade %1 não cadastrada").arg(entidade);
    const QDate trava = cds[0]["trava"].data();
    const QDate travaDiario = cds[0]["travadiario"].data();
    if (!trava.isValid())
        return QStringLiteral("Diário Razão não lançado para a Entidade");
    // Only the month of each date counts: the database holds one exercise.
    if (trava.month() < mes)
        return QStringLiteral("Diário Razão não Lançado para o Mês");
    if (travaDiario.isValid() && travaDiario.month() > mes)
        return QStringLiteral(
                   "Não é possivel acertar a numeração do lançamentos do diario, pois o mesmo esta travado até ") +
               Formato::data(travaDiario);
    return std::nullopt;
}

namespace {

// About this many steps of the bar for a month, whatever its size: each step one statement.
constexpr int kPassos = 50;

// Consecutive days of one entry kind, numbered by one statement.
struct Trecho {
    QVariant tipo; // the kind as the ranking reads it (0 read as 1); null when the row has none
    QDate de;
    QDate ate;
    int lancamentos = 0;
};

bool mesmoTipo(const QVariant& a, const QVariant& b)
{
    return a.isNull() ? b.isNull() : !b.isNull() && a.toLongLong() == b.toLongLong();
}

// The month's entries counted by kind and day, in the order they are numbered, gathered into
// stretches of at least `total / kPassos` entries that never mix kinds. A day is never split: its
// entries go in one statement.
std::vector<Trecho> trechosDoMes(const QSqlDatabase& db, int entidade, int mes, int& total)
{
    QSqlQuery dias = executar(db, QStringLiteral(R"(
        select tipo, datae, count(*)
          from (select distinct (case when c.ie = 0 then 1 else c.ie end) as tipo, c.datae,
                                coalesce(c.evento, 'NC') as evento, coalesce(c.chave, 'NC') as chave
                  from condia_tce c
                 where c.ug = ? and extract(month from c.datae) = ?)
         group by tipo, datae
         order by tipo, datae)"),
                              {entidade, mes});
    std::vector<Trecho> dia;
    total = 0;
    while (dias.next()) {
        dia.push_back({dias.value(0), dias.value(1).toDate(), dias.value(1).toDate(), dias.value(2).toInt()});
        total += dia.back().lancamentos;
    }
    const int tamanho = std::max(1, (total + kPassos - 1) / kPassos);
    std::vector<Trecho> trechos;
    for (const Trecho& d : dia) {
        if (!trechos.empty() && trechos.back().lancamentos < tamanho && mesmoTipo(trechos.back().tipo, d.tipo)) {
            trechos.back().ate = d.ate;
            trechos.back().lancamentos += d.lancamentos;
        } else {
            trechos.push_back(d);
        }
    }
    return trechos;
}

} // namespace

int NumeracaoContabil::numerar(int entidade, int mes, const std::function<void(int)>& inicio,
                               const std::function<void(int)>& passo) const
{
    // The count, the stretches and every write share one transaction: the writes see exactly the
    // rows counted, and all of them land, or, on a failure or an interruption between any two,
    // nothing changes.
    GuardaTransacao transacao(m_db);
    qint64 contador = 0;
    if (mes > 1) {
        QSqlQuery anterior = executar(m_db,
                                      QStringLiteral("select max(coalesce(seq_sagres, 0)) from condia_tce "
                                                     "where ug = ? and extract(month from datae) = ?"),
                                      {entidade, mes - 1});
        if (anterior.next())
            contador = anterior.value(0).toLongLong();
    }

    // An entry is the rows of the month that share the entity-type code (the entity's own, so the
    // same for all of them), the kind (0 read as 1), the date, the event and the key ("NC" when
    // missing); entries are numbered in the order of those values. A stretch holds every entry of
    // its kind and days, so its ranking, from the number after the stretches before it, gives
    // each entry the number a ranking of the whole month would. The ranking compares missing
    // values as equal, so every entry counted gets its number. The dates bound the rows through
    // the entity's date index; the month still decides which rows count, but not through the
    // index of months ("+ 0"), which would read the month of every entity for each stretch.
    int lancamentos = 0;
    const std::vector<Trecho> trechos = trechosDoMes(m_db, entidade, mes, lancamentos);
    if (inicio)
        inicio(lancamentos);
    int feitos = 0;
    for (const Trecho& t : trechos) {
        executar(m_db, QStringLiteral(R"(
        merge into condia_tce c
        using (select l.rdb$db_key as linha,
                      dense_rank() over (order by l.datae, coalesce(l.evento, 'NC'), coalesce(l.chave, 'NC'))
                          as entrada
                 from condia_tce l
                where l.ug = ? and l.datae between ? and ? and extract(month from l.datae) + 0 = ?
                  and (case when l.ie = 0 then 1 else l.ie end) is not distinct from ?) m
           on c.rdb$db_key = m.linha
        when matched then update set c.seq_sagres = m.entrada + ?)"),
                 {entidade, t.de, t.ate, mes, t.tipo, contador + feitos});
        feitos += t.lancamentos;
        if (passo)
            passo(feitos);
    }
    transacao.confirmar();
    return lancamentos;
}
