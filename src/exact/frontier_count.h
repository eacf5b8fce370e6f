#pragma once

#include "exact/exact_solver.h"
#include "model/types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TPuzzle;

// The widest board (narrower side, in cells) the frontier count takes: its
// states keep two bits for each of the side + 1 frontier positions in 64 bits.
inline constexpr int kMaxFrontierWidth = 31;

// The circles of a board, row-major, as the frontier count reads them.
struct TCircleGrid {
    int Rows = 0;
    int Cols = 0;
    std::vector<TCircleKind> Circles;
};
TCircleGrid CirclesOf(const TPuzzle &puzzle);

// What a frontier count found. `Stopped` other than csNone: no answer
// (csMemory also when the board is wider than kMaxFrontierWidth).
struct TFrontierCount {
    TCountStop Stopped = csNone;
    std::uint64_t Capped = 0; // the number of loops, or the cap when there are more
    std::string Exact;        // every digit of the number, when counted without a cap
    // The most states the frontier held at once, and the most memory its
    // tables took.
    std::size_t PeakStates = 0;
    std::size_t PeakBytes = 0;
};

// Limits of one frontier count; `Stop` is asked once per cell and now and
// then within one (true ends the count), `Cell` hears how many cells the
// frontier has passed.
struct TFrontierControl {
    std::function<bool()> Stop;
    std::function<void(int cells, int total)> Cell;
    std::size_t MaxBytes = kMaxFrontierBytes;
    // With a value other than 0, the count also stops with csMemory once it
    // has visited this many states, summed over the cells.
    std::uint64_t MaxWork = 0;
};

// Counts the loops that fit the circles by sweeping a frontier across the
// board, cell by cell along its narrower side, keeping for each way the
// loop's strands can cross the frontier how many partial loops lead to it.
// With `cap` > 0 the count stops growing at `cap` (cheaper; `Exact` stays
// empty); with 0 it is exact, however large.
TFrontierCount CountByFrontier(const TCircleGrid &board, std::uint64_t cap, const TFrontierControl &control = {});

