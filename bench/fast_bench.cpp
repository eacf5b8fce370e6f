// The product's solver against the step-by-step one (namespace reference),
// side by side in one run on the same generated boards.
//   fast_bench [--runs N]        the whole table
//   fast_bench --generate SIDE   only make one SIDE x SIDE puzzle, for
//                                measuring time and memory from outside
// A reference run that would take over a minute is not made; its time is
// estimated as (number of solver runs) x (one solve of the finished
// puzzle) and marked "est".

#include "generator/random.h"
#include "generator/random_loop.h"
#include "generator/reference_removal.h"
#include "reference/reference.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kReferenceLimitMs = 60000;

double Milliseconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Median of `runs` timings, each on a fresh copy of the board.
double MedianMs(const TPuzzle &board, int runs, const std::function<void(TPuzzle &)> &work, TPuzzle &result)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        result = board;
        times.push_back(Milliseconds([&] { work(result); }));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::string Circles(const TPuzzle &puzzle)
{
    std::string text;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            text += static_cast<char>('0' + puzzle.Cell(r, c).GetCircle());
    return text;
}

std::string Sides(const TPuzzle &puzzle)
{
    std::string text;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            for (int side = 0; side < 4; ++side)
                text += static_cast<char>('0' + puzzle.Cell(r, c).GetSide(side));
    return text + Circles(puzzle);
}

// A loop through every cell with the circle its shape demands in each cell.
TPuzzle FullBoard(int side, std::uint32_t seed)
{
    TPuzzle puzzle;
    puzzle.SetSize(side, side);
    DrawRandomLoop(puzzle, seed);
    puzzle.FillCircles();
    puzzle.ClearLines();
    return puzzle;
}

TPuzzle Generated(int side, std::uint32_t seed, bool deep)
{
    TPuzzle puzzle = FullBoard(side, seed);
    TRandom random(seed);
    puzzle.RemoveCircles(deep, smNone, random);
    return puzzle;
}

void PrintRow(const char *operation, int side, double reference, bool estimated, double fast, const char *note)
{
    const std::string board = std::to_string(side) + "x" + std::to_string(side);
    std::printf("%-22s %6s %12.2f%-4s %10.3f %9.0fx  %s\n", operation, board.c_str(), reference,
                estimated ? " est" : "", fast, reference / fast, note);
    std::fflush(stdout);
}

// Times one operation on copies of the same board with both solvers.
void Compare(const char *operation, const TPuzzle &board, int runs, const std::function<void(TPuzzle &)> &fast,
             const std::function<void(TPuzzle &)> &reference, double estimateMs)
{
    TPuzzle quick, slow;
    const double fastMs = MedianMs(board, runs, fast, quick);
    if (estimateMs > kReferenceLimitMs) {
        PrintRow(operation, board.GetRows(), estimateMs, true, fastMs, "reference not run");
        return;
    }
    const int referenceRuns = estimateMs * runs > kReferenceLimitMs ? 1 : runs;
    const double referenceMs = MedianMs(board, referenceRuns, reference, slow);
    PrintRow(operation, board.GetRows(), referenceMs, false, fastMs, Sides(quick) == Sides(slow) ? "same result" : "DIFFERENT");
}

double ReferenceSolveMs(const TPuzzle &puzzle)
{
    TPuzzle copy;
    return MedianMs(puzzle, 1, [](TPuzzle &p) { reference::Solve(p, false); }, copy);
}

void Table(int runs)
{
    std::printf("%-22s %6s %16s %10s %10s\n", "operation", "board", "reference ms", "fast ms", "ratio");
    const auto fastSolve = [](TPuzzle &p) { p.Solve(false); };
    const auto referenceSolve = [](TPuzzle &p) { reference::Solve(p, false); };
    for (int side : {10, 20, 30})
        Compare("Solve", Generated(side, 100 + side, false), runs, fastSolve, referenceSolve, 0);

    const auto fastDeep = [](TPuzzle &p) { p.DeepSolve(); };
    const auto referenceDeep = [](TPuzzle &p) { reference::DeepSolve(p); };
    for (int side : {10, 14})
        Compare("DeepSolve", Generated(side, 200 + side, true), runs, fastDeep, referenceDeep, 0);

    for (int side : {10, 20, 30}) {
        const std::uint32_t seed = 300 + side;
        const TPuzzle full = FullBoard(side, seed);
        // Every cell is tried once, each with a plain solve.
        const double estimate = side * side * ReferenceSolveMs(Generated(side, seed, false));
        Compare("RemoveCircles plain", full, side == 10 ? runs : 1,
                [seed](TPuzzle &p) { TRandom random(seed); p.RemoveCircles(false, smNone, random); },
                [seed](TPuzzle &p) { TRandom random(seed); reference::RemoveCircles(p, false, smNone, random); },
                estimate);
    }
    for (int side : {8, 10}) {
        const std::uint32_t seed = 400 + side;
        Compare("RemoveCircles deep", FullBoard(side, seed), 1,
                [seed](TPuzzle &p) { TRandom random(seed); p.RemoveCircles(true, smNone, random); },
                [seed](TPuzzle &p) { TRandom random(seed); reference::RemoveCircles(p, true, smNone, random); }, 0);
    }

    // The whole generation, as the command line tool makes a puzzle.
    for (int side : {10, 20, 30}) {
        const double ms = Milliseconds([side] { Generated(side, 500 + side, false); });
        std::printf("generate plain %dx%d: %.1f ms (random loop, circle fill, removal)\n", side, side, ms);
    }
    const double deepMs = Milliseconds([] { Generated(10, 510, true); });
    std::printf("generate deep 10x10: %.1f ms\n", deepMs);
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 5;
    if (argc == 3 && !std::strcmp(argv[1], "--runs")) {
        runs = std::max(1, std::atoi(argv[2]));
    } else if (argc == 3 && !std::strcmp(argv[1], "--generate")) {
        const int side = std::atoi(argv[2]);
        const double ms = Milliseconds([side] { Generated(side, 42, false); });
        std::printf("generated %dx%d in %.1f ms\n", side, side, ms);
        return 0;
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--runs N | --generate SIDE]\n", argv[0]);
        return 2;
    }
    Table(runs);
    return 0;
}
