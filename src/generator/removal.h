#pragma once

#include "generator/random.h"
#include "generator/removal_progress.h"
#include "generator/symmetry.h"
#include "model/puzzle.h"

#include <cstddef>

// How deep removal comes to its verdicts sooner. Every choice takes away
// the same circles and leaves the same board; TPuzzle::RemoveCircles
// takes the defaults.
struct TDeepShortcuts {
    // Rows and columns around the circles taken away within which the board
    // is deep solved first with the known loop beyond, to see early that a
    // removal fails; 0 for none.
    int WindowReach = 12;
    // Deep trials and what they read kept from one solve to the next.
    bool KeepTrials = true;
    // Trials after which the deep solve pauses for the window's solve. Most
    // removals that pass are settled before (more than half need none, as
    // the decisions of the last kept removal are made again); most that
    // fail need thousands.
    std::size_t QuickTrials = 20;
};

void RemoveCirclesWith(TPuzzle &puzzle, bool deep, TSymmetry symmetry, TRandom &random,
                       const TDeepShortcuts &shortcuts, TRemovalProgress *progress = nullptr);
