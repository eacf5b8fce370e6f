#include "cli/count_limits.h"
#include "cli/progress_line.h"
#include "cli/reasoning_support.h"

#include "files/section_replace.h"
#include "game/game.h"
#include "reasoning/line_hint.h"

#include <QJsonArray>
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

// The file with the player's lines as its progress, every other byte as it was.
std::string WithProgressSection(const std::string &file, TPuzzle &puzzle)
{
    puzzle.SaveProgress();
    return ReplaceSection(file, puzzle, fsProgress);
}

// What the command line asks of `hint`.
struct THintOptions {
    QString Path;
    bool Apply = false;
    bool Json = false;
    int Seconds = kDefaultCountSeconds; // for the loop count
    std::optional<bool> LinesOnly;      // unset: decided by the file
    bool Reveal = false;
};

// What `hint` found on the player's board.
struct THintResult {
    TLoopCount Loops;
    QString CountStopped;                // the partial answer of a count that reached its limit
    bool LinesOnly = false;              // the hint offers lines only
    std::vector<TMistake> Mistakes;      // when the one loop disagrees with the player
    std::optional<std::string> Conflict; // the rule the lines break already
    std::optional<TStep> Step;           // the next side
    std::vector<TStep> RestsOn;          // the closed sides a lines-only step rests on
    std::string Why;                     // the step's reason
    std::optional<TRevealedSide> Revealed; // with --reveal, where no side follows
    bool Applied = false;                // the step went into the file
    bool Solved = false;
    QString Stop;                        // why no step follows, and its reason's key
    const char *StopReason = nullptr;
    TExitCode Code = ecSuccess;
};

std::optional<THintOptions> ParseHintOptions(const TCommand &self, const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption apply(QStringLiteral("apply"),
                                   QStringLiteral("Write the hinted side into the file's progress; the rest of the "
                                                  "file stays as it is."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object instead of text."));
    const QCommandLineOption linesOnly(QStringLiteral("lines-only"),
                                       QStringLiteral("Read sides without a line as undecided and hint the next "
                                                      "line, as for a player of the game, which shows lines only "
                                                      "(the default for a file without closed sides)."));
    const QCommandLineOption crosses(QStringLiteral("crosses"),
                                     QStringLiteral("Read the file's closed sides as marked and hint the next side, "
                                                    "line or no line (the default for a file with closed sides)."));
    const QCommandLineOption timeLimit = TimeLimitOption(kDefaultCountSeconds);
    const QCommandLineOption reveal(QStringLiteral("reveal"),
                                    QStringLiteral("Where no side follows from the rules, show one side of the only "
                                                   "loop, chosen so that reasoning can go on from it."));
    parser.addOptions({apply, json, linesOnly, crosses, timeLimit, reveal});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A puzzle file (.kvz), with or without "
                                                                        "progress."));
    const auto files = ParseCommand(parser, args, self, 1, 1);
    if (!files)
        return std::nullopt;
    if (parser.isSet(linesOnly) && parser.isSet(crosses))
        throw TCliError(ecBadInput, QStringLiteral("hint: choose either --lines-only or --crosses"));
    THintOptions options{files->front(), parser.isSet(apply), parser.isSet(json),
                         ParseTimeLimit(parser, timeLimit), std::nullopt, parser.isSet(reveal)};
    if (parser.isSet(linesOnly) || parser.isSet(crosses))
        options.LinesOnly = parser.isSet(linesOnly);
    return options;
}

TEntry EntryOf(const THintOptions &options)
{
    return !options.LinesOnly ? enFromBoard : *options.LinesOnly ? enLinesOnly : enCrosses;
}

// Writes the board into the file's progress.
void WriteBack(const THintOptions &options, const TPlayerBoard &board, TPuzzle &puzzle, THintResult &result)
{
    if (!options.Apply)
        return;
    SaveBytes(WithProgressSection(board.Bytes, puzzle), options.Path);
    result.Applied = true;
}

