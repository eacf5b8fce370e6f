/*
 * Checks the board model from single cells up to whole puzzles: how sides are stored, how a board
 * is packed into integer grids and restored, how a line is walked, and which pixels drawing
 * touches. Most tests build a small board, change it through the public calls and compare exact
 * sides, grid entries or pixels; TModelAccess opens the state that has no public getter. The
 * drawing tests paint on an in-memory sheet filled with one paper colour, so an untouched pixel
 * can be told from a painted one. The copying tests reuse that sheet to settle which canvas a
 * copied, assigned or moved puzzle draws on.
 */
#include "support/board_fixtures.h"
#include "support/puzzle_access.h"

#include "model/line_walk.h"
#include "qt/image_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

// ---- TCell ---------------------------------------------------------------

TEST(Cell, FreshCellIsEmptyUndecidedAndNormalColoured)
{
    // Everything is read before a setter runs, so these are the defaults that later tests build
    // on, such as scale 1 and undecided sides.
    TCell cell;
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(cell.GetSide(side), lsUnknown);
    EXPECT_EQ(cell.GetCircle(), ckNone);
    EXPECT_EQ(cell.GetColor(), kCellColor);
    EXPECT_EQ(cell.GetX(), 0);
    EXPECT_EQ(cell.GetY(), 0);
    EXPECT_EQ(TModelAccess::Scale(cell), 1);
    EXPECT_EQ(TModelAccess::Label(cell), ' ');
}

// Side numbers run from 0 to 3. A write outside that range is dropped and a read there answers
// lsUnknown, so the -1 that stands for "no side" in the line walk does no harm here.
TEST(Cell, SidesOutsideTheFourAreIgnored)
{
    TCell cell;
    cell.SetSide(4, lsLine);
    cell.SetSide(-1, lsLine);
    EXPECT_EQ(cell.GetSide(4), lsUnknown);
    EXPECT_EQ(cell.GetSide(-1), lsUnknown);
    // The four real sides are read again because a number that wrapped round, 4 to 0 or -1 to 3,
    // would have put the line on one of them.
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(cell.GetSide(side), lsUnknown);
}

// A cell is 10 pixels wide per unit of scale. At (10, 20) and scale 3 it is painted over x 10 to
// 39, but hits count from 11 to 40, and for y from 21 to 50. Both ends belong to the square.
TEST(Cell, HitSquareIsShiftedOnePixelRightAndDown)
{
    TCell cell;
    cell.SetPos(10, 20);
    cell.SetScale(3);
    struct Case { int X, Y; bool Inside; };
    for (Case c : {Case{10, 25, false}, Case{11, 21, true}, Case{40, 50, true}, Case{41, 30, false},
                   Case{20, 20, false}, Case{25, 51, false}})
        EXPECT_EQ(cell.Contains(c.X, c.Y), c.Inside) << c.X << "," << c.Y;
}

// ---- TRectField ----------------------------------------------------------

TEST(RectField, LaysCellsOutEdgeToEdgeFromTheOrigin)
{
    // Column sets x and row sets y: cell (1, 2) lies at 100 + 2 * 30 = 160 and 50 + 1 * 30 = 80.
    TRectField field;
    field.SetSize(4, 5);
    field.SetScale(3);
    field.SetOrigin(100, 50);
    EXPECT_EQ(field.Cell(0, 0).GetX(), 100);
    EXPECT_EQ(field.Cell(0, 0).GetY(), 50);
    EXPECT_EQ(field.Cell(1, 2).GetX(), 160);
    EXPECT_EQ(field.Cell(1, 2).GetY(), 80);

    struct Case { int X, Y; bool Inside; };
    // The grid counts both end pixels: five columns of 30 from 100 reach 250, and four rows of 30
    // from 50 reach 170. That makes it one pixel wider and taller than its cells.
    for (Case c : {Case{100, 50, true}, Case{250, 170, true}, Case{99, 60, false}, Case{251, 60, false},
                   Case{120, 49, false}, Case{120, 171, false}})
        EXPECT_EQ(field.Contains(c.X, c.Y), c.Inside) << c.X << "," << c.Y;

    // The grid's own left pixel column lies on the grid but in no cell.
    ASSERT_TRUE(field.Contains(100, 60));
    // Being inside the grid therefore does not guarantee a cell under the pointer, and a search
    // through the cells has to cope with finding none.
    for (int r = 0; r < field.GetRows(); ++r)
        for (int c = 0; c < field.GetCols(); ++c)
            EXPECT_FALSE(field.Cell(r, c).Contains(100, 60)) << r << "," << c;
}

