#include "reference/reference.h"

namespace {

enum class TTrial { Undecided, Decided };

// Tries both values of one undecided inner edge, each with a whole plain
// solve from the snapshot. A value whose solve fails forces the other one.
TTrial TryEdgeDeeply(TPuzzle &puzzle, int row, int col, TSide side)
{
    puzzle.SaveProgress();
    puzzle.SetEdge(row, col, side, lsLine);
    if (!reference::Solve(puzzle, false)) {
        puzzle.LoadProgress();
        puzzle.SetEdge(row, col, side, lsNone);
        return TTrial::Decided;
    }
    puzzle.LoadProgress();
    puzzle.SetEdge(row, col, side, lsNone);
    if (!reference::Solve(puzzle, false)) {
        puzzle.LoadProgress();
        puzzle.SetEdge(row, col, side, lsLine);
        return TTrial::Decided;
    }
    puzzle.LoadProgress();
    return TTrial::Undecided;
}

// One scan over every inner edge; stops at the first decision.
TTrial DeepPass(TPuzzle &puzzle)
{
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c) {
            if (r >= 1 && puzzle.Cell(r, c).GetSide(sdTop) == lsUnknown
                && TryEdgeDeeply(puzzle, r, c, sdTop) == TTrial::Decided)
                return TTrial::Decided;
            if (c >= 1 && puzzle.Cell(r, c).GetSide(sdLeft) == lsUnknown
                && TryEdgeDeeply(puzzle, r, c, sdLeft) == TTrial::Decided)
                return TTrial::Decided;
        }
    return TTrial::Undecided;
}

} // namespace

namespace reference {

bool DeepSolve(TPuzzle &puzzle)
{
    for (;;) {
        if (!Solve(puzzle, true))
            return false;
        if (DeepPass(puzzle) == TTrial::Undecided)
            return true;
    }
}

} // namespace reference
