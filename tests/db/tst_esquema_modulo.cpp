/*
 * Checks the runner that brings a database's module structure up to the program's version, and the
 * tables the module's steps create. Each step is applied in order and recorded in zorgo_esquema.
 * Each test builds its own database, through BaseTeste or AmbienteTeste, so no state passes from
 * one test to the next. estrutura and tabelas read the engine's catalog into sorted text lists, so
 * two readings of the same structure compare equal line for line. OutroUsuario opens a second
 * connection under a chosen user, and rodarPrograma runs the built program as the command-line
 * user would.
 */
#include "ambiente_teste.h"
#include "base_teste.h"
#include "conexao.h"
#include "conjunto_dados.h"
#include "consulta.h"
#include "criacao_base.h"
#include "esquema_modulo.h"
#include "inicializacao.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

// Everything the module's steps can make, described in a fixed order: tables with their columns
// and types, indexes, constraints, triggers, sequences and rights, and the versions recorded.
QStringList estrutura(const QSqlDatabase& db)
{
    // Each query yields one text column and sorts by it, so the order of rows never depends on the
    // engine. Catalog names are trimmed, and nullable attributes go through coalesce, because
    // concatenating a null in SQL nulls the whole line. Objects flagged as system are left out,
    // and so are rights on the engine's own RDB$, MON$ and SEC$ relations.
    const char* const consultas[] = {
        R"(select 'campo ' || trim(f.rdb$relation_name) || '.' || trim(f.rdb$field_name) || ' ' ||
                  c.rdb$field_type || ' ' || coalesce(c.rdb$field_length, 0) || ' ' ||
                  coalesce(c.rdb$field_scale, 0) || ' ' || coalesce(f.rdb$null_flag, 0)
             from rdb$relation_fields f
             join rdb$relations r on r.rdb$relation_name = f.rdb$relation_name
             join rdb$fields c on c.rdb$field_name = f.rdb$field_source
            where coalesce(r.rdb$system_flag, 0) = 0 order by 1)",
        R"(select 'indice ' || trim(rdb$index_name) || ' ' || trim(rdb$relation_name) || ' ' ||
                  coalesce(rdb$unique_flag, 0)
             from rdb$indices where coalesce(rdb$system_flag, 0) = 0 order by 1)",
        R"(select 'restricao ' || trim(rdb$constraint_name) || ' ' || trim(rdb$constraint_type) || ' ' ||
                  trim(rdb$relation_name)
             from rdb$relation_constraints where rdb$constraint_type in ('PRIMARY KEY', 'FOREIGN KEY', 'UNIQUE')
            order by 1)",
        R"(select 'gatilho ' || trim(rdb$trigger_name) || ' ' || trim(rdb$relation_name)
             from rdb$triggers where coalesce(rdb$system_flag, 0) = 0 order by 1)",
        R"(select 'sequencia ' || trim(rdb$generator_name)
             from rdb$generators where coalesce(rdb$system_flag, 0) = 0 order by 1)",
        R"(select 'direito ' || trim(rdb$user) || ' ' || trim(rdb$privilege) || ' ' || trim(rdb$relation_name)
             from rdb$user_privileges where rdb$relation_name not starting with 'RDB$'
              and rdb$relation_name not starting with 'MON$' and rdb$relation_name not starting with 'SEC$'
            order by 1)",
    };
    QStringList r;
    // Kinds are appended in the order of the array, so a difference shows up inside its own kind.
    for (const char* sql : consultas) {
        ConjuntoDados cds;
        cds.abrir(db, QString::fromUtf8(sql));
        for (const Linha l : cds)
            r << l[0].texto();
    }
    // A database at version 0 may have no zorgo_esquema at all; an update refused for lack of
    // rights leaves no table. Reading it only from version 1 up keeps estrutura usable before and
    // after any update.
    if (versaoEsquemaBase(db) > 0) {
        ConjuntoDados versoes;
        // coalesce keeps a row recorded with versao only, as the tests write a future version,
        // from becoming null. Such a row gives "versao 3 " with a trailing space. A recorded step
        // gives, e.g., "versao 1 001_divida_consolidada.sql".
        versoes.abrir(db, QStringLiteral("select versao || ' ' || coalesce(passo, '') from zorgo_esquema "
                                         "order by versao"));
        for (const Linha l : versoes)
            r << QStringLiteral("versao ") + l[0].texto();
    }
    return r;
}

