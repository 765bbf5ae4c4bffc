/*
 * Picks how the program runs from its arguments. A report command gets a GUI application without
 * widgets, using Qt's offscreen platform where no display exists. Other commands that need no main
 * window get a core application. Everything else needs a screen and runs the widget application
 * with the main window. Each non-window branch returns the command-line result, or Saida::Uso when
 * that result is empty.
 */
#include "aplicacao.h"
#include "frm_principal.h"
#include "inicializacao.h"
#include "linha_comando.h"
#include "sinais.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

namespace {

// A report laid out without a screen: Qt's platform without a display, where there is none.
void semTelaSeNecessario()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Acts only when no platform was chosen and neither an X11 nor a Wayland display is set, so an
    // explicit QT_QPA_PLATFORM is always kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

} // namespace

int main(int argc, char** argv)
{
    instalarTratamentoDeSinais();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    if (ehComandoDeRelatorio(args)) {
        semTelaSeNecessario();
        QGuiApplication app(argc, argv);
        QString ini;
        return executarLinhaComando(args, ini).value_or(Saida::Uso);
    }
    if (!pedeJanelaPrincipal(args)) {
        QCoreApplication app(argc, argv);
        QString ini;
        return executarLinhaComando(args, ini).value_or(Saida::Uso);
    }
    if (const QString falta = faltaTela(); !falta.isEmpty()) {
        std::fprintf(stderr, "%s\n", falta.toLocal8Bit().constData());
        return Saida::Falha;
    }

    TrelmApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TRELM GO"));
    QApplication::setOrganizationName(QStringLiteral("Valmorra"));
    QGuiApplication::setDesktopFileName(QStringLiteral("trelm-go"));
    QApplication::setWindowIcon(iconeAplicacao());
    instalarTraducoes(app);
    QString ini;
    if (const auto saida = executarLinhaComando(args, ini))
        return *saida;

    MensageiroJanelas janelas;
    definirMensageiro(&janelas);
    auto dm = criarDM(arquivoVarnIni(ini));
    TFrmPrincipalMIRVAGO principal(*dm);
    // The interrupt handler only queues the close onto the window's thread, so the window is never
    // touched from inside the signal path itself.
    definirAoInterromper([&principal] {
        QMetaObject::invokeMethod(
            &principal, [&principal] { principal.encerrarSemPerguntar(); }, Qt::QueuedConnection);
    });
    principal.showMaximized();
    int saida = Saida::Sucesso;
    // Start-up runs once the event loop is running; a failed start ends the loop and records
    // Falha.
    QTimer::singleShot(0, &principal, [&] {
        if (!principal.iniciar()) {
            saida = Saida::Falha;
            QApplication::exit(saida);
        }
    });
    const int r = QApplication::exec();
    // Both handlers are cleared before the window and the messenger they point to go out of scope.
    definirAoInterromper({});
    definirMensageiro(nullptr);
    // A start-up failure takes precedence over the event loop's own exit code.
    return saida != Saida::Sucesso ? saida : r;
}
