#include "exact/exact_solver.h"

#include "exact/nearby_loop.h"
#include "model/line_walk.h"
#include "model/side_pairs.h"

#include <cadical.hpp>

#include <algorithm>
#include <utility>

namespace {

enum TNext { nxLoop, nxNone, nxStopped };

// A second loop often differs from the known one only near the circles
// that went: it is first sought with every edge farther away than this
// many rows or columns as in the known loop (a fraction of a millisecond).
constexpr int kNearReach = 3;

// The quick question's search on the whole board: so many solves (one per
// ring cut) of so many conflicts each. Most second loops turn up well
// within it; the rest, and proofs that there is none, can take a thousand
// times longer on a 50 x 50 board.
constexpr int kQuickSolves = 10;
constexpr int kQuickConflicts = 300;

class TStopAsked : public CaDiCaL::Terminator {
public:
    explicit TStopAsked(const std::function<bool()> &stop) : Stop(stop) {}
    bool terminate() override { return Stop && Stop(); }

private:
    const std::function<bool()> &Stop;
};

// The loop as a satisfiability problem with one variable per inner edge.
// Local rules are clauses from the start; that the lines form one ring and
// not several is learned lazily, one cut per ring seen in a model.
class TLoopFormula {
public:
    TLoopFormula(const TPuzzle &puzzle, const TCountControl &control);
    // Every loop but `known` (per cell its lines, row-major), with a switch
    // per cell that, assumed on, asks for the known loop's shape there.
    TLoopFormula(int rows, int cols, const std::vector<TSideMask> &known, const TCountControl &control);

    // Finds the next loop that no earlier call returned, tells that there is
    // none left, or that the control stopped the search (`Stopped` says why).
    TNext NextLoop(TIntGrid &loop);
    // Finds a loop with the switches of `cells` on, keeping nothing of it.
    TNext AnyLoopWith(const std::vector<int> &cells);
    // The same within what `facts` tells of every such loop, stopping
    // after `solves` solves of `conflicts` conflicts each.
    TNext AnyLoopWith(const std::vector<int> &cells, const TOtherLoopSearch::TFacts &facts, int solves, int conflicts);
    // The switch of a cell is on for good.
    void Settle(int cell);
    TCountStop Stopped = csNone;

private:
    // Variable of a cell's side, or 0 for an outer side.
    int Var(int row, int col, TSide side) const;
    int EdgeVars() const { return Rows * (Cols - 1) + (Rows - 1) * Cols; }
    int Switch(int cell) const { return EdgeVars() + 1 + cell; }
    // Assumed on, asks for the other shape than the known loop's in a cell.
    int Unlike(int cell) const { return EdgeVars() + 1 + Rows * Cols + cell; }
    void AddCellRules(int row, int col, TCircleKind circle);
    void ForbidPairs(int row, int col, TCircleKind circle, int guard);
    // Stops after `solves` solves of `conflicts` conflicts each; -1 for
    // no limit.
    TNext FindLoop(const std::vector<int> &assumptions, int solves = -1, int conflicts = -1);
    void AddClause(const std::vector<int> &literals);
    bool IsLine(int row, int col, TSide side) const;
    std::vector<std::vector<int>> RingsOfModel();
    void CutRing(const std::vector<int> &ring);
    void CutSmallRings();
    void AddCut(const std::vector<int> &leaving);
    void TakeLoop(TIntGrid &loop);

