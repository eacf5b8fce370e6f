#include "ui/background_job.h"

#include "platform/stop.h"

TBackgroundJob::TBackgroundJob(QObject *parent) : QObject(parent) {}

TBackgroundJob::~TBackgroundJob()
{
    for (auto &run : Runs)
        run->Cancelled = true;
    for (auto &run : Runs)
        run->Thread.join();
}

void TBackgroundJob::Start(TJob job)
{
    Cancel();
    JoinFinished();
    auto run = std::make_unique<TRun>();
    TRun *self = run.get();
    Current = self;
    const unsigned long id = ++CurrentId;
    SetBusy(true);
    run->Thread = std::thread([this, self, id, job = std::move(job)] {
        // Cancel stops the engine's work within a fraction of a second:
        // its long loops look at the flag and unwind.
        TDelivery delivery;
        try {
            const TStopScope scope(self->Cancelled);
            delivery = job(self->Cancelled);
        } catch (const EStopped &) {
            delivery = nullptr;
        }
        // Queued to the window's thread; dropped if this object is gone,
        // which cannot happen before the thread is joined.
        QMetaObject::invokeMethod(
            this,
            [this, id, delivery = std::move(delivery)] {
                if (id != CurrentId || !Current)
                    return; // cancelled or replaced
                Current = nullptr;
                SetBusy(false);
                if (delivery)
                    delivery();
            },
            Qt::QueuedConnection);
        self->Finished = true;
    });
    Runs.push_back(std::move(run));
}

void TBackgroundJob::Cancel()
{
    if (Current)
        Current->Cancelled = true;
    Current = nullptr;
    SetBusy(false);
}

void TBackgroundJob::JoinFinished()
{
    for (auto it = Runs.begin(); it != Runs.end();) {
        if ((*it)->Finished) {
            (*it)->Thread.join();
            it = Runs.erase(it);
        } else {
            ++it;
        }
    }
}

void TBackgroundJob::SetBusy(bool busy)
{
    if (busy == Busy)
        return;
    Busy = busy;
    emit BusyChanged(busy);
}
