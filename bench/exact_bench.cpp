// Times the exact loop counter: finding one loop (limit 1) and proving it
// unique (limit 2), median of several runs, on puzzles of growing size:
// fully circled, thinned as far as the loop stays unique (the hardest case
// for the counter), and made by the program's generator.
#include "exact/exact_solver.h"
#include "generator/random.h"
#include "generator/random_loop.h"
#include "median_time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// A random loop through every cell with the circle its shape demands on
// every cell; with `removeCircles`, thinned by the program's generator.
void Generated(TPuzzle &puzzle, int size, bool removeCircles)
{
    puzzle.SetSize(size, size);
    DrawRandomLoop(puzzle, 1);
    puzzle.FillCircles();
    if (removeCircles) {
        TRandom random(1);
        puzzle.RemoveCircles(false, smNone, random);
    }
    puzzle.ClearLines();
}

// Takes circles away in random order as long as the loop stays the only one.
int ThinWhileUnique(TPuzzle &puzzle, unsigned seed)
{
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            cells.push_back({r, c});
    std::shuffle(cells.begin(), cells.end(), std::mt19937(seed));
    int left = static_cast<int>(cells.size());
    for (auto [r, c] : cells) {
        const TCircleKind kept = puzzle.Cell(r, c).GetCircle();
        puzzle.Cell(r, c).SetCircle(ckNone);
        if (CountLoops(puzzle, 2, 0).Count == 1)
            --left;
        else
            puzzle.Cell(r, c).SetCircle(kept);
    }
    return left;
}


void Row(const char *kind, const TPuzzle &puzzle, int runs)
{
    int loops = 0;
    const double find = MedianMs(runs, [&] { CountLoops(puzzle, 1, 0); });
    const double prove = MedianMs(runs, [&] { loops = CountLoops(puzzle, 2, 0).Count; });
    std::printf("%-22s %2dx%-2d %7d %6d %12.2f %12.2f\n", kind, puzzle.GetRows(), puzzle.GetCols(), puzzle.CircleCount(), loops,
                find, prove);
}

} // namespace

int main()
{
    const int runs = 5;
    std::printf("median of %d runs, milliseconds\n", runs);
    std::printf("%-22s %-5s %7s %6s %12s %12s\n", "puzzle", "size", "circles", "loops", "find (1)", "count (2)");
    for (int size : {10, 20, 30}) {
        TPuzzle puzzle;
        Generated(puzzle, size, false);
        Row("fully circled", puzzle, runs);
        TPuzzle thinned = puzzle;
        ThinWhileUnique(thinned, 1);
        Row("thinned while unique", thinned, runs);
        Generated(puzzle, size, true);
        Row("generated", puzzle, runs);
        std::fflush(stdout);
    }
    return 0;
}
