/*
 * Runs the program without its window. executarLinhaComando sends the first argument to the demo,
 * gerar, numerar or relatorio command, or returns no status so the caller opens the window. Each
 * command parses its options with Argumentos, returns Saida::Uso on bad usage, then creates the
 * TDM and connects with criarDM and conectarBase. While a command works, its messages go through
 * MensageiroLinhaComando and signals through definirAoInterromper, and local structs with
 * destructors undo both on every way out. A failure is turned into text by traduzirExcecao and
 * printed on stderr with the database credentials removed.
 */
#include "linha_comando.h"

#include "anexo.h"
#include "demo.h"
#include "erros.h"
#include "espera_bloqueio.h"
#include "inicializacao.h"
#include "instalacao.h"
#include "interrupcao.h"
#include "listas.h"
#include "mensagem.h"
#include "numeracao_contabil.h"
#include "ordem_geracao.h"
#include "quadro_relatorio.h"
#include "rel_anexos.h"
#include "sinais.h"
#include "tdmarqs.h"
#include "traducao_erros.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// Printed for --help and -h, and after a wrong option given with no command.
const char* const kUso = "uso:\n"
                         "  trelm-go [--ini ARQUIVO]                       abre a janela principal\n"
                         "  trelm-go gerar --tipo LOA|MENSAL|FOLHA [--mes MM] --entidade N --saida PASTA [--ini "
                         "ARQUIVO] [--log ARQUIVO.csv]\n"
                         "                                                 gera os arquivos do MIRVA\n"
                         "  trelm-go numerar --mes MM --entidade N [--ini ARQUIVO]\n"
                         "                                                 numera os lançamentos contábeis do mês\n"
                         "  trelm-go relatorio --anexo NOME --mes MM --entidade N --saida ARQUIVO.pdf [--ini ARQUIVO]\n"
                         "                                                 grava um anexo mensal em PDF\n"
                         "  trelm-go demo --pasta PASTA [--exercicio AAAA] [--escala N] [--substituir]\n"
                         "                                                 cria o município de demonstração\n"
                         "  trelm-go COMANDO --help                        explica um comando\n";

void imprimir(FILE* f, const QString& texto)
{
    // Each write is flushed, so stdout and stderr come out in the order the run wrote them.
    std::fprintf(f, "%s", texto.toLocal8Bit().constData());
    std::fflush(f);
}

// A message box's text on the terminal: its carriage returns become line breaks.
void imprimirMensagem(FILE* f, QString texto)
{
    // The text arrives by value, so replace edits a copy.
    imprimir(f, texto.replace(u'\r', u'\n') + u'\n');
}

// The failure of a command, told as the windows tell it, on standard error and without the
// database credentials.
void imprimirFalha(std::exception_ptr e, const TDM* dm)
{
    // dm is null when the failure came before the TDM was created; the texts then go out
    // unchanged.
    for (const Caixa& c : traduzirExcecao(e, instalacao()).caixas)
        imprimirMensagem(stderr, dm ? semCredenciais(c.texto, dm->credenciais()) : c.texto);
}

// "--nome valor" pairs and "--chave" flags; anything else is wrong usage.
struct Argumentos {
    QHash<QString, QString> valores;
    QStringList erros;

    // A repeated option is an error and its value is skipped, so the first one stays.
    // ["--mes","03","--mes","04"] keeps 03 and reports the repeat. A value option at the end is an
    // error and is never stored. Whatever follows a value option is taken as its value, so "--mes
    // --entidade" stores "--entidade". Flags are stored as "1".
    static Argumentos ler(const QStringList& args, const QStringList& comValor, const QStringList& flags)
    {
        Argumentos a;
        for (int i = 0; i < args.size(); ++i) {
            const QString& arg = args[i];
            if ((comValor.contains(arg) || flags.contains(arg)) && a.valores.contains(arg)) {
                a.erros << QStringLiteral("a opção %1 foi informada mais de uma vez").arg(arg);
                if (comValor.contains(arg))
                    ++i;
            } else if (comValor.contains(arg)) {
                if (i + 1 >= args.size())
                    a.erros << QStringLiteral("falta o valor de %1").arg(arg);
                else
                    a.valores.insert(arg, args[++i]);
            } else if (flags.contains(arg)) {
                a.valores.insert(arg, QStringLiteral("1"));
            } else {
                a.erros << QStringLiteral("argumento desconhecido: %1").arg(arg);
            }
        }
        return a;
    }
    bool tem(const QString& nome) const { return valores.contains(nome); }
    // An absent option gives an empty string.
    QString valor(const QString& nome) const { return valores.value(nome); }
};

