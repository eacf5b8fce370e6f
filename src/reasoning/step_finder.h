#pragma once

#include "reasoning/cell_bits.h"
#include "reasoning/reasoning.h"

#include <cstdint>
#include <vector>

// NextStep's steps, one after another, on a board that takes them: the
// same steps in the same order, at the cost of the cells each step changes
// rather than a few scans of the whole board per step.
// - A cell's own rules and the rule it breaks read its sides alone: bit
//   sets hold the cells where they act, and the first in reading order is
//   the one the scan would find.
// - Short rings and trial lines read the lines alone: the sides where they
//   act are listed once in the scan's order and taken while still open;
//   a line on the board lists them again.
class TStepFinder {
public:
    explicit TStepFinder(const TPuzzle &board);
    // NextStep(Board(), depth).
    TNextStep Next(TReasoningDepth depth);
    // ApplyStep(Board(), step).
    void Apply(const TStep &step);
    const TPuzzle &Board() const { return Work; }

private:
    void IndexLines();
    void IndexCell(int row, int col);
    std::optional<TStep> FirstOpen(const std::vector<TStep> &steps, std::size_t &next) const;

    TPuzzle Work;
    int Cols = 0;
    TCellBits RuleCells;                   // cells whose own rules decide a side
    TCellBits BrokenCells;                 // cells that break a rule
    std::optional<TConflict> RingConflict;  // the lines close a short ring
    std::vector<TStep> RingSteps;           // sides a line would close a short ring on
    std::vector<TStep> TrialSteps;          // sides a line would break a rule on at once
    std::size_t RingNext = 0;               // the first of RingSteps that may be open
    std::size_t TrialNext = 0;
};
