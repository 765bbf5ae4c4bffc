/*
 * Runs one whole monthly generation against a demo installation into a temporary folder and
 * gathers what came out: the result, error count and log, and each written file's lines. A
 * MensagensCapturadas lives for the whole run, so no message box stops it.
 */
#include "mes_demo.h"

#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "tdm.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

QStringList MesDemo::codigosLog(const QString& arquivo) const
{
    QStringList codigos;
    for (const EntradaLog& e : log)
        if (e.arquivo == arquivo)
            codigos << e.erro;
    return codigos;
}

MesDemo gerarMesDemo(const QString& pastaDemo, int entidade, const QString& mes)
{
    // The folder and its files are removed when this function returns, which is why every file is
    // read into memory first.
    QTemporaryDir saida;
    MensagensCapturadas msgs;
    TDM dm(ConfiguracaoVARN::ler(pastaDemo + QStringLiteral("/VARN.INI")), Credenciais{});
    dm.conectar();
    dm.abrirCliente();
    TDMArqs arqs(dm.Conexao, ordemGeracao);
    arqs.setDM(&dm);
    MesDemo m;
    m.resultado = arqs.Gera_arquivos(QStringLiteral("MENSAL"), entidade, saida.path(), mes);
    m.erros = arqs.ErrosGeral;
    m.log = arqs.CdsLog;
    for (const QString& nome : QDir(saida.path()).entryList(QDir::Files)) {
        QFile f(saida.filePath(nome));
        f.open(QIODevice::ReadOnly);
        QStringList linhas;
        // Splitting on '\n' leaves an empty piece after the last line; such pieces are dropped,
        // and a trailing '\r' is cut, so "A\r\nB\r\n" gives {"A", "B"}.
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty())
                linhas << QStringDecoder("windows-1252").decode(l.endsWith('\r') ? l.chopped(1) : l);
        m.arquivos.insert(nome, linhas);
    }
    return m;
}