// In the plain grid the new cells take their position from the grid but not its scale or canvas,
// so both must be set again after a resize. TPuzzle passes them on by itself, as a later test
// shows.
TEST(RectField, SetSizeMakesFreshCellsWithoutScaleOrCanvas)
{
    TImageCanvas canvas(10, 10);
    TRectField field;
    field.SetCanvas(&canvas);
    field.SetScale(2);
    field.SetOrigin(-7, 5);
    // The circle marks the old cell (0, 0); its absence after the resize proves that cells are
    // replaced, not kept where the sizes overlap.
    field.Cell(0, 0).SetCircle(ckBlack);
    field.SetSize(3, 4);
    ASSERT_EQ(TModelAccess::Cells(field).size(), 3u);
    ASSERT_EQ(TModelAccess::Cells(field)[2].size(), 4u);
    EXPECT_EQ(field.Cell(0, 0).GetCircle(), ckNone);
    EXPECT_EQ(TModelAccess::Scale(field.Cell(2, 3)), 1);
    EXPECT_EQ(TModelAccess::Canvas(field.Cell(2, 3)), nullptr);
    EXPECT_EQ(field.Cell(2, 3).GetX(), -7 + 3 * 20); // laid out at the grid's scale
    EXPECT_EQ(field.Cell(2, 3).GetY(), 5 + 2 * 20);
}

// ---- TPuzzle set-up ------------------------------------------------------

TEST(Puzzle, StartsAsOnePlayableCell)
{
    TPuzzle puzzle;
    EXPECT_EQ(puzzle.GetRows(), 1);
    EXPECT_EQ(puzzle.GetCols(), 1);
    EXPECT_EQ(puzzle.GetScale(), 1);
    EXPECT_EQ(puzzle.GetMode(), pmPlay);
    EXPECT_FALSE(puzzle.GetHasSolution());
    EXPECT_EQ(puzzle.GetKindUnknown(), 0);
    // A row or column of -1 means that no drag is under way.
    EXPECT_EQ(TModelAccess::Drag(puzzle).StartRow, -1);
    EXPECT_EQ(TModelAccess::Drag(puzzle).EndCol, -1);
    EXPECT_EQ(puzzle.GetProgress(), (TIntGrid{{0}}));
}

// Unlike the plain grid, a puzzle hands its canvas and scale to the cells it makes. The solution
// flag also survives, although the solution grid takes the new size, so the flag alone does not
// say that a solution fits the present board.
TEST(Puzzle, SetSizeKeepsPlacementScaleModeAndSolutionFlag)
{
    TImageCanvas canvas(10, 10);
    TPuzzle puzzle;
    puzzle.SetCanvas(&canvas);
    puzzle.SetScale(3);
    puzzle.SetOrigin(12, 34);
    puzzle.SetMode(pmEdit);
    puzzle.SetHasSolution(true);
    puzzle.SetSize(4, 7);

    EXPECT_EQ(puzzle.GetScale(), 3);
    EXPECT_EQ(puzzle.GetMode(), pmEdit);
    EXPECT_TRUE(puzzle.GetHasSolution());
    EXPECT_EQ(puzzle.FieldWidth(), 3 * 70);
    EXPECT_EQ(puzzle.FieldHeight(), 3 * 40);
    ASSERT_EQ(puzzle.GetProgress().size(), 4u);
    ASSERT_EQ(puzzle.GetSolution()[3].size(), 7u);
    const TCell &last = puzzle.Cell(3, 6);
    EXPECT_EQ(TModelAccess::Canvas(last), &canvas);
    EXPECT_EQ(TModelAccess::Scale(last), 3);
    EXPECT_EQ(last.GetX(), 12 + 6 * 30);
    EXPECT_EQ(last.GetY(), 34 + 3 * 30);
}

