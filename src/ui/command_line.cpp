/*
 * Turns the program's arguments into one start command and finds the folders the game reads from.
 * The parser first collects flags and file names, then picks a single action by precedence, so the
 * order of the options does not matter. The folder searches start from the executable's folder,
 * which ExecutableDir supplies, and share one helper that returns the first existing candidate.
 * Nothing here prints or exits; the results go back to the caller.
 */
#include "ui/command_line.h"

#include "platform/printable.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsOneOf(const std::string &arg, const char *a, const char *b)
{
    return arg == a || arg == b;
}

} // namespace

TStartCommand ParseCommandLine(const std::vector<std::string> &args)
{
    TStartCommand command;
    bool help = false, version = false, printDir = false, optionsEnd = false;
    std::string unknown;
    std::vector<std::string> files;
    for (const std::string &arg : args) {
        // File names are whatever follows "--", an empty argument, a lone "-" and anything without
        // a leading dash. So "-- -a.kvz" opens a file called "-a.kvz".
        if (optionsEnd || arg.empty() || arg[0] != '-' || arg == "-") {
            files.push_back(arg);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (IsOneOf(arg, "-h", "--help")) {
            help = true;
        } else if (IsOneOf(arg, "-v", "--version")) {
            version = true;
        } else if (arg == "--print-puzzles-dir") {
            printDir = true;
        } else if (arg == "--verbose") {
            // Not an action but a setting, so it is kept beside whichever action is chosen below.
            command.Verbose = true;
        } else if (unknown.empty()) {
            // The first unknown option is the one reported; later ones are dropped.
            unknown = arg;
        }
    }
    // Decided after the whole line is read: "--foo --help" shows the help, and "--foo a b" reports
    // the option rather than the two files.
    if (help)
        command.Action = saHelp;
    else if (version)
        command.Action = saVersion;
    else if (printDir)
        command.Action = saPrintPuzzlesDir;
    else if (!unknown.empty()) {
        command.Action = saError;
        command.Error = "unknown option '" + PrintableText(unknown) + "'";
    } else if (files.size() > 1) {
        command.Action = saError;
        command.Error = "only one puzzle file can be opened";
    } else if (files.size() == 1) {
        command.FileName = files[0];
    }
    return command;
}

std::string HelpText()
{
    return "Usage: kelvo [OPTION]... [FILE]\n"
           "Kelvo, a logic puzzle: draw one closed loop through every cell that turns\n"
           "in every black circle and runs straight through every white one.\n"
           "\n"
           "Opens FILE (a .kvz puzzle) at start-up, or an empty 6 x 6 board.\n"
           "\n"
           "  -h, --help              show this help and exit\n"
           "  -v, --version           show the version and exit\n"
           "      --print-puzzles-dir show the folder of the bundled puzzles and exit\n"
           "      --verbose           show Qt's warnings and notes on standard error\n"
           "                          (as does setting QT_LOGGING_RULES)\n"
           "\n"
           "Standard Qt options (such as -platform NAME) are accepted as well.\n"
           "kelvo-cli solves, checks, generates and renders puzzles without a window.\n";
}

std::string VersionText()
{
    return std::string("kelvo ") + KELVO_VERSION + "\n";
}

namespace {

// `beside` the executable (the build tree), then share/kelvo/`installed`
// beside its bin folder, then `beside` in the current folder (when
// `orCurrent`); empty when none of them exists.
std::string FindDataDir(const std::string &exeDir, const char *beside, const char *installed, bool orCurrent)
{
    fs::path exe(exeDir);
    // The trailing slash would make parent_path below yield "/usr/bin" again; with it removed, the
    // installed candidate becomes "/usr/share/kelvo/puzzles".
    if (!exe.has_filename()) // "/usr/bin/"
        exe = exe.parent_path();
    std::error_code error;
    std::vector<fs::path> candidates = {exe / beside, exe.parent_path() / "share" / "kelvo" / installed};
    // If the current folder cannot be told, current_path returns an empty path; the candidate is
    // then relative and the loop skips it.
    if (orCurrent)
        candidates.push_back(fs::current_path(error) / beside);
    for (const fs::path &dir : candidates) {
        if (!dir.is_absolute() || !fs::is_directory(dir, error))
            continue;
        // Gives a path without links or ".." parts. Should that fail, the folder is still used, as
        // it was found.
        const fs::path canonical = fs::weakly_canonical(dir, error);
        return error ? dir.string() : canonical.string();
    }
    return {};
}

} // namespace

std::string FindPuzzlesDir(const std::string &exeDir)
{
    const std::string found = FindDataDir(exeDir, "Puzzles", "puzzles", true);
    return found.empty() ? "Puzzles" : found;
}

std::string FindHelpDir(const std::string &exeDir)
{
    // The current folder is not searched, and an empty result is passed on so the caller can tell
    // that there is no help folder.
    return FindDataDir(exeDir, "help", "help", false);
}

std::string ExecutableDir(const char *argv0)
{
    std::error_code error;
    // On Linux this link names the running program however it was started. Elsewhere the read
    // fails and argv0, taken relative to the current folder, has to do.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path().string();
    return fs::absolute(fs::path(argv0 ? argv0 : ""), error).parent_path().string();
}
