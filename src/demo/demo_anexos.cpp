// What the annex reports print besides their rows: the signatories of the city hall's annexes,
// with the signature block switched on, and the client's logo.
#include "demo.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// The town's emblem, drawn here so the demo needs no image file: a shield with a river.
QByteArray emblema()
{
    QImage img(120, 140, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath escudo;
        escudo.moveTo(10, 10);
        escudo.lineTo(110, 10);
        escudo.lineTo(110, 80);
        escudo.quadTo(110, 120, 60, 135);
        escudo.quadTo(10, 120, 10, 80);
        escudo.closeSubpath();
        p.setPen(QPen(QColor(20, 50, 110), 4));
        p.setBrush(QColor(250, 215, 60));
        p.drawPath(escudo);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 120, 60));
        p.drawRect(14, 14, 92, 40);
        p.setBrush(QColor(40, 110, 200));
        QPainterPath rio;
        rio.moveTo(14, 86);
        rio.cubicTo(40, 70, 70, 104, 106, 84);
        rio.lineTo(106, 98);
        rio.cubicTo(70, 118, 40, 84, 16, 100);
        rio.closeSubpath();
        p.drawPath(rio);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return png;
}

} // namespace

void demoAnexos(Demo& d)
{
    d.inserir(
        QStringLiteral("paramrelatorio"),
        {"id", "assinar577", "nome1", "cargo1", "cpf1", "nome2", "cargo2", "cpf2", "nome3", "cargo3", "cpf13", "nome4",
         "cargo4", "cpf4"},
        {{1, "S", QStringLiteral("JOAQUIM PEREIRA DA SILVA"), QStringLiteral("PREFEITO MUNICIPAL"), "123.456.789-09",
          QStringLiteral("MARIA APARECIDA DE SOUZA"), QStringLiteral("SECRETÁRIA DE FINANÇAS"), "987.654.321-00",
          QStringLiteral("ANTÔNIO CARLOS MENDES"), QStringLiteral("CONTADOR - CRC GO-012345/O"), "111.444.777-35",
          QStringLiteral("LUCIANA FERREIRA GOMES"), QStringLiteral("CONTROLADORA INTERNA"), "222.555.888-46"}});
    d.executar(QStringLiteral("update cadcli set logo = ?"), {emblema()});
}
