#include "generator/random.h"
#include "generator/symmetry.h"
#include "solver/reference.h"

namespace reference {

void RemoveCircles(TPuzzle &puzzle, bool deep, TSymmetry symmetry)
{
    SeedRandom();
    std::vector<std::vector<char>> visited(puzzle.GetRows(), std::vector<char>(puzzle.GetCols(), 0));
    int marked = 0;
    for (;;) {
        const int row = RandomIndex(puzzle.GetRows());
        const int col = RandomIndex(puzzle.GetCols());
        const std::vector<TGridPos> group = SymmetryGroup(puzzle.GetRows(), puzzle.GetCols(), row, col, symmetry);

        bool drawnBefore = false;
        for (const TGridPos &pos : group)
            drawnBefore = drawnBefore || visited[pos.Row][pos.Col];
        if (drawnBefore)
            continue;
        for (const TGridPos &pos : group)
            if (!visited[pos.Row][pos.Col]) {
                visited[pos.Row][pos.Col] = 1;
                ++marked;
            }

        if (puzzle.Cell(row, col).GetCircle() != ckNone) {
            std::vector<TCircleKind> saved;
            for (const TGridPos &pos : group)
                saved.push_back(puzzle.Cell(pos.Row, pos.Col).GetCircle());
            for (const TGridPos &pos : group)
                puzzle.Cell(pos.Row, pos.Col).SetCircle(ckNone);
            puzzle.ClearLines();
            if (deep)
                DeepSolve(puzzle);
            else
                Solve(puzzle, false);
            if (puzzle.IsSolved(false)) {
                for (const TGridPos &pos : group)
                    puzzle.Cell(pos.Row, pos.Col).Draw();
            } else {
                for (size_t i = 0; i < group.size(); ++i)
                    puzzle.Cell(group[i].Row, group[i].Col).SetCircle(saved[i]);
            }
        }

        if (marked == puzzle.GetRows() * puzzle.GetCols())
            break;
    }
    puzzle.ClearLines();
}

} // namespace reference
