#include "propagation/fast_board.h"

#include "platform/stop.h"
#include "model/line_walk.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint8_t Bit(int side) { return static_cast<std::uint8_t>(1u << side); }

constexpr std::uint8_t kAllSides = 15;

constexpr int Count(std::uint8_t mask) { return SideCount(mask); }

// Whether propagation, visiting a cell now, would decide a side or meet a
// contradiction there.
constexpr bool WouldAct(std::uint8_t lines, std::uint8_t blocks, TCircleKind circle, std::uint8_t inner)
{
    const std::uint8_t open = kAllSides & ~(lines | blocks);
    const int l = Count(lines), n = Count(blocks);
    if (l > 2 || n > 2)
        return true;
    if (n == 2)
        return open != 0;
    if (l == 2)
        return (open & inner) != 0;
    return l == 0 && n == 1 && (circle == ckBlack || circle == ckWhite);
}

constexpr std::uint8_t kFaulty = 1, kActive = 2;

// A cell's verdicts looked up by its kind (circle and inner sides, see
// TFastBoard::Kinds) and its line and block masks: the solver refreshes
// them on every write.
struct TVerdicts {
    std::uint8_t Flags[3 * 16][256];
};

constexpr TVerdicts MakeVerdicts()
{
    TVerdicts table{};
    for (int kind = 0; kind < 3 * 16; ++kind)
        for (int masks = 0; masks < 256; ++masks) {
            const auto lines = static_cast<std::uint8_t>(masks & 15), blocks = static_cast<std::uint8_t>(masks >> 4);
            const auto circle = static_cast<TCircleKind>(kind / 16);
            const auto inner = static_cast<std::uint8_t>(kind % 16);
            const auto flags = [&](TCircleKind c) {
                return static_cast<std::uint8_t>((BreaksRule(lines, c) ? kFaulty : 0)
                                                 | (WouldAct(lines, blocks, c, inner) ? kActive : 0));
            };
            table.Flags[kind][masks] = flags(circle);
        }
    return table;
}

constexpr TVerdicts kVerdicts = MakeVerdicts();

// What propagation does at an active cell, looked up like the verdicts: at
// most two sides to write, in order, all with one state, and whether a
// contradiction follows them. Bits 0-1 the count, 2 the state (line),
// 3 the contradiction, 4-5 and 6-7 the sides.
constexpr std::uint16_t kActLine = 4, kActFails = 8;

struct TActions {
    std::uint16_t Of[3 * 16][256];
};

constexpr std::uint16_t MakeAction(int count, TLineState state, bool fails, const TSide *sides)
{
    std::uint16_t action = static_cast<std::uint16_t>(count | (state == lsLine ? kActLine : 0) | (fails ? kActFails : 0));
    for (int i = 0; i < count; ++i)
        action = static_cast<std::uint16_t>(action | sides[i] << (4 + 2 * i));
    return action;
}

// The rules of TFastBoard::Propagate for one cell. A cell with no side
// closed and fewer than two lines is never active: it gets no writes.
constexpr std::uint16_t ActionOf(TCircleKind circle, std::uint8_t inner, std::uint8_t lines, std::uint8_t blocks)
{
    const int l = Count(lines), n = Count(blocks);
    if (l > 2 || n > 2)
        return kActFails;
    const std::uint8_t undecided = kAllSides & ~(lines | blocks);
    TSide sides[4]{};
    int count = 0;
    if (n == 2) {
        for (TSide side : kPropagationOrder)
            if (undecided & Bit(side)) {
                if (!(inner & Bit(side)))
                    return MakeAction(count, lsLine, true, sides);
                sides[count++] = side;
            }
        return MakeAction(count, lsLine, false, sides);
    }
    if (l == 2) {
        for (TSide side : kPropagationOrder)
            if (undecided & inner & Bit(side))
                sides[count++] = side;
        return MakeAction(count, lsNone, false, sides);
    }
    if (blocks == 0)
        return 0;
    const TSideMask lined = CircleLinesPast(circle, static_cast<TSide>(std::countr_zero(blocks)));
    if ((lined & ~TSideMask{inner}) != 0)
        return kActFails;
    for (TSide side : kWalkOrder)
        if (lined & Bit(side))
            sides[count++] = side;
    return MakeAction(count, lsLine, false, sides);
}

