/*
 * Checks the two judgements behind a solved board: whether each cell obeys the rules for lines and
 * circles, and whether the lines form one loop through every cell. Small boards are drawn by hand
 * and then judged. The rule check also stores a tint in faulty cells and can redraw them, which
 * the tests watch by painting a canvas in a marker colour and looking for cells that no longer
 * show it. The loop trace is tested separately, including on boards whose stored sides disagree.
 */
#include "support/board_fixtures.h"

#include "qt/image_canvas.h"

#include <gtest/gtest.h>

namespace {

// Has to differ from whatever a drawn cell puts on its corner pixel, or a drawn cell would pass
// for an untouched one.
constexpr TColor kPaper = 0x00FF00;

// A puzzle on a canvas painted with paper colour, so that a test can tell
// which cells were drawn since.
struct DrawnBoard {
    // Declared before the puzzle, which is given its address. Members are destroyed in reverse
    // order, so the canvas outlives its user. A copied DrawnBoard would still draw on the canvas
    // of the original.
    TImageCanvas Canvas{200, 200};
    TPuzzle Puzzle;

    DrawnBoard(int rows, int cols, const std::vector<std::string> &circles = {})
    {
        Puzzle.SetCanvas(&Canvas);
        MakeBoard(Puzzle, rows, cols, circles);
        Puzzle.SetScale(3);
        Puzzle.SetOrigin(10, 10);
        // Comes last, so that anything painted during the set-up doesn't count as drawn.
        Wipe();
    }
    void Wipe() { Canvas.Image().fill(ToQRgb(kPaper)); }
    // Probes only the pixel at the cell's own position, so it tells that a cell was painted but
    // not with what.
    bool Drawn(int r, int c) const
    {
        const TCell &cell = Puzzle.Cell(r, c);
        return Canvas.Pixel(cell.GetX(), cell.GetY()) != kPaper;
    }
};

} // namespace

// ---- Rule check ------------------------------------------------------------

TEST(RuleCheck, JudgesEachCellByItsLinesAndCircle)
{
    struct Case { const char *Name; TCircleKind Circle; std::vector<TSide> Lines; bool Faulty; };
    const Case cases[] = {
        {"no line", ckNone, {}, false},
        {"black straight across", ckBlack, {sdLeft, sdRight}, true},
        {"black straight down", ckBlack, {sdTop, sdBottom}, true},
        {"black turn", ckBlack, {sdTop, sdLeft}, false},
        {"white straight", ckWhite, {sdTop, sdBottom}, false},
        {"white turn", ckWhite, {sdBottom, sdLeft}, true},
        {"white turn top right", ckWhite, {sdTop, sdRight}, true},
        {"three lines", ckNone, {sdTop, sdLeft, sdRight}, true},
        {"four lines", ckNone, {sdTop, sdLeft, sdRight, sdBottom}, true},
        {"plain turn", ckNone, {sdRight, sdBottom}, false},
        {"plain straight", ckNone, {sdLeft, sdRight}, false},
        {"black one line", ckBlack, {sdTop}, false},
        {"white one line", ckWhite, {sdLeft}, false},
    };
    for (const Case &c : cases) {
        TPuzzle puzzle;
        MakeBoard(puzzle, 3, 3);
        // Uses the centre of a 3 x 3 board, where all four sides are inner. Each neighbour gets at
        // most one line and has no circle, so only the centre can be at fault.
        puzzle.Cell(1, 1).SetCircle(c.Circle);
        for (TSide side : c.Lines)
            puzzle.SetEdge(1, 1, side, lsLine);
        EXPECT_EQ(puzzle.CheckRules(false), !c.Faulty) << c.Name;
        EXPECT_EQ(puzzle.Cell(1, 1).GetColor(), c.Faulty ? kErrorColor : kCellColor) << c.Name;
    }
}

