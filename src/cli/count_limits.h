#pragma once

#include "exact/exact_solver.h"
#include "platform/stop.h"

#include <QCommandLineOption>
#include <QString>
#include <chrono>
#include <optional>

class QCommandLineParser;
class TProgressLine;

// The time limit of the exact count that check --exact, hint and explain
// run by the way; generated 30 x 30 puzzles take well under a second.
inline constexpr int kDefaultCountSeconds = 60;

// "--time-limit SECONDS" with the given default (0: none): the limit of all
// the work of one command (one file of check).
QCommandLineOption TimeLimitOption(int defaultSeconds);
int ParseTimeLimit(const QCommandLineParser &parser, const QCommandLineOption &option);

// What ends a command's work early: the time limit and Ctrl-C (a second
// Ctrl-C ends the program at once). While the object lives, the engine's
// long work on this thread stops when either comes (see platform/stop.h).
class TCommandStop {
public:
    explicit TCommandStop(int seconds);
    ~TCommandStop();
    TCommandStop(const TCommandStop &) = delete;
    TCommandStop &operator=(const TCommandStop &) = delete;

    bool IsAsked() const { return Token.IsAsked(); }
    // The moment `part` of the time limit has passed; none without a limit.
    std::optional<std::chrono::steady_clock::time_point> PartOfLimit(double part) const;
    // "stopped after 12 s", or "stopped at the memory bound after 12 s".
    QString StoppedText(TCountStop stopped = csAsked) const;

private:
    std::chrono::steady_clock::time_point Start;
    int Seconds;
    TStopToken Token;
    TStopScope Scope;
};

// An exact count under the command's stop, ending by `part` of its time
// limit at the latest. While the object lives the progress line shows the
// loops found so far.
class TCountLimits {
public:
    TCountLimits(const TCommandStop &stop, TProgressLine &progress, const QString &label, double part = 1);

    const TCountControl &Control() const { return CountControl; }
    void SetFrontierBytes(std::size_t bytes) { CountControl.MaxFrontierBytes = bytes; }

    QString StoppedText(const TLoopCount &count) const { return Stop.StoppedText(count.Stopped); }
    QString StoppedText(TCountStop stopped) const { return Stop.StoppedText(stopped); }
    // The partial answer of a stopped count: "at least 3 loops; stopped after 12 s".
    QString PartialText(const TLoopCount &count) const;

private:
    const TCommandStop &Stop;
    TCountControl CountControl;
};
