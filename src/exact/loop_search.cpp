// The loop count of a build without a SAT solver (the browser's). The
// solvers decide only what every loop that fits holds, so where they finish
// the loop from the circles alone it is the only one. Otherwise the frontier
// sweep counts, and a search by the solvers with one side tried both ways at
// a time finds the loops to keep. Where one loop fits, that loop is the one
// any search finds, so every answer is the native one.

#include "exact/exact_solver.h"
#include "exact/frontier_count.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The browser's memory is smaller than a desktop's: past this the sweep
// stops and the search counts instead.
constexpr std::size_t kSweepBytes = std::size_t{256} << 20;

// Boards a first, short search may visit before the frontier sweep is asked.
constexpr long kQuickBoards = 400;

struct TOpenSide {
    int Row;
    int Col;
    TSide Side;
};

std::optional<TOpenSide> FirstOpenSide(const TPuzzle &board)
{
    for (int r = 0; r < board.GetRows(); ++r)
        for (int c = 0; c < board.GetCols(); ++c) {
            const TCell &cell = board.Cell(r, c);
            if (c + 1 < board.GetCols() && cell.GetSide(sdRight) == lsUnknown)
                return TOpenSide{r, c, sdRight};
            if (r + 1 < board.GetRows() && cell.GetSide(sdBottom) == lsUnknown)
                return TOpenSide{r, c, sdBottom};
        }
    return std::nullopt;
}

// The plain solver, then where it leaves sides open the deep one; false on
// a contradiction.
bool SolveDeep(TPuzzle &board)
{
    if (!board.Solve(false))
        return false;
    return board.IsSolved(false) || board.DeepSolve();
}

// Depth-first: the plain solver decides what follows, then the first open
// side is tried as a line and as none. Ends once `limit` loops are found,
// or, with a budget, after that many boards without an answer.
class TLoopSearch {
public:
    TLoopSearch(int limit, int keep, const TCountControl &control, long budget = 0)
        : Limit(limit), Keep(keep), Budget(budget), Control(control)
    {
    }

    // Whether the search ended with its answer (not stopped, not over budget).
    bool Run(const TPuzzle &board)
    {
        Visit(board);
        return Result.Stopped == csNone && !OverBudget;
    }

    TLoopCount Result;

private:
    void Visit(TPuzzle board)
    {
        if (Result.Count >= Limit || Result.Stopped != csNone || OverBudget)
            return;
        if (Control.Stop && Control.Stop()) {
            Result.Stopped = csAsked;
            return;
        }
        if (Budget > 0 && ++Visited > Budget) {
            OverBudget = true;
            return;
        }
        if (!board.Solve(false))
            return;
        if (board.IsSolved(false)) {
            Found(board);
            return;
        }
        const std::optional<TOpenSide> open = FirstOpenSide(board);
        if (!open)
            return;
        for (const TLineState state : {lsLine, lsNone}) {
            TPuzzle trial = board;
            trial.SetEdge(open->Row, open->Col, open->Side, state);
            Visit(std::move(trial));
        }
    }

    void Found(TPuzzle &board)
    {
        ++Result.Count;
        if (static_cast<int>(Result.Loops.size()) < Keep) {
            board.StoreSolution();
            Result.Loops.push_back(board.GetSolution());
        }
        if (Control.Found)
            Control.Found(Result.Count);
    }

    int Limit;
    int Keep;
    long Budget;
    long Visited = 0;
    bool OverBudget = false;
    const TCountControl &Control;
};

TPuzzle LinesCleared(const TPuzzle &puzzle)
{
    TPuzzle board = puzzle;
    board.ClearLines();
    return board;
}

} // namespace

TLoopCount CountLoops(const TPuzzle &puzzle, int limit, int keep)
{
    return CountLoops(puzzle, limit, keep, TCountControl{});
}

TLoopCount CountLoops(const TPuzzle &puzzle, int limit, int keep, const TCountControl &control)
{
    limit = std::max(limit, 1);
    TPuzzle alone = LinesCleared(puzzle);
    if (SolveDeep(alone) && alone.IsSolved(false)) {
        TLoopCount one{1, {}, csNone};
        if (keep > 0) {
            alone.StoreSolution();
            one.Loops.push_back(alone.GetSolution());
        }
        if (control.Found)
            control.Found(1);
        return one;
    }
    // Where loops are few and differ little, a short search answers; the
    // frontier proves the rest where it fits in memory, else the search goes on.
    TLoopSearch quick(limit, keep, control, kQuickBoards);
    if (quick.Run(alone) || quick.Result.Stopped == csAsked)
        return quick.Result;
    TFrontierControl frontier;
    frontier.Stop = control.Stop;
    frontier.Cell = control.Swept;
    frontier.MaxBytes = kSweepBytes;
    const TFrontierCount swept = CountByFrontier(CirclesOf(puzzle), static_cast<std::uint64_t>(limit), frontier);
    if (swept.Stopped == csAsked)
        return TLoopCount{0, {}, csAsked};
    if (swept.Stopped == csNone) {
        const int count = static_cast<int>(std::min<std::uint64_t>(swept.Capped, static_cast<std::uint64_t>(limit)));
        const int wanted = std::min(keep, count);
        if (wanted == 0)
            return TLoopCount{count, {}, csNone};
        TLoopSearch search(wanted, wanted, control);
        search.Run(alone);
        search.Result.Count = search.Result.Stopped == csNone ? count : search.Result.Count;
        return search.Result;
    }
    TLoopSearch search(limit, keep, control);
    search.Run(alone);
    return search.Result;
}

// The facts are sides that every loop of the circles keeps, so the loops
// are those of the circles alone, which the search above starts from by its
// own deep solve.
TLoopCount CountLoopsWithin(const TPuzzle &facts, int limit, int keep, const TCountControl &control)
{
    return CountLoops(facts, limit, keep, control);
}
