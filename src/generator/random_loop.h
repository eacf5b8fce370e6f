#pragma once

#include "model/puzzle.h"

#include <cstdint>
#include <vector>

// A loop through every cell of a rows x cols grid, cell by cell, its shape
// drawn from `seed` (the same seed gives the same loop). Empty when no such
// loop exists: a side shorter than 2 or an odd number of cells.
std::vector<TGridPos> RandomLoop(int rows, int cols, std::uint32_t seed);

// Clears the lines and draws RandomLoop for the puzzle's size, both copies
// of every edge. Returns false, drawing nothing, when no loop exists.
bool DrawRandomLoop(TPuzzle &puzzle, std::uint32_t seed);
