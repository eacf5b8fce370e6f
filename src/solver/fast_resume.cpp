#include "solver/fast_board.h"

#include <algorithm>

namespace {

// Checkpoints in one whole solve, about; more save more of each solve
// picked up but cost a copy of the state each.
constexpr int kCheckpointsPerSolve = 16;

// A cell with every side undecided reads the same verdicts with or without
// its circle: no broken rule and nothing to act on, neither as it stands
// nor with one trial line. So the rounds of a solve that never reached a
// cell do not depend on its circle.
constexpr bool CirclesUnseenUntilReached()
{
    for (int circle : {ckBlack, ckWhite})
        for (std::uint8_t lines : {0, 1, 2, 4, 8})
            if (BreaksRule(lines, static_cast<TCircleKind>(circle)) != BreaksRule(lines, ckNone))
                return false;
    return true;
}
static_assert(CirclesUnseenUntilReached());

} // namespace

void TFastBoard::TakeCheckpoint()
{
    if (Checkpoints.size() <= CheckpointCount)
        Checkpoints.resize(CheckpointCount + 1);
    TCheckpoint &checkpoint = Checkpoints[CheckpointCount++];
    // IsDirty marks just the edges that Dirty lists: it is left out and
    // rebuilt from the list.
    std::vector<std::uint8_t> isDirty = std::move(Now.IsDirty);
    checkpoint.State = Now;
    Now.IsDirty = std::move(isDirty);
    checkpoint.BorderBlocked = BorderBlocked;
    CheckpointWrites = Writes;
}

bool TFastBoard::SolveAgain(const std::vector<int> &changed)
{
    // The kept solve's checkpoints taken before it reached a changed cell.
    const auto unreached = [&](const TCheckpoint &checkpoint) {
        return std::all_of(changed.begin(), changed.end(), [&](int cell) { return checkpoint.State.Sides[cell] == 0; });
    };
    SharedCount = 0;
    while (SharedCount < KeptCount && unreached(KeptCheckpoints[SharedCount]))
        ++SharedCount;
    CheckpointCount = SharedCount;
    if (SharedCount == 0) {
        Clear();
        BlockBorder();
        TakeCheckpoint();
    } else {
        const TCheckpoint &from = KeptCheckpoints[SharedCount - 1];
        std::vector<std::uint8_t> isDirty = std::move(Now.IsDirty);
        for (int edge : Now.Dirty)
            isDirty[edge] = 0;
        Now = from.State;
        Now.IsDirty = std::move(isDirty);
        for (int edge : Now.Dirty)
            Now.IsDirty[edge] = 1;
        BorderBlocked = from.BorderBlocked;
        CheckpointWrites = Writes;
    }
    const std::uint64_t spacing = std::max(EdgeCount / kCheckpointsPerSolve, 1);
    for (;;) {
        if (const TOutcome round = SolveRound(); round != TOutcome::Changed) {
            SolvedAgain = true;
            return round == TOutcome::Unchanged;
        }
        if (Writes - CheckpointWrites >= spacing)
            TakeCheckpoint();
    }
}

void TFastBoard::KeepSolve()
{
    assert(SolvedAgain);
    if (KeptCheckpoints.size() < CheckpointCount)
        KeptCheckpoints.resize(CheckpointCount);
    for (std::size_t i = SharedCount; i < CheckpointCount; ++i)
        std::swap(KeptCheckpoints[i], Checkpoints[i]);
    KeptCount = CheckpointCount;
}
