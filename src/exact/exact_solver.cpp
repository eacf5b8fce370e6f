#include "exact/exact_solver.h"

#include "platform/stop.h"
#include "model/line_walk.h"
#include "model/side_pairs.h"

#include <cadical.hpp>

#include <utility>

namespace {

enum TNext { nxLoop, nxNone, nxStopped };

class TStopAsked : public CaDiCaL::Terminator {
public:
    explicit TStopAsked(const std::function<bool()> &stop) : Stop(stop) {}
    bool terminate() override { return (Stop && Stop()) || ::StopAsked(); }

private:
    const std::function<bool()> &Stop;
};

// The loop as a satisfiability problem with one variable per inner edge.
// Local rules are clauses from the start; that the lines form one ring and
// not several is learned lazily, one cut per ring seen in a model.
class TLoopFormula {
public:
    // With `withSides`, the puzzle's decided inner sides are facts too.
    TLoopFormula(const TPuzzle &puzzle, const TCountControl &control, bool withSides = false);

    // Finds the next loop that no earlier call returned, tells that there is
    // none left, or that the control stopped the search (`Stopped` says why).
    TNext NextLoop(TIntGrid &loop);
    TCountStop Stopped = csNone;

private:
    // Variable of a cell's side, or 0 for an outer side.
    int Var(int row, int col, TSide side) const;
    void AddCellRules(int row, int col, TCircleKind circle);
    void AddSideFacts(const TPuzzle &puzzle);
    void ForbidPairs(int row, int col, TCircleKind circle);
    TNext FindLoop();
    void AddClause(const std::vector<int> &literals);
    bool IsLine(int row, int col, TSide side) const;
    std::vector<std::vector<int>> RingsOfModel();
    void CutRing(const std::vector<int> &ring);
    void AddCut(const std::vector<int> &leaving);
    void TakeLoop(TIntGrid &loop);

    int Rows;
    int Cols;
    const TCountControl &Control;
    TStopAsked StopAsked;
    std::size_t AddedLiterals = 0; // in cuts and blocking clauses
    CaDiCaL::Solver Sat;
    std::vector<char> Line; // model value per variable
};

TLoopFormula::TLoopFormula(const TPuzzle &puzzle, const TCountControl &control, bool withSides)
    : Rows(puzzle.GetRows()), Cols(puzzle.GetCols()), Control(control), StopAsked(control.Stop)
{
    Sat.set("quiet", 1);
    Sat.connect_terminator(&StopAsked);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            AddCellRules(r, c, puzzle.Cell(r, c).GetCircle());
    if (withSides)
        AddSideFacts(puzzle);
}

void TLoopFormula::AddSideFacts(const TPuzzle &puzzle)
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            for (TSide side : {sdRight, sdBottom}) {
                const int v = Var(r, c, side);
                const TLineState state = puzzle.Cell(r, c).GetSide(side);
                if (v && state != lsUnknown)
                    AddClause({state == lsLine ? v : -v});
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

    ForbidPairs(row, col, circle);
}

// A circle forbids pairs of sides: black the straight ones, white the
// turns.
void TLoopFormula::ForbidPairs(int row, int col, TCircleKind circle)
{
    auto forbid = [&](TSide a, TSide b) {
        const int va = Var(row, col, a), vb = Var(row, col, b);
        if (va && vb)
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
    const TNext next = FindLoop();
    if (next == nxLoop)
        TakeLoop(loop);
    return next;
}

// Solves until a model forms one ring, cutting the rings of the others.
TNext TLoopFormula::FindLoop()
{
    constexpr int kSatisfiable = 10, kUnsatisfiable = 20;
    for (;;) {
        if (AddedLiterals > Control.MaxAddedLiterals) {
            Stopped = csMemory;
            return nxStopped;
        }
        if ((Control.Stop && Control.Stop()) || ::StopAsked()) {
            Stopped = csAsked;
            return nxStopped;
        }
        const int answer = Sat.solve();
        if (answer == kUnsatisfiable)
            return nxNone;
        if (answer != kSatisfiable) {
            Stopped = csAsked; // the terminator ended the search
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

TLoopCount CountLoops(const TPuzzle &puzzle, int limit, int keep)
{
    return CountLoops(puzzle, limit, keep, TCountControl{});
}

namespace {

TLoopCount CountInFormula(const TPuzzle &puzzle, int limit, int keep, const TCountControl &control, bool withSides)
{
    TLoopCount result;
    // A loop alternates between the two colours of a chessboard, so it needs
    // an even number of cells, and it needs room to turn.
    if (puzzle.GetRows() < 2 || puzzle.GetCols() < 2 || puzzle.GetRows() * puzzle.GetCols() % 2 != 0)
        return result;

    TLoopFormula formula(puzzle, control, withSides);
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

} // namespace

TLoopCount CountLoops(const TPuzzle &puzzle, int limit, int keep, const TCountControl &control)
{
    return CountInFormula(puzzle, limit, keep, control, false);
}

TLoopCount CountLoopsWithin(const TPuzzle &facts, int limit, int keep, const TCountControl &control)
{
    return CountInFormula(facts, limit, keep, control, true);
}
