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

void TFastBoard::SaveState(TCheckpoint &checkpoint)
{
    // IsDirty marks just the edges that Dirty lists: it is left out and
    // rebuilt from the list.
    std::vector<std::uint8_t> isDirty = std::move(Now.IsDirty);
    checkpoint.State = Now;
    Now.IsDirty = std::move(isDirty);
    checkpoint.BorderBlocked = BorderBlocked;
    checkpoint.Round = Round;
}

void TFastBoard::RestoreState(const TCheckpoint &checkpoint)
{
    std::vector<std::uint8_t> isDirty = std::move(Now.IsDirty);
    for (int edge : Now.Dirty)
        isDirty[edge] = 0;
    Now = checkpoint.State;
    Now.IsDirty = std::move(isDirty);
    for (int edge : Now.Dirty)
        Now.IsDirty[edge] = 1;
    BorderBlocked = checkpoint.BorderBlocked;
}

void TFastBoard::TakeCheckpoint()
{
    if (Checkpoints.size() <= CheckpointCount)
        Checkpoints.resize(CheckpointCount + 1);
    SaveState(Checkpoints[CheckpointCount++]);
    CheckpointWrites = Writes;
}

// Between rounds no rule is broken, no edge is marked for trials, and every
// mask, verdict and chain end follows from the decided edges and the
// circles; at the changed cells the verdicts no longer depend on the circle.
bool TFastBoard::SameAsKept(const std::vector<int> &changed) const
{
    if (!Run.Traced || Round >= KeptRun.Rounds || Decided != KeptRun.DecidedBy[Round] || Matched != Decided)
        return false;
    return std::all_of(changed.begin(), changed.end(), [&](int cell) { return KeptRun.CircleReadIn[cell] <= Round; });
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
    // Only a solve that lost circles can end as the kept one.
    const bool mayEndEarly = KeptCount > 0 && KeptRun.Traced
        && std::all_of(changed.begin(), changed.end(), [&](int cell) { return Circles[cell] == ckNone; });
    EndedEarlyAt = kNoRound;
    Resumed = SharedCount > 0;
    From = Round = Resumed ? KeptCheckpoints[SharedCount - 1].Round : 0;
    if (KeptCount == 0) { // nothing to match
        KeptRun.Decisions.assign(EdgeCount, kNoRound);
        KeptRun.CircleReadIn.assign(CellCount, 0);
        KeptRun.Order.clear();
    }
    if (Run.CircleReadIn.size() != static_cast<std::size_t>(CellCount) || Solves == kNoRound - 1) {
        Run.CircleReadIn.assign(CellCount, 0);
        CellNoted.assign(CellCount, 0);
        Solves = 0;
    }
    ++Solves;
    NotedEdges.clear();
    if (Resumed) {
        Run.DecidedBy.assign(KeptRun.DecidedBy.begin(), KeptRun.DecidedBy.begin() + Round + 1);
        Run.Traced = KeptRun.Traced;
        Decided = Run.DecidedBy.back();
    } else {
        Run.DecidedBy.clear();
        Run.Traced = true;
        Decided = 0;
    }
    Matched = Decided;
    MatchedIn.assign(KeptCount > 0 ? KeptRun.Rounds + 1 : 0, 0);
    Tracing = true;
    if (SharedCount == 0) {
        Clear();
        BlockBorder();
        Run.DecidedBy.push_back(static_cast<std::uint32_t>(Decided));
        TakeCheckpoint();
    } else {
        RestoreState(KeptCheckpoints[SharedCount - 1]);
        CheckpointWrites = Writes;
    }
    const std::uint64_t spacing = std::max(EdgeCount / kCheckpointsPerSolve, 1);
    for (;;) {
        ++Round;
        const TOutcome round = SolveRound();
        if (Round < MatchedIn.size())
            Matched += MatchedIn[Round];
        Run.DecidedBy.push_back(static_cast<std::uint32_t>(Decided));
        if (round != TOutcome::Changed) {
            Tracing = false;
            Run.Rounds = Round;
            Run.Solved = round == TOutcome::Unchanged;
            SolvedAgain = true;
            return Run.Solved;
        }
        if (mayEndEarly && SameAsKept(changed)) {
            Tracing = false;
            EndedEarlyAt = Round;
            RestoreState(KeptEnd);
            SolvedAgain = true;
            return KeptRun.Solved;
        }
        if (Writes - CheckpointWrites >= spacing)
            TakeCheckpoint();
    }
}

