#include "cli/board_picture.h"
#include "cli/count_limits.h"
#include "cli/file_names.h"
#include "cli/progress_line.h"
#include "cli/reasoning_support.h"

#include "reasoning/level.h"
#include "reasoning/reasoning.h"

#include <algorithm>
#include <cstdio>
#include <optional>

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

struct TExplainOptions {
    QString Path;
    std::optional<QString> PictureFolder; // --png
    int Seconds = 0;
};

std::optional<TExplainOptions> ParseExplain(const TCommand &self, const QStringList &args)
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
        return std::nullopt;
    TExplainOptions options;
    options.Path = files->front();
    if (parser.isSet(png)) {
        options.PictureFolder = parser.value(png);
        if (!IsFolder(*options.PictureFolder))
            throw TCliError(ecBadInput, *options.PictureFolder + ": the folder does not exist");
    }
    options.Seconds = ParseTimeLimit(parser, timeLimit);
    return options;
}

// The path of steps from the circles, printed group by group as each
// group closes, with its picture when asked for.
class TStepPath {
public:
    TStepPath(TPuzzle &puzzle, const std::optional<QString> &pictureFolder)
        : Puzzle(puzzle), PictureFolder(pictureFolder)
    {
    }

    // Applies every step that reasoning finds; the conflict that stops it,
    // if one does.
    std::optional<TConflict> Walk()
    {
        for (;;) {
            const TNextStep next = NextStep(Puzzle, rdDeep);
            if (next.Conflict || !next.Step) {
                EndGroup();
                return next.Conflict;
            }
            const TLevel stepLevel = LevelOfReason(next.Step->Reason);
            if (OpensGroup(Group, stepLevel))
                EndGroup();
            ApplyStep(Puzzle, *next.Step);
            Level = std::max(Level, stepLevel);
            Group.Hardest = std::max(Group.Hardest, stepLevel);
            ++Group.Steps;
            Group.Lines << StepLine(++Steps, *next.Step) << ChainLines(*next.Step);
        }
    }

    int StepCount() const { return Steps; }
    int GroupCount() const { return Groups; }
    TLevel HardestLevel() const { return Level; }

private:
    void EndGroup()
    {
        if (Group.Steps == 0)
            return;
        ++Groups;
        PrintLine(QStringLiteral("Group %1: %2 (%3 %4)")
                      .arg(Groups)
                      .arg(GroupName(Group))
                      .arg(Group.Steps)
                      .arg(Group.Steps == 1 ? "step" : "steps"));
        for (const QString &line : Group.Lines)
            PrintLine(line);
        if (PictureFolder)
            SaveBoardPicture(Puzzle, kDefaultPictureScale,
                             *PictureFolder + QStringLiteral("/group-%1.png").arg(Groups, 3, 10, QChar('0')));
        Group = TGroup{};
    }

    TPuzzle &Puzzle;
    const std::optional<QString> &PictureFolder;
    TGroup Group;
    int Steps = 0;
    int Groups = 0;
    TLevel Level = lvEasy;
};

// The closing line: complete with its level, or how much stays open.
void PrintPathEnd(const TStepPath &path, const TPuzzle &puzzle, bool solved, bool unique)
{
    if (solved) {
        std::printf("The loop is complete after %d steps in %d groups: level %d, %s.\n", path.StepCount(),
                    path.GroupCount(), path.HardestLevel(), LevelName(path.HardestLevel()));
        return;
    }
    std::printf("No side follows after %d steps in %d groups; %d sides stay open%s.\n", path.StepCount(),
                path.GroupCount(), UndecidedInnerSides(puzzle), unique ? ": level 4, expert" : "");
}

} // namespace

int RunExplain(const TCommand &self, const QStringList &args)
{
    const std::optional<TExplainOptions> options = ParseExplain(self, args);
    if (!options)
        return ecSuccess;
    TPlayerBoard board = [&] {
        TProgressLine progress(QStringLiteral("explain %1").arg(options->Path));
        return LoadPlayerBoard(options->Path, options->Seconds, progress, "explain");
    }();
    TPuzzle &puzzle = board.Puzzle;
    puzzle.ClearLines(); // the path starts from the circles alone
    puzzle.BlockBorder();
    if (const QString note = LoopCountNote(board.Loops, board.CountStopped); !note.isEmpty())
        PrintLine(options->Path + ": " + note);
    const bool unique = board.Counted() && board.Loops.Count == 1;
    if (board.Counted() && board.Loops.Count == 0)
        return ecNoSolution;

    TStepPath path(puzzle, options->PictureFolder);
    if (const std::optional<TConflict> conflict = path.Walk()) {
        std::printf("The rules contradict each other: %s.\n", ConflictSentence(*conflict).c_str());
        return ecNoSolution;
    }
    const bool solved = puzzle.IsSolved(false);
    PrintPathEnd(path, puzzle, solved, unique);
    // A path that completes the loop proves it unique, whatever the count found.
    if (solved)
        return ecSuccess;
    return board.Counted() ? ecUnfinished : ecStopped;
}
