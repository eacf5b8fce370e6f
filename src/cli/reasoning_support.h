#pragma once

#include "cli/cli_support.h"
#include "exact/exact_solver.h"
#include "model/puzzle.h"
#include "platform/strings.h"

class TCommandStop;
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

// The part of a hint's or explain's time limit that the loop count may
// take: the reasoning after it gets the rest.
inline constexpr double kCountPartOfLimit = 0.5;

// Reads the file, rejects lines on the outer sides (bad input) and counts
// the loops for at most kCountPartOfLimit of the command's time limit,
// Ctrl-C ending the count early; `progress` shows "<command> FILE: counting
// loops" meanwhile. Prints nothing.
TPlayerBoard LoadPlayerBoard(const QString &path, const TCommandStop &stop, TProgressLine &progress,
                             const char *command);

// "no loop fits the circles", "several loops fit the circles", what a
// stopped count found, or empty.
QString LoopCountNote(const TLoopCount &loops, const QString &countStopped);

// "row 4, column 7"
QString PlaceText(int row, int col);

// Where an inner side lies from its cell: "to the right" or "below".
const char *Direction(TSide side);
