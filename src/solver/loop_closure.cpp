#include "solver/loop_closure.h"

#include <algorithm>
#include <cstdlib>
#include <bit>

namespace {

// A rule's answer for one side of a cell: decide it, resting on the sides
// in the low four bits and, with kOnCircle, on the cell's circle.
constexpr std::uint32_t kDecide = 0x80, kOnCircle = 0x10;

// What the rules decide at a cell with this circle, these loop sides and
// these decided sides: one byte per side. The sides are decided as the
// loop has them, so a decided side is a line exactly where the loop runs.
constexpr std::uint32_t RuleOf(TCircleKind circle, unsigned loop, unsigned known)
{
    const unsigned lines = known & loop, blocks = known & ~loop & 15;
    std::uint32_t entry = 0;
    for (int side = 0; side < 4; ++side) {
        const unsigned bit = 1u << side;
        if (known & bit)
            continue;
        std::uint32_t why = 0;
        if (SideCount(lines) >= 2)
            why = kDecide | lines;
        else if (SideCount(blocks) >= 2)
            why = kDecide | blocks;
        else if (loop & bit) {
            for (int closed = 0; closed < 4 && !why; ++closed)
                if ((blocks >> closed & 1) && (CircleLinesPast(circle, static_cast<TSide>(closed)) & bit))
                    why = kDecide | kOnCircle | 1u << closed;
        } else {
            for (int line = 0; line < 4 && !why; ++line)
                if ((lines >> line & 1) && BreaksRule(bit | 1u << line, circle))
                    why = kDecide | kOnCircle | 1u << line;
        }
        entry |= why << (8 * side);
    }
    return entry;
}

struct TRules {
    std::uint32_t Of[3 * 16 * 16];
};

constexpr TRules MakeRules()
{
    TRules rules{};
    for (int circle = 0; circle < 3; ++circle)
        for (unsigned loop = 0; loop < 16; ++loop)
            for (unsigned known = 0; known < 16; ++known)
                rules.Of[(circle * 16 + loop) * 16 + known] = RuleOf(static_cast<TCircleKind>(circle), loop, known);
    return rules;
}

constexpr TRules kRules = MakeRules();

} // namespace

