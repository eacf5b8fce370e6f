#pragma once

#include "model/cell.h"
#include "reasoning/reasoning.h"

#include <optional>

// The cell and circle rules on one cell, from its sides alone: `lines` and
// `closed` (outer sides count as closed). Shared by the step-by-step
// reasoning and the ring rules' closure, so that both take the same steps.

// What the cell's own rules decide first, in the reasoning's order: the
// side, its new state, why, and for a circle the closed side it rests on.
struct TCellRule {
    TSide Side = sdTop;
    TLineState State = lsNone;
    TReason Reason = rnCellFull;
    TSide Blocked = sdTop;
};

inline std::optional<TCellRule> CellRuleAt(TSideMask lines, TSideMask closed, TCircleKind circle)
{
    const auto open = [&](TSide side) { return ((lines | closed) & SideBit(side)) == 0; };
    const int lineCount = SideCount(lines), closedCount = SideCount(closed);
    for (TSide side : kPropagationOrder) {
        if (!open(side))
            continue;
        if (closedCount == 2)
            return TCellRule{side, lsLine, rnCellNeedsTwo, sdTop};
        if (lineCount == 2)
            return TCellRule{side, lsNone, rnCellFull, sdTop};
    }
    // A closed side of a circle: a black circle leaves by the opposite
    // side, a white one runs straight across.
    if (circle != ckBlack && circle != ckWhite)
        return std::nullopt;
    const TReason reason = circle == ckBlack ? rnBlackTurns : rnWhiteStraight;
    for (TSide blocked : kPropagationOrder) {
        if ((closed & SideBit(blocked)) == 0)
            continue;
        const TSideMask lined = CircleLinesPast(circle, blocked);
        for (TSide side : kWalkOrder)
            if ((lined & SideBit(side)) && open(side))
                return TCellRule{side, lsLine, reason, blocked};
    }
    return std::nullopt;
}

// The rule the cell breaks already, if any.
inline std::optional<TConflictKind> CellConflictAt(TSideMask lines, TSideMask closed, TCircleKind circle)
{
    if (SideCount(lines) > 2)
        return cfThreeLines;
    if (SideCount(closed) > 2)
        return cfTooFewSides;
    if (circle == ckBlack && RunsStraight(lines))
        return cfBlackStraight;
    if (circle == ckWhite && Turns(lines))
        return cfWhiteTurns;
    return std::nullopt;
}
