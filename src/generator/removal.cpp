#include "generator/removal.h"

#include "generator/reference_removal.h"
#include "generator/removal_order.h"
#include "generator/removal_progress.h"
#include "propagation/fast_board.h"
#include "propagation/loop_closure.h"

#include <algorithm>
#include <memory>

namespace {

// Each removal is tested on one reused TFastBoard that follows the puzzle's
// circles. The puzzle ends up as if it got the solver's sides back and ran
// the solved test after every removal: that test sets every cell's tint
// from the sides it is given, so only the last write-back shows. A failed
// removal is judged on the board alone, and Finished makes the write-back
// of the last one; a kept one is written back at once, as the drawing of
// its cells shows the sides and tints, unless the puzzle already holds the
// same sides from the last kept one: the loop passed the test then with
// more circles, so it passes now and no tint changes.
//
// Deep removal also keeps the loop of its first kept removal. It fits every
// later set of circles, as circles only go away or come back, so the deep
// solver need not try its values (see TFastBoard::SetKnownLoop).
//
// Once the loop is known, the deep solve of a removal that the plain solve
// does not settle pauses after a few trials (QuickTrials), and the board
// as it stands is deep solved in a window around the circles taken away,
// every side beyond it as the loop has it: deep solving from those extra
// decisions ends with at least the sides it would decide without them, so
// a side left open there is left open by the full deep solve, which that
// removal then spares. When the window's solve decides every side, the
// paused solve goes on to the verdict. (A SAT search for a second loop near
// the circles, asked before the window, spared less than it cost.)
//
// Plain removal from circles whose plain solve gives the loop keeps that
// solve's end up to date instead (TLoopClosure): every later solve ends as
// a part of it, so a removal passes exactly when the part is all of it, and
// the board keeps the loop.
class TFastRemovalStep : public TRemovalStep {
public:
    TFastRemovalStep(TFastBoard &board, const TPuzzle &puzzle, bool deep, const TDeepShortcuts &shortcuts,
                     TRemovalProgress *progress)
        : Board(board), Rows(puzzle.GetRows()), Cols(puzzle.GetCols()), Deep(deep), Shortcuts(shortcuts),
          Progress(progress)
    {
        if (!Deep)
            StartClosure(puzzle);
    }

    bool StillUnique(TPuzzle &puzzle, const std::vector<TGridPos> &group) override
    {
        LastFailed = group;
        if (!SolveWithout(group))
            return false;
        if (!Passed.empty() && Passed == Board.Edges()) {
            LastFailed.clear();
            return true;
        }
        if (!Board.IsSolvedLoop())
            return false;
        LastFailed.clear();
        Board.Store(puzzle);
        const bool solved = puzzle.IsSolved(false);
        if (solved) {
            Passed = Board.Edges();
        } else
            Passed.clear();
        if (solved && Deep && !Board.KnowsLoop())
            Board.SetKnownLoop(Board.Edges());
        return solved;
    }

    void CircleSet(TGridPos pos, TCircleKind circle) override
    {
        Board.SetCircle(pos.Row * Cols + pos.Col, circle);
        if (Closure)
            Closure->SetCircle(pos.Row * Cols + pos.Col, circle);
    }

    void Marked(int marked) override
    {
        if (Progress)
            Progress->Done.store(marked, std::memory_order_relaxed);
    }

    // Makes the write-back of the last removal when it failed, with its
    // circles away as they were then.
    void Finished(TPuzzle &puzzle) override
    {
        if (LastFailed.empty())
            return;
        std::vector<TCircleKind> saved;
        for (const TGridPos &pos : LastFailed)
            saved.push_back(puzzle.Cell(pos.Row, pos.Col).GetCircle());
        for (const TGridPos &pos : LastFailed) {
            puzzle.Cell(pos.Row, pos.Col).SetCircle(ckNone);
            CircleSet(pos, ckNone);
        }
        SolveFromCircles();
        Board.Store(puzzle);
        puzzle.IsSolved(false);
        for (std::size_t i = 0; i < LastFailed.size(); ++i) {
            puzzle.Cell(LastFailed[i].Row, LastFailed[i].Col).SetCircle(saved[i]);
            CircleSet(LastFailed[i], saved[i]);
        }
    }

private:
    void StartClosure(const TPuzzle &puzzle)
    {
        Board.Clear();
        if (!Board.Solve() || !Board.IsSolvedLoop())
            return;
        const int cells = puzzle.GetRows() * Cols;
        std::vector<TCircleKind> circles(cells);
        std::vector<TSideMask> loop(cells);
        for (int cell = 0; cell < cells; ++cell) {
            circles[cell] = puzzle.Cell(cell / Cols, cell % Cols).GetCircle();
            loop[cell] = Board.LineSides(cell);
        }
        Closure = std::make_unique<TLoopClosure>();
        if (!Closure->Start(puzzle.GetRows(), Cols, circles, loop))
            Closure.reset();
    }

