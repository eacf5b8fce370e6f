#pragma once

#include "exact/exact_solver.h"
#include "reasoning/reasoning.h"
#include "reasoning/reveal.h"

#include <optional>
#include <string>
#include <vector>

// What Hint and Check find on a copy of the player's board. Pure engine
// work, run away from the window's thread.

enum THintKind {
    hkNoLoop,        // no loop fits the circles
    hkSeveralLoops,  // more than one loop fits them
    hkMistakes,      // sides that the one loop decides otherwise
    hkConflict,      // the lines break a rule
    hkStep,          // the next side that reasoning decides
    hkStuck,         // reasoning decides nothing more: Reveal shows a side
    hkSolved,        // the loop is complete
    hkNoMistakes,    // Check: every line belongs to the loop
};

struct THintResult {
    THintKind Kind = hkNoLoop;
    std::vector<TMistake> Mistakes;
    std::optional<TStep> Step;
    std::optional<TRevealedSide> Reveal;
    std::string Text; // one line for the player
};

// `loops`: CountLoops of the board's circles (a limit of 2, one loop kept).
THintResult FindHint(const TPuzzle &board, const TLoopCount &loops);
// The lines that are not in the one loop.
THintResult CheckLines(const TPuzzle &board, const TLoopCount &loops);

// The text shown once a stuck board has a side revealed.
std::string RevealedText(const TRevealedSide &side);