constexpr TActions MakeActions()
{
    TActions table{};
    for (int kind = 0; kind < 3 * 16; ++kind)
        for (int masks = 0; masks < 256; ++masks)
            table.Of[kind][masks] =
                ActionOf(static_cast<TCircleKind>(kind / 16), static_cast<std::uint8_t>(kind % 16),
                         static_cast<std::uint8_t>(masks & 15), static_cast<std::uint8_t>(masks >> 4));
    return table;
}

constexpr TActions kActions = MakeActions();

} // namespace

void TFastBoard::Resize(int rows, int cols)
{
    KnownLoop.clear();
    LearnedCarried = false;
    if (++RecordEpoch == 0) { // the epochs wrapped around
        for (TTrialRecord &record : TrialRecords)
            record.Epoch = 0;
        RecordEpoch = 1;
    }
    KeptSteps = {};
    if (rows == RowCount && cols == ColCount)
        return;
    RowCount = rows;
    ColCount = cols;
    CellCount = rows * cols;
    HorizontalEdges = (rows + 1) * cols;
    EdgeCount = HorizontalEdges + rows * (cols + 1);

    CellEdges.assign(CellCount * 4, 0);
    Ends.assign(EdgeCount, TEdgeEnds{{-1, -1}, {0, 0}});
    InnerSides.assign(CellCount, 0);
    Circles.assign(CellCount, ckNone);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int cell = r * cols + c;
            const int edges[4] = {TopEdge(r, c), LeftEdge(r, c), LeftEdge(r, c + 1), TopEdge(r + 1, c)};
            for (int side = 0; side < 4; ++side) {
                const int edge = edges[side];
                CellEdges[cell * 4 + side] = edge;
                // The cell above or to the left is an edge's first end.
                const int end = side == sdBottom || side == sdRight ? 0 : 1;
                Ends[edge].Cell[end] = cell;
                Ends[edge].Side[end] = static_cast<std::uint8_t>(side);
            }
        }
    for (int cell = 0; cell < CellCount; ++cell)
        for (int side = 0; side < 4; ++side)
            if (IsInner(EdgeOf(cell, side)))
                InnerSides[cell] |= Bit(side);
    OuterEdges.clear();
    for (int edge = 0; edge < EdgeCount; ++edge)
        if (!IsInner(edge))
            OuterEdges.push_back(edge);
    Kinds.assign(CellCount, 0);
    for (int cell = 0; cell < CellCount; ++cell)
        SetCircle(cell, ckNone);

    Now.Edges.assign(EdgeCount, lsUnknown);
    Now.Sides.assign(CellCount, 0);
    Now.Active.assign((CellCount + 63) / 64, 0);
    Now.ActiveWords.assign((Now.Active.size() + 63) / 64, 0);
    Now.Chains.assign(CellCount, TChainEnd{0, 0});
    Now.Dirty.clear();
    Now.Dirty.reserve(EdgeCount);
    Now.IsDirty.assign(EdgeCount, 0);
    IsRead.assign(CellCount, 0);
    CellLogged.assign(CellCount, 0);
    EndLogged.assign(CellCount, 0);
    LearnedHolds.assign(EdgeCount, 0);
    LearnedRecord.assign(EdgeCount, 0);
    Watchers.assign(CellCount, {});
    WatchersTotal = 0;
    Survivors.assign(EdgeCount * 2, {});
    TrialRecords.assign(EdgeCount * 2, {});
    RecordsTotal = 0;
    SurvivorsTotal = 0;
    DecidedStamp.assign(EdgeCount, 0);
    DecidedState.assign(EdgeCount, 0);
    Check = 0;
    Snapshot = Now.Edges;
}

