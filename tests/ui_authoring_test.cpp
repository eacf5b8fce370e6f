#include "generator/random.h"
#include "support/window_fixture.h"

namespace {

class AuthoringTest : public WindowTest {
protected:
    void TearDown() override { FixRandomSeed(std::nullopt); }

    // A filled 6 x 6 puzzle made from the serpentine loop, lines cleared.
    void FilledSixBySix()
    {
        MakeBoard(puzzle, 6, 6);
        DrawPath(puzzle, SerpentineLoop(6, 6), true);
        form.FillClick();
        puzzle.ClearLines();
    }
    bool SolverCompletesLoop(bool deep = false)
    {
        puzzle.ClearLines();
        if (deep)
            puzzle.DeepSolve();
        else
            puzzle.Solve(false);
        return puzzle.IsSolved(false);
    }
};

} // namespace

TEST_F(AuthoringTest, FillPutsTheLoopsCirclesOnTheBoardAndShowsThem)
{
    MakeBoard(puzzle, 4, 4);
    DrawPath(puzzle, SerpentineLoop(4, 4), true);
    form.FillClick();
    EXPECT_EQ(puzzle.CircleCount(), 16);
    EXPECT_EQ(puzzle.Cell(0, 0).GetCircle(), ckBlack);
    EXPECT_EQ(puzzle.Cell(0, 1).GetCircle(), ckWhite);
    EXPECT_EQ(PixelAt(Centre(0, 1) + QPoint(0, -6)), clWhite); // drawn by the refresh
    EXPECT_EQ(Status(0), "4x4");
}

TEST_F(AuthoringTest, SolveReportsOnlyAContradiction)
{
    MakeBoard(puzzle, 4, 4, {"2"}); // a white circle cannot sit in a corner
    form.SolveClick();
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>{"Нет решения!"});
    EXPECT_EQ(puzzle.Cell(0, 0).GetColor(), kErrorColor); // the partial deduction is shown
    EXPECT_EQ(puzzle.Cell(0, 0).GetSide(sdTop), lsNone);

    dialogs.Messages.clear();
    MakeBoard(puzzle, 4, 4); // many loops: sides stay undecided, no message
    form.SolveClick();
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_FALSE(puzzle.IsClosedLoop());

    MakeBoard(puzzle, 2, 2);
    const bool hadSolution = puzzle.GetHasSolution();
    form.SolveClick();
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(puzzle.IsSolved(false));
    EXPECT_EQ(puzzle.GetHasSolution(), hadSolution);
}

TEST_F(AuthoringTest, DeepSolveShowsNoMessageAndLeavesFinalTints)
{
    MakeBoard(puzzle, 4, 4, {"2"});
    form.Solve2Click();
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(puzzle.Cell(0, 0).GetColor(), kErrorColor);

    FilledSixBySix();
    form.Solve2Click();
    EXPECT_TRUE(puzzle.IsSolved(false));
}

TEST_F(AuthoringTest, RemovalHandlersThinCirclesAndKeepTheLoopUnique)
{
    struct Case { void (TMainForm::*handler)(); const char *name; bool deep; };
    const Case cases[] = {{&TMainForm::MaxDeleteClick, "plain", false},
                          {&TMainForm::MaxDelete2Click, "half turn", false},
                          {&TMainForm::MaxDelete41Click, "quarter turn", false},
                          {&TMainForm::MaxDeleteFirst1Click, "deep", true}};
    for (const Case &c : cases) {
        FixRandomSeed(7);
        FilledSixBySix();
        (form.*c.handler)();
        EXPECT_LT(puzzle.CircleCount(), 36) << c.name;
        for (int r = 0; r < 6; ++r)
            for (int col = 0; col < 6; ++col)
                for (TSide side : kWalkOrder)
                    ASSERT_EQ(puzzle.Cell(r, col).GetSide(side), lsUnknown) << c.name;
        EXPECT_TRUE(SolverCompletesLoop(c.deep)) << c.name;
    }
}

TEST_F(AuthoringTest, QuarterTurnRemovalEndsOnABoardThatIsNotSquare)
{
    FixRandomSeed(3);
    MakeBoard(puzzle, 4, 6);
    DrawPath(puzzle, SerpentineLoop(4, 6), true);
    form.FillClick();
    form.MaxDelete41Click();
    EXPECT_LT(puzzle.CircleCount(), 24);
    EXPECT_TRUE(SolverCompletesLoop());
}
