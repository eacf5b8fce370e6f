#pragma once

#include "model/types.h"

// The side by which a walk along the lines leaves a cell: the first side in
// walk order, other than the side it came in by (`entry`, -1 at the start
// of a walk), for which `isLine(side)` holds. -1 when there is none.
template <class IsLine>
int NextExit(int entry, IsLine isLine)
{
    for (TSide side : kWalkOrder)
        if (side != entry && isLine(side))
            return side;
    return -1;
}

// A walk that follows the lines from cell to cell. It does not look where
// it lands: the caller checks the grid's bounds and when to stop.
struct TLineWalk {
    int Row = 0;
    int Col = 0;
    int Entry = -1; // the side of the current cell the walk came in by

    // Leaves the current cell by its exit (see NextExit) into the neighbour
    // beyond it; `isLine(row, col, side)` tells whether a side carries a
    // line. False, and the walk stays put, when the cell has no exit.
    template <class IsLine>
    bool Step(IsLine isLine)
    {
        const int exit = NextExit(Entry, [&](TSide side) { return isLine(Row, Col, side); });
        if (exit < 0)
            return false;
        const TSide side = static_cast<TSide>(exit);
        Row += RowStep(side);
        Col += ColStep(side);
        Entry = Opposite(side);
        return true;
    }
};