int usoErrado(const QString& motivo, const char* uso)
{
    imprimir(stderr, QStringLiteral("trelm-go: %1\n").arg(motivo));
    imprimir(stderr, QString::fromUtf8(uso));
    // Prints the reason and then the command's usage.
    return Saida::Uso;
}

const char* const kUsoDemo = "uso: trelm-go demo --pasta PASTA [--exercicio AAAA] [--escala N] [--substituir]\n"
                             "Cria em PASTA o VARN.INI e as bases de dados de um município fictício de Goiás:\n"
                             "PASTA/ARQ<ano>/VARN<ano>.FDB e PASTA/TABDEF/TCE_PCASP.FDB.\n"
                             "  --exercicio  o ano do exercício (padrão 2017)\n"
                             "  --escala     multiplica o volume de movimento (padrão 1)\n"
                             "  --substituir refaz as bases de dados se já existirem\n";

int comandoDemo(const QStringList& args)
{
    const Argumentos a =
        Argumentos::ler(args, {QStringLiteral("--pasta"), QStringLiteral("--exercicio"), QStringLiteral("--escala")},
                        {QStringLiteral("--substituir"), QStringLiteral("--help")});
    // --help is checked before the errors, so it wins even among wrong options.
    if (a.tem(QStringLiteral("--help"))) {
        imprimir(stdout, QString::fromUtf8(kUsoDemo));
        return Saida::Sucesso;
    }
    if (!a.erros.isEmpty())
        return usoErrado(a.erros.first(), kUsoDemo);
    // An absent --pasta and an empty one both fail here.
    if (a.valor(QStringLiteral("--pasta")).isEmpty())
        return usoErrado(QStringLiteral("informe --pasta"), kUsoDemo);
    OpcoesDemo o;
    o.pasta = a.valor(QStringLiteral("--pasta"));
    bool ok = true;
    if (a.tem(QStringLiteral("--exercicio"))) {
        const QString ano = a.valor(QStringLiteral("--exercicio"));
        o.exercicio = ano.toInt(&ok);
        // Both the parse and the text length must hold: "17" fails, "2017" passes.
        if (!ok || ano.size() != 4)
            return usoErrado(QStringLiteral("o exercício deve ter quatro dígitos"), kUsoDemo);
    }
    if (a.tem(QStringLiteral("--escala"))) {
        o.escala = a.valor(QStringLiteral("--escala")).toInt(&ok);
        if (!ok || o.escala < 1)
            return usoErrado(QStringLiteral("a escala deve ser um número inteiro positivo"), kUsoDemo);
    }
    o.substituir = a.tem(QStringLiteral("--substituir"));
    try {
        // Only ErroTrelm is turned into status 3; any other exception leaves the function.
        gerarDemo(o);
    } catch (const ErroTrelm& e) {
        imprimir(stderr, e.texto() + u'\n');
        return Saida::Falha;
    }
    imprimir(stdout, QStringLiteral("Demonstração criada em %1\n").arg(o.pasta));
    return Saida::Sucesso;
}

const char* const kUsoGerar =
    "uso: trelm-go gerar --tipo LOA|MENSAL|FOLHA [--mes MM] --entidade N --saida PASTA [--ini ARQUIVO] [--log "
    "ARQUIVO.csv]\n"
    "Gera os arquivos do MIRVA da entidade N em PASTA, como o botão \"Gerar TXT\":\n"
    "  --tipo      LOA (PPA - LDO - LOA), MENSAL (balancetes) ou FOLHA\n"
    "  --mes       o mês de referência, 01 a 12 (MENSAL e FOLHA)\n"
    "  --entidade  o código da entidade (tabempresa.empresa)\n"
    "  --saida     a pasta onde os arquivos são gravados\n"
    "  --ini       o VARN.INI a usar (senão, o de junto do programa)\n"
    "  --log       grava também o log de erros em CSV (UTF-8)\n"
    "Mostra uma linha por arquivo fechado, a mensagem final e o log de erros.\n"
    "Saída: 0 gerado sem erros; 1 gerado com erros; 2 parado por uma verificação antes de gravar\n"
    "qualquer arquivo; 3 terminado por uma falha; 64 uso errado.\n";