bool TLoopClosure::Start(int rows, int cols, const std::vector<TCircleKind> &circles,
                         const std::vector<TSideMask> &loop)
{
    Rows = rows;
    Cols = cols;
    CellCount = rows * cols;
    const int horizontal = (rows + 1) * cols;
    EdgeCount = horizontal + rows * (cols + 1);
    CellEdges.assign(CellCount * 4, 0);
    EdgeCells.assign(EdgeCount * 2, -1);
    EdgeSides.assign(EdgeCount * 2, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int cell = r * cols + c;
            const int edges[4] = {r * cols + c, horizontal + r * (cols + 1) + c, horizontal + r * (cols + 1) + c + 1,
                                  (r + 1) * cols + c};
            for (int side = 0; side < 4; ++side) {
                const int end = side == sdBottom || side == sdRight ? 0 : 1;
                CellEdges[cell * 4 + side] = edges[side];
                EdgeCells[edges[side] * 2 + end] = cell;
                EdgeSides[edges[side] * 2 + end] = static_cast<std::uint8_t>(side);
            }
        }
    Circles.resize(CellCount);
    LoopSides.resize(CellCount);
    for (int cell = 0; cell < CellCount; ++cell) {
        Circles[cell] = static_cast<std::uint8_t>(circles[cell]);
        LoopSides[cell] = static_cast<std::uint8_t>(loop[cell] & 15);
    }
    Known.assign(CellCount, 0);
    RestsOn.assign(CellCount * 4, 0);
    Why.assign(EdgeCount, TWhy{});
    DecidedCount = 0;
    RingFacts.clear();
    LiveRings = 0;
    TreeLeaves = static_cast<int>(std::bit_ceil(static_cast<unsigned>(CellCount)));
    RingTree.assign(2 * TreeLeaves, {});
    SweptIn.assign(2 * TreeLeaves, 0);
    Sweep = 0;
    InsertedNodes.clear();
    OpenBits.assign((CellCount + 63) / 64, 0);
    Opened.Reset(CellCount);

    Queued.assign(CellCount, 0);
    Work.Reset(CellCount);
    RingEnds.Reset(2 * CellCount + 2);
    Undo.Reset(EdgeCount);
    Pending.Reset(EdgeCount);

    // Number the loop's cells in walking order from the first cell.
    Pos.assign(CellCount, -1);
    CellAt.assign(CellCount, -1);
    LoopEdgeAt.assign(CellCount, -1);
    PosOfEdge.assign(EdgeCount, -1);
    int cell = 0, from = -1;
    for (int q = 0; q < CellCount; ++q) {
        if (Pos[cell] >= 0 || SideCount(LoopSides[cell]) != 2)
            return false;
        Pos[cell] = q;
        CellAt[q] = cell;
        int next = -1, edge = -1;
        for (int side = 0; side < 4 && next < 0; ++side) {
            if (!(LoopSides[cell] >> side & 1))
                continue;
            edge = CellEdges[cell * 4 + side];
            const int other = EdgeCells[edge * 2] == cell ? EdgeCells[edge * 2 + 1] : EdgeCells[edge * 2];
            if (other < 0)
                return false;
            if (other != from)
                next = other;
        }
        if (next < 0)
            return false;
        LoopEdgeAt[q] = edge;
        PosOfEdge[edge] = q;
        from = cell;
        cell = next;
    }
    if (cell != 0)
        return false;
    for (int edge = 0; edge < EdgeCount; ++edge) {
        const int a = EdgeCells[edge * 2], b = EdgeCells[edge * 2 + 1];
        const bool onLoop = PosOfEdge[edge] >= 0;
        if (a >= 0 && (LoopSides[a] >> EdgeSides[edge * 2] & 1) != onLoop)
            return false;
        if (b >= 0 && (LoopSides[b] >> EdgeSides[edge * 2 + 1] & 1) != onLoop)
            return false;
    }

    Partner.resize(CellCount);
    Length.assign(CellCount, 1);
    for (int c = 0; c < CellCount; ++c)
        Partner[c] = c;
    for (int edge = 0; edge < EdgeCount; ++edge)
        if (EdgeCells[edge * 2] < 0 || EdgeCells[edge * 2 + 1] < 0)
            Decide(edge, {-1, 0, kOuter});
    for (int c = 0; c < CellCount; ++c)
        if (!Queued[c]) {
            Queued[c] = 1;
            Work.Push(c);
        }
    Settle();
    return DecidedCount == EdgeCount;
}

int TLoopClosure::EdgeBetween(int a, int b) const
{
    if (a > b)
        std::swap(a, b);
    if (b == a + Cols)
        return CellEdges[b * 4 + sdTop];
    if (b == a + 1 && b % Cols != 0)
        return CellEdges[b * 4 + sdLeft];
    return -1;
}

void TLoopClosure::Decide(int edge, TWhy why)
{
    why.Flags |= kDecided;
    Why[edge] = why;
    ++DecidedCount;
    for (int end = 0; end < 2; ++end) {
        const int cell = EdgeCells[edge * 2 + end];
        if (cell < 0)
            continue;
        Known[cell] |= static_cast<std::uint8_t>(1u << EdgeSides[edge * 2 + end]);
        if (!Queued[cell]) {
            Queued[cell] = 1;
            Work.Push(cell);
        }
    }
    if (const int q = PosOfEdge[edge]; q >= 0)
        Join(CellAt[q], CellAt[q + 1 == CellCount ? 0 : q + 1]);
}

// The loop line a-b joins the run that ends at a to the one that starts at b.
void TLoopClosure::Join(int a, int b)
{
    const int endA = Partner[a], endB = Partner[b];
    if (endA == b)
        return; // the whole loop
    const int length = Length[a] + Length[b];
    Partner[endA] = endB;
    Partner[endB] = endA;
    Length[endA] = Length[endB] = length;
    RingEnds.Push(endA);
}

