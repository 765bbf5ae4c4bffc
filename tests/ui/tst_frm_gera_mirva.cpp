#include "ambiente_teste.h"
#include "frm_gera_mirva.h"
#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "quadro_relatorio.h"
#include "relatorio_erros.h"
#include "tdmarqs.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est, pcasp) values ('2017', '0217', 'GO', 'S');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'Prefeitura', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (12345, 'Consórcio', 7, '07');
    insert into tabempresa (empresa, nome, tipo, codaudesp, incorporado) values (3, 'Incorporada', 5, '05', 'S');
)";

} // namespace

class TesteFrmGeraMirva : public QObject {
    Q_OBJECT

    AmbienteTeste* amb = nullptr;
    QTemporaryDir configuracoes;

private Q_SLOTS:
    void initTestCase()
    {
        // The remembered folder lives in this run's own settings, not in the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuracoes.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuracoes.path());
        amb = new AmbienteTeste;
        amb->sql(QString::fromUtf8(kBase));
    }
    void cleanupTestCase() { delete amb; }

    void listaDeEntidades()
    {
        TDMArqs arqs(amb->dm().Conexao, ordemGeracao);
        TFrmGeraMirva dlg(amb->dm(), arqs);
        QCOMPARE(dlg.comboEntidade->count(), 2);
        QCOMPARE(dlg.comboEntidade->itemText(0), QStringLiteral("12345-CONSÓRCIO"));
        QCOMPARE(dlg.comboEntidade->itemText(1), QStringLiteral("0001-PREFEITURA"));
        // The code is the item's own, not read back from its text.
        QCOMPARE(dlg.comboEntidade->itemData(0).toInt(), 12345);
        QCOMPARE(dlg.comboEntidade->currentIndex(), -1);
    }

    void verificacoesDoConfirmar()
    {
        TDMArqs arqs(amb->dm().Conexao, ordemGeracao);
        arqs.setDM(&amb->dm());
        TFrmGeraMirva dlg(amb->dm(), arqs);
        dlg.show();
        MensagensCapturadas msgs;
        auto confirmar = [&] {
            msgs.mostradas.clear();
            dlg.BtnOk->click();
            return msgs.textos();
        };
        QCOMPARE(confirmar(), QStringList{QStringLiteral("Informe o \"Tipo de Geração\"!!!")});
        QCOMPARE(dlg.focusWidget(), dlg.ComboTipo);
        QVERIFY(!dlg.ComboMes->isEnabled());
        dlg.ComboTipo->setCurrentIndex(1);
        QVERIFY(dlg.ComboMes->isEnabled());
        QCOMPARE(confirmar(), QStringList{QStringLiteral("Informe o \"Mês de Referência\"!!!")});
        QCOMPARE(dlg.focusWidget(), dlg.ComboMes);
        dlg.ComboMes->setCurrentIndex(2);
        QCOMPARE(confirmar(), QStringList{QStringLiteral("Informe a Entidade!!!")});
        QCOMPARE(dlg.focusWidget(), dlg.comboEntidade);
        dlg.comboEntidade->setCurrentIndex(1);
        dlg.EdCaminho->setText(QStringLiteral("   "));
        QCOMPARE(confirmar(), QStringList{QStringLiteral("Informe o caminho de Geração dos Arquivos!!!")});
        QCOMPARE(dlg.focusWidget(), dlg.EdCaminho);
        dlg.EdCaminho->setText(QStringLiteral("/nao/existe"));
        QCOMPARE(confirmar(), QStringList{QStringLiteral("Caminho selecionado não é válido!!!")});
        QVERIFY(msgs.mostradas.value(0).simples);

        // A folder typed without its final separator gets one.
        QTemporaryDir saida;
        dlg.EdCaminho->setText(saida.path());
        const QStringList fim = confirmar();
        QCOMPARE(arqs.PathTXT, saida.path() + u'/');
        QVERIFY(QFile::exists(saida.filePath(QStringLiteral("IDE.TXT"))));
        QVERIFY(QFile::exists(saida.filePath(QStringLiteral("UOC0317.txt"))));
        // No manager and no transparency link for this entity: the run ends with errors.
        QCOMPARE(fim.size(), 1);
        QVERIFY(fim[0].startsWith(QStringLiteral("Arquivos gerados com Erro!!!")));
        QCOMPARE(dlg.Abas->currentIndex(), 1);
        QVERIFY(dlg.BtnOk->isEnabled());
        QVERIFY(!dlg.BtnCancel->isEnabled());
        QCOMPARE(dlg.lstArqs->topLevelItemCount(), 40);
        QCOMPARE(dlg.ProgTotal->value(), 40);

        // The folder is remembered for the next time.
        TFrmGeraMirva outro(amb->dm(), arqs);
        QCOMPARE(outro.EdCaminho->text(), saida.path());
    }

