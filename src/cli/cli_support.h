#pragma once

#include "cli/commands.h"
#include "cli/exit_codes.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class TPuzzle;
class TStrings;

// A failure that ends a command, or the work on one of its files: the exit
// code and the one line that says what went wrong. The line may hold names
// as ArgumentsOf gives them; what() has them escaped as PrintError shows them.
class TCliError : public std::runtime_error {
public:
    TCliError(TExitCode code, const QString &message);
    TExitCode Code() const { return ExitCode; }
    const QString &Message() const { return MessageText; }

private:
    TExitCode ExitCode;
    QString MessageText;
};

// The one rule for every name and field that a line or a JSON value shows:
// valid UTF-8 stays, control characters, invisible direction marks and bytes
// that are not UTF-8 become escapes (\x1b, \xff, \u{202e}); see
// PrintableArgument. PrintError, PrintLine and PrintJson apply it.
// "kelvo-cli: <message>" as one line on standard error.
void PrintError(const QString &message);
// One line on standard output.
void PrintLine(const QString &line);
// One object as one line of JSON on standard output, every string in it
// escaped by the same rule, so the output is always valid UTF-8.
void PrintJson(const QJsonObject &object);

// Parses `args` (program, command, then the command's own arguments) with
// the options already added to `parser`. Returns the positional arguments,
// or nothing when --help was asked and printed. Wrong arguments, or fewer
// than `minArgs` or more than `maxArgs` (-1: no limit) positional ones, throw.
std::optional<QStringList> ParseCommand(QCommandLineParser &parser, const QStringList &args,
                                        const TCommand &command, int minArgs, int maxArgs);

// A whole number from an argument, within [min, max]; throws naming `what`.
int ParseInt(const QString &text, int min, int max, const QString &what);

// Reads a puzzle file into `puzzle` (and its raw lines into `lines`); an
// unreadable or malformed file throws, leaving the puzzle as it was. Paths
// are arguments as ArgumentsOf gives them. Returns the file's bytes.
std::string LoadPuzzle(const QString &path, TPuzzle &puzzle, TStrings &lines);

// Save lines or bytes atomically: the old file stays whole if anything goes
// wrong (devices and FIFOs are written in place, see platform/file_io.h).
void SaveLines(const TStrings &lines, const QString &path);
void SaveBytes(std::string_view bytes, const QString &path);

enum TVerdict { vdSolved, vdUnfinished, vdContradiction };

// Clears the lines and lets the plain (or deep) solver work from the circles.
TVerdict SolveFromCircles(TPuzzle &puzzle, bool deep);
TExitCode ExitCodeOf(TVerdict verdict);
const char *VerdictName(TVerdict verdict); // "solved", "unfinished", "contradiction"

int UndecidedInnerSides(const TPuzzle &puzzle);

// Whether the stored solution is one closed loop through every cell that
// keeps every circle's rule.
bool StoredSolutionIsValid(const TPuzzle &puzzle);

// Whether the current lines are exactly the stored solution.
bool LinesMatchSolution(const TPuzzle &puzzle);
