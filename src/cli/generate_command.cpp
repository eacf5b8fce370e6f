#include "cli/cli_support.h"
#include "cli/file_names.h"
#include "cli/progress_line.h"

#include "generator/graded.h"
#include "generator/removal_progress.h"
#include "model/puzzle.h"
#include "platform/strings.h"
#include "solver/exact_solver.h"

#include <cstdio>
#include <random>

namespace {

constexpr int kMinSize = 2;
constexpr int kMaxSize = 100; // as in puzzle files; the window makes up to 30 x 30
constexpr int kMaxGradeTries = 100;

TSymmetry ParseSymmetry(const QString &text)
{
    if (text == "none")
        return smNone;
    if (text == "half")
        return smHalfTurn;
    if (text == "quarter")
        return smQuarterTurn;
    throw TCliError(ecBadInput, QStringLiteral("generate: --symmetry must be none, half or quarter, not '%1'").arg(text));
}

std::optional<TLevel> ParseGradeOption(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (const std::optional<TLevel> level = ParseLevel(text.toStdString()))
        return level;
    throw TCliError(ecBadInput, QStringLiteral("generate: --grade must be 1 to 4 or easy, medium, hard or expert, "
                                               "not '%1'").arg(text));
}

// Whether the stored solution is the one loop that fits the circles.
bool IsOnlyLoopStored(const TPuzzle &puzzle)
{
    const TLoopCount count = CountLoops(puzzle, 2, 1);
    return count.Count == 1 && count.Loops.front() == puzzle.GetSolution();
}

std::uint32_t ParseSeed(const QString &text)
{
    bool ok = false;
    const uint seed = text.toUInt(&ok);
    if (!ok)
        throw TCliError(ecBadInput, QStringLiteral("generate: --seed must be a whole number from 0 to 4294967295, not '%1'").arg(text));
    return seed;
}

void WriteToStandardOutput(const TStrings &lines)
{
    // The same bytes as a saved file, so that redirecting gives a valid .kvz.
    const std::string text = lines.Text();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

} // namespace

int RunGenerate(const TCommand &self, const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption symmetryOption(QStringLiteral("symmetry"),
                                            QStringLiteral("Keep the circles symmetric: none, half (half turn) or "
                                                           "quarter (quarter turns; square boards only)."),
                                            QStringLiteral("MODE"), QStringLiteral("none"));
    const QCommandLineOption deep(QStringLiteral("deep"),
                                  QStringLiteral("Remove circles as long as the deep solver completes the loop "
                                                 "(fewer circles, much slower)."));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the random numbers; the same seed gives the same puzzle."),
                                        QStringLiteral("N"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write the puzzle to FILE instead of standard output."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption gradeOption(
        QStringLiteral("grade"),
        QStringLiteral("Keep making puzzles, from the seeds N, N+1, ..., until one has this level: 1 easy (cell, "
                       "circle and short-ring rules finish it), 2 medium (the plain solver, with trial lines), "
                       "3 hard (only the deep solver), 4 expert (unique, but the deep solver leaves it open; "
                       "'beyond' is an older name). With --deep, hard and expert start from the deep removal."),
        QStringLiteral("LEVEL"));
    parser.addOptions({symmetryOption, deep, seedOption, gradeOption, output});
    parser.addPositionalArgument(QStringLiteral("ROWS"), QStringLiteral("Rows, 2 to 100."));
    parser.addPositionalArgument(QStringLiteral("COLS"), QStringLiteral("Columns, 2 to 100; ROWS x COLS must be even."));
    const auto sizes = ParseCommand(parser, args, self, 2, 2);
    if (!sizes)
        return ecSuccess;

    const int rows = ParseInt(sizes->at(0), kMinSize, kMaxSize, QStringLiteral("generate: ROWS"));
    const int cols = ParseInt(sizes->at(1), kMinSize, kMaxSize, QStringLiteral("generate: COLS"));
    if (rows * cols % 2 != 0)
        throw TCliError(ecBadInput, QStringLiteral("generate: a %1x%2 board has an odd number of cells, "
                                                   "so no loop can pass through every cell").arg(rows).arg(cols));
    const TSymmetry symmetry = ParseSymmetry(parser.value(symmetryOption));
    if (symmetry == smQuarterTurn && rows != cols)
        throw TCliError(ecBadInput, QStringLiteral("generate: quarter-turn symmetry needs a square board"));
    const QString path = parser.value(output);
    if (parser.isSet(output) && !FolderExists(path))
        throw TCliError(ecBadInput, path + ": the folder does not exist"); // say so before a long run
    const std::optional<TLevel> grade = ParseGradeOption(parser.value(gradeOption));
    const bool deepRemoval = parser.isSet(deep);
    std::uint32_t seed;
    if (parser.isSet(seedOption)) {
        seed = ParseSeed(parser.value(seedOption));
    } else {
        seed = std::random_device{}();
        PrintError(QStringLiteral("generate: using seed %1").arg(seed));
    }

    const std::uint32_t firstSeed = seed;
    TPuzzle puzzle;
    puzzle.SetSize(rows, cols);
    {
        const QString what = QStringLiteral("generate %1x%2").arg(rows).arg(cols);
        TProgressLine progress(what);
        progress.SetDetail([] {
            const TRemovalProgress &removal = RemovalProgress();
            const int total = removal.Total;
            return total > 0 ? std::to_string(removal.Done * 100 / total) + "% of the cells tried" : std::string();
        });
        for (int tries = 1;; ++tries, ++seed) {
            if (grade)
                progress.SetLabel(what + QStringLiteral(": try %1 for a %2 puzzle").arg(tries).arg(LevelName(*grade)));
            if (!grade) {
                MakeRemovalPuzzle(puzzle, seed, deepRemoval, symmetry);
                break;
            }
            if (MakeLevelPuzzle(puzzle, seed, *grade, deepRemoval, symmetry).Level == *grade)
                break;
            if (tries == kMaxGradeTries)
                throw TCliError(ecUnfinished, QStringLiteral("generate: no puzzle graded %1 in %2 tries; try "
                                                             "another seed").arg(LevelName(*grade)).arg(tries));
        }
    }

    if (seed != firstSeed) // the seed that remakes this puzzle at once
        PrintError(QStringLiteral("generate: seed %1 missed the level; the puzzle comes from seed %2")
                       .arg(firstSeed).arg(seed));

    // Every kept removal was tested, but the full board itself may be beyond
    // the solver; never hand out a puzzle that it cannot prove.
    TPuzzle proof = puzzle;
    const bool proven = grade ? IsOnlyLoopStored(puzzle)
                              : SolveFromCircles(proof, deepRemoval) == vdSolved && LinesMatchSolution(proof);
    if (!proven)
        throw TCliError(ecUnfinished, QStringLiteral("generate: the solver cannot complete the loop drawn with "
                                                     "seed %1; try another seed").arg(seed));

    TStrings lines;
    puzzle.WriteToLines(lines, false);
    if (parser.isSet(output)) {
        SaveLines(lines, path);
        PrintLine(QStringLiteral("%1: %2x%3, %4 circles, seed %5").arg(path).arg(rows).arg(cols)
                      .arg(puzzle.CircleCount()).arg(seed) +
                  (grade ? QStringLiteral(", grade %1").arg(LevelName(*grade)) : QString()));
    } else {
        WriteToStandardOutput(lines);
    }
    return ecSuccess;
}
