#pragma once

#include "generator/removal_progress.h"
#include "model/puzzle.h"
#include "solver/level.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// A new graded puzzle for the window, made as `kelvo-cli generate ROWS COLS
// --grade LEVEL --symmetry MODE --seed SEED` makes it: seeds SEED, SEED+1, ...
// until one gives the level, at most kMaxGradeTries of them.

inline constexpr int kMaxGradeTries = 100;

struct TRandomPuzzleOptions {
    int Rows = 10;
    int Cols = 10;
    TLevel Level = lvMedium;
    TSymmetry Symmetry = smNone;
    std::uint32_t Seed = 0;
};

// What is wrong with the options ("" when nothing): an odd number of cells,
// a quarter turn on a board that is not square.
std::string RandomPuzzleProblem(const TRandomPuzzleOptions &options);

// The same puzzle as a command line: "kelvo-cli generate 10 10 --grade 2 ...".
std::string GenerateCommandLine(const TRandomPuzzleOptions &options);

struct TRandomPuzzleResult {
    std::optional<TPuzzle> Puzzle; // graded as asked and proven unique
    std::uint32_t Seed = 0;        // the seed that made it
    TLevel Level = lvNone;         // as asked
    int Tries = 0;
    std::string Problem;           // why there is none (not when cancelled)
};

// Tries seeds until the level comes out, `cancelled` is set (looked at
// between tries) or the tries run out. `tried(n)` hears each try begin;
// `progress`, when given, follows each try's circle removal.
TRandomPuzzleResult MakeRandomPuzzle(const TRandomPuzzleOptions &options, const std::atomic<bool> &cancelled,
                                     const std::function<void(int)> &tried = {},
                                     TRemovalProgress *progress = nullptr);