    // The board solved from its circles alone, as this removal's solver does.
    void SolveFromCircles()
    {
        Board.Clear();
        bool tried = false;
        if (Deep)
            Board.DeepSolve(tried);
        else
            Board.Solve();
    }

    // The board solved from its circles, the group's just taken away; or
    // false when some side surely stays open (the board then left part
    // way). Plain removal with a closure asks it instead, false also when
    // the solve leaves sides open; the board keeps the loop. Deep solving
    // starts with a plain solve and ends there when that already gives the
    // loop.
    bool SolveWithout(const std::vector<TGridPos> &group)
    {
        Changed.clear();
        for (const TGridPos &pos : group)
            Changed.push_back(pos.Row * Cols + pos.Col);
        if (!Deep) {
            if (Closure)
                return Closure->StillDecided(Changed);
            Board.Clear();
            Board.Solve();
            return true;
        }
        Board.Clear();
        if (!Board.KnowsLoop()) {
            Board.DeepSolveToEnd();
            return true;
        }
        // From the plain solve's fixed point the deep solve's own opening
        // solve changes nothing, so it goes on from there. Only its end
        // counts here.
        if (!Board.Solve() || Board.IsSolvedLoop() ||
            Board.DeepSolveToEnd(Shortcuts.QuickTrials) != TFastBoard::TDeepEnd::Paused)
            return true;
        if (Shortcuts.WindowReach > 0) {
            Board.SaveBoard();
            if (Board.LoopBeyondLeavesSidesOpen(WindowAroundChanged()))
                return false;
            Board.RestoreBoard();
        }
        Board.DeepSolveOn();
        return true;
    }

    const std::vector<char> &WindowAroundChanged()
    {
        const int reach = Shortcuts.WindowReach;
        Window.assign(Rows * Cols, 0);
        for (int cell : Changed) {
            const int row = cell / Cols, col = cell % Cols;
            for (int r = std::max(0, row - reach); r <= std::min(Rows - 1, row + reach); ++r)
                std::fill(Window.begin() + r * Cols + std::max(0, col - reach),
                          Window.begin() + r * Cols + std::min(Cols - 1, col + reach) + 1, 1);
        }
        return Window;
    }

    TFastBoard &Board;
    int Rows;
    int Cols;
    bool Deep;
    TDeepShortcuts Shortcuts;
    TRemovalProgress *Progress;
    std::vector<int> Changed; // the cells of the group being removed
    std::vector<TGridPos> LastFailed; // the group of the last removal, when it failed
    // The sides of the last kept removal that passed the puzzle's own test;
    // empty when the last test failed.
    std::vector<std::int8_t> Passed;
    std::unique_ptr<TLoopClosure> Closure; // plain removal from a solved start
    std::vector<char> Window; // per cell, whether it lies in the window of the group removed
};

} // namespace

// A board the fast solver does not take (see TFastBoard::Load) goes to the
// step-by-step removal.
void RemoveCirclesWith(TPuzzle &puzzle, bool deep, TSymmetry symmetry, TRandom &random,
                       const TDeepShortcuts &shortcuts, TRemovalProgress *progress)
{
    TFastBoard board;
    if (!board.Load(puzzle)) {
        reference::RemoveCircles(puzzle, deep, symmetry, random);
        return;
    }
    board.KeepTrials(shortcuts.KeepTrials);
    if (progress) {
        progress->Done = 0;
        progress->Total = puzzle.GetRows() * puzzle.GetCols();
    }
    TFastRemovalStep step(board, puzzle, deep, shortcuts, progress);
    RemoveInRandomOrder(puzzle, symmetry, step, random);
}

void TPuzzle::RemoveCircles(bool deep, TSymmetry symmetry, TRandom &random, TRemovalProgress *progress)
{
    RemoveCirclesWith(*this, deep, symmetry, random, TDeepShortcuts{}, progress);
}

void TPuzzle::RemoveCircles(bool deep, TSymmetry symmetry)
{
    TRandom random = TRandom::FromClock();
    RemoveCircles(deep, symmetry, random);
}
