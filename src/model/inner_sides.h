#pragma once

#include "model/puzzle.h"

// Calls visit(row, col, side) for every side between two cells of the
// board, each once, as the side to the right of or below its cell, in
// reading order.
template <typename Visit> void ForEachInnerSide(const TPuzzle &board, Visit visit)
{
    for (int r = 0; r < board.GetRows(); ++r)
        for (int c = 0; c < board.GetCols(); ++c) {
            if (c + 1 < board.GetCols())
                visit(r, c, sdRight);
            if (r + 1 < board.GetRows())
                visit(r, c, sdBottom);
        }
}
