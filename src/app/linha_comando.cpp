/*
 * Reads the program's arguments before any window opens. "--help" or "-h" prints the general
 * usage; a known command word such as demo runs its own parser and returns an exit code; otherwise
 * the only accepted option is --ini, whose value is handed back for the main window. Each parser
 * builds an Argumentos, a table of options plus a list of errors, and the first error ends the
 * command with the usage text and Saida::Uso. ehComandoSemJanela checks the same words
 * executarLinhaComando acts on, so the caller can tell early whether a window is needed.
 */
#include "linha_comando.h"

#include "demo.h"
#include "erros.h"

#include <QHash>
#include <cstdio>

namespace {

const char* const kUso =
    "uso:\n"
    "  trelm-go [--ini ARQUIVO]                       abre a janela principal\n"
    "  trelm-go demo --pasta PASTA [--exercicio AAAA] [--escala N] [--substituir]\n"
    "                                                 cria o município de demonstração\n"
    "  trelm-go COMANDO --help                        explica um comando\n";

void imprimir(FILE* f, const QString& texto)
{
    // Converted to the local 8-bit encoding for the terminal, and flushed at once so each message
    // is out before anything is written to the other stream.
    std::fprintf(f, "%s", texto.toLocal8Bit().constData());
    std::fflush(f);
}

// "--nome valor" pairs and "--chave" flags; anything else is wrong usage.
struct Argumentos {
    QHash<QString, QString> valores;
    QStringList erros;

    // An option given twice keeps its last value, and a value option at the end of the list
    // records an error. Unknown words do not stop the scan, so every error is gathered, though
    // callers report only the first.
    static Argumentos ler(const QStringList& args, const QStringList& comValor, const QStringList& flags)
    {
        Argumentos a;
        for (int i = 0; i < args.size(); ++i) {
            const QString& arg = args[i];
            if (comValor.contains(arg)) {
                if (i + 1 >= args.size())
                    a.erros << QStringLiteral("falta o valor de %1").arg(arg);
                else
                    a.valores.insert(arg, args[++i]);
            } else if (flags.contains(arg)) {
                // Flags store "1" only so tem() finds them.
                a.valores.insert(arg, QStringLiteral("1"));
            } else {
                a.erros << QStringLiteral("argumento desconhecido: %1").arg(arg);
            }
        }
        return a;
    }
    bool tem(const QString& nome) const { return valores.contains(nome); }
    QString valor(const QString& nome) const { return valores.value(nome); }
};

int usoErrado(const QString& motivo, const char* uso)
{
    imprimir(stderr, QStringLiteral("trelm-go: %1\n").arg(motivo));
    imprimir(stderr, QString::fromUtf8(uso));
    return Saida::Uso;
}

const char* const kUsoDemo =
    "uso: trelm-go demo --pasta PASTA [--exercicio AAAA] [--escala N] [--substituir]\n"
    "Cria em PASTA o VARN.INI e as bases de dados de um município fictício de Goiás:\n"
    "PASTA/ARQ<ano>/VARN<ano>.FDB e PASTA/TABDEF/TCE_PCASP.FDB.\n"
    "  --exercicio  o ano do exercício (padrão 2017)\n"
    "  --escala     multiplica o volume de movimento (padrão 1)\n"
    "  --substituir refaz as bases de dados se já existirem\n";

int comandoDemo(const QStringList& args)
{
    const Argumentos a = Argumentos::ler(args, {QStringLiteral("--pasta"), QStringLiteral("--exercicio"), QStringLiteral("--escala")},
                                         {QStringLiteral("--substituir"), QStringLiteral("--help")});
    // Help is checked before the errors, so "demo --oops --help" still prints the usage.
    if (a.tem(QStringLiteral("--help"))) {
        imprimir(stdout, QString::fromUtf8(kUsoDemo));
        return Saida::Sucesso;
    }
    if (!a.erros.isEmpty())
        return usoErrado(a.erros.first(), kUsoDemo);
    // A missing --pasta and an empty one both land here, since valor returns an empty string for
    // an absent key.
    if (a.valor(QStringLiteral("--pasta")).isEmpty())
        return usoErrado(QStringLiteral("informe --pasta"), kUsoDemo);
    OpcoesDemo o;
    o.pasta = a.valor(QStringLiteral("--pasta"));
    bool ok = true;
    if (a.tem(QStringLiteral("--exercicio"))) {
        const QString ano = a.valor(QStringLiteral("--exercicio"));
        o.exercicio = ano.toInt(&ok);
        // Both checks are needed: 2017 passes, "17" parses but is too short, and "abcd" has the
        // length but does not parse.
        if (!ok || ano.size() != 4)
            return usoErrado(QStringLiteral("o exercício deve ter quatro dígitos"), kUsoDemo);
    }
    if (a.tem(QStringLiteral("--escala"))) {
        o.escala = a.valor(QStringLiteral("--escala")).toInt(&ok);
        if (!ok || o.escala < 1)
            return usoErrado(QStringLiteral("a escala deve ser um número inteiro positivo"), kUsoDemo);
    }
    o.substituir = a.tem(QStringLiteral("--substituir"));
    // Only ErroTrelm becomes an exit code; any other exception leaves the function.
    try {
        gerarDemo(o);
    } catch (const ErroTrelm& e) {
        imprimir(stderr, e.texto() + u'\n');
        return Saida::Falha;
    }
    imprimir(stdout, QStringLiteral("Demonstração criada em %1\n").arg(o.pasta));
    return Saida::Sucesso;
}

using Comando = int (*)(const QStringList&);

const QHash<QString, Comando>& comandos()
{
    static const QHash<QString, Comando> c{
        {QStringLiteral("demo"), comandoDemo},
    };
    return c;
}

} // namespace

bool ehComandoSemJanela(const QStringList& args)
{
    // A launch with only --ini is not listed here, so it gets the window.
    return !args.isEmpty() && (comandos().contains(args.first()) || args.first() == u"--help" || args.first() == u"-h");
}

std::optional<int> executarLinhaComando(const QStringList& args, QString& arquivoIni)
{
    if (args.isEmpty())
        return std::nullopt;
    if (args.first() == u"--help" || args.first() == u"-h") {
        imprimir(stdout, QString::fromUtf8(kUso));
        return Saida::Sucesso;
    }
    // Everything after the command word goes to that command's function.
    if (const auto c = comandos().constFind(args.first()); c != comandos().constEnd())
        return c.value()(args.mid(1));
    const Argumentos a = Argumentos::ler(args, {QStringLiteral("--ini")}, {});
    if (!a.erros.isEmpty())
        return usoErrado(a.erros.first(), kUso);
    // Without --ini the value is left empty; nullopt tells the caller to go on and open the main
    // window.
    arquivoIni = a.valor(QStringLiteral("--ini"));
    return std::nullopt;
}
