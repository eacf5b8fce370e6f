#include "cli/cli_support.h"

#include "cli/file_names.h"

#include "model/puzzle.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/strings.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>

TCliError::TCliError(TExitCode code, const QString &message)
    : std::runtime_error(PrintableArgument(message).toStdString()), ExitCode(code), MessageText(message)
{
}

void PrintError(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(PrintableArgument(message)));
}

void PrintLine(const QString &line)
{
    std::puts(qPrintable(PrintableArgument(line)));
}

namespace {

QJsonValue Printable(const QJsonValue &value)
{
    if (value.isString())
        return PrintableArgument(value.toString());
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &item : value.toArray())
            array.append(Printable(item));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object;
        const QJsonObject from = value.toObject();
        for (auto it = from.begin(); it != from.end(); ++it)
            object.insert(it.key(), Printable(it.value()));
        return object;
    }
    return value;
}

} // namespace

void PrintJson(const QJsonObject &object)
{
    std::puts(QJsonDocument(Printable(object).toObject()).toJson(QJsonDocument::Compact).constData());
}

std::optional<QStringList> ParseCommand(QCommandLineParser &parser, const QStringList &args,
                                        const TCommand &command, int minArgs, int maxArgs)
{
    const QString name = QString::fromLatin1(command.Name);
    const QString program = QCoreApplication::applicationName();
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    parser.addOption(help);
    parser.setApplicationDescription(QString::fromUtf8(command.Description));

    QStringList own = args.mid(2);
    own.prepend(program);
    if (!parser.parse(own))
        throw TCliError(ecBadInput, name + ": " + parser.errorText());
    if (parser.isSet(help)) {
        // Qt's usage line names neither the command nor this program's short name.
        QString text = parser.helpText();
        text.replace(0, text.indexOf('\n'),
                     QStringLiteral("Usage: %1 %2 [options] %3").arg(program, name, QString::fromUtf8(command.Syntax)));
        std::fputs(qPrintable(text + "\n" + kExitCodesHelp), stdout);
        return std::nullopt;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < minArgs || (maxArgs >= 0 && positional.size() > maxArgs))
        throw TCliError(ecBadInput, QStringLiteral("%1: expected %2 (see '%3 %1 --help')")
                                        .arg(name, QString::fromUtf8(command.Syntax),
                                             QCoreApplication::applicationName()));
    return positional;
}

int ParseInt(const QString &text, int min, int max, const QString &what)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < min || value > max)
        throw TCliError(ecBadInput, QStringLiteral("%1 must be a whole number from %2 to %3, not '%4'")
                                        .arg(what).arg(min).arg(max).arg(text));
    return value;
}

std::string LoadPuzzle(const QString &path, TPuzzle &puzzle, TStrings &lines)
{
    try {
        std::string bytes = ReadFileBytes(FileNameBytes(path));
        lines.SetText(bytes);
        if (!puzzle.ReadFromLines(lines))
            throw TCliError(ecBadInput, path + ": not a Kelvo puzzle: a section is missing, misplaced or misspelt, "
                                               "a size is out of range, or a circle is not 1 or 2");
        return bytes;
    } catch (const EFileError &error) {
        throw TCliError(ecBadInput, QString::fromStdString(error.Message())); // names the file already
    } catch (const EPlatformError &error) {
        const QString line = error.Line() > 0 ? QStringLiteral("line %1: ").arg(error.Line()) : QString();
        throw TCliError(ecBadInput, path + ": " + line + QString::fromStdString(error.Message()));
    }
}

void SaveLines(const TStrings &lines, const QString &path)
{
    SaveBytes(lines.Text(), path);
}

void SaveBytes(std::string_view bytes, const QString &path)
{
    try {
        WriteFileBytes(FileNameBytes(path), bytes);
    } catch (const EFileError &error) {
        throw TCliError(ecBadInput, QString::fromStdString(error.Message())); // names the file already
    }
}

TVerdict SolveFromCircles(TPuzzle &puzzle, bool deep)
{
    puzzle.ClearLines();
    const bool sound = deep ? puzzle.DeepSolve() : puzzle.Solve(false);
    if (!sound)
        return vdContradiction;
    return puzzle.IsSolved(false) ? vdSolved : vdUnfinished;
}

TExitCode ExitCodeOf(TVerdict verdict)
{
    switch (verdict) {
    case vdSolved: return ecSuccess;
    case vdUnfinished: return ecUnfinished;
    case vdContradiction: return ecNoSolution;
    }
    return ecUnfinished;
}

const char *VerdictName(TVerdict verdict)
{
    switch (verdict) {
    case vdSolved: return "solved";
    case vdUnfinished: return "unfinished";
    case vdContradiction: return "contradiction";
    }
    return "unfinished";
}


int UndecidedInnerSides(const TPuzzle &puzzle)
{
    int count = 0;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c) {
            const TCell &cell = puzzle.Cell(r, c);
            count += r > 0 && cell.GetSide(sdTop) == lsUnknown;
            count += c > 0 && cell.GetSide(sdLeft) == lsUnknown;
        }
    return count;
}

bool StoredSolutionIsValid(const TPuzzle &puzzle)
{
    if (!puzzle.GetHasSolution())
        return false;
    TPuzzle shown = puzzle;
    shown.ClearLines();
    shown.ShowSolution();
    return shown.IsSolved(false);
}

bool LinesMatchSolution(const TPuzzle &puzzle)
{
    TPuzzle stored = puzzle;
    stored.StoreSolution();
    return puzzle.GetHasSolution() && stored.GetSolution() == puzzle.GetSolution();
}
