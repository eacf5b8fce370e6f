#include "generator/graded.h"
#include "solver/level.h"
#include "solver/reasoning.h"
#include "support/board_fixtures.h"

#include <bit>
#include <gtest/gtest.h>

namespace {

bool LoopHas(const TPuzzle &puzzle, const TStep &step)
{
    return (puzzle.GetSolution()[step.Row][step.Col] & (step.Side == sdRight ? 1 : 2)) != 0;
}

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
    TPuzzle other = board;
    other.SetEdge(step.Row, step.Col, step.Side, step.State == lsLine ? lsNone : lsLine);
    switch (step.Reason) {
    case rnCellFull:
        EXPECT_EQ(Count(board, step.CauseRow, step.CauseCol, lsLine), 2);
        break;
    case rnCellNeedsTwo:
        EXPECT_EQ(Count(board, step.CauseRow, step.CauseCol, lsNone), 2);
        break;
    case rnBlackTurns:
    case rnWhiteStraight:
        EXPECT_GE(Count(board, step.CauseRow, step.CauseCol, lsNone), 1);
        EXPECT_EQ(board.Cell(step.CauseRow, step.CauseCol).GetCircle(),
                  step.Reason == rnBlackTurns ? ckBlack : ckWhite);
        break;
    case rnShortRing:
        EXPECT_GE(TChains(other).RingCell, 0);
        break;
    case rnTrialThree:
    case rnTrialBlack:
    case rnTrialWhite: {
        const TSideMask lines = LineMask(other.Cell(step.CauseRow, step.CauseCol));
        EXPECT_TRUE(step.Reason == rnTrialThree   ? std::popcount(lines) > 2
                    : step.Reason == rnTrialBlack ? RunsStraight(lines)
                                                  : Turns(lines));
        break;
    }
    case rnDeepTrial:
        EXPECT_FALSE(other.Solve(false));
        EXPECT_TRUE(step.Conflict.has_value());
        break;
    }
}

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
            const int size = 6 + 2 * static_cast<int>(seed % 2);
            puzzle.SetSize(size, size);
            const TLevelReport report = MakeLevelPuzzle(puzzle, seed, target, true, smNone);
            SCOPED_TRACE(CirclesPicture(puzzle));
            TPuzzle board = puzzle;
            board.ClearLines();
            TLevel hardest = lvEasy;
            int steps = 0;
            for (TNextStep next = NextStep(board, rdDeep); next.Step; next = NextStep(board, rdDeep)) {
                ASSERT_FALSE(next.Conflict);
                const TStep &step = *next.Step;
                ASSERT_EQ(board.Cell(step.Row, step.Col).GetSide(step.Side), lsUnknown);
                ASSERT_EQ(LoopHas(puzzle, step), step.State == lsLine) << ReasonSentence(step);
                ExpectJustified(board, step);
                hardest = std::max(hardest, LevelOf(step.Reason));
                ApplyStep(board, step);
                ++steps;
            }
            EXPECT_TRUE(board.IsSolved(false));
            EXPECT_EQ(steps, 2 * size * size - 2 * size); // every inner side, one by one
            if (report.Level <= lvHard) {
                EXPECT_EQ(hardest, report.Level);
            }
        }
}

TEST(Reasoning, ShallowDepthsStopWhereTheirRulesEnd)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 6, 6, {"----1-", "--1---", "-1----", "----2-", "-2--1-", "--1-1-"}); // hard
    for (TReasoningDepth depth : {rdRings, rdTrials}) {
        TPuzzle board = puzzle;
        TNextStep next = NextStep(board, depth);
        for (; next.Step; next = NextStep(board, depth)) {
            EXPECT_LT(LevelOf(next.Step->Reason), depth == rdRings ? lvMedium : lvHard);
            ApplyStep(board, *next.Step);
        }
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
    MakeBoard(board, 2, 2);
    const TNextStep first = NextStep(board, rdRings);
    ASSERT_TRUE(first.Step);
    EXPECT_EQ(ReasonSentence(*first.Step), "A cell needs exactly two lines: row 1, column 1 has only two sides "
                                           "left open, so the side below carries the loop.");

    // A white circle in row 1, column 2 of a 4 x 6 board meets the top rim:
    // the loop runs across it.
    MakeBoard(board, 4, 6, {"--2---"});
    board.SetEdge(0, 0, sdRight, lsLine);
    board.SetEdge(0, 0, sdBottom, lsLine);
    board.SetEdge(1, 0, sdRight, lsNone);
    board.SetEdge(1, 0, sdBottom, lsLine);
    TNextStep next = NextStep(board, rdRings);
    while (next.Step && next.Step->Reason != rnWhiteStraight) {
        ApplyStep(board, *next.Step);
        next = NextStep(board, rdRings);
    }
    ASSERT_TRUE(next.Step);
    EXPECT_EQ(ReasonSentence(*next.Step), "A white circle runs straight: the loop cannot pass the white circle at "
                                          "row 1, column 3 that way, so it runs straight through it from left "
                                          "to right.");
    const TStep deep{2, 3, sdRight, lsLine, rnDeepTrial, 2, 3, TConflict{cfBlackStraight, 4, 0}};
    EXPECT_EQ(ReasonSentence(deep), "Trying the other value leads to a contradiction: without a line right of "
                                    "row 3, column 4, the loop has to run straight through the black circle at "
                                    "row 5, column 1; so the line is needed.");
}

} // namespace
