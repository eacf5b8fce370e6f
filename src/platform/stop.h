#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>

// One cooperative stop for long engine work. A front end opens a TStopScope
// on the thread that does the work, with a flag that another thread (or a
// signal handler) may set and, if it likes, a deadline; the engine's long
// loops call CheckStop at short intervals, which throws EStopped once the
// flag is set or the deadline has passed. Work that can give a partial
// answer (the loop counts) asks StopAsked instead and ends by itself.
// Without a scope nothing ever stops, and nothing else changes.

// The work was stopped before it ended; whatever it was working on is
// unfinished and must be dropped.
class EStopped : public std::exception {
public:
    const char *what() const noexcept override { return "stopped"; }
};

// A flag that asks to stop, settable from any thread or a signal handler,
// with an optional deadline. Lives as long as every scope that reads it.
class TStopToken {
public:
    using TClock = std::chrono::steady_clock;

    TStopToken() = default;
    // A deadline `limit` from now; zero or less: none.
    explicit TStopToken(TClock::duration limit);
    TStopToken(const TStopToken &) = delete;
    TStopToken &operator=(const TStopToken &) = delete;

    void Ask() noexcept { Flag.store(true, std::memory_order_relaxed); }
    bool IsAsked() const noexcept;
    const std::atomic<bool> &AskedFlag() const noexcept { return Flag; }
    bool HasDeadline() const noexcept { return Limited; }
    TClock::time_point GetDeadline() const noexcept { return Deadline; }

private:
    std::atomic<bool> Flag{false};
    bool Limited = false;
    TClock::time_point Deadline{};
};

// While it lives, CheckStop and StopAsked on this thread answer to `asked`
// and `deadline` (and to the scope around it, if any).
class TStopScope {
public:
    explicit TStopScope(const TStopToken &token);
    explicit TStopScope(const std::atomic<bool> &asked);
    TStopScope(const std::atomic<bool> &asked, TStopToken::TClock::time_point deadline);
    // A front end's own question (true: stop), asked as often as the clock
    // is read; it must be cheap and safe to call on this thread.
    explicit TStopScope(std::function<bool()> asked);
    ~TStopScope();
    TStopScope(const TStopScope &) = delete;
    TStopScope &operator=(const TStopScope &) = delete;

    // Whether this scope's flag or one around it is set.
    bool IsFlagSet() const noexcept;
    // The same, or a deadline has passed, or a question says stop.
    bool IsAsked() const;

private:
    const std::atomic<bool> *Asked = nullptr;
    std::function<bool()> Question;
    bool Limited = false;
    TStopToken::TClock::time_point Deadline{};
    TStopScope *Outer;
};

// Whether the work on this thread is asked to stop. Cheap: the flag is read
// on every call, the clock (and a question) on every 16th.
bool StopAsked();

// Throws EStopped when StopAsked().
inline void CheckStop()
{
    if (StopAsked())
        throw EStopped();
}
