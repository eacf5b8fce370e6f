/*
 * Drives the main window with synthetic mouse and key events and menu actions, then compares three
 * things: the puzzle model, the pixels on the board, and the window's size, status panels and
 * scroll bars. The tests start from the 6x6 board that the first of them pins down, and the screen
 * tests enlarge it until it outgrows the screen. A test that resizes the puzzle directly has to
 * call RefreshMainWindow before it looks at the window, and lets pending events run where layout
 * matters.
 */
#include "support/puzzle_access.h"
#include "support/window_fixture.h"

#include "model/board_colors.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// Expected between two cells that a drag covers while the button is still down; after the release
// the same spot shows clBlue.
constexpr TColor kPreview = 0xFF7777;

TEST_F(WindowTest, StartsWithSixBySixBoardInGrownWindow)
{
    // The sizes in these tests agree on 10 pixels per cell and scale step, plus 50 across and 110
    // down for the rest of the window. Here 6 cells at scale 3 make 180, so 230 x 290.
    EXPECT_EQ(Form.OuterSize(), (TWindowSize{230, 290}));
    EXPECT_EQ(Puzzle.GetRows(), 6);
    EXPECT_EQ(Puzzle.GetCols(), 6);
    EXPECT_EQ(Puzzle.GetScale(), 3);
    // Centred with a shift of 4: (230 - 180) / 2 - 4 = 21.
    EXPECT_EQ(Puzzle.GetLeft(), 21);
    EXPECT_EQ(Puzzle.GetTop(), 23);
    EXPECT_EQ(Status(0), "6x6");
    EXPECT_EQ(Status(1), "Play");
    EXPECT_EQ(Status(2), "No solution");
    EXPECT_EQ(Caption(), "Black & White - Unknown");
    EXPECT_EQ(Ui.EditPlay()->text(), "Edit");
    EXPECT_TRUE(Ui.Save1()->isEnabled());
    EXPECT_TRUE(Ui.SaveProgress1()->isEnabled());
    EXPECT_TRUE(Ui.Reset()->isEnabled());
    EXPECT_FALSE(Ui.ShowSolution()->isEnabled());
    EXPECT_EQ(Ui.New1()->text(), "New  Puzzle");

    // The board is painted on a grey background.
    EXPECT_EQ(PixelAt({2, 2}), 0xCDCDCD);
    EXPECT_EQ(PixelAt(Centre(0, 0)), kCellColor);
    EXPECT_EQ(PixelAt(Centre(5, 5)), kCellColor);
}

TEST_F(WindowTest, DragDrawsRunAndSecondDragErasesIt)
{
    Drag(2, 1, 2, 4);
    // A run from column 1 to column 4 crosses three borders, hence columns 1 to 3. Each line shows
    // on both cells that share the border, as the right side of one and the left side of the
    // other.
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(Puzzle.Cell(2, c).GetSide(sdRight), lsLine);
        EXPECT_EQ(Puzzle.Cell(2, c + 1).GetSide(sdLeft), lsLine);
        EXPECT_EQ(Between(2, c, 2, c + 1), clBlue) << "drawn at once, column " << c;
    }
    // Repeating a drag over lines that are all drawn takes them back to lsUnknown, not to lsNone.
    Drag(2, 1, 2, 4);
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(Puzzle.Cell(2, c).GetSide(sdRight), lsUnknown);
        EXPECT_EQ(Between(2, c, 2, c + 1), kCellColor) << c;
    }
}

