/*
 * Plays on a board in a real window through simulated mouse drags, key presses and menu actions,
 * then checks the outcome twice: in the puzzle's sides and, for crosses and the cursor, in the
 * pixels drawn. The fixture's helpers turn cells into points for the input and pixels or
 * rectangles back into cells for the checks. Steps within a test build on one another, since undo,
 * redo and the cursor depend on what was done before. File names are queued in the scripted
 * dialogs before the action that asks for them.
 */
#include "support/puzzle_access.h"
#include "support/window_fixture.h"

#include "model/board_colors.h"
#include "platform/file_io.h"
#include "ui/input_codes.h"
#include "qt/qt_colors.h"
#include "ui/keyboard_play.h"

#include <QAction>
#include <QTemporaryDir>
#include <set>

namespace {

class PlayTest : public WindowTest {
protected:
    // The pixel on the border between a cell and its neighbour toward `side`,
    // halfway along it: where the cross of that side has its centre.
    TColor BorderAt(int row, int col, TSide side) const
    {
        // Only the coordinate in which the two centres differ is shifted, from the smaller one, so
        // a side gives the same pixel from either of its cells. With centres at x 100 and 120 and
        // a cell size of 20, the pixel is at x 109, and y is left as it is.
        const QPoint a = Centre(row, col);
        const QPoint b = Centre(row + RowStep(side), col + ColStep(side));
        return PixelAt({std::min(a.x(), b.x()) + (a.x() != b.x() ? CellSize() / 2 - 1 : 0),
                        std::min(a.y(), b.y()) + (a.y() != b.y() ? CellSize() / 2 - 1 : 0)});
    }
    void ShiftDrag(int r0, int c0, int r1, int c1)
    {
        // QTest::mouseMove takes no modifiers, so Shift is given with the press and the release.
        // The one move jumps straight to the last cell, which leaves the cells between for the
        // board to fill in.
        QTest::mousePress(Board(), Qt::LeftButton, Qt::ShiftModifier, Centre(r0, c0));
        QTest::mouseMove(Board(), Centre(r1, c1));
        QTest::mouseRelease(Board(), Qt::LeftButton, Qt::ShiftModifier, Centre(r1, c1));
    }
    std::optional<TGridPos> CursorCell() const
    {
        // Empty while the cursor is hidden, which the tests tell apart from a cursor at cell 0, 0.
        const auto rect = Form.CursorRect();
        if (!rect)
            return std::nullopt;
        // The row comes from y and the column from x. Integer division drops the rectangle's
        // offset inside its cell: with cells of 20, an offset of 41 gives 2.
        return TGridPos{(rect->y() - Puzzle.GetTop()) / CellSize(), (rect->x() - Puzzle.GetLeft()) / CellSize()};
    }
};

// ---- "no line" crosses ------------------------------------------------------

TEST_F(PlayTest, ShiftDragCrossesARunDrawnOverTheCellsAndUndoable)
{
    // Five cells in a row share four borders less the one before column 1, so the crosses fall
    // right of columns 1, 2 and 3.
    ShiftDrag(2, 1, 2, 4);
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(Puzzle.Cell(2, c).GetSide(sdRight), lsNone) << c;
        EXPECT_EQ(BorderAt(2, c, sdRight), kCrossColor) << c;
    }
    EXPECT_EQ(BorderAt(2, 0, sdRight), kBorderColor) << "no cross outside the run";

    // A drag through the crossed cells redraws them; the crosses stay.
    Drag(1, 2, 3, 2);
    EXPECT_EQ(BorderAt(2, 2, sdRight), kCrossColor);
    EXPECT_EQ(BorderAt(2, 1, sdRight), kCrossColor);

    // The first undo takes back the drag down column 2, the second the run of crosses, so a single
    // redo brings the run back.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Puzzle.Cell(2, 2).GetSide(sdRight), lsUnknown);
    EXPECT_EQ(BorderAt(2, 2, sdRight), kBorderColor);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Puzzle.Cell(2, 2).GetSide(sdRight), lsNone);
    EXPECT_EQ(BorderAt(2, 2, sdRight), kCrossColor);

    ShiftDrag(2, 2, 2, 3); // a run with a cross: taken away
    EXPECT_EQ(Puzzle.Cell(2, 2).GetSide(sdRight), lsUnknown);
    EXPECT_EQ(BorderAt(2, 2, sdRight), kBorderColor);
}

