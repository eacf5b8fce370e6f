#pragma once

#include "model/cell.h"

#include <vector>

// Looks for a second loop next to a known one: the known loop's lines stay
// everywhere but in a small window around a few cells, so each question is
// a small SAT problem, solved afresh. Finding none says nothing about loops
// that differ farther away.
class TNearbyLoopSearch {
public:
    // `known`: per cell, row-major, the sides where the known loop runs.
    TNearbyLoopSearch(int rows, int cols, std::vector<TSideMask> known);

    // Whether a loop runs as the known one does in every cell farther than
    // `reach` rows or columns from each of `changed`, turns or runs
    // straight as the known one does in every cell whose `circled` is set
    // and otherwise in one of `changed`, and has lines on the sides of
    // `lines` and none on those of `blanks` (per cell; may be empty).
    bool Finds(const std::vector<char> &circled, const std::vector<int> &changed, const std::vector<TSideMask> &lines,
               const std::vector<TSideMask> &blanks, int reach);

private:
    int Rows;
    int Cols;
    std::vector<TSideMask> Known;
};
