#include "propagation/fast_board.h"
#include "reference/reference.h"

// The solver works on a TFastBoard copy of the board and writes the sides
// back. The tints are then those of one rule check of the final board:
// exactly what the step-by-step solver leaves whenever it finds no
// contradiction, and after a contradiction a tint that agrees with the
// lines shown. A board that TFastBoard::Load does not take goes to the
// step-by-step solver, which handles any board.

int TPuzzle::Propagate()
{
    TFastBoard board;
    if (!board.Load(*this))
        return reference::Propagate(*this);
    const TOutcome result = board.Propagate();
    board.Store(*this);
    return OutcomeCode(result);
}

// One walk over the board is linear already; inside the solver the chains
// of TFastBoard answer the same question at once.
bool TPuzzle::HasNoShortLoop() const
{
    return reference::HasNoShortLoop(*this);
}

bool TPuzzle::TryLines(bool redraw)
{
    TFastBoard board;
    if (!board.Load(*this))
        return reference::TryLines(*this, redraw);
    board.BuildChains();
    if (!board.IsCleanForTrials())
        return reference::TryLines(*this, redraw);
    const TFastBoard::TTrialPass pass = board.TryLines();
    if (pass.LastRow < 0)
        return false;
    board.Store(*this);
    // Leave the tints of the last trial's rule check, as trying each line
    // on the board would.
    if (pass.LastBrokeRule)
        SetEdge(pass.LastRow, pass.LastCol, pass.LastSide, lsLine);
    CheckRules(redraw);
    if (pass.LastBrokeRule)
        SetEdge(pass.LastRow, pass.LastCol, pass.LastSide, lsNone);
    return pass.Decided;
}

// `redraw` has nothing to draw here: the trials run on the copy, which
// draws nowhere, and the closing rule check draws every cell whose tint the
// solve changed, as the solver's own checks do.
bool TPuzzle::Solve(bool redraw)
{
    TFastBoard board;
    if (!board.Load(*this))
        return reference::Solve(*this, redraw);
    const bool solved = board.Solve();
    board.Store(*this);
    CheckRules(true);
    return solved;
}

bool TPuzzle::DeepSolve()
{
    TFastBoard board;
    if (!board.Load(*this))
        return reference::DeepSolve(*this);
    bool tried = false;
    const bool solved = board.DeepSolve(tried);
    // The snapshot is the board before the last trial, as the trials leave it.
    if (tried) {
        board.StoreSnapshot(*this);
        SaveProgress();
    }
    board.Store(*this);
    CheckRules(true);
    return solved;
}
