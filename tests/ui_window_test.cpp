#include "support/window_fixture.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr TColor kPreview = 0xFF7777;

TEST_F(WindowTest, StartsWithSixBySixBoardInGrownWindow)
{
    EXPECT_EQ(form.OuterSize(), (TWindowSize{230, 290}));
    EXPECT_EQ(puzzle.GetRows(), 6);
    EXPECT_EQ(puzzle.GetCols(), 6);
    EXPECT_EQ(puzzle.GetScale(), 3);
    EXPECT_EQ(puzzle.GetLeft(), 21);
    EXPECT_EQ(puzzle.GetTop(), 23);
    EXPECT_EQ(Status(0), "6x6");
    EXPECT_EQ(Status(1), "Play");
    EXPECT_EQ(Status(2), "No solution");
    EXPECT_EQ(Caption(), "Black & White - Unknown");
    EXPECT_EQ(form.EditPlay->text(), "Edit");
    EXPECT_TRUE(form.Save1->isEnabled());
    EXPECT_TRUE(form.SaveProgress1->isEnabled());
    EXPECT_TRUE(form.Reset->isEnabled());
    EXPECT_FALSE(form.ShowSolution->isEnabled());
    EXPECT_EQ(form.New1->text(), "New  Puzzle");

    // The board is painted on a grey background.
    EXPECT_EQ(PixelAt({2, 2}), 0xCDCDCD);
    EXPECT_EQ(PixelAt(Centre(0, 0)), kCellColor);
    EXPECT_EQ(PixelAt(Centre(5, 5)), kCellColor);
}

TEST_F(WindowTest, DragDrawsRunAndSecondDragErasesIt)
{
    Drag(2, 1, 2, 4);
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(puzzle.Cell(2, c).GetSide(sdRight), lsLine);
        EXPECT_EQ(puzzle.Cell(2, c + 1).GetSide(sdLeft), lsLine);
        EXPECT_EQ(Between(2, c, 2, c + 1), clBlue) << "drawn at once, column " << c;
    }
    Drag(2, 1, 2, 4);
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(puzzle.Cell(2, c).GetSide(sdRight), lsUnknown);
        EXPECT_EQ(Between(2, c, 2, c + 1), kCellColor) << c;
    }
}

TEST_F(WindowTest, PreviewFollowsThePointerInLine)
{
    QTest::mousePress(Board(), Qt::LeftButton, {}, Centre(2, 1));
    QTest::mouseMove(Board(), Centre(2, 4));
    EXPECT_EQ(Between(2, 2, 2, 3), kPreview);

    QTest::mouseMove(Board(), Centre(4, 5)); // diagonal from the start: ignored
    EXPECT_EQ(puzzle.EndRow, 2);
    EXPECT_EQ(puzzle.EndCol, 4);
    EXPECT_EQ(Between(2, 3, 2, 4), kPreview);

    QTest::mouseMove(Board(), Centre(2, 2)); // back along the row: shortened
    EXPECT_EQ(Between(2, 1, 2, 2), kPreview);
    EXPECT_EQ(Between(2, 3, 2, 4), kCellColor);

    QTest::mouseMove(Board(), Centre(4, 1)); // turned into the column
    EXPECT_EQ(Between(2, 1, 2, 2), kCellColor);
    EXPECT_EQ(Between(3, 1, 4, 1), kPreview);

    QTest::mouseRelease(Board(), Qt::LeftButton, {}, Centre(4, 1));
    EXPECT_EQ(puzzle.Cell(2, 1).GetSide(sdBottom), lsLine);
    EXPECT_EQ(puzzle.Cell(3, 1).GetSide(sdBottom), lsLine);
    EXPECT_EQ(puzzle.Cell(2, 1).GetSide(sdRight), lsUnknown);
    EXPECT_EQ(Between(3, 1, 4, 1), clBlue);
}

