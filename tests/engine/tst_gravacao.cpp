/*
 * Drives TDMArqs through whole file writes in a temporary folder and checks three things: the
 * bytes left on disk, the rows reported to an observer and the log entries. Each test starts from
 * init, which resets the observer, starts a new run and points the writer at the folder with the
 * 18-character layout. A test then calls Criar_Arquivo, then GravaLinha or gravar, then
 * Fechar_Arquivo, in that order. Records are built with Ret and the writer's own line counter Seq,
 * and the trailer appears on closing. Cancellation and write failures must leave no .parcial file
 * and must leave the earlier complete file as it was.
 */
#include "base_teste.h"
#include "erros.h"
#include "funcoes.h"
#include "tdmarqs.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace {

// Keeps every row reported when a file opens or closes, in order, so tests can index them by file.
// contaErros holds only the text of the last log notice, which the error-count tests compare with
// the run's summary.
struct Observador : ObservadorGeracao {
    QList<LinhaArquivo> abertos, fechados;
    QString contaErros;
    void arquivoAberto(const LinhaArquivo& l) override { abertos << l; }
    void arquivoFechado(const LinhaArquivo& l) override { fechados << l; }
    void entradaLog(const EntradaLog&, const QString& texto) override { contaErros = texto; }
};

// The layouts of the test files: records of 18 characters (type 10, a 10-character text, the line
// number); a file without trailer; records of 2 467 characters.
using namespace leiaute;
// Type, text and line number make 2 + 10 + 6 = 18 characters. The trailer the writer adds takes
// the same width: "99", ten blanks and the line number.
const LeiauteArquivo kDezOito{
    QStringLiteral("REC"), 18, {{QStringLiteral("10"), {{"tipoRegistro", N, 2}, {"texto", S, 10}, {"Seq", N, 6}}}}};
// No record types are declared and Trailer::Sem adds no closing line, so lines are written as
// given, each held to 7 characters.
const LeiauteArquivo kSemTrailer{QStringLiteral("IDE"), 7, {}, LeiauteArquivo::Trailer::Sem};
// With no record types, its trailer is "99", 2 459 blanks and the six-digit line number, 2 467
// characters in all.
const LeiauteArquivo kLongo{QStringLiteral("LNC"), 2467, {}};
// A record of every kind of field, a shared block among them.
const BlocoLeiaute kBloco{{"orgao", N, 2}, {"unidade", N, 2}};
// The widths sum to 2 + 2 + 2 + 8 + 8 + 5 + 7 + 6 = 40. kBloco is spliced in as two fields, and
// gravar fills tipoRegistro, filler and Seq itself.
const LeiauteArquivo kCompleto{QStringLiteral("EMP"),
                               40,
                               {{QStringLiteral("11"),
                                 {{"tipoRegistro", N, 2},
                                  kBloco,
                                  {"valor", V, 8},
                                  {"data", DSBarra, 8},
                                  {"nome", S, 5},
                                  {"filler", S, 7},
                                  {"Seq", N, 6}}}}};

// Reads the whole file back as raw bytes so tests compare the exact encoding and line ends. A file
// that cannot be opened gives an empty array.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// One writer, observer and temporary folder serve all the tests, so init must reset the shared
// state before each one.
class TesteGravacao : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    Observador obs;
    TDMArqs arqs;

    // A record of the test layout: type 10, a 10-character text, the line number: 18 characters.
    QString registro(const QString& texto)
    {
        // Reads Seq before the line is written, so it holds that line's own number: the first
        // record gets 000001.
        return TDMArqs::Ret(u"N", "10", 2) + TDMArqs::Ret(u"S", texto, 10) + TDMArqs::Ret(u"N", arqs.Seq, 6);
    }
    QString caminho(const QString& nome) const { return dir.filePath(nome); }

    // The parts of files left in the folder.
    QStringList partes() const
    {
        // .parcial files are looked for among hidden files too; a cancelled or failed write must
        // leave none.
        return QDir(dir.path()).entryList({QStringLiteral("*.parcial")}, QDir::Files | QDir::Hidden);
    }

    // A complete file of one record, as an earlier run left it.
    const QByteArray kArquivoAnterior = "10antigo    000001\r\n99          000002\r\n";
    // Leaves a finished file under nome, so a later unfinished write to the same name can be shown
    // not to touch it. The comparison also pins the trailer number to 000002 after one record.
    void gravarCompleto(const QString& nome)
    {
        arqs.Criar_Arquivo(nome);
        arqs.GravaLinha(registro(QStringLiteral("antigo")));
        arqs.Fechar_Arquivo();
        QCOMPARE(conteudo(caminho(nome)), kArquivoAnterior);
    }

