#include "ui/hint_analysis.h"

#include "solver/line_hint.h"

#include <algorithm>

namespace {

std::optional<THintResult> LoopProblem(const TLoopCount &loops)
{
    if (loops.Count == 0)
        return THintResult{hkNoLoop, {}, {}, {}, "No loop fits these circles, so there is nothing to hint."};
    if (loops.Count > 1)
        return THintResult{hkSeveralLoops, {}, {}, {},
                           "Several loops fit these circles, so no side can be told for certain."};
    return std::nullopt;
}

std::string Counted(size_t count, const char *one, const char *many)
{
    return count == 1 ? std::string("1 ") + one : std::to_string(count) + " " + many;
}

} // namespace

THintResult FindHint(const TPuzzle &board, const TLoopCount &loops)
{
    if (auto problem = LoopProblem(loops))
        return *problem;
    THintResult result;
    result.Mistakes = LoopMistakes(board, loops.Loops.front());
    if (!result.Mistakes.empty()) {
        const bool allLines = std::all_of(result.Mistakes.begin(), result.Mistakes.end(),
                                          [](const TMistake &m) { return m.State == lsLine; });
        result.Kind = hkMistakes;
        result.Text = (allLines ? Counted(result.Mistakes.size(), "line is", "lines are")
                                : Counted(result.Mistakes.size(), "side is", "sides are")) +
                      " wrong (marked in red). Hint again takes " +
                      (result.Mistakes.size() == 1 ? "it" : "them") + " away.";
        return result;
    }
    // As kelvo-cli hint reads a saved game: a board without crosses (a
    // player who draws lines only) gets the next line; one with crosses
    // the next side, crosses taken as the player's own.
    const bool linesOnly = !HasCrosses(board);
    const TLineStep next = NextPlayerStep(board, linesOnly);
    if (next.Conflict) {
        result.Kind = hkConflict;
        result.Text = "The lines break a rule: " + ConflictSentence(*next.Conflict);
    } else if (next.Step) {
        result.Kind = hkStep;
        result.Step = next.Step;
        result.Text = (linesOnly ? LineStepSentence(next) : ReasonSentence(*next.Step)) + " Hint again " +
                      (next.Step->State == lsLine ? "draws the line." : "marks the side as empty.");
    } else if (next.Complete) {
        result.Kind = hkSolved;
        result.Text = "The loop is complete.";
    } else {
        result.Kind = hkStuck;
        result.Reveal = RevealSide(board, loops.Loops.front());
        result.Text = "The reasoning finds no next step here; the loop is unique. "
                      "Hint again reveals one side of the loop.";
    }
    return result;
}

THintResult CheckLines(const TPuzzle &board, const TLoopCount &loops)
{
    if (auto problem = LoopProblem(loops))
        return *problem;
    THintResult result;
    for (const TMistake &m : LoopMistakes(board, loops.Loops.front()))
        if (m.State == lsLine)
            result.Mistakes.push_back(m);
    result.Kind = result.Mistakes.empty() ? hkNoMistakes : hkMistakes;
    result.Text = result.Mistakes.empty()
                      ? "Every line belongs to the loop."
                      : Counted(result.Mistakes.size(), "line is", "lines are") +
                            " not in the loop (marked in red).";
    return result;
}

std::string RevealedText(const TRevealedSide &side)
{
    TStep step;
    step.Row = side.Row;
    step.Col = side.Col;
    step.Side = side.Side;
    return std::string("Revealed (marked in green): ") + (side.State == lsLine ? "a line on " : "no line on ") +
           StepSideWords(step) + ".";
}
