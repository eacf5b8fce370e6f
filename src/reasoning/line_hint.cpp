/*
 * Finds the next line for a player who enters lines only, and words the reason for it.
 * NextLineStep reasons on a copy of the board and stores each closed side it deduces until a line
 * comes up. Premises then picks the stored sides that the line rests on, and LineStepSentence puts
 * them before the line's own reason.
 */
#include "reasoning/line_hint.h"

#include "model/inner_sides.h"
#include "reasoning/step_finder.h"

#include <algorithm>

namespace {

constexpr std::size_t kCrossesNamed = 3; // more are counted, not spelt out

// Where a step's side meets the given cell, if it does: that cell's side.
std::optional<TSide> SideOfCell(const TStep &step, int row, int col)
{
    if (step.Row == row && step.Col == col)
        return step.Side;
    // The neighbour sees the same side under another name: a step on the right of cell (0, 0)
    // meets cell (0, 1) as its left side.
    const int r = step.Row + RowStep(step.Side), c = step.Col + ColStep(step.Side);
    if (r == row && c == col)
        return Opposite(step.Side);
    return std::nullopt;
}

// The found closed sides that the line's own reason reads: the closed
// sides of its cell that it names, or every one for a deep trial, which
// solves the whole board. A deep closed side among them reads every one
// found before it too.
std::vector<TStep> Premises(const TStep &line, const std::vector<TStep> &found)
{
    if (line.Reason == rnDeepTrial)
        return found;
    std::vector<TStep> premises;
    std::ptrdiff_t deep = -1;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::optional<TSide> side = SideOfCell(found[i], line.CauseRow, line.CauseCol);
        // A cell that needs two lines rests on each of its closed sides, whereas a circle rule
        // rests only on the one in ClosedSide.
        const bool read = side && (line.Reason == rnCellNeedsTwo || *side == line.ClosedSide);
        if (!read)
            continue;
        premises.push_back(found[i]);
        if (found[i].Reason == rnDeepTrial)
            deep = static_cast<std::ptrdiff_t>(i);
    }
    if (deep < 0)
        return premises;
    // By now deep is the index of the last deep step among the premises, and everything up to it
    // goes in. With deep at 4 that is found[0] to found[4]; a premise at index 6 is added after
    // them, which keeps the order found.
    std::vector<TStep> all(found.begin(), found.begin() + deep + 1);
    for (const TStep &premise : premises)
        if (std::none_of(all.begin(), all.end(), [&](const TStep &s) {
                return s.Row == premise.Row && s.Col == premise.Col && s.Side == premise.Side;
            }))
            all.push_back(premise);
    return all;
}

} // namespace

TLineStep NextLineStep(const TPuzzle &board, TReasoningDepth depth)
{
    TLineStep hint;
    TPuzzle work = board;
    if (work.IsSolved(false)) {
        hint.Complete = true;
        return hint;
    }
    std::vector<TStep> found;
    TStepFinder finder(work);
    for (;;) {
        const TNextStep next = finder.Next(depth);
        if (next.Conflict) {
            hint.Conflict = next.Conflict;
            return hint;
        }
        if (!next.Step)
            return hint;
        if (next.Step->State == lsLine) {
            hint.Step = next.Step;
            hint.Crosses = Premises(*next.Step, found);
            return hint;
        }
        // A closed side cannot be offered to this player, so it is remembered as a possible
        // premise and applied, and the search goes on from the fuller board.
        found.push_back(*next.Step);
        finder.Apply(*next.Step);
    }
}

void ForgetCrosses(TPuzzle &board)
{
    ForEachInnerSide(board, [&](int r, int c, TSide side) {
        if (board.Cell(r, c).GetSide(side) == lsNone)
            board.SetEdge(r, c, side, lsUnknown);
    });
}

bool HasCrosses(const TPuzzle &board)
{
    bool any = false;
    ForEachInnerSide(board, [&](int r, int c, TSide side) { any = any || board.Cell(r, c).GetSide(side) == lsNone; });
    return any;
}

std::string LineStepSentence(const TLineStep &hint)
{
    if (!hint.Step)
        return "";
    const std::vector<TStep> &crosses = hint.Crosses;
    std::string text;
    if (crosses.size() == 1) {
        text = "First a side that stays empty, though the game does not show it. " + ReasonSentence(crosses[0]) +
               " Then: ";
    } else if (!crosses.empty() && crosses.size() <= kCrossesNamed) {
        text = "First " + std::to_string(crosses.size()) +
               " sides that stay empty, though the game does not show them.";
        for (const TStep &cross : crosses)
            text += " " + ReasonSentence(cross);
        text += " Then: ";
    } else if (!crosses.empty()) {
        // Above kCrossesNamed only the number and the first reason are given: five crosses read
        // "First 5 sides", followed by one explanation.
        text = "First " + std::to_string(crosses.size()) +
               " sides that stay empty, though the game does not show them (hint --crosses gives them one by "
               "one); the first: " +
               ReasonSentence(crosses[0]) + " Then: ";
    }
    return text + ReasonSentence(*hint.Step);
}

TLineStep NextPlayerStep(const TPuzzle &board, bool linesOnly)
{
    if (linesOnly)
        return NextLineStep(board, rdDeep);
    TLineStep hint;
    // Without this test a finished loop with undecided sides left over would still yield steps
    // that close them. IsSolved gets a copy, so the caller's board stays as it is.
    if (TPuzzle check = board; check.IsSolved(false)) {
        hint.Complete = true;
        return hint;
    }
    const TNextStep next = NextStep(board, rdDeep);
    hint.Step = next.Step;
    hint.Conflict = next.Conflict;
    return hint;
}
