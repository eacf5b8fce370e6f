#pragma once

#include "generator/removal_progress.h"
#include "model/puzzle.h"
#include "reasoning/level.h"

#include <cstdint>
#include <functional>

// Removes circles, each with its symmetry group, in an order drawn from
// `seed`, keeping every removal that `keep` accepts. `done`, asked after each
// kept removal, ends the thinning early.
void ThinCircles(TPuzzle &puzzle, TSymmetry symmetry, std::uint32_t seed,
                 const std::function<bool(const TPuzzle &)> &keep,
                 const std::function<bool(const TPuzzle &)> &done = {});

// A random loop from `seed` stored as the solution, every circle it demands,
// then the circle removal (deep or plain), its order drawn from `seed` too.
// `progress`, when given, follows the removal. Safe to run on several
// threads at once, each on its own puzzle.
void MakeRemovalPuzzle(TPuzzle &puzzle, std::uint32_t seed, bool deep, TSymmetry symmetry,
                       TRemovalProgress *progress = nullptr);

// A puzzle meant to have `level`, made from `seed`; the report says which
// level it has. Easy: all circles, thinned while the ring rules finish it.
// Medium: the plain removal. Hard: the removal (deep when asked), then, if
// the plain solver still finishes it, thinned with the exact count as judge
// until it no longer does. Expert: the removal, thinned as far as the loop
// stays unique.
TLevelReport MakeLevelPuzzle(TPuzzle &puzzle, std::uint32_t seed, TLevel level, bool deep, TSymmetry symmetry,
                             TRemovalProgress *progress = nullptr);
