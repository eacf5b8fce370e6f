#pragma once

#include "model/puzzle.h"

namespace reference {

// The circle removal step by step: each removal is tested by the
// step-by-step solver on the puzzle itself. The product's removal must
// remove the very same circles.
void RemoveCircles(TPuzzle &puzzle, bool deep, TSymmetry symmetry, TRandom &random);

} // namespace reference
