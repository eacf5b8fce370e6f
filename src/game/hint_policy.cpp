/*
 * Decides what a hint or a check says about a board, and carries a hint out. Analyse takes or
 * makes a loop count and passes it to FindHint or CheckLines, which fill a THint with a kind, a
 * sentence and the places concerned. The count limits what may be claimed: sides are judged wrong
 * only against a sole loop, and a count that stopped early settles nothing. FindHint works on a
 * copy, so the player's board changes only when ApplyHint is given the hint.
 */
#include "game/game.h"

#include "exact/loop_count.h"
#include "reasoning/line_hint.h"

#include <algorithm>
#include <cctype>

namespace {

// A count of 1 with "line is" gives "1 line is"; other counts, 0 included, take the plural, as in
// "3 lines are".
std::string Counted(size_t count, const char *one, const char *many)
{
    return count == 1 ? std::string("1 ") + one : std::to_string(count) + " " + many;
}

// A shared note as a sentence of its own.
std::string Sentence(const char *note)
{
    std::string text = note;
    // The note must not be empty, as front() needs a character. The cast is there because toupper
    // is undefined for negative values, which a plain char can hold.
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text + ".";
}

std::string MistakesText(const std::vector<TMistake> &mistakes)
{
    // One wrong line and one wrong side of another state give "2 sides are", since "lines" would
    // be untrue. all_of also holds for an empty list, but FindHint calls this only when there are
    // mistakes.
    const bool allLines =
        std::all_of(mistakes.begin(), mistakes.end(), [](const TMistake &m) { return m.State == lsLine; });
    return (allLines ? Counted(mistakes.size(), "line is", "lines are")
                     : Counted(mistakes.size(), "side is", "sides are")) +
           " wrong (marked in red). Hint again takes " + (mistakes.size() == 1 ? "it" : "them") + " away.";
}

bool IsCounted(const TLoopCount &loops)
{
    return loops.Stopped == csNone;
}

// Check's answer when the circles do not allow one loop.
std::optional<THint> NoOneLoop(const TLoopCount &loops)
{
    THint hint;
    hint.Loops = loops;
    // Tested first because a stopped count may have missed loops, so its Count of 0 or 1 would
    // prove nothing.
    if (!IsCounted(loops)) {
        hint.Kind = hkCountStopped;
        hint.Text = "The loop count stopped, so no line can be judged.";
    } else if (loops.Count == 0) {
        hint.Kind = hkNoLoop;
        hint.Text = "No loop fits these circles, so there is nothing to hint.";
    } else if (loops.Count > 1) {
        hint.Kind = hkSeveralLoops;
        hint.Text = "Several loops fit these circles, so no line can be judged wrong.";
    } else {
        return std::nullopt;
    }
    return hint;
}

} // namespace

TLoopCount CountPuzzleLoops(const TPuzzle &puzzle, const TCountControl &control)
{
    return CountLoopsAfterDeduction(puzzle, 2, 1, control);
}

bool IsOnlyLoopStored(const TPuzzle &puzzle)
{
    const TLoopCount count = CountPuzzleLoops(puzzle);
    // Count is compared first, so front() is reached only when a loop was counted.
    return count.Count == 1 && count.Loops.front() == puzzle.GetSolution();
}

// Presents the stored solution as the single loop without any search. FindHint and CheckLines
// judge sides against it, so it must already be known to be the only one, which is what
// IsOnlyLoopStored tests.
TLoopCount StoredLoopAsCount(const TPuzzle &puzzle)
{
    TLoopCount loops;
    loops.Count = 1;
    loops.Loops = {puzzle.GetSolution()};
    return loops;
}