// An inner edge is stored in both cells that share it, and the two copies have to agree. SetEdge
// keeps them equal, whereas SetSide on a cell changes that cell's copy alone.
TEST(Puzzle, SetEdgeWritesBothCopiesAndOnlyOneOnTheRim)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 2);
    puzzle.SetEdge(1, 1, sdTop, lsLine);
    EXPECT_EQ(puzzle.Cell(0, 1).GetSide(sdBottom), lsLine);
    puzzle.SetEdge(1, 1, sdLeft, lsNone);
    EXPECT_EQ(puzzle.Cell(1, 0).GetSide(sdRight), lsNone);
    puzzle.SetEdge(1, 1, sdRight, lsNone); // outer: one copy, nothing else touched
    EXPECT_EQ(puzzle.Cell(1, 1).GetSide(sdRight), lsNone);
    EXPECT_EQ(puzzle.Cell(0, 0).GetSide(sdLeft), lsUnknown);
}

// ---- Progress and solution encodings --------------------------------------

TEST(Puzzle, ProgressEncodesRightAndBottomSides)
{
    struct Case { TLineState Right, Bottom; int Entry; };
    // An entry is 3 * right + bottom, with undecided as 0, no line as 1 and line as 2. A line on
    // the right with no line below gives 3 * 2 + 1 = 7.
    const Case cases[] = {{lsUnknown, lsUnknown, 0}, {lsUnknown, lsNone, 1}, {lsUnknown, lsLine, 2},
                          {lsNone, lsUnknown, 3},    {lsNone, lsNone, 4},    {lsNone, lsLine, 5},
                          {lsLine, lsUnknown, 6},    {lsLine, lsNone, 7},    {lsLine, lsLine, 8}};
    for (const Case &c : cases) {
        TPuzzle puzzle;
        MakeBoard(puzzle, 2, 2);
        puzzle.SetEdge(0, 0, sdRight, c.Right);
        puzzle.SetEdge(0, 0, sdBottom, c.Bottom);
        puzzle.SaveProgress();
        EXPECT_EQ(puzzle.GetProgress()[0][0], c.Entry);
        // The opposite corner was left alone, so its entry stays 0: edges of (0, 0) must not leak
        // into other entries.
        EXPECT_EQ(puzzle.GetProgress()[1][1], 0);
    }
}

TEST(Puzzle, SolutionOfTheRimLoopOnTwoByThree)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 3);
    DrawPath(puzzle, RimLoop(2, 3), true);
    puzzle.StoreSolution();
    // The solution adds 1 for a line on the right and 2 for a line below, with no undecided state.
    // The top left corner has both, hence 3; the top right one has only the line below, hence 2;
    // the last cell has neither.
    EXPECT_EQ(puzzle.GetSolution(), (TIntGrid{{3, 1, 2}, {1, 1, 0}}));
    EXPECT_FALSE(puzzle.GetHasSolution()); // storing never sets the flag
}

// A new puzzle is already in play mode, so asking for play mode again shows that the snapshot does
// not depend on the mode changing. The 6 is a line on the right with the bottom undecided.
TEST(Puzzle, SetModeAlwaysTakesASnapshot)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 2);
    puzzle.SetEdge(0, 0, sdRight, lsLine);
    puzzle.SetMode(pmPlay);
    EXPECT_EQ(puzzle.GetProgress()[0][0], 6);
}

