#pragma once

#include <string>
#include <vector>

enum TStartAction { saPlay, saHelp, saVersion, saPrintPuzzlesDir, saError };

// What the game was asked to do on its command line.
struct TStartCommand {
    TStartAction Action = saPlay;
    std::string FileName; // saPlay: the puzzle to open at start-up, or empty
    std::string Error;    // saError: one line saying what is wrong
    bool Verbose = false; // --verbose: Qt's warnings and notes are shown
};

// Reads the arguments after the program name. --help wins over everything,
// then --version and --print-puzzles-dir; "--" ends the options.
TStartCommand ParseCommandLine(const std::vector<std::string> &args);

std::string HelpText();
std::string VersionText();

// The folder of the bundled puzzles for a game whose executable lies in
// exeDir: "Puzzles" beside it (the build tree), then the installed
// share/kelvo/puzzles beside its bin folder, then "Puzzles" in the current
// folder; "Puzzles" (relative) when none of them exists.
std::string FindPuzzlesDir(const std::string &exeDir);

// The folder of How to Play for a game whose executable lies in exeDir:
// "help" beside it (the build tree), then the installed share/kelvo/help;
// empty when neither exists.
std::string FindHelpDir(const std::string &exeDir);

// The folder of the running executable.
std::string ExecutableDir(const char *argv0);
