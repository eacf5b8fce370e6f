/*
 * Tells when an attempt is finished or starts over, writes its time as text and measures that
 * time. The clock holds banked milliseconds plus, while it runs, the moment the current stretch
 * began. The caller passes in the present moment.
 */
#include "game/game.h"

#include <algorithm>
#include <limits>

// The time of an attempt and the rules of its clock.

TAttemptChange AttemptAfterChange(TAttempt &attempt, bool solved, bool anyLines)
{
    // A finished attempt stays finished while any line is left, so breaking the loop and closing
    // it again gives acNone.
    if (!attempt.Finished && solved) {
        attempt.Finished = true;
        return acFinished;
    }
    if (attempt.Finished && !anyLines) {
        attempt = {};
        return acRestarted;
    }
    return acNone;
}

std::string PlayTimeText(int seconds)
{
    seconds = std::max(seconds, 0);
    // 3725 seconds become 1:02:05, and 65 become 1:05.
    const int hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    const auto twoDigits = [](int value) { return std::string(value < 10 ? "0" : "") + std::to_string(value); };
    if (hours > 0)
        return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
    return std::to_string(minutes) + ":" + twoDigits(rest);
}

bool ClockRuns(bool windowActive, bool minimised, TPuzzleMode mode, bool hasCircles, bool finished)
{
    return windowActive && !minimised && mode == pmPlay && hasCircles && !finished;
}

void TPlayClock::Reset(int seconds)
{
    Banked = std::int64_t{std::max(seconds, 0)} * 1000;
    Since.reset();
}

void TPlayClock::SetRunning(bool running, std::int64_t now)
{
    // Asking for the state the clock is already in does nothing, so a repeated start keeps the
    // stretch under way.
    if (running && !Since) {
        Since = now;
    } else if (!running && Since) {
        // A time source that stepped back adds nothing instead of eating into the banked time.
        Banked += std::max<std::int64_t>(now - *Since, 0);
        Since.reset();
    }
}

int TPlayClock::Seconds(std::int64_t now) const
{
    const std::int64_t total = Banked + (Since ? std::max<std::int64_t>(now - *Since, 0) : 0);
    return static_cast<int>(std::min<std::int64_t>(total / 1000, std::numeric_limits<int>::max()));
}
