/*
 * Tests the solver from its smallest part upwards: closing the rim, one propagation, the search
 * for short rings, trying lines on undecided sides, the whole solve, and the deep solve that adds
 * trials on top. Most cases prepare a few sides, make one call, and compare its result and the
 * sides it leaves. A true result from a solve means that no contradiction was found, not that the
 * board is finished. Copies taken before a call serve as the reference for what it may change.
 */
#include "generator/random_loop.h"
#include "support/board_fixtures.h"
#include "support/puzzle_access.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

struct SideCheck {
    int Row;
    int Col;
    TSide Side;
    TLineState State;
};

// Reads the copy held by the named cell only. To check that both cells of an edge agree, a table
// has to list both.
void ExpectSides(const TPuzzle &puzzle, const std::vector<SideCheck> &checks)
{
    for (const SideCheck &check : checks)
        EXPECT_EQ(puzzle.Cell(check.Row, check.Col).GetSide(check.Side), check.State)
            << "cell (" << check.Row << ", " << check.Col << ") side " << check.Side;
}

// Sets the given sides of one cell (both copies of inner edges).
std::function<void(TPuzzle &)> Sides(int row, int col, std::vector<TSide> sides, TLineState state)
{
    // Captures by value, because the returned function is kept in case tables long after the
    // arguments are gone.
    return [=](TPuzzle &puzzle) {
        for (TSide side : sides)
            puzzle.SetEdge(row, col, side, state);
    };
}

// Collects the stored cell colours, which the picture of the sides doesn't cover.
std::vector<std::vector<TColor>> Tints(const TPuzzle &puzzle)
{
    std::vector<std::vector<TColor>> tints(puzzle.GetRows());
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            tints[r].push_back(puzzle.Cell(r, c).GetColor());
    return tints;
}

// Relies on SidesPicture writing each side as the digit of its enumerator.
bool AnySide(const TPuzzle &puzzle, TLineState state)
{
    return SidesPicture(puzzle).find(static_cast<char>('0' + state)) != std::string::npos;
}

} // namespace

struct PropagationCase {
    const char *Name;
    int Rows;
    int Cols;
    std::vector<std::string> Circles;
    // Closes the rim after Setup has run. When false, the outer sides stay undecided, which some
    // rules treat differently.
    bool BorderFirst;
    std::function<void(TPuzzle &)> Setup;
    // What Propagate returns: 0 for a contradiction, 1 when nothing changed, 2 when it decided
    // something.
    int Result;
    std::vector<SideCheck> Checks;
};

TEST(Propagate, LocalRulesInSweepOrder)
{
    // In the fourth case the corner (0, 0) has only two open sides and draws both, so the circle
    // beside it already has its left line when its turn comes, and its right side stays open. In
    // the fifth a white circle ends up turning and the result is still 2: propagation doesn't
    // report that fault. In the last, two closed sides would force a line on the rim, which is a
    // contradiction.
    const std::vector<PropagationCase> cases = {
        {"white on the top rim runs across", 4, 6, {"--2---"}, true, nullptr, 2,
         {{0, 2, sdLeft, lsLine}, {0, 2, sdRight, lsLine}, {0, 1, sdRight, lsLine}, {0, 3, sdLeft, lsLine},
          {0, 1, sdBottom, lsNone}, {1, 1, sdTop, lsNone}}},
        {"white on the left rim runs down", 6, 4, {"", "", "2---"}, true, nullptr, 2,
         {{2, 0, sdTop, lsLine}, {2, 0, sdBottom, lsLine}}},
        {"black on the top rim goes down", 4, 6, {"--1---"}, true, nullptr, 2,
         {{0, 2, sdBottom, lsLine}, {1, 2, sdTop, lsLine}}},
        {"corner visited first leaves the white circle a line", 4, 6, {"-2----"}, true, nullptr, 2,
         {{0, 1, sdLeft, lsLine}, {0, 1, sdRight, lsUnknown}, {0, 1, sdBottom, lsUnknown}}},
        {"white in a corner turns without contradiction", 4, 4, {"2---"}, true, nullptr, 2,
         {{0, 0, sdRight, lsLine}, {0, 0, sdBottom, lsLine}}},
        {"three blocked sides", 3, 3, {}, false, Sides(1, 1, {sdTop, sdLeft, sdRight}, lsNone), 0, {}},
        {"three lines", 3, 3, {}, false, Sides(1, 1, {sdTop, sdLeft, sdRight}, lsLine), 0, {}},
        {"black whose opposite side is outer", 4, 4, {"", "", "", "-1--"}, false,
         Sides(3, 1, {sdTop}, lsNone), 0, {}},
        {"two lines leave an undecided outer side alone", 3, 3, {}, false,
         Sides(0, 1, {sdLeft, sdRight}, lsLine), 2,
         {{0, 1, sdTop, lsUnknown}, {0, 1, sdBottom, lsNone}, {1, 1, sdTop, lsNone}}},
        {"two blocked with an undecided outer side", 3, 3, {}, false,
         Sides(0, 1, {sdLeft, sdBottom}, lsNone), 0, {}},
    };
    for (const PropagationCase &test : cases) {
        SCOPED_TRACE(test.Name);
        TPuzzle puzzle;
        MakeBoard(puzzle, test.Rows, test.Cols, test.Circles);
        if (test.Setup)
            test.Setup(puzzle);
        if (test.BorderFirst)
            puzzle.BlockBorder();
        EXPECT_EQ(puzzle.Propagate(), test.Result);
        ExpectSides(puzzle, test.Checks);
        // After a contradiction the sides are left as they were when it was met, so a second call
        // is made only on sound results.
        if (test.Result != 0) {
            EXPECT_EQ(puzzle.Propagate(), 1) << "a second call must find nothing more";
        }
    }
}

