/*
 * Prepares an annex for printing and builds its PDF file name. `montarAnexo` gathers an annex
 * context from the data module, the report parameters and the client's logo, then hands it to the
 * annex.
 */
#include "rel_anexos.h"

#include "inicializacao.h"
#include "parametros_relatorio.h"
#include "pcasp.h"
#include "tdm.h"

ResultadoAnexo montarAnexo(TDM& dm, const Anexo& anexo, int entidade, const QString& textoEntidade, int mes)
{
    if (!dm.PCASP_OBJ)
        criarPerfilPcasp(dm);
    ContextoAnexo c;
    c.db = dm.Conexao;
    c.entidade = entidade;
    c.textoEntidade = textoEntidade;
    c.mes = mes;
    c.exercicio = dm.cliente().MEXER.toInt();
    c.novoEmentario = dm.PCASP_OBJ->getNovoEmentarioReceita();
    const ParametrosRelatorio p = lerParametrosRelatorio(dm.Conexao);
    // When signing is on, the first three signatories are copied in order.
    if (p.assinar())
        for (size_t i = 0; i < 3; ++i)
            c.assinaturas.push_back({p.signatarios[i].nome, p.signatarios[i].cargo, p.signatarios[i].cpf});
    c.logo = logoDoCliente(dm.Conexao);
    return anexo.montar(c);
}

QString nomePdfAnexo(const Anexo& anexo, int entidade, int mes, int exercicio)
{
    // For example, entity 1, month 3 and exercise 2017 give "<name>-0001-032017.pdf". Month and
    // exercise are joined with no separator.
    return QStringLiteral("%1-%2-%3%4.pdf")
        .arg(anexo.nomeTexto())
        .arg(entidade, 4, 10, QChar(u'0'))
        .arg(mes, 2, 10, QChar(u'0'))
        .arg(exercicio);
}
