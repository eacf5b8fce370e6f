/*
 * Presses, moves and releases a simulated mouse at pixel positions on one small board and checks
 * what the puzzle makes of them. Presses, moves and the release have to come in that order: the
 * press records a start cell, moves shift the end cell, and the release turns the run between them
 * into changed sides and drops the record. In edit mode a press acts at once on a circle and
 * records no drag. The fixture computes pixels from cell indices, and a separate helper repeats
 * the same gesture with the release that puts crosses.
 */
#include "support/board_fixtures.h"
#include "support/puzzle_access.h"

#include <gtest/gtest.h>

namespace {

// A 5 x 6 board at scale 2 (cells 20 pixels) with its corner at (100, 50).
struct PointerTest : ::testing::Test {
    TPuzzle Puzzle;
    // Has to agree with the scale and origin given in SetUp, since the centre helpers compute
    // pixels from it without asking the puzzle.
    static constexpr int S = 20;

    void SetUp() override
    {
        Puzzle.SetScale(2);
        Puzzle.SetOrigin(100, 50);
        MakeBoard(Puzzle, 5, 6);
    }
    // Column 4 gives 100 + 80 + 10 = 190. Centres stay clear of the grid lines, where the cell
    // that is hit depends on the mode.
    int CentreX(int col) const { return 100 + S * col + S / 2; }
    int CentreY(int row) const { return 50 + S * row + S / 2; }
    void Drag(int r0, int c0, int r1, int c1, TMouseButton button = mbLeft)
    {
        Puzzle.PointerDown(CentreX(c0), CentreY(r0), button);
        Puzzle.PointerMove(CentreX(c1), CentreY(r1));
        Puzzle.PointerUp();
    }
    // Four times -1 stands for no recorded drag, which is what a finished release has to leave
    // behind.
    void ExpectDrag(int startRow, int startCol, int endRow, int endCol) const
    {
        const TModelAccess::TDrag drag = TModelAccess::Drag(Puzzle);
        EXPECT_EQ(drag.StartRow, startRow);
        EXPECT_EQ(drag.StartCol, startCol);
        EXPECT_EQ(drag.EndRow, endRow);
        EXPECT_EQ(drag.EndCol, endCol);
    }
};

TEST_F(PointerTest, DragDrawsRunThenErasesIt)
{
    const std::string empty = SidesPicture(Puzzle);
    TPuzzle expected;
    MakeBoard(expected, 5, 6);
    DrawPath(expected, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}, false);

    Drag(2, 1, 2, 4);
    EXPECT_EQ(SidesPicture(Puzzle), SidesPicture(expected));
    ExpectDrag(-1, -1, -1, -1);

    Drag(2, 4, 2, 1); // the same run from the other end erases it
    EXPECT_EQ(SidesPicture(Puzzle), empty);
}

TEST_F(PointerTest, OneLineInTheRunErasesTheWholeRun)
{
    // Only the middle one of the three edges in the run carries a line. A single line is enough to
    // turn the gesture into erasing, so the two undecided edges stay undecided instead of being
    // drawn.
    Puzzle.SetEdge(2, 2, sdRight, lsLine);
    Drag(2, 1, 2, 4);
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(Puzzle.Cell(2, c).GetSide(sdRight), lsUnknown) << c;
        EXPECT_EQ(Puzzle.Cell(2, c + 1).GetSide(sdLeft), lsUnknown) << c;
    }
}

TEST_F(PointerTest, RunOfDecidedEmptySidesBecomesLineUpwards)
{
    // Closes the edges between rows 0 to 3 of the last column. Sides decided as empty don't count
    // as lines, so the drag draws over them rather than erasing.
    for (int r = 1; r <= 3; ++r)
        Puzzle.SetEdge(r, 5, sdTop, lsNone);
    Drag(3, 5, 0, 5, mbRight); // any button draws
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(Puzzle.Cell(r, 5).GetSide(sdTop), lsLine) << r;
        EXPECT_EQ(Puzzle.Cell(r - 1, 5).GetSide(sdBottom), lsLine) << r;
    }
}

