#pragma once

#include <QString>

// What a run shows while it goes: the dialog and the command line each implement it. The engine
// reports through it and never touches a window.

// What a file's row shows in the run's list, by the image the dialog gives it.
enum class EstadoArquivo {
    ComErros = 0,      // "Dados incorretos"
    Sucesso = 1,       // "Com Sucesso"
    Preenchendo = 2,   // "Sendo Preenchido"
    SemInformacao = 3, // "Nenhuma Informação": the trailer alone
    ComAdvertencia = 4 // "Com Advertência"
};

// The row of one file in the run's file list.
struct LinhaArquivo {
    QString arquivo;
    QString linhas;
    QString data;
    QString tamanho;
    QString status;
    EstadoArquivo estado = EstadoArquivo::Preenchendo;
};

struct EntradaLog {
    QString erro;      // up to 20 characters
    QString descricao; // up to 200
    QString tipo;      // "A" warning, "E"/"I" error
    QString arquivo;   // up to 30
    int linha = 0;
    QString problema;
    QString solucao;
};

class ObservadorGeracao {
public:
    virtual ~ObservadorGeracao() = default;
    virtual void inicioGeracao(int /*totalArquivos*/) {}
    virtual void arquivoAberto(const LinhaArquivo& /*linha*/) {}
    virtual void totalRegistros(int /*total*/) {}
    virtual void linhaGravada(int /*qtdLinha*/) {}
    // Rows of the file's main query (the total told by totalRegistros) its generator has reached
    // when it writes a line: what the row progress bar shows.
    virtual void registrosLidos(int /*lidos*/) {}
    virtual void arquivoFechado(const LinhaArquivo& /*linha*/) {}
    virtual void arquivoIndisponivel(const QString& /*arquivo*/) {}
    virtual void entradaLog(const EntradaLog& /*entrada*/, const QString& /*textoContaErros*/) {}
    // The pre-checks found problems: the log is what the user must read now.
    virtual void mostrarLogErros() {}
    // Called about every 100 ms of work and at every file opened: the place to repaint and to
    // let a click on "Cancelar" through.
    virtual void pulso() {}
};
