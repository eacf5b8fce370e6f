#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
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
    // Called on every tick, from the ticking thread; its text follows the label.
    void SetDetail(std::function<std::string()> detail);

private:
    void Tick(std::stop_token stop);

    std::mutex Mutex;
    std::condition_variable_any Wake;
    std::string Label;
    std::function<std::string()> Detail;
    bool Shown = false;
    std::jthread Ticker;
};