TEST_F(PointerTest, MoveOutOfLineKeepsTheLastEndInLine)
{
    Puzzle.PointerDown(CentreX(1), CentreY(2), mbLeft);
    ExpectDrag(2, 1, 2, 1);
    Puzzle.PointerMove(CentreX(3), CentreY(2));
    Puzzle.PointerMove(CentreX(4), CentreY(4)); // diagonal: ignored
    ExpectDrag(2, 1, 2, 3);
    // The end is judged against the start cell, not against the previous end, so a horizontal run
    // may swing into a vertical one in a single move.
    Puzzle.PointerMove(CentreX(1), CentreY(0)); // into the start's column
    ExpectDrag(2, 1, 0, 1);
    Puzzle.PointerMove(-5, -5); // off the board
    ExpectDrag(2, 1, 0, 1);
}

TEST_F(PointerTest, ReleaseOnTheStartCellChangesNothing)
{
    const std::string before = SidesPicture(Puzzle);
    Puzzle.PointerDown(CentreX(2), CentreY(2), mbLeft);
    // The release hands back the result of the rule check, and a board without lines has no
    // faults.
    EXPECT_TRUE(Puzzle.PointerUp());
    EXPECT_EQ(SidesPicture(Puzzle), before);
    ExpectDrag(-1, -1, -1, -1);
}

TEST_F(PointerTest, GridLinePixelsBelongToDifferentCellsByMode)
{
    // x = Left + 2s lies between columns 1 and 2; y = Top + s between rows 0 and 1.
    const int x = 100 + 2 * S, y = 50 + S;
    Puzzle.PointerDown(x, y, mbLeft);
    ExpectDrag(0, 1, 0, 1);
    Puzzle.PointerUp();

    Puzzle.SetMode(pmEdit);
    Puzzle.PointerDown(x, y, mbLeft);
    EXPECT_EQ(Puzzle.Cell(1, 2).GetCircle(), ckWhite);
    EXPECT_EQ(Puzzle.Cell(0, 1).GetCircle(), ckNone);
}

TEST_F(PointerTest, BoardEdgesOutsideEveryCell)
{
    // Play: the board's own left and top pixel lines start no drag.
    Puzzle.PointerDown(100, CentreY(1), mbLeft);
    Puzzle.PointerDown(CentreX(1), 50, mbLeft);
    // Follows from the play mode rule: a grid line belongs to the cell before it, and before the
    // first column or row there is none.
    ExpectDrag(-1, -1, -1, -1);

    // Edit: the pixel lines just past the last column and row are ignored.
    Puzzle.SetMode(pmEdit);
    // x = 220 would be the first pixel of column 6, which a board of six columns (0 to 5) does not
    // have. The next two presses do the same for row 5 and for the corner.
    Puzzle.PointerDown(100 + 6 * S, CentreY(1), mbLeft);
    Puzzle.PointerDown(CentreX(1), 50 + 5 * S, mbRight);
    Puzzle.PointerDown(100 + 6 * S, 50 + 5 * S, mbLeft);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(Puzzle.Cell(r, c).GetCircle(), ckNone) << r << "," << c;
}

TEST_F(PointerTest, EditPressesPlaceAndRemoveCirclesByButton)
{
    Puzzle.SetMode(pmEdit);
    struct Case { TMouseButton Button; TCircleKind Before, After; };
    // On an empty cell the left button places white and the right one black. A press with the
    // other colour's button clears the circle instead of recolouring it, and the middle button
    // changes nothing.
    const Case cases[] = {
        {mbLeft, ckNone, ckWhite}, {mbRight, ckNone, ckBlack}, {mbMiddle, ckNone, ckNone},
        {mbLeft, ckBlack, ckNone}, {mbRight, ckWhite, ckNone}, {mbMiddle, ckBlack, ckNone},
    };
    for (const Case &c : cases) {
        // Sets the starting circle afresh for each row of the table, so no case depends on what
        // the one before left.
        Puzzle.Cell(3, 3).SetCircle(c.Before);
        Puzzle.PointerDown(CentreX(3), CentreY(3), c.Button);
        EXPECT_EQ(Puzzle.Cell(3, 3).GetCircle(), c.After) << c.Button << " on " << c.Before;
    }
    ExpectDrag(-1, -1, -1, -1);
}

