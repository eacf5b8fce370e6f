#include "generator/removal_order.h"
#include "generator/removal_progress.h"
#include "solver/fast_board.h"
#include "solver/reference.h"

TRemovalProgress &RemovalProgress()
{
    static TRemovalProgress progress;
    return progress;
}

namespace {

// Each removal is tested on one reused TFastBoard that follows the puzzle's
// circles; the puzzle gets the solver's sides back before the solved test,
// so tints, drawing and the random draws follow the same course as solving
// on the puzzle itself.
class TFastRemovalStep : public TRemovalStep {
public:
    TFastRemovalStep(TFastBoard &board, int cols, bool deep) : Board(board), Cols(cols), Deep(deep) {}

    bool StillUnique(TPuzzle &puzzle, const std::vector<TGridPos> &) override
    {
        Board.Clear();
        bool tried = false;
        if (Deep)
            Board.DeepSolve(tried);
        else
            Board.Solve();
        Board.Store(puzzle);
        return puzzle.IsSolved(false);
    }

    void CircleSet(TGridPos pos, TCircleKind circle) override
    {
        Board.SetCircle(pos.Row * Cols + pos.Col, circle);
    }

    void Marked(int marked) override { RemovalProgress().Done.store(marked, std::memory_order_relaxed); }

private:
    TFastBoard &Board;
    int Cols;
    bool Deep;
};

} // namespace

// A board the fast solver does not take (see TFastBoard::Load) goes to the
// step-by-step removal.
void TPuzzle::RemoveCircles(bool deep, TSymmetry symmetry)
{
    TFastBoard board;
    if (!board.Load(*this)) {
        reference::RemoveCircles(*this, deep, symmetry);
        return;
    }
    TRemovalProgress &progress = RemovalProgress();
    progress.Done = 0;
    progress.Total = GetRows() * GetCols();
    TFastRemovalStep step(board, GetCols(), deep);
    RemoveInRandomOrder(*this, symmetry, step);
}
