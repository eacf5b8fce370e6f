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
// circles. The puzzle ends up as if it got the solver's sides back and ran
// the solved test after every removal: that test sets every cell's tint
// from the sides it is given, so only the last write-back shows. A failed
// removal is judged on the board alone and its write-back saved for Finished;
// a kept one is written back at once, as the drawing of its cells shows the
// sides and tints, unless the puzzle already holds the same sides from the
// last kept one: the loop passed the test then with more circles, so it
// passes now and no tint changes.
class TFastRemovalStep : public TRemovalStep {
public:
    TFastRemovalStep(TFastBoard &board, int cols, bool deep) : Board(board), Cols(cols), Deep(deep) {}

    bool StillUnique(TPuzzle &puzzle, const std::vector<TGridPos> &group) override
    {
        if (Deep) {
            Board.Clear();
            bool tried = false;
            Board.DeepSolve(tried);
        } else {
            Changed.clear();
            for (const TGridPos &pos : group)
                Changed.push_back(pos.Row * Cols + pos.Col);
            Board.SolveAgain(Changed);
        }
        if (!Passed.empty() && Passed == Board.Edges()) {
            Kept();
            return true;
        }
        if (!Board.IsSolvedLoop()) {
            LastFailed = group;
            return false;
        }
        LastFailed.clear();
        Board.Store(puzzle);
        const bool solved = puzzle.IsSolved(false);
        if (solved) {
            Passed = Board.Edges();
            Kept();
        } else
            Passed.clear();
        return solved;
    }

    void CircleSet(TGridPos pos, TCircleKind circle) override
    {
        Board.SetCircle(pos.Row * Cols + pos.Col, circle);
    }

    void Marked(int marked) override { RemovalProgress().Done.store(marked, std::memory_order_relaxed); }

    // Makes the write-back of the last removal when it failed, with its
    // circles away as they were then.
    void Finished(TPuzzle &puzzle) override
    {
        if (LastFailed.empty())
            return;
        std::vector<TCircleKind> saved;
        for (const TGridPos &pos : LastFailed)
            saved.push_back(puzzle.Cell(pos.Row, pos.Col).GetCircle());
        for (const TGridPos &pos : LastFailed)
            puzzle.Cell(pos.Row, pos.Col).SetCircle(ckNone);
        Board.Store(puzzle);
        puzzle.IsSolved(false);
        for (std::size_t i = 0; i < LastFailed.size(); ++i)
            puzzle.Cell(LastFailed[i].Row, LastFailed[i].Col).SetCircle(saved[i]);
    }

private:
    // The circles stay as they are now: the next plain solve picks this one up.
    void Kept()
    {
        LastFailed.clear();
        if (!Deep)
            Board.KeepSolve();
    }

    TFastBoard &Board;
    int Cols;
    bool Deep;
    std::vector<int> Changed; // the cells of the group being removed
    std::vector<TGridPos> LastFailed; // the group of the last removal, when it failed
    // The sides of the last kept removal that passed the puzzle's own test;
    // empty when the last test failed.
    std::vector<std::int8_t> Passed;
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