// The run's messages on the terminal: notices on standard output, warnings and errors on
// standard error.
class MensageiroLinhaComando : public Mensageiro {
public:
    void mostrar(const Mensagem& m) override
    {
        // Notices go to stdout and every other kind to stderr, so a redirected stdout keeps only
        // the notices.
        imprimirMensagem(m.tipo == TipoMensagem::Informacao ? stdout : stderr, m.texto);
    }
    bool perguntar(const Mensagem& m) override
    {
        mostrar(m);
        // The question is printed and answered No, so every confirmation asked during a command
        // run takes its No path.
        return false;
    }
};

// One line per file as it closes; a progress line while a file is written, on a terminal.
class ObservadorLinhaComando : public ObservadorGeracao {
public:
    void arquivoAberto(const LinhaArquivo& l) override { m_atual = l.arquivo; }
    // Kept only for pulso, which shows the current file and its last line count.
    void linhaGravada(int qtd) override { m_linhas = qtd; }
    void arquivoFechado(const LinhaArquivo& l) override
    {
        // The progress line is erased first, so the file's line does not land on top of it.
        limparProgresso();
        // The name is left-aligned in 12 columns, and the lines and the size are right-aligned in
        // 8 and 14. A blank status shows "NENHUMA INFORMAÇÃO" for a file without information,
        // otherwise "OK".
        imprimir(stdout, QStringLiteral("%1 %2 linhas %3 %4\n")
                             .arg(l.arquivo, -12)
                             .arg(l.linhas, 8)
                             .arg(l.tamanho, 14)
                             .arg(l.status.isEmpty()
                                      ? (l.estado == EstadoArquivo::SemInformacao ? QStringLiteral("NENHUMA INFORMAÇÃO")
                                                                                  : QStringLiteral("OK"))
                                      : l.status));
    }
    void arquivoIndisponivel(const QString& arquivo) override
    {
        imprimir(stdout, QStringLiteral("%1 não disponível nesta versão\n").arg(arquivo, -12));
    }
    void pulso() override
    {
        // Progress appears only while a file is open and only when stderr is a terminal, so a log
        // redirected to a file gets no progress lines.
        if (!m_terminal || m_atual.isEmpty())
            return;
        // The carriage return brings the cursor back, so each pulse overwrites the last one on the
        // same line.
        imprimir(stderr, QStringLiteral("\r%1 %2 linhas...").arg(m_atual).arg(m_linhas));
        m_progressoVisivel = true;
    }
    void limparProgresso()
    {
        if (m_progressoVisivel)
            imprimir(stderr, QStringLiteral("\r\x1b[K"));
        m_progressoVisivel = false;
    }

private:
    // Checked once, when the observer is built.
    bool m_terminal = isatty(fileno(stderr));
    bool m_progressoVisivel = false;
    QString m_atual;
    int m_linhas = 0;
};

QString campoCsv(QString texto)
{
    // Quotes inside are doubled and the whole field is quoted: ab"c becomes "ab""c". The line
    // number is written unquoted.
    texto.replace(u'"', QStringLiteral("\"\""));
    return u'"' + texto + u'"';
}

bool gravarLogCsv(const std::vector<EntradaLog>& log, const QString& arquivo)
{
    QFile f(arquivo);
    // An existing file is overwritten; a failure to open returns false.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QString texto = QStringLiteral("erro,descricao,tipo,arquivo,linha,problema,solucao\r\n");
    for (const EntradaLog& e : log)
        texto += QStringList{campoCsv(e.erro),         campoCsv(e.descricao), campoCsv(e.tipo),   campoCsv(e.arquivo),
                             QString::number(e.linha), campoCsv(e.problema),  campoCsv(e.solucao)}
                     .join(u',') +
                 QStringLiteral("\r\n");
    // The whole log is written at once as UTF-8; write returns -1 on failure.
    return f.write(texto.toUtf8()) >= 0;
}

