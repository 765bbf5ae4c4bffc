#include "mensagem.h"

#include <QCoreApplication>
#include <QThread>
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

// A run working on its own thread still speaks through the windows' routine, which lives on the
// application's thread: the run waits there until the user has read the message, as it would in
// one thread.
template <typename F> auto naThreadDaAplicacao(F&& f)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return f();
    decltype(f()) r{};
    QMetaObject::invokeMethod(
        app, [&] { r = f(); }, Qt::BlockingQueuedConnection);
    return r;
}

void mostrarNaAplicacao(const Mensagem& m)
{
    naThreadDaAplicacao([&] {
        atual->mostrar(m);
        return true;
    });
}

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
    mostrarNaAplicacao({msg, tituloPadrao(tipo), tipo, false});
}

void ShowMessage(const QString& msg)
{
    mostrarNaAplicacao({msg, QStringLiteral("TRELM GO"), TipoMensagem::Informacao, true});
}

void MostrarMensagem(const QString& texto, const QString& titulo, TipoMensagem tipo)
{
    mostrarNaAplicacao({texto, titulo, tipo, false});
}

bool Perguntar(const QString& texto, const QString& titulo)
{
    return naThreadDaAplicacao([&] { return atual->perguntar({texto, titulo, TipoMensagem::Confirmacao, false}); });
}
