#include "generator/random.h"
#include "generator/removal_progress.h"
#include "generator/symmetry.h"
#include "solver/fast_board.h"
#include "solver/reference.h"

TRemovalProgress &RemovalProgress()
{
    static TRemovalProgress progress;
    return progress;
}

// Each removal is tested on one reused TFastBoard; the puzzle gets the
// solver's sides back before the solved test, so tints, drawing and the
// random draws follow the same course as solving on the puzzle itself.
// A board the fast solver does not take (see TFastBoard::Load) goes to the
// step-by-step removal.
void TPuzzle::RemoveCircles(bool deep, TSymmetry symmetry)
{
    TFastBoard board;
    if (!board.Load(*this)) {
        reference::RemoveCircles(*this, deep, symmetry);
        return;
    }
    SeedRandom();
    std::vector<char> visited(Rows * Cols, 0);
    int marked = 0;
    TRemovalProgress &progress = RemovalProgress();
    progress.Done = 0;
    progress.Total = Rows * Cols;

    std::vector<TCircleKind> saved;
    for (;;) {
        const int row = RandomIndex(Rows);
        const int col = RandomIndex(Cols);
        const std::vector<TGridPos> group = SymmetryGroup(Rows, Cols, row, col, symmetry);

        bool drawnBefore = false;
        for (const TGridPos &pos : group)
            drawnBefore = drawnBefore || visited[pos.Row * Cols + pos.Col];
        if (drawnBefore)
            continue;
        for (const TGridPos &pos : group)
            if (!visited[pos.Row * Cols + pos.Col]) {
                visited[pos.Row * Cols + pos.Col] = 1;
                ++marked;
                progress.Done.store(marked, std::memory_order_relaxed);
            }

        if (Cell(row, col).GetCircle() != ckNone) {
            saved.clear();
            // Save all before clearing any: the centre cell may appear twice.
            for (const TGridPos &pos : group)
                saved.push_back(Cell(pos.Row, pos.Col).GetCircle());
            for (const TGridPos &pos : group) {
                Cell(pos.Row, pos.Col).SetCircle(ckNone);
                board.SetCircle(pos.Row * Cols + pos.Col, ckNone);
            }
            board.Clear();
            bool tried = false;
            if (deep)
                board.DeepSolve(tried);
            else
                board.Solve();
            board.Store(*this);
            if (IsSolved(false)) {
                for (const TGridPos &pos : group)
                    Cell(pos.Row, pos.Col).Draw();
            } else {
                for (size_t i = 0; i < group.size(); ++i) {
                    Cell(group[i].Row, group[i].Col).SetCircle(saved[i]);
                    board.SetCircle(group[i].Row * Cols + group[i].Col, saved[i]);
                }
            }
        }

        if (marked == Rows * Cols)
            break;
    }
    ClearLines();
}