    int Rows;
    int Cols;
    const TCountControl &Control;
    TStopAsked StopAsked;
    std::size_t AddedLiterals = 0; // in cuts and blocking clauses
    CaDiCaL::Solver Sat;
    std::vector<char> Line; // model value per variable
    int LastVar = 0;
    std::vector<char> Settled; // per cell, the switch is on for good
    std::vector<int> Assumed;  // scratch for AnyLoopWith
};

TLoopFormula::TLoopFormula(const TPuzzle &puzzle, const TCountControl &control)
    : Rows(puzzle.GetRows()), Cols(puzzle.GetCols()), Control(control), StopAsked(control.Stop)
{
    Sat.set("quiet", 1);
    Sat.connect_terminator(&StopAsked);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            AddCellRules(r, c, puzzle.Cell(r, c).GetCircle());
}

// A circle that the known loop fits demands its shape, so a switch stands
// for the circle of its cell.
TLoopFormula::TLoopFormula(int rows, int cols, const std::vector<TSideMask> &known, const TCountControl &control)
    : Rows(rows), Cols(cols), Control(control), StopAsked(control.Stop)
{
    Sat.set("quiet", 1);
    // Many small questions in a row: preprocessing, and shrinking and
    // subsuming learned clauses, cost more than they save.
    Sat.configure("plain");
    Sat.set("shrink", 0);
    Sat.set("eagersubsume", 0);
    Sat.connect_terminator(&StopAsked);
    std::vector<int> blocking;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            AddCellRules(r, c, ckNone);
            const TSideMask lines = known[r * Cols + c];
            ForbidPairs(r, c, Turns(lines) ? ckBlack : ckWhite, Switch(r * Cols + c));
            ForbidPairs(r, c, Turns(lines) ? ckWhite : ckBlack, Unlike(r * Cols + c));
            for (TSide side : {sdRight, sdBottom})
                if (const int v = Var(r, c, side)) {
                    if (lines & SideBit(side))
                        blocking.push_back(-v);
                    // Searches start from the known loop, so the loops
                    // found first lie close to it.
                    Sat.phase(lines & SideBit(side) ? v : -v);
                }
        }
    AddClause(blocking);
    CutSmallRings();
    LastVar = Unlike(Rows * Cols - 1);
    Settled.assign(Rows * Cols, 0);
}

// Rings of a 2 x 2, 2 x 3 or 3 x 2 block come up in most models; cutting
// them from the start saves a solve for each. A block as large as the
// board is the loop itself.
void TLoopFormula::CutSmallRings()
{
    for (auto [height, width] : {std::pair{2, 2}, {2, 3}, {3, 2}}) {
        if (height * width >= Rows * Cols)
            continue;
        for (int top = 0; top + height <= Rows; ++top)
            for (int left = 0; left + width <= Cols; ++left) {
                std::vector<int> leaving;
                for (int r = top; r < top + height; ++r)
                    for (int c = left; c < left + width; ++c)
                        for (TSide side : kWalkOrder) {
                            const int row = r + RowStep(side), col = c + ColStep(side);
                            const bool inside = row >= top && row < top + height && col >= left && col < left + width;
                            if (const int v = Var(r, c, side); v && !inside)
                                leaving.push_back(v);
                        }
                AddCut(leaving);
            }
    }
}

int TLoopFormula::Var(int row, int col, TSide side) const
{
    switch (side) {
    case sdRight: return col + 1 < Cols ? 1 + row * (Cols - 1) + col : 0;
    case sdLeft: return col > 0 ? Var(row, col - 1, sdRight) : 0;
    case sdBottom: return row + 1 < Rows ? 1 + Rows * (Cols - 1) + row * Cols + col : 0;
    case sdTop: return row > 0 ? Var(row - 1, col, sdBottom) : 0;
    }
    return 0;
}

void TLoopFormula::AddClause(const std::vector<int> &literals)
{
    for (int literal : literals)
        Sat.add(literal);
    Sat.add(0);
}

void TLoopFormula::AddCellRules(int row, int col, TCircleKind circle)
{
    std::vector<int> sides;
    for (TSide side : kWalkOrder)
        if (const int v = Var(row, col, side))
            sides.push_back(v);
    const int n = static_cast<int>(sides.size());

    // Exactly two lines: no three at once, and no n - 1 sides all empty.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k)
                AddClause({-sides[i], -sides[j], -sides[k]});
    for (int skip = 0; skip < n; ++skip) {
        std::vector<int> others;
        for (int i = 0; i < n; ++i)
            if (i != skip)
                others.push_back(sides[i]);
        AddClause(others);
    }

    ForbidPairs(row, col, circle, 0);
}

// A circle forbids pairs of sides: black the straight ones, white the
// turns; with a `guard` variable, only while it is true.
void TLoopFormula::ForbidPairs(int row, int col, TCircleKind circle, int guard)
{
    auto forbid = [&](TSide a, TSide b) {
        const int va = Var(row, col, a), vb = Var(row, col, b);
        if (!va || !vb)
            return;
        if (guard)
            AddClause({-guard, -va, -vb});
        else
            AddClause({-va, -vb});
    };
    if (circle == ckBlack || circle == ckWhite)
        for (const auto &[a, b] : PairsThatMake(circle == ckWhite))
            forbid(a, b);
}

