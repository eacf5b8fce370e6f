#include "model/outcome.h"
#include "reference/reference.h"

namespace {

bool IsOuter(const TPuzzle &puzzle, int row, int col, TSide side)
{
    const int r = row + RowStep(side), c = col + ColStep(side);
    return r < 0 || r >= puzzle.GetRows() || c < 0 || c >= puzzle.GetCols();
}

// Applies the first local rule that fits the cell.
TOutcome PropagateCell(TPuzzle &puzzle, int row, int col)
{
    const TCell &cell = puzzle.Cell(row, col);
    int lines = 0, blocks = 0;
    for (TSide side : kPropagationOrder) {
        lines += cell.GetSide(side) == lsLine;
        blocks += cell.GetSide(side) == lsNone;
    }

    if (lines > 2 || blocks > 2)
        return TOutcome::Contradiction;

    if (blocks == 2) {
        // The other two sides must carry the loop.
        bool changed = false;
        for (TSide side : kPropagationOrder) {
            if (cell.GetSide(side) != lsUnknown)
                continue;
            if (IsOuter(puzzle, row, col, side))
                return TOutcome::Contradiction;
            puzzle.SetEdge(row, col, side, lsLine);
            changed = true;
        }
        return changed ? TOutcome::Changed : TOutcome::Unchanged;
    }

    if (lines == 2) {
        // The loop is complete here; an undecided outer side is left alone.
        bool changed = false;
        for (TSide side : kPropagationOrder)
            if (cell.GetSide(side) == lsUnknown && !IsOuter(puzzle, row, col, side)) {
                puzzle.SetEdge(row, col, side, lsNone);
                changed = true;
            }
        return changed ? TOutcome::Changed : TOutcome::Unchanged;
    }

    if (lines != 0 || blocks != 1 || cell.GetCircle() == ckNone)
        return TOutcome::Unchanged;

    TSide blocked = sdTop;
    for (TSide side : kPropagationOrder)
        if (cell.GetSide(side) == lsNone)
            blocked = side;

    if (cell.GetCircle() == ckBlack) {
        // A turn cannot use both sides of an axis: the blocked side's
        // opposite must carry the loop.
        const TSide opposite = Opposite(blocked);
        if (IsOuter(puzzle, row, col, opposite))
            return TOutcome::Contradiction;
        puzzle.SetEdge(row, col, opposite, lsLine);
        return TOutcome::Changed;
    }

    // White: the loop runs straight along the other axis.
    const bool across = blocked == sdTop || blocked == sdBottom;
    const TSide first = across ? sdLeft : sdTop;
    const TSide second = across ? sdRight : sdBottom;
    if (IsOuter(puzzle, row, col, first) || IsOuter(puzzle, row, col, second))
        return TOutcome::Contradiction;
    puzzle.SetEdge(row, col, first, lsLine);
    puzzle.SetEdge(row, col, second, lsLine);
    return TOutcome::Changed;
}

} // namespace

namespace reference {

void BlockBorder(TPuzzle &puzzle)
{
    puzzle.BlockBorder();
}

int Propagate(TPuzzle &puzzle)
{
    int result = 1;
    for (;;) {
        bool changed = false;
        for (int r = 0; r < puzzle.GetRows(); ++r)
            for (int c = 0; c < puzzle.GetCols(); ++c)
                switch (PropagateCell(puzzle, r, c)) {
                case TOutcome::Contradiction: return 0;
                case TOutcome::Changed: changed = true; break;
                case TOutcome::Unchanged: break;
                }
        if (!changed)
            return result;
        result = 2;
    }
}

} // namespace reference
