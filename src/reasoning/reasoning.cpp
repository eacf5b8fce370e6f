/*
 * Finds the next side that the decided sides force, with its reason, or the rule that the board
 * already breaks. NextStep goes from simple to deep: cell and circle rules, short rings, trial
 * lines, deep trials, each tried only when the ones before found nothing. The scans keep nothing
 * between calls, so a caller applies a step with ApplyStep and asks again. A deep trial runs that
 * same cycle from the refuted value to record the chain of steps up to a conflict.
 */
#include "reasoning/reasoning.h"

#include "reasoning/cell_rules.h"
#include "reasoning/step_finder.h"
#include "reasoning/step_rules.h"
#include "platform/stop.h"
#include "propagation/fast_board.h"

#include <bit>
#include <vector>

namespace {

// The sides of a cell as the reasoning sees them: outer sides are closed.
struct TCellView {
    // Lines and Closed never share a bit, and an inner side found in neither is still undecided.
    TSideMask Lines = 0;
    TSideMask Closed = 0;
    TSideMask Inner = 0;
};

bool IsInner(const TPuzzle &board, int row, int col, TSide side)
{
    const int r = row + RowStep(side), c = col + ColStep(side);
    return r >= 0 && r < board.GetRows() && c >= 0 && c < board.GetCols();
}

TCellView ViewOf(const TPuzzle &board, int row, int col)
{
    TCellView view;
    const TCell &cell = board.Cell(row, col);
    for (TSide side : kWalkOrder) {
        const bool inner = IsInner(board, row, col, side);
        if (inner)
            view.Inner |= SideBit(side);
        if (cell.GetSide(side) == lsLine)
            view.Lines |= SideBit(side);
        else if (!inner || cell.GetSide(side) == lsNone)
            view.Closed |= SideBit(side);
    }
    return view;
}

TStep MakeStep(int row, int col, TSide side, TLineState state, TReason reason)
{
    TStep step;
    // The cause is stored before the edge is renamed, so it stays the cell whose rule spoke. The
    // left side of cell (2, 3) becomes the right side of cell (2, 2), but the cause remains (2,
    // 3).
    step.CauseRow = row;
    step.CauseCol = col;
    // Name the edge from the cell above or to the left of it.
    if (side == sdTop || side == sdLeft) {
        row += RowStep(side);
        col += ColStep(side);
        side = Opposite(side);
    }
    step.Row = row;
    step.Col = col;
    step.Side = side;
    step.State = state;
    step.Reason = reason;
    return step;
}

TStep CircleStep(const TPuzzle &board, int row, int col, TSide side, TReason reason, TSide closed)
{
    TStep step = MakeStep(row, col, side, lsLine, reason);
    step.ClosedSide = closed;
    // Recorded here because the sentence for the step is built later without a board, and a side
    // at the rim needs other words than a closed inner one.
    step.ClosedAtRim = !IsInner(board, row, col, closed);
    return step;
}

// The first thing the cell and circle rules decide, scanning the cells row
// by row as propagation does.
std::optional<TStep> CellRuleStep(const TPuzzle &board)
{
    for (int r = 0; r < board.GetRows(); ++r)
        for (int c = 0; c < board.GetCols(); ++c)
            if (std::optional<TStep> step = CellRuleStepAt(board, r, c))
                return step;
    return std::nullopt;
}

} // namespace

std::optional<TConflict> CellConflict(const TPuzzle &board, int row, int col)
{
    const TCellView view = ViewOf(board, row, col);
    if (const auto kind = CellConflictAt(view.Lines, view.Closed, board.Cell(row, col).GetCircle()))
        return TConflict{*kind, row, col};
    return std::nullopt;
}

std::optional<TStep> CellRuleStepAt(const TPuzzle &board, int row, int col)
{
    const TCellView view = ViewOf(board, row, col);
    const std::optional<TCellRule> rule = CellRuleAt(view.Lines, view.Closed, board.Cell(row, col).GetCircle());
    if (!rule)
        return std::nullopt;
    if (rule->Reason == rnBlackTurns || rule->Reason == rnWhiteStraight)
        return CircleStep(board, row, col, rule->Side, rule->Reason, rule->Blocked);
    return MakeStep(row, col, rule->Side, rule->State, rule->Reason);
}