TEST_F(PlayTest, CrossesAreSavedWithTheProgressAndComeBack)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("crossed.kvz").toStdString();
    ShiftDrag(0, 0, 0, 2);
    Drag(1, 0, 1, 1);
    Dialogs.SaveFiles = {path};
    Form.SaveProgress1Click();
    const std::string saved = ReadFileBytes(path);
    EXPECT_NE(saved.find("[PROGRESS]"), std::string::npos);

    // The board is reset before the file is opened, so that the sides checked below come from the
    // file and not from the earlier drags.
    Form.ResetClick();
    Dialogs.OpenFiles = {path};
    Form.Open1Click();
    EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdRight), lsNone);
    EXPECT_EQ(Puzzle.Cell(0, 1).GetSide(sdRight), lsNone);
    EXPECT_EQ(Puzzle.Cell(1, 0).GetSide(sdRight), lsLine);
    EXPECT_EQ(BorderAt(0, 1, sdRight), kCrossColor) << "drawn after the file is opened";
}

// ---- the keyboard ------------------------------------------------------------

TEST_F(PlayTest, CursorKeysMapByModifier)
{
    struct Case {
        int Key;
        Qt::KeyboardModifiers Mods;
        // No value means that the key is not a cursor key; Toward is then not compared.
        std::optional<TCursorAction> Action;
        TSide Toward;
    };
    // The keypad modifier makes no difference to an arrow, while Alt, or Ctrl and Shift together,
    // leave it without an action.
    const Case cases[] = {
        {Qt::Key_Up, {}, caMove, sdTop},
        {Qt::Key_Down, Qt::KeypadModifier, caMove, sdBottom},
        {Qt::Key_Left, Qt::ControlModifier, caLine, sdLeft},
        {Qt::Key_Right, Qt::ShiftModifier, caCross, sdRight},
        {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, std::nullopt, sdRight},
        {Qt::Key_Left, Qt::AltModifier, std::nullopt, sdLeft},
        {Qt::Key_Space, {}, std::nullopt, sdTop},
        {Qt::Key_Return, {}, std::nullopt, sdTop},
    };
    for (const Case &c : cases) {
        const auto key = CursorKeyOf(c.Key, c.Mods);
        // Stops the test on a mismatch, so that c.Action surely holds a value where it is
        // dereferenced below.
        ASSERT_EQ(key.has_value(), c.Action.has_value()) << c.Key << " " << c.Mods.toInt();
        if (key) {
            EXPECT_EQ(key->Action, *c.Action) << c.Key;
            EXPECT_EQ(key->Toward, c.Toward) << c.Key;
        }
    }
}