int comandoGerar(const QStringList& args)
{
    const Argumentos a =
        Argumentos::ler(args,
                        {QStringLiteral("--tipo"), QStringLiteral("--mes"), QStringLiteral("--entidade"),
                         QStringLiteral("--saida"), QStringLiteral("--ini"), QStringLiteral("--log")},
                        {QStringLiteral("--help")});
    if (a.tem(QStringLiteral("--help"))) {
        imprimir(stdout, QString::fromUtf8(kUsoGerar));
        return Saida::Sucesso;
    }
    if (!a.erros.isEmpty())
        return usoErrado(a.erros.first(), kUsoGerar);
    const QString tipo = a.valor(QStringLiteral("--tipo"));
    // The type is compared as written: "loa" is rejected.
    if (tipo != u"LOA" && tipo != u"MENSAL" && tipo != u"FOLHA")
        return usoErrado(QStringLiteral("--tipo deve ser LOA, MENSAL ou FOLHA"), kUsoGerar);
    QString mes;
    if (tipo != u"LOA") {
        bool ok = false;
        const int m = a.valor(QStringLiteral("--mes")).toInt(&ok);
        if (!ok || m < 1 || m > 12)
            return usoErrado(QStringLiteral("informe --mes de 01 a 12"), kUsoGerar);
        // The month is normalised to two digits, so "3" gives "03"; LOA ignores --mes and leaves
        // mes empty.
        mes = QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
    }
    bool ok = false;
    const int entidade = a.valor(QStringLiteral("--entidade")).toInt(&ok);
    if (!ok || entidade <= 0)
        return usoErrado(QStringLiteral("informe --entidade com o código da entidade"), kUsoGerar);
    const QString saida = a.valor(QStringLiteral("--saida"));
    if (saida.trimmed().isEmpty())
        return usoErrado(QStringLiteral("informe --saida"), kUsoGerar);

    MensageiroLinhaComando mensagens;
    // restaurar is declared after mensagens, so it is destroyed first on every return or exception
    // and the stderr routine is back before mensagens dies.
    definirMensageiro(&mensagens);
    struct Restaurar {
        ~Restaurar() { definirMensageiro(nullptr); }
    } restaurar;
    // A missing output folder is refused before any connection is made.
    if (!QDir(saida).exists()) {
        imprimir(stderr, QStringLiteral("Caminho selecionado não é válido!!!\n"));
        return Saida::Recusado;
    }

    std::unique_ptr<TDM> dm;
    try {
        // Without --ini the path is empty and arquivoVarnIni picks the file.
        dm = criarDM(arquivoVarnIni(a.valor(QStringLiteral("--ini"))));
        conectarBase(*dm);
        criarPerfilPcasp(*dm);
    } catch (const ErroTrelm& e) {
        imprimirMensagem(stderr, e.texto());
        return Saida::Falha;
    }

    TDMArqs arqs(dm->Conexao, ordemGeracao);
    arqs.setDM(dm.get());
    ObservadorLinhaComando observador;
    arqs.setObservador(&observador);
    // Ctrl-C or a termination signal cancels the run as its "Cancelar" does: the statement running
    // is interrupted, the file being written is dropped, nothing half-done is kept.
    definirAoInterromper([&arqs] { arqs.Cancelar(); });
    struct Desligar {
        ~Desligar() { definirAoInterromper({}); }
    } desligar;
    int status = Saida::Sucesso;
    try {
        const ResultadoGeracao r = arqs.Gera_arquivos(tipo, entidade, QDir(saida).absolutePath() + u'/', mes);
        // A refusal outranks errors: refused gives Recusado, then any logged error or unavailable
        // file gives ComErros, else Sucesso.
        status = r == ResultadoGeracao::Recusado                           ? Saida::Recusado
                 : arqs.ErrosGeral > 0 || arqs.arquivosIndisponiveis() > 0 ? Saida::ComErros
                                                                           : Saida::Sucesso;
    } catch (...) {
        // The progress line is erased before any message. After an interruption the failure text
        // is not printed; the interruption line below replaces it.
        observador.limparProgresso();
        if (!houveInterrupcao())
            imprimirFalha(std::current_exception(), dm.get());
        status = Saida::Falha;
    }
    // Tested after both paths, so a run interrupted but returning normally also ends with
    // Interrompido, and its log is neither printed nor saved.
    if (houveInterrupcao()) {
        observador.limparProgresso();
        imprimir(stderr, QStringLiteral("Operação interrompida pelo usuário\n"));
        return Saida::Interrompido;
    }
    // Without a file the entry reads "erro [tipo] : descricao | problema | solucao"; with one, the
    // file and "linha N" come before the colon.
    for (const EntradaLog& e : arqs.CdsLog)
        imprimir(stdout,
                 QStringLiteral("%1 [%2] %3%4: %5 | %6 | %7\n")
                     .arg(e.erro, e.tipo, e.arquivo.isEmpty() ? QString() : e.arquivo + QStringLiteral(" linha "),
                          e.arquivo.isEmpty() ? QString() : QString::number(e.linha), e.descricao, e.problema,
                          e.solucao));
    if (a.tem(QStringLiteral("--log")) && !gravarLogCsv(arqs.CdsLog, a.valor(QStringLiteral("--log")))) {
        imprimir(stderr,
                 QStringLiteral("Não foi possível gravar o log em \"%1\".\n").arg(a.valor(QStringLiteral("--log"))));
        // With the codes 0..3 of kUsoGerar, max raises the status to Falha and never lowers it.
        status = std::max(status, int(Saida::Falha));
    }
    // The observer was declared after arqs and dies before it, so arqs must not keep its address.
    arqs.setObservador(nullptr);
    return status;
}

