// The loop count of a build without a SAT solver (the browser's): the
// frontier sweep counts, and a search by the plain solver with one side
// tried both ways at a time finds the loops to keep. Where one loop fits,
// that loop is the one any search finds, so every answer is the native one.

#include "solver/exact_solver.h"
#include "solver/frontier_count.h"
#include "solver/nearby_loop.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The browser's memory is smaller than a desktop's: past this the sweep
// stops and the search counts instead.
constexpr std::size_t kSweepBytes = std::size_t{256} << 20;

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

// Depth-first: the plain solver decides what follows, then the first open
// side is tried as a line and as none. Ends once `limit` loops are found.
class TLoopSearch {
public:
    TLoopSearch(int limit, int keep, const TCountControl &control) : Limit(limit), Keep(keep), Control(control) {}

    void Run(TPuzzle board)
    {
        if (Result.Count >= Limit || Result.Stopped != csNone)
            return;
        if (Control.Stop && Control.Stop()) {
            Result.Stopped = csAsked;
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
            Run(std::move(trial));
        }
    }

    TLoopCount Result;

private:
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
        search.Run(LinesCleared(puzzle));
        search.Result.Count = search.Result.Stopped == csNone ? count : search.Result.Count;
        return search.Result;
    }
    TLoopSearch search(limit, keep, control);
    search.Run(LinesCleared(puzzle));
    return search.Result;
}

// Without a SAT solver there is no quick look for a nearby second loop; the
// deep solve that follows a "none found" gives the same verdict.
TNearbyLoopSearch::TNearbyLoopSearch(int rows, int cols, std::vector<TSideMask> known)
    : Rows(rows), Cols(cols), Known(std::move(known))
{
}

bool TNearbyLoopSearch::Finds(const std::vector<char> &, const std::vector<int> &, const std::vector<TSideMask> &,
                              const std::vector<TSideMask> &, int)
{
    return false;
}
