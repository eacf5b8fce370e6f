#pragma once

#include <atomic>

// How far a running circle removal has come: cells drawn so far out of all
// cells. Written by the TPuzzle::RemoveCircles it is given to, read by a
// progress display in another thread.
struct TRemovalProgress {
    std::atomic<int> Done{0};
    std::atomic<int> Total{0};
};
