#include "reasoning/step_finder.h"

#include "platform/stop.h"
#include "reasoning/step_rules.h"

TStepFinder::TStepFinder(const TPuzzle &board)
    : Work(board), Cols(board.GetCols()), RuleCells(board.GetRows() * board.GetCols()),
      BrokenCells(board.GetRows() * board.GetCols())
{
    for (int r = 0; r < Work.GetRows(); ++r)
        for (int c = 0; c < Cols; ++c)
            IndexCell(r, c);
    IndexLines();
}

void TStepFinder::IndexCell(int row, int col)
{
    const int cell = row * Cols + col;
    RuleCells.Set(cell, CellRuleStepAt(Work, row, col).has_value());
    BrokenCells.Set(cell, CellConflict(Work, row, col).has_value());
}

// In the scan's order: cells row by row, the top side before the left.
void TStepFinder::IndexLines()
{
    const TChains chains(Work);
    const int rows = Work.GetRows(), cells = rows * Cols;
    RingConflict.reset();
    if (chains.RingCell >= 0)
        RingConflict = TConflict{cfShortRing, chains.RingCell / Cols, chains.RingCell % Cols};
    RingSteps.clear();
    TrialSteps.clear();
    RingNext = TrialNext = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < Cols; ++c)
            for (TSide side : {sdTop, sdLeft}) {
                const int nr = r + RowStep(side), nc = c + ColStep(side);
                if (nr < 0 || nc < 0 || Work.Cell(r, c).GetSide(side) != lsUnknown)
                    continue;
                if (chains.WouldCloseShortRing(r * Cols + c, nr * Cols + nc, cells))
                    RingSteps.push_back(ShortRingStepAt(r, c, side));
                if (std::optional<TStep> step = TrialLineStepAt(Work, r, c, side))
                    TrialSteps.push_back(*step);
            }
}

std::optional<TStep> TStepFinder::FirstOpen(const std::vector<TStep> &steps, std::size_t &next) const
{
    while (next < steps.size() && Work.Cell(steps[next].Row, steps[next].Col).GetSide(steps[next].Side) != lsUnknown)
        ++next;
    if (next < steps.size())
        return steps[next];
    return std::nullopt;
}

TNextStep TStepFinder::Next(TReasoningDepth depth)
{
    CheckStop();
    TNextStep next;
    if (const int cell = BrokenCells.First(); cell >= 0)
        next.Conflict = CellConflict(Work, cell / Cols, cell % Cols);
    else
        next.Conflict = RingConflict;
    if (next.Conflict)
        return next;
    if (const int cell = RuleCells.First(); cell >= 0)
        next.Step = CellRuleStepAt(Work, cell / Cols, cell % Cols);
    if (!next.Step)
        next.Step = FirstOpen(RingSteps, RingNext);
    if (!next.Step && depth >= rdTrials)
        next.Step = FirstOpen(TrialSteps, TrialNext);
    if (!next.Step && depth >= rdDeep)
        next.Step = DeepTrialStep(Work);
    return next;
}

void TStepFinder::Apply(const TStep &step)
{
    ApplyStep(Work, step);
    IndexCell(step.Row, step.Col);
    IndexCell(step.Row + RowStep(step.Side), step.Col + ColStep(step.Side));
    if (step.State == lsLine)
        IndexLines();
}
