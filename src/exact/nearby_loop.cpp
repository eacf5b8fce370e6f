#include "exact/nearby_loop.h"

#include "model/side_pairs.h"

#include <cadical.hpp>

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// One question: a variable per edge inside the window that is not decided
// already, every other edge fixed to the known loop.
class TWindow {
public:
    TWindow(int rows, int cols, const std::vector<TSideMask> &known)
        : Rows(rows), Cols(cols), Known(known), Drawn(known)
    {
        Sat.set("quiet", 1);
    }

    void Open(const std::vector<int> &changed, const std::vector<TSideMask> &lines,
              const std::vector<TSideMask> &blanks, int reach);
    void AddRules(const std::vector<char> &circled, const std::vector<int> &changed);
    bool FindLoop(int start);

private:
    // A side's literal: its variable, or 0 with `fixed` its line.
    struct TSideValue {
        int Var;
        bool Fixed;
    };

    // Per edge, the right or the bottom side of a cell; -1 off the grid.
    int EdgeOf(int cell, TSide side) const
    {
        const int row = cell / Cols, col = cell % Cols;
        switch (side) {
        case sdRight: return col + 1 < Cols ? cell * 2 : -1;
        case sdBottom: return row + 1 < Rows ? cell * 2 + 1 : -1;
        case sdLeft: return col > 0 ? (cell - 1) * 2 : -1;
        case sdTop: return row > 0 ? (cell - Cols) * 2 + 1 : -1;
        }
        return -1;
    }
    int Neighbour(int cell, TSide side) const { return cell + RowStep(side) * Cols + ColStep(side); }
    TSideValue Value(int cell, TSide side) const
    {
        const int edge = EdgeOf(cell, side);
        if (edge < 0)
            return {0, false};
        return {Vars[edge], Vars[edge] == 0 && (Known[cell] & SideBit(side)) != 0};
    }
    void AddClause(const std::vector<int> &literals);
    void ExactlyTwo(int cell);
    void Forbid(int cell, const std::pair<TSide, TSide> &pair, int guard);
    // The ring through `start` in the drawn lines, its cells stamped.
    void Walk(int start, std::vector<int> &ring);
    bool CutRing(const std::vector<int> &ring);

    int Rows;
    int Cols;
    const std::vector<TSideMask> &Known;
    std::vector<TSideMask> Drawn; // the known loop with the last model inside the window
    std::vector<int> Window;      // its cells
    std::vector<int> Vars;        // per edge, 0 when fixed
    int VarCount = 0;
    bool Impossible = false;      // an empty clause came up
    std::vector<int> Stamp;       // per cell, the walk that last passed
    int Walks = 0;
    CaDiCaL::Solver Sat;
};

void TWindow::Open(const std::vector<int> &changed, const std::vector<TSideMask> &lines,
                   const std::vector<TSideMask> &blanks, int reach)
{
    std::vector<char> near(Rows * Cols, 0);
    for (int cell : changed)
        for (int r = std::max(0, cell / Cols - reach); r <= std::min(Rows - 1, cell / Cols + reach); ++r)
            for (int c = std::max(0, cell % Cols - reach); c <= std::min(Cols - 1, cell % Cols + reach); ++c)
                near[r * Cols + c] = 1;
    Vars.assign(Rows * Cols * 2, 0);
    for (int cell = 0; cell < Rows * Cols; ++cell) {
        if (!near[cell])
            continue;
        Window.push_back(cell);
        for (TSide side : {sdRight, sdBottom}) {
            const int edge = EdgeOf(cell, side);
            const bool decided = !lines.empty() && ((lines[cell] | blanks[cell]) & SideBit(side)) != 0;
            if (edge >= 0 && near[Neighbour(cell, side)] && !decided)
                Vars[edge] = ++VarCount;
        }
    }
    Stamp.assign(Rows * Cols, 0);
}

void TWindow::AddClause(const std::vector<int> &literals)
{
    if (literals.empty())
        Impossible = true;
    for (int literal : literals)
        Sat.add(literal);
    Sat.add(0);
}

