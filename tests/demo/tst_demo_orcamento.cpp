// The demo's budget, its changes and its planning laws, as the monthly and the annual runs write
// them.
#include "campos_teste.h"
#include "conexao.h"
#include "demo.h"
#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "tdm.h"
#include "tdmarqs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Execucao {
    ResultadoGeracao resultado;
    std::vector<EntradaLog> log;
    QStringList mensagens;
    QHash<QString, QStringList> arquivos;

    QStringList codigosLog(const QString& arquivo = {}) const
    {
        QStringList c;
        for (const EntradaLog& e : log)
            if (arquivo.isEmpty() || e.arquivo == arquivo)
                c << e.erro;
        return c;
    }
    // The record types of a file, each once, in the order they first appear.
    QStringList tipos(const QString& arquivo) const
    {
        QStringList t;
        for (const QString& l : arquivos.value(arquivo))
            if (!t.contains(l.left(2)))
                t << l.left(2);
        return t;
    }
};

// A run of the demo for an entity, and the lines of the files it wrote.
Execucao gerar(const QString& pasta, const QString& tipo, int entidade, const QString& mes = {})
{
    QTemporaryDir saida;
    MensagensCapturadas msgs;
    TDM dm(ConfiguracaoVARN::ler(pasta + QStringLiteral("/VARN.INI")), Credenciais{});
    dm.conectar();
    dm.abrirCliente();
    TDMArqs arqs(dm.Conexao, ordemGeracao);
    arqs.setDM(&dm);
    Execucao r;
    r.resultado = arqs.Gera_arquivos(tipo, entidade, saida.path(), mes);
    r.log = arqs.CdsLog;
    r.mensagens = msgs.textos();
    for (const QString& nome : QDir(saida.path()).entryList(QDir::Files)) {
        QFile f(saida.filePath(nome));
        f.open(QIODevice::ReadOnly);
        QStringList linhas;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty())
                linhas << QString::fromLatin1(l.chopped(1));
        r.arquivos.insert(nome, linhas);
    }
    return r;
}

} // namespace

class TesteDemoOrcamento : public QObject {
    Q_OBJECT

    QTemporaryDir demo;

private Q_SLOTS:
    void initTestCase() { gerarDemo({demo.path(), 2017, 1, false}); }

    // The city hall's March changes its budget in every way the court tells apart and logs
    // nothing; the council's run adds the laws and decrees of the month.
    void alteracoesDeMarco()
    {
        const Execucao prefeitura = gerar(demo.path(), QStringLiteral("MENSAL"), 1, QStringLiteral("03"));
        QCOMPARE(prefeitura.resultado, ResultadoGeracao::Gerado);
        const QString aoc = QStringLiteral("AOC0317.txt");
        QCOMPARE(prefeitura.codigosLog(aoc), QStringList());
        QCOMPARE(prefeitura.tipos(aoc), (QStringList{"10", "11", "12", "99"}));
        QSet<QString> tiposAlteracao;
        for (const QString& l : prefeitura.arquivos.value(aoc)) {
            QCOMPARE(l.size(), 86);
            if (l.startsWith(u"11"))
                tiposAlteracao.insert(l.mid(36, 2));
        }
        // Supplements, a reduction, reallocations both ways, the special credit's opening, the
        // extraordinary credit and the element opened by an empty line.
        for (const char* tipo : {"09", "11", "13", "14", "16"})
            QVERIFY2(tiposAlteracao.contains(QLatin1StringView(tipo)), tipo);
        QVERIFY(tiposAlteracao.intersects({"01", "02", "03", "04"}));
        QVERIFY(tiposAlteracao.intersects({"05", "06", "07", "08"}));

        const Execucao camara = gerar(demo.path(), QStringLiteral("MENSAL"), 2, QStringLiteral("03"));
        QCOMPARE(camara.codigosLog(aoc), QStringList());
        QCOMPARE(camara.tipos(aoc), (QStringList{"10", "11", "12", "90", "91", "92", "93", "94", "99"}));
    }

