#include "model/crosses.h"

#include "model/board_colors.h"
#include "model/puzzle.h"
#include "platform/canvas.h"

#include <algorithm>

void DrawCrosses(const TPuzzle &puzzle, TCanvas &canvas)
{
    const int scale = puzzle.GetScale();
    const int last = CellPitch(scale) - 1, middle = 5 * scale, arm = std::max(2, scale * 3 / 2);
    const int penWidth = canvas.Pen.Width;
    canvas.Pen.Color = kCrossColor;
    canvas.Pen.Width = scale >= 3 ? 2 : 1;
    auto cross = [&](int x, int y) {
        canvas.MoveTo(x - arm, y - arm);
        canvas.LineTo(x + arm + 1, y + arm + 1);
        canvas.MoveTo(x - arm, y + arm);
        canvas.LineTo(x + arm + 1, y - arm - 1);
    };
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c) {
            const TCell &cell = puzzle.Cell(r, c);
            if (c + 1 < puzzle.GetCols() && cell.GetSide(sdRight) == lsNone)
                cross(cell.GetX() + last, cell.GetY() + middle);
            if (r + 1 < puzzle.GetRows() && cell.GetSide(sdBottom) == lsNone)
                cross(cell.GetX() + middle, cell.GetY() + last);
        }
    canvas.Pen.Width = penWidth;
}