std::optional<TStep> TrialLineStepAt(const TPuzzle &board, int row, int col, TSide side)
{
    // The side must be an inner one, since the cell at its other end is read too. A line here
    // counts for both cells, and the first of them whose rule it breaks gives the reason.
    const int ends[2][2] = {{row, col}, {row + RowStep(side), col + ColStep(side)}};
    const TSide sides[2] = {side, Opposite(side)};
    for (int end = 0; end < 2; ++end) {
        const int er = ends[end][0], ec = ends[end][1];
        const TSideMask lines = ViewOf(board, er, ec).Lines | SideBit(sides[end]);
        const TCircleKind circle = board.Cell(er, ec).GetCircle();
        TReason reason;
        // Counted before the circle tests, so those see at most two lines. A black circle with a
        // line on its left and a trial on its right runs straight, so the side is closed.
        if (std::popcount(lines) > 2)
            reason = rnTrialThree;
        else if (circle == ckBlack && RunsStraight(lines))
            reason = rnTrialBlack;
        else if (circle == ckWhite && Turns(lines))
            reason = rnTrialWhite;
        else
            continue;
        TStep step = MakeStep(row, col, side, lsNone, reason);
        // MakeStep took the near cell as the cause, but the rule may break at the far end.
        step.CauseRow = er;
        step.CauseCol = ec;
        return step;
    }
    return std::nullopt;
}

TStep ShortRingStepAt(int row, int col, TSide side)
{
    return MakeStep(row, col, side, lsNone, rnShortRing);
}

TChains::TChains(const TPuzzle &board) : Cols(board.GetCols())
{
    const int cells = board.GetRows() * board.GetCols();
    Partner.resize(cells);
    Length.assign(cells, 1);
    // Each cell starts as a chain of one, its own partner at length 1.
    for (int cell = 0; cell < cells; ++cell)
        Partner[cell] = cell;
    // Only right and bottom sides are joined, so each line counts once. Joining the same line
    // twice would look like a closed ring, as its two cells would already be partners.
    for (int r = 0; r < board.GetRows(); ++r)
        for (int c = 0; c < board.GetCols(); ++c)
            for (TSide side : {sdRight, sdBottom})
                if (IsInner(board, r, c, side) && board.Cell(r, c).GetSide(side) == lsLine)
                    Join(r * Cols + c, (r + RowStep(side)) * Cols + c + ColStep(side), cells);
}

void TChains::Join(int a, int b, int cells)
{
    const int endA = Partner[a], endB = Partner[b];
    // The new line joins the two ends of one chain, so it closes a ring. In a 4 by 4 board with
    // lines around the top left 2 by 2 block, the first three give a chain of length 4 with ends 4
    // and 5. The fourth joins those, and as 4 is less than 16, RingCell becomes 4, which is row 1,
    // column 0. A ring through all 16 cells is the wanted loop and is not recorded.
    if (endA == b && a != b) {
        if (Length[a] < cells && RingCell < 0)
            RingCell = a;
        return;
    }
    // Only the two outer ends are updated. Cells inside a chain keep old values, so Partner and
    // Length hold good for ends alone.
    const int length = Length[endA] + Length[endB];
    Partner[endA] = endB;
    Partner[endB] = endA;
    Length[endA] = Length[endB] = length;
}

bool TChains::WouldCloseShortRing(int a, int b, int cells) const
{
    // Both cells must be chain ends. NextStep sees to that by asking only once the cell rules have
    // nothing left, when no undecided side touches a cell that has its two lines.
    return Partner[a] == b && a != b && Length[a] < cells;
}

// Sides are tried in the order of the solver's trials: cells row by row,
// the top side before the left one.
template <typename Visit> static std::optional<TStep> FirstOpenEdge(const TPuzzle &board, Visit visit)
{
    // Top and left sides alone cover each inner side once, from the cell below it or to its right.
    // The first visit that returns a step ends the scan.
    for (int r = 0; r < board.GetRows(); ++r)
        for (int c = 0; c < board.GetCols(); ++c)
            for (TSide side : {sdTop, sdLeft})
                if (IsInner(board, r, c, side) && board.Cell(r, c).GetSide(side) == lsUnknown)
                    if (std::optional<TStep> step = visit(r, c, side))
                        return step;
    return std::nullopt;
}

std::optional<TConflict> BoardConflict(const TPuzzle &board)
{
    for (int r = 0; r < board.GetRows(); ++r)
        for (int c = 0; c < board.GetCols(); ++c)
            if (std::optional<TConflict> conflict = CellConflict(board, r, c))
                return conflict;
    // Built after the cell scan, because chains have clear ends only while no cell has more than
    // two lines.
    const TChains chains(board);
    if (chains.RingCell >= 0)
        return TConflict{cfShortRing, chains.RingCell / board.GetCols(), chains.RingCell % board.GetCols()};
    return std::nullopt;
}

