#include "cli/reasoning_support.h"

#include "solver/reasoning.h"
#include "solver/reveal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

QString MistakeText(const TMistake &m)
{
    return QStringLiteral("%1: the %2 %3 is wrong")
        .arg(PlaceText(m.Row, m.Col), m.State == lsLine ? "line" : "cross", Direction(m.Side));
}

QString StepText(const TStep &step)
{
    return QStringLiteral("%1: %2 %3.")
        .arg(PlaceText(step.Row, step.Col), step.State == lsLine ? "draw the line" : "no line",
             Direction(step.Side));
}

// The file's lines with the progress section replaced (or added before
// [END]), every other line kept exactly as it was read.
TStrings WithProgressSection(const TStrings &file, TPuzzle &puzzle)
{
    puzzle.SaveProgress();
    TStrings written;
    puzzle.WriteToLines(written, true);
    const int rows = puzzle.GetRows();
    const int solution = file.Strings(5 + rows) == "[SOLUTION]" ? rows + 1 : 0;
    const int section = 5 + rows + solution;
    const int writtenSection = 5 + rows + (puzzle.GetHasSolution() ? rows + 1 : 0);
    return SpliceSection(file, section, "[PROGRESS]", written, writtenSection, rows + 1);
}

// What the command line asks of `hint`.
struct THintOptions {
    QString Path;
    bool Apply = false;
    bool Json = false;
    bool Reveal = false;
};

// What `hint` found on the player's board.
struct THintResult {
    TLoopCount Loops;
    std::vector<TMistake> Mistakes;   // when the one loop disagrees with the player
    std::optional<std::string> Conflict; // the rule the lines break already
    std::optional<TStep> Step;        // the next side
    std::optional<TRevealedSide> Revealed; // with --reveal, where no side follows
    bool Applied = false;             // the step went into the file
    bool Solved = false;
    TExitCode Code = ecSuccess;
};

std::optional<THintOptions> ParseHintOptions(const TCommand &self, const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption apply(QStringLiteral("apply"),
                                   QStringLiteral("Write the hinted side into the file's progress; the rest of the "
                                                  "file stays as it is."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object instead of text."));
    const QCommandLineOption reveal(QStringLiteral("reveal"),
                                    QStringLiteral("Where no side follows from the rules, show one side of the only "
                                                   "loop, chosen so that reasoning can go on from it."));
    parser.addOptions({apply, json, reveal});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A puzzle file (.kvz), with or without "
                                                                        "progress."));
    const auto files = ParseCommand(parser, args, self, 1, 1);
    if (!files)
        return std::nullopt;
    return THintOptions{files->front(), parser.isSet(apply), parser.isSet(json), parser.isSet(reveal)};
}

THintResult FindHint(const THintOptions &options)
{
    TPlayerBoard board = LoadPlayerBoard(options.Path);
    TPuzzle &puzzle = board.Puzzle;
    THintResult result;
    result.Loops = board.Loops;
    if (board.Loops.Count == 0) {
        result.Code = ecNoSolution;
        return result;
    }
    if (board.Loops.Count == 1)
        result.Mistakes = LoopMistakes(puzzle, board.Loops.Loops.front());
    if (!result.Mistakes.empty()) {
        result.Code = ecNoSolution;
        return result;
    }
    const TNextStep next = NextStep(puzzle, rdDeep);
    if (next.Conflict) {
        result.Conflict = ConflictSentence(*next.Conflict);
        result.Code = ecNoSolution;
    } else if (next.Step) {
        result.Step = next.Step;
        if (options.Apply) {
            ApplyStep(puzzle, *next.Step);
            SaveLines(WithProgressSection(board.Lines, puzzle), options.Path);
            result.Applied = true;
        }
    } else if (puzzle.IsSolved(false)) {
        result.Solved = true;
    } else if (options.Reveal && board.Loops.Count == 1) {
        result.Revealed = RevealSide(puzzle, board.Loops.Loops.front());
        if (!result.Revealed) {
            result.Code = ecUnfinished;
        } else if (options.Apply) {
            ApplyReveal(puzzle, *result.Revealed);
            SaveLines(WithProgressSection(board.Lines, puzzle), options.Path);
            result.Applied = true;
        }
    } else {
        result.Code = ecUnfinished;
    }
    return result;
}