TEST(Propagate, TwoByTwoRingIsDrawnInOneSweep)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 2);
    // Closing the rim leaves each of the four corner cells exactly two open sides, and that is
    // what forces the whole ring.
    puzzle.BlockBorder();
    EXPECT_EQ(puzzle.Propagate(), 2);
    EXPECT_TRUE(puzzle.IsClosedLoop());
    EXPECT_EQ(puzzle.Propagate(), 1);
}

TEST(BlockBorder, OverwritesOuterLinesOnly)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 3, 4);
    // Writes a line on every side of every cell. Both copies of the inner edges then agree, and
    // any change there would be visible.
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            for (TSide side : kWalkOrder)
                puzzle.Cell(r, c).SetSide(side, lsLine);
    puzzle.BlockBorder();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            for (TSide side : kWalkOrder) {
                const int nr = r + RowStep(side), nc = c + ColStep(side);
                const bool outer = nr < 0 || nr >= 3 || nc < 0 || nc >= 4;
                EXPECT_EQ(puzzle.Cell(r, c).GetSide(side), outer ? lsNone : lsLine);
            }
}

struct ShortLoopCase {
    const char *Name;
    std::vector<std::pair<CellPath, bool>> Paths; // path, closed
    bool Expected;
};

TEST(HasNoShortLoop, FindsRingsThatLeaveCellsOut)
{
    // Keeps 13 of the 16 cells of the full loop, an open chain that closes nothing.
    CellPath snake = SerpentineLoop(4, 4);
    snake.resize(13);
    CellPath lower = RimLoop(2, 4);
    // Moves the ring from rows 0 and 1 down to rows 2 and 3. Together the two rings cover the
    // grid, yet each one leaves cells out.
    for (auto &cell : lower)
        cell.first += 2;
    const std::vector<ShortLoopCase> cases = {
        {"no lines", {}, true},
        {"complete loop", {{SerpentineLoop(4, 4), true}}, true},
        {"ring in the top-left corner", {{RimLoop(2, 2), true}}, false},
        {"ring in the bottom-right corner", {{{{2, 2}, {2, 3}, {3, 3}, {3, 2}}, true}}, false},
        {"long chain open at both ends", {{snake, false}}, true},
        {"two rings covering the grid", {{RimLoop(2, 4), true}, {lower, true}}, false},
    };
    for (const ShortLoopCase &test : cases) {
        SCOPED_TRACE(test.Name);
        TPuzzle puzzle;
        MakeBoard(puzzle, 4, 4);
        for (const auto &[path, closed] : test.Paths)
            DrawPath(puzzle, path, closed);
        // The search has to be a pure question, so the sides are compared before and after it.
        const std::string before = SidesPicture(puzzle);
        EXPECT_EQ(puzzle.HasNoShortLoop(), test.Expected);
        EXPECT_EQ(SidesPicture(puzzle), before);
    }
}

