#pragma once

#include <atomic>

// How far the running circle removal has come: cells drawn so far out of
// all cells. Written by TPuzzle::RemoveCircles, read by a progress display
// in another thread.
struct TRemovalProgress {
    std::atomic<int> Done{0};
    std::atomic<int> Total{0};
};

TRemovalProgress &RemovalProgress();
