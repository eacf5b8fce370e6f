/*
 * Checks how the New Puzzle and About dialogs work with the main window, and how the real message
 * boxes show text. In the WindowTest cases a menu action shows a dialog and disables the main
 * window, and closing the dialog by any of the tried ways must enable it again. The chosen size
 * reaches the puzzle through the OK button. The last test needs no fixture: its boxes block, so
 * the inspection is queued before each one is shown.
 */
#include "support/window_fixture.h"

#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/qt_dialogs.h"
#include "ui/spin_edit.h"

#include <QAction>
#include <functional>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

TEST_F(WindowTest, NewPuzzleDialogStartsEmptyBoardInEditMode)
{
    TNewPuzzleForm &dialog = Ui.NewPuzzleForm();
    // Draws a line first, so that the unknown side checked after OK proves the board was emptied.
    Drag(0, 0, 0, 3);
    // trigger() returns with the dialog still open, so the disabled main window is what keeps the
    // player out of the board.
    Ui.New1()->trigger();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_FALSE(Form.isEnabled());
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(TFormAccess::CSR(dialog)->value(), 6);
    EXPECT_EQ(TFormAccess::CSC(dialog)->value(), 6);
    const TWindowPos at = DialogPos(Form.OuterPos(), Form.OuterSize());
    EXPECT_EQ(dialog.pos(), QPoint(at.Left, at.Top));

    TFormAccess::CSR(dialog)->setValue(10);
    TFormAccess::CSC(dialog)->setValue(15);
    QTest::mouseClick(TFormAccess::OkBtn(dialog), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Form.isEnabled());
    EXPECT_EQ(Puzzle.GetRows(), 10);
    EXPECT_EQ(Puzzle.GetCols(), 15);
    EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdRight), lsUnknown);
    EXPECT_EQ(Status(0), "10x15");
    EXPECT_EQ(Status(1), "Edit");
    EXPECT_EQ(Status(2), "No solution");
    EXPECT_EQ(Caption(), "Black & White - Unknown");
    EXPECT_EQ(Form.OuterSize(), (TWindowSize{500, 410}));
    // Cell (9, 14) is the last one of 10x15, so the drawing has grown with the puzzle.
    EXPECT_EQ(PixelAt(Centre(9, 14)), kCellColor);
}

TEST_F(WindowTest, NewPuzzleCancelOrCloseLeavesPuzzleAndEnablesWindow)
{
    TNewPuzzleForm &dialog = Ui.NewPuzzleForm();
    // The unary plus turns each lambda into a function pointer; the list needs one common type.
    const auto closers = {+[](TNewPuzzleForm &d) { QTest::mouseClick(TFormAccess::CancelBtn(d), Qt::LeftButton); },
                          +[](TNewPuzzleForm &d) { d.close(); },
                          +[](TNewPuzzleForm &d) { QTest::keyClick(&d, Qt::Key_Escape); }};
    int way = 0;
    for (auto closeDialog : closers) {
        Ui.New1()->trigger();
        // If a cancelled value leaked through, the puzzle would have 3 rows and not 6.
        TFormAccess::CSR(dialog)->setValue(3);
        closeDialog(dialog);
        EXPECT_FALSE(dialog.isVisible()) << way;
        EXPECT_TRUE(Form.isEnabled()) << way;
        EXPECT_EQ(Puzzle.GetRows(), 6) << way;
        ++way;
    }
}

TEST_F(WindowTest, SpinEditsHoldTwoToThirtyAndTakeNoTyping)
{
    TCSpinEdit &rows = *TFormAccess::CSR(Ui.NewPuzzleForm());
    rows.setValue(40);
    EXPECT_EQ(rows.value(), 30);
    rows.setValue(1);
    EXPECT_EQ(rows.value(), 2);
    QTest::keyClick(&rows, Qt::Key_Up);
    EXPECT_EQ(rows.value(), 3);
    // A typed 9 or a deleted digit would change the 3, so both keys must be ignored.
    QTest::keyClicks(&rows, "9");
    QTest::keyClick(&rows, Qt::Key_Backspace);
    EXPECT_EQ(rows.value(), 3);
}

TEST_F(WindowTest, AboutDialogDisablesWindowUntilClosed)
{
    TAboutForm &about = Ui.AboutForm();
    Ui.About1()->trigger();
    ASSERT_TRUE(about.isVisible());
    EXPECT_FALSE(Form.isEnabled());
    EXPECT_TRUE(about.isEnabled());
    QTest::mouseClick(TFormAccess::Button1(about), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(Form.isEnabled());

    Ui.About1()->trigger();
    about.close();
    EXPECT_TRUE(Form.isEnabled());
}

} // namespace

namespace {

// Shows every kind of box that can carry text from a file and reads back
// what it would display.
TEST(QtDialogs, BoxesShowTextFromFilesAsPlainText)
{
    TQtDialogs dialogs(nullptr);
    // With automatic format detection the tags would be taken as markup and vanish from the
    // display.
    const std::string hostile = "'<b>bold</b>' is not a valid integer value.";
    struct TSeen {
        // Starts as a value other than the expected PlainText, so a box that was not inspected
        // fails the test.
        Qt::TextFormat Format = Qt::AutoText;
        QString Text;
    };
    TSeen seen;
    auto inspectAndClose = [&] {
        // show() does not return until its box closes. The timer is queued beforehand and fires
        // inside the box's own event loop, where done(0) ends it.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {box->textFormat(), box->text()};
            box->done(0);
        });
    };
    const std::function<void()> shows[] = {
        [&] { dialogs.ShowError(hostile, "Kelvo"); },
        [&] { dialogs.ShowMessage(hostile); },
        [&] { dialogs.AskOkCancel(hostile, "Kelvo"); },
    };
    for (const auto &show : shows) {
        seen = {};
        inspectAndClose();
        show();
        EXPECT_EQ(seen.Format, Qt::PlainText);
        EXPECT_EQ(seen.Text.toStdString(), hostile);
    }
}

} // namespace
