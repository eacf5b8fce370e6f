/*
 * Calls the work repeatedly in-process, timing each call separately on the monotonic clock.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// Median wall time of `runs` runs of `work`, in milliseconds.
inline double MedianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // Needs `runs` of at least 1; 5 runs pick index 2, and 4 also pick index 2, the upper middle.
    return times[times.size() / 2];
}
