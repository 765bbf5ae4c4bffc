#pragma once

#include "ambiente_teste.h"
#include "anexo.h"
#include "esperados.h"
#include "quadro_relatorio.h"

// What the annexes' tests share: the context of an entity and a month of a test installation,
// and the comparison of a report's bands with their committed expected file.

inline ContextoAnexo contextoTeste(AmbienteTeste& amb, int mes, int entidade = 1, bool novoEmentario = false)
{
    ContextoAnexo c;
    c.db = amb.dm().Conexao;
    c.entidade = entidade;
    c.textoEntidade = QStringLiteral("%1-PREFEITURA MUNICIPAL").arg(entidade, 4, 10, QChar(u'0'));
    c.mes = mes;
    c.exercicio = amb.dm().cliente().MEXER.toInt();
    c.novoEmentario = novoEmentario;
    return c;
}

// One band a line: a line break inside a cell (a column title of two lines) is written "\n".
inline QString diferencaDasBandas(const ModeloRelatorio& m, const QString& nome)
{
    QStringList bandas = QuadroRelatorio(m).bandas();
    for (QString& b : bandas)
        b.replace(u'\n', QStringLiteral("\\n"));
    return diferencaDoEsperado(bandas, QStringLiteral(TRELM_DIR_ESPERADOS "/") + nome);
}
