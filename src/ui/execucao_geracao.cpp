/*
 * Runs file generation on a worker thread. iniciar resets the counters and lends TDMArqs the
 * worker's connection and this object as its observer. When the run ends, the window's connection
 * is handed back and fim is called. Events the window must see are forwarded through naJanela,
 * while frequent progress values are only stored in atomics for the window to poll. The cancel
 * flag is rechecked at each file, at the start and on each pulse.
 */
#include "execucao_geracao.h"

#include "tdm.h"

ExecucaoGeracao::ExecucaoGeracao(TDM& dm, TDMArqs& arqs, ObservadorGeracao& janela)
    : m_dm(dm)
    , m_arqs(arqs)
    , m_janela(janela)
{
}

ExecucaoGeracao::~ExecucaoGeracao()
{
    if (emAndamento())
        cancelar();
}

void ExecucaoGeracao::iniciar(const QString& tipo, int ug, const QString& caminho, const QString& mes, Fim fim)
{
    if (emAndamento())
        return;
    m_cancelar = false;
    m_linhas = 0;
    m_lidos = 0;
    m_total = -1;
    m_erros = 0;
    // A copy of the window's connection is kept so it can be restored once the worker's connection
    // has been used.
    const QSqlDatabase conexaoDaJanela = m_dm.Conexao;
    m_trabalho.iniciar(
        m_dm.Conexao.databaseName(), m_dm.credenciais(),
        [this, tipo, ug, caminho, mes](const QSqlDatabase& conexao) {
            m_arqs.setConexao(conexao);
            m_arqs.setObservador(this);
            // The connection closes after this: nothing may interrupt it any more by then.
            struct Devolver {
                TDMArqs& arqs;
                ~Devolver()
                {
                    arqs.setObservador(nullptr);
                    arqs.setConexao({});
                }
            } devolver{m_arqs};
            // If a cancel was asked for before the worker began, Gera_arquivos is never called and
            // the result is Cancelado.
            m_resultado = m_cancelar ? ResultadoGeracao::Cancelado : m_arqs.Gera_arquivos(tipo, ug, caminho, mes);
        },
        [this, conexaoDaJanela, fim = std::move(fim)](std::exception_ptr falha) {
            m_arqs.setConexao(conexaoDaJanela);
            if (fim)
                fim(falha ? ResultadoGeracao::Recusado : m_resultado, falha);
        });
}

void ExecucaoGeracao::cancelar()
{
    m_cancelar = true;
    m_arqs.Cancelar();
}

void ExecucaoGeracao::manterCancelamento()
{
    // A cancel asked for before the run had reset its state still stops it.
    if (m_cancelar && !m_arqs.Cancela)
        m_arqs.Cancelar();
}

void ExecucaoGeracao::inicioGeracao(int totalArquivos)
{
    manterCancelamento();
    m_trabalho.naJanela([this, totalArquivos] { m_janela.inicioGeracao(totalArquivos); });
}

void ExecucaoGeracao::arquivoAberto(const LinhaArquivo& linha)
{
    manterCancelamento();
    // The counters restart for each file, so progress is always that of the file now open.
    m_total = -1;
    m_lidos = 0;
    m_linhas = 0;
    m_trabalho.naJanela([this, linha] { m_janela.arquivoAberto(linha); });
}

void ExecucaoGeracao::totalRegistros(int total)
{
    m_lidos = 0;
    m_total = total;
}

void ExecucaoGeracao::linhaGravada(int qtdLinha)
{
    m_linhas = qtdLinha;
}

void ExecucaoGeracao::registrosLidos(int lidos)
{
    m_lidos = lidos;
}

void ExecucaoGeracao::arquivoFechado(const LinhaArquivo& linha)
{
    m_trabalho.naJanela([this, linha] { m_janela.arquivoFechado(linha); });
}

void ExecucaoGeracao::arquivoIndisponivel(const QString& arquivo)
{
    m_trabalho.naJanela([this, arquivo] { m_janela.arquivoIndisponivel(arquivo); });
}

void ExecucaoGeracao::entradaLog(const EntradaLog&, const QString&)
{
    // The error count is copied from TDMArqs' running total instead of being counted here.
    m_erros = m_arqs.ErrosGeral;
}

void ExecucaoGeracao::mostrarLogErros()
{
    m_trabalho.naJanela([this] { m_janela.mostrarLogErros(); });
}

void ExecucaoGeracao::pulso()
{
    manterCancelamento();
}
