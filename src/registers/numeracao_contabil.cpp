#include "numeracao_contabil.h"

#include "conjunto_dados.h"
#include "consulta.h"
#include "erros.h"
#include "formato.h"
#include "tipo_entidade.h"

#include <QSqlError>

std::optional<QString> NumeracaoContabil::verificar(int entidade, int mes) const
{
    ConjuntoDados cds(QStringLiteral("CdsAux"));
    cds.abrir(m_db, QStringLiteral("select trava, travadiario from tabempresa where empresa = ?"), {entidade});
    const QDate trava = cds.vazio() ? QDate() : cds[0]["trava"].data();
    const QDate travaDiario = cds.vazio() ? QDate() : cds[0]["travadiario"].data();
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
    const QString tipo = sqlTipoEntidadeTCE();
    const QString ie = QStringLiteral("(case when c.ie = 0 then 1 else c.ie end)");

    qint64 contador = 0;
    if (mes > 1) {
        QSqlQuery anterior = executar(m_db,
                                      QStringLiteral("select max(coalesce(seq_sagres, 0)) from condia_tce "
                                                     "where ug = ? and extract(month from datae) = ?"),
                                      {entidade, mes - 1});
        if (anterior.next())
            contador = anterior.value(0).toLongLong();
    }

    ConjuntoDados grupos(QStringLiteral("CdsAux"));
    grupos.abrir(m_db,
                 QStringLiteral(R"(
        select distinct %1 as tipo, %2 as ie, c.datae, coalesce(c.evento, 'NC') as evento, coalesce(c.chave, 'NC') as chave
          from condia_tce c
          join tabempresa e on e.empresa = c.ug
         where c.ug = ? and extract(month from c.datae) = ?
         order by 1, 2, 3, 4, 5)")
                     .arg(tipo, ie),
                 {entidade, mes});
    if (inicio)
        inicio(grupos.quantidade());

    // Each group's values are matched null-safely, so that every entry that was counted gets its
    // number; and the month is numbered whole or not at all.
    const QString atualizar = QStringLiteral(R"(
        update condia_tce c set c.seq_sagres = ?
         where c.ug = ? and c.datae is not distinct from ?
           and (select %1 from tabempresa e where e.empresa = c.ug) is not distinct from ?
           and %2 is not distinct from ?
           and coalesce(c.evento, 'NC') = ? and coalesce(c.chave, 'NC') = ?)")
                                  .arg(tipo, ie);
    GuardaTransacao transacao(m_db);
    QSqlQuery q(m_db);
    if (!q.prepare(atualizar))
        falhaBanco(q.lastError(), atualizar);
    int feitos = 0;
    for (const Linha g : grupos) {
        ++contador;
        const QVariantList valores{contador,
                                   entidade,
                                   g["datae"].variante(),
                                   g["tipo"].variante(),
                                   g["ie"].variante(),
                                   g["evento"].texto(),
                                   g["chave"].texto()};
        registrarComando(m_db, atualizar, valores);
        for (int i = 0; i < valores.size(); ++i)
            q.bindValue(i, valores[i]);
        if (!q.exec())
            falhaBanco(q.lastError(), atualizar);
        ++feitos;
        if (passo)
            passo(feitos);
    }
    transacao.confirmar();
    return feitos;
}
