/*
 * Tests how exceptions and raw error texts become message boxes (Caixa). traduzirExcecao maps an
 * exception_ptr and an Instalacao to a Traducao holding boxes and a reconnect flag.
 * traduzirTratarErro maps a message and a LeitorTratarErro to boxes and an end flag. Table rows
 * check each database-error pattern; other slots cover the program's own exception types, lock and
 * discount-parameter readings, errors raised by a live database, and a failed generation, both in
 * process through AppException and through the TRELM_PROGRAMA executable. The last slot checks
 * that login details stay out of the shown text.
 */
#include "ambiente_teste.h"
#include "conexao.h"
#include "consulta.h"
#include "erros.h"
#include "excecoes.h"
#include "instalacao.h"
#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "tdmarqs.h"
#include "traducao_erros.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

Traducao traduzir(std::exception_ptr e)
{
    // Uses a default Instalacao; the expected texts in mensagensDoTratador_data read
    // contatoSuporte and the instrucao fields from another default Instalacao, so both must hold
    // the same values.
    return traduzirExcecao(e, Instalacao{});
}

// When the translation does not hold exactly one box, returns a box whose text names the count,
// e.g. "<2 caixas>", so the caller's comparison fails with that count shown instead of indexing
// past the list.
template <typename E> Caixa unica(const E& erro)
{
    const Traducao t = traduzir(std::make_exception_ptr(erro));
    if (t.caixas.size() != 1)
        return {QStringLiteral("<%1 caixas>").arg(t.caixas.size())};
    return t.caixas[0];
}

// Readings of the lock and parameter tables, answered by the test.
struct LeitorFixo : LeitorTratarErro {
    std::optional<QStringList> parametros;
    std::optional<QStringList> bloq;
    std::optional<QStringList> parametrosDesconto() override { return parametros; }
    std::optional<QStringList> bloqueio() override { return bloq; }
};

// The end flag is copied out only when a pointer is given; most callers ignore it.
QList<Caixa> tratar(const QString& msg, LeitorFixo leitor = {}, bool* encerrar = nullptr)
{
    bool e = false;
    auto r = traduzirTratarErro(msg, leitor, e);
    if (encerrar)
        *encerrar = e;
    return r;
}

// Shared middle part of the structure-error texts, placed between the "Atualize a estrutura" line
// and the Instalacao instruction.
const QString kComo =
    QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");

} // namespace

