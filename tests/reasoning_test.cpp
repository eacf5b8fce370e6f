/*
 * Runs the step finder on boards whose loop is known and holds each deduction against that loop.
 * Generated puzzles keep their solution, while a copy without lines is filled step by step, so a
 * wrong side shows up at the step that made it. Further tests give hints in lines only, compare
 * the finder with plain solving, stop at shallow depths, and feed in boards that already break a
 * rule. The last test pins the wording of the explanations.
 */
#include "generator/graded.h"
#include "reasoning/level.h"
#include "reasoning/line_hint.h"
#include "reasoning/reasoning.h"
#include "support/board_fixtures.h"
#include "support/step_compare.h"

#include <bit>
#include <random>
#include <gtest/gtest.h>

namespace {

// The solution grid stores two bits per cell, 1 for a line on the right and 2 for one at the
// bottom. Any side other than sdRight is looked up as the bottom one, so a step has to name its
// edge from the upper or left cell.
bool LoopHas(const TPuzzle &puzzle, const TStep &step)
{
    return (puzzle.GetSolution()[step.Row][step.Col] & (step.Side == sdRight ? 1 : 2)) != 0;
}

// Counts how many of a cell's four sides have the given state. A side on the rim counts as lsNone
// whatever the cell stores there, so an untouched corner already has two empty sides.
int Count(const TPuzzle &board, int row, int col, TLineState state)
{
    int count = 0;
    for (TSide side : kWalkOrder) {
        const int r = row + RowStep(side), c = col + ColStep(side);
        const bool outer = r < 0 || r >= board.GetRows() || c < 0 || c >= board.GetCols();
        const TLineState value = outer ? lsNone : board.Cell(row, col).GetSide(side);
        count += value == state;
    }
    return count;
}

// Checks the step's reason against the board it was found on.
void ExpectJustified(const TPuzzle &board, const TStep &step)
{
    // A copy in which the step's side takes the opposite value. The trial reasons hold only if
    // this board breaks a rule. The call must come before the step is applied, since the counts
    // below describe the board the step was found on.
    TPuzzle other = board;
    other.SetEdge(step.Row, step.Col, step.Side, step.State == lsLine ? lsNone : lsLine);
    switch (step.Reason) {
    case rnCellFull:
        EXPECT_EQ(Count(board, step.CauseRow, step.CauseCol, lsLine), 2);
        break;
    case rnCellNeedsTwo:
        // With exactly two sides closed, rim included, the two that remain both have to be lines.
        EXPECT_EQ(Count(board, step.CauseRow, step.CauseCol, lsNone), 2);
        break;
    case rnBlackTurns:
    case rnWhiteStraight:
        // One closed side is enough: a black circle then has to leave by the opposite side, and a
        // white one has to run along the other axis.
        EXPECT_GE(Count(board, step.CauseRow, step.CauseCol, lsNone), 1);
        EXPECT_EQ(board.Cell(step.CauseRow, step.CauseCol).GetCircle(),
                  step.Reason == rnBlackTurns ? ckBlack : ckWhite);
        break;
    case rnShortRing:
        // A cell index of 0 or more means that the opposite value closes a ring.
        EXPECT_GE(TChains(other).RingCell, 0);
        break;
    case rnTrialThree:
    case rnTrialBlack:
    case rnTrialWhite: {
        // Looks only at the lines of the cell named as the cause: more than two, a straight run
        // through black, or a turn in white.
        const TSideMask lines = LineMask(other.Cell(step.CauseRow, step.CauseCol));
        EXPECT_TRUE(step.Reason == rnTrialThree   ? std::popcount(lines) > 2
                    : step.Reason == rnTrialBlack ? RunsStraight(lines)
                                                  : Turns(lines));
        break;
    }
    case rnDeepTrial:
        // A deep trial has no single broken cell to look at, so the opposite value must make a
        // whole solve fail. Solving changes the board, which is another reason to work on the
        // copy.
        EXPECT_FALSE(other.Solve(false));
        EXPECT_TRUE(step.Conflict.has_value());
        break;
    }
}

// Rests on the order of the enumerators: reasons from rnTrialThree onwards count as medium, apart
// from the deep trial, which is picked out first, and those before it count as easy.
TLevel LevelOf(TReason reason)
{
    return reason == rnDeepTrial ? lvHard : reason >= rnTrialThree ? lvMedium : lvEasy;
}

// Step by step from the circles alone: every side decided is the loop's, for
// the reason given, and the hardest reason used is the puzzle's level.
TEST(Reasoning, EveryStepIsSoundAndJustified)
{
    for (std::uint32_t seed = 1; seed <= 6; ++seed)
        for (TLevel target : {lvEasy, lvMedium, lvHard}) {
            TPuzzle puzzle;
            // Odd seeds give 8 x 8 boards, even seeds 6 x 6.
            const int size = 6 + 2 * static_cast<int>(seed % 2);
            puzzle.SetSize(size, size);
            const TLevelReport report = MakeLevelPuzzle(puzzle, seed, target, true, smNone);
            SCOPED_TRACE(CirclesPicture(puzzle));
            // The original keeps the solution that LoopHas reads, and only the copy loses its
            // lines and is filled again.
            TPuzzle board = puzzle;
            board.ClearLines();
            TLevel hardest = lvEasy;
            int steps = 0;
            // The reference taken in the body points into next and holds until the loop header
            // assigns the following step.
            for (TNextStep next = NextStep(board, rdDeep); next.Step; next = NextStep(board, rdDeep)) {
                ASSERT_FALSE(next.Conflict);
                const TStep &step = *next.Step;
                // Also guarantees progress: each step decides a side that was open, so the loop
                // has to end.
                ASSERT_EQ(board.Cell(step.Row, step.Col).GetSide(step.Side), lsUnknown);
                // Stops the test at once, because every later step would build on the wrong side.
                ASSERT_EQ(LoopHas(puzzle, step), step.State == lsLine) << ReasonSentence(step);
                ExpectJustified(board, step);
                hardest = std::max(hardest, LevelOf(step.Reason));
                ApplyStep(board, step);
                ++steps;
            }
            EXPECT_TRUE(board.IsSolved(false));
            // An n x n board has 2n(n - 1) inner edges: 60 for size 6 and 112 for size 8. The rim
            // is not part of the count.
            EXPECT_EQ(steps, 2 * size * size - 2 * size); // every inner side, one by one
            // LevelOf goes no higher than lvHard, so a harder report has nothing to be compared
            // with. The comparison uses the level reported, not the one asked for.
            if (report.Level <= lvHard) {
                EXPECT_EQ(hardest, report.Level);
            }
        }
}

// A player who keeps only lines: every hint is a line of the loop, the
// closed sides it rests on are the loop's too and touch the line's cell (or
// come before a deep trial), and one hint per cell finishes the loop.
TEST(Reasoning, LinesOnlyHintsFinishTheLoopOneLineAtATime)
{
    for (std::uint32_t seed = 1; seed <= 4; ++seed)
        for (TLevel target : {lvEasy, lvMedium, lvHard}) {
            TPuzzle puzzle;
            puzzle.SetSize(8, 8);
            MakeLevelPuzzle(puzzle, seed, target, true, smNone);
            SCOPED_TRACE(CirclesPicture(puzzle));
            TPuzzle board = puzzle;
            board.ClearLines();
            int steps = 0;
            // Declared outside the loop because the last hint, the one without a step, still has
            // to tell whether the loop is complete.
            TLineStep hint = NextLineStep(board, rdDeep);
            for (; hint.Step; hint = NextLineStep(board, rdDeep)) {
                const TStep &line = *hint.Step;
                ASSERT_EQ(line.State, lsLine);
                ASSERT_TRUE(LoopHas(puzzle, line)) << LineStepSentence(hint);
                for (const TStep &cross : hint.Crosses) {
                    EXPECT_EQ(cross.State, lsNone);
                    EXPECT_FALSE(LoopHas(puzzle, cross)) << LineStepSentence(hint);
                    // A side already closed on the board needs no mention, so a hint lists only
                    // crosses that are still undecided there.
                    EXPECT_EQ(board.Cell(cross.Row, cross.Col).GetSide(cross.Side), lsUnknown);
                }
                if (!hint.Crosses.empty()) {
                    // Searching backwards from position 0 can match only at the very start, so
                    // this is a prefix test.
                    EXPECT_EQ(LineStepSentence(hint).rfind("First ", 0), 0u) << LineStepSentence(hint);
                }
                // Only the line goes onto the board. The crosses are dropped, so each later hint
                // has to work them out again from lines and circles.
                ApplyStep(board, line);
                ++steps;
            }
            EXPECT_TRUE(hint.Complete);
            // A loop through every cell has as many lines as cells, 64 here.
            EXPECT_EQ(steps, puzzle.GetRows() * puzzle.GetCols());
        }
}

// The step finder takes NextStep's steps, and deep trials from one fixed
// point of the fast solver decide what a whole solve per value decides, with
// the same chain: from the circles of hard puzzles to their end, and from
// random sides of their loop, some of them wrong, so that boards break a
// rule or fail a whole solve before any trial.
TEST(Reasoning, TheStepFinderAndItsDeepTrialsTakeThePlainSteps)
{
    // A fixed seed gives the same boards on each run, so a failure can be repeated.
    std::mt19937 random(36);
    int steps = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        TPuzzle puzzle;
        puzzle.SetSize(8, 8);
        MakeLevelPuzzle(puzzle, seed, seed % 2 ? lvHard : lvExpert, true, smNone);
        SCOPED_TRACE(CirclesPicture(puzzle));
        // Round 0 starts from the circles alone, round 1 adds sides that agree with the loop, and
        // rounds 2 and 3 mix in wrong ones.
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            TPuzzle board = puzzle;
            board.ClearLines();
            for (int r = 0; r < board.GetRows(); ++r)
                for (int c = 0; c < board.GetCols(); ++c)
                    for (TSide side : {sdRight, sdBottom}) {
                        // Skips edges that would cross the rim, and otherwise keeps about one edge
                        // in five. The order of the conditions matters: a number is drawn only for
                        // inner edges after round 0, so swapping them would change every later
                        // board.
                        if (r + RowStep(side) >= board.GetRows() || c + ColStep(side) >= board.GetCols() ||
                            round == 0 || random() % 5 != 0)
                            continue;
                        const bool line = (puzzle.GetSolution()[r][c] & (side == sdRight ? 1 : 2)) != 0;
                        const bool wrong = round >= 2 && random() % 8 == 0;
                        // Draws a line where the loop has one, or a false line where it has none
                        // and the edge was picked as wrong. A loop line picked as wrong stays
                        // undecided.
                        if (line != wrong)
                            board.SetEdge(r, c, side, lsLine);
                    }
            steps += ExpectPlainSteps(board, board.GetRows() * board.GetCols());
            // Later boards would only add noise to the first mismatch.
            if (HasFailure())
                return;
        }
    }
    // Guards against a test that passes because hardly any steps were compared.
    EXPECT_GT(steps, 500);
}

