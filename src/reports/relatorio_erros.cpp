/*
 * Builds the generic report model for the error log: the title, the entity and month as header
 * pairs, and the supplier as the footer. There is one section of five columns whose widths add up
 * to 100, with the last two wrapping. Each entry becomes one row.
 */
#include "relatorio_erros.h"

ModeloRelatorio modeloRelatorioErros(const std::vector<EntradaLog>& entradas, const QString& entidade,
                                     const QString& mes, const QString& fornecedor)
{
    ModeloRelatorio m;
    m.titulo = tituloRelatorioErros();
    m.cabecalho = {{QStringLiteral("Entidade:"), entidade}, {QStringLiteral("Mes:"), mes}};
    m.rodape = fornecedor;
    SecaoRelatorio s;
    s.colunas = {
        {QStringLiteral("Código"), 11, Alinhamento::Esquerda, false, false},
        {QStringLiteral("Arquivo"), 12, Alinhamento::Esquerda, false, false},
        {QStringLiteral("Linha"), 6, Alinhamento::Direita, false, false},
        {QStringLiteral("Descrição"), 36, Alinhamento::Esquerda, false, true},
        {QStringLiteral("Solução"), 35, Alinhamento::Esquerda, false, true},
    };
    for (const EntradaLog& e : entradas) {
        // The description says what kind of problem it is; the problem, which record and which value.
        const QString descricao = e.problema.isEmpty() ? e.descricao : e.descricao + u'\n' + e.problema;
        s.linhas.push_back(
            {{}, {e.erro, e.arquivo, e.linha > 0 ? QString::number(e.linha) : QString(), descricao, e.solucao}, false});
    }
    m.secoes.push_back(std::move(s));
    return m;
}
