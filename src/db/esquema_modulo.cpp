/*
 * Brings the module's tables in a database up to the steps compiled into the program, and records
 * each applied step's number and file name in ZORGO_ESQUEMA. passosEsquemaModulo builds the step
 * list once from the embedded "module" scripts. atualizarEsquema checks their numbering, reads the
 * version the database records, refuses a newer database, makes the version table when it is
 * absent and applies each missing step in a transaction of its own. A failure to make the table or
 * to apply a step is checked again against the database, because another workstation may have done
 * the same work at the same moment.
 */
#include "esquema_modulo.h"

#include "consulta.h"
#include "criacao_base.h"

#include <QFileInfo>

namespace {

// This is the name looked up in rdb$relations; the create, grant, select and insert statements
// spell ZORGO_ESQUEMA literally, so a new name must be written in all of them.
const QString kTabelaVersao = QStringLiteral("ZORGO_ESQUEMA");

bool tabelaVersaoExiste(const QSqlDatabase& db)
{
    QSqlQuery q =
        executar(db, QStringLiteral("select 1 from rdb$relations where rdb$relation_name = ?"), {kTabelaVersao});
    return q.next();
}

QString textoBaseMaisNova(int daBase, int doPrograma)
{
    return QStringLiteral("Esta base de dados já foi atualizada por uma versão mais nova do TRELM GO (estrutura "
                          "das tabelas do módulo: versão %1; este programa conhece até a versão %2).\r"
                          "A base de dados não foi alterada.\r"
                          "Atualize o TRELM GO nesta estação antes de usá-lo com esta base de dados!!!")
        .arg(daBase)
        .arg(doPrograma);
}

QString textoFalha(int daBase, int doPrograma, const QString& motivo)
{
    return QStringLiteral("Não foi possível atualizar a estrutura das tabelas do TRELM GO nesta base de dados (da "
                          "versão %1 para a %2). A base de dados ficou como estava.\r"
                          "Entre no módulo uma vez com um usuário que possa alterar a estrutura da base de dados, ou "
                          "peça ao administrador da rede.\r\r"
                          "Erro: %3")
        .arg(daBase)
        .arg(doPrograma)
        .arg(motivo);
}

// The version table stands apart from the steps: it is what tells which of them a database has,
// by number and by file. Anyone who may use the module may read it, whoever made it.
void criarTabelaVersao(const QSqlDatabase& db, int doPrograma)
{
    try {
        GuardaTransacao t(db);
        executar(db, QStringLiteral("create table ZORGO_ESQUEMA (VERSAO integer not null primary key, "
                                    "PASSO varchar(100))"));
        executar(db, QStringLiteral("grant select on ZORGO_ESQUEMA to public"));
        t.confirmar();
    } catch (const ErroTrelm& e) {
        // Another workstation may have made it at the same moment.
        if (!tabelaVersaoExiste(db))
            throw ErroEsquemaModulo(ErroEsquemaModulo::Motivo::FalhaAtualizacao, textoFalha(0, doPrograma, e.texto()));
    }
}

void verificarNumeracao(const QList<PassoEsquema>& passos)
{
    // Each step's number must equal its position plus one. Steps 1, 2, 3 pass; a list 1, 3 fails
    // at index 1, naming the second file as the one that should be step 2. An empty list passes.
    // The error is a plain ErroTrelm, not ErroEsquemaModulo.
    for (int i = 0; i < passos.size(); ++i)
        if (passos[i].versao != i + 1)
            throw ErroTrelm(QStringLiteral("Os passos da estrutura do módulo estão fora de ordem: \"%1\" deveria ser o "
                                           "passo %2.")
                                .arg(passos[i].nome)
                                .arg(i + 1));
}

void recusarSeMaisNova(int daBase, int doPrograma)
{
    // Only a newer database is refused; one at the same version or an older one passes.
    if (daBase > doPrograma)
        throw ErroEsquemaModulo(ErroEsquemaModulo::Motivo::BaseMaisNova, textoBaseMaisNova(daBase, doPrograma));
}

void aplicarPasso(const QSqlDatabase& db, const PassoEsquema& passo)
{
    GuardaTransacao t(db);
    // The statements and the version row share one transaction, and confirmar is reached only when
    // all of them succeed. The insert on the primary key VERSAO also fails when another
    // workstation has already recorded the same number, so the step is not recorded twice.
    for (const QString& comando : comandosDoScript(passo.script))
        executar(db, comando);
    executar(db, QStringLiteral("insert into ZORGO_ESQUEMA (VERSAO, PASSO) values (?, ?)"), {passo.versao, passo.nome});
    t.confirmar();
}

} // namespace

const QList<PassoEsquema>& passosEsquemaModulo()
{
    // Built on the first call only. The number is the part of the file name before the first
    // underscore: "001_tabelas.sql" gives 1. A prefix that is not a number gives 0, which
    // verificarNumeracao then rejects. The order is the one scriptsEmbutidos returns.
    static const QList<PassoEsquema> passos = [] {
        QList<PassoEsquema> r;
        for (const QString& arquivo : scriptsEmbutidos(QStringLiteral("module"))) {
            const QString nome = QFileInfo(arquivo).fileName();
            r.append(PassoEsquema{nome.section(u'_', 0, 0).toInt(), nome, lerScriptEmbutido(arquivo)});
        }
        return r;
    }();
    return passos;
}

int versaoEsquemaModulo()
{
    // This is the last step's number only when the numbers run without gaps; atualizarEsquema
    // checks that, but this function does not.
    return static_cast<int>(passosEsquemaModulo().size());
}

int versaoEsquemaBase(const QSqlDatabase& db)
{
    if (!tabelaVersaoExiste(db))
        return 0;
    QSqlQuery q = executar(db, QStringLiteral("select max(VERSAO) from ZORGO_ESQUEMA"));
    // max() over an empty table returns null, which converts to 0, the same as a database without
    // the table.
    return q.next() ? q.value(0).toInt() : 0;
}

void atualizarEsquemaModulo(const QSqlDatabase& db)
{
    atualizarEsquema(db, passosEsquemaModulo());
}

void atualizarEsquema(const QSqlDatabase& db, const QList<PassoEsquema>& passos)
{
    verificarNumeracao(passos);
    const int doPrograma = static_cast<int>(passos.size());
    const int inicial = versaoEsquemaBase(db);
    recusarSeMaisNova(inicial, doPrograma);
    // A database already at the program's version returns here, before any write.
    if (inicial == doPrograma)
        return;
    // The table can already exist while the version is 0, when it was made but no step was
    // recorded in it.
    if (!tabelaVersaoExiste(db))
        criarTabelaVersao(db, doPrograma);
    int atual = inicial;
    for (const PassoEsquema& passo : passos) {
        // Steps already recorded are skipped: with inicial 2 and steps 1 to 4, only 3 and 4 run.
        if (passo.versao <= atual)
            continue;
        try {
            aplicarPasso(db, passo);
            atual = passo.versao;
        } catch (const ErroTrelm& e) {
            // Another workstation may have applied this step, or gone further, at the same moment.
            atual = versaoEsquemaBase(db);
            recusarSeMaisNova(atual, doPrograma);
            if (atual < passo.versao)
                throw ErroEsquemaModulo(ErroEsquemaModulo::Motivo::FalhaAtualizacao,
                                        textoFalha(atual, doPrograma, e.texto()));
        }
    }
}
