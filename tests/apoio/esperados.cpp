/*
 * Compares a report's lines with a committed expected file, or rewrites that file when the
 * environment variable is 1. The result is an empty text when they match, or a message naming the
 * file and the first differing line.
 */
#include "esperados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString diferencaDoEsperado(const QStringList& linhas, const QString& arquivo)
{
    // In rewrite mode the folder is created and the lines are written with a final newline. The
    // function then returns empty without comparing anything.
    if (qEnvironmentVariableIntValue("TRELM_REGRAVAR_ESPERADOS") == 1) {
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("não foi possível gravar %1").arg(arquivo);
        f.write((linhas.join(u'\n') + u'\n').toUtf8());
        return {};
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("falta o arquivo esperado %1 (TRELM_REGRAVAR_ESPERADOS=1 o grava)").arg(arquivo);
    QStringList esperadas = QString::fromUtf8(f.readAll()).split(u'\n');
    // The final newline leaves an empty last piece after the split. Dropping it lets a file
    // written above compare equal to the same lines.
    if (!esperadas.isEmpty() && esperadas.last().isEmpty())
        esperadas.removeLast();
    for (qsizetype i = 0; i < std::max(esperadas.size(), linhas.size()); ++i)
        if (esperadas.value(i) != linhas.value(i))
            return QStringLiteral("%1, linha %2:\n  esperada: %3\n  obtida:   %4")
                .arg(QFileInfo(arquivo).fileName())
                .arg(i + 1)
                .arg(i < esperadas.size() ? esperadas[i] : QStringLiteral("(nenhuma)"),
                     i < linhas.size() ? linhas[i] : QStringLiteral("(nenhuma)"));
    return {};
}