// A tint is the result of the last rule check, not a function of the current sides. Clearing the
// lines also zeroes the progress grid, but the error colour stays until CheckRules runs again.
TEST(Puzzle, ClearLinesKeepsCirclesAndTintsUntilTheNextCheck)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 2, {"1"});
    puzzle.SetEdge(0, 0, sdRight, lsLine);
    puzzle.SetEdge(0, 0, sdLeft, lsLine);
    ASSERT_FALSE(puzzle.CheckRules(false));
    puzzle.ClearLines();
    EXPECT_EQ(puzzle.Cell(0, 0).GetCircle(), ckBlack);
    EXPECT_EQ(puzzle.Cell(0, 0).GetSide(sdLeft), lsUnknown);
    EXPECT_EQ(puzzle.Cell(0, 0).GetColor(), kErrorColor);
    EXPECT_EQ(puzzle.GetProgress(), (TIntGrid{{0, 0}, {0, 0}}));
    EXPECT_TRUE(puzzle.CheckRules(false));
    EXPECT_EQ(puzzle.Cell(0, 0).GetColor(), kCellColor);
}

// ---- Snapshot restore and solution display --------------------------------

TEST(Snapshot, LoadProgressRestoresEverySideButTheTopAndLeftRim)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 3, 4, {"12", "", "--2"});
    DrawPath(puzzle, RimLoop(3, 4), true);
    puzzle.SetEdge(1, 1, sdRight, lsNone);
    puzzle.SetEdge(2, 3, sdRight, lsNone); // an outer side that the snapshot covers
    puzzle.SaveProgress();
    const std::string before = SidesPicture(puzzle);

    // The wipe reaches the top and left rim too, which no snapshot entry can restore. They were
    // undecided before as well, so the rim side changed by hand below is the one expected
    // difference.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            for (TSide side : kWalkOrder)
                puzzle.SetEdge(r, c, side, lsUnknown);
    // Stray lines on inner edges make sure that loading overwrites what is there instead of
    // filling in undecided sides only.
    DrawPath(puzzle, {{1, 1}, {1, 2}, {2, 2}}, false);
    puzzle.Cell(0, 2).SetSide(sdTop, lsNone); // top rim: not in the snapshot

    puzzle.LoadProgress();
    // In this picture '0' is a decided no line, unlike the 0 of a progress entry, which is
    // undecided. The top side is the first of a cell's four digits.
    std::string expected = before;
    const size_t cell02 = 2 * 5; // each cell is four digits and a blank
    expected[cell02 + 0] = '0';  // sdTop of (0, 2) keeps what it was given
    EXPECT_EQ(SidesPicture(puzzle), expected);
}

// Entries hold right and bottom sides, so the top of row 0 and the left of column 0 belong to no
// entry. The top of (1, 1) is still reset, because it is the bottom edge of (0, 1).
TEST(Snapshot, LoadProgressLeavesOuterTopAndLeftSidesAlone)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            for (TSide side : kWalkOrder)
                puzzle.Cell(r, c).SetSide(side, lsNone);
    puzzle.LoadProgress(); // snapshot of the fresh board holds only 0
    EXPECT_EQ(puzzle.Cell(0, 1).GetSide(sdTop), lsNone);
    EXPECT_EQ(puzzle.Cell(1, 0).GetSide(sdLeft), lsNone);
    EXPECT_EQ(puzzle.Cell(1, 2).GetSide(sdRight), lsUnknown);
    EXPECT_EQ(puzzle.Cell(1, 1).GetSide(sdBottom), lsUnknown);
    EXPECT_EQ(puzzle.Cell(1, 1).GetSide(sdTop), lsUnknown);
}

TEST(Snapshot, OutOfRangeEntriesLeaveTheirEdgeUnchanged)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 2);
    puzzle.SetEdge(0, 0, sdRight, lsLine);
    puzzle.SetEdge(0, 0, sdBottom, lsLine);
    puzzle.SetEdge(1, 0, sdRight, lsNone);
    // Each entry is split into its quotient and remainder by 3, and a part outside 0 to 2 leaves
    // its edge alone. 9 gives 3 and 0, so the right edge is kept and the bottom one reset. -1
    // gives 0 and -1, as C++ division rounds towards zero, so the right edge is reset.
    TModelAccess::Progress(puzzle) = {{9, 0}, {-1, 0}};
    puzzle.LoadProgress();
    EXPECT_EQ(puzzle.Cell(0, 1).GetSide(sdLeft), lsLine);  // 9: right edge kept
    EXPECT_EQ(puzzle.Cell(1, 0).GetSide(sdTop), lsUnknown); // 9: bottom edge undecided
    EXPECT_EQ(puzzle.Cell(1, 1).GetSide(sdLeft), lsUnknown); // -1: q 0 -> undecided
}