bool TLoopFormula::IsLine(int row, int col, TSide side) const
{
    const int v = Var(row, col, side);
    return v && Line[v];
}

// In a model every cell has exactly two lines, so the lines split the cells
// into rings; each ring is a list of cell indices.
std::vector<std::vector<int>> TLoopFormula::RingsOfModel()
{
    const int vars = Rows * (Cols - 1) + (Rows - 1) * Cols;
    Line.assign(vars + 1, 0);
    for (int v = 1; v <= vars; ++v)
        Line[v] = Sat.val(v) > 0;

    std::vector<std::vector<int>> rings;
    std::vector<char> seen(Rows * Cols, 0);
    for (int start = 0; start < Rows * Cols; ++start) {
        if (seen[start])
            continue;
        std::vector<int> ring;
        TLineWalk walk{start / Cols, start % Cols};
        while (!seen[walk.Row * Cols + walk.Col]) {
            seen[walk.Row * Cols + walk.Col] = 1;
            ring.push_back(walk.Row * Cols + walk.Col);
            walk.Step([this](int row, int col, TSide side) { return IsLine(row, col, side); });
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

// The loop must cross the rim of every ring's cells: one of the edges that
// leave the ring carries a line.
void TLoopFormula::CutRing(const std::vector<int> &ring)
{
    std::vector<char> inside(Rows * Cols, 0);
    for (int cell : ring)
        inside[cell] = 1;
    std::vector<int> leaving;
    for (int cell : ring) {
        const int row = cell / Cols, col = cell % Cols;
        for (TSide side : kWalkOrder)
            if (const int v = Var(row, col, side))
                if (!inside[(row + RowStep(side)) * Cols + col + ColStep(side)])
                    leaving.push_back(v);
    }
    AddCut(leaving);
}

void TLoopFormula::AddCut(const std::vector<int> &leaving)
{
    AddedLiterals += leaving.size();
    AddClause(leaving);
}

void TLoopFormula::TakeLoop(TIntGrid &loop)
{
    loop.assign(Rows, std::vector<std::int32_t>(Cols, 0));
    std::vector<int> blocking;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            if (IsLine(r, c, sdRight)) {
                loop[r][c] |= 1;
                blocking.push_back(-Var(r, c, sdRight));
            }
            if (IsLine(r, c, sdBottom)) {
                loop[r][c] |= 2;
                blocking.push_back(-Var(r, c, sdBottom));
            }
        }
    // Every loop has one line per cell, so another loop lacks one of these.
    AddedLiterals += blocking.size();
    AddClause(blocking);
}

TNext TLoopFormula::NextLoop(TIntGrid &loop)
{
    const TNext next = FindLoop({});
    if (next == nxLoop)
        TakeLoop(loop);
    return next;
}

TNext TLoopFormula::AnyLoopWith(const std::vector<int> &cells)
{
    std::vector<int> switches;
    switches.reserve(cells.size());
    for (int cell : cells)
        switches.push_back(Switch(cell));
    return FindLoop(switches);
}

void TLoopFormula::Settle(int cell)
{
    if (!Settled[cell])
        AddClause({Switch(cell)});
    Settled[cell] = 1;
}

TNext TLoopFormula::AnyLoopWith(const std::vector<int> &cells, const TOtherLoopSearch::TFacts &facts, int solves,
                                int conflicts)
{
    Assumed.clear();
    for (int cell : cells)
        if (!Settled[cell])
            Assumed.push_back(Switch(cell));
    if (!facts.Lines.empty())
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c)
                for (TSide side : {sdRight, sdBottom})
                    if (const int v = Var(r, c, side)) {
                        if (facts.Lines[r * Cols + c] & SideBit(side))
                            Assumed.push_back(v);
                        else if (facts.Blanks[r * Cols + c] & SideBit(side))
                            Assumed.push_back(-v);
                    }
    // Several changed cells: a clause that holds only for this question.
    int retire = 0;
    if (facts.Changed.size() == 1)
        Assumed.push_back(Unlike(facts.Changed[0]));
    else if (!facts.Changed.empty()) {
        retire = ++LastVar;
        Sat.add(-retire);
        for (int cell : facts.Changed)
            Sat.add(Unlike(cell));
        Sat.add(0);
        Assumed.push_back(retire);
    }
    const TNext next = FindLoop(Assumed, solves, conflicts);
    if (retire)
        AddClause({-retire});
    return next;
}

// Solves until a model forms one ring, cutting the rings of the others.
TNext TLoopFormula::FindLoop(const std::vector<int> &assumptions, int solves, int conflicts)
{
    constexpr int kSatisfiable = 10, kUnsatisfiable = 20;
    for (;;) {
        if (AddedLiterals > Control.MaxAddedLiterals) {
            Stopped = csMemory;
            return nxStopped;
        }
        if (Control.Stop && Control.Stop()) {
            Stopped = csAsked;
            return nxStopped;
        }
        if (solves == 0) {
            Stopped = csAsked;
            return nxStopped;
        }
        if (solves > 0)
            --solves;
        for (int literal : assumptions)
            Sat.assume(literal);
        Sat.limit("conflicts", conflicts);
        const int answer = Sat.solve();
        if (answer == kUnsatisfiable)
            return nxNone;
        if (answer != kSatisfiable) {
            Stopped = csAsked; // the terminator or the conflict limit ended the search
            return nxStopped;
        }
        const auto rings = RingsOfModel();
        if (rings.size() == 1)
            return nxLoop;
        for (const auto &ring : rings)
            CutRing(ring);
    }
}

} // namespace