TEST_F(WindowTest, PreviewFollowsThePointerInLine)
{
    QTest::mousePress(Board(), Qt::LeftButton, {}, Centre(2, 1));
    QTest::mouseMove(Board(), Centre(2, 4));
    EXPECT_EQ(Between(2, 2, 2, 3), kPreview);

    QTest::mouseMove(Board(), Centre(4, 5)); // diagonal from the start: ignored
    // The end stays at the last point that was in line with the start (2, 1), so the preview still
    // reaches column 4.
    EXPECT_EQ(TModelAccess::Drag(Puzzle).EndRow, 2);
    EXPECT_EQ(TModelAccess::Drag(Puzzle).EndCol, 4);
    EXPECT_EQ(Between(2, 3, 2, 4), kPreview);

    QTest::mouseMove(Board(), Centre(2, 2)); // back along the row: shortened
    EXPECT_EQ(Between(2, 1, 2, 2), kPreview);
    EXPECT_EQ(Between(2, 3, 2, 4), kCellColor);

    // Column 1 is the start's own column, so this point is in line again. The horizontal preview
    // has to be wiped as the vertical one appears.
    QTest::mouseMove(Board(), Centre(4, 1)); // turned into the column
    EXPECT_EQ(Between(2, 1, 2, 2), kCellColor);
    EXPECT_EQ(Between(3, 1, 4, 1), kPreview);

    QTest::mouseRelease(Board(), Qt::LeftButton, {}, Centre(4, 1));
    // Only the run shown at the release is stored: rows 2 to 4 of column 1 give two bottom sides,
    // and nothing remains of the earlier path along the row.
    EXPECT_EQ(Puzzle.Cell(2, 1).GetSide(sdBottom), lsLine);
    EXPECT_EQ(Puzzle.Cell(3, 1).GetSide(sdBottom), lsLine);
    EXPECT_EQ(Puzzle.Cell(2, 1).GetSide(sdRight), lsUnknown);
    EXPECT_EQ(Between(3, 1, 4, 1), clBlue);
}

TEST_F(WindowTest, EditClicksPlaceAndRemoveCirclesByButton)
{
    Ui.EditPlay()->trigger();
    Click(1, 1, Qt::LeftButton);
    Click(1, 2, Qt::RightButton);
    Click(1, 3, Qt::MiddleButton);
    EXPECT_EQ(Puzzle.Cell(1, 1).GetCircle(), ckWhite);
    EXPECT_EQ(Puzzle.Cell(1, 2).GetCircle(), ckBlack);
    EXPECT_EQ(Puzzle.Cell(1, 3).GetCircle(), ckNone);
    EXPECT_EQ(PixelAt(Centre(1, 1)), clWhite);
    EXPECT_EQ(PixelAt(Centre(1, 2)), clBlack);

    // The right button on a white circle clears it; it does not turn it black in one click.
    Click(1, 1, Qt::RightButton);
    Click(1, 2, Qt::MiddleButton);
    EXPECT_EQ(Puzzle.Cell(1, 1).GetCircle(), ckNone);
    EXPECT_EQ(Puzzle.Cell(1, 2).GetCircle(), ckNone);
    EXPECT_EQ(PixelAt(Centre(1, 2)), kCellColor);
    EXPECT_TRUE(Dialogs.Questions.empty());
}

TEST_F(WindowTest, ZoomKeysKeepScaleWithinTwoToTen)
{
    // Eight steps up from scale 3 would give 11, so the last press must have no effect. The
    // presses mix both keys, with and without the keypad modifier.
    for (int i = 0; i < 8; ++i)
        Key(i % 2 ? Qt::Key_Equal : Qt::Key_Plus, i % 3 ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(Puzzle.GetScale(), 10);
    EXPECT_EQ(Form.OuterSize(), (TWindowSize{650, 710}));
    EXPECT_EQ(PixelAt(Centre(5, 5)), kCellColor);

    // Nine steps down from 10 would give 1; the scale stops at 2.
    for (int i = 0; i < 9; ++i)
        Key(Qt::Key_Minus, i % 2 ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(Puzzle.GetScale(), 2);
    EXPECT_EQ(Form.OuterSize(), (TWindowSize{650, 710})) << "the window never shrinks";
    // At scale 2 the six columns take 120 pixels of a window still 650 wide, so the left edge is
    // 265 - 4 = 261.
    EXPECT_EQ(Puzzle.GetLeft(), (650 - 120) / 2 - 4) << "the board is re-centred";
}

TEST_F(WindowTest, EnterAndF2ClearLinesInBothModes)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_F2}) {
        for (TPuzzleMode mode : {pmPlay, pmEdit}) {
            // The mode carries over between rounds: the F2 rounds begin in edit mode and have to
            // switch back to play first.
            if (Puzzle.GetMode() != mode)
                Ui.EditPlay()->trigger();
            DrawPath(Puzzle, {{0, 0}, {0, 1}, {1, 1}}, false);
            Key(key);
            EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdRight), lsUnknown) << key << " " << mode;
            EXPECT_EQ(Puzzle.Cell(1, 1).GetSide(sdTop), lsUnknown) << key << " " << mode;
        }
    }
    // The loops end in edit mode on a cleared board. On the fresh board in play mode Reset is
    // enabled.
    EXPECT_FALSE(Ui.Reset()->isEnabled());
}

