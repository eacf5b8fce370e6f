#include "ui/hint_text.h"

#include <algorithm>

namespace {

// How many of the closed sides that a line step rests on are spelt out.
constexpr std::size_t kCrossesNamed = 3;

} // namespace

QString THintText::Joined(const QStringList &sentences)
{
    QString text;
    for (const QString &sentence : sentences)
        text = text.isEmpty() ? sentence : tr("%1 %2", "one sentence after another").arg(text, sentence);
    return text;
}

QString THintText::Place(int row, int col)
{
    return tr("row %1, column %2").arg(row + 1).arg(col + 1);
}

QString THintText::SideWords(const TStep &step)
{
    // An inner side is named from the cell above it or to its left.
    int row = step.Row, col = step.Col;
    TSide side = step.Side;
    if (side == sdTop || side == sdLeft) {
        row += RowStep(side);
        col += ColStep(side);
        side = Opposite(side);
    }
    return side == sdRight ? tr("the side to the right of %1").arg(Place(row, col))
                           : tr("the side below %1").arg(Place(row, col));
}

QString THintText::Toward(TSide side)
{
    switch (side) {
    case sdTop: return tr("upwards");
    case sdLeft: return tr("to the left");
    case sdRight: return tr("to the right");
    case sdBottom: return tr("downwards");
    }
    return {};
}

QString THintText::Straight(TSide side)
{
    return side == sdLeft || side == sdRight ? tr("from left to right") : tr("from top to bottom");
}

QString THintText::ClosedBecause(const TStep &step)
{
    if (step.ClosedAtRim)
        return tr("the board ends there");
    TStep closed;
    closed.Row = step.CauseRow;
    closed.Col = step.CauseCol;
    closed.Side = step.ClosedSide;
    return tr("%1 stays empty").arg(SideWords(closed));
}

QString THintText::Conflict(const TConflict &conflict)
{
    const QString at = Place(conflict.Row, conflict.Col);
    switch (conflict.Kind) {
    case cfThreeLines: return tr("%1 gets more than two lines").arg(at);
    case cfTooFewSides: return tr("%1 is left with fewer than two sides for the loop").arg(at);
    case cfBlackStraight: return tr("the loop has to run straight through the black circle at %1").arg(at);
    case cfWhiteTurns: return tr("the loop has to turn in the white circle at %1").arg(at);
    case cfShortRing: return tr("the lines close a ring through %1 that leaves other cells out").arg(at);
    }
    return {};
}

QString THintText::DeepTrial(const TStep &step)
{
    const QString what = step.Conflict ? Conflict(*step.Conflict) : tr("the rules contradict each other");
    const int length = static_cast<int>(step.Chain.size());
    const QString chain = length == 0   ? tr("then at once %1").arg(what)
                          : length == 1 ? tr("one deduction follows, after which %1").arg(what)
                                        : tr("%n deductions follow, after which %1", nullptr, length).arg(what);
    return step.State == lsLine
               ? tr("Trying the other value leads to a contradiction: if %1 stayed empty, %2; so it carries the loop.")
                     .arg(SideWords(step), chain)
               : tr("Trying the other value leads to a contradiction: if %1 held a line, %2; so it stays empty.")
                     .arg(SideWords(step), chain);
}

QString THintText::Reason(const TStep &step)
{
    const QString cause = Place(step.CauseRow, step.CauseCol);
    const QString side = SideWords(step);
    switch (step.Reason) {
    case rnCellFull:
        return tr("A cell needs exactly two lines: %1 has two already, so %2 stays empty.").arg(cause, side);
    case rnCellNeedsTwo:
        return tr("A cell needs exactly two lines: %1 has only two sides left open, so %2 carries the loop.")
            .arg(cause, side);
    case rnBlackTurns:
        return tr("A black circle turns: the loop cannot leave the black circle at %1 %2 (%3), so it leaves %4 and "
                  "%5 carries the loop.")
            .arg(cause, Toward(step.ClosedSide), ClosedBecause(step), Toward(Opposite(step.ClosedSide)), side);
    case rnWhiteStraight:
        return tr("A white circle runs straight: the loop cannot pass the white circle at %1 %2 (%3), so it passes "
                  "%4 and %5 carries the loop.")
            .arg(cause, Straight(step.ClosedSide), ClosedBecause(step), Straight(step.Side), side);
    case rnShortRing: return tr("A line on %1 would close a ring that leaves cells out, so it stays empty.").arg(side);
    case rnTrialThree:
        return tr("A cell needs exactly two lines: a line on %1 would give %2 a third, so it stays empty.")
            .arg(side, cause);
    case rnTrialBlack:
        return tr("A black circle turns: a line on %1 would make the loop run straight through the black circle at "
                  "%2, so it stays empty.")
            .arg(side, cause);
    case rnTrialWhite:
        return tr("A white circle runs straight: a line on %1 would make the loop turn in the white circle at %2, so "
                  "it stays empty.")
            .arg(side, cause);
    case rnDeepTrial: return DeepTrial(step);
    }
    return {};
}

