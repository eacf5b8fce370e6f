#include "reference/reference.h"

namespace {

// A tentative state passes when no cell breaks a rule and no ring leaves
// cells out.
bool StatePasses(TPuzzle &puzzle, bool redraw)
{
    return puzzle.CheckRules(redraw) && reference::HasNoShortLoop(puzzle);
}

// Tries both values of one undecided inner edge; keeps a value only when
// the other one fails at once. Returns true when the edge was decided.
bool TryEdge(TPuzzle &puzzle, int row, int col, TSide side, bool redraw)
{
    puzzle.SetEdge(row, col, side, lsLine);
    if (!StatePasses(puzzle, redraw)) {
        puzzle.SetEdge(row, col, side, lsNone);
        return true;
    }
    puzzle.SetEdge(row, col, side, lsNone);
    if (!StatePasses(puzzle, redraw)) {
        puzzle.SetEdge(row, col, side, lsLine);
        return true;
    }
    puzzle.SetEdge(row, col, side, lsUnknown);
    return false;
}

} // namespace

namespace reference {

bool TryLines(TPuzzle &puzzle, bool redraw)
{
    bool decided = false;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c) {
            if (r >= 1 && puzzle.Cell(r, c).GetSide(sdTop) == lsUnknown)
                decided = TryEdge(puzzle, r, c, sdTop, redraw) || decided;
            if (c >= 1 && puzzle.Cell(r, c).GetSide(sdLeft) == lsUnknown)
                decided = TryEdge(puzzle, r, c, sdLeft, redraw) || decided;
        }
    return decided;
}

bool Solve(TPuzzle &puzzle, bool redraw)
{
    BlockBorder(puzzle);
    for (;;) {
        const int propagated = Propagate(puzzle);
        if (propagated == 0)
            return false;
        if (!HasNoShortLoop(puzzle))
            return false;
        // The solver's own rule check always shows its tints.
        if (!puzzle.CheckRules(true))
            return false;
        const bool tried = TryLines(puzzle, redraw);
        if (propagated != 2 && !tried)
            return true;
    }
}

} // namespace reference
