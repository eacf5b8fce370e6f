#include "ui/board_view.h"

#include "model/board_colors.h"
#include "qt/image_canvas.h"
#include "ui/Unit1.h"
#include "ui/input_codes.h"

#include <QMouseEvent>
#include <QPainter>

TBoardView::TBoardView(TMainForm &form, const TImageCanvas &canvas)
    : Form(form), Canvas(canvas)
{
    setMouseTracking(true); // moves count whether or not a button is held
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only the part that the canvas does not cover yet (a resize on its way)
    // would show the grey; the canvas image paints over it.
    painter.fillRect(event->rect(), QColor(ToQRgb(kBackgroundColor)));
    painter.drawImage(event->rect(), Canvas.Image(), event->rect());
}

void TBoardView::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (const auto button = MouseButtonOf(event->button()))
        Form.FormMouseDown(*button, p.x(), p.y());
}

void TBoardView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    Form.FormMouseMove(p.x(), p.y());
}

void TBoardView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (const auto button = MouseButtonOf(event->button()))
        Form.FormMouseUp(*button, p.x(), p.y());
}
