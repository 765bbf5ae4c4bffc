/*
 * Tests the file-generation engine around TDMArqs: the table of files for each run kind,
 * pre-checks that refuse a run with I.* log entries, entity checks that refuse it with only a
 * message, files a version cannot write, the timing record, the accounting control number, and the
 * command-line program. Each case that generates builds its own AmbienteTeste, loads kBase plus
 * its own rows, and calls executar, which gathers the result, log, messages, observer calls and
 * written files of one run. The fake tables umDisponivel, doisArquivos and nenhumDisponivel stand
 * in for ordemGeracao when a case needs files with or without a layout and generator. The
 * command-line case runs the built program as a child process against the same database and checks
 * its exit codes, output streams and CSV log.
 */
#include "ambiente_teste.h"
#include "gerador_teste.h"
#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "tdmarqs.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small municipality that passes every check: two entities with court codes and types, a
// unit with court code, budget expenditure.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est, pcasp) values ('2017', '0217', 'GO', 'S');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'CAMARA', 2, '02');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (1, '02', '01', '001', 'GABINETE', '01');
    insert into desdis (ficha, empresa, codlo, extra) values (1, 1, 1, 'N');
)";

// Records what the engine reports through its observer. contaErros is overwritten on every log
// entry, so it ends up holding the last text sent, such as "1 Erro Encontrado.".
struct Observador : ObservadorGeracao {
    QString contaErros;
    bool logMostrado = false;
    QStringList indisponiveis;
    void entradaLog(const EntradaLog&, const QString& t) override { contaErros = t; }
    void mostrarLogErros() override { logMostrado = true; }
    void arquivoIndisponivel(const QString& a) override { indisponiveis << a; }
};

// Everything one run leaves behind. It is returned by value, and its fields are filled only after
// Gera_arquivos has returned.
struct Execucao {
    ResultadoGeracao resultado;
    std::vector<EntradaLog> log;
    QStringList mensagens;
    Observador obs;
    QStringList arquivosGravados;
};

// A version that writes one file of the month, or none.
const LeiauteArquivo& leiauteUm()
{
    // Built once as a function-local static, so the reference returned to the file tables stays
    // valid for as long as the test runs.
    static const LeiauteArquivo l{QStringLiteral("UM"), 8, {}};
    return l;
}
// Writes no line. The file still appears in the output folder: umDisponivel expects UM0317.txt,
// and the timing record counts 0 lines for it.
void geradorUm(TDMArqs&, const ContextoGeracao&) {}
QList<ArquivoGeracao> umDisponivel(const QString&)
{
    // An entry whose layout and generator are both null is a file this version cannot write. With
    // one such entry the run still succeeds, and its message counts "1 arquivo(s)".
    return {{"MENSAL", 1, "UM", leiauteUm, geradorUm}, {"MENSAL", 2, "DOIS", nullptr, nullptr}};
}
// A version that writes two files, the first empty, the second with three lines.
void geradorTres(TDMArqs& arqs, const ContextoGeracao&)
{
    for (const char* linha : {"10000001", "10000002", "10000003"})
        arqs.GravaLinha(QString::fromLatin1(linha));
}
QList<ArquivoGeracao> doisArquivos(const QString&)
{
    // UM writes nothing, DOIS cannot be written, and TRES writes three lines. The timing record
    // lists the two written files in this order, UM then TRES.
    return {{"MENSAL", 1, "UM", leiauteUm, geradorUm},
            {"MENSAL", 2, "DOIS", nullptr, nullptr},
            {"MENSAL", 3, "TRES", leiauteUm, geradorTres}};
}
QList<ArquivoGeracao> nenhumDisponivel(const QString&)
{
    // Every entry lacks a generator, so nothing can be written and the run must be refused rather
    // than report success.
    return {{"MENSAL", 1, "UM", nullptr, nullptr}, {"MENSAL", 2, "DOIS", nullptr, nullptr}};
}

