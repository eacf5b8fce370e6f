#include "solver/reference.h"

#include <vector>

namespace {

// Follows the lines from a cell with two of them. Returns false when the
// walk comes home before it has passed every cell of the grid.
bool WalkIsNoShortRing(const TPuzzle &puzzle, std::vector<std::vector<char>> &visited, int startRow, int startCol)
{
    int row = startRow, col = startCol;
    int exit = ExitSide(puzzle.Cell(row, col), -1);
    int steps = 0;
    for (;;) {
        const TSide side = static_cast<TSide>(exit);
        row += RowStep(side);
        col += ColStep(side);
        // Only a line on an outer side leads off the grid; the solver never
        // draws one, but the walk must not leave the grid on any board.
        if (row < 0 || row >= puzzle.GetRows() || col < 0 || col >= puzzle.GetCols())
            return true;
        ++steps;
        if (row == startRow && col == startCol)
            return steps == puzzle.GetRows() * puzzle.GetCols();
        if (visited[row][col])
            return true;
        visited[row][col] = 1;
        exit = ExitSide(puzzle.Cell(row, col), Opposite(side));
        if (exit < 0)
            return true;
    }
}

} // namespace

namespace reference {

bool HasNoShortLoop(const TPuzzle &puzzle)
{
    if (puzzle.IsClosedLoop())
        return true;

    std::vector<std::vector<char>> visited(puzzle.GetRows(), std::vector<char>(puzzle.GetCols(), 0));
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c) {
            if (visited[r][c])
                continue;
            visited[r][c] = 1;
            if (LineCount(puzzle.Cell(r, c)) == 2 && !WalkIsNoShortRing(puzzle, visited, r, c))
                return false;
        }
    return true;
}

} // namespace reference