TEST(RuleCheck, ReadsOuterSidesAndLsNoneCountsAsNoLine)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 2, {"2"});
    // SetSide changes this cell's copy alone, while SetEdge keeps both cells of an edge in step.
    // Together with the line on the right, the white circle now turns.
    puzzle.Cell(0, 0).SetSide(sdTop, lsLine); // only a file can do this
    puzzle.SetEdge(0, 0, sdRight, lsLine);
    EXPECT_FALSE(puzzle.CheckRules(false)); // a white circle turning at the rim
    puzzle.Cell(0, 0).SetSide(sdTop, lsNone);
    EXPECT_TRUE(puzzle.CheckRules(false));
}

TEST(RuleCheck, TintsEveryFaultyCellAndRedrawsOnlyChangedOnes)
{
    DrawnBoard board(4, 4, {"1", "", "", "---2"});
    // Short circle rows leave the rest of the row empty. The left side of (0, 0) is on the rim,
    // yet the line there counts, so the black circle in the corner can run straight.
    board.Puzzle.SetEdge(0, 0, sdRight, lsLine);
    board.Puzzle.SetEdge(0, 0, sdLeft, lsLine);   // black straight
    board.Puzzle.SetEdge(3, 3, sdTop, lsLine);
    board.Puzzle.SetEdge(3, 3, sdLeft, lsLine);   // white turn

    EXPECT_FALSE(board.Puzzle.CheckRules(true));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const bool faulty = (r == 0 && c == 0) || (r == 3 && c == 3);
            EXPECT_EQ(board.Drawn(r, c), faulty) << r << "," << c;
            EXPECT_EQ(board.Puzzle.Cell(r, c).GetColor(), faulty ? kErrorColor : kCellColor);
        }
    // A second point inside the cell shows the tint itself, where the probe above only shows that
    // something was painted.
    EXPECT_EQ(board.Canvas.Pixel(board.Puzzle.Cell(0, 0).GetX() + 5, board.Puzzle.Cell(0, 0).GetY() + 25),
              kErrorColor);

    // Take the fault back: only that cell is drawn again, once.
    board.Wipe();
    board.Puzzle.SetEdge(0, 0, sdLeft, lsUnknown);
    // Still false because of the white circle in (3, 3). That cell keeps its error colour, so it
    // isn't painted again.
    EXPECT_FALSE(board.Puzzle.CheckRules(true));
    EXPECT_TRUE(board.Drawn(0, 0));
    EXPECT_FALSE(board.Drawn(3, 3));
    EXPECT_EQ(board.Puzzle.Cell(0, 0).GetColor(), kCellColor);

    board.Wipe();
    EXPECT_FALSE(board.Puzzle.CheckRules(true));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_FALSE(board.Drawn(r, c));
}

TEST(RuleCheck, WithoutRedrawColoursChangeButNothingIsDrawn)
{
    DrawnBoard board(2, 2, {"1"});
    board.Puzzle.SetEdge(0, 0, sdRight, lsLine);
    board.Puzzle.SetEdge(0, 0, sdLeft, lsLine);
    EXPECT_FALSE(board.Puzzle.CheckRules(false));
    // The tint is stored even without a redraw, so cell and picture differ until something paints
    // the cell.
    EXPECT_EQ(board.Puzzle.Cell(0, 0).GetColor(), kErrorColor);
    EXPECT_FALSE(board.Drawn(0, 0));
}

TEST(RuleCheck, IsSolvedNeedsSoundCellsAndOneLoopThroughAll)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 6, {"12"});
    // The rim loop visits 16 of the 24 cells and breaks no cell's rule, so only the loop test can
    // turn it down.
    DrawPath(puzzle, RimLoop(4, 6), true);
    EXPECT_FALSE(puzzle.IsSolved(false)); // rim loop misses the middle cells

    MakeBoard(puzzle, 4, 6, {"12"});
    DrawPath(puzzle, SerpentineLoop(4, 6), true);
    EXPECT_TRUE(puzzle.IsSolved(false));

    // Changing the circle leaves the lines alone: the loop stays whole, and the failure comes from
    // the rule check.
    puzzle.Cell(0, 2).SetCircle(ckBlack); // the loop runs straight through it
    EXPECT_FALSE(puzzle.IsSolved(false));
    EXPECT_EQ(puzzle.Cell(0, 2).GetColor(), kErrorColor);
    EXPECT_TRUE(puzzle.IsClosedLoop()); // the trace alone ignores circles
}

