#include "ui/Unit1.h"

#include "model/board_colors.h"
#include "model/crosses.h"
#include "ui/board_view.h"
#include "ui/game_commands.h"
#include "ui/surround_color.h"

#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

// The board drawn on the canvas: only the part of the drawing area in view.

void TMainForm::SizeBoardFor(TWindowPos origin)
{
    const TWindowSize extent = BoardExtent(origin, Puzzle->FieldWidth(), Puzzle->FieldHeight());
    Board->setMinimumSize(extent.Width, extent.Height);
}

QRect TMainForm::VisibleBoardRect() const
{
    const QWidget *view = BoardScroll->viewport();
    return QRect(Board->mapFrom(view, QPoint(0, 0)), view->size());
}

// The canvas holds only the part of the drawing area in view, and a little
// more where a window still on its way to the size asked will show more;
// never more than the screen holds.
void TMainForm::DrawVisibleBoard(bool withMarks)
{
    const QRect visible = VisibleBoardRect();
    const TWindowRect area = AvailableArea();
    const QSize wanted = Board->minimumSize();
    const int width = std::max(visible.width(), std::min(wanted.width() - visible.x(), area.Width));
    const int height = std::max(visible.height(), std::min(wanted.height() - visible.y(), area.Height));
    Canvas.SetView(visible.x(), visible.y(), width, height, Board->devicePixelRatioF());
    Canvas.Pen.Width = 1;
    const TColor surround = SurroundColor(palette());
    Canvas.Brush.Color = surround;
    Canvas.Pen.Color = surround;
    Canvas.Rectangle(-1, -1, PaintedSize.Width, PaintedSize.Height);
    Puzzle->Draw();
    DrawCrosses(*Puzzle, Canvas);
    if (withMarks && Game)
        Game->DrawMarks();
}

// A cell's own redraw covers half of a neighbour's cross and the marks, so
// they are drawn again after every change under the pointer.
void TMainForm::DrawOverlays()
{
    if (!Puzzle || !Game)
        return;
    DrawCrosses(*Puzzle, Canvas);
    Game->DrawMarks();
}

bool TMainForm::CanvasShows(const QRect &area) const
{
    const QRect view(Canvas.ViewLeft(), Canvas.ViewTop(),
                     static_cast<int>(Canvas.Image().width() / Canvas.Ratio()),
                     static_cast<int>(Canvas.Image().height() / Canvas.Ratio()));
    return view.contains(area) && Canvas.Ratio() == Board->devicePixelRatioF();
}
