// The game window on a real X server under a window manager (started by
// run-under-wm.sh): the frame that the manager adds must not upset the
// window's sizes or the dialogs' places, and the window stays on the screen.

#include "support/window_fixture.h"

#include "ui/Unit2.h"
#include "ui/spin_edit.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>

#include "platform/strings.h"

namespace {

class DesktopTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run this test through run-under-wm.sh";
        WindowTest::SetUp();
        // The manager decorates the window a moment after it is mapped.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form.FrameMargins().Top > 0; }, 10000))
            << "no window manager framed the window";
    }

    // The client area that a window of the outer size `outer` has.
    QSize ClientFor(TWindowSize outer) const
    {
        const TWindowSize client = ClientSizeOf(outer, Form.FrameMargins());
        return {client.Width, client.Height};
    }

    bool SettlesAt(TWindowSize outer)
    {
        return QTest::qWaitFor([&] { return Form.size() == ClientFor(outer); }, 5000);
    }

    QRect Available() const { return Form.screen()->availableGeometry(); }
};

TEST_F(DesktopTest, FramedWindowKeepsTheOuterSizesAndDialogPlaces)
{
    ASSERT_TRUE(SettlesAt({230, 290})) << Form.size().width() << "x" << Form.size().height();
    EXPECT_EQ(Form.OuterSize(), (TWindowSize{230, 290}));
    // Qt learns of the frame from its own event, which may come a little later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form.frameGeometry().size() == QSize(230, 290); }, 5000))
        << "Qt's own idea of the frame agrees: " << Form.frameGeometry().width() << "x"
        << Form.frameGeometry().height();

    Key(Qt::Key_Plus);
    ASSERT_TRUE(SettlesAt({290, 350})) << Form.size().width() << "x" << Form.size().height();
    EXPECT_EQ(Puzzle.GetScale(), 4);
    EXPECT_EQ(Puzzle.GetLeft(), BoardOrigin(Form.OuterSize(), 240, 240).Left);
    // The dialog is placed from the window's outer place, which Qt learns
    // with the new frame: wait for it, as a person's next click would.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form.frameGeometry().size() == QSize(290, 350); }, 5000))
        << Form.frameGeometry().width() << "x" << Form.frameGeometry().height();

    TNewPuzzleForm &dialog = Ui.NewPuzzleForm();
    Ui.New1()->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const TWindowPos at = DialogPos(Form.OuterPos(), Form.OuterSize());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.frameGeometry().topLeft() == QPoint(at.Left, at.Top); }, 5000))
        << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " instead of " << at.Left << ","
        << at.Top;
    QTest::mouseClick(TFormAccess::CancelBtn(dialog), Qt::LeftButton);
    EXPECT_TRUE(Form.isEnabled());
}

TEST_F(DesktopTest, StartsCentredOnTheScreenOnceFramed)
{
    ASSERT_TRUE(SettlesAt({230, 290}));
    const QSize screenSize = Form.screen()->size();
    const TWindowPos centred = CenteredWindowPos({screenSize.width(), screenSize.height()}, {230, 290});
    // The frame is centred, or, where the manager framed the window round
    // the place its client already had, the client is.
    const TFrameMargins m = Form.FrameMargins();
    const QPoint framed(centred.Left, centred.Top), aroundClient(centred.Left - m.Left, centred.Top - m.Top);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Form.frameGeometry().topLeft() == framed || Form.frameGeometry().topLeft() == aroundClient; },
        5000))
        << Form.frameGeometry().x() << "," << Form.frameGeometry().y();
    EXPECT_TRUE(Available().contains(Form.frameGeometry()));
}

TEST_F(DesktopTest, LargeNewPuzzleStaysOnTheScreen)
{
    TNewPuzzleForm &dialog = Ui.NewPuzzleForm();
    Ui.New1()->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    TFormAccess::CSR(dialog)->setValue(30);
    TFormAccess::CSC(dialog)->setValue(30);
    QTest::mouseClick(TFormAccess::OkBtn(dialog), Qt::LeftButton);

    // A 30 x 30 board at scale 3 wants a 950 x 1010 window: grown from the
    // centred start-up window, it would pass the bottom of the screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Available().contains(Form.frameGeometry()); }, 5000))
        << "frame " << Form.frameGeometry().x() << "," << Form.frameGeometry().y() << " "
        << Form.frameGeometry().width() << "x" << Form.frameGeometry().height();
    EXPECT_TRUE(Available().contains(Form.menuBar()->mapToGlobal(QPoint(0, 0))));
    EXPECT_TRUE(Available().contains(Form.statusBar()->mapToGlobal(QPoint(0, Form.statusBar()->height() - 1))));
    EXPECT_EQ(Status(0), "30x30");
    EXPECT_LE(Form.OuterSize().Height, Available().height());
}

// As `kelvo FILE` starts: the file is opened right after show(), before
// the manager has framed the window or applied any resize.
TEST(DesktopStart, FileOpenedAtStartCentresTheGrownWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run this test through run-under-wm.sh";
    QTemporaryDir dir;
    TPuzzle board;
    board.SetSize(20, 20);
    TStrings lines;
    board.WriteToLines(lines, false);
    const std::string path = dir.filePath(QStringLiteral("big.kvz")).toStdString();
    lines.SaveToFile(path);

    TScriptedDialogs dialogs;
    TMainForm form{&dialogs};
    form.show();
    form.OpenAtStart(path);

    // 20 x 20 cells at scale 3 want a 650 x 710 window, centred at that size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.FrameMargins().Top > 0; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.OuterSize() == TWindowSize{650, 710}; }, 5000))
        << form.size().width() << "x" << form.size().height();
    const QSize screenSize = form.screen()->size();
    const TWindowPos centred = CenteredWindowPos({screenSize.width(), screenSize.height()}, {650, 710});
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry().topLeft() == QPoint(centred.Left, centred.Top); },
                                5000))
        << form.frameGeometry().x() << "," << form.frameGeometry().y() << " instead of " << centred.Left << ","
        << centred.Top;
    EXPECT_TRUE(dialogs.Errors.empty());
}

} // namespace