TEST(TryLines, LineThatBreaksARuleBecomesNone)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 3, 3, {"", "-2-"});
    // With a line on its left, the white circle has to run on to the right. A line at its top or
    // bottom would make it turn, so trying one fails and both sides close.
    puzzle.SetEdge(1, 1, sdLeft, lsLine);
    puzzle.BlockBorder();
    EXPECT_TRUE(puzzle.TryLines(false));
    ExpectSides(puzzle, {{1, 1, sdTop, lsNone}, {0, 1, sdBottom, lsNone}, {1, 1, sdBottom, lsNone}});
}

TEST(TryLines, NoneIsNotTestedAfterALineFails)
{
    // On a board that already breaks a rule both values fail; only the
    // line is tested, so every undecided side ends as no line.
    TPuzzle puzzle;
    MakeBoard(puzzle, 3, 3);
    Sides(1, 1, {sdTop, sdLeft, sdRight}, lsLine)(puzzle);
    puzzle.BlockBorder();
    EXPECT_TRUE(puzzle.TryLines(false));
    EXPECT_FALSE(AnySide(puzzle, lsUnknown));
    ExpectSides(puzzle, {{1, 1, sdBottom, lsNone}, {2, 1, sdTop, lsNone}, {0, 0, sdRight, lsNone}});
}

TEST(TryLines, SideWhereBothValuesPassStaysUndecided)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 4);
    puzzle.BlockBorder();
    const std::string before = SidesPicture(puzzle);
    // False means that no side was decided. The unchanged picture shows that each trial was taken
    // back.
    EXPECT_FALSE(puzzle.TryLines(false));
    EXPECT_EQ(SidesPicture(puzzle), before);
}

TEST(Solve, ContradictionInFirstPropagationStopsBeforeTrials)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 4);
    Sides(1, 1, {sdTop, sdLeft, sdRight}, lsLine)(puzzle);
    EXPECT_FALSE(puzzle.Solve(false));
    // The rim is closed before the first propagation, so its sides are empty even though the call
    // fails.
    for (int i = 0; i < 4; ++i)
        ExpectSides(puzzle, {{0, i, sdTop, lsNone}, {3, i, sdBottom, lsNone}, {i, 0, sdLeft, lsNone},
                             {i, 3, sdRight, lsNone}});
    // This corner has two closed sides and would be drawn if the sweep got that far. That it is
    // still open shows the solve stopped at the contradiction.
    ExpectSides(puzzle, {{3, 3, sdTop, lsUnknown}, {3, 3, sdLeft, lsUnknown}});
}

TEST(Solve, ShortRingFails)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 4);
    DrawPath(puzzle, RimLoop(2, 2), true);
    EXPECT_FALSE(puzzle.Solve(false));
    // The failing call leaves the ring it was given on the board.
    ExpectSides(puzzle, {{0, 0, sdRight, lsLine}, {1, 1, sdTop, lsLine}});
}

TEST(Solve, CompleteLoopKeepsItsLinesAndBlocksTheRest)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 6);
    DrawPath(puzzle, SerpentineLoop(4, 6), true);
    std::string expected = SidesPicture(puzzle);
    // In the picture 1 is an undecided side and 0 an empty one, so this turns each side without a
    // line into an empty one.
    for (char &ch : expected)
        if (ch == '1')
            ch = '0';
    EXPECT_TRUE(puzzle.Solve(false));
    EXPECT_EQ(SidesPicture(puzzle), expected);
}

TEST(Solve, TwoByTwoWithoutCircles)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 2);
    EXPECT_TRUE(puzzle.Solve(true));
    EXPECT_TRUE(puzzle.IsSolved(false));
}

TEST(Solve, RedrawDoesNotChangeTheSidesDecided)
{
    // Random circles on small boards: solved, open and contradictory ones.
    std::mt19937 random(7);
    // Indexed by the result: slot 0 counts contradictions, slot 1 the boards on which none was
    // found.
    int outcomes[2] = {0, 0};
    for (int board = 0; board < 40; ++board) {
        TPuzzle quiet, shown;
        MakeBoard(quiet, 5, 6);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c)
                quiet.Cell(r, c).SetCircle(static_cast<TCircleKind>(random() % 6 < 2 ? 1 + random() % 2 : 0));
        // Copied before either board is solved, so both start from the same circles.
        shown = quiet;
        const bool quietResult = quiet.Solve(false);
        EXPECT_EQ(shown.Solve(true), quietResult);
        EXPECT_EQ(SidesPicture(shown), SidesPicture(quiet));
        ++outcomes[quietResult];
    }
    // Both outcomes have to occur, or the comparison would cover only one path through the solver.
    EXPECT_GT(outcomes[0], 0);
    EXPECT_GT(outcomes[1], 0);
}

