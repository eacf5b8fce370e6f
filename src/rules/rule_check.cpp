#include "model/puzzle.h"

namespace {

bool IsFaulty(const TCell &cell)
{
    const bool top = cell.GetSide(sdTop) == lsLine;
    const bool left = cell.GetSide(sdLeft) == lsLine;
    const bool right = cell.GetSide(sdRight) == lsLine;
    const bool bottom = cell.GetSide(sdBottom) == lsLine;
    if (top + left + right + bottom > 2)
        return true;
    const bool straight = (top && bottom) || (left && right);
    const bool turn = (top && right) || (right && bottom) || (bottom && left) || (left && top);
    return (cell.GetCircle() == ckBlack && straight) || (cell.GetCircle() == ckWhite && turn);
}

} // namespace

bool TPuzzle::CheckRules(bool redraw)
{
    bool sound = true;
    for (auto &row : Field.Cells)
        for (TCell &cell : row) {
            const bool faulty = IsFaulty(cell);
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
