/*
 * Checks the commands that build and thin a puzzle: putting in the circles that a drawn loop
 * implies, solving from circles, and removing circles while the loop can still be found. The tests
 * call the form's handlers directly on boards prepared in the model. Filling needs a path drawn
 * first, whereas the checks that a board can be solved start without lines, so that a finished
 * loop is the solver's work and not the drawing's.
 */
#include "support/window_fixture.h"

namespace {

class AuthoringTest : public WindowTest {
protected:
    // A filled 6 x 6 puzzle made from the serpentine loop, lines cleared.
    void FilledSixBySix()
    {
        MakeBoard(Puzzle, 6, 6);
        DrawPath(Puzzle, SerpentineLoop(6, 6), true);
        Form.FillClick();
        Puzzle.ClearLines();
    }
    bool SolverCompletesLoop(bool deep = false)
    {
        Puzzle.ClearLines();
        if (deep)
            Puzzle.DeepSolve();
        else
            Puzzle.Solve(false);
        return Puzzle.IsSolved(false);
    }
};

} // namespace

TEST_F(AuthoringTest, FillPutsTheLoopsCirclesOnTheBoardAndShowsThem)
{
    MakeBoard(Puzzle, 4, 4);
    DrawPath(Puzzle, SerpentineLoop(4, 4), true);
    Form.FillClick();
    // Filling gives every cell of the 4 x 4 loop a circle, 16 in all; the removal commands thin
    // them out later.
    EXPECT_EQ(Puzzle.CircleCount(), 16);
    EXPECT_EQ(Puzzle.Cell(0, 0).GetCircle(), ckBlack);
    EXPECT_EQ(Puzzle.Cell(0, 1).GetCircle(), ckWhite);
    EXPECT_EQ(PixelAt(Centre(0, 1) + QPoint(0, -6)), clWhite); // drawn by the refresh
    EXPECT_EQ(Status(0), "4x4");
}

TEST_F(AuthoringTest, SolveReportsOnlyAContradiction)
{
    MakeBoard(Puzzle, 4, 4, {"2"}); // a white circle cannot sit in a corner
    Form.SolveClick();
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{"Нет решения!"});
    EXPECT_EQ(Puzzle.Cell(0, 0).GetColor(), kErrorColor); // the partial deduction is shown
    EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdTop), lsNone);

    Dialogs.Messages.clear();
    MakeBoard(Puzzle, 4, 4); // many loops: sides stay undecided, no message
    Form.SolveClick();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_FALSE(Puzzle.IsClosedLoop());

    // A 2 x 2 board has a single loop, the rim, so solving completes it even without circles. It
    // must not change whether the puzzle counts as having a stored solution.
    MakeBoard(Puzzle, 2, 2);
    const bool hadSolution = Puzzle.GetHasSolution();
    Form.SolveClick();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(Puzzle.IsSolved(false));
    EXPECT_EQ(Puzzle.GetHasSolution(), hadSolution);
}

TEST_F(AuthoringTest, DeepSolveShowsNoMessageAndLeavesFinalTints)
{
    MakeBoard(Puzzle, 4, 4, {"2"});
    Form.Solve2Click();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Puzzle.Cell(0, 0).GetColor(), kErrorColor);

    FilledSixBySix();
    Form.Solve2Click();
    EXPECT_TRUE(Puzzle.IsSolved(false));
}

TEST_F(AuthoringTest, RemovalHandlersThinCirclesAndKeepTheLoopUnique)
{
    // Deep selects the solver that judges the result: circles left by the deep removal are checked
    // with DeepSolve, the others with the plain Solve.
    struct Case { void (TMainForm::*Handler)(); const char *Name; bool Deep; };
    const Case cases[] = {{&TMainForm::MaxDeleteClick, "plain", false},
                          {&TMainForm::MaxDelete2Click, "half turn", false},
                          {&TMainForm::MaxDelete41Click, "quarter turn", false},
                          {&TMainForm::MaxDeleteFirst1Click, "deep", true}};
    for (const Case &c : cases) {
        // Seeding again for each case gives every handler the same start, whatever ran before it.
        Ui.SetRemovalSeed(7);
        FilledSixBySix();
        (Form.*c.Handler)();
        EXPECT_LT(Puzzle.CircleCount(), 36) << c.Name;
        for (int r = 0; r < 6; ++r)
            for (int col = 0; col < 6; ++col)
                for (TSide side : kWalkOrder)
                    ASSERT_EQ(Puzzle.Cell(r, col).GetSide(side), lsUnknown) << c.Name;
        EXPECT_TRUE(SolverCompletesLoop(c.Deep)) << c.Name;
    }
}

TEST_F(AuthoringTest, QuarterTurnRemovalEndsOnABoardThatIsNotSquare)
{
    Ui.SetRemovalSeed(3);
    MakeBoard(Puzzle, 4, 6);
    DrawPath(Puzzle, SerpentineLoop(4, 6), true);
    Form.FillClick();
    // A quarter turn maps a 4 x 6 board onto a 6 x 4 one, so some cells have no partner on the
    // board. The handler must still finish and remove at least one of the 24 circles.
    Form.MaxDelete41Click();
    EXPECT_LT(Puzzle.CircleCount(), 24);
    EXPECT_TRUE(SolverCompletesLoop());
}
