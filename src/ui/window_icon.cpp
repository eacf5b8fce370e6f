#include "ui/window_icon.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap Picture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    // A 3 x 3 board in the cell colour, with grey borders.
    painter.setPen(QPen(QColor(102, 102, 102), 1));
    painter.setBrush(QColor(160, 178, 242));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            painter.drawRect(QRectF(1.5 + 10 * c, 1.5 + 10 * r, 9, 9));

    // The loop around the rim, through the cell centres.
    painter.setPen(QPen(QColor(0, 0, 255), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(6, 6, 20, 20));

    // A black circle in a corner, where the loop turns; a white one on a side,
    // where it runs straight.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(6, 6), 3.5, 3.5);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(26, 16), 3.5, 3.5);
    return pixmap;
}

} // namespace

QIcon KelvoIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(Picture(size));
    return icon;
}
