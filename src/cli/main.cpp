/*
 * Turns the command line into a call of one subcommand. The table ties each command's name and
 * help texts to its function, and both the general help and the lookup read it. main prepares Qt
 * and the application object, then Run answers help and version requests itself or passes the
 * arguments on to the matching row. Commands report failure by throwing, and main turns that into
 * a message and an exit code.
 */
#include "cli/cli_support.h"
#include "cli/file_names.h"

#include "qt/qt_messages.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// The rows appear in the help in this order. Names must differ, because the lookup takes the first
// match. The words that Run tests beforehand, such as "help", would never reach a row of that
// name.
const TCommand kCommands[] = {
    {"check", "FILE...", "tell whether puzzles are sound and their loop unique",
     "Reads puzzle files and prints one line per file: its size, its number of circles, whether\n"
     "its stored solution is a finished loop that keeps every circle's rule, and whether the\n"
     "solver completes the puzzle from its circles alone, which proves the loop unique.",
     RunCheck},
    {"solve", "FILE", "solve a puzzle from its circles and print the board",
     "Solves a puzzle from its circles (lines stored in the file are ignored) and prints the\n"
     "board: circles as \u25cf and \u25cb, lines as strokes, undecided sides dashed.",
     RunSolve},
    {"generate", "ROWS COLS", "make a new puzzle with a unique loop",
     "Draws a random loop through every cell, puts on every cell the circle that the loop\n"
     "demands there, then removes circles in random order as long as the solver still\n"
     "completes the loop. The loop is stored as the puzzle's solution.",
     RunGenerate},
    {"render", "FILE OUT.png", "draw a puzzle into a PNG picture",
     "Draws a puzzle into a PNG picture, the way the game window shows it.", RunRender},
    {"count", "FILE", "count the loops that fit a puzzle, exactly",
     "Counts the loops that fit a puzzle's circles (lines stored in the file are ignored), up\n"
     "to a limit or, with --all, every one, however many: a sweep across the board counts\n"
     "them without listing them where the board is at most 31 cells across, a SAT solver\n"
     "lists them one by one where circles pin the loop down. Tells no loop, exactly one and\n"
     "several apart also where the program's own solvers give up. Exit code 0 for one loop,\n"
     "1 for several, 2 for none.",
     RunCount},
    {"hint", "FILE", "show the player's mistakes, or the next side and why",
     "Reads a puzzle and the player's lines (the progress saved by the game; none means an empty\n"
     "board). Lists the lines and crosses that contradict the puzzle's one loop; otherwise gives\n"
     "the side that follows next by the simplest reasoning, with the reason in one sentence.",
     RunHint},
    {"explain", "FILE", "show the whole solving path, step by step",
     "Solves a puzzle from its circles the way a player would: numbered steps, grouped by\n"
     "reason, simplest reasoning first, and the level that the path implies.",
     RunExplain},
};

// Reads the application name at run time, so main has to set it before calling Run.
void PrintProgramHelp()
{
    const QString program = QCoreApplication::applicationName();
    std::printf("Usage: %s COMMAND [options] [arguments]\n\n", qPrintable(program));
    std::fputs("Solve, check, generate and render Kelvo puzzles (.kvz files).\n\nCommands:\n", stdout);
    for (const TCommand &command : kCommands) {
        const QString head = QStringLiteral("%1 %2").arg(command.Name, command.Syntax);
        // The name and its arguments are padded to 22 characters so that the summaries line up.
        // The longest now, "render FILE OUT.png", takes 19; a head longer than 22 would push its
        // own summary out of the column.
        std::printf("  %-22s %s\n", qPrintable(head), command.Summary);
    }
    std::printf("\nRun '%s COMMAND --help' for the options of a command.\n\n"
                "Options:\n"
                "  -h, --help     Show this help.\n"
                "  -v, --version  Show the program's version.\n\n",
                qPrintable(program));
    std::fputs(kExitCodesHelp, stdout);
}

int Run(const QStringList &args)
{
    // Element 0 is the program itself. value() gives an empty string when there is no element 1,
    // so a bare call needs no length check and ends up below as "no command given".
    const QString first = args.value(1);
    if (first == "-h" || first == "--help" || first == "help") {
        PrintProgramHelp();
        return ecSuccess;
    }
    if (first == "-v" || first == "--version") {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return ecSuccess;
    }
    // On a plain array this yields a pointer to the row, or the end pointer, which must not be
    // dereferenced; hence the test before the call.
    const auto *command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                       [&](const TCommand &c) { return first == c.Name; });
    if (command == std::end(kCommands)) {
        const QString what = first.isEmpty() ? QStringLiteral("no command given")
                                             : QStringLiteral("unknown command '%1'").arg(first);
        PrintError(QStringLiteral("%1 (see '%2 --help')").arg(what, QCoreApplication::applicationName()));
        return ecBadInput;
    }
    // The row goes along with the complete argument list, program and command name included, so
    // one function signature fits all commands.
    return command->Run(*command, args);
}

// Qt's own notes (such as the missing XDG_RUNTIME_DIR of a root shell) would
// break the promise of one line per error on standard error; only its
// critical messages get through.
void QuietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (!IsQuietQtMessage(type))
        PrintError(message);
}

} // namespace

// The order of the set-up matters: Qt reads the platform variable while the QGuiApplication is
// being constructed, so it is set before that. A value already given by the user is kept.
int main(int argc, char **argv)
{
    // A command-line tool must work without a display; drawing and fonts
    // need only the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed ahead of the application object so that messages from its construction are
    // filtered as well.
    qInstallMessageHandler(QuietQtMessages);
    // Only drawing (render, explain's pictures) needs fonts; loading them
    // (and fontconfig's teardown) would cost the other commands most of
    // their start-up.
    std::unique_ptr<QCoreApplication> app;
    // The argc test guards the read of argv[1]. A new command that draws text must be added here,
    // since fonts need a QGuiApplication.
    if (argc > 1 && (std::strcmp(argv[1], "render") == 0 || std::strcmp(argv[1], "explain") == 0))
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    // Help, version and error texts read these two values, so they are set before Run.
    QCoreApplication::setApplicationName(QStringLiteral("kelvo-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVO_VERSION));
    try {
        // The application constructor takes argc by reference and removes the options Qt itself
        // recognises, so the commands see what is left.
        return Run(ArgumentsOf(argc, argv)); // file names as the bytes given
    } catch (const TCliError &error) {
        PrintError(QString::fromStdString(error.what()));
        // This handler stands first because the error brings its own exit code; other standard
        // exceptions count as bad input.
        return error.Code();
    } catch (const std::exception &error) {
        PrintError(QString::fromStdString(error.what()));
        return ecBadInput;
    }
}
