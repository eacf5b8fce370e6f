#include "cli/board_picture.h"
#include "cli/count_limits.h"
#include "cli/file_names.h"
#include "cli/progress_line.h"
#include "cli/reasoning_support.h"

#include "solver/level.h"
#include "solver/reasoning.h"

#include <algorithm>
#include <cstdio>

namespace {

// The level that the hardest reasoning of a path implies.
TLevel LevelOfReason(TReason reason)
{
    switch (reason) {
    case rnTrialThree:
    case rnTrialBlack:
    case rnTrialWhite: return lvMedium;
    case rnDeepTrial: return lvHard;
    default: return lvEasy;
    }
}

QString StepLine(int number, const TStep &step)
{
    return QStringLiteral("  %1. %2: %3 %4. %5")
        .arg(number)
        .arg(PlaceText(step.Row, step.Col), step.State == lsLine ? "line" : "no line",
             Direction(step.Side), QString::fromStdString(ReasonSentence(step)));
}

} // namespace

int RunExplain(const TCommand &self, const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption png(QStringLiteral("png"),
                                 QStringLiteral("Draw the board after each group of steps into DIR "
                                                "(group-001.png, ...)."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption timeLimit = TimeLimitOption(kDefaultCountSeconds);
    parser.addOptions({png, timeLimit});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A puzzle file (.kvz)."));
    const auto files = ParseCommand(parser, args, self, 1, 1);
    if (!files)
        return ecSuccess;
    const QString &path = files->front();
    const QString folder = parser.value(png);
    if (parser.isSet(png) && !IsFolder(folder))
        throw TCliError(ecBadInput, folder + ": the folder does not exist");
    const int seconds = ParseTimeLimit(parser, timeLimit);
    TPlayerBoard board = [&] {
        TProgressLine progress(QStringLiteral("explain %1").arg(path));
        return LoadPlayerBoard(path, seconds, progress, "explain");
    }();
    TPuzzle &puzzle = board.Puzzle;
    puzzle.ClearLines(); // the path starts from the circles alone
    puzzle.BlockBorder();
    if (const QString note = LoopCountNote(board.Loops, board.CountStopped); !note.isEmpty())
        PrintLine(path + ": " + note);
    const bool unique = board.Counted() && board.Loops.Count == 1;
    if (board.Counted() && board.Loops.Count == 0)
        return ecNoSolution;

    int number = 0, group = 0;
    const char *groupName = nullptr;
    TLevel level = lvEasy;
    auto endGroup = [&] {
        if (groupName && parser.isSet(png))
            SaveBoardPicture(puzzle, kDefaultPictureScale,
                             folder + QStringLiteral("/group-%1.png").arg(group, 3, 10, QChar('0')));
    };
    for (;;) {
        const TNextStep next = NextStep(puzzle, rdDeep);
        if (next.Conflict) {
            endGroup();
            std::printf("The rules contradict each other: %s.\n", ConflictSentence(*next.Conflict).c_str());
            return ecNoSolution;
        }
        if (!next.Step)
            break;
        const TStep &step = *next.Step;
        if (!groupName || std::string(groupName) != ReasonGroupName(step.Reason)) {
            endGroup();
            groupName = ReasonGroupName(step.Reason);
            std::printf("Group %d: %s\n", ++group, groupName);
        }
        ApplyStep(puzzle, step);
        level = std::max(level, LevelOfReason(step.Reason));
        std::puts(qPrintable(StepLine(++number, step)));
    }
    endGroup();
    const bool solved = puzzle.IsSolved(false);
    if (!solved && unique)
        level = lvExpert;
    if (solved)
        std::printf("The loop is complete after %d steps in %d groups: level %d, %s.\n", number, group, level,
                    LevelName(level));
    else
        std::printf("No side follows after %d steps in %d groups; %d sides stay open%s.\n", number, group,
                    UndecidedInnerSides(puzzle),
                    unique ? ": level 4, expert" : "");
    // A path that completes the loop proves it unique, whatever the count found.
    if (solved)
        return ecSuccess;
    return board.Counted() ? ecUnfinished : ecStopped;
}
