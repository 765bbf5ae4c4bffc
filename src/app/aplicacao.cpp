#include "aplicacao.h"

#include <QApplication>
#include <QMessageBox>

#include "excecoes.h"
#include "traducao_erros.h"

namespace {

QMessageBox::Icon icone(const Mensagem& m)
{
    if (m.simples)
        return QMessageBox::NoIcon;
    switch (m.tipo) {
    case TipoMensagem::Aviso: return QMessageBox::Warning;
    case TipoMensagem::Erro: return QMessageBox::Critical;
    case TipoMensagem::Informacao: return QMessageBox::Information;
    case TipoMensagem::Confirmacao: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The texts break lines with a carriage return, as the suite writes them.
QString comQuebras(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    return texto;
}

} // namespace

void MensageiroJanelas::mostrar(const Mensagem& m)
{
    QMessageBox caixa(icone(m), m.titulo, comQuebras(m.texto), QMessageBox::Ok, QApplication::activeWindow());
    caixa.exec();
}

bool MensageiroJanelas::perguntar(const Mensagem& m)
{
    QMessageBox caixa(icone(m), m.titulo, comQuebras(m.texto), QMessageBox::Yes | QMessageBox::No,
                      QApplication::activeWindow());
    caixa.setDefaultButton(QMessageBox::No);
    return caixa.exec() == QMessageBox::Yes;
}

bool TrelmApplication::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        if (!tratadorInstalado())
            throw;
        AppException(std::current_exception());
        return false;
    }
}
