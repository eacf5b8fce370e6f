#include "cli/cli_support.h"
#include "cli/file_names.h"
#include "cli/progress_line.h"

#include "game/game.h"
#include "generator/graded.h"
#include "generator/removal_progress.h"
#include "model/puzzle.h"
#include "platform/strings.h"

#include <cstdio>
#include <optional>
#include <random>

namespace {

constexpr int kMinSize = 2;
constexpr int kMaxSize = 100; // as in puzzle files; the window makes up to 30 x 30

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

QString UnprovenText(std::uint32_t seed)
{
    return QStringLiteral("generate: the solver cannot complete the loop drawn with seed %1; try another seed")
        .arg(seed);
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

// What the command line asks of `generate`.
struct TGenerateOptions {
    int Rows = 0;
    int Cols = 0;
    TSymmetry Symmetry = smNone;
    bool Deep = false;
    std::optional<TLevel> Grade;
    std::uint32_t Seed = 0;
    std::optional<QString> Path; // none: standard output
};

std::uint32_t ChooseSeed(const QCommandLineParser &parser, const QCommandLineOption &seedOption)
{
    if (parser.isSet(seedOption))
        return ParseSeed(parser.value(seedOption));
    const std::uint32_t seed = std::random_device{}();
    PrintError(QStringLiteral("generate: using seed %1").arg(seed));
    return seed;
}

std::optional<TGenerateOptions> ParseGenerateOptions(const TCommand &self, const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption symmetryOption(QStringLiteral("symmetry"),
                                            QStringLiteral("Keep the circles symmetric: none, half (half turn) or "
                                                           "quarter (quarter turns; square boards only)."),
                                            QStringLiteral("MODE"), QStringLiteral("none"));
    const QCommandLineOption deep(QStringLiteral("deep"),
                                  QStringLiteral("Remove circles as long as the deep solver completes the loop: "
                                                 "harder puzzles that need its trials, much slower; fewer circles "
                                                 "only on small boards (from 20 x 20 about as many as without)."));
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
        return std::nullopt;

    TGenerateOptions options;
    options.Rows = ParseInt(sizes->at(0), kMinSize, kMaxSize, QStringLiteral("generate: ROWS"));
    options.Cols = ParseInt(sizes->at(1), kMinSize, kMaxSize, QStringLiteral("generate: COLS"));
    if (options.Rows * options.Cols % 2 != 0)
        throw TCliError(ecBadInput, QStringLiteral("generate: a %1x%2 board has an odd number of cells, "
                                                   "so no loop can pass through every cell")
                                        .arg(options.Rows).arg(options.Cols));
    options.Symmetry = ParseSymmetry(parser.value(symmetryOption));
    if (options.Symmetry == smQuarterTurn && options.Rows != options.Cols)
        throw TCliError(ecBadInput, QStringLiteral("generate: quarter-turn symmetry needs a square board"));
    if (parser.isSet(output)) {
        options.Path = parser.value(output);
        if (!FolderExists(*options.Path))
            throw TCliError(ecBadInput, *options.Path + ": the folder does not exist"); // say so before a long run
    }
    options.Grade = ParseGradeOption(parser.value(gradeOption));
    options.Deep = parser.isSet(deep);
    options.Seed = ChooseSeed(parser, seedOption);
    return options;
}

// A made puzzle and the seed that made it (with --grade, the first seed
// that gave the level).
struct TGenerated {
    TPuzzle Puzzle;
    std::uint32_t Seed = 0;
};

TGenerated Generate(const TGenerateOptions &options)
{
    TGenerated made{TPuzzle{}, options.Seed};
    TPuzzle &puzzle = made.Puzzle;
    puzzle.SetSize(options.Rows, options.Cols);
    const QString what = QStringLiteral("generate %1x%2").arg(options.Rows).arg(options.Cols);
    TRemovalProgress removal;
    TProgressLine progress(what);
    progress.SetDetail([&removal] {
        const int total = removal.Total;
        return total > 0 ? std::to_string(removal.Done * 100 / total) + "% of the cells tried" : std::string();
    });
    if (!options.Grade) {
        MakeRemovalPuzzle(puzzle, made.Seed, options.Deep, options.Symmetry, &removal);
        return made;
    }
    const TLevel grade = *options.Grade;
    TRandomPuzzleControl control;
    control.Tried = [&](int tries) {
        progress.SetLabel(what + QStringLiteral(": try %1 for a %2 puzzle").arg(tries).arg(LevelName(grade)));
    };
    control.Removal = &removal;
    TRandomPuzzleResult result = MakeRandomPuzzle(
        {options.Rows, options.Cols, grade, options.Symmetry, options.Seed, options.Deep}, control);
    if (result.Outcome == roNoLevel)
        throw TCliError(ecUnfinished, QStringLiteral("generate: no puzzle graded %1 in %2 tries; try "
                                                     "another seed").arg(LevelName(grade)).arg(result.Tries));
    made.Seed = result.Seed;
    if (made.Seed != options.Seed) // the seed that makes this puzzle at once
        PrintError(QStringLiteral("generate: seed %1 missed the level; the puzzle comes from seed %2")
                       .arg(options.Seed).arg(made.Seed));
    if (result.Outcome != roMade)
        throw TCliError(ecUnfinished, UnprovenText(made.Seed));
    made.Puzzle = std::move(*result.Puzzle);
    return made;
}

// Every kept removal was tested, but the full board itself may be beyond
// the solver; never hand out a puzzle that it cannot prove. A graded puzzle
// comes proven by the count.
void RequireProof(const TGenerateOptions &options, const TGenerated &made)
{
    TPuzzle proof = made.Puzzle;
    if (!options.Grade && !(SolveFromCircles(proof, options.Deep) == vdSolved && LinesMatchSolution(proof)))
        throw TCliError(ecUnfinished, UnprovenText(made.Seed));
}

void WriteGenerated(const TGenerateOptions &options, TGenerated &made)
{
    TPuzzle &puzzle = made.Puzzle;
    TStrings lines;
    puzzle.WriteToLines(lines, false);
    if (!options.Path) {
        WriteToStandardOutput(lines);
        return;
    }
    SaveLines(lines, *options.Path);
    PrintLine(QStringLiteral("%1: %2x%3, %4 circles, seed %5").arg(*options.Path).arg(options.Rows)
                  .arg(options.Cols).arg(puzzle.CircleCount()).arg(made.Seed) +
              (options.Grade ? QStringLiteral(", grade %1").arg(LevelName(*options.Grade)) : QString()));
}

} // namespace

int RunGenerate(const TCommand &self, const QStringList &args)
{
    const std::optional<TGenerateOptions> options = ParseGenerateOptions(self, args);
    if (!options)
        return ecSuccess;
    TGenerated made = Generate(*options);
    RequireProof(*options, made);
    WriteGenerated(*options, made);
    return ecSuccess;
}
