// Qt's own dialogs that the program shows — the output folder chooser, the report preview, the
// print dialog the preview opens and its page setup — speak Portuguese once the program's
// translations are loaded. Each dialog is built as the program builds it, opened without a modal
// loop, read and closed: first with no translation, which gives Qt's English texts, then with the
// program's, where none of those texts may be left.
#include "aplicacao.h"
#include "escolha_pasta.h"
#include "quadro_relatorio.h"
#include "rel_previa.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <memory>

namespace {

// Every text a dialog shows of its own: window title, labels, buttons, group titles, actions
// and tooltips, the folder list's column titles. Texts without a letter ("...", "/ 0") say nothing
// of the language and are left out.
QSet<QString> textos(QWidget* janela)
{
    QStringList t{janela->windowTitle()};
    for (const QLabel* l : janela->findChildren<QLabel*>())
        t << l->text();
    for (const QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        t << b->text() << b->toolTip();
    for (const QGroupBox* g : janela->findChildren<QGroupBox*>())
        t << g->title();
    for (const QAction* a : janela->findChildren<QAction*>())
        t << a->text() << a->toolTip();
    for (const QTreeView* v : janela->findChildren<QTreeView*>())
        for (int c = 0; v->model() && c < v->model()->columnCount(); ++c)
            t << v->model()->headerData(c, Qt::Horizontal).toString();
    QSet<QString> r;
    for (QString s : t) {
        s.remove(u'&');
        if (std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c.isLetter(); }))
            r.insert(s);
    }
    return r;
}

// Opens what `abrir` makes without a modal loop, reads its texts and closes it.
QSet<QString> textosDe(const std::function<QDialog*()>& abrir)
{
    const std::unique_ptr<QDialog> d(abrir());
    d->show();
    QCoreApplication::processEvents();
    QSet<QString> t = textos(d.get());
    d->close();
    return t;
}

ModeloRelatorio modelo()
{
    ModeloRelatorio m;
    m.titulo = QStringLiteral("RELAÇÃO DE TESTE");
    return m;
}

} // namespace

class TesteDialogosPortugues : public QObject {
    Q_OBJECT

    QuadroRelatorio relatorio{modelo()};
    QPrinter impressora{QPrinter::HighResolution};

    QDialog* dialogo(const QString& qual)
    {
        if (qual == u"pasta")
            return novaEscolhaPasta(nullptr, QStringLiteral("Selecione o caminho para Geração dos TXTs"),
                                    QDir::tempPath());
        if (qual == u"prévia")
            return novaPrevia(nullptr, relatorio, QDir::temp().filePath(QStringLiteral("teste.pdf")));
        if (qual == u"impressão")
            return new QPrintDialog(&impressora);
        return new QPageSetupDialog(&impressora);
    }

private Q_SLOTS:
    void emPortugues()
    {
        // What each dialog says in English, without translations; a few of its texts, to be sure
        // the right widgets are read; and what it says with the program's translations.
        const QStringList dialogos{QStringLiteral("pasta"), QStringLiteral("prévia"), QStringLiteral("impressão"),
                                   QStringLiteral("página")};
        QHash<QString, QSet<QString>> ingles;
        for (const QString& d : dialogos)
            ingles[d] = textosDe([&] { return dialogo(d); });
        QVERIFY(instalarTraducoes(*qApp));

        struct Caso {
            QString dialogo;
            QStringList emIngles;
            QStringList emPortugues;
        };
        const std::vector<Caso> casos{
            {QStringLiteral("pasta"),
             {QStringLiteral("Look in:"), QStringLiteral("Back"), QStringLiteral("Create New Folder"),
              QStringLiteral("Name")},
             {QStringLiteral("Procurar em:"), QStringLiteral("Voltar"), QStringLiteral("Criar nova pasta"),
              QStringLiteral("Nome"), QStringLiteral("Confirmar"), QStringLiteral("Cancelar")}},
            {QStringLiteral("prévia"),
             {QStringLiteral("Next page"), QStringLiteral("Zoom in"), QStringLiteral("Print"),
              QStringLiteral("Page setup")},
             {QStringLiteral("Próxima página"), QStringLiteral("Ampliar"), QStringLiteral("Imprimir"),
              QStringLiteral("Configuração da página"), QStringLiteral("Salvar PDF")}},
            {QStringLiteral("impressão"),
             {QStringLiteral("Print"), QStringLiteral("Cancel"), QStringLiteral("Options >>"),
              QStringLiteral("Copies:")},
             {QStringLiteral("Imprimir"), QStringLiteral("Cancelar"), QStringLiteral("Opções >>"),
              QStringLiteral("Cópias:"), QStringLiteral("Impressora")}},
            {QStringLiteral("página"),
             {QStringLiteral("Portrait"), QStringLiteral("Margins"), QStringLiteral("Cancel")},
             {QStringLiteral("Retrato"), QStringLiteral("Margens"), QStringLiteral("Cancelar")}},
        };
        for (const Caso& c : casos) {
            const QSet<QString> portugues = textosDe([&] { return dialogo(c.dialogo); });
            for (const QString& t : c.emIngles)
                QVERIFY2(ingles[c.dialogo].contains(t), qPrintable(c.dialogo + u": " + t));
            for (const QString& t : c.emPortugues)
                QVERIFY2(portugues.contains(t), qPrintable(c.dialogo + u": " + t));
            // The texts the program writes itself are the same in both, as is "OK"; every other
            // one of Qt's English texts is gone.
            const QSet<QString> restantes = ingles[c.dialogo] & portugues;
            const QSet<QString> nossos{QStringLiteral("OK"),
                                       QStringLiteral("Selecione o caminho para Geração dos TXTs"),
                                       QStringLiteral("Confirmar"),
                                       QStringLiteral("Cancelar"),
                                       QStringLiteral("RELAÇÃO DE TESTE"),
                                       QStringLiteral("Salvar PDF"),
                                       QStringLiteral("Grava o relatório num arquivo PDF")};
            QVERIFY2((restantes - nossos).isEmpty(),
                     qPrintable(c.dialogo + u": " + QStringList((restantes - nossos).values()).join(u" | ")));
        }
    }
};

int main(int argc, char** argv)
{
    TrelmApplication app(argc, argv);
    TesteDialogosPortugues t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_dialogos_portugues.moc"
