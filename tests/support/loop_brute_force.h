#pragma once

#include "model/puzzle.h"

#include <algorithm>
#include <vector>

// Every loop through all cells of an empty board, found by a plain
// depth-first walk: each loop once, leaving the top-left corner to the right
// and coming home from the cell below it. Loops are in the Solution encoding.
class TBruteForce {
public:
    TBruteForce(int rows, int cols) : Rows(rows), Cols(cols), Seen(rows * cols, 0)
    {
        if (rows < 2 || cols < 2)
            return;
        Path.assign(rows, std::vector<std::int32_t>(cols, 0));
        Seen[0] = 1;
        Visited = 1;
        Step(0, 0, 0, 1);
    }

    std::vector<TIntGrid> Loops;

private:
    void Toggle(int r1, int c1, int r2, int c2)
    {
        if (r1 == r2)
            Path[r1][std::min(c1, c2)] ^= 1;
        else
            Path[std::min(r1, r2)][c1] ^= 2;
    }

    void Step(int fromRow, int fromCol, int row, int col)
    {
        Seen[row * Cols + col] = 1;
        ++Visited;
        Toggle(fromRow, fromCol, row, col);
        if (Visited == Rows * Cols) {
            if (row == 1 && col == 0) {
                Toggle(row, col, 0, 0);
                Loops.push_back(Path);
                Toggle(row, col, 0, 0);
            }
        } else if (!(row == 1 && col == 0)) {
            for (TSide side : kWalkOrder) {
                const int r = row + RowStep(side), c = col + ColStep(side);
                if (r >= 0 && r < Rows && c >= 0 && c < Cols && !Seen[r * Cols + c])
                    Step(row, col, r, c);
            }
        }
        Toggle(fromRow, fromCol, row, col);
        Seen[row * Cols + col] = 0;
        --Visited;
    }

    int Rows, Cols;
    int Visited = 0;
    std::vector<char> Seen;
    TIntGrid Path;
};
