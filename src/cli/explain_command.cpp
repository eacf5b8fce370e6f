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

// The deductions of a deep trial's chain, one a line, under its step.
QStringList ChainLines(const TStep &step)
{
    QStringList lines;
    int number = 0;
    for (const TStep &link : step.Chain)
        lines << QStringLiteral("       (%1) %2: %3 %4, as %5")
                     .arg(++number)
                     .arg(PlaceText(link.Row, link.Col), link.State == lsLine ? "line" : "no line",
                          Direction(link.Side), ReasonGroupName(link.Reason));
    return lines;
}

// Steps are grouped by the reasoning that opens them: the first group holds
// what the cell, circle and ring rules decide from the circles; a trial
// line opens a group when the rules alone come to rest the first time, and
// every deep trial opens one, each group going on with what follows more
// easily. A big board thus gives one picture per deep trial, not one per
// change of rule.
struct TGroup {
    TLevel Hardest = lvEasy;
    QStringList Lines;
    int Steps = 0;
};

bool OpensGroup(const TGroup &group, TLevel level)
{
    return group.Steps > 0 && (level == lvHard || (level == lvMedium && group.Hardest == lvEasy));
}

QString GroupName(const TGroup &group)
{
    switch (group.Hardest) {
    case lvHard: return QStringLiteral("a deep trial, and what follows from it");
    case lvMedium: return QStringLiteral("trial lines, and what follows from them");
    default: return QStringLiteral("the cell, circle and ring rules");
    }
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

    int number = 0, groups = 0;
    TLevel level = lvEasy;
    TGroup group;
    auto endGroup = [&] {
        if (group.Steps == 0)
            return;
        ++groups;
        PrintLine(QStringLiteral("Group %1: %2 (%3 %4)")
                      .arg(groups)
                      .arg(GroupName(group))
                      .arg(group.Steps)
                      .arg(group.Steps == 1 ? "step" : "steps"));
        for (const QString &line : group.Lines)
            PrintLine(line);
        if (parser.isSet(png))
            SaveBoardPicture(puzzle, kDefaultPictureScale,
                             folder + QStringLiteral("/group-%1.png").arg(groups, 3, 10, QChar('0')));
        group = TGroup{};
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
        const TLevel stepLevel = LevelOfReason(step.Reason);
        if (OpensGroup(group, stepLevel))
            endGroup();
        ApplyStep(puzzle, step);
        level = std::max(level, stepLevel);
        group.Hardest = std::max(group.Hardest, stepLevel);
        ++group.Steps;
        group.Lines << StepLine(++number, step) << ChainLines(step);
    }
    endGroup();
    const bool solved = puzzle.IsSolved(false);
    if (!solved && unique)
        level = lvExpert;
    if (solved)
        std::printf("The loop is complete after %d steps in %d groups: level %d, %s.\n", number, groups, level,
                    LevelName(level));
    else
        std::printf("No side follows after %d steps in %d groups; %d sides stay open%s.\n", number, groups,
                    UndecidedInnerSides(puzzle),
                    unique ? ": level 4, expert" : "");
    // A path that completes the loop proves it unique, whatever the count found.
    if (solved)
        return ecSuccess;
    return board.Counted() ? ecUnfinished : ecStopped;
}