    // The budget law's tables hold the demo's budget: the revenue lines' forecast and the
    // allocations the lines had before any change.
    void orcamentoDaLei()
    {
        const QString nome = QStringLiteral("demo-orcamento-lei");
        {
            QSqlDatabase db = abrirConexaoFirebird(nome, demo.path() + QStringLiteral("/ARQ2017/VARN2017.FDB"), {});
            ConjuntoDados c;
            c.abrir(db, QStringLiteral(R"(
                select (select sum(totor) from recorc), (select sum(totor) from recdis where extra = 'N'),
                       (select sum(dotac) from desorc), (select sum(dotac) from desdis where extra = 'N'),
                       (select count(*) from recorc), (select count(*) from recdis where extra = 'N')
                  from rdb$database)"));
            QVERIFY(c[0][0].decimal().mantissa > 0);
            QCOMPARE(c[0][0].texto(), c[0][1].texto());
            QCOMPARE(c[0][2].texto(), c[0][3].texto());
            QCOMPARE(c[0][4].inteiro(), c[0][5].inteiro());
            db.close();
        }
        QSqlDatabase::removeDatabase(nome);
    }

    // The city hall's annual run writes its eleven files with records; it succeeds, with the two
    // warnings of the demo's laws: the nominal result without target and the internal credit
    // operations without percentage. The files cover the whole municipality: the council's run
    // writes the same bytes and logs the same.
    void leisOrcamentarias()
    {
        const Execucao loa = gerar(demo.path(), QStringLiteral("LOA"), 1);
        QCOMPARE(loa.resultado, ResultadoGeracao::Gerado);
        QCOMPARE(loa.codigosLog(), (QStringList{"L.0030", "L.0035"}));
        QCOMPARE(loa.mensagens, QStringList{QStringLiteral("Arquivos gerados com Sucesso!!!")});
        const struct {
            const char* nome;
            int largura;
            QStringList tipos;
        } arquivos[] = {
            {"IDE.TXT", 32, {"40"}},
            {"ORGAO.TXT", 23, {"10", "99"}},
            {"UOC17.txt", 64, {"10", "99"}},
            {"ISI17.txt", 534, {"10", "99"}},
            {"LPP17.txt", 318, {"10", "11", "20", "21", "99"}},
            {"PRO17.txt", 423, {"10", "99"}},
            {"AMP17.txt", 608, {"10", "99"}},
            {"LDO17.txt", 318, {"10", "11", "20", "21", "99"}},
            {"LOC17.txt", 318, {"10", "11", "99"}},
            {"REC17.txt", 136, {"10", "11", "99"}},
            {"DSP17.txt", 49, {"10", "11", "99"}},
        };
        QCOMPARE(loa.arquivos.size(), 11);
        for (const auto& a : arquivos) {
            const QString nome = QLatin1StringView(a.nome);
            QCOMPARE(loa.tipos(nome), a.tipos);
            for (const QString& l : loa.arquivos.value(nome))
                QCOMPARE(l.size(), a.largura);
        }
        // The amendment in force since last year is written; the one of the special credit, in
        // force from March, is not.
        QCOMPARE(loa.arquivos.value(QStringLiteral("LPP17.txt")).filter(QRegularExpression(QStringLiteral("^20"))),
                 QStringList{QStringLiteral("20") + "142516" + "20052016" + brancos(296) + "000003"});
        // The units of the plan's actions with their entity's court type: the education's, though
        // its own classification is 4, and the health fund's, of kind 4.
        QStringList uoc;
        for (const QString& l : loa.arquivos.value(QStringLiteral("UOC17.txt")))
            uoc << l.left(58);
        QVERIFY(
            uoc.contains(QStringLiteral("100103") + s(QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO"), 50) + "01"));
        QVERIFY(uoc.contains(QStringLiteral("100301") + s(QStringLiteral("FUNDO MUNICIPAL DE SAÚDE"), 50) + "04"));

        const Execucao camara = gerar(demo.path(), QStringLiteral("LOA"), 2);
        QCOMPARE(camara.resultado, ResultadoGeracao::Gerado);
        QCOMPARE(camara.codigosLog(), loa.codigosLog());
        QCOMPARE(camara.arquivos, loa.arquivos);
    }
};

QTEST_GUILESS_MAIN(TesteDemoOrcamento)
#include "tst_demo_orcamento.moc"