TEST(Snapshot, ShowSolutionDrawsLinesAndUndecidesEverythingElse)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 3, {"12"});
    // The 5 is deliberately out of range. It has the lowest bit set, yet must not count as a line
    // on the right, so values are compared whole and not bit by bit.
    puzzle.SetSolution({{3, 1, 2}, {1, 5, 0}});
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            for (TSide side : kWalkOrder)
                puzzle.SetEdge(r, c, side, lsNone);
    // Showing the solution changes the sides but not the saved progress, so the player's own lines
    // can be loaded again afterwards.
    puzzle.SaveProgress();
    const TIntGrid progress = puzzle.GetProgress();

    puzzle.ShowSolution();
    EXPECT_EQ(puzzle.Cell(0, 0).GetSide(sdRight), lsLine);
    EXPECT_EQ(puzzle.Cell(1, 0).GetSide(sdTop), lsLine);
    EXPECT_EQ(puzzle.Cell(1, 1).GetSide(sdRight), lsUnknown); // 5 is no line
    EXPECT_EQ(puzzle.Cell(1, 2).GetSide(sdLeft), lsUnknown);
    EXPECT_EQ(puzzle.Cell(1, 2).GetSide(sdRight), lsUnknown);
    EXPECT_EQ(puzzle.Cell(0, 0).GetSide(sdTop), lsNone); // outside the grid
    EXPECT_EQ(puzzle.GetProgress(), progress);
    EXPECT_EQ(puzzle.GetMode(), pmPlay);
}

// ---- Line walk -----------------------------------------------------------

TEST(LineWalk, ExitIsTheFirstLineSideInWalkOrderBesidesTheEntry)
{
    // The walk order is top, left, right, bottom. At a junction the entry side is skipped and the
    // first remaining line wins, so entering from the top leaves by the left, and entering from
    // the left or right leaves by the top. An entry of -1 skips nothing, and a result of -1 means
    // there is no way on.
    const std::vector<TSide> junction = {sdTop, sdLeft, sdRight};
    struct Case {
        std::vector<TSide> Lines;
        int Entry;
        int Exit;
    };
    const Case cases[] = {
        {junction, -1, sdTop},
        {junction, sdTop, sdLeft},
        {junction, sdLeft, sdTop},
        {junction, sdRight, sdTop},
        {{sdRight, sdBottom}, sdRight, sdBottom},
        {{sdRight, sdBottom}, -1, sdRight},
        {{sdBottom}, sdBottom, -1}, // a dead end
        {{}, -1, -1},
    };
    for (const Case &c : cases) {
        const auto isLine = [&](TSide side) {
            return std::find(c.Lines.begin(), c.Lines.end(), side) != c.Lines.end();
        };
        EXPECT_EQ(NextExit(c.Entry, isLine), c.Exit) << "entry " << c.Entry << ", " << c.Lines.size() << " lines";
    }
}

TEST(LineWalk, FollowsTheRingHomeAndStopsAtADeadEnd)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 3);
    DrawPath(puzzle, RimLoop(2, 3), true);
    // The lambda refers to the puzzle itself, so it reads the new board once the puzzle is rebuilt
    // for the open path below.
    const auto isLine = [&](int row, int col, TSide side) { return puzzle.Cell(row, col).GetSide(side) == lsLine; };
    TLineWalk walk;
    CellPath visited;
    for (int step = 0; step < 6; ++step) {
        ASSERT_TRUE(walk.Step(isLine));
        visited.push_back({walk.Row, walk.Col});
    }
    // From (0, 0) the right side comes before the bottom one.
    EXPECT_EQ(visited, (CellPath{{0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}, {0, 0}}));
    // The last step goes up from (1, 0), so the walk comes home through the bottom side. It does
    // not stop by itself at the start; the caller decides when the loop is closed.
    EXPECT_EQ(walk.Entry, sdBottom);

    MakeBoard(puzzle, 2, 3);
    DrawPath(puzzle, {{0, 0}, {0, 1}}, false);
    TLineWalk open;
    ASSERT_TRUE(open.Step(isLine));
    // A failed step leaves the position and entry as they were, so the walk still names the dead
    // end it reached.
    EXPECT_FALSE(open.Step(isLine));
    EXPECT_EQ(open.Row, 0);
    EXPECT_EQ(open.Col, 1);
    EXPECT_EQ(open.Entry, sdLeft);
}

