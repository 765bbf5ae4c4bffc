// The configuration window over the demo municipality, made by the program itself.

#include "conjunto_dados.h"
#include "frm_configuracao.h"
#include "lista_codigos.h"
#include "mensagens_capturadas.h"
#include "modelo_grade.h"
#include "ordem_geracao.h"
#include "tdm.h"
#include "tdmarqs.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The codes the council's March run logs.
QStringList logDaCamara(TDM& dm)
{
    // The generated files go to a temporary directory that is removed on return; only the codes
    // left in CdsLog are kept.
    QTemporaryDir saida;
    MensagensCapturadas msgs;
    TDMArqs arqs(dm.Conexao, ordemGeracao);
    arqs.setDM(&dm);
    // Monthly generation for empresa 2, month "03": the same empresa the query below reads from
    // extra.
    arqs.Gera_arquivos(QStringLiteral("MENSAL"), 2, saida.path(), QStringLiteral("03"));
    QStringList codigos;
    // Duplicates are kept on purpose, since the callers count how often each code appears.
    for (const EntradaLog& e : arqs.CdsLog)
        codigos << e.erro;
    return codigos;
}

} // namespace

class TesteFrmConfiguracaoDemo : public QObject {
    Q_OBJECT

    QTemporaryDir m_demo;

private Q_SLOTS:
    // Builds the demo municipality in m_demo by running the program itself with "demo --pasta
    // <dir>"; the wait is capped at 600000 ms (ten minutes), and a timeout or a nonzero exit code
    // fails the whole test case before any test function runs.
    void initTestCase()
    {
        QProcess p;
        p.start(QStringLiteral(TRELM_PROGRAMA), {QStringLiteral("demo"), QStringLiteral("--pasta"), m_demo.path()});
        QVERIFY(p.waitForFinished(600000));
        QCOMPARE(p.exitCode(), 0);
    }

    void demoConfiguradaPelaJanela()
    {
        // Opens the demo's own VARN.INI with empty credentials, so the window works on the
        // database the demo created.
        TDM dm(ConfiguracaoVARN::ler(m_demo.filePath(QStringLiteral("VARN.INI"))), Credenciais{});
        dm.conectar();
        dm.abrirCliente();
        // Before configuration each of the three codes is logged three times, once for each of the
        // three 218810 accounts checked below.
        const QStringList antes = logDaCamara(dm);
        for (const char* codigo : {"M.EXT.0002", "M.EXT.0003", "M.EXT.0004"})
            QCOMPARE(antes.count(QLatin1StringView(codigo)), 3);

        MensagensCapturadas msgs;
        TFrmConfiguracao j(dm);
        QCOMPARE(j.ComboMunicipio->currentText(), QStringLiteral("VALE DO TRELM"));
        QCOMPARE(j.ComboEntidadeResp->currentText(), QStringLiteral("PREFEITURA MUNICIPAL DE VALE DO TRELM"));
        for (ModeloGrade* m :
             {j.modeloUg(), j.modeloUniExec(), j.modeloDed(), j.modeloExtra(), j.modeloResto(), j.modeloResp()})
            QVERIFY(m->quantidade() > 0);
        // Opening the window and filling its combos and six grids must not show any message.
        QVERIFY(msgs.mostradas.isEmpty());

        j.BtnConfigurarAutomatico->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Configuração Automática efetuada com sucesso!!!")});
        // The council's three accounts, after the health fund's "005".
        ConjuntoDados c;
        // Each row is rendered as "balco=tipo/subtipo/seq" for empresa 2's accounts beginning with
        // 218810, in the order of the extra column.
        c.abrir(dm.Conexao,
                QStringLiteral("select balco_tce || '=' || tipo_tce || '/' || subtipo_tce || '/' || seq_tce "
                               "from extra where empresa = 2 and balco_tce starting with '218810' "
                               "order by extra"));
        QStringList classificadas;
        for (const Linha l : c)
            classificadas << l[0].texto();
        QCOMPARE(classificadas, (QStringList{"218810101=01/002/001", "218810199=01/006/000", "218810105=01/007/000"}));

        const QStringList depois = logDaCamara(dm);
        for (const char* codigo : {"M.EXT.0002", "M.EXT.0003", "M.EXT.0004"})
            QVERIFY2(!depois.contains(QLatin1StringView(codigo)), codigo);
        // Three codes times three entries gives 9. The log shrinks by exactly that, so the
        // configuration removed those entries and added none.
        QCOMPARE(depois.size(), antes.size() - 9);
    }
};

QTEST_MAIN(TesteFrmConfiguracaoDemo)
#include "tst_frm_configuracao_demo.moc"