struct TOtherLoopSearch::TFormula {
    TCountControl Control;
    TLoopFormula Loops;
    TNearbyLoopSearch Nearby;
    std::vector<char> Circled; // per cell, scratch
    TFormula(int rows, int cols, const std::vector<TSideMask> &known)
        : Loops(rows, cols, known, Control), Nearby(rows, cols, known), Circled(rows * cols, 0)
    {
    }
};

TOtherLoopSearch::TOtherLoopSearch(int rows, int cols, const std::vector<TSideMask> &known)
    : Formula(std::make_unique<TFormula>(rows, cols, known))
{
}

TOtherLoopSearch::~TOtherLoopSearch() = default;

bool TOtherLoopSearch::Exists(const std::vector<int> &cells)
{
    return Formula->Loops.AnyLoopWith(cells) == nxLoop;
}

void TOtherLoopSearch::KeepCircles(const std::vector<int> &cells)
{
    for (int cell : cells)
        Formula->Loops.Settle(cell);
}

bool TOtherLoopSearch::FoundQuickly(const std::vector<int> &cells, const TFacts &facts)
{
    std::fill(Formula->Circled.begin(), Formula->Circled.end(), 0);
    for (int cell : cells)
        Formula->Circled[cell] = 1;
    if (Formula->Nearby.Finds(Formula->Circled, facts.Changed, facts.Lines, facts.Blanks, kNearReach))
        return true;
    return Formula->Loops.AnyLoopWith(cells, facts, kQuickSolves, kQuickConflicts) == nxLoop;
}

TLoopCount CountLoops(const TPuzzle &puzzle, int limit, int keep)
{
    return CountLoops(puzzle, limit, keep, TCountControl{});
}

TLoopCount CountLoops(const TPuzzle &puzzle, int limit, int keep, const TCountControl &control)
{
    TLoopCount result;
    // A loop alternates between the two colours of a chessboard, so it needs
    // an even number of cells, and it needs room to turn.
    if (puzzle.GetRows() < 2 || puzzle.GetCols() < 2 || puzzle.GetRows() * puzzle.GetCols() % 2 != 0)
        return result;

    TLoopFormula formula(puzzle, control);
    TIntGrid loop;
    while (result.Count < limit) {
        const TNext next = formula.NextLoop(loop);
        if (next != nxLoop) {
            result.Stopped = formula.Stopped;
            break;
        }
        ++result.Count;
        if (static_cast<int>(result.Loops.size()) < keep)
            result.Loops.push_back(loop);
        if (control.Found)
            control.Found(result.Count);
    }
    return result;
}
