/*
 * Generates one court file in process, as a run would, and collects its lines, bytes, log and last
 * progress line. It also runs the built program as a child process with a time limit. gerarArquivo
 * sets up a TDMArqs in a fixed sequence: connection and DM, then observer, execution start, run
 * fields and context. After that it runs only the order entries whose code matches.
 */
#include "gerador_teste.h"

#include "ordem_geracao.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTest>

namespace {

// Keeps only the last line reported as closed, which becomes the result's linhaProgresso.
struct Observador : ObservadorGeracao {
    LinhaArquivo fechado;
    void arquivoFechado(const LinhaArquivo& l) override { fechado = l; }
};

} // namespace

QStringList ArquivoGerado::codigosLog() const
{
    QStringList c;
    for (const EntradaLog& e : log)
        c << e.erro;
    return c;
}

ArquivoGerado gerarArquivo(AmbienteTeste& amb, const QString& tipoArq, const QString& codigo, const QString& mes,
                           int entidade, const QString& pastaSaida)
{
    // The temporary folder lives until the function returns, so the generated file is read below
    // before the folder is deleted.
    QTemporaryDir temporaria;
    const QString saida = pastaSaida.isEmpty() ? temporaria.path() : pastaSaida;
    TDM& dm = amb.dm();
    TDMArqs arqs(dm.Conexao, ordemGeracao);
    arqs.setDM(&dm);
    Observador obs;
    arqs.setObservador(&obs);
    arqs.iniciarExecucao();
    arqs.TipoArq = tipoArq;
    // One entity is generated, so both the entity and the set of all entities are that one number.
    arqs.Entidade = arqs.TodasEntidades = QString::number(entidade);
    arqs.PathTXT = saida + u'/';
    arqs.Exerc = dm.abrirCliente().MEXER;
    arqs.CodMun = dm.cliente().COD_MUNIC;
    ConjuntoDados e;
    e.abrir(dm.Conexao, QStringLiteral("select codaudesp from tabempresa where empresa = ?"), {entidade});
    // An entity with no tabempresa row gets an empty court code rather than an error.
    arqs.EntidadeTCE = e.vazio() ? QString() : e[0][0].texto();
    arqs.setContexto(ContextoGeracao{tipoArq, entidade, arqs.EntidadeTCE, arqs.CodMun,
                                     PeriodoMes{tipoArq == u"LOA" ? QString() : mes, arqs.Exerc}});

    ArquivoGerado r;
    for (const ArquivoGeracao& a : ordemGeracao(tipoArq)) {
        // If no entry of the order has this code, nome stays empty and nothing is generated.
        if (QString::fromLatin1(a.codigo) != codigo)
            continue;
        if (!a.gerador)
            QTest::qFail("o arquivo não tem gerador", __FILE__, __LINE__);
        r.nome = a.nome(mes, arqs.Exerc);
        try {
            arqs.executarArquivo(a, r.nome);
        } catch (...) {
            // The half-written output file is discarded before the exception goes on to the test.
            arqs.descartarArquivoAberto();
            throw;
        }
    }
    QFile f(arqs.PathTXT + r.nome);
    if (f.open(QIODevice::ReadOnly))
        r.bytes = f.readAll();
    // Lines are split on LF, with the CR before each LF dropped and empty pieces skipped. Each
    // line is decoded as Windows-1252.
    for (const QByteArray& l : r.bytes.split('\n'))
        if (!l.isEmpty())
            r.linhas << QStringDecoder("windows-1252").decode(l.endsWith('\r') ? l.chopped(1) : l);
    r.log = arqs.CdsLog;
    r.linhaProgresso = obs.fechado;
    return r;
}

int arquivosIndisponiveis(const QString& tipoArq)
{
    int n = 0;
    for (const ArquivoGeracao& a : ordemGeracao(tipoArq))
        if (!a.gerador)
            ++n;
    return n;
}

ProgramaExecutado executarPrograma(const QStringList& argumentos, const QProcessEnvironment& ambiente, int limiteMs)
{
    ProgramaExecutado r;
    QProcess p;
    // An empty environment means the test's own environment is passed on.
    p.setProcessEnvironment(ambiente.isEmpty() ? QProcessEnvironment::systemEnvironment() : ambiente);
    QElapsedTimer relogio;
    relogio.start();
    p.start(QStringLiteral(TRELM_PROGRAMA), argumentos);
    const bool terminou = p.waitForFinished(limiteMs);
    // The time is taken when the wait ends, so a run that is killed reports about limiteMs.
    r.milissegundos = relogio.elapsed();
    if (!terminou)
        p.kill();
    // After kill, a second wait lets the process finish before its output is read.
    p.waitForFinished();
    r.saida = QString::fromUtf8(p.readAllStandardOutput());
    r.erro = QString::fromUtf8(p.readAllStandardError());
    // A timeout or a crash gives -1; only a normal exit reports the program's own exit code.
    r.status = terminou && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}
