#pragma once

#include "model/types.h"

#include <vector>

// The cells removed together with (row, col): the cell itself, then its
// half-turn image, then (quarter turns only) its clockwise and its
// counter-clockwise quarter-turn image. Positions may repeat at the centre.
// Quarter turns fit only a square grid; elsewhere they fall back to the
// half turn, so every position lies inside the grid.
std::vector<TGridPos> SymmetryGroup(int rows, int cols, int row, int col, TSymmetry symmetry);
