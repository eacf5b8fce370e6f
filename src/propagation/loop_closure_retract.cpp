#include "propagation/loop_closure.h"

#include <algorithm>
#include <bit>
#include <cstdint>

// Retracting what rested on circles taken away, and the quick test for a
// removal that fails.

void TLoopClosure::Retract(int edge)
{
    ListRestsOn(edge, Why[edge], 0);
    Undo.Push({edge, Why[edge]});
    Why[edge].Flags = 0;
    --DecidedCount;
    for (int end = 0; end < 2; ++end) {
        const int cell = EdgeCells[edge * 2 + end];
        if (cell < 0)
            continue;
        Known[cell] &= static_cast<std::uint8_t>(~(1u << EdgeSides[edge * 2 + end]));
        if (!Queued[cell]) {
            Queued[cell] = 1;
            Work.Push(cell);
        }
    }
    Pending.Push(edge);
    if (const int q = PosOfEdge[edge]; q >= 0) {
        OpenBits[q >> 6] |= std::uint64_t{1} << (q & 63);
        Opened.Push(q);
        RetractRingsOver(q);
    }
}

// The sides decided at either cell of `edge` from it.
void TLoopClosure::RetractDependents(int edge)
{
    for (int end = 0; end < 2; ++end) {
        const int cell = EdgeCells[edge * 2 + end];
        if (cell < 0)
            continue;
        const unsigned premise = 1u << EdgeSides[edge * 2 + end];
        const std::uint8_t *restsOn = &RestsOn[cell * 4];
        for (int side = 0; side < 4; ++side)
            if (restsOn[side] & premise)
                Retract(CellEdges[cell * 4 + side]);
    }
}

// Each ring is listed at the nodes of a segment tree over loop positions
// that make up its run, so the rings over one position are found walking
// from its leaf to the root. Rings taken back with a failed attempt leave
// their entries (InsertedNodes says which to drop); rings retracted for
// good leave theirs until the next compaction, skipped as they are no
// longer live.
void TLoopClosure::IndexRing(int id)
{
    const TRingFact &ring = RingFacts[id];
    const auto insert = [&](int from, int to) {
        for (int l = from + TreeLeaves, r = to + TreeLeaves; l < r; l >>= 1, r >>= 1) {
            if (l & 1) {
                RingTree[l].push_back(id);
                InsertedNodes.push_back(l++);
            }
            if (r & 1) {
                RingTree[--r].push_back(id);
                InsertedNodes.push_back(r);
            }
        }
    };
    const int end = ring.Start + ring.Count;
    insert(ring.Start, std::min(end, CellCount));
    if (end > CellCount)
        insert(0, end - CellCount);
}

bool TLoopClosure::IsLiveRing(int id) const
{
    if (id >= static_cast<int>(RingFacts.size()))
        return false;
    const TWhy &why = Why[RingFacts[id].Edge];
    return (why.Flags & kRing) && why.Cell == id;
}

// Every live ring listed at a node covers the node's positions; once a
// node is swept in an attempt none is left live there until rings are
// decided again.
void TLoopClosure::RetractRingsOver(int q)
{
    for (int node = q + TreeLeaves; node >= 1; node >>= 1) {
        if (SweptIn[node] == Sweep)
            return; // and so were the nodes above
        SweptIn[node] = Sweep;
        for (const int id : RingTree[node])
            if (IsLiveRing(id))
                Retract(RingFacts[id].Edge);
    }
}

// Forgets the rings decided since `rings` were listed.
void TLoopClosure::DropRingsAfter(std::size_t rings, std::size_t inserted)
{
    RingFacts.resize(rings);
    while (InsertedNodes.size() > inserted) {
        RingTree[InsertedNodes.back()].pop_back();
        InsertedNodes.pop_back();
    }
}

void TLoopClosure::ForgetOpened()
{
    ++Sweep;
    for (int q : Opened)
        OpenBits[q >> 6] = 0;
    Opened.Clear();
}

// Every loop line was decided before this attempt, so the runs now lie
// between the loop positions retracted.
void TLoopClosure::SetRunEnds()
{
    Opened.Clear();
    for (std::size_t word = 0; word < OpenBits.size(); ++word)
        for (std::uint64_t bits = OpenBits[word]; bits != 0; bits &= bits - 1)
            Opened.Push(static_cast<int>(word * 64 + std::countr_zero(bits)));
    const std::size_t count = Opened.Size();
    for (std::size_t i = 0; i < count; ++i) {
        const int from = Opened[i], to = Opened[(i + 1) % count];
        const int first = CellAt[from + 1 == CellCount ? 0 : from + 1], last = CellAt[to];
        const int length = count == 1 ? CellCount : (to - from + CellCount) % CellCount;
        Partner[first] = last;
        Partner[last] = first;
        Length[first] = Length[last] = length;
        RingEnds.Push(last);
    }
}

