/*
 * Solves one puzzle, prints the board with a verdict, and stores the loop in the file on request.
 * The file's original bytes are kept from loading to saving, so that writing replaces just the
 * solution section.
 */
#include "cli/board_text.h"
#include "cli/cli_support.h"
#include "cli/progress_line.h"

#include "files/section_replace.h"
#include "model/puzzle.h"
#include "platform/strings.h"

#include <cstdio>

namespace {

// The file with the completed loop as its solution, every other byte as it was.
std::string WithSolutionSection(const std::string &file, TPuzzle &puzzle)
{
    // Takes the solution from the lines now on the board, so the caller must have a completed loop
    // there.
    puzzle.StoreSolution();
    puzzle.SetHasSolution(true);
    return ReplaceSection(file, puzzle, fsSolution);
}

QString VerdictLine(TVerdict verdict, const TPuzzle &puzzle)
{
    switch (verdict) {
    case vdSolved: return QStringLiteral("solved: the loop is unique");
    case vdContradiction: return QStringLiteral("no solution: the circles contradict each other");
    // Leaves the switch for the shared return below, the one verdict whose text needs a number
    // from the board.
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
    const std::string file = LoadPuzzle(path, puzzle, lines);

    TVerdict verdict;
    {
        // The inner block ends the progress line's life, and so wipes it, before the board is
        // printed.
        TProgressLine progress(QStringLiteral("solve %1").arg(path));
        verdict = SolveFromCircles(puzzle, false);
        // The deep solver runs only if the plain one got stuck; a solved or contradictory puzzle
        // is already decided.
        if (verdict == vdUnfinished && parser.isSet(deep)) {
            progress.SetLabel(QStringLiteral("solve %1: deep solver").arg(path));
            verdict = SolveFromCircles(puzzle, true);
        }
    }
    std::fputs(BoardText(puzzle).c_str(), stdout);
    PrintLine(VerdictLine(verdict, puzzle));
    // Pushes the board out before the write step, so that an error message cannot overtake it.
    std::fflush(stdout);

    if (parser.isSet(write)) {
        if (verdict != vdSolved) {
            PrintError(path + ": not written: the solver did not complete the loop");
        } else {
            SaveBytes(WithSolutionSection(file, puzzle), path);
        }
    }
    // The exit code tells the verdict alone: a refused write prints its message but does not alter
    // the code.
    return ExitCodeOf(verdict);
}
