#include "cli/reasoning_support.h"

#include "solver/line_hint.h"
#include "solver/reasoning.h"

#include <QJsonArray>
#include <QJsonDocument>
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

// Whether the hint offers lines only: asked for, or, unasked, when the
// file holds no closed side, as every file saved by the game (which draws
// lines only) does.
bool OffersLinesOnly(const QCommandLineParser &parser, const QCommandLineOption &linesOnly,
                     const QCommandLineOption &crosses, const TPuzzle &puzzle)
{
    if (parser.isSet(linesOnly) && parser.isSet(crosses))
        throw TCliError(ecBadInput, QStringLiteral("hint: choose either --lines-only or --crosses"));
    if (parser.isSet(linesOnly) || parser.isSet(crosses))
        return parser.isSet(linesOnly);
    return !HasCrosses(puzzle);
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

} // namespace

int RunHint(const TCommand &self, const QStringList &args)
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
    parser.addOptions({apply, json, linesOnly, crosses});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A puzzle file (.kvz), with or without "
                                                                        "progress."));
    const auto files = ParseCommand(parser, args, self, 1, 1);
    if (!files)
        return ecSuccess;
    const QString &path = files->front();
    TPlayerBoard board = LoadPlayerBoard(path);
    TPuzzle &puzzle = board.Puzzle;
    const bool linesOnlyHint = OffersLinesOnly(parser, linesOnly, crosses, puzzle);
    if (linesOnlyHint)
        ForgetCrosses(puzzle);

    QJsonObject out{{"file", path},
                    {"loops", board.Loops.Count == 0 ? "none" : board.Loops.Count == 1 ? "unique" : "several"},
                    {"linesOnly", linesOnlyHint}};
    QStringList text;
    if (!LoopCountNote(board.Loops).isEmpty())
        text << path + ": " + LoopCountNote(board.Loops);
    TExitCode code = ecSuccess;
    auto stop = [&](const QString &message, const char *reason, TExitCode exit) {
        text << message;
        out["message"] = message;
        out["reason"] = reason;
        code = exit;
    };
    if (board.Loops.Count == 0) {
        code = ecNoSolution;
    } else if (std::vector<TMistake> mistakes =
                   board.Loops.Count == 1 ? Mistakes(puzzle, board.Loops.Loops.front()) : std::vector<TMistake>{};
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
        TLineStep next;
        if (linesOnlyHint) {
            next = NextLineStep(puzzle, rdDeep);
        } else if (TPuzzle check = puzzle; check.IsSolved(false)) {
            next.Complete = true;
        } else {
            const TNextStep any = NextStep(puzzle, rdDeep);
            next.Step = any.Step;
            next.Conflict = any.Conflict;
        }
        if (next.Conflict) {
            const QString why = QStringLiteral("the lines break a rule: %1")
                                    .arg(QString::fromStdString(ConflictSentence(*next.Conflict)));
            text << why;
            out["conflict"] = why;
            code = ecNoSolution;
        } else if (next.Step) {
            const TStep &step = *next.Step;
            const QString reason = QString::fromStdString(linesOnlyHint ? LineStepSentence(next)
                                                                        : ReasonSentence(step));
            text << StepText(step) << reason;
            QJsonObject hint = StepJson(step);
            hint["why"] = reason;
            QJsonArray restsOn;
            for (const TStep &cross : next.Crosses)
                restsOn.append(StepJson(cross));
            if (linesOnlyHint)
                hint["restsOn"] = restsOn;
            out["hint"] = hint;
            if (parser.isSet(apply)) {
                ApplyStep(puzzle, step);
                SaveLines(WithProgressSection(board.Lines, puzzle), path);
                text << QStringLiteral("written to %1").arg(path);
            }
            out["applied"] = parser.isSet(apply);
        } else if (next.Complete) {
            text << QStringLiteral("the loop is complete");
            out["solved"] = true;
            out["message"] = QStringLiteral("the loop is complete");
        } else if (board.Loops.Count == 1) {
            stop(QStringLiteral("the reasoning finds no next step here; the loop is unique"), "no-next-step",
                 ecUnfinished);
        } else {
            stop(QStringLiteral("no side follows from the rules, not even with deep trials; several loops fit"),
                 "several-loops", ecUnfinished);
        }
    }
    out["exitCode"] = code;
    if (parser.isSet(json))
        std::puts(QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    else
        std::puts(qPrintable(text.join('\n')));
    return code;
}
