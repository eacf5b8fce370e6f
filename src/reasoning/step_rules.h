#pragma once

#include "reasoning/reasoning.h"

#include <optional>

// The rules behind NextStep one place at a time, for a search that keeps
// its own index of where they act (TStepFinder) and must take exactly
// NextStep's steps.

// The rule that the cell breaks already, if any.
std::optional<TConflict> CellConflict(const TPuzzle &board, int row, int col);
// What the cell and circle rules of the cell decide first.
std::optional<TStep> CellRuleStepAt(const TPuzzle &board, int row, int col);
// Whether a line on the cell's top or left side would break a rule at
// once in one of its two cells: then the step that keeps it empty.
std::optional<TStep> TrialLineStepAt(const TPuzzle &board, int row, int col, TSide side);
// The cell's top or left side kept empty because a line there would close
// a short ring.
TStep ShortRingStepAt(int row, int col, TSide side);
// The first undecided side, cells row by row and the top side before the
// left, whose other value a whole solve of the board refutes (the line
// tried first).
std::optional<TStep> DeepTrialStep(const TPuzzle &board);
// The same, the plain way: each value of each side with a whole solve of
// a copy of the board. The yardstick of DeepTrialStep.
std::optional<TStep> DeepTrialStepBySolves(const TPuzzle &board);