TEST_F(PointerTest, SecondPressDropsTheRecordedDrag)
{
    Puzzle.PointerDown(CentreX(0), CentreY(0), mbLeft);
    Puzzle.PointerMove(CentreX(4), CentreY(0));
    Puzzle.PointerDown(CentreX(2), CentreY(3), mbRight);
    // The second press replaces both ends of the drag, so the first start cell is forgotten
    // without any release.
    ExpectDrag(3, 2, 3, 2);
    Puzzle.PointerMove(CentreX(2), CentreY(1));
    Puzzle.PointerUp();
    EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdRight), lsUnknown); // first drag never committed
    EXPECT_EQ(Puzzle.Cell(1, 2).GetSide(sdBottom), lsLine);
    EXPECT_EQ(Puzzle.Cell(2, 2).GetSide(sdBottom), lsLine);
}

TEST_F(PointerTest, ReleaseRunsTheRuleCheck)
{
    Puzzle.Cell(2, 2).SetCircle(ckBlack);
    Puzzle.PointerDown(CentreX(1), CentreY(2), mbLeft);
    // The run passes straight through the black circle at (2, 2), which breaks its rule. The
    // release therefore returns false and leaves the cell tinted.
    Puzzle.PointerMove(CentreX(3), CentreY(2));
    EXPECT_FALSE(Puzzle.PointerUp());
    EXPECT_EQ(Puzzle.Cell(2, 2).GetColor(), kErrorColor);
}

} // namespace

namespace {

// Does what the fixture's Drag does but ends with the release for crosses. It takes the fixture as
// a parameter because a free function has no access to the board and the centre helpers otherwise.
void CrossDrag(PointerTest &t, int r0, int c0, int r1, int c1)
{
    t.Puzzle.PointerDown(t.CentreX(c0), t.CentreY(r0), mbLeft);
    t.Puzzle.PointerMove(t.CentreX(c1), t.CentreY(r1));
    t.Puzzle.PointerUpCrosses();
}

} // namespace

// Crosses: a run of "no line" marks, taken away again when one side of the
// run has one; lines under a cross run give way to crosses.
TEST_F(PointerTest, CrossRunPutsThenTakesAwayCrosses)
{
    struct Case {
        const char *Name;
        TLineState Before; // the middle edge of the run, (2, 2)-(2, 3)
        TLineState After;  // every edge of the run
    };
    const Case cases[] = {
        {"undecided", lsUnknown, lsNone},
        {"a line", lsLine, lsNone},
        {"a cross", lsNone, lsUnknown},
    };
    for (const Case &c : cases) {
        // Clears the sides left by the previous case. The scale and origin from SetUp must survive
        // this call, as the drag below still aims with them.
        MakeBoard(Puzzle, 5, 6);
        Puzzle.SetEdge(2, 2, sdRight, c.Before);
        // Runs from right to left over the edges between columns 1 to 4. Only the middle edge is
        // preset, so the outer two show that the whole run takes one common value.
        CrossDrag(*this, 2, 4, 2, 1);
        for (int col = 1; col < 4; ++col) {
            EXPECT_EQ(Puzzle.Cell(2, col).GetSide(sdRight), c.After) << c.Name << ", column " << col;
            EXPECT_EQ(Puzzle.Cell(2, col + 1).GetSide(sdLeft), c.After) << c.Name << ", column " << col;
        }
        EXPECT_EQ(Puzzle.Cell(2, 4).GetSide(sdRight), lsUnknown) << c.Name << ": past the run";
        EXPECT_EQ(Puzzle.Cell(2, 1).GetSide(sdLeft), lsUnknown) << c.Name << ": before the run";
        ExpectDrag(-1, -1, -1, -1);
    }
}

TEST_F(PointerTest, CrossReleaseInEditModeOrOnTheStartChangesNoSide)
{
    const std::string empty = SidesPicture(Puzzle);
    CrossDrag(*this, 3, 3, 3, 3);
    EXPECT_EQ(SidesPicture(Puzzle), empty);
    ExpectDrag(-1, -1, -1, -1);

    Puzzle.SetMode(pmEdit);
    // The press may still act on the circle of (1, 1) in this mode, so only the sides are
    // compared.
    CrossDrag(*this, 1, 1, 1, 4);
    EXPECT_EQ(SidesPicture(Puzzle), empty);
}
