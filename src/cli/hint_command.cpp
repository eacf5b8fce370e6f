#include "cli/count_limits.h"
#include "cli/progress_line.h"
#include "cli/reasoning_support.h"

#include "files/section_replace.h"
#include "solver/reasoning.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>

namespace {

struct TMistake {
    int Row;
    int Col;
    TSide Side;
    TLineState State; // what the player has there
};

// The player's lines and crosses that the one loop does not have.
std::vector<TMistake> Mistakes(const TPuzzle &puzzle, const TIntGrid &loop)
{
    std::vector<TMistake> mistakes;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            for (TSide side : {sdRight, sdBottom}) {
                if (side == sdRight ? c + 1 >= puzzle.GetCols() : r + 1 >= puzzle.GetRows())
                    continue;
                const bool loopHas = (loop[r][c] & (side == sdRight ? 1 : 2)) != 0;
                const TLineState state = puzzle.Cell(r, c).GetSide(side);
                if ((state == lsLine && !loopHas) || (state == lsNone && loopHas))
                    mistakes.push_back({r, c, side, state});
            }
    return mistakes;
}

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

} // namespace

int RunHint(const TCommand &self, const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption apply(QStringLiteral("apply"),
                                   QStringLiteral("Write the hinted side into the file's progress; the rest of the "
                                                  "file stays as it is."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object instead of text."));
    const QCommandLineOption timeLimit = TimeLimitOption(kDefaultCountSeconds);
    parser.addOptions({apply, json, timeLimit});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A puzzle file (.kvz), with or without "
                                                                        "progress."));
    const auto files = ParseCommand(parser, args, self, 1, 1);
    if (!files)
        return ecSuccess;
    const QString &path = files->front();
    const int seconds = ParseTimeLimit(parser, timeLimit);
    TProgressLine progress(QStringLiteral("hint %1").arg(path));
    TPlayerBoard board = LoadPlayerBoard(path, seconds, progress, "hint");
    TPuzzle &puzzle = board.Puzzle;

    QJsonObject out{{"file", path},
                    {"loops", !board.Counted()         ? "stopped"
                              : board.Loops.Count == 0 ? "none"
                              : board.Loops.Count == 1 ? "unique"
                                                       : "several"}};
    if (!board.Counted())
        out["loopsStopped"] = board.CountStopped;
    QStringList text;
    if (!LoopCountNote(board).isEmpty())
        text << path + ": " + LoopCountNote(board);
    TExitCode code = ecSuccess;
    progress.SetLabel(QStringLiteral("hint %1: reasoning").arg(path));
    if (board.Counted() && board.Loops.Count == 0) {
        code = ecNoSolution;
    } else if (std::vector<TMistake> mistakes =
                   board.Counted() && board.Loops.Count == 1 ? Mistakes(puzzle, board.Loops.Loops.front()) : std::vector<TMistake>{};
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
                SaveBytes(WithProgressSection(board.Bytes, puzzle), path);
                text << QStringLiteral("written to %1").arg(path);
            }
            out["applied"] = parser.isSet(apply);
        } else if (puzzle.IsSolved(false)) {
            text << QStringLiteral("the loop is complete");
            out["solved"] = true;
        } else {
            text << QStringLiteral("no side follows from the rules, not even with deep trials");
            code = ecUnfinished;
        }
    }
    progress.Stop();
    if (!board.Counted())
        code = ecStopped; // mistakes are judged against the one loop, which the count did not prove
    out["exitCode"] = code;
    if (parser.isSet(json))
        PrintJson(out);
    else
        for (const QString &line : text)
            PrintLine(line);
    return code;
}