// ---- Loop trace ------------------------------------------------------------

TEST(LoopTrace, AcceptsOnlyOneRingThroughEveryCell)
{
    struct Case { const char *Name; int Rows, Cols; std::vector<std::pair<CellPath, bool>> Paths; bool Loop; };
    // Each path carries a flag that says whether its last cell is joined to its first. In the last
    // row the extra edge gives the two middle cells three lines each, although the ring itself
    // visits every cell.
    const Case cases[] = {
        {"2x2 ring", 2, 2, {{RimLoop(2, 2), true}}, true},
        {"4x6 serpentine", 4, 6, {{SerpentineLoop(4, 6), true}}, true},
        {"two 2x2 rings on 2x4", 2, 4, {{RimLoop(2, 2), true}, {{{0, 2}, {0, 3}, {1, 3}, {1, 2}}, true}}, false},
        {"open chain through all", 2, 3, {{RimLoop(2, 3), false}}, false},
        {"no lines", 3, 3, {}, false},
        {"rim of 3x3 misses the centre", 3, 3, {{RimLoop(3, 3), true}}, false},
        {"3 lines in a cell", 2, 3, {{RimLoop(2, 3), true}, {{{0, 1}, {1, 1}}, false}}, false},
    };
    for (const Case &c : cases) {
        TPuzzle puzzle;
        MakeBoard(puzzle, c.Rows, c.Cols);
        for (const auto &[path, closed] : c.Paths)
            DrawPath(puzzle, path, closed);
        const std::string sides = SidesPicture(puzzle);
        EXPECT_EQ(puzzle.IsClosedLoop(), c.Loop) << c.Name;
        // Asked twice, with the sides compared afterwards, so that a trace which leaves marks
        // behind would be noticed.
        EXPECT_EQ(puzzle.IsClosedLoop(), c.Loop) << c.Name;
        EXPECT_EQ(SidesPicture(puzzle), sides) << c.Name;
    }
}

TEST(LoopTrace, LinesOnOuterSidesNeverLeadOffTheBoard)
{
    // Only a file can put lines on the outer right or bottom sides. Here
    // every cell has two lines, yet the walk would cross the rim.
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 2);
    // Cell (0, 0) has lines on the right and bottom, (0, 1) left and right, (1, 0) top and bottom,
    // (1, 1) right and bottom. Counting two per cell is therefore not enough to accept the board.
    puzzle.SetEdge(0, 0, sdRight, lsLine);
    puzzle.SetEdge(0, 0, sdBottom, lsLine);
    puzzle.Cell(0, 1).SetSide(sdRight, lsLine);
    puzzle.Cell(1, 0).SetSide(sdBottom, lsLine);
    puzzle.Cell(1, 1).SetSide(sdRight, lsLine);
    puzzle.Cell(1, 1).SetSide(sdBottom, lsLine);
    EXPECT_FALSE(puzzle.IsClosedLoop());

    // Copies that disagree must not make the walk run forever.
    MakeBoard(puzzle, 2, 4);
    DrawPath(puzzle, RimLoop(2, 4), true);
    // Changes one copy of each edge only. The left four cells now form a ring of their own, while
    // (0, 2) still points into it. A walk that starts there enters at (0, 1) and can't get back to
    // its start.
    puzzle.Cell(0, 1).SetSide(sdRight, lsNone);
    puzzle.Cell(0, 1).SetSide(sdBottom, lsLine);
    puzzle.Cell(1, 1).SetSide(sdRight, lsNone);
    puzzle.Cell(1, 1).SetSide(sdTop, lsLine);
    EXPECT_FALSE(puzzle.IsClosedLoop());
}