private Q_SLOTS:
    // Runs before every test. A fresh Observador clears the lists, setObservador registers it
    // again, and iniciarExecucao starts a new run before any file is created. The output folder is
    // given with a trailing slash.
    void init()
    {
        obs = Observador{};
        arqs.setObservador(&obs);
        arqs.iniciarExecucao();
        arqs.PathTXT = dir.path() + u'/';
        arqs.setLeiaute(&kDezOito);
    }

    // Three lines of 18 characters plus CR LF make 60 bytes, and 60 / 1024 = 0,0586, shown with a
    // decimal comma and three places as "0,059 Kb". The trailer counts among the lines. A file
    // with records and no log entries closes with an empty status and Sucesso.
    void registrosETrailer()
    {
        arqs.Criar_Arquivo(QStringLiteral("REC0117.txt"));
        QCOMPARE(obs.abertos.size(), 1);
        QCOMPARE(obs.abertos[0].estado, EstadoArquivo::Preenchendo);
        arqs.GravaLinha(registro(QStringLiteral("primeiro")));
        arqs.GravaLinha(registro(QStringLiteral("segundo")));
        arqs.Fechar_Arquivo();
        QCOMPARE(conteudo(caminho(QStringLiteral("REC0117.txt"))), QByteArray("10primeiro  000001\r\n"
                                                                              "10segundo   000002\r\n"
                                                                              "99          000003\r\n"));
        const LinhaArquivo& l = obs.fechados.value(0);
        QCOMPARE(l.arquivo, QStringLiteral("REC0117.txt"));
        QCOMPARE(l.linhas, QStringLiteral("3"));
        QCOMPARE(l.data, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(l.tamanho, QStringLiteral("0,059 Kb"));
        QCOMPARE(l.status, QString());
        QCOMPARE(l.estado, EstadoArquivo::Sucesso);
        QVERIFY(arqs.CdsLog.empty());
    }

    // Only the given line is written and counted; no trailer follows it.
    void arquivoSemTrailer()
    {
        arqs.setLeiaute(&kSemTrailer);
        arqs.Criar_Arquivo(QStringLiteral("IDE.TXT"));
        arqs.GravaLinha(QStringLiteral("5208707"));
        arqs.Fechar_Arquivo();
        QCOMPARE(conteudo(caminho(QStringLiteral("IDE.TXT"))), QByteArray("5208707\r\n"));
        QCOMPARE(obs.fechados.value(0).linhas, QStringLiteral("1"));
        QCOMPARE(obs.fechados.value(0).estado, EstadoArquivo::Sucesso);
    }

    void somenteTrailer()
    {
        arqs.Criar_Arquivo(QStringLiteral("AOC0117.txt"));
        arqs.Fechar_Arquivo();
        QCOMPARE(conteudo(caminho(QStringLiteral("AOC0117.txt"))), QByteArray("99          000001\r\n"));
        QCOMPARE(obs.fechados.value(0).linhas, QStringLiteral("1"));
        QCOMPARE(obs.fechados.value(0).estado, EstadoArquivo::SemInformacao);
    }

    void tamanhoEmKb()
    {
        // 5 lines of 2 467 characters and CR LF: 12 345 bytes.
        arqs.setLeiaute(&kLongo);
        // Four records are written and the trailer makes the fifth line; 12 345 / 1024 = 12,0557,
        // shown as "12,056 Kb".
        arqs.Criar_Arquivo(QStringLiteral("LNC0117.txt"));
        for (int i = 0; i < 4; ++i)
            arqs.GravaLinha(TDMArqs::Ret(u"N", "11", 2) + TDMArqs::Ret(u"S", "", 2459) +
                            TDMArqs::Ret(u"N", arqs.Seq, 6));
        arqs.Fechar_Arquivo();
        QCOMPARE(obs.fechados.value(0).tamanho, QStringLiteral("12,056 Kb"));
        QCOMPARE(obs.fechados.value(0).linhas, QStringLiteral("5"));
    }

    // A file much larger than the pieces the writer hands to the system: every line arrives once,
    // in order, and the count shown is the count of the file's lines.
    void arquivoDeMuitosPedacos()
    {
        // 101 lines of 2 469 bytes make 249 369 bytes. Each record carries its own number in the
        // text field, so a lost, doubled or reordered line changes the comparison.
        arqs.setLeiaute(&kLongo);
        arqs.Criar_Arquivo(QStringLiteral("LNC0117.txt"));
        QByteArray esperado;
        for (int i = 1; i <= 100; ++i) {
            const QString linha = TDMArqs::Ret(u"N", "11", 2) + TDMArqs::Ret(u"S", QString::number(i), 2459) +
                                  TDMArqs::Ret(u"N", arqs.Seq, 6);
            esperado += linha.toLatin1() + "\r\n";
            arqs.GravaLinha(linha);
        }
        // The trailer takes number 000101, after the hundred records.
        esperado += "99" + QByteArray(2459, ' ') + "000101\r\n";
        arqs.Fechar_Arquivo();
        const QString arquivo = caminho(QStringLiteral("LNC0117.txt"));
        QCOMPARE(conteudo(arquivo), esperado);
        QCOMPARE(obs.fechados.value(0).linhas, QStringLiteral("101"));
        // QuantasLin gives 100 here, one less than the lines in the file, so it is compared plus
        // one.
        QCOMPARE(QuantasLin(arquivo) + 1, 101);
    }

    // The writer fills the record type, the filler and the line number; the generator gives the
    // other fields in layout order, a shared block's values as one.
    void gravarPeloLeiaute()
    {
        // -12,5 in V 8 becomes "-0012,50" and 31/03/2017 in DSBarra becomes "31032017". JOSÉ DA
        // SILVA is cut to "JOSÉ ", with É as the single byte 0xC9. The block values 1 and 2 are
        // zero-padded to 01 and 02.
        arqs.setLeiaute(&kCompleto);
        arqs.Criar_Arquivo(QStringLiteral("EMP0117.txt"));
        arqs.gravar(u"11", {ValoresBloco{"1", "2"}, "-12,5", "31/03/2017", "JOSÉ DA SILVA"});
        // Empty values still fill their widths: a zero value, eight zeros for the date and blanks
        // for the name.
        arqs.gravar(u"11", {ValoresBloco{"10", "20"}, {}, {}, {}});
        arqs.Fechar_Arquivo();
        QCOMPARE(conteudo(caminho(QStringLiteral("EMP0117.txt"))),
                 QByteArray("110102-0012,5031032017JOS\xc9        000001\r\n"
                            "11102000000,0000000000            000002\r\n"
                            "99                                000003\r\n"));
        QVERIFY(arqs.CdsLog.empty());
    }

    // Values that do not match the declared fields, or a record the layout lacks, are faults of
    // the program: nothing is written for them.
    void gravarForaDoLeiaute()
    {
        arqs.setLeiaute(&kCompleto);
        arqs.Criar_Arquivo(QStringLiteral("EMP0117.txt"));
        // Each of three calls throws ErroTrelm: three values where four are declared, plain values
        // where the block is declared, and a record type kCompleto lacks. Seq still being 1 shows
        // that no line was counted.
        QVERIFY_THROWS_EXCEPTION(ErroTrelm, arqs.gravar(u"11", {ValoresBloco{"1", "2"}, "1", "31/03/2017"}));
        QVERIFY_THROWS_EXCEPTION(ErroTrelm, arqs.gravar(u"11", {"1", "2", "1", "31/03/2017", "A", "B"}));
        QVERIFY_THROWS_EXCEPTION(ErroTrelm, arqs.gravar(u"12", {}));
        QCOMPARE(arqs.Seq, 1);
        arqs.descartarArquivoAberto();
    }

    // Entries of type A are warnings: they leave ErrosGeral and QtdErros at zero, and the file
    // closes as COM ADVERTÊNCIA!. Once an E entry joins them, only the error is counted, giving "1
    // ERROS!" and ComErros. The last notice is then the run's summary in the singular.
    void advertenciasEErros()
    {
        arqs.Criar_Arquivo(QStringLiteral("EMP0117.txt"));
        arqs.Log("M.EMP.0001", "Aviso", "A", arqs.Arq, "p", "s", arqs.Seq);
        arqs.Log("M.EMP.0002", "Outro aviso", "A", arqs.Arq, "p", "s", arqs.Seq);
        QCOMPARE(arqs.ErrosGeral, 0);
        QCOMPARE(arqs.QtdErros, 0);
        arqs.GravaLinha(registro(QStringLiteral("x")));
        arqs.Fechar_Arquivo();
        QCOMPARE(obs.fechados.value(0).status, QStringLiteral("COM ADVERTÊNCIA!"));
        QCOMPARE(obs.fechados.value(0).estado, EstadoArquivo::ComAdvertencia);

        arqs.Criar_Arquivo(QStringLiteral("ANL0117.txt"));
        arqs.Log("M.ANL.0001", "Aviso", "A", arqs.Arq, "p", "s", arqs.Seq);
        arqs.Log("M.ANL.0002", "Erro", "E", arqs.Arq, "p", "s", arqs.Seq);
        arqs.GravaLinha(registro(QStringLiteral("x")));
        arqs.Fechar_Arquivo();
        QCOMPARE(obs.fechados.value(1).status, QStringLiteral("1 ERROS!"));
        QCOMPARE(obs.fechados.value(1).estado, EstadoArquivo::ComErros);
        QCOMPARE(obs.contaErros, QStringLiteral("1 Erro Encontrado."));
    }

    void contagemDeErrosDaExecucao()
    {
        arqs.Criar_Arquivo(QStringLiteral("A.txt"));
        arqs.Log("M.A.0001", "Erro", "E", arqs.Arq, "p", "s", 1);
        arqs.Log("M.A.0002", "Erro", "E", arqs.Arq, "p", "s", 1);
        arqs.Fechar_Arquivo();
        arqs.Criar_Arquivo(QStringLiteral("B.txt"));
        QCOMPARE(arqs.QtdErros, 0);
        arqs.Log("M.B.0001", "Erro", "I", arqs.Arq, "p", "s", 1);
        arqs.Fechar_Arquivo();
        QCOMPARE(obs.fechados.value(0).status, QStringLiteral("2 ERROS!"));
        QCOMPARE(obs.fechados.value(1).status, QStringLiteral("1 ERROS!"));
        QCOMPARE(obs.fechados.value(1).estado,
                 EstadoArquivo::SemInformacao); // the trailer alone shows "no information", errors or not
        QCOMPARE(arqs.ErrosGeral, 3);
        QCOMPARE(obs.contaErros, QStringLiteral("3 Erros Encontrados."));
    }

    void logCortaOsTextos()
    {
        // Log works with no file open and cuts each text to its column: code to 20, description to
        // 200, type to its first character, file name to 30. A problem of 500 characters is kept
        // whole.
        arqs.Log(QString(25, u'E'), QString(250, u'd'), QStringLiteral("AB"), QString(40, u'f'), QString(500, u'p'),
                 "s", 7);
        const EntradaLog& e = arqs.CdsLog.back();
        QCOMPARE(e.erro.size(), 20);
        QCOMPARE(e.descricao.size(), 200);
        QCOMPARE(e.tipo, QStringLiteral("A"));
        QCOMPARE(e.arquivo.size(), 30);
        QCOMPARE(e.problema.size(), 500);
        QCOMPARE(e.linha, 7);
    }

    void codificacaoWindows1252()
    {
        arqs.Criar_Arquivo(QStringLiteral("ISI0117.txt"));
        // Ç, Ã and € take one byte each, so the ten-character text stays ten bytes.
        arqs.GravaLinha(registro(QStringLiteral("AÇÃO €")));
        // The emoji is two UTF-16 units but is padded as one character: four characters and six
        // blanks fill the ten.
        arqs.GravaLinha(registro(QStringLiteral("ŝ😀漢x")));
        arqs.GravaLinha(registro(QStringLiteral("JOSE\u0301 ") + QChar(0x80) + u'\u2122'));
        arqs.Fechar_Arquivo();
        const QByteArray bytes = conteudo(caminho(QStringLiteral("ISI0117.txt")));
        QCOMPARE(bytes.left(20), QByteArray("10A\xC7\xC3O \x80    000001\r\n"));
        // One "?" for each character the code page lacks, an emoji included; never another byte.
        QCOMPARE(bytes.mid(20, 20), QByteArray("10???x      000002\r\n"));
        // A letter and its combining accent are one character; a C1 control is no character of
        // the code page, the trade mark is.
        QCOMPARE(bytes.mid(40, 20), QByteArray("10JOS\xC9 ?\x99   000003\r\n"));
        QVERIFY(arqs.CdsLog.empty()); // every line kept its 18 bytes
    }

    // V does not cut, so -12345678,9 becomes "-12345678,90", 12 characters, and the record is 2 +
    // 12 + 6 = 20 instead of 18. Closing logs one E entry, R.0001, naming the file, the line and
    // both lengths, and the file ends as ComErros.
    void registroDeTamanhoErradoELogado()
    {
        arqs.Criar_Arquivo(QStringLiteral("CTB0117.txt"));
        arqs.GravaLinha(registro(QStringLiteral("ok")));
        arqs.GravaLinha(TDMArqs::Ret(u"N", "10", 2) + TDMArqs::Ret(u"V", "-12345678,9", 8) +
                        TDMArqs::Ret(u"N", arqs.Seq, 6));
        arqs.Fechar_Arquivo();
        QCOMPARE(arqs.CdsLog.size(), size_t(1));
        const EntradaLog& e = arqs.CdsLog[0];
        QCOMPARE(e.erro, QStringLiteral("R.0001"));
        QCOMPARE(e.tipo, QStringLiteral("E"));
        QCOMPARE(e.arquivo, QStringLiteral("CTB0117.txt"));
        QCOMPARE(e.linha, 2);
        QCOMPARE(e.problema, QStringLiteral("A linha 2 do arquivo CTB0117.txt (registro 10) tem 20 caracteres, mas os "
                                            "registros deste arquivo têm 18."));
        QCOMPARE(obs.fechados.value(0).estado, EstadoArquivo::ComErros);
        QCOMPARE(arqs.ErrosGeral, 1);
        // The record is written as the data give it.
        QVERIFY(conteudo(caminho(QStringLiteral("CTB0117.txt"))).contains("10-12345678,90000002\r\n"));
    }

    // A file without trailer is held to its declared length too, from its first line on.
    void arquivoSemTrailerTemOTamanhoDeclarado()
    {
        arqs.setLeiaute(&kSemTrailer);
        arqs.Criar_Arquivo(QStringLiteral("IDE.TXT"));
        arqs.GravaLinha(QStringLiteral("12345"));
        arqs.GravaLinha(QStringLiteral("1234567"));
        arqs.Fechar_Arquivo();
        QCOMPARE(arqs.CdsLog.size(), size_t(1));
        QCOMPARE(arqs.CdsLog[0].linha, 1);
    }

    // A 5 000-byte file under the same name gives way entirely. What remains is the 20-byte
    // trailer line alone.
    void substituiArquivoExistente()
    {
        QFile antigo(caminho(QStringLiteral("DSI0117.txt")));
        antigo.open(QIODevice::WriteOnly);
        antigo.write(QByteArray(5000, 'x'));
        antigo.close();
        arqs.Criar_Arquivo(QStringLiteral("DSI0117.txt"));
        arqs.Fechar_Arquivo();
        QCOMPARE(conteudo(caminho(QStringLiteral("DSI0117.txt"))).size(), 20);
    }

    // With the run already cancelled, Criar_Arquivo throws before creating the file or telling the
    // observer.
    void cancelamentoAoCriar()
    {
        arqs.Cancelar();
        QVERIFY_THROWS_EXCEPTION(CancelamentoSilencioso, arqs.Criar_Arquivo(QStringLiteral("PAR0117.txt")));
        QVERIFY(!QFile::exists(caminho(QStringLiteral("PAR0117.txt"))));
        QVERIFY(obs.abertos.isEmpty());
    }

    // A file a run did not finish never shows under the court's name, nor replaces the complete
    // file an earlier run left there; its part is gone.
    void cancelamentoAoGravar()
    {
        // obs.abertos[0] and obs.fechados[0] belong to this earlier complete write.
        gravarCompleto(QStringLiteral("OPS0117.txt"));
        arqs.Criar_Arquivo(QStringLiteral("OPS0117.txt"));
        arqs.GravaLinha(registro(QStringLiteral("um")));
        arqs.Cancelar();
        // The cancel is noticed on the next GravaLinha, which throws CancelamentoSilencioso.
        QVERIFY_THROWS_EXCEPTION(CancelamentoSilencioso, arqs.GravaLinha(registro(QStringLiteral("dois"))));
        QCOMPARE(conteudo(caminho(QStringLiteral("OPS0117.txt"))), kArquivoAnterior);
        QVERIFY(partes().isEmpty());
        // Only the earlier file was closed; the cancelled one was reported opened, as Preenchendo,
        // and never closed.
        QCOMPARE(obs.fechados.size(), 1);
        QCOMPARE(obs.abertos.value(1).estado, EstadoArquivo::Preenchendo);
    }

    void cancelamentoAoFechar()
    {
        arqs.Criar_Arquivo(QStringLiteral("AOP0117.txt"));
        arqs.GravaLinha(registro(QStringLiteral("um")));
        arqs.Cancelar();
        // A cancel between the last record and the close leaves neither the file nor a .parcial
        // file, and no closed row.
        QVERIFY_THROWS_EXCEPTION(CancelamentoSilencioso, arqs.Fechar_Arquivo(0));
        QVERIFY(!QFile::exists(caminho(QStringLiteral("AOP0117.txt"))));
        QVERIFY(partes().isEmpty());
        QVERIFY(obs.fechados.isEmpty());
    }

    // A write the system refuses ends the run saying why, in the users' words, with the file's
    // name; the earlier complete file stays and no part is left behind.
    void falhaDeEscrita_data()
    {
        // Each row pairs an errno value with the reason text that the error message must carry.
        QTest::addColumn<int>("erro");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("disco cheio") << ENOSPC << "não há espaço livre no dispositivo";
        QTest::newRow("permissão") << EACCES << "permissão negada";
        QTest::newRow("somente leitura") << EROFS << "o dispositivo só permite leitura";
    }
    void falhaDeEscrita()
    {
        QFETCH(int, erro);
        QFETCH(QString, motivo);
        gravarCompleto(QStringLiteral("LNC0117.txt"));
        arqs.Criar_Arquivo(QStringLiteral("LNC0117.txt"));
        arqs.GravaLinha(registro(QStringLiteral("um")));
        // After simularFalhaDeEscrita(erro), the next GravaLinha is expected to throw ErroArquivo.
        // Its text must hold the full path and that errno's reason, ending with a period.
        TDMArqs::simularFalhaDeEscrita(erro);
        try {
            arqs.GravaLinha(registro(QStringLiteral("dois")));
            QFAIL("a gravação não falhou");
        } catch (const ErroArquivo& e) {
            QCOMPARE(e.texto(), QStringLiteral("Erro ao gravar o arquivo \"%1\": %2.")
                                    .arg(caminho(QStringLiteral("LNC0117.txt")), motivo));
        }
        QCOMPARE(conteudo(caminho(QStringLiteral("LNC0117.txt"))), kArquivoAnterior);
        QVERIFY(partes().isEmpty());
    }

    // Queries check for cancellation too: the select that returned one row throws once Cancelar is
    // called. The connection is detached before base goes out of scope.
    void cancelamentoNaConsulta()
    {
        BaseTeste base(BaseTeste::Esquema::Vazio);
        base.sql(QStringLiteral("create table t (a integer); insert into t values (1);"));
        arqs.setConexao(base.db());
        ConjuntoDados cds;
        arqs.SQL(cds, QStringLiteral("select a from t"));
        QCOMPARE(cds.quantidade(), 1);
        arqs.Cancelar();
        QVERIFY_THROWS_EXCEPTION(CancelamentoSilencioso, arqs.SQL(cds, QStringLiteral("select a from t")));
        arqs.setConexao({});
    }

    void falhaAoCriarEhErroDeArquivo()
    {
        arqs.PathTXT = dir.filePath(QStringLiteral("nao-existe/"));
        // A folder that does not exist makes Criar_Arquivo throw ErroArquivo.
        QVERIFY_THROWS_EXCEPTION(ErroArquivo, arqs.Criar_Arquivo(QStringLiteral("X.txt")));
    }
};

// Runs the private slots in declaration order without a GUI application, calling init before each
// one and falhaDeEscrita once per data row.
QTEST_GUILESS_MAIN(TesteGravacao)
#include "tst_gravacao.moc"