// ---- Drawing on real pixels ------------------------------------------------

namespace {

// Must differ from the colours that drawing uses, since a pixel still holding it is taken as
// unpainted.
constexpr TColor kPaper = 0x00FF00;

// Cells and puzzles keep a pointer to Canvas, so a sheet has to outlive whatever draws on it.
struct Sheet {
    TImageCanvas Canvas{120, 120};
    Sheet() { Canvas.Image().fill(ToQRgb(kPaper)); }
    TColor At(int x, int y) const { return Canvas.Pixel(x, y); }
};

TCell CellAt(Sheet &sheet, int x, int y, int scale, TCircleKind circle = ckNone,
             std::vector<TSide> lines = {})
{
    TCell cell;
    cell.SetCanvas(&sheet.Canvas);
    cell.SetPos(x, y);
    cell.SetScale(scale);
    cell.SetCircle(circle);
    for (TSide side : lines)
        cell.SetSide(side, lsLine);
    return cell;
}

} // namespace

TEST(Drawing, CellAtScaleOneIsItsSquareWithAGreyBorder)
{
    Sheet sheet;
    CellAt(sheet, 10, 10, 1).Draw();
    // At scale 1 the cell at 10 covers pixels 10 to 19. Its border lies inside that square, and
    // pixel 20 would already belong to the next cell.
    for (int i = 10; i <= 19; ++i) {
        EXPECT_EQ(sheet.At(i, 10), kBorderColor) << i;
        EXPECT_EQ(sheet.At(i, 19), kBorderColor) << i;
        EXPECT_EQ(sheet.At(10, i), kBorderColor) << i;
        EXPECT_EQ(sheet.At(19, i), kBorderColor) << i;
        EXPECT_EQ(sheet.At(20, i), kPaper) << i;
        EXPECT_EQ(sheet.At(i, 20), kPaper) << i;
    }
    for (int y = 11; y <= 18; ++y)
        for (int x = 11; x <= 18; ++x)
            EXPECT_EQ(sheet.At(x, y), kCellColor) << x << "," << y;
}

TEST(Drawing, CirclesSitInsideTheCellAndLinesLieOnTop)
{
    Sheet white, black, crossed;
    CellAt(white, 30, 30, 3, ckWhite).Draw();
    CellAt(black, 30, 30, 3, ckBlack).Draw();
    CellAt(crossed, 30, 30, 3, ckWhite, {sdLeft, sdRight}).Draw();

    EXPECT_EQ(white.At(45, 45), clWhite);
    EXPECT_EQ(white.At(45, 33), clWhite);
    EXPECT_EQ(white.At(31, 45), kCellColor); // the circle's box starts 2 pixels in
    EXPECT_EQ(white.At(45, 58), kCellColor); // and ends 2 pixels before the last row
    EXPECT_EQ(black.At(45, 45), clBlack);
    EXPECT_EQ(crossed.At(45, 45), clBlue);
    // The horizontal line is four pixels thick around row 45, so row 40 still shows the circle.
    EXPECT_EQ(crossed.At(45, 40), clWhite);
}

