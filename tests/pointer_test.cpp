#include "support/board_fixtures.h"
#include "support/puzzle_access.h"

#include <gtest/gtest.h>

namespace {

// A 5 x 6 board at scale 2 (cells 20 pixels) with its corner at (100, 50).
struct PointerTest : ::testing::Test {
    TPuzzle puzzle;
    static constexpr int s = 20;

    void SetUp() override
    {
        puzzle.SetScale(2);
        puzzle.SetOrigin(100, 50);
        MakeBoard(puzzle, 5, 6);
    }
    int CentreX(int col) const { return 100 + s * col + s / 2; }
    int CentreY(int row) const { return 50 + s * row + s / 2; }
    void Drag(int r0, int c0, int r1, int c1, TMouseButton button = mbLeft)
    {
        puzzle.PointerDown(CentreX(c0), CentreY(r0), button);
        puzzle.PointerMove(CentreX(c1), CentreY(r1));
        puzzle.PointerUp();
    }
    void ExpectDrag(int startRow, int startCol, int endRow, int endCol) const
    {
        const TModelAccess::TDrag drag = TModelAccess::Drag(puzzle);
        EXPECT_EQ(drag.StartRow, startRow);
        EXPECT_EQ(drag.StartCol, startCol);
        EXPECT_EQ(drag.EndRow, endRow);
        EXPECT_EQ(drag.EndCol, endCol);
    }
};

TEST_F(PointerTest, DragDrawsRunThenErasesIt)
{
    const std::string empty = SidesPicture(puzzle);
    TPuzzle expected;
    MakeBoard(expected, 5, 6);
    DrawPath(expected, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}, false);

    Drag(2, 1, 2, 4);
    EXPECT_EQ(SidesPicture(puzzle), SidesPicture(expected));
    ExpectDrag(-1, -1, -1, -1);

    Drag(2, 4, 2, 1); // the same run from the other end erases it
    EXPECT_EQ(SidesPicture(puzzle), empty);
}

TEST_F(PointerTest, OneLineInTheRunErasesTheWholeRun)
{
    puzzle.SetEdge(2, 2, sdRight, lsLine);
    Drag(2, 1, 2, 4);
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(puzzle.Cell(2, c).GetSide(sdRight), lsUnknown) << c;
        EXPECT_EQ(puzzle.Cell(2, c + 1).GetSide(sdLeft), lsUnknown) << c;
    }
}

TEST_F(PointerTest, RunOfDecidedEmptySidesBecomesLineUpwards)
{
    for (int r = 1; r <= 3; ++r)
        puzzle.SetEdge(r, 5, sdTop, lsNone);
    Drag(3, 5, 0, 5, mbRight); // any button draws
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(puzzle.Cell(r, 5).GetSide(sdTop), lsLine) << r;
        EXPECT_EQ(puzzle.Cell(r - 1, 5).GetSide(sdBottom), lsLine) << r;
    }
}

TEST_F(PointerTest, MoveOutOfLineKeepsTheLastEndInLine)
{
    puzzle.PointerDown(CentreX(1), CentreY(2), mbLeft);
    ExpectDrag(2, 1, 2, 1);
    puzzle.PointerMove(CentreX(3), CentreY(2));
    puzzle.PointerMove(CentreX(4), CentreY(4)); // diagonal: ignored
    ExpectDrag(2, 1, 2, 3);
    puzzle.PointerMove(CentreX(1), CentreY(0)); // into the start's column
    ExpectDrag(2, 1, 0, 1);
    puzzle.PointerMove(-5, -5); // off the board
    ExpectDrag(2, 1, 0, 1);
}

TEST_F(PointerTest, ReleaseOnTheStartCellChangesNothing)
{
    const std::string before = SidesPicture(puzzle);
    puzzle.PointerDown(CentreX(2), CentreY(2), mbLeft);
    EXPECT_TRUE(puzzle.PointerUp());
    EXPECT_EQ(SidesPicture(puzzle), before);
    ExpectDrag(-1, -1, -1, -1);
}

TEST_F(PointerTest, GridLinePixelsBelongToDifferentCellsByMode)
{
    // x = Left + 2s lies between columns 1 and 2; y = Top + s between rows 0 and 1.
    const int x = 100 + 2 * s, y = 50 + s;
    puzzle.PointerDown(x, y, mbLeft);
    ExpectDrag(0, 1, 0, 1);
    puzzle.PointerUp();

    puzzle.SetMode(pmEdit);
    puzzle.PointerDown(x, y, mbLeft);
    EXPECT_EQ(puzzle.Cell(1, 2).GetCircle(), ckWhite);
    EXPECT_EQ(puzzle.Cell(0, 1).GetCircle(), ckNone);
}

TEST_F(PointerTest, BoardEdgesOutsideEveryCell)
{
    // Play: the board's own left and top pixel lines start no drag.
    puzzle.PointerDown(100, CentreY(1), mbLeft);
    puzzle.PointerDown(CentreX(1), 50, mbLeft);
    ExpectDrag(-1, -1, -1, -1);

    // Edit: the pixel lines just past the last column and row are ignored.
    puzzle.SetMode(pmEdit);
    puzzle.PointerDown(100 + 6 * s, CentreY(1), mbLeft);
    puzzle.PointerDown(CentreX(1), 50 + 5 * s, mbRight);
    puzzle.PointerDown(100 + 6 * s, 50 + 5 * s, mbLeft);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(puzzle.Cell(r, c).GetCircle(), ckNone) << r << "," << c;
}

TEST_F(PointerTest, EditPressesPlaceAndRemoveCirclesByButton)
{
    puzzle.SetMode(pmEdit);
    struct Case { TMouseButton button; TCircleKind before, after; };
    const Case cases[] = {
        {mbLeft, ckNone, ckWhite}, {mbRight, ckNone, ckBlack}, {mbMiddle, ckNone, ckNone},
        {mbLeft, ckBlack, ckNone}, {mbRight, ckWhite, ckNone}, {mbMiddle, ckBlack, ckNone},
    };
    for (const Case &c : cases) {
        puzzle.Cell(3, 3).SetCircle(c.before);
        puzzle.PointerDown(CentreX(3), CentreY(3), c.button);
        EXPECT_EQ(puzzle.Cell(3, 3).GetCircle(), c.after) << c.button << " on " << c.before;
    }
    ExpectDrag(-1, -1, -1, -1);
}

TEST_F(PointerTest, SecondPressDropsTheRecordedDrag)
{
    puzzle.PointerDown(CentreX(0), CentreY(0), mbLeft);
    puzzle.PointerMove(CentreX(4), CentreY(0));
    puzzle.PointerDown(CentreX(2), CentreY(3), mbRight);
    ExpectDrag(3, 2, 3, 2);
    puzzle.PointerMove(CentreX(2), CentreY(1));
    puzzle.PointerUp();
    EXPECT_EQ(puzzle.Cell(0, 0).GetSide(sdRight), lsUnknown); // first drag never committed
    EXPECT_EQ(puzzle.Cell(1, 2).GetSide(sdBottom), lsLine);
    EXPECT_EQ(puzzle.Cell(2, 2).GetSide(sdBottom), lsLine);
}

TEST_F(PointerTest, ReleaseRunsTheRuleCheck)
{
    puzzle.Cell(2, 2).SetCircle(ckBlack);
    puzzle.PointerDown(CentreX(1), CentreY(2), mbLeft);
    puzzle.PointerMove(CentreX(3), CentreY(2));
    EXPECT_FALSE(puzzle.PointerUp());
    EXPECT_EQ(puzzle.Cell(2, 2).GetColor(), kErrorColor);
}

} // namespace