const char* const kUsoNumerar =
    "uso: trelm-go numerar --mes MM --entidade N [--ini ARQUIVO]\n"
    "Numera os lançamentos contábeis do mês da entidade N, como o botão \"Acerto Seq.Contábil\".\n"
    "Saída: 0 numerado; 2 recusado por uma verificação; 3 terminado por uma falha (nada muda); 64 uso errado.\n";

int comandoNumerar(const QStringList& args)
{
    const Argumentos a =
        Argumentos::ler(args, {QStringLiteral("--mes"), QStringLiteral("--entidade"), QStringLiteral("--ini")},
                        {QStringLiteral("--help")});
    if (a.tem(QStringLiteral("--help"))) {
        imprimir(stdout, QString::fromUtf8(kUsoNumerar));
        return Saida::Sucesso;
    }
    if (!a.erros.isEmpty())
        return usoErrado(a.erros.first(), kUsoNumerar);
    bool ok = false;
    // This command installs no messenger of its own, so its messages use whatever routine is in
    // place.
    const int mes = a.valor(QStringLiteral("--mes")).toInt(&ok);
    if (!ok || mes < 1 || mes > 12)
        return usoErrado(QStringLiteral("informe --mes de 01 a 12"), kUsoNumerar);
    // ok is reused; this call sets it again.
    const int entidade = a.valor(QStringLiteral("--entidade")).toInt(&ok);
    if (!ok || entidade <= 0)
        return usoErrado(QStringLiteral("informe --entidade com o código da entidade"), kUsoNumerar);

    std::unique_ptr<TDM> dm;
    try {
        dm = criarDM(arquivoVarnIni(a.valor(QStringLiteral("--ini"))));
        conectarBase(*dm);
        const NumeracaoContabil numeracao(dm->Conexao);
        // A refusal text means the numbering is not done, and nothing has changed.
        if (const auto recusa = numeracao.verificar(entidade, mes)) {
            imprimir(stderr, *recusa + u'\n');
            return Saida::Recusado;
        }
        // An interruption stops the numbering's statement, or the numbering between two of them:
        // its transaction rolls back whole.
        definirAoInterromper([interruptor = Interruptor(dm->Conexao)] { interruptor.interromper(); });
        struct Desligar {
            ~Desligar() { definirAoInterromper({}); }
        } desligar;
        imprimir(stdout, QStringLiteral("Numerando os lançamentos de %1/%2 da entidade %3...\n")
                             .arg(mes, 2, 10, QChar(u'0'))
                             .arg(dm->cliente().MEXER)
                             .arg(entidade));
        // The progress callback checks for an interruption at each call and throws. The catch
        // below turns that into Interrompido.
        const int lancamentos = numeracao.numerar(entidade, mes, {}, [](int) {
            if (houveInterrupcao())
                throw ErroTrelm(QStringLiteral("Operação interrompida pelo usuário"));
        });
        imprimir(stdout, QStringLiteral("%1 lançamentos numerados.\n%2\n")
                             .arg(lancamentos)
                             .arg(NumeracaoContabil::mensagemSucesso()));
        return Saida::Sucesso;
    } catch (const ErroInicializacao& e) {
        imprimirMensagem(stderr, e.texto());
    } catch (...) {
        // An interruption outranks the failure it caused: only the interruption line is printed.
        if (houveInterrupcao()) {
            imprimir(stderr, QStringLiteral("Operação interrompida pelo usuário\n"));
            return Saida::Interrompido;
        }
        imprimirFalha(std::current_exception(), dm.get());
    }
    return Saida::Falha;
}

