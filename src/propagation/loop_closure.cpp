#include "propagation/loop_closure.h"

#include <algorithm>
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
