// The finish of a collection or random puzzle, the clock of an attempt,
// and Continue's part in both.
#include "support/collection_browser.h"
#include "support/window_fixture.h"

#include "ui/collection.h"
#include "ui/game_settings.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdint>

namespace {

const std::string kEasy = "1-easy/08x08-01.kvz", kMedium = "2-medium/06x06-01.kvz";

std::string Today()
{
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

class FinishTest : public WindowTest {
protected:
    QTemporaryDir Dir;
    QByteArray OldDataHome = qgetenv("XDG_DATA_HOME");
    std::int64_t FakeNow = 1000; // milliseconds of the clock the timer reads

    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", QDir(Dir.path()).filePath("data").toUtf8());
        WindowTest::SetUp();
        Use(Form);
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", OldDataHome); }

    void Use(TMainForm &form)
    {
        form.SetOpenFolder(KELVO_PUZZLES_DIR);
        Reactivate(form);
        TFormAccess{form}.Game().SetClock([this] { return FakeNow; });
    }
    void Pass(int seconds) { FakeNow += std::int64_t{seconds} * 1000; }

    static QTreeWidgetItem *ItemOf(TMainForm &form, const std::string &file) { return CollectionItem(form, file); }
    // The browser's State and Best columns of `file`.
    static std::string Listed(TMainForm &form, const std::string &file)
    {
        QTreeWidgetItem *item = ItemOf(form, file);
        TFormAccess{form}.CollectionForm()->hide();
        return item ? item->text(3).toStdString() + "|" + item->text(4).toStdString() : "<not listed>";
    }
    static void OpenFromBrowser(TMainForm &form, const std::string &file)
    {
        QTreeWidgetItem *item = ItemOf(form, file);
        ASSERT_NE(item, nullptr) << file;
        item->treeWidget()->setCurrentItem(item);
        TFormAccess{form}.CollectionForm()->OpenBtnClick();
        Reactivate(form);
    }
    // The offscreen platform gives the activation back to no window when a
    // dialog goes; a window manager gives it to the main window.
    static void Reactivate(TMainForm &form)
    {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Draws the stored solution side by side with the mouse, each side one
    // two-cell drag, so that the last one completes the loop.
    void DrawSolution()
    {
        TPuzzle solution = Puzzle;
        solution.SetCanvas(nullptr);
        solution.ShowSolution();
        for (int r = 0; r < Puzzle.GetRows(); ++r)
            for (int c = 0; c < Puzzle.GetCols(); ++c) {
                if (solution.Cell(r, c).GetSide(sdRight) == lsLine && Puzzle.Cell(r, c).GetSide(sdRight) != lsLine)
                    Drag(r, c, r, c + 1);
                if (solution.Cell(r, c).GetSide(sdBottom) == lsLine && Puzzle.Cell(r, c).GetSide(sdBottom) != lsLine)
                    Drag(r, c, r + 1, c);
            }
    }
    std::string Time() const
    {
        Ui.Game().Refreshed(); // the panel as the next tick shows it
        return Ui.Game().TimePanel()->isVisible() ? Ui.Game().TimePanel()->text().toStdString() : "<hidden>";
    }
    std::string Notice() const { return Ui.HintPanelShown() ? Ui.HintText()->text().toStdString() : ""; }
};

TEST_F(FinishTest, ACollectionPuzzleEndsInANoticeWithItsTimeAndTheNextOneAClickAway)
{
    EXPECT_EQ(Time(), "<hidden>"); // the empty board at start-up shows no clock
    OpenFromBrowser(Form, kMedium);
    EXPECT_EQ(Time(), "0:00");
    QCoreApplication::processEvents(); // the status bar laid out with the clock and the title
    const QLabel *solution = Ui.StatusPanel(2);
    EXPECT_GE(solution->width(), solution->fontMetrics().horizontalAdvance(solution->text())) << "cut by the panels beside it";
    Pass(192);
    EXPECT_EQ(Time(), "3:12");
    DrawSolution();
    EXPECT_TRUE(Dialogs.Questions.empty()); // no file to save to: no prompt
    EXPECT_EQ(Notice(), "Solved in 3:12.");
    ASSERT_TRUE(Ui.FinishBtn()->isVisible());
    EXPECT_EQ(Ui.FinishBtn()->text(), "Next unsolved");
    EXPECT_EQ(Status(2), "Solution");
    Pass(60);
    EXPECT_EQ(Time(), "3:12"); // stopped at the finish

    // Undo and a redo that reaches the loop again say nothing more.
    Ui.Game().UndoClick();
    Ui.Game().RedoClick();
    EXPECT_EQ(Notice(), "");
    Drag(0, 0, 0, 0); // a release on the solved board
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_EQ(Time(), "3:12");

    Ui.FinishBtn()->click();
    EXPECT_EQ(Caption(), "Black & White - Medium 06x06-02"); // the next of the level not solved
    EXPECT_EQ(Time(), "0:00");
    EXPECT_EQ(Listed(Form, kMedium), "Solved " + Today() + "|3:12");

    // The player's own file keeps the solved prompt, and no notice.
    Dialogs.OpenFiles = {std::string(KELVO_PUZZLES_DIR) + "/06x06-01.kvz"};
    Form.Open1Click();
    DrawSolution();
    EXPECT_EQ(Dialogs.Questions, (std::vector<std::string>{"Find solution!|\t   Save solution?"}));
    EXPECT_EQ(Notice(), "");
}

TEST_F(FinishTest, AFinishWithHelpIsMarkedAndHasNoBestTime)
{
    OpenFromBrowser(Form, kEasy);
    Ui.Game().HintClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Ui.Game().IsBusy(); }, 60000));
    Pass(30);

