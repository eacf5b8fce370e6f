#include "solver/reasoning.h"

namespace {

std::string Place(int row, int col)
{
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(col + 1);
}

const char *Where(TSide side)
{
    switch (side) {
    case sdTop: return "above";
    case sdLeft: return "on the left";
    case sdRight: return "on the right";
    case sdBottom: return "below";
    }
    return "";
}

// The step's side as its cause cell sees it.
TSide CauseSide(const TStep &step)
{
    return step.CauseRow == step.Row && step.CauseCol == step.Col ? step.Side : Opposite(step.Side);
}

// "above row 3, column 4", "left of row 3, column 4", ...
std::string Beside(TSide side, const std::string &cell)
{
    switch (side) {
    case sdTop: return "above " + cell;
    case sdLeft: return "left of " + cell;
    case sdRight: return "right of " + cell;
    case sdBottom: return "below " + cell;
    }
    return cell;
}

} // namespace

std::string SideWords(TSide side)
{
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
    const TSide side = CauseSide(step);
    switch (step.Reason) {
    case rnCellFull:
        return "A cell needs exactly two lines: " + cause + " has two already, so " + SideWords(side) +
               " stays empty.";
    case rnCellNeedsTwo:
        return "A cell needs exactly two lines: " + cause + " has only two sides left open, so " +
               SideWords(side) + " carries the loop.";
    case rnBlackTurns:
        return "A black circle turns: the loop cannot leave the black circle at " + cause + " " +
               Where(Opposite(side)) + ", so it must leave it " + Where(side) + ".";
    case rnWhiteStraight:
        return "A white circle runs straight: the loop cannot pass the white circle at " + cause +
               " that way, so it runs straight through it " +
               (side == sdLeft || side == sdRight ? "from left to right." : "from top to bottom.");
    case rnShortRing:
        return "A line " + Beside(side, cause) + " would close a ring that leaves cells out, so it stays empty.";
    case rnTrialThree:
        return "A cell needs exactly two lines: a line " + std::string(Where(side)) + " would give " + cause +
               " a third, so it stays empty.";
    case rnTrialBlack:
        return "A black circle turns: a line " + std::string(Where(side)) +
               " would make the loop run straight through the black circle at " + cause + ", so it stays empty.";
    case rnTrialWhite:
        return "A white circle runs straight: a line " + std::string(Where(side)) +
               " would make the loop turn in the white circle at " + cause + ", so it stays empty.";
    case rnDeepTrial: {
        const std::string tried = step.State == lsLine ? "without a line " : "with a line ";
        const std::string result = step.State == lsLine ? "; so the line is needed." : "; so it stays empty.";
        const std::string what =
            step.Conflict ? ConflictSentence(*step.Conflict) : "the rules contradict each other";
        return "Trying the other value leads to a contradiction: " + tried + Beside(side, cause) + ", " + what + result;
    }
    }
    return "";
}

const char *ReasonGroupName(TReason reason)
{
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
