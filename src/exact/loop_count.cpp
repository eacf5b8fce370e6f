#include "exact/loop_count.h"

#include "exact/frontier_count.h"

#include <algorithm>
#include <chrono>
#include <climits>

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
    return control.Stop && control.Stop();
}

TFrontierCount SweepFrontier(const TPuzzle &puzzle, std::uint64_t cap, const TCountControl &control,
                             std::uint64_t maxWork = 0)
{
    TFrontierControl frontier;
    frontier.Stop = control.Stop;
    frontier.Cell = control.Swept;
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

} // namespace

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
