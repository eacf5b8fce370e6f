#pragma once

#include "cli/cli_support.h"
#include "model/puzzle.h"
#include "platform/strings.h"
#include "solver/exact_solver.h"

// A puzzle read for hints: the board holds the player's lines from the
// file's progress (none without one), checked to stay inside the grid.
struct TPlayerBoard {
    TPuzzle Puzzle;
    TStrings Lines;
    std::string Bytes; // the file as read
    TLoopCount Loops; // counted up to 2, the first loop kept
};

// Reads the file, rejects lines on the outer sides (bad input) and counts
// the loops. Prints nothing.
TPlayerBoard LoadPlayerBoard(const QString &path);

// "no loop fits the circles", "several loops fit the circles", or empty.
QString LoopCountNote(const TLoopCount &loops);

// "row 4, column 7"
QString PlaceText(int row, int col);

// Where an inner side lies from its cell: "to the right" or "below".
const char *Direction(TSide side);
