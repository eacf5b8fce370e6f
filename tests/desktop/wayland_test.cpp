// The game window as a Wayland client of weston (started by
// run-under-weston.sh): the compositor places the windows, so the game only
// sizes its own, leaving room for a panel, and ties its dialogs to it.

#include "support/window_fixture.h"

#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/spin_edit.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

class WaylandTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "wayland") << "run this test through run-under-weston.sh";
        WindowTest::SetUp();
    }

    void ExpectTransient(QWidget &dialog, const char *name)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << name;
        ASSERT_NE(dialog.windowHandle(), nullptr) << name;
        EXPECT_EQ(dialog.windowHandle()->transientParent(), Form.windowHandle()) << name;
        EXPECT_FALSE(Form.isEnabled()) << name;
    }
};

TEST_F(WaylandTest, ThirtyByThirtyFitsBelowAPanel)
{
    const QSize screen = Form.screen()->size();
    ASSERT_EQ(screen, QSize(1280, 1024));
    TNewPuzzleForm &dialog = Ui.NewPuzzleForm();
    Ui.New1()->trigger();
    ExpectTransient(dialog, "New Puzzle");
    TFormAccess::CSR(dialog)->setValue(30);
    TFormAccess::CSC(dialog)->setValue(30);
    QTest::mouseClick(TFormAccess::OkBtn(dialog), Qt::LeftButton);
    EXPECT_EQ(Status(0), "30x30");

    // 30 x 30 cells at scale 3 ask for 950 x 1010: more than the screen
    // holds once a panel has its place.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Form.frameGeometry().height() <= screen.height() - kPanelRoom && Form.height() > 500; }, 5000))
        << Form.frameGeometry().width() << "x" << Form.frameGeometry().height();
    EXPECT_EQ(Form.OuterSize().Width, 950);
    EXPECT_LE(Form.OuterSize().Height, screen.height() - kPanelRoom);
}

TEST_F(WaylandTest, AboutIsTransientForTheWindow)
{
    TAboutForm &about = Ui.AboutForm();
    Ui.About1()->trigger();
    ExpectTransient(about, "About");
    QTest::mouseClick(TFormAccess::Button1(about), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form.isEnabled(); }, 5000));
}

} // namespace
