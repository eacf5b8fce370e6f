/*
 * Marks the outer side of each border cell as no line, and hands the solving methods of TPuzzle to
 * the functions in namespace reference, passing the puzzle itself.
 */
#include "solver/reference.h"

// The loop cannot leave the grid: every outer side is no line.
void TPuzzle::BlockBorder()
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            TCell &cell = Cell(r, c);
            // Four separate tests, because a corner cell has two outer sides.
            if (r == 0)
                cell.SetSide(sdTop, lsNone);
            if (r == Rows - 1)
                cell.SetSide(sdBottom, lsNone);
            if (c == 0)
                cell.SetSide(sdLeft, lsNone);
            if (c == Cols - 1)
                cell.SetSide(sdRight, lsNone);
        }
}

int TPuzzle::Propagate() { return reference::Propagate(*this); }
bool TPuzzle::HasNoShortLoop() const { return reference::HasNoShortLoop(*this); }
bool TPuzzle::TryLines(bool redraw) { return reference::TryLines(*this, redraw); }
bool TPuzzle::Solve(bool redraw) { return reference::Solve(*this, redraw); }
bool TPuzzle::DeepSolve() { return reference::DeepSolve(*this); }
