/*
 * Prepares a player's board for the commands that reason about it, and words places and loop
 * counts for their output. Loading checks the lines first and counts loops second, so a bad file
 * fails before the long work begins.
 */
#include "cli/reasoning_support.h"

#include "cli/count_limits.h"
#include "cli/progress_line.h"
#include "game/game.h"
#include "reasoning/reasoning.h"

QString PlaceText(int row, int col)
{
    // Indices start at 0 but readers count from 1: row 3, column 6 becomes "row 4, column 7".
    return QStringLiteral("row %1, column %2").arg(row + 1).arg(col + 1);
}

const char *Direction(TSide side)
{
    return side == sdRight ? "to the right" : "below";
}

TPlayerBoard LoadPlayerBoard(const QString &path, int seconds, TProgressLine &progress, const char *command)
{
    TPlayerBoard board;
    board.Bytes = LoadPuzzle(path, board.Puzzle, board.Lines);
    TPuzzle &puzzle = board.Puzzle;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            for (TSide side : kWalkOrder) {
                // The neighbour across an outer side falls off the grid: from column 0, a step
                // left gives column -1.
                const int nr = r + RowStep(side), nc = c + ColStep(side);
                const bool outer = nr < 0 || nr >= puzzle.GetRows() || nc < 0 || nc >= puzzle.GetCols();
                if (outer && puzzle.Cell(r, c).GetSide(side) == lsLine)
                    throw TCliError(ecBadInput, QStringLiteral("%1: the progress has a line leaving the board at "
                                                               "%2 (%3); the loop stays inside the grid")
                                                    .arg(path, PlaceText(r, c),
                                                         QString::fromStdString(SideWords(side))));
            }
    const QString label = QStringLiteral("%1 %2: counting loops").arg(command, path);
    progress.SetLabel(label);
    TCountLimits limits(seconds, progress, label);
    // A second loop already settles that there are several, so counting ends at 2. The count uses
    // the circles alone, so a player's wrong line cannot change it.
    board.Loops = CountLoops(puzzle, 2, 1, limits.Control());
    if (!board.Counted())
        board.CountStopped = limits.PartialText(board.Loops);
    return board;
}

// The stopped case is tested first because its number proves little: a count cut off after one
// loop also holds 1, yet a second may exist.
QString LoopCountNote(const TLoopCount &loops, const QString &countStopped)
{
    if (!countStopped.isEmpty())
        return QStringLiteral("the loop count stopped (%1); what follows comes from the rules alone")
            .arg(countStopped);
    if (loops.Count == 0)
        return kNoLoopNote;
    if (loops.Count > 1)
        return kSeveralLoopsNote;
    return {};
}
