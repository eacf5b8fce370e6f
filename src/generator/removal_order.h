#pragma once

#include "generator/random.h"
#include "generator/symmetry.h"
#include "model/puzzle.h"

#include <vector>

// What one circle removal does at each group in the shared removal order.
class TRemovalStep {
public:
    virtual ~TRemovalStep() = default;
    // Whether the puzzle, the circles of `group` just taken away, still has
    // one loop that this removal's solver finds.
    virtual bool StillUnique(TPuzzle &puzzle, const std::vector<TGridPos> &group) = 0;
    // A circle of the puzzle was taken away or put back; a step that keeps
    // its own copy of the circles follows here.
    virtual void CircleSet(TGridPos, TCircleKind) {}
    // One more cell is marked: `marked` cells of the grid so far.
    virtual void Marked(int) {}
    // Every cell is marked; the lines are cleared right after.
    virtual void Finished(TPuzzle &) {}
};

// Picks cells with `random` until every cell is marked. A
// picked cell whose symmetry group has no marked cell yet marks its group;
// when the picked cell holds a circle, the group's circles are taken away
// and stay away if `step` finds the puzzle still unique (the cells are then
// drawn anew), else they are put back. Ends with `step.Finished` and the
// lines cleared.
void RemoveInRandomOrder(TPuzzle &puzzle, TSymmetry symmetry, TRemovalStep &step, TRandom &random);
