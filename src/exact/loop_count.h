#pragma once

#include "exact/exact_solver.h"

#include <string>

// Two ways to count the loops that fit a puzzle's circles give the same
// numbers: the SAT enumeration (CountLoops), quick where circles pin the
// loop down or loops are many, and the frontier sweep (CountByFrontier),
// quick on narrow boards however sparse. These take whichever suits.

// How many loops fit, up to `limit` (at least 1), without keeping any:
// 0, 1, or more. Narrow boards go to the frontier, and on to the
// enumeration when that takes long; wider ones to the enumeration, and to
// the frontier only when that stops at its memory bound.
TLoopCount CountLoopsUpTo(const TPuzzle &puzzle, int limit, const TCountControl &control = {});

// The exact number of loops, however large.
struct TAllLoops {
    TCountStop Stopped = csNone;
    std::string Count;        // every digit; with Stopped, a lower bound
    bool OneByOne = false;    // the frontier passed its bound, so the loops were enumerated
};
TAllLoops CountAllLoops(const TPuzzle &puzzle, const TCountControl &control = {});

// The same answer as CountLoops(puzzle, limit, keep, control), sooner: the
// solver's deductions from the circles alone come first. Each holds for
// every loop that fits, so where they draw a whole loop it is the only one
// and nothing is counted; elsewhere the sides they decided enter the count
// as facts, and the count searches only what they leave open.
TLoopCount CountLoopsAfterDeduction(const TPuzzle &puzzle, int limit, int keep, const TCountControl &control = {});