// The solve that ended early is the kept one up to its last round and then
// goes on as the kept one did; their edges decided by then are the same.
void TFastBoard::KeepEndedEarly()
{
    const std::uint32_t end = EndedEarlyAt;
    std::vector<TCheckpoint> later;
    for (std::size_t i = SharedCount; i < KeptCount; ++i)
        if (KeptCheckpoints[i].Round > end)
            later.push_back(std::move(KeptCheckpoints[i]));
    if (KeptCheckpoints.size() < CheckpointCount + later.size())
        KeptCheckpoints.resize(CheckpointCount + later.size());
    for (std::size_t i = SharedCount; i < CheckpointCount; ++i)
        std::swap(KeptCheckpoints[i], Checkpoints[i]);
    for (std::size_t i = 0; i < later.size(); ++i)
        KeptCheckpoints[CheckpointCount + i] = std::move(later[i]);
    KeptCount = CheckpointCount + later.size();
    // Where this solve read no circle, the kept one's round is no earlier
    // than the last read up to there.
    for (const TNoted &noted : NotedEdges)
        KeptRun.Decisions[noted.Edge] = noted.Decision;
    for (int cell = 0; cell < CellCount; ++cell)
        if (KeptRun.CircleReadIn[cell] <= end && CellNoted[cell] == Solves)
            KeptRun.CircleReadIn[cell] = Run.CircleReadIn[cell];
    std::vector<std::int32_t> &order = KeptRun.Order;
    const std::vector<std::int32_t> after(order.begin() + KeptRun.DecidedBy[end], order.end());
    order.resize(Resumed ? KeptRun.DecidedBy[From] : 0);
    for (const TNoted &noted : NotedEdges)
        order.push_back(noted.Edge);
    order.insert(order.end(), after.begin(), after.end());
    Run.DecidedBy.insert(Run.DecidedBy.end(), KeptRun.DecidedBy.begin() + end + 1, KeptRun.DecidedBy.end());
    std::swap(KeptRun.DecidedBy, Run.DecidedBy);
}

void TFastBoard::KeepSolve()
{
    assert(SolvedAgain);
    if (EndedEarlyAt != kNoRound) {
        KeepEndedEarly();
        return;
    }
    if (KeptCheckpoints.size() < CheckpointCount)
        KeptCheckpoints.resize(CheckpointCount);
    for (std::size_t i = SharedCount; i < CheckpointCount; ++i)
        std::swap(KeptCheckpoints[i], Checkpoints[i]);
    KeptCount = CheckpointCount;
    std::vector<std::int32_t> &order = KeptRun.Order;
    const std::size_t shared = Resumed ? KeptRun.DecidedBy[From] : 0;
    for (std::size_t i = shared; i < order.size(); ++i)
        KeptRun.Decisions[order[i]] = kNoRound;
    order.resize(shared);
    for (const TNoted &noted : NotedEdges) {
        KeptRun.Decisions[noted.Edge] = noted.Decision;
        order.push_back(noted.Edge);
    }
    // Up to From the kept solve's rounds are this one's: where it read a
    // circle later, this one may have read it up to there. A verdict that
    // the circle decides at the end is read by every later solve that
    // stops there.
    const std::uint32_t readBefore = Resumed ? From : 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        std::uint32_t &read = KeptRun.CircleReadIn[cell];
        read = CircleDecidesVerdict(cell)  ? kNoRound
            : CellNoted[cell] == Solves ? Run.CircleReadIn[cell]
                                        : std::min(read, readBefore);
    }
    std::swap(KeptRun.DecidedBy, Run.DecidedBy);
    KeptRun.Rounds = Run.Rounds;
    KeptRun.Solved = Run.Solved;
    KeptRun.Traced = Run.Traced;
    SaveState(KeptEnd);
}
