/*
 * Shows a report in Qt's print preview and saves it as a PDF. Two file-level hooks can replace the
 * preview and the file dialog. The folder of the last saved PDF is kept in QSettings under one
 * key: `salvarRelatorioPdf` writes it and `pdfNaPastaDosRelatorios` reads it.
 */
#include "rel_previa.h"

#include "erros.h"
#include "mensagem.h"
#include "quadro_relatorio.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QToolBar>
#include <memory>

namespace {

// While a hook is empty, the real modal dialog is used.
Previa g_previa;
EscolhaArquivoPdf g_escolhaPdf;

QString chavePasta()
{
    return QStringLiteral("relatorios/ultimaPasta");
}

} // namespace

void definirEscolhaArquivoPdf(EscolhaArquivoPdf escolha)
{
    g_escolhaPdf = std::move(escolha);
}

QString salvarRelatorioPdf(QWidget* pai, const QuadroRelatorio& relatorio, const QString& sugerido)
{
    // A set hook takes the place of the file dialog entirely.
    const QString arquivo = g_escolhaPdf ? g_escolhaPdf(sugerido)
                                         : QFileDialog::getSaveFileName(pai, QStringLiteral("Salvar PDF"), sugerido,
                                                                        QStringLiteral("Documentos PDF (*.pdf)"));
    if (arquivo.isEmpty())
        return {};
    // The folder is stored before the write, so it is remembered even if saving then fails.
    QSettings().setValue(chavePasta(), QFileInfo(arquivo).absolutePath());
    try {
        relatorio.salvarPdf(arquivo);
    } catch (const ErroTrelm& e) {
        uniMENSAGEM(e.texto(), TipoMensagem::Erro);
        return {};
    }
    return arquivo;
}

QString pdfNaPastaDosRelatorios(const QString& nome)
{
    // Until a PDF has been saved, the home folder is used.
    return QDir(QSettings().value(chavePasta(), QDir::homePath()).toString()).filePath(nome);
}

void definirPrevia(Previa previa)
{
    g_previa = std::move(previa);
}

QPrintPreviewDialog* novaPrevia(QWidget* pai, const QuadroRelatorio& relatorio, const QString& pdfSugerido)
{
    auto* impressora = new QPrinter(QPrinter::HighResolution);
    relatorio.configurarPagina(*impressora);
    impressora->setDocName(relatorio.modelo().titulo.trimmed());
    auto* previa = new QPrintPreviewDialog(impressora, pai);
    QObject::connect(previa, &QObject::destroyed, [impressora] { delete impressora; });
    previa->setWindowTitle(relatorio.modelo().titulo.trimmed());
    // `relatorio` is captured by reference, so it is painted each time the preview refreshes.
    QObject::connect(previa, &QPrintPreviewDialog::paintRequested, previa,
                     [&relatorio](QPrinter* p) { relatorio.imprimir(*p); });
    // The button is added only when the dialog has a toolbar, and only to the first one found.
    if (QToolBar* barra = previa->findChild<QToolBar*>()) {
        QAction* pdf = barra->addAction(QStringLiteral("Salvar PDF"));
        pdf->setToolTip(QStringLiteral("Grava o relatório num arquivo PDF"));
        QObject::connect(pdf, &QAction::triggered, previa,
                         [previa, &relatorio, pdfSugerido] { salvarRelatorioPdf(previa, relatorio, pdfSugerido); });
    }
    return previa;
}

void mostrarPrevia(QWidget* pai, const QuadroRelatorio& relatorio, const QString& pdfSugerido)
{
    if (g_previa) {
        g_previa(relatorio, pdfSugerido);
        return;
    }
    // The dialog is deleted after `exec` returns, and that deletion also frees the printer.
    const std::unique_ptr<QPrintPreviewDialog> previa(novaPrevia(pai, relatorio, pdfSugerido));
    previa->showMaximized();
    previa->exec();
}