TEST_F(WindowTest, RightPressOutsideBoardOpensPopupMenu)
{
    // The board begins at 21, 23, so this point hits no cell. StartRow must still be -1
    // afterwards, which shows that the press began no drag.
    QTest::mousePress(Board(), Qt::RightButton, {}, {3, 3});
    EXPECT_TRUE(Ui.PopupMenu1()->isVisible());
    Ui.PopupMenu1()->close();
    QTest::mouseRelease(Board(), Qt::RightButton, {}, {3, 3});
    EXPECT_EQ(TModelAccess::Drag(Puzzle).StartRow, -1);
}

TEST_F(WindowTest, CopyThenPasteRestoresCopiedLines)
{
    Drag(0, 0, 0, 3);
    Ui.Copy1()->trigger();
    // This adds a column, and the next drag erases the copied row. Paste must therefore bring the
    // row back and also remove the column: it replaces the lines and does not merge them.
    Drag(0, 0, 3, 0);
    Drag(0, 0, 0, 3);
    Ui.Paste1()->trigger();
    EXPECT_EQ(Puzzle.Cell(0, 2).GetSide(sdRight), lsLine);
    EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdBottom), lsUnknown);
    EXPECT_EQ(Between(0, 2, 0, 3), clBlue);
    EXPECT_EQ(Between(0, 0, 1, 0), kCellColor);

    // A reset overwrites the copy: Paste then brings back the cleared board.
    Ui.Copy1()->trigger();
    Ui.Reset()->trigger();
    // This line tells the cases apart: Paste has to remove it, yet must not bring back row 0,
    // which was in the copy before the reset.
    Drag(5, 0, 5, 5);
    Ui.Paste1()->trigger();
    EXPECT_EQ(Puzzle.Cell(0, 2).GetSide(sdRight), lsUnknown);
    EXPECT_EQ(Puzzle.Cell(5, 0).GetSide(sdRight), lsUnknown);
}

TEST_F(WindowTest, EveryStatusTextOfTheLargestBoardFitsItsPanel)
{
    Puzzle.SetSize(100, 100);
    for (TPuzzleMode mode : {pmPlay, pmEdit}) {
        for (bool solved : {false, true}) {
            Puzzle.SetMode(mode);
            Puzzle.SetHasSolution(solved);
            Form.RefreshMainWindow();
            QApplication::processEvents(); // the status bar lays itself out
            for (int panel = 0; panel < 3; ++panel) {
                const QLabel &label = *Ui.StatusPanel(panel);
                // Measured in pixels in the label's own font, so the check follows whatever font
                // the system supplies.
                const int needed = QFontMetrics(label.font()).horizontalAdvance(label.text());
                EXPECT_LE(needed, label.contentsRect().width()) << label.text().toStdString();
            }
        }
    }
    EXPECT_EQ(Status(0), "100x100");
    EXPECT_GE(Ui.StatusPanel(0)->width(), 35);
    EXPECT_GE(Ui.StatusPanel(1)->width(), 50);
}