QString THintText::LineStep(const THint &hint)
{
    const std::vector<TStep> &crosses = hint.RestsOn;
    const int count = static_cast<int>(crosses.size());
    QStringList text;
    if (count == 1) {
        text << tr("First a side that stays empty, though the game does not show it.") << Reason(crosses[0]);
    } else if (count > 1 && crosses.size() <= kCrossesNamed) {
        text << tr("First %n sides that stay empty, though the game does not show them.", nullptr, count);
        for (const TStep &cross : crosses)
            text << Reason(cross);
    } else if (count > 1) {
        text << tr("First %n sides that stay empty, though the game does not show them (hint --crosses gives them "
                   "one by one); the first:",
                   nullptr, count)
             << Reason(crosses[0]);
    }
    if (count > 0)
        text << tr("Then:");
    return Joined(text << Reason(*hint.Step));
}

QString THintText::Mistakes(const THint &hint)
{
    const int count = static_cast<int>(hint.Mistakes.size());
    const bool allLines = std::all_of(hint.Mistakes.begin(), hint.Mistakes.end(),
                                      [](const TMistake &m) { return m.State == lsLine; });
    if (count == 1)
        return allLines ? tr("1 line is wrong (marked in red). Hint again takes it away.")
                        : tr("1 side is wrong (marked in red). Hint again takes it away.");
    return allLines ? tr("%n lines are wrong (marked in red). Hint again takes them away.", nullptr, count)
                    : tr("%n sides are wrong (marked in red). Hint again takes them away.", nullptr, count);
}

QString THintText::Step(const THint &hint)
{
    QStringList text;
    if (hint.Loops.Stopped == csNone && hint.Loops.Count > 1)
        text << tr("Several loops fit the circles; what follows comes from the rules alone.");
    text << LineStep(hint)
         << (hint.Step->State == lsLine ? tr("Hint again draws the line.") : tr("Hint again marks the side as empty."));
    return Joined(text);
}

QString THintText::Answer(const THint &hint, bool check)
{
    switch (hint.Kind) {
    case hkNoLoop: return tr("No loop fits these circles, so there is nothing to hint.");
    case hkMistakes:
        if (!check)
            return Mistakes(hint);
        return hint.Mistakes.size() == 1
                   ? tr("1 line is not in the loop (marked in red).")
                   : tr("%n lines are not in the loop (marked in red).", nullptr, static_cast<int>(hint.Mistakes.size()));
    case hkConflict:
        return hint.ConflictAt ? tr("The lines break a rule: %1").arg(Conflict(*hint.ConflictAt))
                               : QString::fromStdString(hint.Text);
    case hkStep: return hint.Step ? Step(hint) : QString::fromStdString(hint.Text);
    case hkSolved: return tr("The loop is complete.");
    case hkStuck:
        return Joined({tr("The reasoning finds no next step here; the loop is unique."),
                       tr("Hint again reveals one side of the loop.")});
    case hkSeveralLoops:
        return check ? tr("Several loops fit these circles, so no line can be judged wrong.")
                     : tr("No side follows from the rules, not even with deep trials; several loops fit.");
    case hkCountStopped:
        return check ? tr("The loop count stopped, so no line can be judged.")
                     : tr("No side follows from the rules, not even with deep trials.");
    case hkNoMistakes: return tr("Every line belongs to the loop.");
    }
    return QString::fromStdString(hint.Text);
}

QString THintText::Revealed(const TRevealedSide &side)
{
    TStep step;
    step.Row = side.Row;
    step.Col = side.Col;
    step.Side = side.Side;
    return side.State == lsLine ? tr("Revealed (marked in green): a line on %1.").arg(SideWords(step))
                                : tr("Revealed (marked in green): no line on %1.").arg(SideWords(step));
}
