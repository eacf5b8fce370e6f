#pragma once

#include "cli/cli_support.h"
#include "exact/exact_solver.h"
#include "model/puzzle.h"
#include "platform/strings.h"

class TProgressLine;

// A puzzle read for hints: the board holds the player's lines from the
// file's progress (none without one), checked to stay inside the grid.
struct TPlayerBoard {
    TPuzzle Puzzle;
    TStrings Lines;
    std::string Bytes; // the file as read
    TLoopCount Loops;  // counted up to 2, the first loop kept
    QString CountStopped; // the partial answer of a count that reached its limit, else empty

    bool Counted() const { return Loops.Stopped == csNone; }
};

// Reads the file, rejects lines on the outer sides (bad input) and counts
// the loops for at most `seconds` (0: no limit), Ctrl-C ending the count
// early; `progress` shows "<command> FILE: counting loops" meanwhile.
// Prints nothing.
TPlayerBoard LoadPlayerBoard(const QString &path, int seconds, TProgressLine &progress, const char *command);

// "no loop fits the circles", "several loops fit the circles", what a
// stopped count found, or empty.
QString LoopCountNote(const TLoopCount &loops, const QString &countStopped);

// "row 4, column 7"
QString PlaceText(int row, int col);

// Where an inner side lies from its cell: "to the right" or "below".
const char *Direction(TSide side);
