/*
 * Connects the program's messages, exceptions and Qt texts to the desktop: each Mensagem becomes a
 * QMessageBox whose icon comes from its kind, and its text passes through comQuebras first. The
 * application's notify sends any exception escaping an event handler to AppException when
 * tratadorInstalado() reports true, and rethrows it otherwise. Qt's Brazilian Portuguese
 * translations are loaded from the first folder that has them.
 */
#include "aplicacao.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "excecoes.h"
#include "traducao_erros.h"

namespace {

QMessageBox::Icon icone(const Mensagem& m)
{
    // A simple message shows no icon whatever its kind; a kind outside the switch also ends with
    // no icon.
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
    // The pair goes first: replacing lone carriage returns first would turn each "\r\n" into two
    // line breaks.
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
    // No is the default, so pressing Enter on a question declines it.
    caixa.setDefaultButton(QMessageBox::No);
    return caixa.exec() == QMessageBox::Yes;
}

bool TrelmApplication::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        // With no handler the exception goes on out of the event loop; with one it is shown and
        // the event counts as not handled.
        if (!tratadorInstalado())
            throw;
        AppException(std::current_exception());
        return false;
    }
}

bool instalarTraducoes(QApplication& app)
{
    // Where Qt keeps its translations, then a "translations" folder beside the program, as an
    // installation without Qt's own files ships them.
    auto* tradutor = new QTranslator(&app);
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    for (const QString& pasta :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))}) {
        // The first folder holding a matching qtbase file wins, and the translator stays owned by
        // app.
        if (tradutor->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"), pasta))
            return QCoreApplication::installTranslator(tradutor);
    }
    delete tradutor;
    return false;
}

QIcon iconeAplicacao()
{
    return QIcon(QStringLiteral(":/recursos/trelm-go.svg"));
}
