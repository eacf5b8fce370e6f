#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

// A line on standard error that tells what a long run is doing and for how
// long, rewritten in place every half second. Shown only when standard error
// is a terminal, so scripts and logs never see it; the line is wiped when
// the object goes away. The solver gives no progress reports, so a small
// thread keeps the clock going while the work runs.
class TProgressLine {
public:
    explicit TProgressLine(const QString &label);
    ~TProgressLine();
    TProgressLine(const TProgressLine &) = delete;
    TProgressLine &operator=(const TProgressLine &) = delete;

    void SetLabel(const QString &label);
    // Wipes the line now, before the result is printed.
    void Stop();

private:
    void Tick(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::string label_;
    bool shown_ = false;
    std::jthread ticker_;
};
