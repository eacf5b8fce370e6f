#include "propagation/fast_board.h"
#include "platform/stop.h"

// The deep trials that a level counts. The deep solver starts over from the
// first edge after every decision; grading instead finishes each pass over
// the edges, solving plainly after each forced value, and repeats passes
// while one decides something. Both end on the same board, since a side
// forced once stays forced with more sides decided, but they count
// differently, and the efforts that levels print are this count.
int TFastBoard::DeepDecisionsByPass()
{
    int decisions = 0;
    StartLearning();
    if (!SolveAndNote())
        return decisions;
    for (bool decidedInPass = true; decidedInPass;) {
        decidedInPass = false;
        for (int cell = 0; cell < CellCount; ++cell) {
            CheckStop();
            for (TSide side : {sdTop, sdLeft}) {
                const int edge = EdgeOf(cell, side);
                if (Now.Edges[edge] != lsUnknown || !IsInner(edge) || LearnedStillHolds(edge))
                    continue;
                if (!TryDeeply(edge))
                    continue;
                ++decisions;
                decidedInPass = true;
                if (!SolveAndNote())
                    return decisions; // no loop fits the circles
            }
        }
    }
    return decisions;
}