TEST_F(WindowTest, EditClicksPlaceAndRemoveCirclesByButton)
{
    form.EditPlay->trigger();
    Click(1, 1, Qt::LeftButton);
    Click(1, 2, Qt::RightButton);
    Click(1, 3, Qt::MiddleButton);
    EXPECT_EQ(puzzle.Cell(1, 1).GetCircle(), ckWhite);
    EXPECT_EQ(puzzle.Cell(1, 2).GetCircle(), ckBlack);
    EXPECT_EQ(puzzle.Cell(1, 3).GetCircle(), ckNone);
    EXPECT_EQ(PixelAt(Centre(1, 1)), clWhite);
    EXPECT_EQ(PixelAt(Centre(1, 2)), clBlack);

    Click(1, 1, Qt::RightButton);
    Click(1, 2, Qt::MiddleButton);
    EXPECT_EQ(puzzle.Cell(1, 1).GetCircle(), ckNone);
    EXPECT_EQ(puzzle.Cell(1, 2).GetCircle(), ckNone);
    EXPECT_EQ(PixelAt(Centre(1, 2)), kCellColor);
    EXPECT_TRUE(dialogs.Questions.empty());
}

TEST_F(WindowTest, ZoomKeysKeepScaleWithinTwoToTen)
{
    for (int i = 0; i < 8; ++i)
        Key(i % 2 ? Qt::Key_Equal : Qt::Key_Plus, i % 3 ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(puzzle.GetScale(), 10);
    EXPECT_EQ(form.OuterSize(), (TWindowSize{650, 710}));
    EXPECT_EQ(PixelAt(Centre(5, 5)), kCellColor);

    for (int i = 0; i < 9; ++i)
        Key(Qt::Key_Minus, i % 2 ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(puzzle.GetScale(), 2);
    EXPECT_EQ(form.OuterSize(), (TWindowSize{650, 710})) << "the window never shrinks";
    EXPECT_EQ(puzzle.GetLeft(), (650 - 120) / 2 - 4) << "the board is re-centred";
}

TEST_F(WindowTest, EnterAndF2ClearLinesInBothModes)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_F2}) {
        for (TPuzzleMode mode : {pmPlay, pmEdit}) {
            if (puzzle.GetMode() != mode)
                form.EditPlay->trigger();
            DrawPath(puzzle, {{0, 0}, {0, 1}, {1, 1}}, false);
            Key(key);
            EXPECT_EQ(puzzle.Cell(0, 0).GetSide(sdRight), lsUnknown) << key << " " << mode;
            EXPECT_EQ(puzzle.Cell(1, 1).GetSide(sdTop), lsUnknown) << key << " " << mode;
        }
    }
    EXPECT_FALSE(form.Reset->isEnabled());
}

TEST_F(WindowTest, RightPressOutsideBoardOpensPopupMenu)
{
    QTest::mousePress(Board(), Qt::RightButton, {}, {3, 3});
    EXPECT_TRUE(form.PopupMenu1->isVisible());
    form.PopupMenu1->close();
    QTest::mouseRelease(Board(), Qt::RightButton, {}, {3, 3});
    EXPECT_EQ(puzzle.StartRow, -1);
}

TEST_F(WindowTest, CopyThenPasteRestoresCopiedLines)
{
    Drag(0, 0, 0, 3);
    form.Copy1->trigger();
    Drag(0, 0, 3, 0);
    Drag(0, 0, 0, 3);
    form.Paste1->trigger();
    EXPECT_EQ(puzzle.Cell(0, 2).GetSide(sdRight), lsLine);
    EXPECT_EQ(puzzle.Cell(0, 0).GetSide(sdBottom), lsUnknown);
    EXPECT_EQ(Between(0, 2, 0, 3), clBlue);
    EXPECT_EQ(Between(0, 0, 1, 0), kCellColor);

    // A reset overwrites the copy: Paste then brings back the cleared board.
    form.Copy1->trigger();
    form.Reset->trigger();
    Drag(5, 0, 5, 5);
    form.Paste1->trigger();
    EXPECT_EQ(puzzle.Cell(0, 2).GetSide(sdRight), lsUnknown);
    EXPECT_EQ(puzzle.Cell(5, 0).GetSide(sdRight), lsUnknown);
}

} // namespace