bool TFastBoard::Load(const TPuzzle &puzzle)
{
    Resize(puzzle.GetRows(), puzzle.GetCols());
    for (int cell = 0; cell < CellCount; ++cell) {
        const TCircleKind circle = puzzle.Cell(cell / ColCount, cell % ColCount).GetCircle();
        if (circle != ckNone && circle != ckBlack && circle != ckWhite)
            return false;
        SetCircle(cell, circle);
    }
    for (int edge = 0; edge < EdgeCount; ++edge) {
        int state = -1;
        for (int end = 0; end < 2; ++end) {
            const int cell = Ends[edge].Cell[end];
            if (cell < 0)
                continue;
            const int side = puzzle.Cell(cell / ColCount, cell % ColCount).GetSide(Ends[edge].Side[end]);
            if (side != lsNone && side != lsUnknown && side != lsLine)
                return false;
            if (state >= 0 && side != state)
                return false;
            state = side;
        }
        Now.Edges[edge] = static_cast<std::int8_t>(state);
    }
    Recount();
    return true;
}

void TFastBoard::StoreEdges(TPuzzle &puzzle, const std::vector<std::int8_t> &edges) const
{
    for (int cell = 0; cell < CellCount; ++cell) {
        TCell &target = puzzle.Cell(cell / ColCount, cell % ColCount);
        for (int side = 0; side < 4; ++side)
            target.SetSide(side, static_cast<TLineState>(edges[EdgeOf(cell, side)]));
    }
}

bool TFastBoard::FitsCircle(const std::vector<std::int8_t> &edges, int cell, TCircleKind circle) const
{
    TSideMask lines = 0;
    for (int side = 0; side < 4; ++side)
        if (edges[EdgeOf(cell, side)] == lsLine)
            lines |= SideBit(static_cast<TSide>(side));
    return SideCount(lines) == 2 && !BreaksRule(lines, circle);
}

bool TFastBoard::IsLoopOfCircles(const std::vector<std::int8_t> &edges) const
{
    if (edges.size() != static_cast<std::size_t>(EdgeCount))
        return false;
    for (int cell = 0; cell < CellCount; ++cell)
        if (!FitsCircle(edges, cell, Circles[cell]))
            return false;
    return true;
}

bool TFastBoard::IsSolvedLoop() const
{
    for (int cell = 0; cell < CellCount; ++cell)
        if (SideCount(LinesOf(cell)) != 2 || BreaksRule(LinesOf(cell), Circles[cell]))
            return false;
    // Every cell has two lines: follow them from the first cell and see
    // whether the walk comes home after visiting every cell.
    const auto isLine = [&](int row, int col, TSide side) { return (LinesOf(row * ColCount + col) >> side & 1) != 0; };
    TLineWalk walk;
    for (int moves = 1; moves <= CellCount; ++moves) {
        if (!walk.Step(isLine))
            return false;
        if (walk.Row < 0 || walk.Row >= RowCount || walk.Col < 0 || walk.Col >= ColCount)
            return false; // a line on an outer side leads off the board
        if (walk.Row == 0 && walk.Col == 0)
            return moves == CellCount;
    }
    return false;
}

// With every side undecided no cell breaks a rule or would act, so the
// masks and tallies are simply zero, and the chains single cells.
void TFastBoard::Clear()
{
    std::fill(Now.Edges.begin(), Now.Edges.end(), static_cast<std::int8_t>(lsUnknown));
    std::fill(Now.Sides.begin(), Now.Sides.end(), 0);
    std::fill(Now.Active.begin(), Now.Active.end(), 0);
    std::fill(Now.ActiveWords.begin(), Now.ActiveWords.end(), 0);
    Now.FaultyCells = 0;
    // No lines: every cell is a chain of its own.
    for (int cell = 0; cell < CellCount; ++cell)
        Now.Chains[cell] = {cell, 1};
    Now.ChainsValid = true;
    Now.Overfull = false;
    Now.ShortRing = false;
    BorderBlocked = false;
    ForgetDirty();
}

// Derives every mask, tally and chain from the edge states.
void TFastBoard::Recount()
{
    Now.FaultyCells = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        std::uint8_t sides = 0;
        for (int side = 0; side < 4; ++side)
            sides |= SideFlag(side, static_cast<TLineState>(Now.Edges[EdgeOf(cell, side)]));
        Now.Sides[cell] = 0;
        Refresh(cell, sides);
    }
    Now.ChainsValid = false;
    BorderBlocked = false;
    ForgetDirty();
}