TEST_F(PlayTest, CursorShowsAtTheFirstKeyThenDrawsAndCrossesUndoably)
{
    EXPECT_FALSE(Form.CursorRect()) << "hidden until a key moves it";
    // Taken while the cursor is hidden, so that a pixel counts as the frame only if it has
    // changed.
    const QImage plain = Board()->grab().toImage();

    Key(Qt::Key_Right); // shows it where it is
    ASSERT_EQ(CursorCell(), (TGridPos{0, 0}));
    const QImage shown = Board()->grab().toImage();
    // The cursor's frame lies just inside the cell's left border.
    bool framed = false;
    // Looks at four pixels at half the cell's height, so the frame's exact inset may vary; the
    // mask leaves alpha out of the comparison.
    for (int x = 1; x <= 4; ++x) {
        const QPoint p(Puzzle.GetLeft() + x, Puzzle.GetTop() + CellSize() / 2);
        framed = framed || ((shown.pixel(p) & 0xFFFFFF) == (ToQRgb(kCursorColor) & 0xFFFFFF) &&
                            plain.pixel(p) != shown.pixel(p));
    }
    EXPECT_TRUE(framed);

    Key(Qt::Key_Right);
    EXPECT_EQ(CursorCell(), (TGridPos{0, 1}));
    Key(Qt::Key_Down, Qt::ControlModifier); // a line down, the cursor along
    EXPECT_EQ(Puzzle.Cell(0, 1).GetSide(sdBottom), lsLine);
    EXPECT_EQ(Puzzle.Cell(1, 1).GetSide(sdTop), lsLine);
    EXPECT_EQ(CursorCell(), (TGridPos{1, 1}));
    // The side between two cells is shared: the left of 1, 1 is read below as the right of 1, 0.
    Key(Qt::Key_Left, Qt::ShiftModifier); // a cross to the left; the cursor stays
    EXPECT_EQ(Puzzle.Cell(1, 0).GetSide(sdRight), lsNone);
    EXPECT_EQ(CursorCell(), (TGridPos{1, 1}));
    Key(Qt::Key_Up, Qt::ControlModifier); // back over the line: erased
    EXPECT_EQ(Puzzle.Cell(0, 1).GetSide(sdBottom), lsUnknown);
    Key(Qt::Key_Up, Qt::ControlModifier); // at the top edge: nothing
    EXPECT_EQ(CursorCell(), (TGridPos{0, 1}));

    // Brings back the erased line at once, which shows that the key at the top edge added no undo
    // step. The next undo removes the cross.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Puzzle.Cell(0, 1).GetSide(sdBottom), lsLine);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Puzzle.Cell(1, 0).GetSide(sdRight), lsUnknown);

    QTest::mousePress(Board(), Qt::LeftButton, {}, Centre(4, 3));
    QTest::mouseRelease(Board(), Qt::LeftButton, {}, Centre(4, 3));
    EXPECT_FALSE(Form.CursorRect()) << "the mouse hides it";
    // Like the first key, this one only shows the cursor; had it also moved, the cell would be 4,
    // 2.
    Key(Qt::Key_Left);
    EXPECT_EQ(CursorCell(), (TGridPos{4, 3})) << "shown where the mouse was";
}

TEST_F(PlayTest, CursorKeysChangeNoSideInEditModeAndFollowASmallerBoard)
{
    Form.EditPlayClick();
    const std::string empty = SidesPicture(Puzzle);
    Key(Qt::Key_Down);
    // The cursor is already shown by the key before, yet in edit mode Ctrl and Shift with an arrow
    // neither change a side nor move it.
    Key(Qt::Key_Down, Qt::ControlModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(SidesPicture(Puzzle), empty);
    EXPECT_EQ(CursorCell(), (TGridPos{0, 0}));
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Down);
    EXPECT_EQ(CursorCell(), (TGridPos{5, 0}));
    // The cursor stands on row 5, which a board of three rows lacks, so it has to end on the last
    // one, row 2.
    MakeBoard(Puzzle, 3, 3);
    Form.RefreshMainWindow();
    EXPECT_EQ(CursorCell(), (TGridPos{2, 0})) << "kept on the board";
}

TEST_F(PlayTest, ShortcutsAreUniqueAndLeaveTheBoardKeysAlone)
{
    std::set<QString> seen;
    for (const QAction *action : Form.findChildren<QAction *>())
        for (const QKeySequence &sequence : action->shortcuts()) {
            // The insertion fails for a sequence already in the set, which is how a shortcut used
            // twice shows up.
            EXPECT_TRUE(seen.insert(sequence.toString()).second) << sequence.toString().toStdString();
            const QKeyCombination key = sequence[0];
            // A shortcut must mean nothing to the board: no virtual key code here and no cursor
            // action below.
            EXPECT_EQ(VirtualKeyCode(key.key(), key.keyboardModifiers()), 0) << sequence.toString().toStdString();
            EXPECT_FALSE(CursorKeyOf(key.key(), key.keyboardModifiers())) << sequence.toString().toStdString();
        }
    for (const char *wanted : {"Ctrl+O", "Ctrl+S", "Ctrl+Q"})
        EXPECT_EQ(seen.count(wanted), 1u) << wanted;

    QTemporaryDir dir;
    const std::string path = dir.filePath("opened.kvz").toStdString();
    Dialogs.SaveFiles = {path};
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Form.GetFileName(), path);
    // Clears the name that saving has set; otherwise the last check would pass even if Ctrl+O did
    // nothing.
    Form.SetFileName(kUnknownFileName);
    Dialogs.OpenFiles = {path};
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Form.GetFileName(), path);
}

} // namespace
