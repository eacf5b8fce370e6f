#include "generator/removal_order.h"
#include "platform/stop.h"

void RemoveInRandomOrder(TPuzzle &puzzle, TSymmetry symmetry, TRemovalStep &step, TRandom &random)
{
    const int rows = puzzle.GetRows(), cols = puzzle.GetCols();
    std::vector<char> isMarked(rows * cols, 0);
    int marked = 0;
    std::vector<TCircleKind> saved;
    for (;;) {
        CheckStop();
        const int row = random.Index(rows);
        const int col = random.Index(cols);
        const std::vector<TGridPos> group = SymmetryGroup(rows, cols, row, col, symmetry);

        bool markedBefore = false;
        for (const TGridPos &pos : group)
            markedBefore = markedBefore || isMarked[pos.Row * cols + pos.Col];
        if (markedBefore)
            continue;
        for (const TGridPos &pos : group)
            if (!isMarked[pos.Row * cols + pos.Col]) {
                isMarked[pos.Row * cols + pos.Col] = 1;
                step.Marked(++marked);
            }

        if (puzzle.Cell(row, col).GetCircle() != ckNone) {
            saved.clear();
            // Save all before clearing any: the centre cell may appear twice.
            for (const TGridPos &pos : group)
                saved.push_back(puzzle.Cell(pos.Row, pos.Col).GetCircle());
            for (const TGridPos &pos : group) {
                puzzle.Cell(pos.Row, pos.Col).SetCircle(ckNone);
                step.CircleSet(pos, ckNone);
            }
            if (step.StillUnique(puzzle, group)) {
                for (const TGridPos &pos : group)
                    puzzle.Cell(pos.Row, pos.Col).Draw();
            } else {
                for (std::size_t i = 0; i < group.size(); ++i) {
                    puzzle.Cell(group[i].Row, group[i].Col).SetCircle(saved[i]);
                    step.CircleSet(group[i], saved[i]);
                }
            }
        }

        if (marked == rows * cols)
            break;
    }
    step.Finished(puzzle);
    puzzle.ClearLines();
}
