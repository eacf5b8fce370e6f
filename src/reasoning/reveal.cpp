/*
 * Compares a board with a given loop. LoopMistakes lists decided sides that disagree with it, and
 * RevealSide picks an undecided side to give away, preferring one that lets the player go on by
 * simple reasoning.
 */
#include "reasoning/reveal.h"

#include "model/inner_sides.h"

#include <algorithm>

namespace {

bool LoopHas(const TIntGrid &loop, int row, int col, TSide side)
{
    // Bit 1 stands for the right side and bit 2 for the one below, so a value of 3 has both.
    return (loop[row][col] & (side == sdRight ? 1 : 2)) != 0;
}

} // namespace

std::vector<TMistake> LoopMistakes(const TPuzzle &board, const TIntGrid &loop)
{
    std::vector<TMistake> mistakes;
    ForEachInnerSide(board, [&](int r, int c, TSide side) {
        const bool loopHas = LoopHas(loop, r, c, side);
        const TLineState state = board.Cell(r, c).GetSide(side);
        if ((state == lsLine && !loopHas) || (state == lsNone && loopHas))
            mistakes.push_back({r, c, side, state});
    });
    return mistakes;
}

std::optional<TRevealedSide> RevealSide(const TPuzzle &board, const TIntGrid &loop)
{
    std::vector<TRevealedSide> open;
    ForEachInnerSide(board, [&](int r, int c, TSide side) {
        if (board.Cell(r, c).GetSide(side) == lsUnknown)
            open.push_back({r, c, side, LoopHas(loop, r, c, side) ? lsLine : lsNone});
    });
    // Lines first: a line tells a player more than an empty side.
    std::stable_partition(open.begin(), open.end(), [](const TRevealedSide &s) { return s.State == lsLine; });
    if (open.empty())
        return std::nullopt;
    // All candidates are tried at the shallow depth first, so one that opens a ring-rule step
    // beats an earlier one that needs trial lines.
    for (TReasoningDepth depth : {rdRings, rdTrials}) {
        for (const TRevealedSide &side : open) {
            TPuzzle trial = board;
            ApplyReveal(trial, side);
            const TNextStep next = NextStep(trial, depth);
            if (next.Step && !next.Conflict)
                return side;
        }
    }
    // No side opens a step, so the first line is given, or the first empty side if no line is
    // left.
    return open.front();
}

void ApplyReveal(TPuzzle &board, const TRevealedSide &side)
{
    board.SetEdge(side.Row, side.Col, side.Side, side.State);
}
