#include "anexo.h"
#include "frm_aguarde_vista.h"
#include "frm_anexos.h"
#include "inicializacao.h"
#include "mensagens_capturadas.h"
#include "quadro_relatorio.h"
#include "rel_previa.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

int rodar(const QStringList& args, QString* saida = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(TRELM_PROGRAMA), args);
    p.waitForFinished(600000);
    if (saida)
        *saida = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

int paginasDoPdf(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"));
}

} // namespace

// The annexes of the demo's city hall for March, as a user gets them: from the annex window
// (offscreen) into the preview and its PDF, and from the command line.
class TesteAnexosDemo : public QObject {
    Q_OBJECT

    QTemporaryDir demo;
    QTemporaryDir configuracoes;

    QString ini() const { return demo.filePath(QStringLiteral("VARN.INI")); }

private Q_SLOTS:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuracoes.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuracoes.path());
        QString saida;
        QCOMPARE(rodar({QStringLiteral("demo"), QStringLiteral("--pasta"), demo.path()}, &saida), 0);
    }

    // The command line writes the PDF of every annex of this version.
    void linhaDeComando()
    {
        for (const Anexo& a : anexos()) {
            if (!a.montar)
                continue;
            const QString pdf = demo.filePath(a.nomeTexto() + QStringLiteral(".pdf"));
            QString saida;
            const int status =
                rodar({QStringLiteral("relatorio"), QStringLiteral("--anexo"), a.nomeTexto(), QStringLiteral("--mes"),
                       QStringLiteral("03"), QStringLiteral("--entidade"), QStringLiteral("1"),
                       QStringLiteral("--saida"), pdf, QStringLiteral("--ini"), ini()},
                      &saida);
            QVERIFY2(status == 0, qPrintable(a.nomeTexto() + u'\n' + saida));
            QVERIFY2(paginasDoPdf(pdf) >= 1, a.nome);
        }
    }

    // The window prepares every annex of this version for the city hall with the demo's three
    // signatories and logo; the preview gets it with the wait window gone, and its PDF is written.
    void janela()
    {
        auto dm = criarDM(ini());
        conectarBase(*dm);
        TfrmAnexos janela(*dm);
        janela.show();
        janela.comboEntidade->setCurrentIndex(janela.comboEntidade->findData(1));
        janela.ComboMes->setCurrentIndex(2);
        QTemporaryDir saida;
        int previas = 0;
        definirPrevia([&](const QuadroRelatorio& r, const QString& pdf) {
            ++previas;
            for (QWidget* w : QApplication::topLevelWidgets())
                QVERIFY(!(qobject_cast<TfrmAguardeVista*>(w) && w->isVisible()));
            QVERIFY(pdf.endsWith(QStringLiteral("-0001-032017.pdf")));
            QVERIFY(!r.modelo().logo.isNull() || r.modelo().assinaturas.empty());
            QCOMPARE(r.salvarPdf(saida.filePath(QFileInfo(pdf).fileName())), int(r.paginas().size()));
        });
        MensagensCapturadas msgs;
        int esperadas = 0;
        for (int i = 0; i < janela.lstRelatorios->topLevelItemCount(); ++i) {
            if (!anexos()[static_cast<size_t>(i)].montar)
                continue;
            ++esperadas;
            janela.clicar(i);
            QVERIFY2(msgs.mostradas.isEmpty(), qPrintable(msgs.textos().join(u'\n')));
            QCOMPARE(previas, esperadas);
            QCOMPARE(janela.lstRelatorios->topLevelItem(i)->checkState(0), Qt::Checked);
        }
        definirPrevia({});
        QVERIFY(esperadas >= 1);
    }

    // The health fund's trial balance tells which revenue titles are missing, in a box and on the
    // command line, and is produced all the same; the city hall's tells nothing.
    void titulosAusentesDaSaude()
    {
        const QString pdf = demo.filePath(QStringLiteral("balancete-saude.pdf"));
        QString saida;
        QCOMPARE(rodar({QStringLiteral("relatorio"), QStringLiteral("--anexo"), QStringLiteral("balancete-financeiro"),
                        QStringLiteral("--mes"), QStringLiteral("03"), QStringLiteral("--entidade"),
                        QStringLiteral("3"), QStringLiteral("--saida"), pdf, QStringLiteral("--ini"), ini()},
                       &saida),
                 0);
        QVERIFY2(saida.contains(QStringLiteral("cadastre os seguintes Títulos de receita: \n1600.00.00.00")),
                 qPrintable(saida));
        QVERIFY(paginasDoPdf(pdf) >= 1);

        auto dm = criarDM(ini());
        conectarBase(*dm);
        TfrmAnexos janela(*dm);
        janela.comboEntidade->setCurrentIndex(janela.comboEntidade->findData(3));
        janela.ComboMes->setCurrentIndex(2);
        int previas = 0;
        definirPrevia([&](const QuadroRelatorio&, const QString&) { ++previas; });
        MensagensCapturadas msgs;
        janela.clicar(7);
        definirPrevia({});
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].tipo, TipoMensagem::Informacao);
        QVERIFY(msgs.mostradas[0].texto.endsWith(QStringLiteral("Títulos de receita: \r1600.00.00.00")));
        QCOMPARE(previas, 1);
    }

    // The demo's signatories and logo head and close the city hall's local revenue.
    void assinaturasELogo()
    {
        auto dm = criarDM(ini());
        conectarBase(*dm);
        TfrmAnexos janela(*dm);
        janela.comboEntidade->setCurrentIndex(janela.comboEntidade->findData(1));
        janela.ComboMes->setCurrentIndex(2);
        std::optional<ModeloRelatorio> modelo;
        definirPrevia([&](const QuadroRelatorio& r, const QString&) { modelo = r.modelo(); });
        janela.clicar(0);
        definirPrevia({});
        QVERIFY(modelo);
        QCOMPARE(modelo->assinaturas.size(), size_t(3));
        QVERIFY(!modelo->logo.isNull());
        const QStringList bandas = QuadroRelatorio(*modelo).bandas();
        // Codes inside and outside the list: only the city hall's own taxes.
        QVERIFY(bandas.filter(QStringLiteral("1112.02.00.01 | ")).size() == 1);
        QVERIFY(bandas.filter(QStringLiteral("1721.")).isEmpty());
        QVERIFY(bandas.filter(QStringLiteral("1325.")).isEmpty());
    }
};

QTEST_MAIN(TesteAnexosDemo)
#include "tst_anexos_demo.moc"
