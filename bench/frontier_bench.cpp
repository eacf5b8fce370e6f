// The frontier count of every loop of empty square boards, called directly:
// CPU seconds, the most states the frontier held at once, its tables' peak
// memory, the process's peak memory (which only grows from row to row) and
// whether the number is the known count of OEIS A003763 (Hamiltonian cycles
// of the 2n x 2n grid).
//   frontier_bench [--memory-limit MB] [--rows] [SIDE...]   (default 8 10 12 14 16)
// --rows: the CPU time at the end of each row, on the error output.
// 18 x 18 takes about half a minute and 20 x 20 minutes and gigabytes.
#include "exact/frontier_count.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const std::map<int, std::string> kKnown = {
    {2, "1"},
    {4, "6"},
    {6, "1072"},
    {8, "4638576"},
    {10, "467260456608"},
    {12, "1076226888605605706"},
    {14, "56126499620491437281263608"},
    {16, "65882516522625836326159786165530572"},
    {18, "1733926377888966183927790794055670829347983946"},
    {20, "1020460427390768793543026965678152831571073052662428097106"},
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    TFrontierControl control;
    control.MaxBytes = std::size_t{4096} << 20;
    std::vector<int> sides;
    bool rows = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rows") == 0)
            rows = true;
        else if (std::strcmp(argv[i], "--memory-limit") == 0 && i + 1 < argc)
            control.MaxBytes = std::strtoull(argv[++i], nullptr, 10) << 20;
        else
            sides.push_back(std::atoi(argv[i]));
    }
    if (sides.empty())
        sides = {8, 10, 12, 14, 16};
    std::printf("%-8s %9s %12s %10s %10s  %-7s %s\n", "board", "CPU s", "peak states", "tables MB", "process MB",
                "A003763", "count");
    for (const int side : sides) {
        const TCircleGrid board{side, side, std::vector<TCircleKind>(static_cast<std::size_t>(side) * side, ckNone)};
        const double start = CpuSeconds();
        if (rows)
            control.Cell = [&](int cells, int) {
                if (cells % side == 0)
                    std::fprintf(stderr, "%dx%d: row %d at %.1f s of CPU\n", side, side, cells / side, CpuSeconds() - start);
            };
        const TFrontierCount found = CountByFrontier(board, 0, control);
        const double seconds = CpuSeconds() - start;
        const auto known = kKnown.find(side);
        const char *agrees = known == kKnown.end() ? "-" : known->second == found.Exact ? "yes" : "NO";
        const std::string answer = found.Stopped == csNone ? found.Exact + " loops" : "stopped (memory limit)";
        std::printf("%-8s %9.2f %12zu %10zu %10ld  %-7s %s\n", (std::to_string(side) + "x" + std::to_string(side)).c_str(),
                    seconds, found.PeakStates, found.PeakBytes >> 20, PeakMegabytes(), agrees, answer.c_str());
        std::fflush(stdout);
    }
}
