/*
 * Searches seed after seed for a puzzle of the wanted level, and writes the command line for a set
 * of options. Impossible options are turned down before a board is made. The first puzzle graded
 * at the wanted level ends the search, but it is handed out only when its stored loop is proven to
 * be the only one.
 */
#include "game/game.h"

#include "exact/exact_solver.h"
#include "generator/graded.h"

namespace {

const char *SymmetryWord(TSymmetry symmetry)
{
    return symmetry == smHalfTurn ? "half" : symmetry == smQuarterTurn ? "quarter" : "none";
}

} // namespace

std::string RandomPuzzleProblem(const TRandomPuzzleOptions &options)
{
    // Each step of a loop goes from a dark to a light chessboard square or back, so its length is
    // even; 5 x 5 has 25 cells and can have no full loop.
    if (options.Rows * options.Cols % 2 != 0)
        return "A board of " + std::to_string(options.Rows) + " x " + std::to_string(options.Cols) +
               " has an odd number of cells, so no loop can pass through every cell.";
    if (options.Symmetry == smQuarterTurn && options.Rows != options.Cols)
        return "A quarter-turn symmetry needs a square board.";
    return {};
}

std::string GenerateCommandLine(const TRandomPuzzleOptions &options)
{
    // This writes the seed the options start from; the seed a search ended on is in the result's
    // Seed.
    return "kelvo-cli generate " + std::to_string(options.Rows) + " " + std::to_string(options.Cols) +
           " --grade " + std::to_string(options.Level) + " --symmetry " + SymmetryWord(options.Symmetry) +
           " --seed " + std::to_string(options.Seed) + (options.Deep ? " --deep" : "");
}

TRandomPuzzleResult MakeRandomPuzzle(const TRandomPuzzleOptions &options, const TRandomPuzzleControl &control)
{
    TRandomPuzzleResult result;
    result.Problem = RandomPuzzleProblem(options);
    if (!result.Problem.empty()) {
        result.Outcome = roBadOptions;
        return result;
    }
    TPuzzle puzzle;
    puzzle.SetSize(options.Rows, options.Cols);
    std::uint32_t seed = options.Seed;
    // Try and seed advance together: from seed 100, the third try uses 102.
    for (result.Tries = 1; result.Tries <= kMaxGradeTries; ++result.Tries, ++seed) {
        // On a stop, Tries already counts the try that was about to begin.
        if (control.Stop && control.Stop()) {
            result.Outcome = roStopped;
            return result;
        }
        if (control.Tried)
            control.Tried(result.Tries);
        // The board is reused for the next seed, whose new loop and circles replace the rejected
        // ones.
        if (MakeLevelPuzzle(puzzle, seed, options.Level, options.Deep, options.Symmetry, control.Removal).Level !=
            options.Level)
            continue;
        result.Seed = seed;
        if (!IsOnlyLoopStored(puzzle)) { // never hand out a puzzle that is not proven
            result.Outcome = roUnproven;
            result.Problem = "The puzzle from seed " + std::to_string(seed) +
                             " could not be proven to have one loop. Try another seed.";
            return result;
        }
        result.Outcome = roMade;
        result.Puzzle = std::move(puzzle);
        return result;
    }
    // The loop leaves Tries one past the limit.
    result.Tries = kMaxGradeTries;
    result.Outcome = roNoLevel;
    result.Problem = std::string("No ") + LevelName(options.Level) + " puzzle of " + std::to_string(options.Rows) +
                     " x " + std::to_string(options.Cols) + " came out of " + std::to_string(kMaxGradeTries) +
                     " seeds from " + std::to_string(options.Seed) + ". Try another size, level or seed.";
    return result;
}