// Names only, trimmed and sorted, of every relation not flagged as system; this is enough to see
// whether a step created or left anything.
QStringList tabelas(const QSqlDatabase& db)
{
    ConjuntoDados cds;
    cds.abrir(db, QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                                 "where coalesce(rdb$system_flag, 0) = 0 order by 1"));
    QStringList r;
    for (const Linha l : cds)
        r << l[0].texto();
    return r;
}

// A second connection to the same database, as another user of the embedded engine: it has no
// right but those granted to it or to everyone.
class OutroUsuario {
public:
    // A UUID in the name keeps each instance's entry separate in Qt's registry of named
    // connections, so several can be open together.
    OutroUsuario(const QString& caminho, const QString& usuario)
        : m_nome(QStringLiteral("outro-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        db = abrirConexaoFirebird(m_nome, caminho, Credenciais{usuario, {}});
    }
    // The order matters: removeDatabase expects no QSqlDatabase still referring to the connection,
    // so the member handle is closed and emptied first.
    ~OutroUsuario()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nome);
    }
    // Public so a test can hand it straight to the module's functions and to ConjuntoDados.
    QSqlDatabase db;

private:
    QString m_nome;
};

// The exact text the runner must give for a database newer than the program, with \r between
// lines. The command-line checks compare it with \r turned into \n and a final newline added.
QString mensagemBaseMaisNova(int daBase, int doPrograma)
{
    return QStringLiteral("Esta base de dados já foi atualizada por uma versão mais nova do TRELM GO (estrutura das "
                          "tabelas do módulo: versão %1; este programa conhece até a versão %2).\r"
                          "A base de dados não foi alterada.\r"
                          "Atualize o TRELM GO nesta estação antes de usá-lo com esta base de dados!!!")
        .arg(daBase)
        .arg(doPrograma);
}

// Runs the program with the arguments; its exit status, and what it wrote on standard error.
int rodarPrograma(const QStringList& args, QString* erros = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(TRELM_PROGRAMA), args);
    // Waits up to two minutes.
    p.waitForFinished(120000);
    if (erros)
        *erros = QString::fromUtf8(p.readAllStandardError());
    // A crash becomes -1, which no test expects, so it can never pass for the refusal status 3.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

