#include "cli/progress_line.h"

#include "cli/file_names.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

// Nothing is shown for runs shorter than this.
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kInterval = std::chrono::milliseconds(500);

} // namespace

TProgressLine::TProgressLine(const QString &label)
    : label_(PrintableArgument(label).toStdString())
{
    if (isatty(STDERR_FILENO))
        ticker_ = std::jthread([this](std::stop_token stop) { Tick(stop); });
}

TProgressLine::~TProgressLine()
{
    Stop();
}

void TProgressLine::Stop()
{
    if (!ticker_.joinable())
        return;
    ticker_.request_stop();
    ticker_.join();
    if (shown_) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }
}

void TProgressLine::SetLabel(const QString &label)
{
    std::lock_guard lock(mutex_);
    label_ = PrintableArgument(label).toStdString();
}

void TProgressLine::Tick(std::stop_token stop)
{
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, stop, kQuietStart, [] { return false; });
    while (!stop.stop_requested()) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::steady_clock::now() - start);
        std::fprintf(stderr, "\r\033[K%s  %llds", label_.c_str(), static_cast<long long>(seconds.count()));
        std::fflush(stderr);
        shown_ = true;
        wake_.wait_for(lock, stop, kInterval, [] { return false; });
    }
}
