#include "cli/board_text.h"
#include "cli/cli_support.h"
#include "cli/count_limits.h"
#include "cli/progress_line.h"

#include "exact/exact_solver.h"
#include "exact/loop_count.h"
#include "model/puzzle.h"
#include "platform/strings.h"

#include <cstdio>

namespace {

constexpr int kShownLoops = 2;
constexpr int kMaxLimit = 1000000;

// The loop's lines with every other side empty, so the text shows nothing
// as undecided.
TPuzzle WithLoop(const TPuzzle &puzzle, const TIntGrid &loop)
{
    TPuzzle drawn = puzzle;
    drawn.SetSolution(loop);
    drawn.ShowSolution();
    for (int r = 0; r < drawn.GetRows(); ++r)
        for (int c = 0; c < drawn.GetCols(); ++c)
            for (TSide side : kWalkOrder)
                if (drawn.Cell(r, c).GetSide(side) != lsLine)
                    drawn.Cell(r, c).SetSide(side, lsNone);
    return drawn;
}

QString CountLine(const QString &path, const TLoopCount &found, int limit, const TCountLimits &limits)
{
    const int count = found.Count;
    if (found.Stopped != csNone)
        return path + ": " + limits.PartialText(found);
    if (count == 0)
        return path + QStringLiteral(": no loop");
    if (count == 1)
        return path + QStringLiteral(": 1 loop, unique");
    return path + QStringLiteral(": %1 loops").arg(count) +
           (count == limit ? QStringLiteral(" (stopped at the limit)") : QString());
}

QString AllLine(const QString &path, const TAllLoops &found, const TCountLimits &limits)
{
    const QString oneByOne = found.OneByOne ? QStringLiteral(" (counted one by one: the board is too wide for the "
                                                             "frontier count)")
                                            : QString();
    const bool one = found.Count == "1";
    if (found.Stopped != csNone)
        return path + QStringLiteral(": at least %1 loop%2; %3%4")
                          .arg(QString::fromStdString(found.Count), one ? "" : "s", limits.StoppedText(found.Stopped),
                               oneByOne);
    if (found.Count == "0")
        return path + QStringLiteral(": no loop") + oneByOne;
    if (one)
        return path + QStringLiteral(": 1 loop, unique") + oneByOne;
    return path + QStringLiteral(": %1 loops").arg(QString::fromStdString(found.Count)) + oneByOne;
}

TExitCode ExitCodeOfCount(TCountStop stopped, bool none, bool one)
{
    // The codes read as for the solver: one loop is a proof, several leave
    // the puzzle open, none is a contradiction.
    if (stopped != csNone)
        return ecStopped;
    if (none)
        return ecNoSolution;
    return one ? ecSuccess : ecUnfinished;
}

} // namespace

int RunCount(const TCommand &self, const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption limitOption(
        QStringLiteral("limit"),
        QStringLiteral("Stop counting after N loops, 2 to %1 (default 2).").arg(kMaxLimit), QStringLiteral("N"),
        QStringLiteral("2"));
    const QCommandLineOption all(QStringLiteral("all"),
                                 QStringLiteral("Count every loop, however many (instead of --limit)."));
    const QCommandLineOption show(QStringLiteral("show"), QStringLiteral("Draw the first two loops found."));
    const QCommandLineOption timeLimit = TimeLimitOption(0);
    parser.addOptions({all, limitOption, show, timeLimit});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A puzzle file (.kvz)."));
    const auto files = ParseCommand(parser, args, self, 1, 1);
    if (!files)
        return ecSuccess;
    const int limit = ParseInt(parser.value(limitOption), 2, kMaxLimit, QStringLiteral("count: --limit"));
    const int seconds = ParseTimeLimit(parser, timeLimit);
    if (parser.isSet(all) && parser.isSet(limitOption))
        throw TCliError(ecBadInput, QStringLiteral("count: --all and --limit exclude each other"));

    const QString path = files->front();
    TPuzzle puzzle;
    TStrings lines;
    LoadPuzzle(path, puzzle, lines);

    TLoopCount found;
    TAllLoops counted;
    TProgressLine progress(QStringLiteral("count %1").arg(path));
    TCountLimits limits(seconds, progress, QStringLiteral("count %1").arg(path));
    if (parser.isSet(all)) {
        counted = CountAllLoops(puzzle, limits.Control());
        if (parser.isSet(show) && counted.Stopped == csNone)
            found = CountLoops(puzzle, kShownLoops, kShownLoops, limits.Control());
    } else if (parser.isSet(show)) {
        found = CountLoops(puzzle, limit, kShownLoops, limits.Control());
    } else {
        found = CountLoopsUpTo(puzzle, limit, limits.Control());
    }
    progress.Stop();
    if (parser.isSet(all))
        PrintLine(AllLine(path, counted, limits));
    else
        PrintLine(CountLine(path, found, limit, limits));
    for (size_t i = 0; i < found.Loops.size(); ++i) {
        TPuzzle drawn = WithLoop(puzzle, found.Loops[i]);
        // Never show a loop the board's own rules would not accept.
        if (!drawn.IsSolved(false))
            throw TCliError(ecBadInput, path + ": internal error: a loop found breaks the rules");
        std::printf("loop %zu:\n%s", i + 1, BoardText(drawn).c_str());
    }
    std::fflush(stdout);

    if (parser.isSet(all))
        return ExitCodeOfCount(counted.Stopped, counted.Count == "0", counted.Count == "1");
    return ExitCodeOfCount(found.Stopped, found.Count == 0, found.Count == 1);
}
