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

// How hard a puzzle is: which of the program's solvers completes it from an
// empty board, or why none can.
enum TGrade : std::int32_t { gdNone = 0, gdEasy = 1, gdHard = 2, gdBeyond = 3, gdAmbiguous = 4 };

// `loops` is a count from `CountLoops` with a limit of at least 2; the
// completes flags say whether each solver finishes the loop from an empty
// board (the deep one is asked only about a unique loop the plain one left).
TGrade GradeOf(int loops, bool plainCompletes, bool deepCompletes);
TGrade GradePuzzle(const TPuzzle &puzzle, int loops);
TGrade GradePuzzle(const TPuzzle &puzzle);
const char *GradeName(TGrade grade);
