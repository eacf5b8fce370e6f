/*
 * Keeps a status line ticking from a second thread while the caller works. The constructor starts
 * that thread only on a terminal, the setters change its text under the mutex, and Stop joins it
 * before wiping the line.
 */
#include "cli/progress_line.h"

#include "cli/file_names.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

// Nothing is shown for runs shorter than this.
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kInterval = std::chrono::milliseconds(500);

} // namespace

TProgressLine::TProgressLine(const QString &label)
    : Label(PrintableArgument(label).toStdString())
{
    if (isatty(STDERR_FILENO))
        Ticker = std::jthread([this](std::stop_token stop) { Tick(stop); });
}

TProgressLine::~TProgressLine()
{
    Stop();
}

// A second call finds the thread already joined and returns, so the destructor may follow an
// explicit Stop. Shown is read after the join and needs no lock.
void TProgressLine::Stop()
{
    if (!Ticker.joinable())
        return;
    Ticker.request_stop();
    Ticker.join();
    if (Shown) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }
}

void TProgressLine::SetLabel(const QString &label)
{
    std::lock_guard lock(Mutex);
    Label = PrintableArgument(label).toStdString();
}

void TProgressLine::SetDetail(std::function<std::string()> detail)
{
    std::lock_guard lock(Mutex);
    Detail = std::move(detail);
}

void TProgressLine::Tick(std::stop_token stop)
{
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock lock(Mutex);
    // The predicate is never true, so only the time-out or a stop request ends the wait. The mutex
    // is free meanwhile, which lets the setters in.
    Wake.wait_for(lock, stop, kQuietStart, [] { return false; });
    while (!stop.stop_requested()) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::steady_clock::now() - start);
        // Runs with the mutex held, so the callback must not call SetLabel or SetDetail: it would
        // deadlock.
        const std::string detail = Detail ? Detail() : std::string();
        std::fprintf(stderr, "\r\033[K%s%s%s  %llds", Label.c_str(), detail.empty() ? "" : ": ", detail.c_str(),
                     static_cast<long long>(seconds.count()));
        std::fflush(stderr);
        Shown = true;
        Wake.wait_for(lock, stop, kInterval, [] { return false; });
    }
}