// A board that needs more than the screen: the window takes the available
// area, menu and status bar stay on it, and the board scrolls.
class ScreenTest : public WindowTest {
protected:
    QRect Available() const { return Form.screen()->availableGeometry(); }
    void ExpectOnScreen(const char *what)
    {
        // Resizing and layout may still be waiting in the event queue, and positions read before
        // that would be stale.
        QApplication::processEvents();
        const QRect frame(Form.OuterPos().Left, Form.OuterPos().Top, Form.OuterSize().Width, Form.OuterSize().Height);
        EXPECT_TRUE(Available().contains(frame)) << what << ": " << frame.x() << "," << frame.y() << " "
                                                 << frame.width() << "x" << frame.height();
        EXPECT_TRUE(Available().contains(Form.menuBar()->mapToGlobal(QPoint(0, 0)))) << what;
        const QStatusBar &bar = *Form.statusBar();
        // The last pixel inside the bar is at width - 1, height - 1; one further would already lie
        // outside and could fail on a window that ends exactly at the screen's edge.
        EXPECT_TRUE(Available().contains(bar.mapToGlobal(QPoint(bar.width() - 1, bar.height() - 1)))) << what;
    }
};

TEST_F(ScreenTest, GrowingBoardsKeepTheWindowOnTheScreen)
{
    // The sizes expected below hold only for this screen, so the test stops at once on another.
    ASSERT_EQ(Available(), QRect(0, 0, 1280, 1024));
    Puzzle.SetSize(20, 20);
    Form.RefreshMainWindow();
    for (int i = 0; i < 2; ++i)
        Key(Qt::Key_Plus);
    EXPECT_EQ(Puzzle.GetScale(), 5);
    ExpectOnScreen("20 x 20 at zoom 5");
    // At scale 5 the 20 cells take 1000 pixels. The width of 1050 fits into 1280, but the height
    // of 1110 is cut to 1024.
    EXPECT_EQ(Form.OuterSize(), (TWindowSize{1050, 1024})) << "as wide as asked, as high as the screen";

    QTemporaryDir dir;
    const QString path = dir.filePath("40x40.kvz");
    std::string text = "[BASIC]\r\nRows=40\r\nColumns=40\r\nKind=Black & White\r\n[CONDITIONS]\r\n";
    for (int r = 0; r < 40; ++r)
        text += std::string(40, '-') + "\r\n";
    text += "[END]\r\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.c_str());
    // Closing flushes the buffered text, so the game finds the whole file when it opens the path.
    file.close();
    Dialogs.OpenFiles = {path.toStdString()};
    Ui.Open1()->trigger();
    EXPECT_EQ(Status(0), "40x40");
    ExpectOnScreen("a 40 x 40 file");
    EXPECT_TRUE(Ui.BoardScroll()->verticalScrollBar()->isVisible());
}

TEST_F(ScreenTest, ScrollBarsOnlyWhereTheBoardDoesNotFit)
{
    struct Case {
        int Rows, Cols;
        bool Across, Down;
    };
    // At scale 3 on 1280 x 1024: 40 rows want 1310 pixels of height, 60
    // columns 1850 of width.
    for (const Case c : {Case{40, 40, false, true}, Case{3, 60, true, false}, Case{40, 60, true, true},
                         Case{10, 10, false, false}}) {
        // One window serves all the cases, so the last, 10 x 10, also checks that the bars shown
        // for 40 x 60 go away again. In the first, 40 columns want 1250 pixels and must still fit
        // beside the vertical bar.
        Puzzle.SetSize(c.Rows, c.Cols);
        Form.RefreshMainWindow();
        QApplication::processEvents();
        const QScrollArea &scroll = *Ui.BoardScroll();
        EXPECT_EQ(scroll.horizontalScrollBar()->isVisible(), c.Across) << c.Rows << "x" << c.Cols;
        EXPECT_EQ(scroll.verticalScrollBar()->isVisible(), c.Down) << c.Rows << "x" << c.Cols;
        // Scrolled to the far end, the board's frame is still in view.
        const QPoint corner = Board()->mapTo(scroll.viewport(), QPoint(Puzzle.GetLeft() + Puzzle.FieldWidth() + 1,
                                                                      Puzzle.GetTop() + Puzzle.FieldHeight() + 1));
        // The distance left to scroll. Subtracting it from the corner tells where the corner would
        // land at the far end without moving the bars: a corner at 1200 with 300 left would land
        // at 900.
        const QPoint shift(scroll.horizontalScrollBar()->maximum() - scroll.horizontalScrollBar()->value(),
                           scroll.verticalScrollBar()->maximum() - scroll.verticalScrollBar()->value());
        EXPECT_TRUE(scroll.viewport()->rect().contains(corner - shift)) << c.Rows << "x" << c.Cols;
    }
}

