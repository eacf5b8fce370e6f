#pragma once

#include "exact/exact_solver.h"

#include <QCommandLineOption>
#include <QString>
#include <chrono>

class QCommandLineParser;
class TProgressLine;

// The time limit of the exact count that check --exact, hint and explain
// run by the way; generated 30 x 30 puzzles take well under a second.
inline constexpr int kDefaultCountSeconds = 60;

// "--time-limit SECONDS" with the given default (0: none).
QCommandLineOption TimeLimitOption(int defaultSeconds);
int ParseTimeLimit(const QCommandLineParser &parser, const QCommandLineOption &option);

// What ends an exact count early on the command line: the time limit and
// Ctrl-C (a second Ctrl-C ends the program at once). While the object lives
// the progress line shows the loops found so far.
class TCountLimits {
public:
    TCountLimits(int seconds, TProgressLine &progress, const QString &label);
    ~TCountLimits();
    TCountLimits(const TCountLimits &) = delete;
    TCountLimits &operator=(const TCountLimits &) = delete;

    const TCountControl &Control() const { return CountControl; }

    // "stopped after 12 s", or "stopped at the memory bound after 12 s".
    QString StoppedText(const TLoopCount &count) const { return StoppedText(count.Stopped); }
    QString StoppedText(TCountStop stopped) const;
    // The partial answer of a stopped count: "at least 3 loops; stopped after 12 s".
    QString PartialText(const TLoopCount &count) const;

private:
    std::chrono::steady_clock::time_point Start;
    TCountControl CountControl;
};