TEST(Reasoning, LinesOnlyHintsReadTheBoardAsTheGameHoldsIt)
{
    // The loop around a 2 x 3 board, drawn in full with undecided sides
    // elsewhere, or with a stray cross: complete either way.
    TPuzzle board;
    MakeBoard(board, 2, 3);
    DrawPath(board, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}}, true);
    EXPECT_TRUE(NextLineStep(board, rdDeep).Complete);
    // A 2 x 3 board has seven inner edges and its loop uses six. This is the seventh, so the cross
    // contradicts nothing.
    board.SetEdge(0, 1, sdBottom, lsNone);
    EXPECT_TRUE(HasCrosses(board));
    EXPECT_TRUE(NextLineStep(board, rdDeep).Complete);
    ForgetCrosses(board);
    EXPECT_FALSE(HasCrosses(board));
    EXPECT_EQ(board.Cell(0, 1).GetSide(sdBottom), lsUnknown);

    // One line into a corner of a 2 x 2: the next line needs the cross that
    // the full cell leaves, and says so.
    MakeBoard(board, 3, 2);
    // The two lines fill the corner cell (0, 0), which leaves both neighbours with one line each
    // to carry on.
    board.SetEdge(0, 0, sdRight, lsLine);
    board.SetEdge(0, 0, sdBottom, lsLine);
    const TLineStep hint = NextLineStep(board, rdRings);
    ASSERT_TRUE(hint.Step);
    EXPECT_EQ(hint.Step->State, lsLine);
    const std::string sentence = LineStepSentence(hint);
    // Looks for each part as a substring, so the words that join them may change without breaking
    // the test.
    for (const TStep &cross : hint.Crosses)
        EXPECT_NE(sentence.find(StepSideWords(cross)), std::string::npos) << sentence;
    EXPECT_NE(sentence.find(ReasonSentence(*hint.Step)), std::string::npos) << sentence;
}