    Form.ShowSolutionClick(); // every side revealed: a finish with help
    EXPECT_EQ(Notice(), "Solved in 0:30 (hints used: 1, reveals used: 1).");
    EXPECT_EQ(Listed(Form, kEasy), "Solved with help " + Today() + "|");

    // Begun again from a clear board, then solved without help: a fair solve.
    Form.ResetClick();
    EXPECT_EQ(Time(), "0:00");
    Pass(100);
    DrawSolution();
    EXPECT_EQ(Notice(), "Solved in 1:40.");
    EXPECT_EQ(Listed(Form, kEasy), "Solved " + Today() + "|1:40");
}

TEST_F(FinishTest, TheClockStopsWhileTheWindowIsAwayOrInEditMode)
{
    OpenFromBrowser(Form, kMedium);
    Pass(10);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Pass(100); // elsewhere
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    EXPECT_EQ(Time(), "0:10");

    Form.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    Pass(100);
    Form.setWindowState(Qt::WindowNoState);
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    EXPECT_EQ(Time(), "0:10");

    Pass(5);
    Form.EditPlayClick();
    EXPECT_EQ(Time(), "<hidden>");
}

TEST_F(FinishTest, TheTimeIsKeptWithTheRecordAndGoesOnWhenThePuzzleIsOpenedAgain)
{
    OpenFromBrowser(Form, kMedium);
    Drag(0, 0, 0, 2);
    Pass(50);
    OpenFromBrowser(Form, kEasy);
    Pass(1000);
    OpenFromBrowser(Form, kMedium);
    EXPECT_EQ(Time(), "0:50");
    Pass(5);
    Form.close();

    TCollectionFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                             .filePath("collection.json")
                             .toStdString());
    TCollection store(file);
    ASSERT_NE(store.Find(kMedium), nullptr);
    EXPECT_EQ(store.Find(kMedium)->Play.Seconds, 55);
    ASSERT_NE(store.Find(kEasy), nullptr);
    EXPECT_EQ(store.Find(kEasy)->Play.Seconds, 1000);
}

TEST_F(FinishTest, ContinueBringsBackTheCollectionPuzzleItsRecordAndItsClock)
{
    QTemporaryDir config;
    TGameSettings settings(QDir(config.path()).filePath("kelvo.conf"));
    Form.UseSettings(&settings);
    OpenFromBrowser(Form, kMedium);
    Drag(0, 0, 0, 2);
    Pass(75);
    Form.close();

    TScriptedDialogs dialogs;
    TMainForm next(&dialogs);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    Use(next);
    next.UseSettings(&settings);
    TFormAccess ui(next);
    ItemOf(next, kEasy);
    QPushButton *resume = ui.CollectionContinueBtn();
    ASSERT_TRUE(resume->isVisible()); // the browser offers it, as the Game menu does
    resume->click();
    Reactivate(next);
    EXPECT_FALSE(ui.Continue1()->isEnabled()); // the kept game is on the board now
    EXPECT_EQ(next.windowTitle().toStdString(), "Black & White - Medium 06x06-01");
    EXPECT_EQ(ui.Puzzle().Cell(0, 0).GetSide(sdRight), lsLine);
    ui.Game().Refreshed();
    EXPECT_EQ(ui.Game().TimePanel()->text().toStdString(), "1:15");
    Pass(5);
    EXPECT_TRUE(ui.NextUnsolved1()->isEnabled()); // a collection puzzle again
    next.close();
    EXPECT_TRUE(dialogs.Questions.empty());

    TCollectionFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                             .filePath("collection.json")
                             .toStdString());
    TCollection store(file);
    ASSERT_NE(store.Find(kMedium), nullptr);
    EXPECT_EQ(store.Find(kMedium)->Play.Seconds, 80); // the record went on being kept
}

} // namespace