QString usoRelatorio()
{
    // The usage is built at run time because it lists every annex from anexos(), each name
    // left-aligned in 26 columns.
    QString uso = QStringLiteral(
        "uso: trelm-go relatorio --anexo NOME --mes MM --entidade N --saida ARQUIVO.pdf [--ini ARQUIVO]\n"
        "Grava em PDF um anexo mensal da entidade N, como a janela \"Anexos\":\n"
        "  --anexo     o anexo, um destes:\n");
    for (const Anexo& a : anexos())
        uso += QStringLiteral("                %1 %2\n").arg(a.nomeTexto(), -26).arg(a.legendaTexto());
    uso += QStringLiteral(
        "  --mes       o mês de referência, 01 a 12\n"
        "  --entidade  o código da entidade (tabempresa.empresa)\n"
        "  --saida     o arquivo PDF a gravar\n"
        "  --ini       o VARN.INI a usar (senão, o de junto do programa)\n"
        "Saída: 0 gravado; 2 entidade desconhecida ou incorporada, ou anexo não disponível nesta versão;\n"
        "3 terminado por uma falha; 64 uso errado; 130 interrompido (nada é gravado).\n");
    return uso;
}

int comandoRelatorio(const QStringList& args)
{
    const Argumentos a =
        Argumentos::ler(args,
                        {QStringLiteral("--anexo"), QStringLiteral("--mes"), QStringLiteral("--entidade"),
                         QStringLiteral("--saida"), QStringLiteral("--ini")},
                        {QStringLiteral("--help")});
    // uso must outlive every usoErrado call below, which receives only its constData pointer.
    const QByteArray uso = usoRelatorio().toUtf8();
    if (a.tem(QStringLiteral("--help"))) {
        imprimir(stdout, usoRelatorio());
        return Saida::Sucesso;
    }
    if (!a.erros.isEmpty())
        return usoErrado(a.erros.first(), uso.constData());
    // An unknown or empty name gives null.
    const Anexo* anexo = anexoPorNome(a.valor(QStringLiteral("--anexo")));
    if (!anexo)
        return usoErrado(QStringLiteral("informe --anexo com um dos nomes da lista"), uso.constData());
    bool ok = false;
    const int mes = a.valor(QStringLiteral("--mes")).toInt(&ok);
    if (!ok || mes < 1 || mes > 12)
        return usoErrado(QStringLiteral("informe --mes de 01 a 12"), uso.constData());
    const int entidade = a.valor(QStringLiteral("--entidade")).toInt(&ok);
    if (!ok || entidade <= 0)
        return usoErrado(QStringLiteral("informe --entidade com o código da entidade"), uso.constData());
    const QString saida = a.valor(QStringLiteral("--saida"));
    if (saida.trimmed().isEmpty())
        return usoErrado(QStringLiteral("informe --saida com o arquivo PDF a gravar"), uso.constData());

    MensageiroLinhaComando mensagens;
    definirMensageiro(&mensagens);
    struct Restaurar {
        ~Restaurar() { definirMensageiro(nullptr); }
    } restaurar;
    std::unique_ptr<TDM> dm;
    try {
        dm = criarDM(arquivoVarnIni(a.valor(QStringLiteral("--ini"))));
        conectarBase(*dm);
        criarPerfilPcasp(*dm);
    } catch (const ErroTrelm& e) {
        imprimirMensagem(stderr, e.texto());
        return Saida::Falha;
    }
    try {
        // The entities the window offers: a merged one has no annexes of its own.
        std::optional<ItemEntidade> item;
        // When several offered entities share the code, the last one found is used.
        for (const ItemEntidade& e : entidadesOferecidas(dm->Conexao))
            if (e.codigo == entidade)
                item = e;
        if (!item) {
            imprimir(stderr, QStringLiteral("A entidade %1 não existe ou foi incorporada a outra.\n").arg(entidade));
            return Saida::Recusado;
        }
        // An annex without a montar routine is listed but cannot be built.
        if (!anexo->montar) {
            imprimir(stderr, QStringLiteral("Relatório não disponível nesta versão.\n"));
            return Saida::Recusado;
        }
        // An interruption stops the statement reading the annex's rows; once they are read, the PDF
        // is laid out whole or not at all.
        definirAoInterromper([interruptor = Interruptor(dm->Conexao)] { interruptor.interromper(); });
        struct Desligar {
            ~Desligar() { definirAoInterromper({}); }
        } desligar;
        const ResultadoAnexo r = montarAnexo(*dm, *anexo, item->codigo, item->texto, mes);
        // montarAnexo can return after an interruption; the test comes before salvarPdf, so no PDF
        // is written then.
        if (houveInterrupcao()) {
            imprimir(stderr, QStringLiteral("Operação interrompida pelo usuário\n"));
            return Saida::Interrompido;
        }
        if (!r.aviso.isEmpty())
            imprimirMensagem(stdout, r.aviso);
        // salvarPdf returns the page count, used for the singular or plural ending.
        const int paginas = QuadroRelatorio(r.modelo).salvarPdf(saida);
        imprimir(stdout, QStringLiteral("%1: %2 (%3 página%4)\n")
                             .arg(anexo->legendaTexto(), saida)
                             .arg(paginas)
                             .arg(paginas == 1 ? QString() : QStringLiteral("s")));
        return Saida::Sucesso;
    } catch (...) {
        if (houveInterrupcao()) {
            imprimir(stderr, QStringLiteral("Operação interrompida pelo usuário\n"));
            return Saida::Interrompido;
        }
        imprimirFalha(std::current_exception(), dm.get());
    }
    return Saida::Falha;
}