// Runs one generation against the environment's database. ordem defaults to the real table, and
// cases pass a fake table only when they need particular files.
Execucao executar(AmbienteTeste& amb, const QString& tipo, int entidade, const QString& mes,
                  TabelaOrdem ordem = ordemGeracao)
{
    // The output folder is deleted when this function returns, so its file names are read before
    // that happens. MensagensCapturadas collects only the messages shown while it is alive.
    QTemporaryDir saida;
    MensagensCapturadas msgs;
    Execucao e;
    TDMArqs arqs(amb.dm().Conexao, ordem);
    arqs.setDM(&amb.dm());
    // The observer must be set before Gera_arquivos so that its log, log-shown and
    // unavailable-file calls reach e.obs.
    arqs.setObservador(&e.obs);
    e.resultado = arqs.Gera_arquivos(tipo, entidade, saida.path(), mes);
    e.log = arqs.CdsLog;
    e.mensagens = msgs.textos();
    // entryList sorts by name by default. That is why doisArquivos gives TRES0317.txt before
    // UM0317.txt here, even though UM is written first.
    e.arquivosGravados = QDir(saida.path()).entryList(QDir::Files);
    return e;
}

// Keeps only the error codes, in log order, so a case can compare which checks fired and in what
// sequence, including repeats.
QStringList codigos(const std::vector<EntradaLog>& log)
{
    QStringList c;
    for (const EntradaLog& e : log)
        c << e.erro;
    return c;
}

} // namespace