THint FindHint(const TPuzzle &given, const TLoopCount &loops, TEntry entry, bool reveal)
{
    THint hint;
    hint.Loops = loops;
    TPuzzle board = given; // draws nowhere
    hint.LinesOnly = entry == enLinesOnly || (entry == enFromBoard && !HasCrosses(board));
    // Done before LoopMistakes and NextPlayerStep, so in lines-only play crosses are neither
    // judged nor reasoned from.
    if (hint.LinesOnly)
        ForgetCrosses(board);
    const bool counted = IsCounted(loops);
    if (counted && loops.Count == 0) {
        hint.Kind = hkNoLoop;
        hint.Text = "No loop fits these circles, so there is nothing to hint.";
        return hint;
    }
    if (counted && loops.Count == 1)
        hint.Mistakes = LoopMistakes(board, loops.Loops.front());
    // Mistakes are answered before any step is sought, because a step reasoned from a wrong line
    // could be wrong too.
    if (!hint.Mistakes.empty()) {
        hint.Kind = hkMistakes;
        hint.Text = MistakesText(hint.Mistakes);
        return hint;
    }
    const TLineStep next = NextPlayerStep(board, hint.LinesOnly);
    if (next.Conflict) {
        hint.Kind = hkConflict;
        hint.Conflict = ConflictSentence(*next.Conflict);
        hint.Text = "The lines break a rule: " + hint.Conflict;
    } else if (next.Step) {
        hint.Kind = hkStep;
        hint.Step = next.Step;
        hint.RestsOn = next.Crosses;
        hint.Why = hint.LinesOnly ? LineStepSentence(next) : ReasonSentence(*next.Step);
        const std::string several = counted && loops.Count > 1 ? Sentence(kSeveralLoopsNote) + " " : "";
        hint.Text = several + hint.Why + " Hint again " +
                    (next.Step->State == lsLine ? "draws the line." : "marks the side as empty.");
    } else if (next.Complete) {
        hint.Kind = hkSolved;
        hint.Text = "The loop is complete.";
    } else if (!counted) {
        hint.Kind = hkCountStopped;
        hint.Text = Sentence(kStoppedStuck);
    } else if (loops.Count == 1) {
        hint.Kind = hkStuck;
        // When reveal is false, Revealed stays empty, and ApplyHint then returns false for this
        // kind and leaves the board alone.
        if (reveal)
            hint.Revealed = RevealSide(board, loops.Loops.front());
        hint.Text = Sentence(kUniqueStuck) + " Hint again reveals one side of the loop.";
    } else {
        hint.Kind = hkSeveralLoops;
        hint.Text = Sentence(kSeveralStuck);
    }
    return hint;
}

THint CheckLines(const TPuzzle &board, const TLoopCount &loops)
{
    if (auto problem = NoOneLoop(loops))
        return *problem;
    THint hint;
    hint.Loops = loops;
    // NoOneLoop has returned for every count but exactly one, so front() is the sole loop. Only
    // drawn lines are kept: one wrong line and one wrong cross are reported as "1 line is".
    for (const TMistake &m : LoopMistakes(board, loops.Loops.front()))
        if (m.State == lsLine)
            hint.Mistakes.push_back(m);
    hint.Kind = hint.Mistakes.empty() ? hkNoMistakes : hkMistakes;
    hint.Text = hint.Mistakes.empty()
                    ? "Every line belongs to the loop."
                    : Counted(hint.Mistakes.size(), "line is", "lines are") + " not in the loop (marked in red).";
    return hint;
}

bool ApplyHint(TPuzzle &board, const THint &hint)
{
    switch (hint.Kind) {
    case hkMistakes:
        for (const TMistake &m : hint.Mistakes)
            board.SetEdge(m.Row, m.Col, m.Side, lsUnknown);
        return true;
    case hkStep:
        // FindHint fills Step whenever it sets hkStep, so it is dereferenced without a test. A
        // THint built elsewhere has to keep to that.
        ApplyStep(board, *hint.Step);
        return true;
    case hkStuck:
        if (!hint.Revealed)
            return false;
        ApplyReveal(board, *hint.Revealed);
        return true;
    default:
        return false;
    }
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

THint Analyse(const TAnalysis &analysis, const TCountControl &control)
{
    // A count already at hand is reused, which spares the search; otherwise control can cut the
    // new one short, and the functions below then handle it as a stopped count.
    const TLoopCount loops = analysis.Loops ? *analysis.Loops : CountPuzzleLoops(analysis.Board, control);
    return analysis.What == TAnalysis::anHint ? FindHint(analysis.Board, loops, analysis.Entry)
                                              : CheckLines(analysis.Board, loops);
}
