#include "cli/cli_support.h"
#include "cli/count_limits.h"
#include "cli/progress_line.h"

#include "exact/exact_solver.h"
#include "exact/loop_count.h"
#include "model/puzzle.h"
#include "platform/strings.h"
#include "reasoning/level.h"

#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct TCheckReport {
    QString File;
    QString Error; // set when the file could not be checked at all
    int Rows = 0;
    int Cols = 0;
    int Circles = 0;
    bool HasSolution = false;
    bool SolutionValid = false;
    TVerdict Plain = vdUnfinished;
    std::optional<TVerdict> Deep; // only with --deep
    std::optional<int> Loops;     // only with --exact: 0, 1, or 2 for several
    QString ExactStopped;         // why the exact count has no answer ("at least 1 loop; stopped after 60 s")
    int LoopsAtLeast = 0;         // what the stopped count found
    TLevelReport Level;
    TExitCode Code = ecSuccess;

    TVerdict Final() const { return Deep.value_or(Plain); }
};

const char *ExactName(int loops)
{
    return loops == 0 ? "none" : loops == 1 ? "unique" : "several";
}

TCheckReport CheckFile(const QString &path, bool deep, bool exact, int seconds)
{
    TCheckReport report;
    report.File = path;
    TPuzzle puzzle;
    TStrings lines;
    LoadPuzzle(path, puzzle, lines);
    report.Rows = puzzle.GetRows();
    report.Cols = puzzle.GetCols();
    report.Circles = puzzle.CircleCount();
    report.HasSolution = puzzle.GetHasSolution();
    report.SolutionValid = StoredSolutionIsValid(puzzle);

    TProgressLine progress(QStringLiteral("check %1: solving").arg(path));
    report.Plain = SolveFromCircles(puzzle, false);
    if (deep) {
        // The deep solver starts with the plain one, so a solved puzzle stays solved.
        report.Deep = report.Plain;
        if (report.Plain == vdUnfinished) {
            progress.SetLabel(QStringLiteral("check %1: deep solving").arg(path));
            report.Deep = SolveFromCircles(puzzle, true);
        }
    }
    if (exact) {
        const QString label = QStringLiteral("check %1: counting loops").arg(path);
        progress.SetLabel(label);
        TCountLimits limits(seconds, progress, label);
        const TLoopCount count = CountLoopsUpTo(puzzle, 2, limits.Control());
        if (count.Stopped != csNone) {
            report.ExactStopped = limits.PartialText(count);
            report.LoopsAtLeast = count.Count;
        } else {
            report.Loops = count.Count;
            progress.SetLabel(QStringLiteral("check %1: grading").arg(path));
            report.Level = GradeLevel(puzzle, *report.Loops);
        }
    }
    report.Code = report.ExactStopped.isEmpty() ? ExitCodeOf(report.Final()) : ecStopped;
    if (report.HasSolution && !report.SolutionValid) {
        report.Error = path + ": the stored solution is not one closed loop through every cell "
                              "that keeps every circle's rule";
        report.Code = std::max(report.Code, ecBadInput);
    }
    return report;
}

// "3 hard (effort 12: 2 trial rounds, 1 deep trials)", or just the name.
QString LevelText(const TLevelReport &level)
{
    if (level.Level == lvNone || level.Level == lvAmbiguous)
        return LevelName(level.Level);
    return QStringLiteral("%1 %2 (effort %3: %4 trial rounds, %5 deep trials)")
        .arg(level.Level)
        .arg(LevelName(level.Level))
        .arg(level.Effort())
        .arg(level.TrialRounds)
        .arg(level.DeepTrials);
}

QString ReportLine(const TCheckReport &report)
{
    QString line = QStringLiteral("%1: %2x%3, %4 circles, stored solution: %5, solve: %6")
                       .arg(report.File)
                       .arg(report.Rows)
                       .arg(report.Cols)
                       .arg(report.Circles)
                       .arg(!report.HasSolution ? "none" : report.SolutionValid ? "valid" : "INVALID")
                       .arg(VerdictName(report.Plain));
    if (report.Deep)
        line += QStringLiteral(", deep solve: %1").arg(VerdictName(*report.Deep));
    line += report.Final() == vdSolved ? QStringLiteral(" (unique)") : QString();
    if (report.Loops)
        line += QStringLiteral(", exact: %1, grade: %2").arg(ExactName(*report.Loops), LevelText(report.Level));
    if (!report.ExactStopped.isEmpty())
        line += QStringLiteral(", exact: %1").arg(report.ExactStopped);
    return line;
}

QJsonObject ReportJson(const TCheckReport &report)
{
    QJsonObject object{{"file", report.File}, {"exitCode", report.Code}};
    if (report.Rows == 0) {
        object["error"] = report.Error;
        return object;
    }
    object["rows"] = report.Rows;
    object["cols"] = report.Cols;
    object["circles"] = report.Circles;
    object["hasSolution"] = report.HasSolution;
    object["solutionValid"] = report.SolutionValid;
    object["solve"] = VerdictName(report.Plain);
    if (report.Deep)
        object["deepSolve"] = VerdictName(*report.Deep);
    object["unique"] = report.Final() == vdSolved;
    if (report.Loops) {
        object["exact"] = ExactName(*report.Loops);
        object["grade"] = LevelName(report.Level.Level);
        object["level"] = report.Level.Level;
        object["effort"] = report.Level.Effort();
        object["trialRounds"] = report.Level.TrialRounds;
        object["deepTrials"] = report.Level.DeepTrials;
    }
    if (!report.ExactStopped.isEmpty()) {
        object["exact"] = "stopped";
        object["exactStopped"] = report.ExactStopped;
        object["loopsAtLeast"] = report.LoopsAtLeast;
    }
    if (!report.Error.isEmpty())
        object["error"] = report.Error;
    return object;
}

} // namespace

int RunCheck(const TCommand &self, const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption deep(QStringLiteral("deep"),
                                  QStringLiteral("When the plain solver leaves sides undecided, run the deep solver."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print one JSON object per file instead of a line of text."));
    const QCommandLineOption exact(QStringLiteral("exact"),
                                   QStringLiteral("Count the loops exactly (none, unique or several) and grade the "
                                                  "puzzle: 1 easy (cell, circle and short-ring rules), 2 medium "
                                                  "(plain solver with trial lines), 3 hard (deep solver only), "
                                                  "4 expert (unique, but the deep solver leaves it open), "
                                                  "ambiguous or none; with an effort that orders one level."));
    const QCommandLineOption timeLimit = TimeLimitOption(kDefaultCountSeconds);
    parser.addOptions({deep, exact, json, timeLimit});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Puzzle files (.kvz)."),
                                 QStringLiteral("FILE..."));
    const auto files = ParseCommand(parser, args, self, 1, -1);
    if (!files)
        return ecSuccess;
    const int seconds = ParseTimeLimit(parser, timeLimit);

    int worst = ecSuccess;
    for (const QString &path : *files) {
        TCheckReport report;
        try {
            report = CheckFile(path, parser.isSet(deep), parser.isSet(exact), seconds);
        } catch (const TCliError &error) {
            report = TCheckReport{};
            report.File = path;
            report.Error = error.Message();
            report.Code = error.Code();
        }
        if (!report.Error.isEmpty())
            PrintError(report.Error);
        if (parser.isSet(json))
            PrintJson(ReportJson(report));
        else if (report.Rows > 0)
            PrintLine(ReportLine(report));
        std::fflush(stdout);
        worst = std::max<int>(worst, report.Code);
    }
    return worst;
}
