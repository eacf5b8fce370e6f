/*
 * Turns a missing display into one clear line and an exit code. DisplayAvailable() works out the
 * platform and checks the environment before QApplication exists; FilterQtMessages() catches the
 * cases where Qt itself gives up later. Both share the wording of NoDisplayMessage(), and
 * StartupDone() ends the special treatment of fatal messages.
 */
#include "ui/startup.h"

#include "qt/qt_messages.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// True until StartupDone(); while it is, a fatal Qt message is taken for a display failure.
bool starting = true;

std::string Env(const char *name)
{
    return qEnvironmentVariable(name).toStdString();
}

void PrintLine(const std::string &line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

void FilterQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (IsQuietQtMessage(type))
        return;
    if (type == QtFatalMsg && starting) {
        // Qt's own text tells the player to reinstall; the real cause is
        // almost always a display that cannot be reached.
        const std::string display = Env("DISPLAY");
        PrintLine(NoDisplayMessage(display.empty() ? "no display is set"
                                                   : "the display " + display + " cannot be opened"));
        // Qt aborts the process once a handler returns from a fatal message, so leaving here is
        // what gives the caller this exit code.
        std::_Exit(kNoDisplayExitCode);
    }
    PrintLine("kelvo: " + message.toStdString());
}

// The platform plugins named in QT_QPA_PLATFORM ("xcb", "wayland;xcb",
// "offscreen:size=..."), without their options.
bool NamesOnly(const std::string &platform, const std::string &prefix)
{
    const QStringList entries = QString::fromStdString(platform).split(';', Qt::SkipEmptyParts);
    // A mixed list such as "wayland;xcb" fails for either prefix, so DisplayProblem() reports
    // nothing and leaves the choice to Qt.
    for (const QString &entry : entries)
        if (!entry.section(':', 0, 0).trimmed().startsWith(QString::fromStdString(prefix)))
            return false;
    return !entries.isEmpty();
}

} // namespace

std::string DisplayProblem(const std::string &platform, const std::string &display,
                           const std::string &waylandDisplay)
{
    const bool anyPlatform = QString::fromStdString(platform).trimmed().isEmpty();
    if (anyPlatform) {
        // With no platform named, either kind of display is enough.
        if (display.empty() && waylandDisplay.empty())
            return "no display is set";
    } else if (NamesOnly(platform, "xcb")) {
        if (display.empty())
            return "no display is set";
    } else if (NamesOnly(platform, "wayland")) {
        if (waylandDisplay.empty())
            return "no Wayland display is set";
    }
    return {}; // other platforms (offscreen, vnc, ...) need no display
}

std::string ChosenPlatform(const std::string &fromEnvironment, int argc, const char *const *argv)
{
    std::string platform = fromEnvironment;
    // The option overrides the environment and the last one wins. The bound skips a final
    // "-platform" that has no value after it.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "-platform" || std::string(argv[i]) == "--platform")
            platform = argv[i + 1];
    return platform;
}

std::string NoDisplayMessage(const std::string &problem)
{
    return "kelvo: cannot open the game window: " + problem +
           " (set DISPLAY to a running X server, or start the game under xvfb-run)";
}

void InstallStartupMessageFilter()
{
    qInstallMessageHandler(FilterQtMessages);
}

void StartupDone()
{
    starting = false;
}

bool DisplayAvailable(int argc, char **argv)
{
    const std::string platform = ChosenPlatform(Env("QT_QPA_PLATFORM"), argc, argv);
    const std::string problem = DisplayProblem(platform, Env("DISPLAY"), Env("WAYLAND_DISPLAY"));
    if (problem.empty())
        return true;
    PrintLine(NoDisplayMessage(problem));
    return false;
}
