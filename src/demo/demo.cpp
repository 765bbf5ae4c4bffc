#include "demo.h"

#include "conexao.h"
#include "consulta.h"
#include "erros.h"
#include "esquema_modulo.h"
#include "numeracao_contabil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

// The parts of the demo, each filling the tables of one family of files. They run in this order:
// each reads what the parts before it left, and the journal, last, books every document of them.
void demoCadastros(Demo& d);
void demoIdentificacao(Demo& d);
void demoReceitas(Demo& d);
void demoEmpenhos(Demo& d);
void demoObras(Demo& d);
void demoContratos(Demo& d);
void demoLiquidacoes(Demo& d);
void demoExtra(Demo& d);
void demoPagamentos(Demo& d);
void demoContasBancarias(Demo& d);
void demoLancamentos(Demo& d);
void demoConfiguracao(Demo& d);
void demoDivida(Demo& d);
void demoPlanejamento(Demo& d);
void demoOrcamento(Demo& d);
void demoVeiculos(Demo& d);
void demoPlanoContas(Demo& d);
void demoProjecao(Demo& d);
void demoLicitacoes(Demo& d);
void demoAnexos(Demo& d);

namespace {

struct ParteDemo {
    const char* nome;
    void (*preencher)(Demo&);
};

// clang-format off
const ParteDemo partes[] = {
    {"cadastros",        demoCadastros},
    {"identificacao",    demoIdentificacao},
    {"receitas",         demoReceitas},
    {"empenhos",         demoEmpenhos},
    {"obras",            demoObras},
    {"contratos",        demoContratos},
    {"liquidacoes",      demoLiquidacoes},
    {"extra",            demoExtra},
    {"pagamentos",       demoPagamentos},
    {"contas_bancarias", demoContasBancarias},
    {"lancamentos",      demoLancamentos},
    {"configuracao",     demoConfiguracao},
    {"divida",           demoDivida},
    {"planejamento",     demoPlanejamento},
    {"orcamento",        demoOrcamento},
    {"veiculos",         demoVeiculos},
    {"plano_contas",     demoPlanoContas},
    {"projecao",         demoProjecao},
    {"licitacoes",       demoLicitacoes},
    {"anexos",           demoAnexos},
};
// clang-format on

// The indexes that no constraint owns, the only ones that can be switched off.
QStringList indicesDeApoio(const QSqlDatabase& db)
{
    ConjuntoDados cds;
    cds.abrir(db, QStringLiteral(R"(
        select trim(i.rdb$index_name) from rdb$indices i
         where coalesce(i.rdb$system_flag, 0) = 0 and coalesce(i.rdb$index_inactive, 0) = 0
           and not exists (select 1 from rdb$relation_constraints r where r.rdb$index_name = i.rdb$index_name)
         order by 1)"));
    QStringList nomes;
    for (const Linha l : cds)
        nomes << l[0].texto();
    return nomes;
}

void alternarIndices(Demo& d, const QStringList& indices, bool ativos)
{
    for (const QString& i : indices)
        d.executar(
            QStringLiteral("alter index %1 %2").arg(i, ativos ? QStringLiteral("active") : QStringLiteral("inactive")),
            {});
}

// Every month of every entity with journal rows is numbered as the module numbers it, so that a
// monthly run passes its check.
void numerarLancamentos(Demo& d)
{
    ConjuntoDados entidades;
    entidades.abrir(d.db, QStringLiteral("select distinct ug from condia_tce order by ug"));
    const NumeracaoContabil numeracao(d.db);
    for (const Linha e : entidades)
        for (int mes = 1; mes <= 12; ++mes)
            numeracao.numerar(int(e[0].inteiro()), mes);
}

} // namespace

std::uint64_t Aleatorio::proximo()
{
    // splitmix64: small, fast and the same everywhere.
    std::uint64_t z = (m_estado += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Aleatorio::entre(int minimo, int maximo)
{
    return minimo + static_cast<int>(proximo() % static_cast<std::uint64_t>(maximo - minimo + 1));
}

void Demo::inserir(const QString& tabela, const QStringList& colunas, const QList<QVariantList>& linhas)
{
    if (linhas.isEmpty())
        return;
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    const QString sql =
        QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, colunas.join(u','), marcas.join(u','));
    GuardaTransacao t(db);
    QSqlQuery q(db);
    if (!q.prepare(sql))
        falhaBanco(q.lastError(), sql);
    for (const QVariantList& linha : linhas) {
        for (int i = 0; i < linha.size(); ++i)
            q.bindValue(i, linha[i]);
        if (!q.exec())
            falhaBanco(q.lastError(), sql);
    }
    t.confirmar();
}

void Insercao::inserir(QVariantList linha)
{
    m_linhas.append(std::move(linha));
    if (m_linhas.size() >= 5'000)
        gravar();
}

void Insercao::gravar()
{
    m_d.inserir(m_tabela, m_colunas, m_linhas);
    m_linhas.clear();
}

void Demo::executar(const QString& sql, const QVariantList& parametros)
{
    // The demo's database is new and ours alone: a long statement here is working, never waiting
    // for another user, so it runs outside the lock watch that would stop it on a slow machine or
    // at a large scale.
    if (!db.transaction())
        falhaBanco(db.lastError());
    try {
        ::executar(db, sql, parametros);
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit())
        falhaBanco(db.lastError());
}

QDate Demo::data(int mes, int dia) const
{
    const QDate primeiro(exercicio, mes, 1);
    return QDate(exercicio, mes, std::min(dia, primeiro.daysInMonth()));
}

int Demo::proximoId(const QString& sequencia)
{
    return ++m_sequencias[sequencia];
}

void Demo::porFaixas(const QString& tabela, const QString& coluna, const std::function<void(qint64, qint64)>& faixa)
{
    ConjuntoDados limites;
    limites.abrir(db, QStringLiteral("select min(%1), max(%1) from %2").arg(coluna, tabela));
    if (limites[0][0].isNull())
        return;
    constexpr qint64 largura = 10'000;
    for (qint64 de = limites[0][0].inteiro(), ate = limites[0][1].inteiro(); de <= ate; de += largura)
        faixa(de, de + largura - 1);
}

void gerarDemo(const OpcoesDemo& opcoes)
{
    if (opcoes.exercicio < 2000 || opcoes.exercicio > 2099)
        throw ErroTrelm(QStringLiteral("O exercício deve ter quatro dígitos, entre 2000 e 2099."));
    if (opcoes.escala < 1 || opcoes.escala > 1000)
        throw ErroTrelm(QStringLiteral("A escala deve estar entre 1 e 1000."));
    const QString pasta = QDir(opcoes.pasta).absolutePath() + u'/';
    const QString ano = QString::number(opcoes.exercicio);
    const QString base = pasta + QStringLiteral("ARQ") + ano + QStringLiteral("/VARN") + ano + QStringLiteral(".FDB");
    const QString pcasp = pasta + QStringLiteral("TABDEF/TCE_PCASP.FDB");
    for (const QString& arquivo : {base, pcasp}) {
        if (!QFile::exists(arquivo))
            continue;
        if (!opcoes.substituir)
            throw ErroTrelm(
                QStringLiteral("A base de dados \"%1\" já existe. Use --substituir para refazê-la.").arg(arquivo));
        if (!QFile::remove(arquivo))
            throw ErroArquivo(QStringLiteral("Não foi possível apagar \"%1\".").arg(arquivo));
    }
    if (!QDir().mkpath(QFileInfo(base).path()) || !QDir().mkpath(QFileInfo(pcasp).path()))
        throw ErroArquivo(QStringLiteral("Não foi possível criar as pastas em \"%1\".").arg(pasta));

    criarBasePcasp(pcasp);
    criarBaseSuite(base);
    const QString nome = QStringLiteral("demo-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        Demo demo(abrirConexaoFirebird(nome, base, {}), opcoes.exercicio, opcoes.escala);
        demo.pasta = pasta;
        // The module's own registers, made as the program makes them when it connects.
        atualizarEsquemaModulo(demo.db);
        // The rows go in with the tables' own indexes switched off and rebuilt once at the end,
        // which is several times faster than keeping them up to date row by row.
        const QStringList indices = indicesDeApoio(demo.db);
        alternarIndices(demo, indices, false);
        for (const ParteDemo& parte : partes)
            parte.preencher(demo);
        alternarIndices(demo, indices, true);
        numerarLancamentos(demo);
        demo.db.close();
    }
    QSqlDatabase::removeDatabase(nome);

    QFile ini(pasta + QStringLiteral("VARN.INI"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErroArquivo(QStringLiteral("Não foi possível gravar \"%1\".").arg(ini.fileName()));
    ini.write(QStringLiteral("[VARN]\r\nANO=%1\r\nServidor=\r\nCaminho_Base_Dados=%2\r\n").arg(ano, pasta).toUtf8());
}
