#include "numeracao_contabil.h"

#include "conjunto_dados.h"
#include "consulta.h"
#include "erros.h"
#include "formato.h"

#include <QSqlError>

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

int NumeracaoContabil::numerar(int entidade, int mes, const std::function<void(int)>& inicio,
                               const std::function<void(int)>& passo) const
{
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
    // missing); entries are numbered in the order of those values. The ranking compares missing
    // values as equal, so every entry counted gets its number, and one statement numbers the
    // whole month: all of it lands, or, on failure, nothing changes.
    const QString linhasDoMes = QStringLiteral(R"(
        select c.rdb$db_key as linha,
               dense_rank() over (order by (case when c.ie = 0 then 1 else c.ie end), c.datae,
                                           coalesce(c.evento, 'NC'), coalesce(c.chave, 'NC')) as entrada
          from condia_tce c
         where c.ug = ? and extract(month from c.datae) = ?)");
    QSqlQuery contagem =
        executar(m_db, QStringLiteral("select coalesce(max(entrada), 0) from (%1)").arg(linhasDoMes), {entidade, mes});
    const int lancamentos = contagem.next() ? contagem.value(0).toInt() : 0;
    if (inicio)
        inicio(lancamentos);

    GuardaTransacao transacao(m_db);
    executar(m_db,
             QStringLiteral(R"(
        merge into condia_tce c
        using (%1) m on c.rdb$db_key = m.linha
        when matched then update set c.seq_sagres = m.entrada + ?)")
                 .arg(linhasDoMes),
             {entidade, mes, contador});
    transacao.confirmar();
    if (passo)
        passo(lancamentos);
    return lancamentos;
}
