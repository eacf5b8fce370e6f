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

    // After the degree pass every cell has lines, so the walk starts at (0, 0).
    const int startRow = 0, startCol = 0;
    int row = startRow, col = startCol;
    int exit = ExitSide(Cell(row, col), -1);
    int moves = 0;
    for (;;) {
        const TSide side = static_cast<TSide>(exit);
        row += RowStep(side);
        col += ColStep(side);
        // A line on an outer side (only a file can put one there) leads off
        // the board: no loop.
        if (row < 0 || row >= Rows || col < 0 || col >= Cols)
            return false;
        ++moves;
        if (row == startRow && col == startCol)
            return moves == withLines;
        if (moves > withLines)
            return false;
        exit = ExitSide(Cell(row, col), Opposite(side));
    }
}
