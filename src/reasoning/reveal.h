#pragma once

#include "model/puzzle.h"
#include "reasoning/reasoning.h"

#include <optional>
#include <vector>

// What the one loop of a puzzle tells about a player's board. `loop` is in
// the encoding of `TPuzzle::Solution` (per cell: 1 line on the right,
// 2 line below), as CountLoops keeps it.

// An inner side that the player decided otherwise than the loop.
struct TMistake {
    int Row = 0;
    int Col = 0;
    TSide Side = sdRight;      // sdRight or sdBottom of (Row, Col)
    TLineState State = lsLine; // what the player has there: a line or a cross
};

// Every line the loop does not have and every cross on a side it does have.
std::vector<TMistake> LoopMistakes(const TPuzzle &board, const TIntGrid &loop);

// One side that the loop decides and the board leaves open.
struct TRevealedSide {
    int Row = 0;
    int Col = 0;
    TSide Side = sdRight;
    TLineState State = lsLine;
};

// The side to show a player whom reasoning leaves stuck: an open side of the
// loop after which reasoning finds a step again, the simplest reasoning
// first and lines of the loop before sides without one, in reading order.
// Without such a side, the first open line of the loop; nothing when the
// board leaves no side of the loop open. The board must have no mistakes.
std::optional<TRevealedSide> RevealSide(const TPuzzle &board, const TIntGrid &loop);

// Writes the side (both copies).
void ApplyReveal(TPuzzle &board, const TRevealedSide &side);
