#include "ui/board_view.h"
#include "ui/accessible_text.h"
#include "ui/surround_color.h"

#include "model/board_colors.h"
#include "qt/image_canvas.h"
#include "ui/Unit1.h"
#include "ui/input_codes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TBoardView::TBoardView(TMainForm &form, const TImageCanvas &canvas)
    : Form(form), Canvas(canvas)
{
    setMouseTracking(true); // moves count whether or not a button is held
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Before anything asks for the board's accessible interface, which Qt keeps.
    DescribeWidgetsOf("TBoardView", [](QObject &board) {
        return static_cast<TBoardView &>(board).Form.BoardDescription();
    });
    setAccessibleName(tr("Puzzle board"));
}

void TBoardView::paintEvent(QPaintEvent *event)
{
    // A scroll, a larger window or a screen of another pixel ratio shows
    // what the canvas does not hold yet.
    if (!Form.CanvasShows(event->rect()))
        Form.DrawVisibleBoard();
    else
        Form.DrawOverlays(); // a command may have drawn cells over them
    QPainter painter(this);
    // Only the part that the canvas does not cover yet (a resize on its way)
    // would show the grey; the canvas image paints over it.
    painter.fillRect(event->rect(), QColor(ToQRgb(SurroundColor(palette()))));
    painter.drawImage(QPoint(Canvas.ViewLeft(), Canvas.ViewTop()), Canvas.Image());
    if (const auto cursor = Form.CursorRect()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(ToQRgb(kCursorColor)), 2));
        painter.drawRect(cursor->adjusted(2, 2, -1, -1));
    }
}

void TBoardView::keyPressEvent(QKeyEvent *event)
{
    if (!Form.BoardKeyDown(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event); // to the scroll area and the window
}

void TBoardView::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    Form.MouseTakesCursor(p.x(), p.y());
    if (const auto button = MouseButtonOf(event->button()))
        Form.FormMouseDown(*button, p.x(), p.y(), event->modifiers().testFlag(Qt::ShiftModifier));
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

TBoardScroll::TBoardScroll(QWidget *parent) : QScrollArea(parent) {}

QRect TBoardScroll::ViewWithRoom() const
{
    return viewport()->geometry().marginsAdded(viewportMargins());
}

void TBoardScroll::KeepRoom(int top, int bottom)
{
    if (viewportMargins() == QMargins(0, top, 0, bottom))
        return;
    setViewportMargins(0, top, 0, bottom);
    // The scroll bars follow the view's new size now, not at the next resize.
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &layout);
}

void TBoardScroll::ShowArea(const QRect &area)
{
    const QSize view = viewport()->size();
    if (area.width() <= view.width() && area.height() <= view.height())
        ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 1, area.height() / 2 + 1);
}

QRect TBoardScroll::OnScreen(const QRect &area) const
{
    return area.translated(widget()->mapTo(this, QPoint(0, 0)));
}
