#pragma once

#include "model/puzzle.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// Why a count ended before it had its answer.
enum TCountStop { csNone, csAsked, csMemory };

// How many loops fit a puzzle's circles, counted exactly up to a limit.
// Each loop kept is a grid in the encoding of `TPuzzle::Solution` (per cell:
// 1 line on the right, 2 line below, 3 both), so it can be shown with
// `ShowSolution` and checked with `IsSolved`. A stopped count is a lower
// bound: at least `Count` loops fit.
struct TLoopCount {
    int Count = 0;
    std::vector<TIntGrid> Loops;
    TCountStop Stopped = csNone;
};

// Every loop found and every ring cut adds a clause to the SAT solver that
// it keeps to the end. Past this many literals in them a count stops: an
// empty 30 x 30 board stops after about 18,500 loops, the whole process
// then holding about 240 MB (measured with kelvo-cli count).
inline constexpr std::size_t kMaxAddedLiterals = std::size_t{16} << 20;

// The two state tables of a frontier count together stay under this many
// bytes unless the caller sets another bound; past it the count stops with
// csMemory. An empty 14 x 14 board needs about 40 MB.
inline constexpr std::size_t kMaxFrontierBytes = std::size_t{768} << 20;

// Ways to end a long count early: `Stop` is asked often while the solver
// works (true ends the count); `Found` hears the number of loops so far,
// `Swept` how many cells of the board a frontier count has passed.
struct TCountControl {
    std::function<bool()> Stop;
    std::function<void(int)> Found;
    std::function<void(int cells, int total)> Swept;
    std::size_t MaxAddedLiterals = kMaxAddedLiterals;
    // The frontier count's tables stay under this many bytes; past it the
    // count ends with csMemory.
    std::size_t MaxFrontierBytes = kMaxFrontierBytes;
};

// Counts the loops that fit the circles alone (drawn lines are ignored),
// stopping once `limit` loops are found, and keeps the first `keep` of them.
TLoopCount CountLoops(const TPuzzle &puzzle, int limit = 2, int keep = 2);
TLoopCount CountLoops(const TPuzzle &puzzle, int limit, int keep, const TCountControl &control);


// The same count where the puzzle's decided inner sides are facts: sides
// that every loop of the circles keeps (as the solver deduces them from the
// circles alone) give the same loops with less search.
TLoopCount CountLoopsWithin(const TPuzzle &facts, int limit, int keep, const TCountControl &control = {});