    void mesDesabilitadoParaOrcamento()
    {
        TDMArqs arqs(amb->dm().Conexao, ordemGeracao);
        TFrmGeraMirva dlg(amb->dm(), arqs);
        dlg.ComboTipo->setCurrentIndex(2);
        QVERIFY(dlg.ComboMes->isEnabled());
        dlg.ComboTipo->setCurrentIndex(0);
        QVERIFY(!dlg.ComboMes->isEnabled());
    }

    void escFechaODialogoParado()
    {
        TDMArqs arqs(amb->dm().Conexao, ordemGeracao);
        TFrmGeraMirva dlg(amb->dm(), arqs);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
    }

    void escCancelaAExecucao()
    {
        TDMArqs arqs(amb->dm().Conexao, ordemGeracao);
        arqs.setDM(&amb->dm());
        TFrmGeraMirva dlg(amb->dm(), arqs);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTemporaryDir saida;
        dlg.ComboTipo->setCurrentIndex(2);
        dlg.ComboMes->setCurrentIndex(2);
        dlg.comboEntidade->setCurrentIndex(1);
        dlg.EdCaminho->setText(saida.path());
        MensagensCapturadas msgs;
        // Esc arrives while the run is writing its file, at its first chance to look at events.
        QTimer::singleShot(0, &dlg, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); });
        dlg.BtnOk->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Operação Cancelada pelo Usuário!!!")});
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.BtnOk->isEnabled());
        QVERIFY(!dlg.BtnCancel->isEnabled());
        QCOMPARE(dlg.lstArqs->topLevelItemCount(), 1);
        QCOMPARE(dlg.lstArqs->topLevelItem(0)->text(0), QStringLiteral("EFP0317.txt"));
        QCOMPARE(dlg.lstArqs->topLevelItem(0)->text(1), QString()); // still "being written"
    }

    void falhaRestauraOsControles()
    {
        AmbienteTeste quebrado;
        quebrado.sql(QString::fromUtf8(kBase));
        quebrado.sql(QStringLiteral("drop table recorc_deducoes;"));
        TDMArqs arqs(quebrado.dm().Conexao, ordemGeracao);
        arqs.setDM(&quebrado.dm());
        TFrmGeraMirva dlg(quebrado.dm(), arqs);
        QTemporaryDir saida;
        dlg.ComboTipo->setCurrentIndex(1);
        dlg.ComboMes->setCurrentIndex(0);
        dlg.comboEntidade->setCurrentIndex(1);
        dlg.EdCaminho->setText(saida.path());
        MensagensCapturadas msgs;
        QList<bool> estados;
        connect(&dlg, &TFrmGeraMirva::execucao, this, [&](bool b) { estados << b; });
        dlg.BtnOk->click();
        QCOMPARE(msgs.mostradas.size(), 1);
        QVERIFY(msgs.mostradas[0].texto.contains(QStringLiteral("RECORC_DEDUCOES")));
        QCOMPARE(estados, (QList<bool>{true, false}));
        QVERIFY(dlg.BtnOk->isEnabled());
        QVERIFY(dlg.BtnSair->isEnabled());
        QVERIFY(dlg.ComboMes->isEnabled());
        QVERIFY(!dlg.BtnCancel->isEnabled());
        QVERIFY(!dlg.emExecucao());
    }

    void preVerificacaoMostraOLog()
    {
        AmbienteTeste outro;
        outro.sql(QString::fromUtf8(kBase));
        outro.sql(QStringLiteral("insert into tabempresa (empresa, nome, tipo) values (9, 'SEM CODIGO', 4);"
                                 "insert into desdis (ficha, empresa, extra) values (1, 9, 'N');"));
        TDMArqs arqs(outro.dm().Conexao, ordemGeracao);
        arqs.setDM(&outro.dm());
        TFrmGeraMirva dlg(outro.dm(), arqs);
        QTemporaryDir saida;
        dlg.ComboTipo->setCurrentIndex(0);
        dlg.comboEntidade->setCurrentIndex(1);
        dlg.EdCaminho->setText(saida.path());
        MensagensCapturadas msgs;
        dlg.BtnOk->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Existem inconsistências a serem corrigidas!!!")});
        QCOMPARE(dlg.Abas->currentIndex(), 1);
        QCOMPARE(dlg.LabContaErros->text(), QStringLiteral("1 Erro Encontrado."));
        QCOMPARE(dlg.GridLog->model()->rowCount(), 1);
        QCOMPARE(dlg.GridLog->currentIndex().row(), 0);
        QVERIFY(dlg.MemoProblema->toPlainText().contains(QStringLiteral("9-SEM CODIGO")));
        QCOMPARE(dlg.MemoSolucao->toPlainText(), QStringLiteral("Clique no botão Configurações e informe"));
    }

    // The error report on the report frame: one row per entry, in order, over several pages, each
    // with its header; the PDF has as many pages as the layout.
    void relatorioDeErros()
    {
        std::vector<EntradaLog> log;
        for (int i = 0; i < 120; ++i)
            log.push_back({QStringLiteral("M.EMP.%1").arg(i, 4, 10, QChar(u'0')),
                           QStringLiteral("Descrição %1 ").arg(i).repeated(i % 7 + 1), QStringLiteral("E"),
                           QStringLiteral("EMP0317.txt"), i + 1, QStringLiteral("Problema %1").arg(i),
                           QStringLiteral("Solução número %1 ").arg(i).repeated(i % 5 + 1)});
        const QuadroRelatorio rel(modeloRelatorioErros(log, QStringLiteral("0001-PREFEITURA"),
                                                       QStringLiteral("03 - MARÇO"), QStringLiteral("FORNECEDOR")));
        const std::vector<QStringList> paginas = rel.paginas();
        QVERIFY(paginas.size() >= 3);
        int proxima = 0;
        for (size_t p = 0; p < paginas.size(); ++p) {
            const QStringList& pg = paginas[p];
            QVERIFY(pg[0].endsWith(QStringLiteral("Página: %1 de %2").arg(p + 1).arg(paginas.size())));
            QCOMPARE(pg[1], QStringLiteral("Entidade: 0001-PREFEITURA"));
            QVERIFY(pg[3].startsWith(QStringLiteral("Código | Arquivo | Linha")));
            for (const QString& banda : pg.mid(4)) {
                QVERIFY2(banda.startsWith(QStringLiteral("M.EMP.%1 | EMP0317.txt | %2 | ")
                                              .arg(proxima, 4, 10, QChar(u'0'))
                                              .arg(proxima + 1)),
                         qPrintable(banda));
                QVERIFY(banda.contains(QStringLiteral("Problema %1").arg(proxima)));
                ++proxima;
            }
        }
        QCOMPARE(proxima, 120);

        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("erros.pdf"));
        QCOMPARE(rel.salvarPdf(arquivo), int(paginas.size()));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), qsizetype(paginas.size()));
    }
};

QTEST_MAIN(TesteFrmGeraMirva)
#include "tst_frm_gera_mirva.moc"
