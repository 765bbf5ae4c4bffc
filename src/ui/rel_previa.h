#pragma once

#include <QString>
#include <functional>

class QPrintPreviewDialog;
class QWidget;
class QuadroRelatorio;

// A report on screen: the preview, whose toolbar prints and offers "Salvar PDF" with the name
// the caller proposes (a path, the folder remembered by the caller).
void mostrarPrevia(QWidget* pai, const QuadroRelatorio& relatorio, const QString& pdfSugerido);

// The preview of `relatorio`, not yet shown, with its "Salvar PDF"; its printer goes with it. The
// caller owns it; `relatorio` must outlive it.
QPrintPreviewDialog* novaPrevia(QWidget* pai, const QuadroRelatorio& relatorio, const QString& pdfSugerido);

// `nome` in the folder where the user last saved a report's PDF (the home folder at first): the
// preview's proposal for "Salvar PDF…".
QString pdfNaPastaDosRelatorios(const QString& nome);

// What showing a preview does, replaceable so that tests never wait on a modal dialog; an empty
// function brings the dialog back.
using Previa = std::function<void(const QuadroRelatorio& relatorio, const QString& pdfSugerido)>;
void definirPrevia(Previa previa);

// "Salvar PDF": asks where, proposing `sugerido`, and writes the report there; a failure is told
// in a message. Returns the file written, empty when the user gave none.
QString salvarRelatorioPdf(QWidget* pai, const QuadroRelatorio& relatorio, const QString& sugerido);

// Where "Salvar PDF" writes, replaceable so that tests never wait on the file dialog: given the
// proposed name, the chosen one (empty: none). An empty function brings the dialog back.
using EscolhaArquivoPdf = std::function<QString(const QString& sugerido)>;
void definirEscolhaArquivoPdf(EscolhaArquivoPdf escolha);
