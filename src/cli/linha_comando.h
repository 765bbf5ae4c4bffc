#pragma once

#include <QStringList>
#include <optional>

// The commands of trelm-go that need no window. `args` excludes the program's name.
// Returns the exit status, or nothing when the arguments ask for the main window (then
// `arquivoIni` holds the --ini given, if any).
std::optional<int> executarLinhaComando(const QStringList& args, QString& arquivoIni);

// Whether the arguments ask for the main window: none, or just "--ini FILE". Anything else is a
// command (or wrong usage), answered without a display.
bool pedeJanelaPrincipal(const QStringList& args);

// Why the main window cannot open here (no graphical display), or nothing when it can.
QString faltaTela();
// Whether the command lays out a report: it needs fonts (a QGuiApplication), though no display.
bool ehComandoDeRelatorio(const QStringList& args);

// Exit statuses.
namespace Saida {
constexpr int Sucesso = 0;
constexpr int ComErros = 1;
constexpr int Recusado = 2;
constexpr int Falha = 3;
constexpr int Uso = 64;
constexpr int Interrompido = 130; // Ctrl-C or a termination signal
} // namespace Saida
