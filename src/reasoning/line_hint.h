#pragma once

#include "reasoning/reasoning.h"

#include <optional>
#include <vector>

// The next step for a player who enters lines only: the game draws lines
// and never shows a side as closed, so the step offered is always a line.
// Sides that cannot hold a line are still reasoned about on the way, and
// those that the line rests on come with it.
struct TLineStep {
    std::optional<TStep> Step;         // the next line, when one follows
    std::vector<TStep> Crosses;        // the "no line" steps it rests on, in the order found
    std::optional<TConflict> Conflict; // the board already breaks a rule
    bool Complete = false;             // the lines form the whole loop
};

// Reads the board's lines and closed sides (outer sides count as closed);
// a caller whose player cannot see closed sides clears them first
// (ForgetCrosses). A board whose lines form the whole loop is complete,
// whatever its other sides hold. Never reads the stored solution.
TLineStep NextLineStep(const TPuzzle &board, TReasoningDepth depth);

// The step a player is offered: for lines only, NextLineStep; otherwise the
// next side, line or no line. Either way a board whose lines form the loop
// is complete.
TLineStep NextPlayerStep(const TPuzzle &board, bool linesOnly);

// Turns every closed inner side back into an undecided one.
void ForgetCrosses(TPuzzle &board);

// Whether any inner side is closed.
bool HasCrosses(const TPuzzle &board);

// The hint's reason for players: the closed sides the line rests on (up to
// a few, by name), then the line's own reason.
std::string LineStepSentence(const TLineStep &hint);