using Comando = int (*)(const QStringList&);

const QHash<QString, Comando>& comandos()
{
    // Built once, on first use; the command names are matched as written.
    static const QHash<QString, Comando> c{
        {QStringLiteral("demo"), comandoDemo},
        {QStringLiteral("gerar"), comandoGerar},
        {QStringLiteral("numerar"), comandoNumerar},
        {QStringLiteral("relatorio"), comandoRelatorio},
    };
    return c;
}

} // namespace

bool ehComandoDeRelatorio(const QStringList& args)
{
    // Only the first argument is looked at.
    return !args.isEmpty() && args.first() == u"relatorio";
}

bool pedeJanelaPrincipal(const QStringList& args)
{
    // The window is wanted with no arguments or exactly "--ini X"; anything else goes through
    // executarLinhaComando.
    return args.isEmpty() || (args.size() == 2 && args.first() == u"--ini");
}

QString faltaTela()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Only on Unix other than macOS. A set QT_QPA_PLATFORM skips the check; an empty return means
    // a screen may be there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("A janela principal do TRELM GO precisa de uma tela gráfica, e nenhuma foi encontrada "
                              "(DISPLAY e WAYLAND_DISPLAY vazias).\n"
                              "Sem tela, os arquivos são gerados pela linha de comando: trelm-go gerar --help");
#endif
    return {};
}

std::optional<int> executarLinhaComando(const QStringList& args, QString& arquivoIni)
{
    // A write that waits for another user says so on the terminal.
    definirAvisoEspera([](const QString& texto) { imprimir(stderr, texto + u'\n'); });
    if (args.isEmpty())
        return std::nullopt;
    if (args.first() == u"--help" || args.first() == u"-h") {
        imprimir(stdout, QString::fromUtf8(kUso));
        return Saida::Sucesso;
    }
    // A known command gets the arguments after its name.
    if (const auto c = comandos().constFind(args.first()); c != comandos().constEnd())
        return c.value()(args.mid(1));
    // Anything else is read as window options, where only --ini is known: "--ini" with no value or
    // an unknown word ends with status 64.
    const Argumentos a = Argumentos::ler(args, {QStringLiteral("--ini")}, {});
    if (!a.erros.isEmpty())
        return usoErrado(a.erros.first(), kUso);
    // No status returned tells the caller to open the window, with the --ini file if one was
    // given.
    arquivoIni = a.valor(QStringLiteral("--ini"));
    return std::nullopt;
}