TEST(Reasoning, ShallowDepthsStopWhereTheirRulesEnd)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 6, 6, {"----1-", "--1---", "-1----", "----2-", "-2--1-", "--1-1-"}); // hard
    for (TReasoningDepth depth : {rdRings, rdTrials}) {
        TPuzzle board = puzzle;
        TNextStep next = NextStep(board, depth);
        for (; next.Step; next = NextStep(board, depth)) {
            // At rdRings only easy reasons may turn up, and at rdTrials easy and medium ones.
            EXPECT_LT(LevelOf(next.Step->Reason), depth == rdRings ? lvMedium : lvHard);
            ApplyStep(board, *next.Step);
        }
        // The finder has to stop because it is stuck, not because the board is broken or finished.
        // The deeper search below proves that there was still something to find.
        EXPECT_FALSE(next.Conflict);
        EXPECT_FALSE(board.IsSolved(false));
        EXPECT_TRUE(NextStep(board, rdDeep).Step.has_value());
    }
}

TEST(Reasoning, ConflictsNameTheRuleAndTheCell)
{
    struct Case {
        const char *Name;
        std::vector<std::string> Circles;
        CellPath Path;
        bool Closed;
        TConflictKind Kind;
        int Row, Col;
    };
    // Each row draws a small broken position and names the rule and the cell expected in the
    // report. In the ring case all four cells belong to the fault, and the row fixes which one is
    // named.
    const Case cases[] = {
        {"three lines", {}, {{1, 0}, {1, 1}, {1, 2}}, false, cfThreeLines, 1, 1},
        {"black straight", {"----", "-1--"}, {{1, 0}, {1, 1}, {1, 2}}, false, cfBlackStraight, 1, 1},
        {"white turns", {"----", "-2--"}, {{1, 0}, {1, 1}, {2, 1}}, false, cfWhiteTurns, 1, 1},
        {"short ring", {}, {{2, 2}, {2, 3}, {3, 3}, {3, 2}}, true, cfShortRing, 3, 2},
    };
    for (const Case &c : cases) {
        TPuzzle board;
        MakeBoard(board, 4, 4, c.Circles);
        DrawPath(board, c.Path, c.Closed);
        // An open path gives a cell at most two lines, so the third has to be added by hand.
        if (c.Kind == cfThreeLines)
            board.SetEdge(1, 1, sdBottom, lsLine);
        const TNextStep next = NextStep(board, rdDeep);
        ASSERT_TRUE(next.Conflict) << c.Name;
        EXPECT_FALSE(next.Step) << c.Name;
        EXPECT_EQ(next.Conflict->Kind, c.Kind) << c.Name;
        EXPECT_EQ(next.Conflict->Row, c.Row) << c.Name;
        EXPECT_EQ(next.Conflict->Col, c.Col) << c.Name;
    }
    TPuzzle closedIn;
    MakeBoard(closedIn, 4, 4);
    // Three closed sides leave (1, 1) one way in and none out. Counting sides shows that, so the
    // shallowest depth used here is enough.
    closedIn.SetEdge(1, 1, sdTop, lsNone);
    closedIn.SetEdge(1, 1, sdLeft, lsNone);
    closedIn.SetEdge(1, 1, sdRight, lsNone);
    const TNextStep next = NextStep(closedIn, rdRings);
    ASSERT_TRUE(next.Conflict);
    EXPECT_EQ(next.Conflict->Kind, cfTooFewSides);
}

