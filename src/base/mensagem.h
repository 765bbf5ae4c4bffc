#pragma once

#include <QString>

// Every message box of the module goes through here. The windows show a real dialog, the command
// line prints the same text, and the tests capture what would have been shown.

enum class TipoMensagem { Aviso, Erro, Informacao, Confirmacao };

struct Mensagem {
    QString texto;
    QString titulo;
    TipoMensagem tipo = TipoMensagem::Informacao;
    bool simples = false; // the plain box: text and OK, no icon
};

class Mensageiro {
public:
    virtual ~Mensageiro() = default;
    virtual void mostrar(const Mensagem& m) = 0;
    // Yes/No; true for Yes.
    virtual bool perguntar(const Mensagem& m) = 0;
};

// Installs the routine that shows messages (nullptr restores the one that prints on stderr).
void definirMensageiro(Mensageiro* m);
Mensageiro& mensageiro();

// The standard dialog of the kind, with its own icon and caption ("Aviso", "Erro",
// "Informação", "Confirmação") and the single button OK.
void uniMENSAGEM(const QString& msg, TipoMensagem tipo);
// The simplest box: the text and OK.
void ShowMessage(const QString& msg);
// A box with a caption of its own.
void MostrarMensagem(const QString& texto, const QString& titulo, TipoMensagem tipo);
bool Perguntar(const QString& texto, const QString& titulo);

QString tituloPadrao(TipoMensagem tipo);
