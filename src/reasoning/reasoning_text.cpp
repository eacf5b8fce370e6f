/*
 * Turns steps, conflicts and reasons into plain words for players. ReasonSentence picks a sentence
 * by the step's reason, fills in the cause cell and the side, and leaves deep trials to
 * DeepSentence, which builds in a ConflictSentence. No board is read here, so whatever a sentence
 * needs must already be in the step.
 */
#include "reasoning/reasoning.h"

namespace {

std::string Place(int row, int col)
{
    // Players count from one: cell (1, 2) reads "row 2, column 3".
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(col + 1);
}

// An inner side named from the cell above or to the left of it, as the
// hints name sides: "the side to the right of row 2, column 3".
std::string NamedSide(int row, int col, TSide side)
{
    // The top side of cell (2, 2) becomes the bottom side of cell (1, 2) and reads "the side below
    // row 2, column 3". Two wordings are then enough for all four sides.
    if (side == sdTop || side == sdLeft) {
        row += RowStep(side);
        col += ColStep(side);
        side = Opposite(side);
    }
    return (side == sdRight ? "the side to the right of " : "the side below ") + Place(row, col);
}

// Which way the loop leaves a cell by this side.
const char *Toward(TSide side)
{
    switch (side) {
    case sdTop: return "upwards";
    case sdLeft: return "to the left";
    case sdRight: return "to the right";
    case sdBottom: return "downwards";
    }
    return "";
}

// Why the closed side of a circle's cell cannot carry the loop.
std::string ClosedBecause(const TStep &step)
{
    // Has to be settled before NamedSide, which needs a neighbouring cell: the top side of a cell
    // in the first row would come out as below "row 0".
    if (step.ClosedAtRim)
        return "the board ends there";
    return NamedSide(step.CauseRow, step.CauseCol, step.ClosedSide) + " stays empty";
}

std::string Straight(TSide side)
{
    return side == sdLeft || side == sdRight ? "from left to right" : "from top to bottom";
}

std::string DeepSentence(const TStep &step)
{
    // State is the decided value, so the tried one is its opposite: a side that ends up with a
    // line was tried empty.
    const std::string tried = step.State == lsLine ? " stayed empty, " : " held a line, ";
    // The tried value itself is not in the chain, so a length of 0 means that it breaks a rule at
    // once.
    const std::size_t length = step.Chain.size();
    const std::string chain = length == 0   ? "then at once "
                              : length == 1 ? "one deduction follows, after which "
                                            : std::to_string(length) + " deductions follow, after which ";
    // The conflict is missing when the chain ended without reaching one.
    const std::string what = step.Conflict ? ConflictSentence(*step.Conflict) : "the rules contradict each other";
    const std::string result = step.State == lsLine ? "; so it carries the loop." : "; so it stays empty.";
    return "Trying the other value leads to a contradiction: if " + StepSideWords(step) + tried + chain + what +
           result;
}

} // namespace

std::string StepSideWords(const TStep &step)
{
    return NamedSide(step.Row, step.Col, step.Side);
}

std::string SideWords(TSide side)
{
    // Named as seen from the cell itself, without moving to a neighbour, so all four directions
    // keep their own words.
    switch (side) {
    case sdTop: return "the side above";
    case sdLeft: return "the side to the left";
    case sdRight: return "the side to the right";
    case sdBottom: return "the side below";
    }
    return "";
}

std::string ConflictSentence(const TConflict &conflict)
{
    // Conflicts are worded as clauses, with no capital or full stop, because DeepSentence sets
    // them inside a longer sentence.
    const std::string at = Place(conflict.Row, conflict.Col);
    switch (conflict.Kind) {
    case cfThreeLines: return at + " gets more than two lines";
    case cfTooFewSides: return at + " is left with fewer than two sides for the loop";
    case cfBlackStraight: return "the loop has to run straight through the black circle at " + at;
    case cfWhiteTurns: return "the loop has to turn in the white circle at " + at;
    case cfShortRing: return "the lines close a ring through " + at + " that leaves other cells out";
    }
    return "";
}

std::string ReasonSentence(const TStep &step)
{
    const std::string cause = Place(step.CauseRow, step.CauseCol);
    const std::string side = StepSideWords(step);
    switch (step.Reason) {
    case rnCellFull:
        return "A cell needs exactly two lines: " + cause + " has two already, so " + side + " stays empty.";
    case rnCellNeedsTwo:
        return "A cell needs exactly two lines: " + cause + " has only two sides left open, so " + side +
               " carries the loop.";
    case rnBlackTurns:
        // The way out comes from ClosedSide, not from Side, which may be named from the neighbour.
        // With the bottom closed the loop leaves upwards, yet Side is then sdBottom of the cell
        // above.
        return "A black circle turns: the loop cannot leave the black circle at " + cause + " " +
               Toward(step.ClosedSide) + " (" + ClosedBecause(step) + "), so it leaves " +
               Toward(Opposite(step.ClosedSide)) + " and " + side + " carries the loop.";
    case rnWhiteStraight:
        // Side can be used directly here, since renaming an edge swaps left with right or top with
        // bottom and so keeps its direction: a left side stored as sdRight still reads "from left
        // to right".
        return "A white circle runs straight: the loop cannot pass the white circle at " + cause + " " +
               Straight(step.ClosedSide) + " (" + ClosedBecause(step) + "), so it passes " + Straight(step.Side) +
               " and " + side + " carries the loop.";
    case rnShortRing:
        // No cell is named, as the ring as a whole is the reason.
        return "A line on " + side + " would close a ring that leaves cells out, so it stays empty.";
    case rnTrialThree:
        // The cause is whichever end of the side would break the rule, so it may differ from the
        // cell that names the side.
        return "A cell needs exactly two lines: a line on " + side + " would give " + cause +
               " a third, so it stays empty.";
    case rnTrialBlack:
        return "A black circle turns: a line on " + side +
               " would make the loop run straight through the black circle at " + cause + ", so it stays empty.";
    case rnTrialWhite:
        return "A white circle runs straight: a line on " + side + " would make the loop turn in the white circle at " +
               cause + ", so it stays empty.";
    case rnDeepTrial: return DeepSentence(step);
    }
    return "";
}

const char *ReasonGroupName(TReason reason)
{
    // Nine reasons fall into five groups, as a trial line that breaks a rule shares its name with
    // the direct uses of that rule.
    switch (reason) {
    case rnCellFull:
    case rnCellNeedsTwo:
    case rnTrialThree: return "a cell needs exactly two lines";
    case rnBlackTurns:
    case rnTrialBlack: return "a black circle turns";
    case rnWhiteStraight:
    case rnTrialWhite: return "a white circle runs straight";
    case rnShortRing: return "no ring may leave cells out";
    case rnDeepTrial: return "trying the other value leads to a contradiction";
    }
    return "";
}