// Every slot creates and drops its own database or environment, so the slots may run in any order.
class TesteEsquemaModulo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The steps of the program number 1, 2, 3... and a database that never had them gets all of
    // them, its version being the program's.
    void baseNovaRecebeTodosOsPassos()
    {
        const QList<PassoEsquema>& passos = passosEsquemaModulo();
        QVERIFY(!passos.isEmpty());
        // Steps must count from 1 without gaps: the step at index i has version i + 1, so the last
        // one's version is also the number of steps.
        for (int i = 0; i < passos.size(); ++i)
            QCOMPARE(passos[i].versao, i + 1);
        QCOMPARE(versaoEsquemaModulo(), passos.last().versao);

        BaseTeste base(BaseTeste::Esquema::Vazio);
        QCOMPARE(versaoEsquemaBase(base.db()), 0);
        atualizarEsquemaModulo(base.db());
        QCOMPARE(versaoEsquemaBase(base.db()), versaoEsquemaModulo());
        // Sorted by name. Exactly the module's four tables, so the steps create nothing else.
        QCOMPARE(tabelas(base.db()), (QStringList{"ZORGO_DCL", "ZORGO_DIC", "ZORGO_DIC_DETALHE", "ZORGO_ESQUEMA"}));
        // QStringList::filter is case-sensitive by default, so only the lowercase "versao " lines
        // match; the catalog's "campo ZORGO_ESQUEMA.VERSAO ..." line does not. Two steps means the
        // program's version is 2 here.
        QCOMPARE(estrutura(base.db()).filter(QStringLiteral("versao ")),
                 (QStringList{"versao 1 001_divida_consolidada.sql", "versao 2 002_complemento_lrf.sql"}));
    }

    // Applied again, on the same connection or on another, the steps change nothing.
    void aplicadosDuasVezesDeixamUmaEstrutura()
    {
        BaseTeste base(BaseTeste::Esquema::Vazio);
        atualizarEsquemaModulo(base.db());
        const QStringList depoisDaPrimeira = estrutura(base.db());
        // The second run, on the same connection, must find every step recorded and apply none.
        atualizarEsquemaModulo(base.db());
        QCOMPARE(estrutura(base.db()), depoisDaPrimeira);
        {
            OutroUsuario outra(base.caminho(), {});
            // A connection that remembers nothing of the first run must also find nothing to do,
            // so the runner goes by what the database records.
            atualizarEsquemaModulo(outra.db);
        }
        QCOMPARE(estrutura(base.db()), depoisDaPrimeira);
        // One recorded version line per step, so no step was recorded twice.
        QCOMPARE(depoisDaPrimeira.filter(QStringLiteral("versao ")).size(), versaoEsquemaModulo());
    }

    // A database whose recorded version is beyond the program's is refused with its message, and
    // left exactly as it was.
    void baseMaisNovaRecusada()
    {
        BaseTeste base(BaseTeste::Esquema::Vazio);
        atualizarEsquemaModulo(base.db());
        const int futura = versaoEsquemaModulo() + 1;
        // A version one past the program's. With two steps this writes 3, and the expected message
        // then reads version 3 against 2.
        base.sql(QStringLiteral("insert into zorgo_esquema (versao) values (%1);").arg(futura));
        // The snapshot includes the "versao 3 " line, so the final comparison also proves the
        // refusal did not drop that row.
        const QStringList antes = estrutura(base.db());
        try {
            atualizarEsquemaModulo(base.db());
            QFAIL("a base mais nova foi aceita");
        } catch (const ErroEsquemaModulo& e) {
            QCOMPARE(e.motivo(), ErroEsquemaModulo::Motivo::BaseMaisNova);
            QCOMPARE(e.texto(), mensagemBaseMaisNova(futura, versaoEsquemaModulo()));
        }
        QCOMPARE(estrutura(base.db()), antes);
    }

    // Steps of their own show the runner's rules: a step applies whole or not at all; the
    // database keeps the last step it received and the next connection resumes from there;
    // steps out of order are a fault of the program.
    void passoQueFalhaNaoDeixaNada()
    {
        BaseTeste base(BaseTeste::Esquema::Vazio);
        const PassoEsquema primeiro{1, QStringLiteral("001_a.sql"),
                                    QStringLiteral("create table teste_a (id integer not null primary key);\n"
                                                   "create sequence gen_teste_a;")};
        // Its table is created first, then its index fails on a column that does not exist. This
        // is a step that fails partway through.
        const PassoEsquema quebrado{2, QStringLiteral("002_b.sql"),
                                    QStringLiteral("create table teste_b (id integer not null primary key);\n"
                                                   "create index idx_teste_b on teste_b (nao_existe);")};
        // Same version and name as the broken step, so it stands for the same step once corrected.
        const PassoEsquema corrigido{2, QStringLiteral("002_b.sql"),
                                     QStringLiteral("create table teste_b (id integer not null primary key);\n"
                                                    "create index idx_teste_b on teste_b (id);")};
        try {
            atualizarEsquema(base.db(), {primeiro, quebrado});
            QFAIL("o passo quebrado foi aceito");
        } catch (const ErroEsquemaModulo& e) {
            QCOMPARE(e.motivo(), ErroEsquemaModulo::Motivo::FalhaAtualizacao);
            // Step 1 was committed before step 2 failed, so the message reports the update from 1
            // to 2, not from 0.
            QVERIFY2(e.texto().startsWith(QStringLiteral(
                         "Não foi possível atualizar a estrutura das tabelas do TRELM GO nesta base de dados (da "
                         "versão 1 para a 2). A base de dados ficou como estava.\r")),
                     qPrintable(e.texto()));
            // After a blank line comes the engine's own error, which names the failing index.
            QVERIFY2(e.texto().contains(QStringLiteral("\r\rErro: ")) &&
                         e.texto().contains(QStringLiteral("IDX_TESTE_B")),
                     qPrintable(e.texto()));
        }
        QCOMPARE(versaoEsquemaBase(base.db()), 1);
        // TESTE_B is absent even though its create table ran before the failing index: the whole
        // step was undone with it.
        QCOMPARE(tabelas(base.db()), (QStringList{"TESTE_A", "ZORGO_ESQUEMA"}));

        // Only step 2 runs now. If step 1 ran again, its create table teste_a would fail on the
        // existing table.
        atualizarEsquema(base.db(), {primeiro, corrigido});
        QCOMPARE(versaoEsquemaBase(base.db()), 2);
        QCOMPARE(tabelas(base.db()), (QStringList{"TESTE_A", "TESTE_B", "ZORGO_ESQUEMA"}));

        const PassoEsquema terceiro{3, QStringLiteral("003_c.sql"),
                                    QStringLiteral("create table teste_c (id integer);")};
        // Versions out of order are refused before step 3 runs, since the recorded version stays
        // at 2. The error is caught as ErroTrelm rather than ErroEsquemaModulo.
        QVERIFY_THROWS_EXCEPTION(ErroTrelm, atualizarEsquema(base.db(), {primeiro, terceiro, corrigido}));
        QCOMPARE(versaoEsquemaBase(base.db()), 2);
        // The same step 3, given in order, is applied on top of version 2.
        atualizarEsquema(base.db(), {primeiro, corrigido, terceiro});
        QCOMPARE(versaoEsquemaBase(base.db()), 3);
    }

    // A user who may not change the structure works on a database already at the program's
    // version; on an older one the update fails with its message and nothing is made.
    void usuarioSemDireitoDeAlterarEstrutura()
    {
        BaseTeste atual(BaseTeste::Esquema::Vazio);
        atualizarEsquemaModulo(atual.db());
        {
            // CONTADOR has no grants on this database. The update succeeds only because the
            // database is already at the program's version and there is nothing to create.
            OutroUsuario contador(atual.caminho(), QStringLiteral("CONTADOR"));
            atualizarEsquemaModulo(contador.db);
            QCOMPARE(versaoEsquemaBase(contador.db), versaoEsquemaModulo());
        }

        BaseTeste antiga(BaseTeste::Esquema::Vazio);
        {
            OutroUsuario contador(antiga.caminho(), QStringLiteral("CONTADOR"));
            try {
                atualizarEsquemaModulo(contador.db);
                QFAIL("a estrutura foi criada sem direito");
            } catch (const ErroEsquemaModulo& e) {
                // The same reason and message as a broken step, with 0 as the starting version
                // because nothing was ever applied.
                QCOMPARE(e.motivo(), ErroEsquemaModulo::Motivo::FalhaAtualizacao);
                QVERIFY2(e.texto().startsWith(
                             QStringLiteral("Não foi possível atualizar a estrutura das tabelas do TRELM GO nesta base "
                                            "de dados (da versão 0 para a %1).")
                                 .arg(versaoEsquemaModulo())),
                         qPrintable(e.texto()));
            }
        }
        // Not even zorgo_esquema remains, which is why estrutura does not read versions at 0.
        QVERIFY(tabelas(antiga.db()).isEmpty());
    }

    // The registers' own rules: a debt or a movement that comes with code 0 or none is numbered by
    // the database, also for a user who was only given the right to write them; two equal
    // movements are two rows, each reached by its own key.
    void numeracaoPeloBanco()
    {
        BaseTeste base(BaseTeste::Esquema::Vazio);
        atualizarEsquemaModulo(base.db());
        // CONTADOR gets only the data rights on the two tables. Codes 0 and null are numbered by
        // the database (1, then 2), while 40 is kept as given.
        base.sql(QStringLiteral(R"(
            grant select, insert, update, delete on zorgo_dic to CONTADOR;
            grant select, insert, update, delete on zorgo_dic_detalhe to CONTADOR;
            insert into zorgo_dic (coddic, empresa, poder, orgao, unidade) values (0, 1, '02', '05', '001');
            insert into zorgo_dic (coddic, empresa, poder, orgao, unidade) values (null, 1, '02', '05', '001');
            insert into zorgo_dic (coddic, empresa, poder, orgao, unidade) values (40, 1, '02', '05', '001');
        )"));
        {
            OutroUsuario contador(base.caminho(), QStringLiteral("CONTADOR"));
            GuardaTransacao t(contador.db);
            // Numbered 3: the explicit 40 did not move the numbering, and the user without
            // structure rights still gets a code.
            executar(contador.db, QStringLiteral("insert into zorgo_dic (coddic, empresa, poder, orgao, unidade) "
                                                 "values (0, 2, '01', '01', '001')"));
            // Two identical movements with id 0. Each must become its own row with its own id.
            for (int i = 0; i < 2; ++i)
                executar(contador.db, QStringLiteral("insert into zorgo_dic_detalhe (id, coddic, mesref, tpdetalhe, "
                                                     "vlrdetalhe) values (0, 1, '03', '01', 150.25)"));
            t.confirmar();
        }
        ConjuntoDados dividas;
        dividas.abrir(base.db(), QStringLiteral("select coddic, empresa from zorgo_dic order by coddic"));
        QStringList codigos;
        for (const Linha l : dividas)
            codigos << l["coddic"].texto() + u'/' + l["empresa"].texto();
        // Sorted by code: the three numbered debts, then the one given as 40.
        QCOMPARE(codigos, (QStringList{"1/1", "2/1", "3/2", "40/1"}));

        ConjuntoDados movimentos;
        movimentos.abrir(base.db(), QStringLiteral("select id from zorgo_dic_detalhe order by id"));
        QCOMPARE(movimentos.quantidade(), 2);
        const qint64 segundo = movimentos[1]["id"].inteiro();
        QVERIFY(movimentos[0]["id"].inteiro() != segundo);
        // Updating by the second id must touch only that row.
        base.sql(QStringLiteral("update zorgo_dic_detalhe set vlrdetalhe = 99 where id = %1;").arg(segundo));
        ConjuntoDados valores;
        valores.abrir(base.db(), QStringLiteral("select vlrdetalhe from zorgo_dic_detalhe order by id"));
        // texto() gives the first value as 150,25. In restricoesRecusam the engine's own
        // concatenation gives 5.00 instead.
        QCOMPARE(valores[0][0].texto(), QStringLiteral("150,25"));
        QCOMPARE(valores[1][0].texto(), QStringLiteral("99"));
    }

    // What the database refuses, so that nothing goes unnoticed: a movement of an unknown debt,
    // the deletion of a debt with movements, a second complement row for one unit and month.
    void restricoesRecusam_data()
    {
        QTest::addColumn<QString>("comando");
        // The name expected in the engine's error for each command, e.g. PK_ZORGO_DCL for a
        // repeated unit and month.
        QTest::addColumn<QString>("restricao");
        QTest::newRow("movimento de dívida desconhecida")
            << QStringLiteral("insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) "
                              "values (77, '03', '01', 10)")
            << QStringLiteral("FK_ZORGO_DIC_DETALHE_DIC");
        QTest::newRow("dívida com movimentos excluída")
            << QStringLiteral("delete from zorgo_dic where coddic = 1") << QStringLiteral("FK_ZORGO_DIC_DETALHE_DIC");
        QTest::newRow("segundo complemento da unidade no mês")
            << QStringLiteral("insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlrecprivat) "
                              "values (1, '02', '05', '001', '03', 0)")
            << QStringLiteral("PK_ZORGO_DCL");
    }
    void restricoesRecusam()
    {
        QFETCH(QString, comando);
        QFETCH(QString, restricao);
        BaseTeste base(BaseTeste::Esquema::Vazio);
        atualizarEsquemaModulo(base.db());
        // Debt 1 has one movement. The unit has complement rows for months 03 and 04. Each row of
        // data breaks exactly one of these facts.
        base.sql(QStringLiteral(R"(
            insert into zorgo_dic (coddic, empresa, poder, orgao, unidade) values (1, 1, '02', '05', '001');
            insert into zorgo_dic_detalhe (coddic, mesref, tpdetalhe, vlrdetalhe) values (1, '03', '01', 10);
            insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlrecprivat) values (1, '02', '05', '001', '03', 5);
            insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlrecprivat) values (1, '02', '05', '001', '04', 5);
        )"));
        try {
            base.sql(comando + u';');
            QFAIL("o banco aceitou o comando");
        } catch (const ErroBanco& e) {
            // The constraint's name must reach the error text, so the refusal can be traced to the
            // rule.
            QVERIFY2(e.texto().contains(restricao), qPrintable(e.texto()));
        }
        ConjuntoDados linhas;
        linhas.abrir(base.db(), QStringLiteral("select 'dic ' || coddic from zorgo_dic "
                                               "union all select 'detalhe ' || coddic || ' ' || mesref "
                                               "from zorgo_dic_detalhe "
                                               "union all select 'dcl ' || mesref || ' ' || vlrecprivat from zorgo_dcl "
                                               "order by 1"));
        QStringList restantes;
        for (const Linha l : linhas)
            restantes << l[0].texto();
        // All four fixture rows are still there after the refused command. Sorted as text, dcl
        // comes before detalhe, which comes before dic.
        QCOMPARE(restantes, (QStringList{"dcl 03 5.00", "dcl 04 5.00", "detalhe 1 03", "dic 1"}));
    }

    // Connecting, as the main window and the commands do, brings a database of an older program up
    // to the program's version; a database at it is left as it is.
    void conectarAtualizaBaseAntiga()
    {
        AmbienteTeste amb;
        amb.liberar();
        QFile::remove(amb.baseSuite());
        // A freshly created suite database, without the module's tables, stands for one made by an
        // older program.
        criarBaseSuite(amb.baseSuite());
        auto dm = criarDM(amb.arquivoIni());
        // conectar opens the connection without updating anything. The next check relies on that.
        dm->conectar();
        QVERIFY(!tabelas(dm->Conexao).contains(QStringLiteral("ZORGO_DIC")));
        executar(dm->Conexao,
                 QStringLiteral("insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO')"));
        // conectarBase is the entry point that updates.
        conectarBase(*dm);
        QCOMPARE(versaoEsquemaBase(dm->Conexao), versaoEsquemaModulo());
        QVERIFY(tabelas(dm->Conexao).contains(QStringLiteral("ZORGO_DIC")));
        const QStringList depois = estrutura(dm->Conexao);
        // A second connection to a database already at the program's version must leave the
        // structure identical.
        conectarBase(*dm);
        QCOMPARE(estrutura(dm->Conexao), depois);
    }

    // A database newer than the program: connecting ends with the structure message, and the
    // commands say it on standard error and end with status 3, writing nothing.
    void conectarRecusaBaseMaisNova()
    {
        AmbienteTeste amb;
        const int futura = versaoEsquemaModulo() + 1;
        // Besides a version one past the program's, a client and an entity row are written.
        amb.sql(QStringLiteral("insert into cadcli (mexer, cod_munic, est, pcasp) values ('2017', '0217', 'GO', 'S');"
                               "insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA', 1, "
                               "'01');"
                               "insert into zorgo_esquema (versao) values (%1);")
                    .arg(futura));
        amb.liberar();
        {
            auto dm = criarDM(amb.arquivoIni());
            try {
                conectarBase(*dm);
                QFAIL("a base mais nova foi aceita");
            } catch (const ErroInicializacao& e) {
                QCOMPARE(e.titulo(), QStringLiteral("ERRO DE ESTRUTURA"));
                QVERIFY(!e.simples());
                // Not a simple message, and it carries the same text the runner gives.
                QCOMPARE(e.texto(), mensagemBaseMaisNova(futura, versaoEsquemaModulo()));
            }
            // The refused connection is left closed, so nothing can be written through it.
            QVERIFY(!dm->Conexao.isOpen());
        }

        QTemporaryDir saida;
        QString erros;
        QCOMPARE(rodarPrograma({QStringLiteral("gerar"), QStringLiteral("--tipo"), QStringLiteral("MENSAL"),
                                QStringLiteral("--mes"), QStringLiteral("03"), QStringLiteral("--entidade"),
                                QStringLiteral("1"), QStringLiteral("--saida"), saida.path(), QStringLiteral("--ini"),
                                amb.arquivoIni()},
                               &erros),
                 3);
        // The command prints the message on standard error with \n for \r, ends with status 3, and
        // creates no file in the output folder.
        QCOMPARE(erros, QString(mensagemBaseMaisNova(futura, versaoEsquemaModulo()).replace(u'\r', u'\n') + u'\n'));
        QVERIFY(QDir(saida.path()).isEmpty());
        // numerar refuses the same way, with status 3 and the same message.
        QCOMPARE(rodarPrograma({QStringLiteral("numerar"), QStringLiteral("--mes"), QStringLiteral("03"),
                                QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--ini"),
                                amb.arquivoIni()},
                               &erros),
                 3);
        QCOMPARE(erros, QString(mensagemBaseMaisNova(futura, versaoEsquemaModulo()).replace(u'\r', u'\n') + u'\n'));

        // A fresh connection, independent of the commands, confirms the future version is still
        // the highest recorded, so neither command changed the version table.
        OutroUsuario dono(amb.baseSuite(), {});
        ConjuntoDados versoes;
        versoes.abrir(dono.db, QStringLiteral("select max(versao) from zorgo_esquema"));
        QCOMPARE(versoes[0][0].inteiro(), qint64(futura));
    }
};

// Runs the test object under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TesteEsquemaModulo)
#include "tst_esquema_modulo.moc"
