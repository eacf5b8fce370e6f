#include "model/line_walk.h"
#include "model/puzzle.h"

bool TPuzzle::IsClosedLoop() const
{
    int withLines = 0;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            const TCell &cell = Cell(r, c);
            const int count = LineCount(cell);
            if (count != 2)
                return false;
            withLines += count > 0;
        }
    if (withLines == 0)
        return false;

    // After the degree pass every cell has two lines: the walk starts at
    // (0, 0) and every step finds its exit.
    TLineWalk walk;
    int moves = 0;
    for (;;) {
        walk.Step([this](int row, int col, TSide side) { return Cell(row, col).GetSide(side) == lsLine; });
        // A line on an outer side (only a file can put one there) leads off
        // the board: no loop.
        if (walk.Row < 0 || walk.Row >= GetRows() || walk.Col < 0 || walk.Col >= GetCols())
            return false;
        ++moves;
        if (walk.Row == 0 && walk.Col == 0)
            return moves == withLines;
        if (moves > withLines)
            return false;
    }
}