// Gives a cell new sides and its verdicts with them.
[[gnu::always_inline]] inline void TFastBoard::Refresh(int cell, std::uint8_t sides)
{
    const std::uint8_t *verdicts = kVerdicts.Flags[Kinds[cell]];
    Now.FaultyCells += (verdicts[sides] & kFaulty) - (verdicts[Now.Sides[cell]] & kFaulty);
    Now.Sides[cell] = sides;
    SetActive(cell, verdicts[sides] & kActive);
}


inline int TFastBoard::NextActive(int from) const
{
    if (from >= CellCount)
        return CellCount;
    int word = from >> 6;
    if (const std::uint64_t bits = Now.Active[word] & (~std::uint64_t{0} << (from & 63)); bits != 0)
        return word * 64 + std::countr_zero(bits);
    // The next word that is not zero, from the summary.
    ++word;
    int group = word >> 6;
    if (group == static_cast<int>(Now.ActiveWords.size()))
        return CellCount;
    std::uint64_t words = Now.ActiveWords[group] & (~std::uint64_t{0} << (word & 63));
    while (words == 0) {
        if (++group == static_cast<int>(Now.ActiveWords.size()))
            return CellCount;
        words = Now.ActiveWords[group];
    }
    word = group * 64 + std::countr_zero(words);
    return word * 64 + std::countr_zero(Now.Active[word]);
}

void TFastBoard::SetEdge(int edge, TLineState state)
{
    const int old = Now.Edges[edge];
    if (old == state)
        return;
    const bool logging = Logging;
    if (logging)
        EdgeLog.push_back({edge, static_cast<std::int8_t>(old)});
    const TEdgeEnds &ends = Ends[edge];
    const int a = ends.Cell[0], b = ends.Cell[1];
    if (state != lsNone && (a < 0 || b < 0))
        BorderBlocked = false;
    Now.Edges[edge] = static_cast<std::int8_t>(state);
    // SideFlag with the side still to shift in.
    const unsigned flag = SideFlag(0, state);
    if (a >= 0) {
        if (logging)
            LogCell(a);
        const int side = ends.Side[0];
        Refresh(a, static_cast<std::uint8_t>((Now.Sides[a] & ~(0x11u << side)) | flag << side));
    }
    if (b >= 0) {
        if (logging)
            LogCell(b);
        const int side = ends.Side[1];
        Refresh(b, static_cast<std::uint8_t>((Now.Sides[b] & ~(0x11u << side)) | flag << side));
    }
    if (old == lsLine)
        Now.ChainsValid = false;
    if (state != lsLine || !Now.ChainsValid || Now.Overfull)
        return;
    if (a < 0 || b < 0)
        Now.ChainsValid = false;
    else if (Count(LinesOf(a)) > 2 || Count(LinesOf(b)) > 2)
        Now.Overfull = true; // propagation will stop at this cell
    else {
        Join(a, b);
        // Around a cell with two lines propagation blocks every open side
        // before the next trials, so only cells with one line need marks.
        if (Now.AllDirty)
            return;
        if (Count(LinesOf(a)) == 1)
            MarkDirtyAround(a);
        if (Count(LinesOf(b)) == 1)
            MarkDirtyAround(b);
    }
}

void TFastBoard::BlockBorder()
{
    if (BorderBlocked)
        return;
    for (int edge : OuterEdges)
        SetEdge(edge, lsNone);
    BorderBlocked = true;
}

// Sweep after sweep, cells in row-by-row order, exactly as the plain
// sweeps do; only the cells that would act are visited.
TOutcome TFastBoard::Propagate()
{
    TOutcome result = TOutcome::Unchanged;
    for (;;) {
        bool changed = false;
        for (int cell = NextActive(0); cell < CellCount; cell = NextActive(cell + 1)) {
            if (!Act(cell))
                return TOutcome::Contradiction;
            changed = true;
        }
        if (!changed)
            return result;
        result = TOutcome::Changed;
    }
}

