#include "solver/level.h"

#include "solver/fast_board.h"
#include "solver/loop_count.h"
#include "solver/reasoning.h"

TPuzzle EmptyCopy(const TPuzzle &puzzle)
{
    TPuzzle board = puzzle;
    board.ClearLines();
    return board;
}

namespace {

// The plain solver, counting the passes in which a trial line decided
// something; the board gets its sides. False on a contradiction, and for a
// board the fast solver does not take (no puzzle file makes one).
bool SolveCountingRounds(TPuzzle &board, int &rounds)
{
    TFastBoard fast;
    if (!fast.Load(board))
        return false;
    const bool solved = fast.Solve(&rounds);
    fast.Store(board);
    return solved;
}

// Both values of one side, each followed by a whole plain solve; a value
// that fails forces the other. Unlike the deep solver this does not start
// over after each decision but follows it with a plain solve and goes on:
// it reaches the same board, since a side forced once stays forced with
// more sides decided.
bool DeepPass(TPuzzle &board, int &decisions)
{
    bool decided = false;
    for (int r = 0; r < board.GetRows(); ++r)
        for (int c = 0; c < board.GetCols(); ++c)
            for (TSide side : {sdTop, sdLeft}) {
                if ((side == sdTop ? r : c) == 0 || board.Cell(r, c).GetSide(side) != lsUnknown)
                    continue;
                for (TLineState tried : {lsLine, lsNone}) {
                    TPuzzle trial = board;
                    trial.SetEdge(r, c, side, tried);
                    if (!trial.Solve(false)) {
                        board.SetEdge(r, c, side, tried == lsLine ? lsNone : lsLine);
                        board.Solve(false); // what follows plainly needs no trial of its own
                        ++decisions;
                        decided = true;
                        break;
                    }
                }
            }
    return decided;
}

} // namespace

bool RingRulesFinish(const TPuzzle &puzzle)
{
    TPuzzle board = EmptyCopy(puzzle);
    TNextStep next = NextStep(board, rdRings);
    for (; next.Step; next = NextStep(board, rdRings))
        ApplyStep(board, *next.Step);
    return !next.Conflict && board.IsSolved(false);
}

TLevelReport GradeLevel(const TPuzzle &puzzle, int loops)
{
    TLevelReport report;
    report.Loops = loops;
    if (loops != 1) {
        report.Level = loops == 0 ? lvNone : lvAmbiguous;
        return report;
    }
    if (RingRulesFinish(puzzle)) {
        report.Level = lvEasy;
        return report;
    }
    TPuzzle board = EmptyCopy(puzzle);
    if (SolveCountingRounds(board, report.TrialRounds) && board.IsSolved(false)) {
        report.Level = lvMedium;
        return report;
    }
    while (DeepPass(board, report.DeepTrials)) {
        if (!board.Solve(false))
            break; // cannot happen with one loop, which every forced side keeps
    }
    report.Level = board.IsSolved(false) ? lvHard : lvExpert;
    return report;
}

TLevelReport GradeLevel(const TPuzzle &puzzle)
{
    return GradeLevel(puzzle, CountLoopsUpTo(puzzle, 2).Count);
}

const char *LevelName(TLevel level)
{
    switch (level) {
    case lvEasy: return "easy";
    case lvMedium: return "medium";
    case lvHard: return "hard";
    case lvExpert: return "expert";
    case lvAmbiguous: return "ambiguous";
    case lvNone: break;
    }
    return "none";
}

std::optional<TLevel> ParseLevel(const std::string &text)
{
    for (TLevel level : {lvEasy, lvMedium, lvHard, lvExpert})
        if (text == LevelName(level) || text == std::to_string(static_cast<int>(level)))
            return level;
    if (text == "beyond")
        return lvExpert;
    return std::nullopt;
}
