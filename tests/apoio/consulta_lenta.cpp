/*
 * Supplies a stored procedure that busy-waits for the requested seconds, a payroll run order whose
 * only generator calls it, and a reader for the two sequences the procedure advances. A test
 * creates the procedure from kConsultaLenta, starts the run with ordemLenta, and polls sequencia
 * from its own connection.
 */
#include "consulta_lenta.h"

#include "ambiente_teste.h"
#include "conjunto_dados.h"
#include "payroll/folha.h"
#include "tdmarqs.h"

// The loop keeps reading 'NOW' until the elapsed milliseconds reach segundos * 1000. Only then is
// espera_fim advanced and the single row with n = 1 suspended.
const char* const kConsultaLenta = R"(
    create sequence espera_inicio;
    create sequence espera_fim;
    set term ^ ;
    create procedure espera_lenta (segundos integer) returns (n integer) as
        declare inicio timestamp;
        declare marca bigint;
    begin
        marca = gen_id(espera_inicio, 1);
        inicio = cast('NOW' as timestamp);
        while (datediff(millisecond from inicio to cast('NOW' as timestamp)) < segundos * 1000) do
            n = 0;
        marca = gen_id(espera_fim, 1);
        n = 1;
        suspend;
    end ^
    set term ; ^
)";

namespace {

void geradorLento(TDMArqs& a, const ContextoGeracao&)
{
    ConjuntoDados cds;
    a.SQL(cds, QStringLiteral("select n from espera_lenta(60)"));
    // The row arrives only after the wait ends, so the record is written only if the query runs to
    // its end.
    for (const Linha l : cds)
        a.gravar(u"10", {l["n"], "", "", "", "", "", "", "", "", "", "", ""});
}

} // namespace

QList<ArquivoGeracao> ordemLenta(const QString& tipoArq)
{
    // Any run type other than FOLHA gets an empty order.
    if (tipoArq != u"FOLHA")
        return {};
    return {ArquivoGeracao{"FOLHA", 1, "EFP", leiauteEFP, geradorLento}};
}

qint64 sequencia(AmbienteTeste& amb, const char* nome)
{
    ConjuntoDados cds;
    // gen_id with a step of 0 returns the current value without advancing it.
    cds.abrir(amb.dm().Conexao,
              QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(QString::fromLatin1(nome)));
    return cds[0][0].inteiro();
}