TEST(Drawing, StubsRunFromTheCentreToEachLinedSide)
{
    Sheet sheet;
    CellAt(sheet, 30, 30, 3, ckNone, {sdTop, sdLeft, sdRight, sdBottom}).Draw();
    // The centre of a cell over 30 to 59 is taken as 45, which leaves 15 pixels before it and 14
    // after. Fourteen steps thus reach the last row and column, 59, but stop at 31 on the top and
    // left.
    for (int d = 0; d <= 14; ++d) {
        EXPECT_EQ(sheet.At(45, 45 - d), clBlue) << "top " << d;
        EXPECT_EQ(sheet.At(45, 45 + d), clBlue) << "bottom " << d;
        EXPECT_EQ(sheet.At(45 - d, 45), clBlue) << "left " << d;
        EXPECT_EQ(sheet.At(45 + d, 45), clBlue) << "right " << d;
    }
    EXPECT_EQ(sheet.At(42, 40), kCellColor); // four pixels wide: 43..46
    EXPECT_EQ(sheet.At(47, 40), kCellColor);
    EXPECT_EQ(sheet.At(43, 40), clBlue);
    EXPECT_EQ(sheet.At(46, 40), clBlue);
    EXPECT_EQ(sheet.At(38, 38), kCellColor); // nothing between the stubs
}

TEST(Drawing, DecidedNoLineLooksLikeUndecided)
{
    Sheet undecided, blocked;
    CellAt(undecided, 30, 30, 3, ckBlack).Draw();
    TCell cell = CellAt(blocked, 30, 30, 3, ckBlack);
    for (TSide side : kWalkOrder)
        cell.SetSide(side, lsNone);
    cell.Draw();
    EXPECT_EQ(undecided.Canvas.Image(), blocked.Canvas.Image());
}

TEST(Drawing, GridFramesTheCellsAndLaterCellsCoverSpills)
{
    Sheet sheet;
    TRectField field;
    // The order matters: a plain grid resized after these setters would have cells without a
    // canvas and at scale 1.
    field.SetSize(2, 2);
    field.SetCanvas(&sheet.Canvas);
    field.SetScale(3);
    field.SetOrigin(10, 10);
    field.Cell(0, 0).SetSide(sdRight, lsLine); // one copy only: the stub spills
    field.Draw();

    // Two cells of 30 pixels from 10 fill 10 to 69, and the frame is two pixels wide outside them:
    // 8 and 9, then 70 and 71. The step of 11 samples six points along each side.
    for (int i = 12; i < 68; i += 11) {
        for (int x : {8, 9, 70, 71})
            EXPECT_EQ(sheet.At(x, i), clBlack) << x << "," << i;
        for (int y : {8, 9, 70, 71})
            EXPECT_EQ(sheet.At(i, y), clBlack) << i << "," << y;
        EXPECT_EQ(sheet.At(7, i), kPaper);
        EXPECT_EQ(sheet.At(72, i), kPaper);
    }
    EXPECT_EQ(sheet.At(10, 25), kBorderColor);
    EXPECT_EQ(sheet.At(39, 25), clBlue);        // the stub reaches its cell's last column
    EXPECT_EQ(sheet.At(40, 25), kBorderColor);  // the neighbour painted over the spill
}

// ---- Copies and the canvas -----------------------------------------------

bool Blank(const Sheet &sheet)
{
    // One painted pixel anywhere is enough to fail, so the scan covers the whole sheet and not
    // just the board's area.
    for (int y = 0; y < sheet.Canvas.Image().height(); ++y)
        for (int x = 0; x < sheet.Canvas.Image().width(); ++x)
            if (sheet.At(x, y) != kPaper)
                return false;
    return true;
}

// A 2 x 2 board at scale 3 from (10, 10) on `canvas`, with one circle and
// a stored loop, so that drawing, checking and showing all paint.
TPuzzle BoardOn(TImageCanvas *canvas)
{
    TPuzzle puzzle;
    // Canvas, scale and origin may come before the size here because a puzzle passes them on to
    // its new cells.
    puzzle.SetCanvas(canvas);
    puzzle.SetScale(3);
    puzzle.SetOrigin(10, 10);
    puzzle.SetSize(2, 2);
    puzzle.Cell(0, 0).SetCircle(ckBlack);
    // The ring through all four cells: right and bottom at (0, 0), bottom at (0, 1), right at (1,
    // 0).
    puzzle.SetSolution({{3, 2}, {1, 0}});
    puzzle.SetHasSolution(true);
    // Returning the local moves it or builds it in place, so the canvas goes with it; a copy would
    // arrive without one.
    return puzzle;
}

