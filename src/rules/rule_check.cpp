#include "model/puzzle.h"

bool TPuzzle::CheckRules(bool redraw)
{
    bool sound = true;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            TCell &cell = Cell(r, c);
            const bool faulty = BreaksRule(LineMask(cell), cell.GetCircle());
            if (faulty)
                sound = false;
            bool changed = false;
            if (cell.GetColor() == kErrorColor && !faulty) {
                cell.SetColor(kCellColor);
                changed = true;
            } else if (cell.GetColor() == kCellColor && faulty) {
                cell.SetColor(kErrorColor);
                changed = true;
            }
            if (changed && redraw)
                cell.Draw();
        }
    return sound;
}

bool TPuzzle::IsSolved(bool redraw)
{
    if (!CheckRules(redraw))
        return false;
    return IsClosedLoop();
}
