// The register windows over the demo municipality, opened from the main window.

#include "campo_valor.h"
#include "frm_dcl.h"
#include "frm_dic.h"
#include "frm_dic_detalhe.h"
#include "frm_principal.h"
#include "inicializacao.h"
#include "janela_teste.h"
#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "tdmarqs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The first record of the city hall's DIC of March.
QString primeiraLinhaDIC(TDM& dm)
{
    // The output folder is removed when the function returns, so each call generates the files
    // from scratch.
    QTemporaryDir saida;
    TDMArqs arqs(dm.Conexao, ordemGeracao);
    arqs.setDM(&dm);
    // Generates the monthly files for month "03"; only the DIC file named below is read.
    arqs.Gera_arquivos(QStringLiteral("MENSAL"), 1, saida.path(), QStringLiteral("03"));
    QFile f(saida.filePath(QStringLiteral("DIC0317.txt")));
    // A missing file gives a marker text instead of an empty string, so the comparison that
    // follows fails with something readable.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<sem DIC>");
    // The file is decoded as Latin-1 and only its first record is kept, with line ends trimmed.
    return QString::fromLatin1(f.readLine()).trimmed();
}

} // namespace

class TesteRegistrosDemo : public QObject {
    Q_OBJECT

    QTemporaryDir m_demo;

private Q_SLOTS:
    // Builds the demo municipality into the temporary folder by running the program with "demo
    // --pasta"; every test in this class reads that folder.
    void initTestCase()
    {
        QProcess p;
        p.start(QStringLiteral(TRELM_PROGRAMA), {QStringLiteral("demo"), QStringLiteral("--pasta"), m_demo.path()});
        // Waits up to 600000 ms, ten minutes, for the demo to finish; a program that fails to
        // start or times out fails here.
        QVERIFY(p.waitForFinished(600000));
        QCOMPARE(p.exitCode(), 0);
    }

    void janelasDoMenu()
    {
        MensagensCapturadas msgs;
        auto dm = criarDM(m_demo.filePath(QStringLiteral("VARN.INI")));
        TFrmPrincipalMIRVAGO principal(*dm);
        QVERIFY(principal.iniciar());
        QToolButton* lrf = principal.botao(QStringLiteral("Complemento LRF"));
        QToolButton* divida = principal.botao(QStringLiteral("Dívida Consolidada"));
        QVERIFY(lrf->isEnabled());
        QVERIFY(divida->isEnabled());
        const QList<QAction*> entradas = divida->menu()->actions();
        QCOMPARE(entradas.size(), 2);
        QCOMPARE(entradas[0]->text(), QStringLiteral("Cadastro Dívida"));
        QCOMPARE(entradas[1]->text(), QStringLiteral("Movimentação da Dívida"));
        // The DIC is read before any movement is recorded, so the later reading can be compared
        // with it.
        const QString antes = primeiraLinhaDIC(*dm);
        msgs.mostradas.clear(); // the run's own message

        QStringList abertas;
        // Each dialog the menu opens is recorded by class name, checked, and closed; only the
        // movement window changes data.
        RespostaModal r([&](QDialog& d) {
            abertas << QString::fromLatin1(d.metaObject()->className());
            if (auto* dcl = qobject_cast<TFrmDCL*>(&d)) {
                QCOMPARE(dcl->modelo()->quantidade(), 24);
                QCOMPARE(dcl->modelo()->linha(0).valores.join(u'|'), QStringLiteral("1|02|02|001|01"));
            } else if (auto* dic = qobject_cast<TFrmDIC*>(&d)) {
                QCOMPARE(dic->modelo()->quantidade(), 4);
                QCOMPARE(dic->EdtDescricao->text(), QStringLiteral("PARCELAMENTO DE CONTRIBUIÇÕES PREVIDENCIÁRIAS"));
                // The council's debt: its twelve amortisations.
                QCOMPARE(dic->LabAmortizacao->text(), QStringLiteral("24.000,00"));
                QCOMPARE(dic->LabSaldoAtual->text(), QStringLiteral("48.000,00"));
            } else if (auto* mov = qobject_cast<TFrmDicDetalhe*>(&d)) {
                QCOMPARE(mov->modelo()->quantidade(), 50);
                mov->BtnInserir->click();
                mov->EdtDivida->setText(QStringLiteral("1"));
                mov->ComboMes->setCurrentIndex(2);
                mov->ComboTipo->setCurrentIndex(0);
                mov->EdtValor->setText(QStringLiteral("1.000,00"));
                mov->BtnOk->click();
                QCOMPARE(mov->modelo()->quantidade(), 51);
            }
            d.close();
        });
        // The order of these three clicks fixes the order expected in abertas.
        lrf->click();
        entradas[0]->trigger();
        entradas[1]->trigger();
        QCOMPARE(abertas, (QStringList{"TFrmDCL", "TFrmDIC", "TFrmDicDetalhe"}));
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Registro gravado com Sucesso!!!")});

        // The city hall's first debt: March's amortisation grows by the movement, and so does the
        // balance fall.
        QCOMPARE(antes.mid(145, 13), QStringLiteral("0000020000,00"));
        // Worked through: the field at 145 goes from 20000,00 to 21000,00 and the one at 197 from
        // 900000,00 to 899000,00, both changed by the 1.000,00 movement; the rest of the record
        // must stay as it was.
        QCOMPARE(antes.mid(197, 13), QStringLiteral("0000900000,00"));
        QString esperado = antes;
        esperado.replace(145, 13, QStringLiteral("0000021000,00"));
        esperado.replace(197, 13, QStringLiteral("0000899000,00"));
        QCOMPARE(primeiraLinhaDIC(*dm), esperado);
    }
};

QTEST_MAIN(TesteRegistrosDemo)
#include "tst_registros_demo.moc"
