#pragma once

#include "observador.h"
#include "tdmarqs.h"
#include "trabalho_thread.h"

#include <atomic>
#include <exception>
#include <functional>

class TDM;

// A generation run on a thread of its own. The window sees the run's events on its own thread
// through `janela`, and reads the counters below as often as it repaints, so a run writing
// thousands of lines never floods it. "Cancelar" interrupts the statement running at that moment.
class ExecucaoGeracao : private ObservadorGeracao {
public:
    using Fim = std::function<void(ResultadoGeracao resultado, std::exception_ptr falha)>;

    ExecucaoGeracao(TDM& dm, TDMArqs& arqs, ObservadorGeracao& janela);
    // A run still going is cancelled and waited for.
    ~ExecucaoGeracao() override;

    // Starts `Gera_arquivos` with these choices; `fim` is called on the window's thread once the
    // run has stopped, its log complete in the TDMArqs.
    void iniciar(const QString& tipo, int ug, const QString& caminho, const QString& mes, Fim fim);
    void cancelar();
    bool emAndamento() const { return m_trabalho.emAndamento(); }
    bool cancelamentoPedido() const { return m_cancelar; }

    // The file being written: lines so far, rows of its main query reached and their total (-1
    // while unknown); the errors of the run.
    int linhasGravadas() const { return m_linhas; }
    int registrosLidos() const { return m_lidos; }
    int totalRegistros() const { return m_total; }
    int errosEncontrados() const { return m_erros; }

private:
    // ObservadorGeracao, called on the run's thread.
    void inicioGeracao(int totalArquivos) override;
    void arquivoAberto(const LinhaArquivo& linha) override;
    void totalRegistros(int total) override;
    void linhaGravada(int qtdLinha) override;
    void registrosLidos(int lidos) override;
    void arquivoFechado(const LinhaArquivo& linha) override;
    void arquivoIndisponivel(const QString& arquivo) override;
    void entradaLog(const EntradaLog& entrada, const QString& textoContaErros) override;
    void mostrarLogErros() override;
    void pulso() override;

    void manterCancelamento();

    TDM& m_dm;
    TDMArqs& m_arqs;
    ObservadorGeracao& m_janela;
    std::atomic<bool> m_cancelar = false;
    std::atomic<int> m_linhas = 0;
    std::atomic<int> m_lidos = 0;
    std::atomic<int> m_total = -1;
    std::atomic<int> m_erros = 0;
    ResultadoGeracao m_resultado = ResultadoGeracao::Recusado;
    // Last: destroyed first, waiting for the run while everything it uses still exists.
    TrabalhoEmThread m_trabalho;
};
