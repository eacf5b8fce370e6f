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

// Ways to end a long count early: `Stop` is asked often while the solver
// works (true ends the count); `Found` hears the number of loops so far,
// `Swept` how many cells of the board a frontier count has passed.
struct TCountControl {
    std::function<bool()> Stop;
    std::function<void(int)> Found;
    std::function<void(int cells, int total)> Swept;
    std::size_t MaxAddedLiterals = kMaxAddedLiterals;
};

// Counts the loops that fit the circles alone (drawn lines are ignored),
// stopping once `limit` loops are found, and keeps the first `keep` of them.
TLoopCount CountLoops(const TPuzzle &puzzle, int limit = 2, int keep = 2);
TLoopCount CountLoops(const TPuzzle &puzzle, int limit, int keep, const TCountControl &control);


// Asks, again and again as circles are taken away, whether a loop other
// than one known loop fits. One SAT solver answers every question and keeps
// what it learned, so each costs far less than a count.
class TOtherLoopSearch {
public:
    // `known`: per cell, row-major, the sides where the known loop runs.
    TOtherLoopSearch(int rows, int cols, const std::vector<TSideMask> &known);
    ~TOtherLoopSearch();
    // Whether another loop turns or runs straight as the known one does in
    // each of `cells`, so fits every circle there that the known loop fits.
    // False also when the search had to give up (see kMaxAddedLiterals).
    bool Exists(const std::vector<int> &cells);
    // What the caller knows of the loops that fit the circles of `cells`.
    // None of it changes whether one fits; it only narrows the search.
    struct TFacts {
        // Cells whose circles went since the known loop was the only one
        // that fitted: another loop differs from it in one of them.
        std::vector<int> Changed;
        // Per cell, row-major, the sides where every such loop runs and
        // those where none does; empty when nothing is known.
        std::vector<TSideMask> Lines;
        std::vector<TSideMask> Blanks;
    };
    // A short search, for a caller that can do without the answer: true
    // only when a loop other than the known one fits; false when none
    // does, or when the search gave up first.
    bool FoundQuickly(const std::vector<int> &cells, const TFacts &facts);
    // The circles of `cells` stay: every later question has them.
    void KeepCircles(const std::vector<int> &cells);

private:
    struct TFormula;
    std::unique_ptr<TFormula> Formula;
};
