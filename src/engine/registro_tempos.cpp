/*
 * Measures the process's memory and, when the environment variable names a file, appends one
 * timing and memory line per written file, with times taken from the run's own clock.
 */
#include "registro_tempos.h"

#include <QFile>

// Fields stay -1 when the status file cannot be opened or a line does not parse.
MemoriaProcesso memoriaProcesso()
{
    MemoriaProcesso m;
#ifdef Q_OS_LINUX
    // Lines such as "VmHWM:     51234 kB".
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray& linha : status.readAll().split('\n')) {
        qint64* destino = linha.startsWith("VmHWM:")   ? &m.picoKb
                          : linha.startsWith("VmRSS:") ? &m.residenteKb
                                                       : nullptr;
        if (!destino)
            continue;
        // Both prefixes are six characters long, so "VmHWM:     51234 kB" gives "51234".
        QByteArray valor = linha.mid(6).trimmed();
        if (valor.endsWith(" kB"))
            valor.chop(3);
        bool ok = false;
        const qint64 kb = valor.toLongLong(&ok);
        if (ok)
            *destino = kb;
    }
#endif
    return m;
}

// An empty or unset variable leaves the registry inactive, and every later call returns at once.
void RegistroTempos::iniciarExecucao()
{
    m_destino = qEnvironmentVariable("TRELM_REGISTRO_TEMPOS");
    if (ativo())
        m_execucao.start();
}

void RegistroTempos::inicioArquivo()
{
    if (!ativo())
        return;
    m_inicio = memoriaProcesso();
    m_inicioMs = m_execucao.elapsed();
}

// A file that cannot be opened silently loses the line; the run goes on.
void RegistroTempos::fimArquivo(const QString& arquivo, int linhas)
{
    if (!ativo())
        return;
    const qint64 fimMs = m_execucao.elapsed();
    const MemoriaProcesso fim = memoriaProcesso();
    QFile f(m_destino);
    if (!f.open(QIODevice::Append))
        return;
    const QString linha = QStringList{arquivo,
                                      QString::number(m_inicioMs),
                                      QString::number(fimMs),
                                      QString::number(linhas),
                                      QString::number(m_inicio.picoKb),
                                      QString::number(fim.picoKb),
                                      QString::number(fim.residenteKb)}
                              .join(u'\t');
    f.write(linha.toUtf8() + '\n');
}
