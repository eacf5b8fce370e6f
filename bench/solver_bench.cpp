// Median times of the solver and the circle removal on generated puzzles,
// each made from a random loop with a fixed seed.
//   solver_bench [--runs N] [--quick]
// Rows marked slow (their puzzles take minutes to generate with a slow
// solver) run once; --quick leaves them out.

#include "generator/random.h"
#include "generator/random_loop.h"
#include "model/puzzle.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The first two kinds report how many boards ended up solved, the two removals the average number
// of circles left.
enum class TOperation { Solve, DeepSolve, Removal, DeepRemoval };

// Side is the edge of a square board, so 14 stands for 14x14.
struct TRow {
    TOperation Operation;
    int Side;
    bool Slow;
};

const char *Name(TOperation operation)
{
    switch (operation) {
    case TOperation::Solve: return "Solve";
    case TOperation::DeepSolve: return "DeepSolve";
    case TOperation::Removal: return "RemoveCircles";
    case TOperation::DeepRemoval: return "RemoveCircles deep";
    }
    // Each case returns, so only a value outside the enumeration gets here.
    return "";
}

// The steady clock never goes backwards, so a change of the system time during the work cannot
// distort the difference.
double Milliseconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}


// Circles of a random loop: every cell's, or what a removal pass left.
void FilledBoard(TPuzzle &puzzle, int side, std::uint32_t seed)
{
    puzzle.SetSize(side, side);
    DrawRandomLoop(puzzle, seed);
    // The circles follow from the drawn loop, so they have to be filled in before ClearLines takes
    // the lines away.
    puzzle.FillCircles();
    puzzle.ClearLines();
}

// Puzzles are generated once per size, seed and removal kind.
class TPuzzleStore {
public:
    // The reference stays valid while later calls add puzzles, because std::map never moves its
    // elements. The caller copies the puzzle before solving it, which keeps the stored one as
    // generated.
    const TPuzzle &Get(int side, std::uint32_t seed, bool deep)
    {
        const auto key = std::make_tuple(side, seed, deep);
        auto found = Puzzles.find(key);
        if (found != Puzzles.end())
            return found->second;
        TPuzzle &puzzle = Puzzles[key];
        FilledBoard(puzzle, side, seed);
        // Seeded with the same number as the loop, so the three parts of the key are all that
        // tells one puzzle from another.
        TRandom random(seed);
        puzzle.RemoveCircles(deep, smNone, random);
        return puzzle;
    }

private:
    std::map<std::tuple<int, std::uint32_t, bool>, TPuzzle> Puzzles;
};

} // namespace

int main(int argc, char **argv)
{
    int runs = 3;
    bool quick = false;
    // A --runs without a number after it falls through to the usage message. Text that atoi reads
    // as 0 is raised to 1, so there is at least one timing to take a median of.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--quick"))
            quick = true;
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--quick]\n", argv[0]);
            return 2;
        }
    }

    const std::vector<TRow> rows = {
        {TOperation::Solve, 6, false},        {TOperation::Solve, 10, false},
        {TOperation::Solve, 14, false},       {TOperation::Solve, 20, true},
        {TOperation::Solve, 30, true},        {TOperation::DeepSolve, 6, false},
        {TOperation::DeepSolve, 10, true},    {TOperation::Removal, 6, false},
        {TOperation::Removal, 10, false},     {TOperation::Removal, 14, false},
        {TOperation::DeepRemoval, 6, false},
    };

    std::printf("Solve and DeepSolve run from all sides undecided on puzzles made by a plain\n"
                "(Solve) or deep (DeepSolve) removal; removals start from a fully filled board.\n\n");
    std::printf("%-19s %6s %5s %12s %12s %12s  %s\n", "operation", "board", "runs", "median ms", "min ms",
                "max ms", "outcome");
    TPuzzleStore store;
    for (const TRow &row : rows) {
        if (quick && row.Slow)
            continue;
        std::vector<double> times;
        int solved = 0, circles = 0;
        const int count = row.Slow ? 1 : runs;
        for (int run = 0; run < count; ++run) {
            // Three runs use the seeds 1000, 1001 and 1002, the same in each row, so the spread
            // between min and max comes from different boards as well as from timing noise.
            const std::uint32_t seed = 1000 + run;
            TPuzzle puzzle;
            // The lambdas hold references to this iteration's puzzle and so must run before the
            // iteration ends.
            std::function<void()> work;
            switch (row.Operation) {
            case TOperation::Solve:
                puzzle = store.Get(row.Side, seed, false);
                work = [&] { puzzle.Solve(false); };
                break;
            case TOperation::DeepSolve:
                puzzle = store.Get(row.Side, seed, true);
                work = [&] { puzzle.DeepSolve(); };
                break;
            case TOperation::Removal:
            case TOperation::DeepRemoval:
                // Removals need a board with its full set of circles, which the store's thinned
                // puzzles no longer have.
                FilledBoard(puzzle, row.Side, seed);
                work = [&puzzle, &row, seed] {
                    TRandom random(seed);
                    puzzle.RemoveCircles(row.Operation == TOperation::DeepRemoval, smNone, random);
                };
                break;
            }
            // Comes after the switch and before the clock starts, so that solving begins without
            // lines and the clearing is not timed.
            puzzle.ClearLines();
            times.push_back(Milliseconds(work));
            solved += puzzle.IsSolved(false);
            circles += puzzle.CircleCount();
        }
        // Sorting puts the minimum first and the maximum last. The median is at count / 2: the
        // second of 3 times, or the upper of the middle two when the count is even.
        std::sort(times.begin(), times.end());
        const bool solving = row.Operation == TOperation::Solve || row.Operation == TOperation::DeepSolve;
        const std::string board = std::to_string(row.Side) + "x" + std::to_string(row.Side);
        // The average is cut to a whole number: 62 circles over 3 runs print as 20.
        const std::string outcome = solving ? std::to_string(solved) + "/" + std::to_string(count) + " solved"
                                            : std::to_string(circles / count) + " circles left";
        std::printf("%-19s %6s %5d %12.2f %12.2f %12.2f  %s\n", Name(row.Operation), board.c_str(), count,
                    times[count / 2], times.front(), times.back(), outcome.c_str());
        // Shows each finished row at once, even if the next one takes long.
        std::fflush(stdout);
    }
    return 0;
}