class TesteTraducaoErros : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the raw server text, the expected box text and title, and whether a reconnect
    // is asked for; only the "Unable to complete the request" row expects true.
    void mensagensDoTratador_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("reconectar");
        const Instalacao i;
        // Texts are compared character for character, spelling and the \r separators included.
        QTest::newRow("chave primária") << "violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"X\" - "
                                           "Problematic key value is (\"A\" = 1)"
                                        << "Chave Primária já existente. Regitro não pode ser duplicado"
                                        << "Atenção" << false;
        QTest::newRow("chave estrangeira")
            << "violation of FOREIGN KEY constraint \"FK_1\" on table \"DESPES\""
            << "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram excluídos"
            << "Atenção" << false;
        // The login box appends the server's own text directly after the fixed sentence, with no
        // separator.
        QTest::newRow("login") << "Your user name and password are not defined. Ask your database administrator to set "
                                  "up a Firebird login."
                               << "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o AdministradorYour "
                                  "user name and password "
                                  "are not defined. Ask your database administrator to set up a Firebird login."
                               << "Atenção" << false;
        QTest::newRow("estouro")
            << "arithmetic exception, numeric overflow, or string truncation - numeric value is out of range"
            << "Expressão numérica inválida ou string truncada. Contate Suporte"
            << "Atenção" << false;
        QTest::newRow("corrupção")
            << "database corrupted"
            << QString("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate ") +
                   i.contatoSuporte
            << "Atenção" << false;
        // A database exception keeps its whole original text after the fixed prefix.
        QTest::newRow("exceção do banco")
            << "exception 3 - VALOR_MENOR_ANULADO - Valor menor que o anulado"
            << "Exceção encontrata no banco de dados. exception 3 - VALOR_MENOR_ANULADO - Valor menor que o anulado"
            << "Atenção" << false;
        QTest::newRow("conexão perdida")
            << "connection lost to database"
            << "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na \r"
               "localidade selecionada ou tente mais tarde."
            << "Atenção" << false;
        QTest::newRow("obrigatório") << "validation error for column \"TABEMPRESA\".\"NOME\", value \"*** null ***\""
                                     << "O Campo NOME deve ser preenchido!!"
                                     << "Atenção" << false;
        QTest::newRow("conversão")
            << "conversion error from string \"31/02/2017\""
            << "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! "
               "O seguinte Erro Ocorreu:conversion error from string \"31/02/2017\""
            << "Atenção" << false;
        QTest::newRow("bloqueio")
            << "deadlock - update conflicts with concurrent update - concurrent transaction number is 12"
            << "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo atualizado por "
               "outro Usuário"
            << "Atenção" << false;
        // For code -204 the name after "Table unknown - " is quoted and instrucaoTabela appended;
        // procedures get the same instruction, while unknown columns (code -206) get
        // instrucaoColuna.
        QTest::newRow("tabela desconhecida")
            << "Dynamic SQL Error - SQL error code = -204 - Table unknown - RECORC_DEDUCOES - At line 1, column 30"
            << QString("A Tabela \"RECORC_DEDUCOES\" não foi encontrada no banco de dados !! \rAtualize a estrutura "
                       "dos arquivos!!!\r") +
                   kComo + "\r\r" + i.instrucaoTabela
            << "ERRO DE ESTRUTURA" << false;
        QTest::newRow("procedimento desconhecido")
            << "Dynamic SQL Error - SQL error code = -204 - Procedure unknown - BALANCETE_COMPRAS - At line 3, column "
               "12"
            << QString("O Procedimento \"BALANCETE_COMPRAS\" não foi encontrado no banco de dados !! \rAtualize a "
                       "estrutura dos arquivos!!!\r") +
                   kComo + "\r\r" + i.instrucaoTabela
            << "ERRO DE ESTRUTURA" << false;
        QTest::newRow("coluna desconhecida")
            << "Dynamic SQL Error - SQL error code = -206 - Column unknown - E.NOPE - At line 1, column 8"
            << QString("O Campo \"E.NOPE\" não foi encontrado na tabela !! \rAtualize a estrutura dos arquivos!!!\r") +
                   kComo + "\r\r" + i.instrucaoColuna
            << "ERRO DE ESTRUTURA" << false;
        QTest::newRow("sem conclusão reconecta") << "Unable to complete the request"
                                                 << "FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete the request"
                                                 << "Atenção" << true;
        // A text no rule recognises falls back to the generic "O seguinte erro ocorreu" box with
        // the text in full.
        QTest::newRow("código desconhecido")
            << "some new server error - SQL error code = -999"
            << "O seguinte erro ocorreu...\rErro:some new server error - SQL error code = -999"
            << "Atenção" << false;
    }
    void mensagensDoTratador()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, titulo);
        QFETCH(bool, reconectar);
        // Every row is wrapped with the same code "-999", so the chosen box depends on the text
        // alone; all of them are expected as Informacao.
        const Traducao t = traduzir(std::make_exception_ptr(ErroBanco(texto, QStringLiteral("-999"))));
        QCOMPARE(t.caixas.size(), 1);
        QCOMPARE(t.caixas[0].texto, mensagem);
        QCOMPARE(t.caixas[0].titulo, titulo);
        QCOMPARE(t.caixas[0].tipo, TipoMensagem::Informacao);
        QCOMPARE(t.reconectar, reconectar);
    }

    void errosDoProprioPrograma()
    {
        // From "CdsSql2: Field 'vadem' not found", the quoted field becomes the field name and the
        // part before the colon becomes the table name.
        const Caixa campo = unica(ErroCampo(QStringLiteral("CdsSql2: Field 'vadem' not found")));
        QCOMPARE(campo.titulo, QStringLiteral("ERRO DE ESTRUTURA"));
        QVERIFY(campo.texto.startsWith(QStringLiteral("O Campo \"vadem\" não foi encontrado na tabela CdsSql2!! \r")));
        const Caixa conv = unica(ErroConversao(QStringLiteral("'abc' não é um número válido")));
        QVERIFY(conv.texto.startsWith(QStringLiteral("Data ou Número Inválido.\r")));
        QVERIFY(conv.texto.endsWith(QStringLiteral("O seguinte Erro Ocorreu:'abc' não é um número válido")));
        const Caixa arquivo =
            unica(ErroArquivo(QStringLiteral("Não foi possível criar o arquivo \"x\": Permission denied")));
        QCOMPARE(arquivo.texto,
                 QStringLiteral(
                     "O seguinte erro ocorreu...\rErro:Não foi possível criar o arquivo \"x\": Permission denied"));
        // A standard exception that is none of the program's own types gets the generic box.
        const Caixa interna = unica(std::runtime_error("std::bad_alloc"));
        QVERIFY(interna.texto.startsWith(QStringLiteral("O seguinte erro ocorreu...")));
        // A silent cancellation gives no box at all.
        QVERIFY(traduzir(std::make_exception_ptr(CancelamentoSilencioso{})).caixas.isEmpty());
        const Caixa chave = unica(ErroTrelm(QStringLiteral("Key violation")));
        QCOMPARE(chave.tipo, TipoMensagem::Aviso);
        QCOMPARE(chave.texto, QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"));
        // The range text is rebuilt: 150 shows as <150%>, PercPerda as "Percentual da Perda", and
        // the bounds as <0> and <100%>.
        const Caixa faixa = unica(
            ErroTrelm(QStringLiteral("150 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100")));
        QCOMPARE(
            faixa.texto,
            QStringLiteral("O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve "
                           "estar entre  <0>  e  <100%>"));
    }

    void tratarErro()
    {
        // A foreign-key text names its constraint between double quotes.
        const auto fk =
            tratar(QStringLiteral("violation of FOREIGN KEY constraint \"FK_DESPES_DESDIS\" on table \"DESPES\""));
        QCOMPARE(fk.size(), 1);
        QCOMPARE(fk[0].titulo, QStringLiteral("Atenção"));
        // The expected tail keeps the constraint's closing quote after FK_DESPES_DESDIS and drops
        // the rest of the message.
        QVERIFY(fk[0].texto.endsWith(QStringLiteral(" Erro de chave estrangeira:\nFK_DESPES_DESDIS\"")));

        // Both "PK_" and "FK_": two boxes, the second an error box.
        const auto dois = tratar(QStringLiteral("violation of PRIMARY KEY \"PK_A\" referenced by FK_B"));
        QCOMPARE(dois.size(), 2);
        QVERIFY(dois[0].texto.contains(QStringLiteral("Existem Registros que dependem")));
        QCOMPARE(dois[1].titulo, QStringLiteral("Erro"));
        QCOMPARE(dois[1].tipo, TipoMensagem::Erro);
        QVERIFY(dois[1].texto.endsWith(
            QStringLiteral("A Operação será cancelada.\rVIOLATION OF PRIMARY KEY \"PK_A\" REFERENCED BY FK_B")));

        // The expected text ends at the first double quote after the exception name, so "sobra"
        // and what follows are not shown.
        const auto anulado = tratar(QStringLiteral("exception 5 - valor_menor_anulado - \"sobra\" resto"));
        QCOMPARE(anulado.size(), 1);
        QVERIFY(anulado[0].texto.endsWith(QStringLiteral(" Checagem:\nvalor_menor_anulado - \"")));

        bool encerrar = false;
        // "deadlock" alone sets the end flag, and its box announces that the system will be
        // closed.
        const auto deadlock = tratar(QStringLiteral("deadlock"), {}, &encerrar);
        QVERIFY(encerrar);
        QVERIFY(deadlock[0].texto.startsWith(QStringLiteral("Ocorreram Problemas e o sistema será finalizado!")));

        // An unmatched text gets "Ocorreram Problemas...\r" followed by the message; value(0)
        // returns an empty box instead of failing if the list is empty.
        QCOMPARE(tratar(QStringLiteral("algo")).value(0).texto, QStringLiteral("Ocorreram Problemas...\ralgo"));
    }

    // The lock reading is three items: with "S" first, the box names the user (second item) and
    // the user's message (third); with "N", the box is the original text unchanged.
    void tratarErroBloqueio()
    {
        const QString texto = QStringLiteral("Operação não permitida, banco de dados bloqueado!");
        LeitorFixo bloqueado;
        bloqueado.bloq = QStringList{QStringLiteral("S"), QStringLiteral("ANA"), QStringLiteral("fechamento")};
        const auto comBloqueio = tratar(texto, bloqueado);
        QCOMPARE(comBloqueio.size(), 1);
        QVERIFY(comBloqueio[0].texto.contains(
            QStringLiteral("Usuário responsável pelo bloqueio: ANA\rMensagem do usuário: fechamento")));
        LeitorFixo livre;
        livre.bloq = QStringList{QStringLiteral("N"), {}, {}};
        QCOMPARE(tratar(texto, livre).value(0).texto, texto);
        // The reading failed: the closing box, even after another rule's box.
        const auto semLeitura = tratar(QStringLiteral("FK_X falha catastrófica"));
        QCOMPARE(semLeitura.size(), 2);
        QVERIFY(semLeitura[1].texto.startsWith(QStringLiteral("Ocorreram Problemas...")));

        const QString desconto = QStringLiteral("UNQ1_DESCON_DETALHE FK_RECEIT_DESCON_DETALHE FK_DESCSUB FK_SUBORD");
        LeitorFixo parametros;
        // With these parameter values, the detail unique-key text gets its own box first, ahead of
        // the foreign-key box that its FK_ tokens bring.
        parametros.parametros = QStringList{QStringLiteral(" N "), QStringLiteral("S")};
        const auto comDesconto = tratar(desconto, parametros);
        QVERIFY(comDesconto[0].texto.startsWith(QStringLiteral("Violação de Chave Única de Detalhamento")));
        QCOMPARE(comDesconto.size(), 2); // the foreign-key box follows
    }

    // Provokes real server errors so the translation is checked against the database's own
    // wording, not only against hand-written texts.
    void errosReaisDoBanco()
    {
        AmbienteTeste amb;
        amb.sql(QStringLiteral("insert into tabempresa (empresa, nome) values (1, 'A');"));
        QString pk, fk;
        // If this insert does not throw, pk stays empty and the comparison below fails.
        try {
            executar(amb.dm().Conexao, QStringLiteral("insert into tabempresa (empresa, nome) values (1, 'B')"));
        } catch (const ErroBanco& e) {
            pk = e.texto();
        }
        const Caixa caixaPk = unica(ErroBanco(pk));
        QCOMPARE(caixaPk.texto, QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado"));
        // The text is upper-cased before the search, so the server's letter case does not matter.
        QVERIFY(maiusculasAscii(pk).contains(QStringLiteral("UNIQUE KEY")));

        amb.sql(QStringLiteral(
            "create table filho (id integer, empresa integer, constraint fk_filho_empresa foreign key (empresa) "
            "references tabempresa (empresa));"));
        try {
            executar(amb.dm().Conexao, QStringLiteral("insert into filho values (1, 99)"));
        } catch (const ErroBanco& e) {
            fk = e.texto();
        }
        // Even with both readings failing, this real foreign-key text yields a single box, with
        // the constraint name in upper case.
        const auto caixas = tratar(fk);
        QCOMPARE(caixas.size(), 1);
        QVERIFY(caixas[0].texto.endsWith(QStringLiteral("Erro de chave estrangeira:\nFK_FILHO_EMPRESA\"")));
    }

    void falhaNaGeracao()
    {
        AmbienteTeste amb;
        // The index is dropped before the column it covers, leaving recorc_deducoes without
        // cod_tce, so generation must stop with a structure error.
        amb.sql(QStringLiteral("insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');"
                               "insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'A', 1, '01');"
                               "drop index idx_recorc_deducoes_cod_tce;"
                               "alter table recorc_deducoes drop cod_tce;"));
        // Declared before AppException runs, so the box it shows is recorded in msgs.mostradas.
        MensagensCapturadas msgs;
        TDMArqs arqs(amb.dm().Conexao, ordemGeracao);
        arqs.setDM(&amb.dm());
        QTemporaryDir saida;
        try {
            arqs.Gera_arquivos(QStringLiteral("MENSAL"), 1, saida.path(), QStringLiteral("03"));
            QFAIL("a geração deveria falhar");
        } catch (...) {
            // The exception is handed to AppException, which shows one box; its title and text are
            // checked below.
            AppException(std::current_exception());
        }
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].titulo, QStringLiteral("ERRO DE ESTRUTURA"));
        QVERIFY(
            msgs.mostradas[0].texto.startsWith(QStringLiteral("O Campo \"COD_TCE\" não foi encontrado na tabela !!")));

        // The environment is released before the external program is started against the same ini
        // file.
        amb.liberar();
        QProcess p;
        p.start(QStringLiteral(TRELM_PROGRAMA),
                {QStringLiteral("gerar"), QStringLiteral("--tipo"), QStringLiteral("MENSAL"), QStringLiteral("--mes"),
                 QStringLiteral("03"), QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--saida"),
                 saida.path(), QStringLiteral("--ini"), amb.arquivoIni()});
        QVERIFY(p.waitForFinished(60000));
        // The command-line run must end with exit code 3 and write the same structure message to
        // standard error.
        QCOMPARE(p.exitCode(), 3);
        QVERIFY(QString::fromUtf8(p.readAllStandardError())
                    .contains(QStringLiteral("O Campo \"COD_TCE\" não foi encontrado na tabela !!")));
    }

    void semCredenciaisNasMensagens()
    {
        // The TDM is built with a user and password, and then an error text containing both is
        // shown; the box must contain neither, and the user name is searched without regard to
        // case.
        AmbienteTeste amb;
        ConfiguracaoVARN cfg = ConfiguracaoVARN::ler(amb.arquivoIni());
        TDM dm(cfg, Credenciais{QStringLiteral("contabil"), QStringLiteral("s3gr3d0")});
        MensagensCapturadas msgs;
        AppException(
            std::make_exception_ptr(ErroBanco(QStringLiteral("login contabil with password s3gr3d0 refused"))));
        QCOMPARE(msgs.mostradas.size(), 1);
        QVERIFY(!msgs.mostradas[0].texto.contains(QStringLiteral("s3gr3d0")));
        QVERIFY(!msgs.mostradas[0].texto.contains(QStringLiteral("contabil"), Qt::CaseInsensitive));
    }
};

QTEST_GUILESS_MAIN(TesteTraducaoErros)
#include "tst_traducao_erros.moc"
