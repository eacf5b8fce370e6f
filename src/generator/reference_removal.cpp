#include "generator/reference_removal.h"
#include "generator/removal_order.h"
#include "reference/reference.h"

namespace reference {

namespace {

// Tests each removal by solving on the puzzle itself, from no lines.
class TStepByStepRemovalStep : public TRemovalStep {
public:
    explicit TStepByStepRemovalStep(bool deep) : Deep(deep) {}

    bool StillUnique(TPuzzle &puzzle, const std::vector<TGridPos> &) override
    {
        puzzle.ClearLines();
        if (Deep)
            DeepSolve(puzzle);
        else
            Solve(puzzle, false);
        return puzzle.IsSolved(false);
    }

private:
    bool Deep;
};

} // namespace

void RemoveCircles(TPuzzle &puzzle, bool deep, TSymmetry symmetry, TRandom &random)
{
    TStepByStepRemovalStep step(deep);
    RemoveInRandomOrder(puzzle, symmetry, step, random);
}

} // namespace reference
