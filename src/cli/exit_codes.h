#pragma once

// What every command returns; over several files the highest code wins.
enum TExitCode : int {
    ecSuccess = 0,      // done; for solve and check: solved, the loop is unique; count: one loop
    ecUnfinished = 1,   // the solver left sides undecided; count: several loops
    ecNoSolution = 2,   // the solver found a contradiction; count: no loop
    ecBadInput = 3,     // unreadable or malformed file, wrong arguments
    ecStopped = 4,      // an exact count stopped (time limit, Ctrl-C, memory bound): the answer is partial
};

// The table that every --help page ends with.
inline constexpr const char *kExitCodesHelp =
    "Exit codes (the same for every command; over several files the highest):\n"
    "  0  success (solve, check: solved, the loop is unique; count: exactly one loop)\n"
    "  1  the solver did not complete the loop (count: several loops)\n"
    "  2  no solution: the solver found a contradiction (count: no loop)\n"
    "  3  bad input: unreadable or malformed file, wrong arguments\n"
    "  4  stopped: an exact count reached its time limit, Ctrl-C or its memory bound;\n"
    "     the answer printed is partial (count: at least that many loops)\n";
