#include "mensagem.h"

#include <cstdio>

namespace {

// Without windows the text goes to standard error, one message after the other.
class MensageiroTerminal : public Mensageiro {
public:
    void mostrar(const Mensagem& m) override
    {
        QString texto = m.texto;
        texto.replace(u'\r', u'\n');
        std::fprintf(stderr, "%s\n", qPrintable(texto));
    }
    bool perguntar(const Mensagem& m) override
    {
        mostrar(m);
        return false;
    }
};

MensageiroTerminal terminal;
Mensageiro* atual = &terminal;

} // namespace

void definirMensageiro(Mensageiro* m)
{
    atual = m ? m : &terminal;
}

Mensageiro& mensageiro()
{
    return *atual;
}

QString tituloPadrao(TipoMensagem tipo)
{
    switch (tipo) {
    case TipoMensagem::Aviso: return QStringLiteral("Aviso");
    case TipoMensagem::Erro: return QStringLiteral("Erro");
    case TipoMensagem::Informacao: return QStringLiteral("Informação");
    case TipoMensagem::Confirmacao: return QStringLiteral("Confirmação");
    }
    return {};
}

void uniMENSAGEM(const QString& msg, TipoMensagem tipo)
{
    atual->mostrar({msg, tituloPadrao(tipo), tipo, false});
}

void ShowMessage(const QString& msg)
{
    atual->mostrar({msg, QStringLiteral("TRELM GO"), TipoMensagem::Informacao, true});
}

void MostrarMensagem(const QString& texto, const QString& titulo, TipoMensagem tipo)
{
    atual->mostrar({texto, titulo, tipo, false});
}

bool Perguntar(const QString& texto, const QString& titulo)
{
    return atual->perguntar({texto, titulo, TipoMensagem::Confirmacao, false});
}