// Memory follows the screen, not the board: at zoom 10 a 100 x 100 board is
// 10,000 pixels square, the canvas no larger than the screen; what scrolls
// into view is drawn as it comes.
TEST_F(ScreenTest, CanvasHoldsOnlyWhatTheScreenShows)
{
    Puzzle.SetSize(100, 100);
    // Marks the far corner, so that the pixel check at the end can tell a freshly drawn cell from
    // an empty one.
    Puzzle.Cell(99, 99).SetCircle(ckBlack);
    Form.RefreshMainWindow();
    for (int i = 0; i < 7; ++i)
        Key(Qt::Key_Plus);
    ASSERT_EQ(Puzzle.GetScale(), 10);
    QApplication::processEvents();
    const QImage &image = Ui.Canvas().Image();
    EXPECT_LE(image.width(), 1280);
    EXPECT_LE(image.height(), 1024);

    QScrollBar &across = *Ui.BoardScroll()->horizontalScrollBar(), &down = *Ui.BoardScroll()->verticalScrollBar();
    across.setValue(across.maximum());
    down.setValue(down.maximum());
    EXPECT_EQ(PixelAt(Centre(99, 99)), clBlack) << "the far corner's circle, drawn once in view";
    EXPECT_EQ(PixelAt(Centre(99, 98)), kCellColor);
}

TEST_F(ScreenTest, DragOnAScrolledBoardDrawsTheRunUnderThePointer)
{
    Puzzle.SetSize(100, 100);
    Form.RefreshMainWindow();
    QApplication::processEvents();
    ExpectOnScreen("100 x 100");
    QScrollBar &across = *Ui.BoardScroll()->horizontalScrollBar(), &down = *Ui.BoardScroll()->verticalScrollBar();
    ASSERT_TRUE(across.isVisible() && down.isVisible());
    across.setValue(across.maximum());
    down.setValue(down.maximum());

    // Through the window, as the pointer would: the press lands on whatever
    // is under that point of the window.
    QWidget &view = *Ui.BoardScroll()->viewport();
    // Turns a cell into a point of the window at the current scroll position. The cell has to lie
    // inside the viewport, or the event would land on something else.
    const auto inWindow = [&](int row, int col) {
        const QPoint p = Board()->mapTo(&Form, Centre(row, col));
        EXPECT_TRUE(view.rect().contains(view.mapFrom(&Form, p))) << row << "," << col << " is scrolled out";
        return p;
    };
    // Events sent to the QWindow let Qt find the widget under the point. Sent to the board itself,
    // they would skip that step.
    QWindow *window = Form.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(99, 96));
    QTest::mouseMove(window, inWindow(99, 99));
    QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(99, 99));
    for (int c = 96; c < 99; ++c) {
        EXPECT_EQ(Puzzle.Cell(99, c).GetSide(sdRight), lsLine) << c;
        EXPECT_EQ(Between(99, c, 99, c + 1), clBlue) << c;
    }
    // The row above must stay empty; a scroll offset wrong by one row would show here.
    EXPECT_EQ(Puzzle.Cell(98, 96).GetSide(sdRight), lsUnknown);
}

} // namespace