// The local rules for one active cell; false on a contradiction.
inline bool TFastBoard::Act(int cell)
{
    const std::uint16_t action = kActions.Of[Kinds[cell]][Now.Sides[cell]];
    const TLineState state = action & kActLine ? lsLine : lsNone;
    if (const int count = action & 3; count > 0) {
        SetEdge(EdgeOf(cell, (action >> 4) & 3), state);
        if (count > 1)
            SetEdge(EdgeOf(cell, (action >> 6) & 3), state);
    }
    return (action & kActFails) == 0;
}

// Chains of lines are known by their ends: each end knows the other end
// and the number of cells, so a line that closes a ring is seen at once.
void TFastBoard::BuildChains()
{
    for (int cell = 0; cell < CellCount; ++cell) {
        Now.Chains[cell] = {cell, 1};
    }
    Now.ChainsValid = true;
    Now.Overfull = false;
    Now.ShortRing = false;
    ForgetDirty();
    for (int cell = 0; cell < CellCount; ++cell)
        if (Count(LinesOf(cell)) > 2) {
            Now.Overfull = true;
            return;
        }
    for (int edge = 0; edge < EdgeCount; ++edge)
        if (Now.Edges[edge] == lsLine) {
            if (!IsInner(edge)) {
                Now.ChainsValid = false;
                return;
            }
            Join(Ends[edge].Cell[0], Ends[edge].Cell[1]);
        }
}

// Adds the line a-b to the chains; a and b are chain ends.
void TFastBoard::Join(int a, int b)
{
    const int endA = Now.Chains[a].Partner, endB = Now.Chains[b].Partner;
    if (Logging) { // a and b were noted as they changed
        NoteRead(endA);
        NoteRead(endB);
    }
    if (endA == b) {
        if (Now.Chains[a].Length < CellCount)
            Now.ShortRing = true;
        return;
    }
    const int length = Now.Chains[a].Length + Now.Chains[b].Length;
    if (Logging) {
        LogChainEnd(endA);
        LogChainEnd(endB);
    }
    Now.Chains[endA] = {endB, length};
    Now.Chains[endB] = {endA, length};
    // A line between the new ends would now close a ring.
    if (Now.AllDirty)
        return;
    const int closing = EdgeBetween(endA, endB);
    if (closing >= 0)
        MarkDirty(closing);
}

int TFastBoard::EdgeBetween(int a, int b) const
{
    if (a > b)
        std::swap(a, b);
    if (b == a + ColCount)
        return EdgeOf(b, sdTop);
    // Cells one apart at the ends of two rows share no side: their edge is outer.
    if (b == a + 1 && IsInner(EdgeOf(b, sdLeft)))
        return EdgeOf(b, sdLeft);
    return -1;
}

// Only inner edges come here: the sides of a cell inside the grid, or the
// edge between two neighbouring chain ends.
inline void TFastBoard::MarkDirty(int edge)
{
    if (Now.AllDirty || Now.IsDirty[edge] || Now.Edges[edge] != lsUnknown)
        return;
    Now.IsDirty[edge] = 1;
    Now.Dirty.push_back(edge);
}

inline void TFastBoard::MarkDirtyAround(int cell)
{
    if (Now.AllDirty)
        return;
    // Only undecided inner edges can be dirty: these are.
    for (unsigned open = InnerSides[cell] & ~(LinesOf(cell) | BlocksOf(cell)) & kAllSides; open != 0;
         open &= open - 1) {
        const int edge = EdgeOf(cell, std::countr_zero(open));
        if (!Now.IsDirty[edge]) {
            Now.IsDirty[edge] = 1;
            Now.Dirty.push_back(edge);
        }
    }
}

void TFastBoard::ForgetDirty()
{
    for (int edge : Now.Dirty)
        Now.IsDirty[edge] = 0;
    Now.Dirty.clear();
    Now.AllDirty = true;
}

bool TFastBoard::TrialBreaksRule(int edge)
{
    const TEdgeEnds &ends = Ends[edge];
    for (int end = 0; end < 2; ++end) {
        const int cell = ends.Cell[end];
        const int lines = LinesOf(cell) | Bit(ends.Side[end]);
        if (kVerdicts.Flags[Kinds[cell]][lines] & kFaulty)
            return true;
    }
    return false;
}