namespace {

std::optional<TStep> ShortRingStep(const TPuzzle &board)
{
    const TChains chains(board);
    const int cells = board.GetRows() * board.GetCols();
    return FirstOpenEdge(board, [&](int r, int c, TSide side) -> std::optional<TStep> {
        const int a = r * board.GetCols() + c, b = (r + RowStep(side)) * board.GetCols() + c + ColStep(side);
        if (chains.WouldCloseShortRing(a, b, cells))
            return ShortRingStepAt(r, c, side);
        return std::nullopt;
    });
}

std::optional<TStep> TrialLineStep(const TPuzzle &board)
{
    return FirstOpenEdge(board, [&](int r, int c, TSide side) { return TrialLineStepAt(board, r, c, side); });
}

// NextStep's steps by its scans of the whole board, as TStepFinder takes them.
struct TScannedSteps {
    // A copy of its own, so following a trial leaves the caller's board alone.
    TPuzzle Board;
    TNextStep Next(TReasoningDepth depth) const { return NextStep(Board, depth); }
    void Apply(const TStep &step) { ApplyStep(Board, step); }
};

// What a board that the plain solver rejects runs into first, followed
// with the same reasoning a player would use; `chain` gets the steps.
template <typename TSteps> std::optional<TConflict> FollowToConflict(TSteps steps, std::vector<TStep> &chain)
{
    for (;;) {
        // The depth stops at single trial lines, so a deep trial never starts another one inside
        // its chain.
        const TNextStep next = steps.Next(rdTrials);
        if (next.Conflict)
            return next.Conflict;
        // The rules can run dry before they meet a conflict; the step then carries a chain but no
        // conflict, and its sentence falls back to general words.
        if (!next.Step)
            return std::nullopt;
        steps.Apply(*next.Step);
        chain.push_back(*next.Step);
    }
}

} // namespace

std::optional<TStep> DeepTrialStepBySolves(const TPuzzle &board)
{
    return FirstOpenEdge(board, [&](int r, int c, TSide side) -> std::optional<TStep> {
        // Asked for each undecided side, as each may cost two whole solves.
        CheckStop();
        for (TLineState tried : {lsLine, lsNone}) {
            TPuzzle trial = board;
            trial.SetEdge(r, c, side, tried);
            // The solve gets a second copy, because the chain has to start from the board with
            // just the tried value added.
            TPuzzle solved = trial;
            if (solved.Solve(false))
                continue;
            // The value that cannot be solved is refuted, so the side takes the other one: a
            // failed line closes the side.
            TStep step = MakeStep(r, c, side, tried == lsLine ? lsNone : lsLine, rnDeepTrial);
            step.Conflict = FollowToConflict(TScannedSteps{trial}, step.Chain);
            return step;
        }
        return std::nullopt;
    });
}

// The fast solver's trials decide the same side as DeepTrialStepBySolves,
// from one fixed point instead of a whole solve per value.
std::optional<TStep> DeepTrialStep(const TPuzzle &board)
{
    TFastBoard fast;
    if (!fast.Load(board))
        return DeepTrialStepBySolves(board); // the two copies of a side disagree
    const std::optional<TFastBoard::TDeepDecision> decision = fast.FirstDeepDecision();
    if (!decision)
        return std::nullopt;
    TStep step = MakeStep(decision->Row, decision->Col, decision->Side, decision->State, rnDeepTrial);
    TPuzzle trial = board;
    // Sets the opposite of the decision, since the chain shows what the refuted value runs into.
    trial.SetEdge(decision->Row, decision->Col, decision->Side, decision->State == lsLine ? lsNone : lsLine);
    step.Conflict = FollowToConflict(TStepFinder(trial), step.Chain);
    return step;
}

TNextStep NextStep(const TPuzzle &board, TReasoningDepth depth)
{
    CheckStop();
    TNextStep next;
    next.Conflict = BoardConflict(board);
    // A broken board gets no step, so callers can tell the two results apart by which one is set.
    if (next.Conflict)
        return next;
    next.Step = CellRuleStep(board);
    // The order matters beyond cost: the ring test relies on the cell rules having closed the
    // spare sides of full cells.
    if (!next.Step)
        next.Step = ShortRingStep(board);
    // Depths compare by their order in the enum, so rdDeep includes the trial lines too.
    if (!next.Step && depth >= rdTrials)
        next.Step = TrialLineStep(board);
    if (!next.Step && depth >= rdDeep)
        next.Step = DeepTrialStep(board);
    return next;
}

void ApplyStep(TPuzzle &board, const TStep &step)
{
    board.SetEdge(step.Row, step.Col, step.Side, step.State);
}
