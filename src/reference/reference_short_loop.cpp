#include "reference/reference.h"

#include "model/line_walk.h"

#include <vector>

namespace {

// Follows the lines from a cell with two of them. Returns false when the
// walk comes home before it has passed every cell of the grid.
bool WalkIsNoShortRing(const TPuzzle &puzzle, std::vector<std::vector<char>> &visited, int startRow, int startCol)
{
    const int rows = puzzle.GetRows(), cols = puzzle.GetCols();
    TLineWalk walk{startRow, startCol};
    int steps = 0;
    for (;;) {
        if (!walk.Step([&](int row, int col, TSide side) { return puzzle.Cell(row, col).GetSide(side) == lsLine; }))
            return true;
        // Only a line on an outer side leads off the grid; the solver never
        // draws one, but the walk must not leave the grid on any board.
        if (walk.Row < 0 || walk.Row >= rows || walk.Col < 0 || walk.Col >= cols)
            return true;
        ++steps;
        if (walk.Row == startRow && walk.Col == startCol)
            return steps == rows * cols;
        if (visited[walk.Row][walk.Col])
            return true;
        visited[walk.Row][walk.Col] = 1;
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