TEST(Reasoning, SentencesNameTheCellTheSideAndTheRule)
{
    TPuzzle board;
    // Cell (0, 0) has its top and left sides on the rim, so both others must be lines. Steps count
    // rows and columns from 0, the sentences from 1.
    MakeBoard(board, 2, 2);
    const TNextStep first = NextStep(board, rdRings);
    ASSERT_TRUE(first.Step);
    EXPECT_EQ(ReasonSentence(*first.Step), "A cell needs exactly two lines: row 1, column 1 has only two sides "
                                           "left open, so the side below row 1, column 1 carries the loop.");

    // A white circle in row 1, column 2 of a 4 x 6 board meets the top rim:
    // the loop runs across it.
    MakeBoard(board, 4, 6, {"--2---"});
    // The circle sits at (0, 2), which the sentence calls row 1, column 3. These sides settle the
    // left corner so that the search has a fixed start.
    board.SetEdge(0, 0, sdRight, lsLine);
    board.SetEdge(0, 0, sdBottom, lsLine);
    board.SetEdge(1, 0, sdRight, lsNone);
    board.SetEdge(1, 0, sdBottom, lsLine);
    TNextStep next = NextStep(board, rdRings);
    // Applies the steps that come first until one rests on the white circle. If the search runs
    // dry instead, the step is empty and the assertion below reports it.
    while (next.Step && next.Step->Reason != rnWhiteStraight) {
        ApplyStep(board, *next.Step);
        next = NextStep(board, rdRings);
    }
    ASSERT_TRUE(next.Step);
    EXPECT_EQ(ReasonSentence(*next.Step), "A white circle runs straight: the loop cannot pass the white circle at "
                                          "row 1, column 3 from top to bottom (the board ends there), so it passes "
                                          "from left to right and the side to the right of row 1, column 2 "
                                          "carries the loop.");
    // Seen from the cell below or to the right, a side keeps its name.
    TStep full;
    // The edge between (1, 2) and (2, 2) is named from its upper cell while the cause is the lower
    // one, so the sentence has to mention two different cells.
    full.Row = 1;
    full.Col = 2;
    full.Side = sdBottom;
    full.State = lsNone;
    full.Reason = rnCellFull;
    full.CauseRow = 2;
    full.CauseCol = 2;
    EXPECT_EQ(ReasonSentence(full), "A cell needs exactly two lines: row 3, column 3 has two already, so the side "
                                    "below row 2, column 3 stays empty.");
    // The same edge, now explained by a circle in (2, 2). The closed side is the circle's own
    // bottom, so the line leaves through its top, which is the bottom of (1, 2).
    TStep black = full;
    black.Reason = rnBlackTurns;
    black.State = lsLine;
    black.ClosedSide = sdBottom;
    EXPECT_EQ(ReasonSentence(black), "A black circle turns: the loop cannot leave the black circle at row 3, "
                                     "column 3 downwards (the side below row 3, column 3 stays empty), so it "
                                     "leaves upwards and the side below row 2, column 3 carries the loop.");
    TStep deep = full;
    deep.Side = sdRight;
    deep.State = lsLine;
    deep.Reason = rnDeepTrial;
    deep.Conflict = TConflict{cfBlackStraight, 4, 0};
    // The sentence gives only the length of the chain, so twenty copies of one step will do.
    deep.Chain.assign(20, full);
    EXPECT_EQ(ReasonSentence(deep), "Trying the other value leads to a contradiction: if the side to the right of "
                                    "row 2, column 3 stayed empty, 20 deductions follow, after which the loop has "
                                    "to run straight through the black circle at row 5, column 1; so it carries "
                                    "the loop.");
}

} // namespace
