#pragma once

#include "model/puzzle.h"

#include <vector>

// How many loops fit a puzzle's circles, counted exactly up to a limit.
// Each loop kept is a grid in the encoding of `TPuzzle::Solution` (per cell:
// 1 line on the right, 2 line below, 3 both), so it can be shown with
// `ShowSolution` and checked with `IsSolved`.
struct TLoopCount {
    int Count = 0;
    std::vector<TIntGrid> Loops;
};

// Counts the loops that fit the circles alone (drawn lines are ignored),
// stopping once `limit` loops are found, and keeps the first `keep` of them.
TLoopCount CountLoops(const TPuzzle &puzzle, int limit = 2, int keep = 2);
