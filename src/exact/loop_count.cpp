#include "exact/loop_count.h"

#include "exact/frontier_count.h"
#include "platform/stop.h"
#include "propagation/fast_board.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>

namespace {

// Up to this width the frontier's states stay few enough (about 10,000 on
// an empty 12 x 12 board) that it answers any count on such a board in
// well under a second per hundred rows.
constexpr int kNarrowWidth = 12;

// How many states (summed over the cells) the frontier may visit first on a
// narrow board, about a tenth of a second: sparse boards with several loops
// pass it, and the enumeration finds a few loops of those at once.
constexpr std::uint64_t kNarrowWork = std::uint64_t{1} << 20;
// On a board too wide for a quick sweep, how long the enumeration may try
// to find every loop before the frontier takes over.
constexpr auto kWideTry = std::chrono::milliseconds(200);

int WidthOf(const TPuzzle &puzzle)
{
    return std::min(puzzle.GetRows(), puzzle.GetCols());
}

// The caller's control, with the enumeration also stopping after `budget`.
TCountControl Within(const TCountControl &control, std::chrono::milliseconds budget)
{
    TCountControl limited = control;
    const auto deadline = std::chrono::steady_clock::now() + budget;
    limited.Stop = [&control, deadline] {
        return (control.Stop && control.Stop()) || std::chrono::steady_clock::now() >= deadline;
    };
    return limited;
}

bool AskedToStop(const TCountControl &control)
{
    return (control.Stop && control.Stop()) || StopAsked();
}

TFrontierCount SweepFrontier(const TPuzzle &puzzle, std::uint64_t cap, const TCountControl &control,
                             std::uint64_t maxWork = 0)
{
    TFrontierControl frontier;
    frontier.Stop = control.Stop;
    frontier.Cell = control.Swept;
    frontier.MaxBytes = control.MaxFrontierBytes;
    frontier.MaxWork = maxWork;
    return CountByFrontier(CirclesOf(puzzle), cap, frontier);
}

TLoopCount FromFrontier(const TFrontierCount &swept)
{
    TLoopCount count;
    count.Count = static_cast<int>(swept.Capped);
    count.Stopped = swept.Stopped;
    return count;
}

// What deep solving decides from the circles alone.
struct TDeduction {
    TPuzzle Board;      // every side it decided
    bool Whole = false; // one loop through every cell
};

// Nothing when the solver meets a contradiction (no loop fits, which the
// count then tells as it always has) or a stop.
std::optional<TDeduction> DeduceFromCircles(const TPuzzle &puzzle, const TCountControl &control)
{
    TDeduction deduced{puzzle};
    deduced.Board.ClearLines();
    TFastBoard fast;
    if (!fast.Load(deduced.Board))
        return std::nullopt;
    try {
        std::optional<TStopScope> scope;
        if (control.Stop)
            scope.emplace(control.Stop);
        if (!fast.DeepSolveToEnd())
            return std::nullopt;
    } catch (const EStopped &) {
        return std::nullopt; // the count then stops at once with its partial answer
    }
    fast.Store(deduced.Board);
    deduced.Whole = fast.IsSolvedLoop();
    return deduced;
}

} // namespace

TLoopCount CountLoopsAfterDeduction(const TPuzzle &puzzle, int limit, int keep, const TCountControl &control)
{
    const bool evenCells = puzzle.GetRows() * puzzle.GetCols() % 2 == 0;
    std::optional<TDeduction> deduced;
    if (evenCells && limit >= 1)
        deduced = DeduceFromCircles(puzzle, control);
    if (!deduced)
        return CountLoops(puzzle, limit, keep, control);
    if (!deduced->Whole)
        return CountLoopsWithin(deduced->Board, limit, keep, control);
    TLoopCount only;
    only.Count = 1;
    if (keep > 0) {
        deduced->Board.StoreSolution();
        only.Loops.push_back(deduced->Board.GetSolution());
    }
    if (control.Found)
        control.Found(1);
    return only;
}

TLoopCount CountLoopsUpTo(const TPuzzle &puzzle, int limit, const TCountControl &control)
{
    const int width = WidthOf(puzzle);
    if (width > kMaxFrontierWidth)
        return CountLoops(puzzle, limit, 0, control);
    if (width > kNarrowWidth) {
        TLoopCount enumerated = CountLoops(puzzle, limit, 0, control);
        if (enumerated.Stopped != csMemory)
            return enumerated;
        const TFrontierCount swept = SweepFrontier(puzzle, limit, control);
        return swept.Stopped == csNone ? FromFrontier(swept) : enumerated;
    }
    const TFrontierCount swept = SweepFrontier(puzzle, limit, control, kNarrowWork);
    if (swept.Stopped == csNone || swept.Stopped == csAsked)
        return FromFrontier(swept);
    return CountLoops(puzzle, limit, 0, control);
}

TAllLoops CountAllLoops(const TPuzzle &puzzle, const TCountControl &control)
{
    const int width = WidthOf(puzzle);
    int found = 0; // by the enumeration's first try
    if (width <= kMaxFrontierWidth) {
        if (width > kNarrowWidth) {
            const TLoopCount tried = CountLoops(puzzle, INT_MAX, 0, Within(control, kWideTry));
            if (tried.Stopped == csNone || AskedToStop(control))
                return {tried.Stopped, std::to_string(tried.Count), false};
            found = tried.Count;
        }
        const TFrontierCount swept = SweepFrontier(puzzle, 0, control);
        if (swept.Stopped == csNone)
            return {csNone, swept.Exact, false};
        if (swept.Stopped == csAsked)
            return {csAsked, std::to_string(found), false};
    }
    const TLoopCount enumerated = CountLoops(puzzle, INT_MAX, 0, control);
    return {enumerated.Stopped, std::to_string(enumerated.Count), true};
}