THintResult FindFileHint(const THintOptions &options)
{
    TProgressLine progress(QStringLiteral("hint %1").arg(options.Path));
    TPlayerBoard board = LoadPlayerBoard(options.Path, options.Seconds, progress, "hint");
    TPuzzle &puzzle = board.Puzzle;
    THintResult result;
    result.Loops = board.Loops;
    result.CountStopped = board.CountStopped;
    progress.SetLabel(QStringLiteral("hint %1: reasoning").arg(options.Path));
    const THint hint = FindHint(puzzle, board.Loops, EntryOf(options), options.Reveal);
    result.LinesOnly = hint.LinesOnly;
    if (result.LinesOnly)
        ForgetCrosses(puzzle); // as the player sees the board, also in the file written back
    switch (hint.Kind) {
    case hkNoLoop:
        result.Code = ecNoSolution;
        break;
    case hkMistakes:
        result.Mistakes = hint.Mistakes;
        result.Code = ecNoSolution;
        break;
    case hkConflict:
        result.Conflict = hint.Conflict;
        result.Code = ecNoSolution;
        break;
    case hkStep:
        result.Step = hint.Step;
        result.RestsOn = hint.RestsOn;
        result.Why = hint.Why;
        if (options.Apply)
            ApplyStep(puzzle, *hint.Step);
        WriteBack(options, board, puzzle, result);
        break;
    case hkSolved:
    case hkNoMistakes:
        result.Solved = true;
        break;
    case hkCountStopped:
        result.Stop = kStoppedStuck;
        result.StopReason = "count-stopped";
        break;
    case hkStuck:
        result.Stop = kUniqueStuck;
        result.StopReason = "no-next-step";
        result.Code = hint.Revealed ? ecSuccess : ecUnfinished;
        result.Revealed = hint.Revealed;
        if (hint.Revealed && options.Apply) {
            ApplyReveal(puzzle, *hint.Revealed);
            WriteBack(options, board, puzzle, result);
        }
        break;
    case hkSeveralLoops:
        result.Stop = kSeveralStuck;
        result.StopReason = "several-loops";
        result.Code = ecUnfinished;
        break;
    }
    // Mistakes are judged against the one loop, which a stopped count did not prove.
    if (!board.Counted())
        result.Code = ecStopped;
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

QString RevealedLine(const TRevealedSide &side)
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
                       {"text", RevealedLine(side)}};
}

QString ConflictText(const std::string &sentence)
{
    return QStringLiteral("the lines break a rule: %1").arg(QString::fromStdString(sentence));
}

const QString kCompleteText = QStringLiteral("the loop is complete");

void PrintHintJson(const THintOptions &options, const THintResult &result)
{
    const int count = result.Loops.Count;
    const bool stopped = !result.CountStopped.isEmpty();
    QJsonObject out{{"file", options.Path},
                    {"loops", stopped ? "stopped" : count == 0 ? "none" : count == 1 ? "unique" : "several"},
                    {"linesOnly", result.LinesOnly}};
    if (stopped)
        out["loopsStopped"] = result.CountStopped;
    if (!result.Mistakes.empty()) {
        QJsonArray list;
        for (const TMistake &m : result.Mistakes)
            list.append(MistakeJson(m));
        out["mistakes"] = list;
    } else if (result.Conflict) {
        out["conflict"] = ConflictText(*result.Conflict);
    } else if (result.Step) {
        QJsonObject hint = StepJson(*result.Step);
        hint["why"] = QString::fromStdString(result.Why);
        if (result.LinesOnly) {
            QJsonArray restsOn;
            for (const TStep &cross : result.RestsOn)
                restsOn.append(StepJson(cross));
            hint["restsOn"] = restsOn;
        }
        out["hint"] = hint;
        out["applied"] = options.Apply;
    } else if (result.Solved) {
        out["solved"] = true;
        out["message"] = kCompleteText;
    } else if (result.StopReason) {
        out["message"] = result.Stop;
        out["reason"] = result.StopReason;
        if (result.Revealed) {
            out["revealed"] = RevealedJson(*result.Revealed);
            out["applied"] = options.Apply;
        }
    }
    out["exitCode"] = result.Code;
    PrintJson(out);
}

void PrintHintText(const THintOptions &options, const THintResult &result)
{
    QStringList text;
    const QString note = LoopCountNote(result.Loops, result.CountStopped);
    if (!note.isEmpty())
        text << options.Path + ": " + note;
    if (result.CountStopped.isEmpty() && result.Loops.Count == 0) {
        // the note says it all
    } else if (!result.Mistakes.empty()) {
        for (const TMistake &m : result.Mistakes)
            text << MistakeText(m);
    } else if (result.Conflict) {
        text << ConflictText(*result.Conflict);
    } else if (result.Step) {
        text << StepText(*result.Step) << QString::fromStdString(result.Why);
        if (result.Applied)
            text << QStringLiteral("written to %1").arg(options.Path);
    } else if (result.Solved) {
        text << kCompleteText;
    } else {
        text << result.Stop;
        if (result.Revealed)
            text << RevealedLine(*result.Revealed);
        if (result.Applied)
            text << QStringLiteral("written to %1").arg(options.Path);
    }
    for (const QString &line : text)
        PrintLine(line);
}

} // namespace

int RunHint(const TCommand &self, const QStringList &args)
{
    const std::optional<THintOptions> options = ParseHintOptions(self, args);
    if (!options)
        return ecSuccess;
    const THintResult result = FindFileHint(*options);
    if (options->Json)
        PrintHintJson(*options, result);
    else
        PrintHintText(*options, result);
    return result.Code;
}
