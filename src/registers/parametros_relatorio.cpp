/*
 * Reads, creates and saves the single row ID 1 of paramrelatorio, which holds the annex reports'
 * signature switch and their signatories. abrirParametrosRelatorio first makes sure the row
 * exists, in a transaction of its own that is committed before anything is read, and then reads it
 * through lerParametrosRelatorio. gravarParametrosRelatorio writes the switch and the first three
 * signatories with an update-or-insert keyed on ID.
 */
#include "parametros_relatorio.h"

#include "consulta.h"

#include <QSqlQuery>

namespace {

const char* const kSelecao = R"(
    select assinar577, nome1, cargo1, cpf1, nome2, cargo2, cpf2, nome3, cargo3, cpf13, nome4, cargo4, cpf4
      from paramrelatorio
     where id = 1)";

} // namespace

ParametrosRelatorio lerParametrosRelatorio(const QSqlDatabase& db)
{
    ParametrosRelatorio p;
    // Set before the query runs, so that a missing row still gives "N", which assinar() reads as
    // off.
    p.assinar577 = QStringLiteral("N");
    QSqlQuery q = executar(db, QString::fromUtf8(kSelecao));
    if (!q.next())
        return p;
    p.assinar577 = q.value(0).toString().trimmed();
    // The columns come in triples after ASSINAR577: signatory i reads name, post and CPF at 1+3i,
    // 2+3i and 3+3i. For i = 2 that is columns 7, 8 and 9, which are nome3, cargo3 and cpf13 of
    // the select.
    for (int i = 0; i < 4; ++i) {
        p.signatarios[static_cast<size_t>(i)] = {q.value(1 + 3 * i).toString(), q.value(2 + 3 * i).toString(),
                                                 q.value(3 + 3 * i).toString()};
    }
    return p;
}

ParametrosRelatorio abrirParametrosRelatorio(const QSqlDatabase& db)
{
    {
        GuardaTransacao t(db);
        // The insert runs only when no row ID 1 exists, so calling this again leaves saved values
        // as they are.
        executar(db, QStringLiteral("insert into paramrelatorio (id, assinar577) select 1, 'N' from rdb$database "
                                    "where not exists (select 1 from paramrelatorio where id = 1)"));
        // Committed in its own scope, so the row exists before the read below and whether or not
        // the user later saves.
        t.confirmar();
    }
    return lerParametrosRelatorio(db);
}

void gravarParametrosRelatorio(const QSqlDatabase& db, const ParametrosRelatorio& p)
{
    const Signatario& s1 = p.signatarios[0];
    const Signatario& s2 = p.signatarios[1];
    const Signatario& s3 = p.signatarios[2];
    // The guard is confirmed only after the statement has run; a failing statement throws before
    // confirmar.
    GuardaTransacao t(db);
    executar(db, QStringLiteral(R"(
        update or insert into paramrelatorio
               (id, assinar577, nome1, cargo1, cpf1, nome2, cargo2, cpf2, nome3, cargo3, cpf13)
        values (1, :assinar, :nome1, :cargo1, :cpf1, :nome2, :cargo2, :cpf2, :nome3, :cargo3, :cpf3)
        matching (id))"),
             Parametros{{QStringLiteral("assinar"), p.assinar577},
                        {QStringLiteral("nome1"), s1.nome},
                        {QStringLiteral("cargo1"), s1.cargo},
                        {QStringLiteral("cpf1"), s1.cpf},
                        {QStringLiteral("nome2"), s2.nome},
                        {QStringLiteral("cargo2"), s2.cargo},
                        {QStringLiteral("cpf2"), s2.cpf},
                        {QStringLiteral("nome3"), s3.nome},
                        {QStringLiteral("cargo3"), s3.cargo},
                        {QStringLiteral("cpf3"), s3.cpf}});
    t.confirmar();
}
