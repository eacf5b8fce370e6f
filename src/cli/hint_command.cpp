#include "cli/reasoning_support.h"

#include "solver/reasoning.h"
#include "solver/reveal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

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

} // namespace

int RunHint(const TCommand &self, const QStringList &args)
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
        return ecSuccess;
    const QString &path = files->front();
    TPlayerBoard board = LoadPlayerBoard(path);
    TPuzzle &puzzle = board.Puzzle;

    QJsonObject out{{"file", path},
                    {"loops", board.Loops.Count == 0 ? "none" : board.Loops.Count == 1 ? "unique" : "several"}};
    QStringList text;
    if (!LoopCountNote(board.Loops).isEmpty())
        text << path + ": " + LoopCountNote(board.Loops);
    TExitCode code = ecSuccess;
    if (board.Loops.Count == 0) {
        code = ecNoSolution;
    } else if (std::vector<TMistake> mistakes =
                   board.Loops.Count == 1 ? LoopMistakes(puzzle, board.Loops.Loops.front()) : std::vector<TMistake>{};
               !mistakes.empty()) {
        QJsonArray list;
        for (const TMistake &m : mistakes) {
            text << MistakeText(m);
            list.append(QJsonObject{{"row", m.Row + 1}, {"col", m.Col + 1},
                                    {"side", m.Side == sdRight ? "right" : "below"},
                                    {"has", m.State == lsLine ? "line" : "cross"}, {"text", MistakeText(m)}});
        }
        out["mistakes"] = list;
        code = ecNoSolution;
    } else {
        const TNextStep next = NextStep(puzzle, rdDeep);
        if (next.Conflict) {
            const QString why = QStringLiteral("the lines break a rule: %1")
                                    .arg(QString::fromStdString(ConflictSentence(*next.Conflict)));
            text << why;
            out["conflict"] = why;
            code = ecNoSolution;
        } else if (next.Step) {
            const TStep &step = *next.Step;
            const QString reason = QString::fromStdString(ReasonSentence(step));
            text << StepText(step) << reason;
            out["hint"] = QJsonObject{{"row", step.Row + 1},
                                      {"col", step.Col + 1},
                                      {"side", step.Side == sdRight ? "right" : "below"},
                                      {"state", step.State == lsLine ? "line" : "none"},
                                      {"reason", ReasonGroupName(step.Reason)},
                                      {"text", StepText(step)},
                                      {"why", reason}};
            if (parser.isSet(apply)) {
                ApplyStep(puzzle, step);
                SaveLines(WithProgressSection(board.Lines, puzzle), path);
                text << QStringLiteral("written to %1").arg(path);
            }
            out["applied"] = parser.isSet(apply);
        } else if (puzzle.IsSolved(false)) {
            text << QStringLiteral("the loop is complete");
            out["solved"] = true;
        } else if (const auto side = parser.isSet(reveal) && board.Loops.Count == 1
                                         ? RevealSide(puzzle, board.Loops.Loops.front())
                                         : std::nullopt) {
            const QString said = QStringLiteral("%1: revealed: %2 %3.")
                                     .arg(PlaceText(side->Row, side->Col),
                                          side->State == lsLine ? "a line" : "no line", Direction(side->Side));
            text << QStringLiteral("no side follows from the rules, not even with deep trials") << said;
            out["revealed"] = QJsonObject{{"row", side->Row + 1},
                                          {"col", side->Col + 1},
                                          {"side", side->Side == sdRight ? "right" : "below"},
                                          {"state", side->State == lsLine ? "line" : "none"},
                                          {"text", said}};
            if (parser.isSet(apply)) {
                ApplyReveal(puzzle, *side);
                SaveLines(WithProgressSection(board.Lines, puzzle), path);
                text << QStringLiteral("written to %1").arg(path);
            }
            out["applied"] = parser.isSet(apply);
        } else {
            text << QStringLiteral("no side follows from the rules, not even with deep trials");
            code = ecUnfinished;
        }
    }
    out["exitCode"] = code;
    if (parser.isSet(json))
        std::puts(QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    else
        std::puts(qPrintable(text.join('\n')));
    return code;
}
