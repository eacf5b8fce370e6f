#include "cli/board_text.h"
#include "cli/cli_support.h"
#include "cli/progress_line.h"

#include "model/puzzle.h"
#include "platform/strings.h"

#include <cstdio>

namespace {

// The file's lines with the solution section replaced (or inserted after
// the conditions), every other line kept exactly as it was read. The new
// section comes from the puzzle's own writer.
TStrings WithSolutionSection(const TStrings &file, TPuzzle &puzzle)
{
    puzzle.StoreSolution();
    puzzle.SetHasSolution(true);
    TStrings written;
    puzzle.WriteToLines(written, false);

    const int rows = puzzle.GetRows();
    const int section = 5 + rows; // after the header and the conditions rows
    return SpliceSection(file, section, "[SOLUTION]", written, section, rows + 1);
}

QString VerdictLine(TVerdict verdict, const TPuzzle &puzzle)
{
    switch (verdict) {
    case vdSolved: return QStringLiteral("solved: the loop is unique");
    case vdContradiction: return QStringLiteral("no solution: the circles contradict each other");
    case vdUnfinished: break;
    }
    return QStringLiteral("unfinished: %1 sides left undecided").arg(UndecidedInnerSides(puzzle));
}

} // namespace

int RunSolve(const TCommand &self, const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption deep(QStringLiteral("deep"),
                                  QStringLiteral("When the plain solver leaves sides undecided, run the deep solver."));
    const QCommandLineOption write(QStringLiteral("write"),
                                   QStringLiteral("Store the completed loop as the file's solution; the rest of the "
                                                  "file stays as it is."));
    parser.addOptions({deep, write});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A puzzle file (.kvz)."));
    const auto files = ParseCommand(parser, args, self, 1, 1);
    if (!files)
        return ecSuccess;

    const QString path = files->front();
    TPuzzle puzzle;
    TStrings lines;
    LoadPuzzle(path, puzzle, lines);

    TVerdict verdict;
    {
        TProgressLine progress(QStringLiteral("solve %1").arg(path));
        verdict = SolveFromCircles(puzzle, false);
        if (verdict == vdUnfinished && parser.isSet(deep)) {
            progress.SetLabel(QStringLiteral("solve %1: deep solver").arg(path));
            verdict = SolveFromCircles(puzzle, true);
        }
    }
    std::fputs(BoardText(puzzle).c_str(), stdout);
    PrintLine(VerdictLine(verdict, puzzle));
    std::fflush(stdout);

    if (parser.isSet(write)) {
        if (verdict != vdSolved) {
            PrintError(path + ": not written: the solver did not complete the loop");
        } else {
            SaveLines(WithSolutionSection(lines, puzzle), path);
        }
    }
    return ExitCodeOf(verdict);
}
