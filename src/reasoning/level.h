#pragma once

#include "model/puzzle.h"

#include <optional>
#include <string>

// How much reasoning a puzzle needs, from the solvers' own work.
enum TLevel : std::int32_t {
    lvNone = 0,      // no loop fits the circles
    lvEasy = 1,      // the cell, circle and short-ring rules finish it
    lvMedium = 2,    // the plain solver finishes it, with trial lines
    lvHard = 3,      // only the deep solver finishes it
    lvExpert = 4,    // one loop, but the deep solver leaves it open
    lvAmbiguous = 5, // several loops fit
};

struct TLevelReport {
    TLevel Level = lvNone;
    int Loops = 0;       // from the exact count, 2 standing for several
    int TrialRounds = 0; // passes of trial lines that decided something
    int DeepTrials = 0;  // sides that only a deep trial decided
    // Orders puzzles of one level: deep trials weigh most.
    int Effort() const { return TrialRounds + 10 * DeepTrials; }
};

// A copy of the puzzle that draws nowhere, every side undecided: the
// solvers work in place and redraw as they go.
TPuzzle EmptyCopy(const TPuzzle &puzzle);

// `loops` from CountLoops with a limit of at least 2.
TLevelReport GradeLevel(const TPuzzle &puzzle, int loops);
TLevelReport GradeLevel(const TPuzzle &puzzle);

// Whether the cell, circle and short-ring rules alone finish the loop: a
// cell has exactly two lines, a circle with a closed side (black: the
// opposite side carries the loop; white: the loop runs straight across), and
// no line closes a ring that leaves cells out.
bool RingRulesFinish(const TPuzzle &puzzle);

const char *LevelName(TLevel level); // "easy", ..., "ambiguous", "none"
// "1".."4", the level names, and "beyond" (the former name of expert).
std::optional<TLevel> ParseLevel(const std::string &text);
