/*
 * A frameless, always-on-top wait window with a hand-drawn hourglass, a caption and a progress bar
 * that is hidden each time the window is shown. mostrar sets the caption, centres the window on
 * the primary screen and processes events, so the window paints before the caller blocks the loop.
 */
#include "frm_aguarde_vista.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// An hourglass drawn by the program itself, so the window needs no image file.
QPixmap ampulheta()
{
    QPixmap p(40, 48);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(60, 60, 90), 2));
    pintor.setBrush(QColor(230, 200, 120));
    // The six points trace two triangles that meet at (20,24), the glass's waist. The lines drawn
    // at y 4 and y 44 are its caps.
    const QPolygon vidro({QPoint(8, 6), QPoint(32, 6), QPoint(20, 24), QPoint(32, 42), QPoint(8, 42), QPoint(20, 24)});
    pintor.drawPolygon(vidro);
    pintor.drawLine(4, 4, 36, 4);
    pintor.drawLine(4, 44, 36, 44);
    return p;
}

} // namespace

TfrmAguardeVista::TfrmAguardeVista(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAguardeVista"));
    setWindowOpacity(0.92);
    // The window shows without taking focus, so focus stays in the window that started the work.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* raiz = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    auto* figura = new QLabel(this);
    figura->setPixmap(ampulheta());
    Label = new QLabel(QStringLiteral("Aguarde... \nCalculando Relatório"), this);
    QFont f = Label->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Label->setFont(f);
    linha->addWidget(figura);
    linha->addWidget(Label, 1);
    raiz->addLayout(linha);
    Progresso = new QProgressBar(this);
    raiz->addWidget(Progresso);
    setStyleSheet(QStringLiteral("TfrmAguardeVista { background: #f4f4f4; border: 1px solid #808080; }"));
    resize(300, 110);
}

void TfrmAguardeVista::showEvent(QShowEvent* e)
{
    // The bar is hidden on every show, so a bar left visible by one caller does not appear for the
    // next.
    Progresso->hide();
    QWidget::showEvent(e);
}

void TfrmAguardeVista::mostrar(const QString& legenda)
{
    Label->setText(legenda);
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    show();
    // The window paints before the work that keeps the event loop busy begins.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