// Two of the cell's sides carry lines: of its free sides, as many as the
// fixed ones leave.
void TWindow::ExactlyTwo(int cell)
{
    std::vector<int> free;
    int wanted = 2;
    for (TSide side : kWalkOrder) {
        const TSideValue value = Value(cell, side);
        if (value.Var)
            free.push_back(value.Var);
        else
            wanted -= value.Fixed;
    }
    const int n = static_cast<int>(free.size());
    if (wanted < 0 || wanted > n) {
        Impossible = true;
        return;
    }
    // Among every wanted + 1 of them one has no line, among every
    // n - wanted + 1 one has a line.
    for (unsigned subset = 1; subset < 1u << n; ++subset) {
        const int size = std::popcount(subset);
        for (const int sign : {-1, 1})
            if (size == (sign < 0 ? wanted + 1 : n - wanted + 1)) {
                std::vector<int> clause;
                for (int i = 0; i < n; ++i)
                    if (subset >> i & 1)
                        clause.push_back(sign * free[i]);
                AddClause(clause);
            }
    }
}

// Not both sides of the pair carry lines (while `guard` holds).
void TWindow::Forbid(int cell, const std::pair<TSide, TSide> &pair, int guard)
{
    std::vector<int> clause;
    if (guard)
        clause.push_back(-guard);
    for (TSide side : {pair.first, pair.second}) {
        const TSideValue value = Value(cell, side);
        if (value.Var)
            clause.push_back(-value.Var);
        else if (!value.Fixed)
            return;
    }
    AddClause(clause);
}

void TWindow::AddRules(const std::vector<char> &circled, const std::vector<int> &changed)
{
    // With several changed cells, a switch per cell: the loop differs there.
    std::vector<int> switches;
    for (std::size_t i = 0; changed.size() > 1 && i < changed.size(); ++i)
        switches.push_back(++VarCount);
    if (!switches.empty())
        AddClause(switches);
    for (int cell : Window) {
        ExactlyTwo(cell);
        const bool turns = Turns(Known[cell]);
        if (circled[cell])
            for (const auto &pair : PairsThatMake(!turns))
                Forbid(cell, pair, 0);
    }
    for (std::size_t i = 0; i < changed.size(); ++i)
        for (const auto &pair : PairsThatMake(Turns(Known[changed[i]])))
            Forbid(changed[i], pair, switches.empty() ? 0 : switches[i]);
}

void TWindow::Walk(int start, std::vector<int> &ring)
{
    ++Walks;
    ring.clear();
    int cell = start, previous = -1;
    do {
        Stamp[cell] = Walks;
        ring.push_back(cell);
        int next = -1;
        for (TSide side : kWalkOrder)
            if (Drawn[cell] & SideBit(side))
                if (const int neighbour = Neighbour(cell, side); neighbour != previous) {
                    next = neighbour;
                    break;
                }
        previous = cell;
        cell = next;
    } while (cell != start);
}

// A loop through every cell leaves the ring somewhere, and only the
// window's edges can change; false when none of them leaves it.
bool TWindow::CutRing(const std::vector<int> &ring)
{
    std::vector<int> leaving;
    for (int cell : ring)
        for (TSide side : kWalkOrder) {
            const int edge = EdgeOf(cell, side);
            if (edge >= 0 && Vars[edge] && Stamp[Neighbour(cell, side)] != Walks)
                leaving.push_back(Vars[edge]);
        }
    AddClause(leaving);
    return !leaving.empty();
}

// Solves until the lines form one loop through every cell, cutting every
// ring of the window in each model that does not.
bool TWindow::FindLoop(int start)
{
    constexpr int kSatisfiable = 10;
    std::vector<int> ring;
    while (!Impossible && Sat.solve() == kSatisfiable) {
        for (int cell : Window) {
            Drawn[cell] = 0;
            for (TSide side : kWalkOrder) {
                const TSideValue value = Value(cell, side);
                if (value.Var ? Sat.val(value.Var) > 0 : value.Fixed)
                    Drawn[cell] |= SideBit(side);
            }
        }
        Walk(start, ring);
        if (static_cast<int>(ring.size()) == Rows * Cols)
            return true;
        const int first = Walks;
        if (!CutRing(ring))
            return false;
        for (int cell : Window)
            if (Stamp[cell] < first) {
                Walk(cell, ring);
                if (!CutRing(ring))
                    return false;
            }
    }
    return false;
}

} // namespace

TNearbyLoopSearch::TNearbyLoopSearch(int rows, int cols, std::vector<TSideMask> known)
    : Rows(rows), Cols(cols), Known(std::move(known))
{
}

bool TNearbyLoopSearch::Finds(const std::vector<char> &circled, const std::vector<int> &changed,
                              const std::vector<TSideMask> &lines, const std::vector<TSideMask> &blanks, int reach)
{
    if (changed.empty())
        return false;
    TWindow window(Rows, Cols, Known);
    window.Open(changed, lines, blanks, reach);
    window.AddRules(circled, changed);
    return window.FindLoop(changed.front());
}