void TLoopClosure::ForgetWork()
{
    while (!Work.Empty())
        Queued[Work.Pop()] = 0;
}

void TLoopClosure::Restore()
{
    for (const TUndo &undo : Undo) {
        const TWhy &now = Why[undo.Edge];
        if (!IsDecided(undo.Edge)) {
            ++DecidedCount;
            for (int end = 0; end < 2; ++end)
                if (const int cell = EdgeCells[undo.Edge * 2 + end]; cell >= 0)
                    Known[cell] |= static_cast<std::uint8_t>(1u << EdgeSides[undo.Edge * 2 + end]);
        } else
            ListRestsOn(undo.Edge, now, 0);
        ListRestsOn(undo.Edge, undo.Why, undo.Why.Premises);
        Why[undo.Edge] = undo.Why;
    }
}

// Removals whose retraction stays small are answered by it. A larger one
// first looks for a quick sign of failure: the sides near the changed cells
// taken away and decided again from all the others. Those others hold at
// least what the fewer circles decide, so a side that stays undecided there
// stays undecided in the plain solve too. Failed removals often lose most
// of the board, where retracting costs most.
bool TLoopClosure::StillDecided(const std::vector<int> &changed)
{
    const std::size_t budget = static_cast<std::size_t>(EdgeCount) / 64 + 64;
    if (const TAnswer answer = Attempt(changed, budget); answer != TAnswer::TooLarge)
        return answer == TAnswer::Decided;
    // A window pays where it is small beside the board.
    for (const int reach : {6, 12})
        if ((2 * reach + 1) * (2 * reach + 1) * 8 <= CellCount && WindowLosesSides(changed, reach))
            return false;
    return Attempt(changed, SIZE_MAX) == TAnswer::Decided;
}

TLoopClosure::TAnswer TLoopClosure::Attempt(const std::vector<int> &changed, std::size_t budget)
{
    Undo.Clear();
    ForgetOpened();
    Pending.Clear();
    for (int cell : changed)
        for (int side = 0; side < 4; ++side) {
            const int edge = CellEdges[cell * 4 + side];
            const TWhy &why = Why[edge];
            if ((why.Flags & (kDecided | kUsesCircle | kRing)) == (kDecided | kUsesCircle) && why.Cell == cell)
                Retract(edge);
        }
    while (!Pending.Empty()) {
        const int edge = Pending.Pop();
        RetractDependents(edge);
        if (Undo.Size() > budget) {
            Pending.Clear();
            ForgetWork();
            Restore();
            return TAnswer::TooLarge;
        }
    }
    return DecideAgain(true) ? TAnswer::Decided : TAnswer::Undecided;
}

// Decides from what is left; true when that decides every side. The result
// stays when `keep` and true, else the sides and their reasons go back to
// what they were before the retraction.
bool TLoopClosure::DecideAgain(bool keep)
{
    const std::size_t rings = RingFacts.size(), inserted = InsertedNodes.size();
    if (!Opened.Empty())
        SetRunEnds();
    Settle();
    const bool decided = DecidedCount == EdgeCount;
    if (decided && keep) {
        InsertedNodes.clear();
        if (RingFacts.size() > 2 * LiveRings + 256)
            CompactRings();
        return true;
    }
    DropRingsAfter(rings, inserted);
    Restore();
    return decided;
}

bool TLoopClosure::WindowLosesSides(const std::vector<int> &changed, int reach)
{
    Undo.Clear();
    ForgetOpened();
    for (int cell : changed) {
        const int row = cell / Cols, col = cell % Cols;
        for (int r = std::max(0, row - reach); r <= std::min(Rows - 1, row + reach); ++r)
            for (int c = std::max(0, col - reach); c <= std::min(Cols - 1, col + reach); ++c)
                for (int side = 0; side < 4; ++side)
                    if (const int edge = CellEdges[(r * Cols + c) * 4 + side];
                        IsDecided(edge) && !(Why[edge].Flags & kOuter))
                        Retract(edge);
    }
    Pending.Clear();
    // The sides outside may rest on those inside: what these are decided
    // from now may rest on them in turn, so the old reasons stay.
    return !DecideAgain(false);
}

// Drops the rings retracted for good and lists the others afresh.
void TLoopClosure::CompactRings()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < RingFacts.size(); ++i) {
        if (!IsLiveRing(static_cast<int>(i)))
            continue;
        Why[RingFacts[i].Edge].Cell = static_cast<std::int32_t>(kept);
        RingFacts[kept++] = RingFacts[i];
    }
    RingFacts.resize(kept);
    LiveRings = kept;
    for (auto &node : RingTree)
        node.clear();
    for (std::size_t i = 0; i < kept; ++i)
        IndexRing(static_cast<int>(i));
    InsertedNodes.clear();
}