// On a clean board a trial line can only break a rule in its own two
// cells, or close the chain that it joins into a ring.
bool TFastBoard::TrialBreaks(int edge)
{
    if (TrialBreaksRule(edge))
        return true;
    const int a = Ends[edge].Cell[0], b = Ends[edge].Cell[1];
    return Now.Chains[a].Partner == b && Now.Chains[a].Length < CellCount;
}

// The trial of one inner edge: no line there when a line breaks. Only
// undecided edges are tried; within a deep trial an edge decided since it
// was marked had its cells noted as they changed.
inline bool TFastBoard::TryLine(int edge)
{
    if (Now.Edges[edge] != lsUnknown)
        return false;
    if (Logging) {
        NoteRead(Ends[edge].Cell[0]);
        NoteRead(Ends[edge].Cell[1]);
    }
    if (!TrialBreaks(edge))
        return false;
    SetEdge(edge, lsNone);
    return true;
}

// A trial that fails decides no line; so the pass's decisions do not
// change one another, and only trials whose cells or chain ends gained a
// line since the last pass can come out differently. Runs after a
// complete propagation, where a cell with two lines has no open side
// left; a line alone in a cell breaks no rule and closes no ring, so when
// every edge counts as changed only the open sides of cells with one line
// are tried.
bool TFastBoard::TryDirtyLines()
{
    bool decided = false;
    if (Now.AllDirty) {
        for (int cell = 0; cell < CellCount; ++cell) {
            if (Count(LinesOf(cell)) != 1)
                continue;
            for (unsigned open = InnerSides[cell] & ~(LinesOf(cell) | BlocksOf(cell)) & kAllSides; open != 0;
                 open &= open - 1)
                decided = TryLine(EdgeOf(cell, std::countr_zero(open))) || decided;
        }
    } else {
        for (int edge : Now.Dirty) {
            Now.IsDirty[edge] = 0;
            decided = TryLine(edge) || decided;
        }
    }
    Now.Dirty.clear();
    Now.AllDirty = false;
    return decided;
}

// The last trial is found first: the pass itself may decide that edge.
TFastBoard::TTrialPass TFastBoard::TryLines()
{
    assert(IsCleanForTrials());
    TTrialPass pass;
    for (int cell = CellCount - 1; cell >= 0 && pass.LastRow < 0; --cell)
        for (TSide side : {sdLeft, sdTop}) {
            const int edge = EdgeOf(cell, side);
            if (Now.Edges[edge] == lsUnknown && IsInner(edge)) {
                pass.LastRow = cell / ColCount;
                pass.LastCol = cell % ColCount;
                pass.LastSide = side;
                pass.LastBrokeRule = TrialBreaksRule(edge);
                break;
            }
        }
    for (int edge = 0; edge < EdgeCount; ++edge)
        if (IsInner(edge))
            pass.Decided = TryLine(edge) || pass.Decided;
    ForgetDirty();
    return pass;
}

TOutcome TFastBoard::SolveRound(int *trialRounds)
{
    const TOutcome propagated = Propagate();
    if (propagated == TOutcome::Contradiction || Now.ShortRing || Now.FaultyCells > 0)
        return TOutcome::Contradiction;
    const bool tried = TryDirtyLines();
    if (tried && trialRounds)
        ++*trialRounds;
    return propagated != TOutcome::Changed && !tried ? TOutcome::Unchanged : TOutcome::Changed;
}

bool TFastBoard::Solve(int *trialRounds)
{
    BlockBorder();
    if (!Now.ChainsValid)
        BuildChains();
    for (;;) {
        CheckStop();
        if (const TOutcome round = SolveRound(trialRounds); round != TOutcome::Changed)
            return round == TOutcome::Unchanged;
    }
}

bool TFastBoard::IsCleanForTrials() const
{
    return Now.FaultyCells == 0 && Now.ChainsValid && !Now.Overfull && !Now.ShortRing;
}
