#include "propagation/fast_board.h"
#include "platform/stop.h"

// Every rule of Solve only gains from more decisions, so a whole solve of
// the board as loaded with one more value meets a contradiction exactly
// when a solve of its fixed point with that value does. The trials run from
// that fixed point, logged and undone, each costing what it touches. An
// edge that the fixed point decides already has its other value fail and
// is decided as the fixed point has it.
std::optional<TFastBoard::TDeepDecision> TFastBoard::FirstDeepDecision()
{
    const std::vector<std::int8_t> loaded = Now.Edges;
    const bool consistent = Solve();
    for (int cell = 0; cell < CellCount; ++cell)
        for (TSide side : {sdTop, sdLeft}) {
            const int edge = EdgeOf(cell, side);
            if (loaded[edge] != lsUnknown || !IsInner(edge))
                continue;
            CheckStop();
            TLineState forced = lsUnknown;
            const TLineState known = KnownLoop.empty() ? lsUnknown : static_cast<TLineState>(KnownLoop[edge]);
            if (!consistent)
                forced = lsNone; // every trial fails, the line first
            else if (Now.Edges[edge] != lsUnknown)
                forced = static_cast<TLineState>(Now.Edges[edge]);
            else if (known != lsLine && !SolveTrial(edge, lsLine))
                forced = lsNone;
            else if (known != lsNone && !SolveTrial(edge, lsNone))
                forced = lsLine;
            ForgetReads();
            if (forced != lsUnknown)
                return TDeepDecision{cell / ColCount, cell % ColCount, side, forced};
        }
    return std::nullopt;
}