QJsonObject MistakeJson(const TMistake &m)
{
    return QJsonObject{{"row", m.Row + 1}, {"col", m.Col + 1},
                       {"side", m.Side == sdRight ? "right" : "below"},
                       {"has", m.State == lsLine ? "line" : "cross"}, {"text", MistakeText(m)}};
}

QJsonObject StepJson(const TStep &step)
{
    return QJsonObject{{"row", step.Row + 1},
                       {"col", step.Col + 1},
                       {"side", step.Side == sdRight ? "right" : "below"},
                       {"state", step.State == lsLine ? "line" : "none"},
                       {"reason", ReasonGroupName(step.Reason)},
                       {"text", StepText(step)},
                       {"why", QString::fromStdString(ReasonSentence(step))}};
}

QString RevealedText(const TRevealedSide &side)
{
    return QStringLiteral("%1: revealed: %2 %3.")
        .arg(PlaceText(side.Row, side.Col), side.State == lsLine ? "a line" : "no line", Direction(side.Side));
}

QJsonObject RevealedJson(const TRevealedSide &side)
{
    return QJsonObject{{"row", side.Row + 1},
                       {"col", side.Col + 1},
                       {"side", side.Side == sdRight ? "right" : "below"},
                       {"state", side.State == lsLine ? "line" : "none"},
                       {"text", RevealedText(side)}};
}

QString ConflictText(const std::string &sentence)
{
    return QStringLiteral("the lines break a rule: %1").arg(QString::fromStdString(sentence));
}

void PrintHintJson(const THintOptions &options, const THintResult &result)
{
    const int count = result.Loops.Count;
    QJsonObject out{{"file", options.Path}, {"loops", count == 0 ? "none" : count == 1 ? "unique" : "several"}};
    if (!result.Mistakes.empty()) {
        QJsonArray list;
        for (const TMistake &m : result.Mistakes)
            list.append(MistakeJson(m));
        out["mistakes"] = list;
    } else if (result.Conflict) {
        out["conflict"] = ConflictText(*result.Conflict);
    } else if (result.Step) {
        out["hint"] = StepJson(*result.Step);
        out["applied"] = options.Apply;
    } else if (result.Solved) {
        out["solved"] = true;
    } else if (result.Revealed) {
        out["revealed"] = RevealedJson(*result.Revealed);
        out["applied"] = options.Apply;
    }
    out["exitCode"] = result.Code;
    std::puts(QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
}

void PrintHintText(const THintOptions &options, const THintResult &result)
{
    QStringList text;
    if (!LoopCountNote(result.Loops).isEmpty())
        text << options.Path + ": " + LoopCountNote(result.Loops);
    if (result.Loops.Count == 0) {
        // the note says it all
    } else if (!result.Mistakes.empty()) {
        for (const TMistake &m : result.Mistakes)
            text << MistakeText(m);
    } else if (result.Conflict) {
        text << ConflictText(*result.Conflict);
    } else if (result.Step) {
        text << StepText(*result.Step) << QString::fromStdString(ReasonSentence(*result.Step));
        if (result.Applied)
            text << QStringLiteral("written to %1").arg(options.Path);
    } else if (result.Solved) {
        text << QStringLiteral("the loop is complete");
    } else {
        text << QStringLiteral("no side follows from the rules, not even with deep trials");
        if (result.Revealed)
            text << RevealedText(*result.Revealed);
        if (result.Applied)
            text << QStringLiteral("written to %1").arg(options.Path);
    }
    std::puts(qPrintable(text.join('\n')));
}

} // namespace

int RunHint(const TCommand &self, const QStringList &args)
{
    const std::optional<THintOptions> options = ParseHintOptions(self, args);
    if (!options)
        return ecSuccess;
    const THintResult result = FindHint(*options);
    if (options->Json)
        PrintHintJson(*options, result);
    else
        PrintHintText(*options, result);
    return result.Code;
}