class TesteGeracao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ordemDosArquivos()
    {
        // The MENSAL, LOA and FOLHA tables hold 40, 11 and 1 entries.
        QCOMPARE(ordemGeracao(QStringLiteral("MENSAL")).size(), 40);
        QCOMPARE(ordemGeracao(QStringLiteral("LOA")).size(), 11);
        QCOMPARE(ordemGeracao(QStringLiteral("FOLHA")).size(), 1);
        const auto mensal = ordemGeracao(QStringLiteral("MENSAL"));
        // IDE.TXT and ORGAO.TXT have fixed names, while the other monthly files add the month and
        // the year's last two digits. REC with "03" and "2017" gives REC0317.txt.
        QCOMPARE(mensal[0].nome(QStringLiteral("03"), QStringLiteral("2017")), QStringLiteral("IDE.TXT"));
        QCOMPARE(mensal[1].nome(QStringLiteral("03"), QStringLiteral("2017")), QStringLiteral("ORGAO.TXT"));
        QCOMPARE(mensal[4].nome(QStringLiteral("03"), QStringLiteral("2017")), QStringLiteral("REC0317.txt"));
        QCOMPARE(mensal[31].nome(QStringLiteral("12"), QStringLiteral("2018")), QStringLiteral("LNC1218.txt"));
        QCOMPARE(mensal[31].leiaute().larguraTrailer(), 1034);
        // LOA names ignore the month and use only the two-digit year, so UOC with 2017 gives
        // UOC17.txt.
        QCOMPARE(ordemGeracao(QStringLiteral("LOA"))[2].nome({}, QStringLiteral("2017")), QStringLiteral("UOC17.txt"));
        QCOMPARE(ordemGeracao(QStringLiteral("FOLHA"))[0].nome(QStringLiteral("01"), QStringLiteral("2017")),
                 QStringLiteral("EFP0117.txt"));
        // Each entry's ordem field is its position counted from 1. The timing record and the
        // written files depend on this order.
        for (int i = 0; i < mensal.size(); ++i)
            QCOMPARE(mensal[i].ordem, i + 1);
    }

    void entidadeSemCodigoComDespesaBloqueiaTudo()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // Entity 7 has no court code but has budget expenditure (extra 'N'). That alone refuses
        // the run for entity 1 as well as entity 2.
        amb.sql(QStringLiteral("insert into tabempresa (empresa, nome, tipo) values (7, 'FUNDO SEM CODIGO', 4);"
                               "insert into desdis (ficha, empresa, codlo, extra) values (2, 7, 1, 'N');"));
        // Whatever entity is chosen.
        for (int entidade : {1, 2}) {
            // The month may carry its label, "03 - MARÇO", as well as the bare "03" other cases
            // use.
            const Execucao e = executar(amb, QStringLiteral("MENSAL"), entidade, QStringLiteral("03 - MARÇO"));
            QCOMPARE(e.resultado, ResultadoGeracao::Recusado);
            // Only I.0001 is logged. It is a pre-check entry with no file or line, which is why
            // arquivo is empty and linha is 0.
            QCOMPARE(codigos(e.log), QStringList{QStringLiteral("I.0001")});
            QCOMPARE(e.log[0].problema,
                     QStringLiteral("Código do ZOR não informado para a Unidade Gestora 7-FUNDO SEM CODIGO"));
            QCOMPARE(e.log[0].descricao, QStringLiteral("Código do ZOR Inválido"));
            QCOMPARE(e.log[0].solucao, QStringLiteral("Clique no botão Configurações e informe"));
            QCOMPARE(e.log[0].tipo, QStringLiteral("I"));
            QCOMPARE(e.log[0].arquivo, QString());
            QCOMPARE(e.log[0].linha, 0);
            QCOMPARE(e.mensagens, QStringList{QStringLiteral("Existem inconsistências a serem corrigidas!!!")});
            // Singular wording for one error. demaisPreVerificacoes shows the plural form for
            // five.
            QCOMPARE(e.obs.contaErros, QStringLiteral("1 Erro Encontrado."));
            QVERIFY(e.obs.logMostrado);
            QVERIFY(e.arquivosGravados.isEmpty());
        }
    }

    void entidadeSemCodigoSemDespesaNaoBloqueia()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // The same entity without a code, but its only expenditure has extra 'S', so it does not
        // count and blocks nothing.
        amb.sql(QStringLiteral("insert into tabempresa (empresa, nome, tipo) values (7, 'SEM MOVIMENTO', 4);"
                               "insert into desdis (ficha, empresa, codlo, extra) values (2, 7, 1, 'S');"));
        const Execucao e = executar(amb, QStringLiteral("MENSAL"), 1, QStringLiteral("03"));
        QCOMPARE(e.resultado, ResultadoGeracao::Gerado);
        // Not one log entry of type I, the pre-check kind, is present, and generation reaches the
        // first monthly file.
        QVERIFY(std::none_of(e.log.begin(), e.log.end(), [](const EntradaLog& l) { return l.tipo == u"I"; }));
        QVERIFY(e.arquivosGravados.contains(QStringLiteral("IDE.TXT")));
    }

    void demaisPreVerificacoes()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(QStringLiteral(R"(
            insert into tabempresa (empresa, nome, codaudesp) values (8, 'SEM TIPO', '08');
            insert into desdis (ficha, empresa, codlo, extra) values (3, 8, 1, 'N');
            insert into tabunidade (codlo, poder, orgao, unidade, nome) values (20, '02', '09', '001', 'SEM CODIGO COM DESPESA');
            insert into desdis (ficha, empresa, codlo, extra) values (4, 1, 20, 'N');
            insert into tabunidade (codlo, poder, orgao, unidade, nome) values (21, '02', '10', '001', 'SEM CODIGO COM ACAO');
            insert into ppa_acoes (id, empresa, poder, orgao, unidade) values (1, 1, '02', '10', '001');
            insert into tabunidade (codlo, poder, orgao, unidade, nome) values (22, '02', '11', '001', 'SEM CODIGO DESPESA COM ACAO');
            insert into desdis (ficha, empresa, codlo, extra) values (5, 1, 22, 'N');
            insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (23, '02', '11', '001', 'MESMA UNIDADE', '09');
            insert into ppa_acoes (id, empresa, poder, orgao, unidade) values (2, 1, '02', '11', '001');
            insert into recorc_deducoes (id, codre, cod_tce) values (1, '9511', '');
            insert into recorc_deducoes (id, codre, cod_tce) values (2, '9512', null);
        )"));
        // The expected codes follow the checks' order: entity 8 missing its type (I.0002), then
        // units 20, 21 and 22 missing a code (I.0003 each), then the Fundeb deductions (I.0004).
        const Execucao e = executar(amb, QStringLiteral("MENSAL"), 1, QStringLiteral("03"));
        QCOMPARE(e.resultado, ResultadoGeracao::Recusado);
        // Unit 22 has an action of the plan through its twin 23: it counts only as a plan unit.
        QCOMPARE(codigos(e.log), (QStringList{"I.0002", "I.0003", "I.0003", "I.0003", "I.0004"}));
        QCOMPARE(e.log[0].problema,
                 QStringLiteral("Tipo do Orgão (tabela ZOR) não informado para a Unidade Gestora 8-SEM TIPO"));
        QCOMPARE(e.log[0].descricao, QStringLiteral("Tipo do Orgão Inválido"));
        // Unit 20 is flagged for having expenditure. Unit 21 has none but owns an action of the
        // plan, and it is flagged too.
        QCOMPARE(e.log[1].problema,
                 QStringLiteral("Código do ZOR não informado para a Unidade Executora 20-SEM CODIGO COM DESPESA"));
        QCOMPARE(e.log[2].problema,
                 QStringLiteral("Código do ZOR não informado para a Unidade Executora 21-SEM CODIGO COM ACAO"));
        QCOMPARE(e.log[3].problema,
                 QStringLiteral("Código do ZOR não informado para a Unidade Executora 22-SEM CODIGO DESPESA COM ACAO"));
        // Both deductions, one with an empty cod_tce and one with a null cod_tce, produce this
        // single entry.
        QCOMPARE(e.log[4].problema, QStringLiteral("Existem Códigos de Receita do Fundeb a Correlacionar"));
        QCOMPARE(e.log[4].descricao, QStringLiteral("Deduções do Fundeb"));
        QCOMPARE(e.obs.contaErros, QStringLiteral("5 Erros Encontrados."));
    }

    void verificacoesDaEntidade_data()
    {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("mensagem");
        // Each row blanks one setting for entity 2 or the municipality. A value of spaces counts
        // as not informed, just like null.
        QTest::newRow("código do ZOR") << "update tabempresa set codaudesp = '  ' where empresa = 2;"
                                       << "Código do ZOR para a Unidade Gestora não informado!!!\r"
                                          "Clique no botão Configurações e informe!!!";
        QTest::newRow("tipo") << "update tabempresa set tipo = null where empresa = 2;"
                              << "Tipo da Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!";
        QTest::newRow("município")
            << "update cadcli set cod_munic = ' ';"
            << "Código do Município não informado!!!\rClique no botão Configurações e informe!!!";
    }
    void verificacoesDaEntidade()
    {
        QFETCH(QString, ajuste);
        QFETCH(QString, mensagem);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(ajuste);
        // Entity 2 has no budget expenditure, so the pre-checks pass.
        const Execucao e = executar(amb, QStringLiteral("MENSAL"), 2, QStringLiteral("03"));
        QCOMPARE(e.resultado, ResultadoGeracao::Recusado);
        QCOMPARE(e.mensagens, QStringList{mensagem});
        // These checks refuse the run through a message only. No log entry, file or
        // unavailable-file call is made, so they run before any file is looked at.
        QVERIFY(e.log.empty());
        QVERIFY(e.arquivosGravados.isEmpty());
        QVERIFY(e.obs.indisponiveis.isEmpty());
    }

    // Files of the run this version does not write make the run's end a warning that says so; a
    // run that could write no file at all is refused, never a success.
    void arquivosForaDestaVersao()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // UM is written and DOIS is skipped. The success message gains a second part after "\r"
        // that counts the skipped files.
        const Execucao parte = executar(amb, QStringLiteral("MENSAL"), 1, QStringLiteral("03"), umDisponivel);
        QCOMPARE(parte.resultado, ResultadoGeracao::Gerado);
        QCOMPARE(parte.arquivosGravados, QStringList{QStringLiteral("UM0317.txt")});
        QCOMPARE(parte.mensagens,
                 QStringList{QStringLiteral("Arquivos gerados com Sucesso!!!\r1 arquivo(s) desta geração não foram "
                                            "gravados: não estão disponíveis nesta versão.")});
        // All entries are unavailable, so the run is refused with its own message, and no empty
        // folder of files counts as success.
        const Execucao nada = executar(amb, QStringLiteral("MENSAL"), 1, QStringLiteral("03"), nenhumDisponivel);
        QCOMPARE(nada.resultado, ResultadoGeracao::Recusado);
        QVERIFY(nada.arquivosGravados.isEmpty());
        QCOMPARE(nada.mensagens,
                 QStringList{QStringLiteral("Nenhum arquivo deste tipo de geração está disponível nesta versão!!!")});
    }

    // The timing record the benchmark reads: written only when asked, by each run for itself; one
    // line per file written, in the run's order, with its lines and the process's memory.
    void registroDeTempos()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        QTemporaryDir pasta;
        const QString registro = pasta.filePath(QStringLiteral("tempos.tsv"));
        // The record path comes from the environment. It is set only around the first run, so the
        // second run, made after it is unset, must add no line.
        qputenv("TRELM_REGISTRO_TEMPOS", registro.toLocal8Bit());
        const Execucao pedido = executar(amb, QStringLiteral("MENSAL"), 1, QStringLiteral("03"), doisArquivos);
        qunsetenv("TRELM_REGISTRO_TEMPOS");
        QCOMPARE(pedido.resultado, ResultadoGeracao::Gerado);
        // Listed by name, not in order of writing. See executar.
        QCOMPARE(pedido.arquivosGravados, (QStringList{"TRES0317.txt", "UM0317.txt"}));
        const Execucao semPedido = executar(amb, QStringLiteral("MENSAL"), 1, QStringLiteral("03"), doisArquivos);
        QCOMPARE(semPedido.resultado, ResultadoGeracao::Gerado);

        QFile f(registro);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The record is tab-separated with one line per written file: name, start, end, line
        // count, peak memory at start, peak memory at end, and resident memory.
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // DOIS is absent because it was never written. TRES shows the three lines from
        // geradorTres.
        const QList<std::pair<QString, int>> esperados{{QStringLiteral("UM0317.txt"), 0},
                                                       {QStringLiteral("TRES0317.txt"), 3}};
        QCOMPARE(linhas.size(), esperados.size());
        qint64 fimAnterior = 0;
        for (int i = 0; i < linhas.size(); ++i) {
            const QStringList c = linhas[i].split(u'\t');
            QCOMPARE(c.size(), 7);
            QCOMPARE(c[0], esperados[i].first);
            QCOMPARE(c[3].toInt(), esperados[i].second);
            const qint64 inicio = c[1].toLongLong(), fim = c[2].toLongLong();
            // Files are timed one after another, so each start is no earlier than the previous
            // end. For example, ends at 5 and then starts at 5 pass.
            QVERIFY(fimAnterior <= inicio && inicio <= fim);
            fimAnterior = fim;
            const qint64 picoInicio = c[4].toLongLong(), picoFim = c[5].toLongLong(), residente = c[6].toLongLong();
#ifdef Q_OS_LINUX
            QVERIFY(picoInicio > 0 && picoInicio <= picoFim);
            QVERIFY(residente > 0 && residente <= picoFim);
#else
            // Outside Linux the three memory columns are written as -1.
            QCOMPARE((QList<qint64>{picoInicio, picoFim, residente}), (QList<qint64>{-1, -1, -1}));
#endif
        }
    }

    void numeroDeControleDoMes()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(
            QStringLiteral("insert into condia_tce (id, ug, datae, ie) values (1, 1, '2017-03-10', 1);"
                           "insert into condia_tce (id, ug, datae, ie, seq_sagres) values (2, 1, '2017-04-10', 1, 5);"
                           "insert into condia_tce (id, ug, datae, ie) values (3, 2, '2017-04-10', 1);"));
        // March is refused because entity 1's entry for that month has no control number.
        const Execucao marco = executar(amb, QStringLiteral("MENSAL"), 1, QStringLiteral("03 - MARÇO"));
        QCOMPARE(marco.resultado, ResultadoGeracao::Recusado);
        QCOMPARE(marco.mensagens, QStringList{QStringLiteral("É necessário efetuar o acerto do sequencial contábil!!!\r"
                                                             "Clique no Botão \"Acerto Seq.Contábil\" e efetue!!!")});
        const Execucao abril = executar(amb, QStringLiteral("MENSAL"), 1, QStringLiteral("04"));
        QCOMPARE(abril.resultado, ResultadoGeracao::Gerado);
        // The payroll run does not look at the journal.
        QCOMPARE(executar(amb, QStringLiteral("FOLHA"), 1, QStringLiteral("03")).resultado, ResultadoGeracao::Gerado);
    }

    void linhaDeComando()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(QStringLiteral("insert into tabempresa (empresa, nome, tipo) values (7, 'FUNDO SEM CODIGO', 4);"
                               "insert into desdis (ficha, empresa, codlo, extra) values (2, 7, 1, 'N');"));
        // Called after every change to the database and before the child process runs, so the
        // program sees the rows just written.
        amb.liberar();
        QTemporaryDir saida;
        const QString programa = QStringLiteral(TRELM_PROGRAMA);
        auto rodar = [&](const QStringList& args, QString* out = nullptr, QString* err = nullptr) {
            QProcess p;
            p.start(programa, args);
            // Waits for up to 60 seconds. The exit code is then read whether or not the program
            // finished in time.
            p.waitForFinished(60000);
            if (out)
                *out = QString::fromUtf8(p.readAllStandardOutput());
            if (err)
                *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitCode();
        };
        // The test expects 64 both for an unknown --tipo and for a missing --mes.
        QCOMPARE(rodar({QStringLiteral("gerar"), QStringLiteral("--tipo"), QStringLiteral("X")}), 64);
        QCOMPARE(rodar({QStringLiteral("gerar"), QStringLiteral("--tipo"), QStringLiteral("MENSAL"),
                        QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--saida"), saida.path()}),
                 64); // no month
        QString out, err;
        QCOMPARE(rodar({QStringLiteral("gerar"), QStringLiteral("--help")}, &out), 0);
        QVERIFY(out.contains(QStringLiteral("--entidade")));

        const QString csv = saida.filePath(QStringLiteral("log.csv"));
        const QStringList base{QStringLiteral("gerar"), QStringLiteral("--tipo"),  QStringLiteral("MENSAL"),
                               QStringLiteral("--mes"), QStringLiteral("03"),      QStringLiteral("--entidade"),
                               QStringLiteral("1"),     QStringLiteral("--saida"), saida.path(),
                               QStringLiteral("--ini"), amb.arquivoIni()};
        // The pre-check refusal ends with exit code 2. The reason goes to standard error and the
        // log codes go to standard output.
        QCOMPARE(rodar(base + QStringList{QStringLiteral("--log"), csv}, &out, &err), 2);
        QVERIFY(err.contains(QStringLiteral("Existem inconsistências a serem corrigidas!!!")));
        QVERIFY(out.contains(QStringLiteral("I.0001")));
        // A refused run writes no data file, only the requested CSV log, even though that log sits
        // in the output folder.
        QCOMPARE(QDir(saida.path()).entryList(QDir::Files), QStringList{QStringLiteral("log.csv")});
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Header, then one CSV line per entry with lines ending in "\r\n". Text fields are quoted,
        // the line number is not, and an empty file name appears as "".
        QCOMPARE(linhas.value(0), QStringLiteral("erro,descricao,tipo,arquivo,linha,problema,solucao"));
        QCOMPARE(
            linhas.value(1),
            QStringLiteral("\"I.0001\",\"Código do ZOR Inválido\",\"I\",\"\",0,\"Código do ZOR não informado "
                           "para a Unidade Gestora 7-FUNDO SEM CODIGO\",\"Clique no botão Configurações e informe\""));

        // Without the blocking entity the run goes through: with errors (entity 1 has neither
        // manager nor transparency link), then, once they are there, without.
        amb.sql(QStringLiteral("delete from desdis where empresa = 7;"));
        amb.liberar();
        QFile::remove(csv);
        // With the blocking entity's expenditure removed, the run writes its files but logs
        // M.ISI.0001 and ends with exit code 1.
        QCOMPARE(rodar(base, &out, &err), 1);
        QVERIFY(out.contains(QStringLiteral("ORGAO.TXT")));
        QVERIFY(out.contains(QStringLiteral("M.ISI.0001")));
        QVERIFY(err.contains(QStringLiteral("Arquivos gerados com Erro!!!")));
        amb.sql(
            QStringLiteral("update tabempresa set link_portaltransp = 'https://x.gov.br' where empresa = 1;"
                           "insert into responsaveis (codigo, empresa, tipo_resp, cpf, nome, data_inicio, data_fim) "
                           "values (1, 1, '1', '11144477735', 'GESTOR', '2017-01-01', '2017-12-31');"));
        amb.liberar();
        // Files this version does not write yet turn the success into a warning, said in the message.
        const int faltam = arquivosIndisponiveis(QStringLiteral("MENSAL"));
        QCOMPARE(rodar(base, &out, &err), faltam > 0 ? 1 : 0);
        QVERIFY(QString(out + err).contains(QStringLiteral("Arquivos gerados com Sucesso!!!")));
        QCOMPARE(QString(out + err).contains(QStringLiteral("não estão disponíveis nesta versão")), faltam > 0);
        QVERIFY(QFile::exists(saida.filePath(QStringLiteral("UOC0317.txt"))));

        // A missing database ends the run before anything: a failure.
        {
            QFile ini(saida.filePath(QStringLiteral("nada.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // An INI that names a database folder which does not exist, so the connection fails
            // before any check or file.
            ini.write("[VARN]\nANO=2017\nCaminho_Base_Dados=/nao/existe/\n");
        }
        // A connection failure ends with exit code 3, and standard error starts with the
        // connection message followed by the driver's error.
        QCOMPARE(
            rodar({QStringLiteral("gerar"), QStringLiteral("--tipo"), QStringLiteral("MENSAL"), QStringLiteral("--mes"),
                   QStringLiteral("03"), QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--saida"),
                   saida.path(), QStringLiteral("--ini"), saida.filePath(QStringLiteral("nada.ini"))},
                  &out, &err),
            3);
        QVERIFY(err.startsWith(QStringLiteral("Erro ao Conectar!!!\nErro: ")));
    }
};

QTEST_GUILESS_MAIN(TesteGeracao)
#include "tst_geracao.moc"