// A line between the two ends of a run that leaves cells out would close a
// short ring: the side between them is closed.
void TLoopClosure::CloseRingAt(int a)
{
    const int b = Partner[a];
    if (Partner[b] != a || a == b || Length[a] >= CellCount)
        return;
    const int edge = EdgeBetween(a, b);
    if (edge < 0 || IsDecided(edge) || PosOfEdge[edge] >= 0)
        return;
    const int length = Length[a];
    const int start = (Pos[b] - Pos[a] + CellCount) % CellCount == length - 1 ? Pos[a] : Pos[b];
    RingFacts.push_back({edge, start, length - 1});
    IndexRing(static_cast<int>(RingFacts.size() - 1));
    Decide(edge, {static_cast<std::int32_t>(RingFacts.size() - 1), 0, kRing});
}

inline void TLoopClosure::Visit(int cell)
{
    const std::uint32_t entry = kRules.Of[(Circles[cell] * 16 + LoopSides[cell]) * 16 + Known[cell]];
    if (!entry)
        return;
    for (int side = 0; side < 4; ++side) {
        const std::uint32_t why = entry >> (8 * side) & 0xff;
        if (!(why & kDecide))
            continue;
        const int edge = CellEdges[cell * 4 + side];
        if (!IsDecided(edge)) {
            RestsOn[cell * 4 + side] = static_cast<std::uint8_t>(why & 15);
            Decide(edge, {cell, static_cast<std::uint8_t>(why & 15),
                          static_cast<std::uint8_t>(why & kOnCircle ? kUsesCircle : 0)});
        }
    }
}

// The cells' rules first: a side that they decide too is better decided
// by them, as a ring rests on every line of its run.
void TLoopClosure::Settle()
{
    for (;;) {
        while (!Work.Empty()) {
            const int cell = Work.Pop();
            Queued[cell] = 0;
            Visit(cell);
        }
        if (RingEnds.Empty())
            return;
        // Closing a side joins no runs: the list stays as it is meanwhile.
        for (const int end : RingEnds)
            CloseRingAt(end);
        RingEnds.Clear();
    }
}

// The side of `cell` that `edge` is.
inline int TLoopClosure::SideOf(int edge, int cell) const
{
    return EdgeSides[edge * 2 + (EdgeCells[edge * 2] == cell ? 0 : 1)];
}

void TLoopClosure::Retract(int edge)
{
    if (const TWhy &why = Why[edge]; why.Cell >= 0 && !(why.Flags & (kRing | kOuter)))
        RestsOn[why.Cell * 4 + SideOf(edge, why.Cell)] = 0;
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
        } else if (now.Cell >= 0 && !(now.Flags & (kRing | kOuter)))
            RestsOn[now.Cell * 4 + SideOf(undo.Edge, now.Cell)] = 0;
        if (undo.Why.Cell >= 0 && !(undo.Why.Flags & (kRing | kOuter)))
            RestsOn[undo.Why.Cell * 4 + SideOf(undo.Edge, undo.Why.Cell)] = undo.Why.Premises;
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
    const bool decided = DecideAgain();
    if (!decided)
        Restore();
    return decided ? TAnswer::Decided : TAnswer::Undecided;
}

// Decides from what is left; true when every side is decided. Rings
// decided meanwhile are forgotten when not.
bool TLoopClosure::DecideAgain()
{
    const std::size_t rings = RingFacts.size(), inserted = InsertedNodes.size();
    if (!Opened.Empty())
        SetRunEnds();
    Settle();
    if (DecidedCount != EdgeCount) {
        DropRingsAfter(rings, inserted);
        return false;
    }
    InsertedNodes.clear();
    if (RingFacts.size() > 2 * LiveRings + 256)
        CompactRings();
    return true;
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
    const std::size_t rings = RingFacts.size(), inserted = InsertedNodes.size();
    if (!Opened.Empty())
        SetRunEnds();
    Settle();
    const bool loses = DecidedCount != EdgeCount;
    // The sides outside may rest on those inside: what they were decided
    // from again may rest on them in turn, so the old reasons stay.
    DropRingsAfter(rings, inserted);
    Restore();
    return loses;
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
