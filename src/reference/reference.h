#pragma once

#include "model/puzzle.h"

// The solver and the circle removal written step by step, exactly in the
// order in which they visit cells, try values and take snapshots. Faster
// versions must decide the very same sides; these stay as their yardstick.
// Each function calls only functions of this namespace and the puzzle's
// model and rule operations.
namespace reference {

void BlockBorder(TPuzzle &puzzle);
int Propagate(TPuzzle &puzzle);
bool HasNoShortLoop(const TPuzzle &puzzle);
bool TryLines(TPuzzle &puzzle, bool redraw);
bool Solve(TPuzzle &puzzle, bool redraw);
bool DeepSolve(TPuzzle &puzzle);

} // namespace reference
