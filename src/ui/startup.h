#pragma once

#include <string>

// What the game does before its first window exists: quieten Qt's notes and
// refuse, with one clear line, to start where no display can be reached.

constexpr int kNoDisplayExitCode = 1;

// The problem with the windowing environment, or "" when the game may try to
// open a window. `platform` is QT_QPA_PLATFORM, `display` DISPLAY and
// `waylandDisplay` WAYLAND_DISPLAY, as set ("" when unset).
std::string DisplayProblem(const std::string &platform, const std::string &display,
                           const std::string &waylandDisplay);

// The platform that Qt will use: its "-platform NAME" argument, else
// `fromEnvironment` (QT_QPA_PLATFORM).
std::string ChosenPlatform(const std::string &fromEnvironment, int argc, const char *const *argv);

// The one line printed when the game cannot open a window.
std::string NoDisplayMessage(const std::string &problem);

// Installs the filter of Qt's messages (qt/qt_messages.h). Until StartupDone(), a fatal message from Qt
// (its platform plugin could not connect to the display) prints the line
// above and ends the process with kNoDisplayExitCode instead of aborting.
void InstallStartupMessageFilter();
void StartupDone();

// Checks the environment and Qt's own "-platform NAME" argument; on a
// problem prints the line and returns false.
bool DisplayAvailable(int argc, char **argv);