TEST(Copying, ACopyPaintsNothingOnTheOriginalsCanvas)
{
    Sheet sheet;
    const TPuzzle original = BoardOn(&sheet.Canvas);
    // Setting a board up must not paint, or the blank checks below would prove nothing about the
    // copy.
    ASSERT_TRUE(Blank(sheet));

    TPuzzle copy = original;
    copy.Draw();
    copy.ShowSolution();
    // A drag from the centre of (0, 0) to the centre of (0, 1): 10 + 15 = 25 and 40 + 15 = 55.
    copy.PointerDown(25, 25, mbLeft);
    copy.PointerMove(55, 25);
    copy.PointerUp();
    copy.SetEdge(1, 0, sdRight, lsLine);
    copy.CheckRules(true);
    EXPECT_TRUE(Blank(sheet));
    EXPECT_EQ(TModelAccess::Canvas(copy), nullptr);
    EXPECT_EQ(TModelAccess::Canvas(copy.Cell(1, 1)), nullptr);

    // Given a canvas of its own, the copy draws there and only there.
    Sheet own;
    copy.SetCanvas(&own.Canvas);
    copy.Draw();
    // The pixel is off the centre on purpose: the shown solution runs lines through (25, 25),
    // while (18, 18) lies in the circle clear of them.
    EXPECT_EQ(own.At(18, 18), kBlackCircleColor);
    EXPECT_TRUE(Blank(sheet));
}

TEST(Copying, AnAssignedPuzzleKeepsDrawingOnItsOwnCanvas)
{
    Sheet window, elsewhere;
    TPuzzle shown = BoardOn(&window.Canvas);
    const TPuzzle source = BoardOn(&elsewhere.Canvas);
    TPuzzle bigger = BoardOn(&elsewhere.Canvas);
    bigger.SetSize(3, 3); // new cells: every one must still find the window's canvas
    bigger.Cell(0, 0).SetCircle(ckBlack);

    const TPuzzle *sources[] = {&source, &bigger};
    for (const TPuzzle *from : sources) {
        shown = *from;
        // The fresh paper makes sure the pixels read below come from this round's drawing, not
        // from the source before it.
        window.Canvas.Image().fill(ToQRgb(kPaper));
        shown.Draw();
        EXPECT_EQ(window.At(25, 25), kBlackCircleColor);
        EXPECT_EQ(window.At(45, 45), kCellColor);
        EXPECT_TRUE(Blank(elsewhere));
    }
    // Cell (2, 2) exists because the 3 x 3 puzzle was assigned last; it was created for the other
    // canvas and now has to point at the window's.
    EXPECT_EQ(TModelAccess::Canvas(shown.Cell(2, 2)), &window.Canvas);

    // The temporary is a copy and so has no canvas, yet moving it in must not take the window's
    // canvas away from the target.
    shown = TPuzzle(source); // and the same for a moved-in puzzle
    window.Canvas.Image().fill(ToQRgb(kPaper));
    shown.Draw();
    EXPECT_EQ(window.At(25, 25), kBlackCircleColor);
    EXPECT_TRUE(Blank(elsewhere));
}

// Move construction differs from assignment: a new puzzle has no canvas of its own to keep, so it
// takes over the source's, for the board and its cells alike.
TEST(Copying, AMovedPuzzleTakesItsCanvasAlong)
{
    Sheet sheet;
    TPuzzle first = BoardOn(&sheet.Canvas);
    const TPuzzle moved = std::move(first);
    EXPECT_EQ(TModelAccess::Canvas(moved), &sheet.Canvas);
    EXPECT_EQ(TModelAccess::Canvas(moved.Cell(1, 1)), &sheet.Canvas);
    EXPECT_EQ(TModelAccess::Canvas(first), nullptr); // nothing left behind draws
}
