#include "reasoning/level.h"

#include "platform/stop.h"
#include "reasoning/cell_bits.h"
#include "reasoning/cell_rules.h"

#include <cstdint>
#include <set>
#include <vector>

namespace {

// The cell, circle and short-ring rules applied until none acts, taking
// exactly the steps of NextStep(board, rdRings) in their order, but at the
// cost of the cells each step changes rather than a scan of the whole
// board per step:
// - a cell's rule depends on its own sides alone, so the cells whose rule
//   would act are kept in a bit set and the first of them in row-major
//   order gives the next step, as the scan would;
// - a cell breaks a rule through its own sides alone, so broken cells are
//   counted as they change;
// - chains of lines are joined as lines come, and a side can close a short
//   ring only between the two ends of one chain; such sides are kept in
//   the order of the scan and checked when no cell rule acts.
class TRingClosure {
public:
    explicit TRingClosure(const TPuzzle &puzzle)
        : Rows(puzzle.GetRows()), Cols(puzzle.GetCols()), Cells(Rows * Cols), Lines(Cells, 0), Closed(Cells, 0),
          Circles(Cells, ckNone), Broken(Cells, 0), Active(Cells), Partner(Cells), Length(Cells, 1)
    {
        for (int cell = 0; cell < Cells; ++cell) {
            Circles[cell] = puzzle.Cell(cell / Cols, cell % Cols).GetCircle();
            Partner[cell] = cell;
            const int r = cell / Cols, c = cell % Cols;
            for (TSide side : kWalkOrder) {
                const int nr = r + RowStep(side), nc = c + ColStep(side);
                if (nr < 0 || nr >= Rows || nc < 0 || nc >= Cols)
                    Closed[cell] |= SideBit(side);
            }
        }
        for (int cell = 0; cell < Cells; ++cell)
            Update(cell);
    }

    // Applies steps until none follows or the board breaks a rule; true
    // when it ends without a broken rule.
    bool Run()
    {
        for (;;) {
            CheckStop();
            if (BrokenCells > 0 || ShortRing)
                return false;
            if (const int cell = Active.First(); cell >= 0) {
                const std::optional<TCellRule> rule = CellRuleAt(Lines[cell], Closed[cell], Circles[cell]);
                Set(cell, rule->Side, rule->State);
            } else if (!CloseFirstShortRingSide()) {
                return true;
            }
        }
    }

    // The board with every side decided so far.
    void Store(TPuzzle &board) const
    {
        for (int cell = 0; cell < Cells; ++cell)
            for (TSide side : {sdRight, sdBottom}) {
                const int r = cell / Cols, c = cell % Cols;
                if ((side == sdRight && c + 1 >= Cols) || (side == sdBottom && r + 1 >= Rows))
                    continue;
                if (Lines[cell] & SideBit(side))
                    board.SetEdge(r, c, side, lsLine);
                else if (Closed[cell] & SideBit(side))
                    board.SetEdge(r, c, side, lsNone);
            }
    }

private:
    int Neighbour(int cell, TSide side) const { return cell + RowStep(side) * Cols + ColStep(side); }

    void Update(int cell)
    {
        const bool broken = CellConflictAt(Lines[cell], Closed[cell], Circles[cell]).has_value();
        BrokenCells += static_cast<int>(broken) - static_cast<int>(Broken[cell]);
        Broken[cell] = broken;
        Active.Set(cell, CellRuleAt(Lines[cell], Closed[cell], Circles[cell]).has_value());
    }

    void Set(int cell, TSide side, TLineState state)
    {
        const int other = Neighbour(cell, side);
        if (state == lsLine) {
            Lines[cell] |= SideBit(side);
            Lines[other] |= SideBit(Opposite(side));
            Join(cell, other);
        } else {
            Closed[cell] |= SideBit(side);
            Closed[other] |= SideBit(Opposite(side));
        }
        Update(cell);
        Update(other);
    }

    // As the reasoning's chains join a line's two cells.
    void Join(int a, int b)
    {
        const int endA = Partner[a], endB = Partner[b];
        if (endA == b && a != b) {
            ShortRing = ShortRing || Length[a] < Cells;
            return;
        }
        const int length = Length[endA] + Length[endB];
        Partner[endA] = endB;
        Partner[endB] = endA;
        Length[endA] = Length[endB] = length;
        if (length < Cells)
            NoteRingSide(endA, endB);
    }

    // The side between a chain's two ends, if they are neighbours, in the
    // scan's order: cells row by row, the top side before the left one.
    void NoteRingSide(int a, int b)
    {
        const int low = std::min(a, b), high = std::max(a, b);
        if (high - low == Cols)
            RingSides.insert(high * 2);
        else if (high - low == 1 && high % Cols != 0)
            RingSides.insert(high * 2 + 1);
    }

    bool CloseFirstShortRingSide()
    {
        while (!RingSides.empty()) {
            const int key = *RingSides.begin();
            RingSides.erase(RingSides.begin());
            const int cell = key / 2;
            const TSide side = key % 2 == 0 ? sdTop : sdLeft;
            const int other = Neighbour(cell, side);
            // Still open, and still the two ends of one short chain.
            if (((Lines[cell] | Closed[cell]) & SideBit(side)) != 0)
                continue;
            if (Partner[cell] != other || cell == other || Length[cell] >= Cells)
                continue;
            Set(cell, side, lsNone);
            return true;
        }
        return false;
    }

    int Rows, Cols, Cells;
    std::vector<std::uint8_t> Lines;
    std::vector<std::uint8_t> Closed;
    std::vector<TCircleKind> Circles;
    std::vector<std::uint8_t> Broken;
    int BrokenCells = 0;
    TCellBits Active; // cells whose own rule would decide a side
    std::vector<int> Partner;
    std::vector<int> Length;
    bool ShortRing = false;
    std::set<int> RingSides; // sides that may close a short ring, by scan order
};

} // namespace

bool RingRulesFinish(const TPuzzle &puzzle)
{
    TRingClosure closure(puzzle);
    if (!closure.Run())
        return false;
    TPuzzle board = EmptyCopy(puzzle);
    closure.Store(board);
    return board.IsSolved(false);
}
