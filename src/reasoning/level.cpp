/*
 * Grades a puzzle by running solvers of rising strength from a blank board and stopping at the
 * first that finishes: the ring rules, then the fast solver with trial lines, then deep trials.
 * The loop count comes first, because no loop or several settles the level without any solving.
 */
#include "reasoning/level.h"

#include "exact/loop_count.h"
#include "propagation/fast_board.h"
#include "reasoning/reasoning.h"

TPuzzle EmptyCopy(const TPuzzle &puzzle)
{
    TPuzzle board = puzzle;
    board.ClearLines();
    return board;
}

bool RingRulesFinish(const TPuzzle &puzzle)
{
    TPuzzle board = EmptyCopy(puzzle);
    TNextStep next = NextStep(board, rdRings);
    // NextStep returns no step both when it is stuck and when it meets a conflict, so the return
    // below has to test the conflict and the solved loop as well.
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
    // The plain solver counts the rounds in which a trial line decided a
    // side; where it stops, deep trials go on from its board.
    TFastBoard board;
    if (!board.Load(EmptyCopy(puzzle))) {
        report.Level = lvExpert; // no puzzle file holds circles it cannot read
        return report;
    }
    if (board.Solve(&report.TrialRounds) && board.IsSolvedLoop()) {
        report.Level = lvMedium;
        return report;
    }
    // Has to come before the IsSolvedLoop test below, which judges the board that the deep trials
    // have filled in.
    report.DeepTrials = board.DeepDecisionsByPass();
    report.Level = board.IsSolvedLoop() ? lvHard : lvExpert;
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
    // Only the four levels of a puzzle with one loop parse: "2" and "medium" both give lvMedium,
    // while "none", "ambiguous", "0" and "5" give nothing.
    for (TLevel level : {lvEasy, lvMedium, lvHard, lvExpert})
        if (text == LevelName(level) || text == std::to_string(static_cast<int>(level)))
            return level;
    if (text == "beyond")
        return lvExpert;
    return std::nullopt;
}
