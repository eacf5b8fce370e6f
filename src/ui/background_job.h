#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>

// Long engine work for the window: each job runs on a thread of its own on
// copies it owns, and what it returns is run on the window's thread. Only
// the newest job counts: a cancelled or replaced one is stopped (the
// engine's work sees `cancelled` through a TStopScope and unwinds) and its
// result is dropped.
class TBackgroundJob : public QObject {
    Q_OBJECT
public:
    using TDelivery = std::function<void()>;
    using TJob = std::function<TDelivery(const std::atomic<bool> &cancelled)>;

    explicit TBackgroundJob(QObject *parent = nullptr);
    // Cancels and waits for every job still running.
    ~TBackgroundJob() override;

    void Start(TJob job);
    void Cancel();
    bool IsBusy() const { return Busy; }

signals:
    void BusyChanged(bool busy);

private:
    struct TRun {
        std::thread Thread;
        std::atomic<bool> Cancelled{false};
        std::atomic<bool> Finished{false};
    };
    void JoinFinished();
    void SetBusy(bool busy);

    std::list<std::unique_ptr<TRun>> Runs;
    TRun *Current = nullptr;
    unsigned long CurrentId = 0; // of Current; a new number for every job
    bool Busy = false;
};
