/*
 * Makes puzzles by drawing a random loop, giving it all its circles and taking circles away while
 * a test still passes. The loop, the removal and the thinning all start from the same seed. The
 * level asked for chooses the tests but is only an aim: the finished puzzle is graded, and the
 * caller must compare the report.
 */
#include "generator/graded.h"

#include "exact/loop_count.h"
#include "generator/random.h"
#include "generator/random_loop.h"
#include "generator/symmetry.h"

#include <random>
#include <utility>
#include <vector>

namespace {

// A limit of 2 is enough, as a second loop already settles the question.
bool IsUnique(const TPuzzle &puzzle) { return CountLoopsUpTo(puzzle, 2).Count == 1; }

bool PlainSolverFinishes(const TPuzzle &puzzle)
{
    // The solver works on a separate board, so the puzzle being thinned does not pick up its
    // lines.
    TPuzzle board = EmptyCopy(puzzle);
    return board.Solve(false) && board.IsSolved(false);
}

// A random loop from `seed`, stored as the solution, with every circle it
// demands.
void DrawSolvedLoop(TPuzzle &puzzle, std::uint32_t seed)
{
    // The order matters: the solution is stored and the circles are read from the lines while the
    // loop is still drawn; callers clear the lines afterwards.
    DrawRandomLoop(puzzle, seed);
    puzzle.StoreSolution();
    puzzle.SetHasSolution(true);
    puzzle.FillCircles();
}

} // namespace

void ThinCircles(TPuzzle &puzzle, TSymmetry symmetry, std::uint32_t seed,
                 const std::function<bool(const TPuzzle &)> &keep,
                 const std::function<bool(const TPuzzle &)> &done)
{
    std::vector<TGridPos> order;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            if (puzzle.Cell(r, c).GetCircle() != ckNone)
                order.push_back({r, c});
    // Our own shuffle, so that the same seed gives the same order everywhere.
    std::mt19937 random(seed);
    // The result of std::shuffle may differ between libraries, whereas the standard fixes the
    // numbers of std::mt19937.
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[random() % i]);

    for (const TGridPos &pos : order) {
        // This circle already went with the group of an earlier cell.
        if (puzzle.Cell(pos.Row, pos.Col).GetCircle() == ckNone)
            continue;
        std::vector<std::pair<TGridPos, TCircleKind>> removed;
        for (const TGridPos &cell : SymmetryGroup(puzzle.GetRows(), puzzle.GetCols(), pos.Row, pos.Col, symmetry)) {
            const TCircleKind circle = puzzle.Cell(cell.Row, cell.Col).GetCircle();
            // Only circles really taken are noted, so putting a group back cannot add one.
            if (circle == ckNone)
                continue;
            removed.push_back({cell, circle});
            puzzle.Cell(cell.Row, cell.Col).SetCircle(ckNone);
        }
        if (!keep(puzzle)) {
            for (const auto &[cell, circle] : removed)
                puzzle.Cell(cell.Row, cell.Col).SetCircle(circle);
        } else if (done && done(puzzle)) {
            return;
        }
    }
}

void MakeRemovalPuzzle(TPuzzle &puzzle, std::uint32_t seed, bool deep, TSymmetry symmetry,
                       TRemovalProgress *progress)
{
    DrawSolvedLoop(puzzle, seed);
    TRandom random(seed);
    puzzle.RemoveCircles(deep, symmetry, random, progress);
}

TLevelReport MakeLevelPuzzle(TPuzzle &puzzle, std::uint32_t seed, TLevel level, bool deep, TSymmetry symmetry,
                             TRemovalProgress *progress)
{
    if (level == lvEasy) {
        DrawSolvedLoop(puzzle, seed);
        puzzle.ClearLines();
        ThinCircles(puzzle, symmetry, seed, RingRulesFinish);
    } else {
        // The deep removal is for hard and expert only; medium ignores the request.
        MakeRemovalPuzzle(puzzle, seed, deep && level != lvMedium, symmetry, progress);
        puzzle.ClearLines();
        // A hard puzzle has to defeat the plain solver. If it already does, no more circles go;
        // otherwise thinning ends at the first kept removal that defeats it.
        if (level == lvHard && PlainSolverFinishes(puzzle))
            ThinCircles(puzzle, symmetry, seed, IsUnique, [](const TPuzzle &p) { return !PlainSolverFinishes(p); });
        else if (level == lvExpert)
            ThinCircles(puzzle, symmetry, seed, IsUnique);
    }
    puzzle.ClearLines();
    return GradeLevel(puzzle);
}