TEST(DeepSolve, PuzzleThatSolveCompletesNeedsNoTrial)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 6, 6);
    ASSERT_TRUE(DrawRandomLoop(puzzle, 3));
    // The circles are derived from the drawn loop, so this has to come before the lines are
    // cleared.
    puzzle.FillCircles();
    puzzle.ClearLines();
    // A marker in the saved progress. Any trial would overwrite it, so finding it unchanged
    // afterwards proves that none was started.
    TModelAccess::Progress(puzzle)[2][3] = 7; // a snapshot the user took
    const TIntGrid snapshot = puzzle.GetProgress();
    EXPECT_TRUE(puzzle.DeepSolve());
    EXPECT_TRUE(puzzle.IsSolved(false));
    EXPECT_EQ(puzzle.GetProgress(), snapshot);
}

TEST(DeepSolve, FirstSolveContradictionReturnsAtOnce)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 4);
    Sides(1, 1, {sdTop, sdLeft, sdRight}, lsLine)(puzzle);
    TModelAccess::Progress(puzzle)[2][3] = 7;
    const TIntGrid snapshot = puzzle.GetProgress();
    // The same marker shows that the contradiction ends the call before a trial has saved the
    // board.
    EXPECT_FALSE(puzzle.DeepSolve());
    EXPECT_EQ(puzzle.GetProgress(), snapshot);
}

TEST(DeepSolve, UndecidedTrialsLeaveTheBoardExactlyAsSolveLeftIt)
{
    // Without circles every edge of the 4 x 4 middle fits some loop, so
    // every trial comes back undecided.
    TPuzzle plain;
    MakeBoard(plain, 4, 4);
    TPuzzle deep = plain;
    // Solves with redraw, so that the tints can be compared with those of the deep solve too. It
    // returns true although sides stay open.
    ASSERT_TRUE(plain.Solve(true));
    ASSERT_TRUE(AnySide(plain, lsUnknown));
    // Each trial starts from the solved position and returns to it, so the last snapshot has to
    // equal one taken here.
    plain.SaveProgress();

    EXPECT_TRUE(deep.DeepSolve());
    EXPECT_EQ(SidesPicture(deep), SidesPicture(plain));
    EXPECT_EQ(Tints(deep), Tints(plain));
    // The snapshot is the one taken before the last trial.
    EXPECT_EQ(deep.GetProgress(), plain.GetProgress());
}

TEST(DeepSolve, LineTrialFailureDecidesNoneWithoutTryingNone)
{
    // A puzzle without solution that the plain solver does not see through.
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 4, {"----", "-12-", "-2--", "----"});
    TPuzzle solved = puzzle;
    ASSERT_TRUE(solved.Solve(true));
    int row = 0, col = 0;
    TSide side = sdTop;
    // Finds the first undecided inner edge, row by row and top before left. The lambda lets one
    // return leave all three loops with row, col and side still set. If nothing is found, row ends
    // at 4 and the assertion below stops the test.
    [&] {
        for (row = 0; row < 4; ++row)
            for (col = 0; col < 4; ++col)
                for (TSide s : {sdTop, sdLeft})
                    if ((s == sdTop ? row : col) >= 1 && solved.Cell(row, col).GetSide(s) == lsUnknown) {
                        side = s;
                        return;
                    }
    }();
    ASSERT_LT(row, 4);
    // Both values of the first undecided edge fail.
    for (TLineState state : {lsLine, lsNone}) {
        TPuzzle trial = solved;
        trial.SetEdge(row, col, side, state);
        ASSERT_FALSE(trial.Solve(false));
    }

    EXPECT_FALSE(puzzle.DeepSolve());
    // The line is tried first and fails, which settles the edge as empty at once. The puzzle then
    // fails from that value, and the side keeps it.
    EXPECT_EQ(puzzle.Cell(row, col).GetSide(side), lsNone);
}

TEST(DeepSolve, SolvesWhatSolveLeavesOpen)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 4, {"----", "--2-", "--2-", "----"});
    TPuzzle plain = puzzle;
    plain.Solve(false);
    // Makes sure that the plain solver gets stuck here, since otherwise the deep solve would pass
    // without a trial.
    ASSERT_FALSE(plain.IsSolved(false));
    EXPECT_TRUE(puzzle.DeepSolve());
    EXPECT_TRUE(puzzle.IsSolved(false));
}
